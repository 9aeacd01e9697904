/*
 * Creates, writes, reads and opens a folder's keyring, which holds one random master key sealed
 * twice with XChaCha20-Poly1305: once under a key derived from the password with Argon2id and once
 * under a hash of a random recovery key. serialize writes a heading, named fields and a check
 * hash; parse verifies the check and rejects out-of-range values before any key derivation runs.
 * unlock tries the text as a recovery key and then as a password, and withPassword reseals the
 * same master key under a new password. The free functions read the recovery key's letter form and
 * grade password strength.
 */
#include "keyring.h"

#include <planner/regularfile.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <sodium.h>

#include <QHash>
#include <QSet>

#include <cmath>
#include <cstring>

namespace dayloom {

namespace {

constexpr char kHeading[] = "Dayloom keyring";
constexpr char kKdfName[] = "argon2id13";
constexpr qsizetype kKeyIdBytes = 16;
constexpr qsizetype kSaltBytes = crypto_pwhash_argon2id_SALTBYTES;
constexpr qsizetype kNonceBytes = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
// A seal is the nonce, the encrypted key and the authentication tag, in that order; parse and
// unseal require exactly this size.
constexpr qsizetype kSealBytes = kNonceBytes + SecretKey::kSize + crypto_aead_xchacha20poly1305_ietf_ABYTES;
constexpr qsizetype kRecoveryBytes = 32;
constexpr char kBase32[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
// A keyring found in a folder may come from anywhere: limits beyond these
// would let it take the machine's memory or time, so it counts as damaged.
constexpr unsigned long long kMaxOps = 64;
// 4 shifted left by 30 is 4 GiB.
constexpr std::size_t kMaxMem = std::size_t(4) << 30;

const auto *bytesOf(const QByteArray &bytes)
{
    return reinterpret_cast<const unsigned char *>(bytes.constData());
}

QByteArray headingLine()
{
    return QByteArray(kHeading) + ' ' + QByteArray::number(kKeyringVersion);
}

// Associated data for the password seal, binding it to the heading and version, the key id, the
// KDF name and both limits; a change to any of them in the file makes the seal fail to open.
QByteArray passwordAd(const QByteArray &keyId, const KdfLimits &limits)
{
    return headingLine() + ' ' + keyId + " password " + kKdfName + ' ' + QByteArray::number(limits.ops) + ' ' +
           QByteArray::number(quint64(limits.mem));
}

QByteArray recoveryAd(const QByteArray &keyId)
{
    return headingLine() + ' ' + keyId + " recovery";
}

// Unkeyed libsodium generic hash of the text, as hex, as written on the check line.
QByteArray checkOf(const QByteArray &lines)
{
    QByteArray hash(crypto_generichash_BYTES, Qt::Uninitialized);
    crypto_generichash(reinterpret_cast<unsigned char *>(hash.data()), size_t(hash.size()), bytesOf(lines),
                       static_cast<unsigned long long>(lines.size()), nullptr, 0);
    return hash.toHex();
}

QByteArray randomBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    randombytes_buf(bytes.data(), size_t(size));
    return bytes;
}

// `key` sealed with `wrapping`: the nonce, then the sealed bytes.
QByteArray seal(const SecretKey &key, const SecretKey &wrapping, const QByteArray &ad)
{
    // A fresh random nonce is drawn for every seal and stored in front of the sealed bytes.
    QByteArray sealed(kSealBytes, Qt::Uninitialized);
    auto *out = reinterpret_cast<unsigned char *>(sealed.data());
    randombytes_buf(out, kNonceBytes);
    unsigned long long written = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(out + kNonceBytes, &written, key.data(), SecretKey::kSize, bytesOf(ad),
                                               static_cast<unsigned long long>(ad.size()), nullptr, out,
                                               wrapping.data());
    return sealed;
}

// Null when the seal has the wrong length, when authentication fails (wrong wrapping key or
// changed associated data), or when the decrypted length is not a key's size; callers treat null
// as a wrong password.
std::shared_ptr<SecretKey> unseal(const QByteArray &sealed, const SecretKey &wrapping, const QByteArray &ad)
{
    if (sealed.size() != kSealBytes)
        return nullptr;
    auto key = SecretKey::blank();
    unsigned long long written = 0;
    const auto *in = bytesOf(sealed);
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(
            key->data(), &written, nullptr, in + kNonceBytes, static_cast<unsigned long long>(kSealBytes - kNonceBytes),
            bytesOf(ad), static_cast<unsigned long long>(ad.size()), in, wrapping.data()) != 0 ||
        written != SecretKey::kSize)
        return nullptr;
    return key;
}

std::shared_ptr<SecretKey> passwordKey(const QByteArray &password, const QByteArray &salt, const KdfLimits &limits)
{
    auto derived = SecretKey::blank();
    if (crypto_pwhash(derived->data(), SecretKey::kSize, password.constData(),
                      static_cast<unsigned long long>(password.size()), bytesOf(salt), limits.ops, limits.mem,
                      crypto_pwhash_ALG_ARGON2ID13) != 0)
        return nullptr; // out of memory
    return derived;
}

// The wrapping key is a single unkeyed hash of the recovery bytes, with no salt or Argon2 step.
std::shared_ptr<SecretKey> recoveryWrapping(const QByteArray &recovery)
{
    auto wrapping = SecretKey::blank();
    crypto_generichash(wrapping->data(), SecretKey::kSize, bytesOf(recovery),
                       static_cast<unsigned long long>(recovery.size()), nullptr, 0);
    return wrapping;
}

// Encodes five bits per letter from the most significant end, pads the last letter with zero bits,
// and puts a dash before every fifth, ninth and later group. For 32 bytes, 256 bits give 51 full
// letters plus one bit padded into a 52nd, shown as 13 groups of four.
QString recoveryText(const QByteArray &bytes)
{
    QString text;
    quint32 buffer = 0;
    int bits = 0;
    int letters = 0;
    const auto put = [&](int value) {
        if (letters > 0 && letters % 4 == 0)
            text += QLatin1Char('-');
        text += QLatin1Char(kBase32[value]);
        ++letters;
    };
    for (const char byte : bytes) {
        buffer = (buffer << 8) | quint8(byte);
        bits += 8;
        while (bits >= 5) {
            put(int((buffer >> (bits - 5)) & 31));
            bits -= 5;
        }
    }
    if (bits > 0)
        put(int((buffer << (5 - bits)) & 31));
    return text;
}

} // namespace

// An out-of-range strength gives default-constructed limits.
KdfLimits KdfLimits::of(KeyStrength strength)
{
    switch (strength) {
    case KeyStrength::Interactive:
        return {crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE, crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE};
    case KeyStrength::Moderate:
        return {crypto_pwhash_argon2id_OPSLIMIT_MODERATE, crypto_pwhash_argon2id_MEMLIMIT_MODERATE};
    case KeyStrength::Sensitive:
        return {crypto_pwhash_argon2id_OPSLIMIT_SENSITIVE, crypto_pwhash_argon2id_MEMLIMIT_SENSITIVE};
    }
    return {};
}

QString Keyring::pathIn(const QString &folder)
{
    return QDir(folder).filePath(QLatin1String(kKeyringFileName));
}

bool Keyring::existsIn(const QString &folder)
{
    return QFileInfo::exists(pathIn(folder));
}

// Missing only when no file exists; a file that cannot be read within kIniFileLimit is Unreadable.
Keyring::Status Keyring::read(const QString &folder, Keyring &keyring)
{
    const QString path = pathIn(folder);
    if (!QFileInfo::exists(path))
        return Status::Missing;
    const auto text = readRegularFile(path, kIniFileLimit);
    if (!text)
        return Status::Unreadable;
    return parse(*text, keyring);
}

Keyring::Status Keyring::parse(const QByteArray &text, Keyring &keyring)
{
    // A trailing CR is dropped from each line and trailing empty lines are removed, so a file
    // saved with CRLF or a final blank line still parses.
    QList<QByteArray> lines = text.split('\n');
    for (QByteArray &line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    while (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    if (lines.isEmpty() || !lines.constFirst().startsWith(kHeading))
        return Status::Damaged;
    bool numbered = false;
    // sizeof counts the terminating NUL, so mid starts one character past the heading text,
    // skipping the space headingLine puts before the number; extra text after the number fails
    // toInt and counts as damaged.
    const int version = lines.constFirst().mid(sizeof(kHeading)).toInt(&numbered);
    if (!numbered)
        return Status::Damaged;
    if (version > kKeyringVersion)
        return Status::NewerVersion;

    QByteArray checked;
    QHash<QByteArray, QByteArray> values;
    // Each line up to the check line, heading included, goes into checked with '\n', as serialize
    // wrote it, so CRLF files verify too. Lines after the check line are never read, and a
    // repeated name keeps its last value.
    for (const QByteArray &line : std::as_const(lines)) {
        const qsizetype colon = line.indexOf(": ");
        if (line.startsWith("check: ")) {
            if (checkOf(checked) != line.mid(7))
                return Status::Damaged;
            values.insert("check", {});
            break;
        }
        checked += line + '\n';
        if (colon > 0)
            values.insert(line.left(colon), line.mid(colon + 2));
    }
    if (!values.contains("check") || values.value("kdf") != kKdfName)
        return Status::Damaged;

    Keyring read;
    read.m_keyId = values.value("key-id");
    bool opsOk = false, memOk = false;
    read.m_limits.ops = values.value("ops-limit").toULongLong(&opsOk);
    read.m_limits.mem = std::size_t(values.value("mem-limit").toULongLong(&memOk));
    read.m_salt = QByteArray::fromBase64(values.value("salt"));
    read.m_passwordSeal = QByteArray::fromBase64(values.value("password-key"));
    read.m_recoverySeal = QByteArray::fromBase64(values.value("recovery-key"));
    // The id must be 32 hex digits in the lowercase form toHex gives back, so uppercase digits
    // fail the round trip. The limits are bounded here so unlock never runs Argon2 with values
    // from the file beyond kMaxOps or kMaxMem.
    const bool idOk =
        read.m_keyId.size() == 2 * kKeyIdBytes && QByteArray::fromHex(read.m_keyId).toHex() == read.m_keyId;
    if (!idOk || !opsOk || !memOk || read.m_limits.ops < crypto_pwhash_argon2id_OPSLIMIT_MIN ||
        read.m_limits.ops > kMaxOps || read.m_limits.mem < crypto_pwhash_argon2id_MEMLIMIT_MIN ||
        read.m_limits.mem > kMaxMem || read.m_salt.size() != kSaltBytes || read.m_passwordSeal.size() != kSealBytes ||
        read.m_recoverySeal.size() != kSealBytes)
        return Status::Damaged;
    keyring = read;
    return Status::Ok;
}

// When libsodium is not ready or Argon2 fails, made comes back with an invalid key. Otherwise the
// one random master key is sealed under the password and under a fresh recovery key, and only the
// recovery key's letter form leaves; the raw bytes are wiped.
NewKeyring Keyring::create(const QString &password, KdfLimits limits)
{
    NewKeyring made;
    if (!sodiumReady())
        return made;
    Keyring &keyring = made.keyring;
    keyring.m_keyId = randomBytes(kKeyIdBytes).toHex();
    keyring.m_limits = limits;
    keyring.m_salt = randomBytes(kSaltBytes);
    const auto master = SecretKey::random();
    QByteArray utf8 = password.toUtf8();
    const auto wrapping = passwordKey(utf8, keyring.m_salt, limits);
    wipe(utf8);
    if (!wrapping)
        return made;
    keyring.m_passwordSeal = seal(*master, *wrapping, passwordAd(keyring.m_keyId, limits));
    QByteArray recovery = randomBytes(kRecoveryBytes);
    keyring.m_recoverySeal = seal(*master, *recoveryWrapping(recovery), recoveryAd(keyring.m_keyId));
    made.recoveryKey = recoveryText(recovery);
    wipe(recovery);
    made.key = {keyring.m_keyId, master};
    return made;
}

// Fields go out in a fixed order and the check is hashed over everything before its own line, the
// same span parse gathers before comparing.
QByteArray Keyring::serialize() const
{
    QByteArray text = headingLine() + '\n';
    const auto put = [&text](const char *name, const QByteArray &value) {
        text += name;
        text += ": ";
        text += value;
        text += '\n';
    };
    put("key-id", m_keyId);
    put("kdf", kKdfName);
    put("ops-limit", QByteArray::number(m_limits.ops));
    put("mem-limit", QByteArray::number(quint64(m_limits.mem)));
    put("salt", m_salt.toBase64());
    put("password-key", m_passwordSeal.toBase64());
    put("recovery-key", m_recoverySeal.toBase64());
    put("check", checkOf(text));
    return text;
}

// Text that reads as a recovery key is tried as one first, costing only a hash; if that seal does
// not open, the text is tried as a password, and that attempt's status is returned. Damaged means
// libsodium is not ready or Argon2 failed.
Keyring::Unlock Keyring::unlock(const QString &passwordOrRecoveryKey, VaultKey &key) const
{
    if (!sodiumReady())
        return Unlock::Damaged;
    if (auto recovery = readRecoveryKey(passwordOrRecoveryKey)) {
        const Unlock unlocked = unlockWithRecoveryKey(*recovery, key);
        wipe(*recovery);
        // A password may happen to read as a recovery key: it is tried as one too.
        if (unlocked == Unlock::Ok)
            return unlocked;
    }
    QByteArray utf8 = passwordOrRecoveryKey.toUtf8();
    const Unlock unlocked = unlockWithPassword(utf8, key);
    wipe(utf8);
    return unlocked;
}

Keyring::Unlock Keyring::unlockWithPassword(const QByteArray &password, VaultKey &key) const
{
    const auto wrapping = passwordKey(password, m_salt, m_limits);
    if (!wrapping)
        return Unlock::Damaged;
    auto master = unseal(m_passwordSeal, *wrapping, passwordAd(m_keyId, m_limits));
    if (!master)
        return Unlock::WrongPassword;
    key = {m_keyId, master};
    return Unlock::Ok;
}

Keyring::Unlock Keyring::unlockWithRecoveryKey(const QByteArray &recovery, VaultKey &key) const
{
    auto master = unseal(m_recoverySeal, *recoveryWrapping(recovery), recoveryAd(m_keyId));
    if (!master)
        return Unlock::WrongPassword;
    key = {m_keyId, master};
    return Unlock::Ok;
}

// Returns a copy with a new salt, the new limits and the master key resealed under the new
// password; the key id and recovery seal are kept, so the existing recovery key still opens it. If
// derivation fails or key is invalid, this keyring comes back unchanged.
Keyring Keyring::withPassword(const VaultKey &key, const QString &password, KdfLimits limits) const
{
    Keyring changed = *this;
    changed.m_limits = limits;
    changed.m_salt = randomBytes(kSaltBytes);
    QByteArray utf8 = password.toUtf8();
    const auto wrapping = passwordKey(utf8, changed.m_salt, limits);
    wipe(utf8);
    if (!wrapping || !key.isValid())
        return *this;
    changed.m_passwordSeal = seal(*key.key, *wrapping, passwordAd(m_keyId, limits));
    return changed;
}

// Dashes and whitespace are ignored and letters upper-cased. Exactly (32 × 8 + 4) / 5 = 52 letters
// are required; they carry 260 bits, which give 32 bytes with 4 padding bits left in the buffer
// and dropped.
std::optional<QByteArray> readRecoveryKey(const QString &text)
{
    QByteArray letters;
    for (const QChar c : text) {
        if (c == QLatin1Char('-') || c.isSpace())
            continue;
        letters += char(c.toUpper().toLatin1());
    }
    if (letters.size() != (kRecoveryBytes * 8 + 4) / 5)
        return std::nullopt;
    QByteArray bytes;
    quint32 buffer = 0;
    int bits = 0;
    for (const char letter : std::as_const(letters)) {
        // A character outside Latin-1 becomes 0 through toLatin1, and strchr would find the
        // terminating NUL for it, so 0 is rejected first.
        const char *at = letter ? std::strchr(kBase32, letter) : nullptr;
        if (!at)
            return std::nullopt;
        buffer = (buffer << 5) | quint32(at - kBase32);
        bits += 5;
        if (bits >= 8) {
            bytes += char((buffer >> (bits - 8)) & 0xFF);
            bits -= 8;
        }
    }
    wipe(letters);
    buffer = 0;
    return bytes.size() == kRecoveryBytes ? std::optional<QByteArray>(bytes) : std::nullopt;
}

QString passwordStrengthHint(const QString &password)
{
    if (password.size() < 8)
        return QCoreApplication::translate("dayloom::Keyring", "Too short", "a password's strength");
    bool lower = false, upper = false, digit = false, other = false;
    for (const QChar c : password) {
        lower |= c.isLower();
        upper |= c.isUpper();
        digit |= c.isDigit();
        other |= !c.isLetterOrNumber();
    }
    // Each class present adds to the pool, so a class counts once however many of its characters
    // appear.
    const int pool = (lower ? 26 : 0) + (upper ? 26 : 0) + (digit ? 10 : 0) + (other ? 33 : 0);
    // Repeated characters add little: count each distinct one once, plus a bit for length.
    const qsizetype distinct = QSet<QChar>(password.begin(), password.end()).size();
    // Each distinct character counts fully and each repeat half: "abcdefgh" is 8 × log2 26 ≈ 37.6
    // bits, Weak; "aaaaaaaa" is (1 + 3.5) × 4.70 ≈ 21.2; "Abcdefg1!x" has all four classes, pool
    // 95, so 10 × 6.57 ≈ 65.7, Fair. max(pool, 2) keeps the factor at least 1 when no class was
    // found, e.g. for letters that are neither lower nor upper case.
    const double bits = (double(distinct) + 0.5 * double(password.size() - distinct)) * std::log2(std::max(pool, 2));
    if (bits < 45)
        return QCoreApplication::translate("dayloom::Keyring", "Weak", "a password's strength");
    if (bits < 70)
        return QCoreApplication::translate("dayloom::Keyring", "Fair", "a password's strength");
    return QCoreApplication::translate("dayloom::Keyring", "Strong", "a password's strength");
}

} // namespace dayloom
