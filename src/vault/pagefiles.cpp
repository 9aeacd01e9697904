/*
 * Turns page files into plain bytes and back, sealing and opening them with keys the Keychain
 * holds for encrypted plan folders. readPageBytes reads a file and hands it to openPageBytes,
 * which finds a key by the id on the page's first line, lets decryptPage open the page and maps
 * PageSeal onto PageRead. writePageBytes asks the Keychain whether the path lies in an encrypted
 * folder, looking first for a keyring that has just appeared, then writes plain or sealed bytes
 * through writeFileSafely.
 */
#include "pagefiles.h"

#include "keychain.h"
#include "keyring.h"

#include <planner/regularfile.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace dayloom {

namespace {
// Gives tr() the context dayloom::PageFiles, so these strings are translated under that name.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(dayloom::PageFiles)
};
} // namespace

QString msgPageDamaged()
{
    return Tr::tr("This page is damaged or was changed outside Dayloom");
}

QString msgPageLocked()
{
    return Tr::tr("This page is encrypted. Unlock the plan folder with its password to open it.");
}

QString msgFolderLocked()
{
    return Tr::tr("The plan folder is locked.");
}

QString msgWrongPassword()
{
    return Tr::tr("Wrong password");
}

QString msgNewerEncryption()
{
    return Tr::tr("This page was encrypted by a newer version of Dayloom.");
}

PageBytes openPageBytes(const QByteArray &file, const QString &path)
{
    if (!isEncryptedPage(file))
        return {PageRead::Ok, file, false};
    const QByteArray id = pageKeyId(file);
    VaultKey key;
    // A key already unlocked for this id is used whatever folder the file lies in.
    if (const auto found = Keychain::keyWithId(id)) {
        key = *found;
    } else {
        const Keychain::FolderState folder = Keychain::stateOf(path);
        // Sealed with a key the folder does not have: not a page of this folder.
        if (folder.encrypted && !folder.locked())
            return {PageRead::Damaged, {}, true};
        // An empty id goes on with no key to decryptPage, which sorts the malformed page itself.
        if (!id.isEmpty())
            return {PageRead::Locked, {}, true};
    }
    OpenedPage opened = decryptPage(file, key);
    switch (opened.seal) {
    case PageSeal::Opened:
    case PageSeal::Plain:
        return {PageRead::Ok, std::move(opened.bytes), true};
    case PageSeal::Locked:
        return {PageRead::Locked, {}, true};
    case PageSeal::NewerFormat:
        return {PageRead::NewerFormat, {}, true};
    case PageSeal::Damaged:
        break;
    }
    return {PageRead::Damaged, {}, true};
}

PageBytes readPageBytes(const QString &path)
{
    const QFileInfo info(path);
    // A dangling symlink does not exist but is not reported Missing: it goes on to readRegularFile
    // and comes back Unreadable if that gives nothing.
    if (!info.exists() && !info.isSymLink())
        return {PageRead::Missing, {}, false};
    const auto file = readRegularFile(path, kPlanFileLimit);
    if (!file)
        return {PageRead::Unreadable, {}, false};
    return openPageBytes(*file, path);
}

namespace {

// A keyring that arrived from another computer (or was written by the
// command-line tool) in the page's folder or the one above it, where dated
// pages live: that folder is encrypted now, and locked until its password is given.
Keychain::FolderState lookForNewKeyring(const QString &path)
{
    QDir folder = QFileInfo(path).absoluteDir();
    // Only the page's folder and the one above it; cdUp fails at the root and ends the search.
    for (int level = 0; level < 2; ++level) {
        if (QFileInfo::exists(Keyring::pathIn(folder.path()))) {
            Keyring keyring;
            const Keyring::Status status = Keyring::read(folder.path(), keyring);
            // A keyring that cannot be read still makes the folder locked, with an empty key id.
            Keychain::addLockedFolder(folder.path(), status == Keyring::Status::Ok ? keyring.keyId() : QByteArray());
            return Keychain::stateOf(path);
        }
        if (!folder.cdUp())
            break;
    }
    return {};
}

} // namespace

WriteResult writePageBytes(const QString &path, const QByteArray &plain, WriteMode mode, QByteArray *written)
{
    Keychain::FolderState folder = Keychain::stateOf(path);
    if (!folder.encrypted)
        folder = lookForNewKeyring(path);
    if (!folder.encrypted) {
        if (written)
            *written = plain;
        return writeFileSafely(path, plain, mode);
    }
    if (folder.locked())
        return {WriteStatus::CannotWrite, msgFolderLocked()};
    // Only a replace of an existing regular file can be skipped; an old page under another key, or
    // one that does not open, is sealed over.
    if (mode == WriteMode::Replace && pathKind(path) == PathKind::File) {
        const auto old = readRegularFile(path, kPlanFileLimit);
        if (old && isEncryptedPage(*old) && pageKeyId(*old) == folder.key.id) {
            OpenedPage opened = decryptPage(*old, folder.key);
            const bool same = opened.seal == PageSeal::Opened && opened.bytes == plain;
            // The decrypted copy of the old page is wiped at once, whether it matched or not.
            wipe(opened.bytes);
            if (same) {
                if (written)
                    *written = *old;
                return {};
            }
        }
    }
    const QByteArray sealed = encryptPage(plain, folder.key);
    // encryptPage gives empty bytes when libsodium is not ready or the key is not valid.
    if (sealed.isEmpty())
        return {WriteStatus::CannotWrite, Tr::tr("The page could not be encrypted.")};
    if (written)
        *written = sealed;
    return writeFileSafely(path, sealed, mode);
}

} // namespace dayloom
