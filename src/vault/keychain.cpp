/*
 * Keeps one process-wide list of encrypted folders with their key ids and, once unlocked, their
 * keys, guarded by a single mutex taken for the whole of each call. Folders are matched by cleaned
 * absolute path, and stateOf falls back to link-resolved paths so a page reached through a symlink
 * still finds its folder. Unlocking an unknown folder adds it; lock clears only the key, while
 * forget removes the folder.
 */
#include "keychain.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

#include <vector>

namespace dayloom {

namespace {

// canonical is worked out once, when the entry is added, and never refreshed.
struct Entry {
    QString folder;    // absolute and clean
    QString canonical; // with links resolved, when the folder exists
    QByteArray keyId;
    VaultKey key;
};

QMutex &mutex()
{
    static QMutex m;
    return m;
}

std::vector<Entry> &entries()
{
    static std::vector<Entry> list;
    return list;
}

QString cleanFolder(const QString &folder) { return QDir::cleanPath(QFileInfo(folder).absoluteFilePath()); }

// The character after the folder prefix must be '/', so with folder "/home/u/plan" the path
// "/home/u/plan/a.txt" matches but "/home/u/planner" does not; a folder ending in '/', such as
// "/", matches any longer path starting with it. An empty folder matches nothing, which keeps
// entries without a canonical path out of the second pass.
bool lies(const QString &path, const QString &folder)
{
    if (folder.isEmpty())
        return false;
    return path == folder || (path.startsWith(folder) && path.size() > folder.size() &&
                              (path[folder.size()] == QLatin1Char('/') || folder.endsWith(QLatin1Char('/'))));
}

Entry *entryFor(const QString &folder)
{
    const QString clean = cleanFolder(folder);
    for (Entry &entry : entries()) {
        if (entry.folder == clean)
            return &entry;
    }
    return nullptr;
}

// Re-adding a known folder with a different key id drops the key it held; the same id keeps an
// unlocked folder unlocked.
Entry &addEntry(const QString &folder, const QByteArray &keyId)
{
    if (Entry *entry = entryFor(folder)) {
        if (entry->keyId != keyId)
            entry->key = {};
        entry->keyId = keyId;
        return *entry;
    }
    entries().push_back({cleanFolder(folder), QFileInfo(folder).canonicalFilePath(), keyId, {}});
    return entries().back();
}

} // namespace

void Keychain::addLockedFolder(const QString &folder, const QByteArray &keyId)
{
    QMutexLocker locker(&mutex());
    addEntry(folder, keyId);
}

void Keychain::unlock(const QString &folder, const VaultKey &key)
{
    QMutexLocker locker(&mutex());
    addEntry(folder, key.id).key = key;
}

void Keychain::lock(const QString &folder)
{
    QMutexLocker locker(&mutex());
    if (Entry *entry = entryFor(folder))
        entry->key = {};
}

void Keychain::forget(const QString &folder)
{
    QMutexLocker locker(&mutex());
    const QString clean = cleanFolder(folder);
    std::erase_if(entries(), [&](const Entry &entry) { return entry.folder == clean; });
}

void Keychain::lockAll()
{
    QMutexLocker locker(&mutex());
    for (Entry &entry : entries())
        entry.key = {};
}

Keychain::FolderState Keychain::stateOf(const QString &path)
{
    QMutexLocker locker(&mutex());
    if (entries().empty())
        return {};
    const QString clean = cleanFolder(path);
    QString canonical; // worked out only when the plain path matches no folder
    // Pass 0 compares the cleaned path with each stored folder; pass 1 compares its link-resolved
    // form with each canonical folder. A path that does not exist yet is resolved through its
    // parent with the name appended; if the parent cannot be resolved either, only "/" plus the
    // name is left and pass 1 is skipped.
    for (int pass = 0; pass < 2; ++pass) {
        for (const Entry &entry : entries()) {
            if (pass == 0 ? lies(clean, entry.folder) : lies(canonical, entry.canonical))
                return {true, entry.folder, entry.keyId, entry.key};
        }
        if (pass == 0) {
            const QFileInfo info(clean);
            canonical = info.exists() ? info.canonicalFilePath()
                                      : QDir(info.absolutePath()).canonicalPath() + QLatin1Char('/') + info.fileName();
            if (canonical.isEmpty() || canonical == QLatin1String("/") + info.fileName())
                break;
        }
    }
    return {};
}

// Locked entries never match; the first unlocked key with this id wins.
std::optional<VaultKey> Keychain::keyWithId(const QByteArray &id)
{
    QMutexLocker locker(&mutex());
    for (const Entry &entry : entries()) {
        if (entry.key.isValid() && entry.key.id == id)
            return entry.key;
    }
    return std::nullopt;
}

} // namespace dayloom
