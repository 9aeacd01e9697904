#pragma once

#include "secretkey.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <optional>

namespace dayloom {

// The keyring of an encrypted plan folder: the file "dayloom.keyring" in the
// folder, a short text (version 1), each line ending in "\n":
//
//   Dayloom keyring 1
//   key-id: <16 random bytes in hexadecimal, lower case>
//   kdf: argon2id13
//   ops-limit: <Argon2id passes>
//   mem-limit: <Argon2id memory in bytes>
//   salt: <16 random bytes, base64>
//   password-key: <base64 of a 24-byte nonce and the 48-byte sealed master key>
//   recovery-key: <the same, sealed with the recovery key>
//   check: <BLAKE2b-256, no key, of every line above with its "\n", hexadecimal>
//
// Base64 is the standard alphabet with "=" padding. The master key (32 random
// bytes) encrypts the pages. It is sealed twice with XChaCha20-Poly1305 (IETF):
// once with the 32 bytes Argon2id version 1.3 derives from the password (its
// UTF-8 bytes), the salt and the two limits, and once with the BLAKE2b-256
// hash (no key) of the recovery key's 32 bytes. The associated data is
// "Dayloom keyring 1 <key id> password argon2id13 <ops> <mem>" or
// "Dayloom keyring 1 <key id> recovery". The recovery key is written as 52
// letters and digits of base32 (RFC 4648 alphabet, the last 4 bits zero and
// dropped) in groups of four joined by "-". The check line tells a damaged
// file from a wrong password. A new password seals the same master key again:
// no page changes.
inline constexpr char kKeyringFileName[] = "dayloom.keyring";
inline constexpr int kKeyringVersion = 1;

// How hard the password is made to guess, as libsodium names its limits.
enum class KeyStrength { Interactive, Moderate, Sensitive };

struct KdfLimits {
    unsigned long long ops = 0;
    std::size_t mem = 0;
    static KdfLimits of(KeyStrength strength);
};

// The unlocked key and the recovery key of a new keyring, shown once.
struct NewKeyring;

class Keyring final {
public:
    enum class Status { Ok, Missing, Damaged, NewerVersion, Unreadable };
    enum class Unlock { Ok, WrongPassword, Damaged };

    // The keyring of `folder`, if there is one.
    static Status read(const QString &folder, Keyring &keyring);
    static Status parse(const QByteArray &text, Keyring &keyring);
    static bool existsIn(const QString &folder);
    static QString pathIn(const QString &folder);

    // A new master key sealed with `password`, and a new recovery key.
    static NewKeyring create(const QString &password, KdfLimits limits);

    QByteArray serialize() const;
    QByteArray keyId() const { return m_keyId; }
    KdfLimits limits() const { return m_limits; }

    // Unlocks with the password or, when the text reads as one, the recovery key.
    Unlock unlock(const QString &passwordOrRecoveryKey, VaultKey &key) const;
    // The same master key sealed with a new password (and new salt); the
    // recovery key stays.
    Keyring withPassword(const VaultKey &key, const QString &password, KdfLimits limits) const;

private:
    Unlock unlockWithPassword(const QByteArray &password, VaultKey &key) const;
    Unlock unlockWithRecoveryKey(const QByteArray &recovery, VaultKey &key) const;

    QByteArray m_keyId;
    KdfLimits m_limits;
    QByteArray m_salt;
    QByteArray m_passwordSeal; // nonce and sealed key
    QByteArray m_recoverySeal;
};

struct NewKeyring {
    Keyring keyring;
    VaultKey key;
    QString recoveryKey; // "ABCD-EFGH-..." (52 base32 letters and digits in groups of four)
};

// The 32 bytes a recovery key stands for, whatever its case, blanks and
// dashes; nothing when the text is no recovery key.
std::optional<QByteArray> readRecoveryKey(const QString &text);

// A plain word on how hard a new password is to guess, for the person
// choosing it: "Too short", "Weak", "Fair", "Strong".
QString passwordStrengthHint(const QString &password);

} // namespace dayloom
