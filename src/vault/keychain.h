#pragma once

#include "secretkey.h"

#include <QString>

#include <optional>

namespace dayloom {

// The encrypted plan folders this process knows of and the keys of those
// unlocked, shared by the window, the search threads and the exports. Locking
// a folder drops its key; the key's memory is wiped when the last reader
// holding it lets it go.
//   Keychain::unlock(folder, key);          // after the keyring opened
//   Keychain::stateOf(path).key             // the key a page in it is sealed with
//   Keychain::lock(folder);                 // File / Lock
class Keychain final {
public:
    struct FolderState {
        bool encrypted = false; // the path lies in a folder with a keyring
        QString folder;         // that folder
        QByteArray keyId;       // its keyring's key id
        VaultKey key;           // invalid while the folder is locked
        bool locked() const { return encrypted && !key.isValid(); }
    };

    // A folder found with a keyring, still locked.
    static void addLockedFolder(const QString &folder, const QByteArray &keyId);
    static void unlock(const QString &folder, const VaultKey &key);
    static void lock(const QString &folder);
    // The folder holds no keyring any more (encryption turned off).
    static void forget(const QString &folder);
    static void lockAll();

    // The encrypted folder `path` lies in (or is), if the keychain knows one.
    static FolderState stateOf(const QString &path);
    // The unlocked key with this id.
    static std::optional<VaultKey> keyWithId(const QByteArray &id);
};

} // namespace dayloom
