#pragma once

#include "keyring.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace dayloom {

// Turning a plan folder's encryption on and off, and changing its password.
// Every page is replaced whole (written beside it, then renamed over it), so
// a run stopped at any moment leaves each page either plain or encrypted, and
// running the same command again finishes the job: the keyring is written
// before the first page is encrypted and removed after the last is decrypted.
class FolderEncryption final {
public:
    enum class Outcome {
        Done,
        WrongPassword,
        KeyringDamaged,   // the keyring fails its check
        NotEncrypted,     // decrypting or changing the password of a folder without a keyring
        Cancelled,        // stopped by the progress callback; what was done stays done
        PagesFailed,      // some pages could not be read or written: see `failed`
        CannotWriteKeyring,
    };

    struct Result {
        Outcome outcome = Outcome::Done;
        QString recoveryKey;   // when encryption was turned on: shown once
        VaultKey key;          // the folder's key, unlocked
        QStringList failed;    // pages left as they were, each with its reason
        int changed = 0;       // pages rewritten
    };

    // Called before each page with the count done and the total; false stops.
    using Progress = std::function<bool(int done, int total)>;

    explicit FolderEncryption(QString folder) : m_folder(std::move(folder)) {}

    // Encrypts every plain page with a new key, or, when the folder already has
    // a keyring, with its key (the password must open it).
    Result turnOn(const QString &password, KdfLimits limits, const Progress &progress = {});
    // The two steps of turning it on, for callers that show the recovery key
    // before any page depends on it: a new keyring, written (never over
    // another) and unlocked; then the pages, encrypted with its key.
    Result createKeyring(const QString &password, KdfLimits limits);
    Result encryptPages(const VaultKey &key, const Progress &progress = {});
    // Decrypts every page byte for byte, then removes the keyring.
    Result turnOff(const QString &password, const Progress &progress = {});
    // Seals the key with a new password: only the keyring changes.
    Result changePassword(const QString &oldPassword, const QString &newPassword, KdfLimits limits);
    // Opens the keyring and unlocks the folder in the keychain.
    Result unlock(const QString &passwordOrRecoveryKey);

    // Every plan file in the folder and its sub-folders, plain or encrypted;
    // hidden folders (a sync tool's own) are left out.
    QStringList pageFiles() const;

private:
    Result openKeyring(const QString &password, Keyring &keyring);
    Result rewritePages(const VaultKey &key, bool encrypt, const Progress &progress);

    QString m_folder;
};

QString describeOutcome(FolderEncryption::Outcome outcome);

} // namespace dayloom
