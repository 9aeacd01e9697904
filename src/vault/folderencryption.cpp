/*
 * Turns a folder's encryption on or off and changes its password by joining the keyring file, the
 * process-wide Keychain and page-by-page rewriting. Each operation first opens or creates the
 * keyring through openKeyring or createKeyring, which also put the unlocked key into the Keychain.
 * It then hands the key to rewritePages, which walks pageFiles and replaces each page not yet in
 * the wanted state. Failures are gathered per page in Result.failed rather than stopping the run,
 * and the keyring file is created before any page is encrypted and removed only after every page
 * decrypted.
 */
#include "folderencryption.h"

#include "keychain.h"
#include "pagefiles.h"

#include <planner/regularfile.h>
#include <planner/safewrite.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace dayloom {

namespace {

// Gives the free functions below tr() in FolderEncryption's translation context.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(dayloom::FolderEncryption)
};

// A plain plan file is known by its first line, "DL" ended by either CRLF or LF.
bool isPlainPlanFile(QByteArrayView head)
{
    return head.startsWith("DL\r\n") || head.startsWith("DL\n");
}

} // namespace

QStringList FolderEncryption::pageFiles() const
{
    QStringList pages;
    QDirIterator walk(m_folder, {QStringLiteral("*.txt"), QStringLiteral("*.TXT")}, QDir::Files | QDir::NoSymLinks,
                      QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        const QString relative = QDir(m_folder).relativeFilePath(path);
        // A relative path that starts with a dot or contains "/." has a hidden file or folder in
        // it, e.g. ".sync/a.txt" or "notes/.trash/b.txt", and is skipped.
        if (relative.startsWith(QLatin1Char('.')) || relative.contains(QLatin1String("/.")))
            continue;
        RegularFile file(path);
        // Only the first 16 bytes are read; a file that cannot be opened or is empty gives got <=
        // 0 and is left out.
        char head[16] = {};
        const qsizetype got = file.isOpen() ? file.readAt(0, head, sizeof head) : -1;
        if (got > 0 && (isPlainPlanFile(QByteArrayView(head, got)) || isEncryptedPage(QByteArrayView(head, got))))
            pages.append(path);
    }
    // Sorting makes the order independent of the directory iteration order.
    pages.sort();
    return pages;
}

// The Result comes back with outcome Done and the unlocked key only when the keyring reads and the
// password opens it. A missing keyring maps to NotEncrypted, and a damaged, newer or unreadable
// one all map to KeyringDamaged.
FolderEncryption::Result FolderEncryption::openKeyring(const QString &password, Keyring &keyring)
{
    Result result;
    switch (Keyring::read(m_folder, keyring)) {
    case Keyring::Status::Ok:
        break;
    case Keyring::Status::Missing:
        result.outcome = Outcome::NotEncrypted;
        return result;
    case Keyring::Status::Damaged:
    case Keyring::Status::NewerVersion:
    case Keyring::Status::Unreadable:
        result.outcome = Outcome::KeyringDamaged;
        return result;
    }
    switch (keyring.unlock(password, result.key)) {
    case Keyring::Unlock::Ok:
        // Every successful open, whether from unlock, turnOn, turnOff or changePassword, also puts
        // the key in the Keychain for its other users.
        Keychain::unlock(m_folder, result.key);
        break;
    case Keyring::Unlock::WrongPassword:
        result.outcome = Outcome::WrongPassword;
        break;
    case Keyring::Unlock::Damaged:
        result.outcome = Outcome::KeyringDamaged;
        break;
    }
    return result;
}

FolderEncryption::Result FolderEncryption::unlock(const QString &passwordOrRecoveryKey)
{
    Keyring keyring;
    return openKeyring(passwordOrRecoveryKey, keyring);
}

// Pages already in the wanted state are skipped, which lets a cancelled or partly failed run be
// finished by running it again; changed counts only pages actually written.
FolderEncryption::Result FolderEncryption::rewritePages(const VaultKey &key, bool encrypt, const Progress &progress)
{
    Result result;
    result.key = key;
    const QStringList pages = pageFiles();
    for (qsizetype i = 0; i < pages.size(); ++i) {
        // The callback sees (i, total) before page i, e.g. (0, 5) to (4, 5); false stops before
        // that page is touched, and pages rewritten before it stay rewritten.
        if (progress && !progress(int(i), int(pages.size()))) {
            result.outcome = Outcome::Cancelled;
            return result;
        }
        const QString &path = pages[i];
        const auto file = readRegularFile(path, kPlanFileLimit);
        if (!file) {
            result.failed.append(Tr::tr("%1: cannot be read", "a page of the plan folder").arg(path));
            continue;
        }
        if (isEncryptedPage(*file) == encrypt)
            continue; // done in an earlier run
        QByteArray bytes;
        if (encrypt) {
            bytes = encryptPage(*file, key);
        } else {
            OpenedPage opened = decryptPage(*file, key);
            if (opened.seal != PageSeal::Opened) {
                result.failed.append(path + QStringLiteral(": ") + msgPageDamaged());
                continue;
            }
            bytes = std::move(opened.bytes);
        }
        const WriteResult written = writeFileSafely(path, bytes);
        // The decrypted plaintext is wiped once written; encrypted bytes are left as they are.
        if (!encrypt)
            wipe(bytes);
        if (!written.ok()) {
            result.failed.append(path + QStringLiteral(": ") + describeWriteFailure(written));
            continue;
        }
        ++result.changed;
    }
    // A last call reports (total, total) so a progress display reaches its end; its return value
    // is ignored.
    if (progress)
        progress(int(pages.size()), int(pages.size()));
    if (!result.failed.isEmpty())
        result.outcome = Outcome::PagesFailed;
    return result;
}

// The new keyring is written in CreateNew mode, so an existing keyring file is never overwritten.
// An invalid key from Keyring::create is reported as CannotWriteKeyring without touching the disk.
FolderEncryption::Result FolderEncryption::createKeyring(const QString &password, KdfLimits limits)
{
    Result result;
    NewKeyring made = Keyring::create(password, limits);
    const WriteResult written =
        made.key.isValid() ? writeFileSafely(Keyring::pathIn(m_folder), made.keyring.serialize(), WriteMode::CreateNew)
                           : WriteResult{WriteStatus::CannotWrite, {}};
    if (!written.ok()) {
        // The keyring holding this recovery key's seal was never written, so the key is wiped
        // rather than returned.
        wipe(made.recoveryKey);
        result.outcome = Outcome::CannotWriteKeyring;
        const QString why = describeWriteFailure(written);
        result.failed.append(Keyring::pathIn(m_folder) + (why.isEmpty() ? QString() : QStringLiteral(": ") + why));
        return result;
    }
    Keychain::unlock(m_folder, made.key);
    result.key = made.key;
    result.recoveryKey = made.recoveryKey;
    wipe(made.recoveryKey);
    return result;
}

FolderEncryption::Result FolderEncryption::encryptPages(const VaultKey &key, const Progress &progress)
{
    return rewritePages(key, true, progress);
}

FolderEncryption::Result FolderEncryption::turnOn(const QString &password, KdfLimits limits, const Progress &progress)
{
    if (Keyring::existsIn(m_folder)) {
        Keyring keyring;
        const Result opened = openKeyring(password, keyring);
        return opened.outcome == Outcome::Done ? encryptPages(opened.key, progress) : opened;
    }
    Result made = createKeyring(password, limits);
    if (made.outcome != Outcome::Done)
        return made;
    Result result = encryptPages(made.key, progress);
    // The recovery key is passed on even when the pages were cancelled or some failed, because its
    // keyring is already on disk.
    result.recoveryKey = made.recoveryKey;
    wipe(made.recoveryKey);
    return result;
}

FolderEncryption::Result FolderEncryption::turnOff(const QString &password, const Progress &progress)
{
    Keyring keyring;
    Result opened = openKeyring(password, keyring);
    if (opened.outcome != Outcome::Done)
        return opened;
    Result result = rewritePages(opened.key, false, progress);
    if (result.outcome != Outcome::Done)
        return result;
    // The function returns above while any page is still encrypted, so the keyring is removed only
    // after the last page was decrypted, and a later run can still open it.
    if (!QFile::remove(Keyring::pathIn(m_folder))) {
        result.outcome = Outcome::CannotWriteKeyring;
        return result;
    }
    Keychain::forget(m_folder);
    return result;
}

// The folder key, and so every page, stays the same; only the password seal is replaced, and the
// keyring file is written over the old one.
FolderEncryption::Result FolderEncryption::changePassword(const QString &oldPassword, const QString &newPassword,
                                                          KdfLimits limits)
{
    Keyring keyring;
    Result result = openKeyring(oldPassword, keyring);
    if (result.outcome != Outcome::Done)
        return result;
    const Keyring changed = keyring.withPassword(result.key, newPassword, limits);
    if (!writeFileSafely(Keyring::pathIn(m_folder), changed.serialize()).ok())
        result.outcome = Outcome::CannotWriteKeyring;
    return result;
}

// Done maps to an empty string; the last return covers a value outside the enum.
QString describeOutcome(FolderEncryption::Outcome outcome)
{
    switch (outcome) {
    case FolderEncryption::Outcome::Done:
        return {};
    case FolderEncryption::Outcome::WrongPassword:
        return msgWrongPassword();
    case FolderEncryption::Outcome::KeyringDamaged:
        return Tr::tr("The keyring of the plan folder (%1) is damaged or was changed outside Dayloom.")
            .arg(QLatin1String(kKeyringFileName));
    case FolderEncryption::Outcome::NotEncrypted:
        return Tr::tr("The plan folder is not encrypted.");
    case FolderEncryption::Outcome::Cancelled:
        return Tr::tr("Stopped before every page was done; run it again to finish.");
    case FolderEncryption::Outcome::PagesFailed:
        return Tr::tr("Some pages could not be changed; run it again to finish.");
    case FolderEncryption::Outcome::CannotWriteKeyring:
        return Tr::tr("The keyring of the plan folder could not be written.");
    }
    return {};
}

} // namespace dayloom
