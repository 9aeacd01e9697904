#include "entryindex.h"

#include <planner/filenaming.h>
#include <planner/regularfile.h>
#include <planner/syncfiles.h>

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <iterator>
#include <utility>

namespace dayloom {

namespace {

// "/plans/daily/dailydiary 2024-03-13.txt" -> {"/plans/daily/", "dailydiary 2024-03-13.txt"}
std::pair<QString, QString> splitPath(const QString &path)
{
    const qsizetype cut = path.lastIndexOf(QLatin1Char('/'));
    return {path.left(cut + 1), path.mid(cut + 1)};
}

QString folderKey(const QString &folder)
{
    return folder.isEmpty() ? QStringLiteral(".") : QDir::cleanPath(folder);
}

QString parentOf(const QString &key)
{
    const qsizetype cut = key.lastIndexOf(QLatin1Char('/'));
    return cut <= 0 ? QString() : key.left(cut);
}

QDateTime modifiedTime(const QString &folder)
{
    const QFileInfo info(folder);
    return info.isDir() ? info.lastModified() : QDateTime();
}

} // namespace

EntryIndex::EntryIndex(QObject *parent) : QObject(parent)
{
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &EntryIndex::onDirectoryChanged);
    m_refreshTimer.setSingleShot(true);
    m_refreshTimer.setInterval(kRefreshDelayMs);
    connect(&m_refreshTimer, &QTimer::timeout, this, &EntryIndex::startRefreshes);
}

EntryIndex::Listing &EntryIndex::listing(const QString &folder)
{
    Listing &entry = m_folders[folder];
    if (!entry.fresh)
        list(folder, entry);
    return entry;
}

EntryIndex::Listing EntryIndex::readListing(const QString &folder)
{
    // The time is taken first: a change during the listing then shows up as
    // a newer time at the next verify.
    Listing entry;
    entry.modified = modifiedTime(folder);
    entry.exists = QDir(folder).exists();
    const QStringList names = entry.exists ? listFileNames(folder, true) : QStringList();
    // Conflict copies that sync tools make belong to the page they copy and
    // are no entries of their own; the tools' work files are nothing at all.
    entry.names.reserve(names.size());
    // Copies by the name of their page without its label, which another
    // computer may have added or taken away since the copy was made.
    QHash<QString, QString> copiedPages;
    for (const QString &name : names) {
        // The page's name as the copy gives it, label and all; empty for no copy.
        if (const QString original = pageNameOfCopy(name); !original.isEmpty()) {
            const QString page = StripLabel(original);
            if (!copiedPages.contains(page))
                copiedPages.insert(page, original);
            entry.conflictCopies.append(name);
        }
        else if (!((name.startsWith(QLatin1Char('.')) || name.startsWith(QLatin1Char('~'))) &&
                   isSyncTemporaryName(name)))
            entry.names.append(name);
    }
    entry.planNames = planFileNames(entry.names);
    if (!copiedPages.isEmpty()) {
        QSet<QString> pages;
        for (const QString &name : std::as_const(entry.planNames)) {
            const QString page = StripLabel(name);
            pages.insert(page);
            if (copiedPages.contains(page))
                entry.conflictPages.insert(name);
        }
        // A copy whose page is gone stands in for the page, so that it can be
        // opened and resolved; it is no file that findEntryFile gives.
        bool orphans = false;
        for (auto it = copiedPages.cbegin(); it != copiedPages.cend(); ++it) {
            if (pages.contains(it.key()))
                continue;
            entry.conflictPages.insert(it.value());
            entry.orphanPages.insert(it.key());
            entry.planNames.append(it.value());
            orphans = true;
        }
        if (orphans)
            std::sort(entry.planNames.begin(), entry.planNames.end());
    }
    entry.fresh = true;
    return entry;
}

bool EntryIndex::prefetch(const QString &folder, ListingWork alsoOnWorker)
{
    const QString key = folderKey(folder);
    if (m_folders.value(key).fresh || m_prefetched.count(key))
        return false;
    m_prefetched.emplace(key, std::async(std::launch::async, [key, work = std::move(alsoOnWorker)] {
                             Listing listing = readListing(key);
                             if (work)
                                 work(listing.planNames, listing.conflictPages);
                             return listing;
                         }));
    return true;
}

void EntryIndex::list(const QString &folder, Listing &entry)
{
    if (const auto ready = m_prefetched.find(folder); ready != m_prefetched.end()) {
        entry = ready->second.get();
        m_prefetched.erase(ready);
    } else {
        entry = readListing(folder);
    }
    entry.version = ++m_versions;
    // A listing under way began before this one: it is older.
    if (const auto running = m_refreshing.find(folder); running != m_refreshing.end())
        running->second.superseded = true;
    watch(folder, entry.exists);
}

void EntryIndex::watch(const QString &folder, bool exists)
{
    // A kind's sub-folder appears with its first save; until then its parent
    // (the plan folder) is watched, so the new folder is noticed too.
    const QString target = exists ? folder : parentOf(folder);
    if (target.isEmpty() || m_watcher.directories().contains(target) || !QFileInfo(target).isDir())
        return;
    m_watcher.addPath(target);
}

void EntryIndex::onDirectoryChanged(const QString &path)
{
    QStringList changed;
    for (auto it = m_folders.begin(); it != m_folders.end(); ++it) {
        if (it.key() == path || (!it->exists && parentOf(it.key()) == path)) {
            // A folder in use is listed again on a worker, the old listing
            // answering meanwhile; one not listed yet has nothing to keep.
            if (it->fresh)
                m_refreshDue.insert(it.key());
            else
                changed.append(it.key());
        }
    }
    if (!m_refreshDue.isEmpty() && !m_refreshTimer.isActive())
        m_refreshTimer.start();
    for (const QString &folder : changed) {
        // A folder deleted and made again needs a new watch.
        watch(folder, QFileInfo(folder).isDir());
        emit folderChanged(folder);
    }
}

void EntryIndex::startRefreshes()
{
    const QSet<QString> due = std::exchange(m_refreshDue, {});
    for (const QString &key : due) {
        if (const auto running = m_refreshing.find(key); running != m_refreshing.end()) {
            running->second.again = true;
            continue;
        }
        const Listing &before = m_folders[key];
        Refresh &refresh = m_refreshing[key];
        refresh.generation = m_generation;
        refresh.from = before.version;
        refresh.listing = std::async(std::launch::async, [this, key, work = m_refreshWork, from = before.version,
                                                          names = before.planNames,
                                                          conflicts = before.conflictPages,
                                                          retired = std::exchange(m_retired, {})]() mutable {
            retired.clear();
            Listing listing = readListing(key);
            // What came and went, worked out here so that the window's
            // thread touches only those names (both lists are in name order).
            auto change = std::make_shared<PlanFilesChange>();
            change->from = from;
            std::set_difference(listing.planNames.cbegin(), listing.planNames.cend(), names.cbegin(), names.cend(),
                                std::back_inserter(change->added));
            std::set_difference(names.cbegin(), names.cend(), listing.planNames.cbegin(), listing.planNames.cend(),
                                std::back_inserter(change->removed));
            change->conflictsChanged = listing.conflictPages != conflicts;
            listing.change = std::move(change);
            if (work)
                work(key, listing.planNames, listing.conflictPages);
            QMetaObject::invokeMethod(this, [this, key] { finishRefresh(key); }, Qt::QueuedConnection);
            return listing;
        });
    }
}

void EntryIndex::finishRefresh(const QString &folder)
{
    const auto it = m_refreshing.find(folder);
    if (it == m_refreshing.end())
        return;
    Refresh refresh = std::move(it->second);
    m_refreshing.erase(it);
    Listing listing = refresh.listing.get();
    // A listing begun before one of the program's own changes may miss it:
    // the folder is then listed afresh when next asked.
    const auto entry = m_folders.find(folder);
    if (entry != m_folders.end() && !refresh.superseded && refresh.generation != m_generation)
        entry->fresh = false; // the program changed folders meanwhile: listed afresh when next asked
    if (entry != m_folders.end() && !refresh.superseded && refresh.generation == m_generation) {
        listing.version = ++m_versions;
        auto change = std::const_pointer_cast<PlanFilesChange>(listing.change);
        change->to = listing.version;
        m_retired.push_back(std::exchange(*entry, std::move(listing)));
        watch(folder, entry->exists);
    }
    if (refresh.again) {
        m_refreshDue.insert(folder);
        if (!m_refreshTimer.isActive())
            m_refreshTimer.start();
    }
    emit folderChanged(folder);
}

quint64 EntryIndex::listingVersion(const QString &folder) const
{
    const auto it = m_folders.constFind(folderKey(folder));
    return it != m_folders.cend() && it->fresh ? it->version : 0;
}

std::shared_ptr<const EntryIndex::PlanFilesChange> EntryIndex::planFilesChange(const QString &folder) const
{
    const auto it = m_folders.constFind(folderKey(folder));
    return it != m_folders.cend() && it->fresh ? it->change : nullptr;
}

bool EntryIndex::refreshComing(const QString &folder) const
{
    return m_refreshDue.contains(folder) || m_refreshing.count(folder) != 0;
}

void EntryIndex::invalidate(const QString &folder)
{
    ++m_generation;
    // A listing begun before the change may miss it.
    if (folder.isEmpty())
        m_prefetched.clear();
    else
        m_prefetched.erase(folderKey(folder));
    if (folder.isEmpty()) {
        for (Listing &entry : m_folders)
            entry.fresh = false;
        return;
    }
    const auto it = m_folders.find(folderKey(folder));
    if (it != m_folders.end())
        it->fresh = false;
}

void EntryIndex::verify(const QString &folder, Freshness freshness)
{
    const auto it = m_folders.find(folderKey(folder));
    if (it == m_folders.end() || !it->fresh)
        return;
    // A page to load is looked for in a listing made after every change
    // told of: a change within the folder time's last tick leaves the time as it was.
    if (freshness == Freshness::Checked && refreshComing(it.key())) {
        it->fresh = false;
        return;
    }
    if (modifiedTime(it.key()) == it->modified)
        return;
    // While a sync tool changes the folder many times a second, a question
    // that can wait for the watcher is answered from the last listing, so
    // the window never lists the folder between two keys.
    const bool watched = m_watcher.directories().contains(it.key());
    if (refreshComing(it.key()) && freshness == Freshness::Watched)
        return;
    if (watched && freshness == Freshness::Watched) {
        m_refreshDue.insert(it.key());
        if (!m_refreshTimer.isActive())
            m_refreshTimer.start();
        return;
    }
    it->fresh = false;
}

const QString *EntryIndex::firstMatch(const QString &key, const QString &name)
{
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return nullptr;
    const QStringList &names = listing(key).names;
    const QStringView stem = QStringView(name).left(dot);
    const QStringView extension = QStringView(name).mid(dot);
    const auto less = [](const QString &a, QStringView b) { return QStringView(a) < b; };
    for (auto it = std::lower_bound(names.begin(), names.end(), stem, less); it != names.end() && it->startsWith(stem);
         ++it) {
        if (it->size() >= stem.size() + extension.size() && it->endsWith(extension))
            return &*it;
    }
    return nullptr;
}

QString EntryIndex::findEntryFile(const QString &plainPath, Freshness freshness)
{
    const auto [folder, name] = splitPath(plainPath);
    const QString key = folderKey(folder);
    verify(key, freshness);
    const QString *found = firstMatch(key, name);
    return found ? folder + *found : QString();
}

bool EntryIndex::entryExists(const QString &plandir, tplantype kind, const QDate &date)
{
    const QString plain = MakeFname(plandir, kind, date);
    if (plain.isEmpty())
        return false;
    const auto [folder, name] = splitPath(plain);
    // Painting asks for 42 days at a time: no look at the disk here, the
    // watcher and the program's own invalidations keep the listing fresh.
    return firstMatch(folderKey(folder), name) != nullptr;
}

QSet<QString> EntryIndex::pagesWithConflictCopies(const QString &folder)
{
    return listing(folderKey(folder)).conflictPages;
}

bool EntryIndex::hasConflictCopy(const QString &plandir, tplantype kind, const QDate &date)
{
    const QString plain = MakeFname(plandir, kind, date);
    if (plain.isEmpty())
        return false;
    const auto [folder, name] = splitPath(plain);
    const QString key = folderKey(folder);
    const QString *found = firstMatch(key, name);
    if (!found)
        return listing(key).orphanPages.contains(name);
    return listing(key).conflictPages.contains(*found);
}

QStringList EntryIndex::conflictCopiesOf(const QString &pagePath)
{
    const auto [folder, name] = splitPath(pagePath);
    const QString key = folderKey(folder);
    // Asked when a page is opened: its copies must be there to be resolved.
    verify(key, Freshness::Checked);
    // Every copy of the page's period, whatever label the page or the copy carries.
    const QString page = StripLabel(name);
    QStringList originals;
    for (const QString &copy : listing(key).conflictCopies) {
        const auto parsed = parseConflictCopyName(copy);
        if (parsed && StripLabel(pageNameOfCopy(copy)) == page && !originals.contains(parsed->originalName))
            originals.append(parsed->originalName);
    }
    QStringList copies;
    for (const QString &original : std::as_const(originals))
        copies += conflictCopiesAmong(original, listing(key).conflictCopies);
    if (originals.size() > 1) {
        // Oldest first over all of them, as conflictCopiesAmong orders one page's.
        const auto when = [](const QString &copy) {
            const auto parsed = parseConflictCopyName(copy);
            return QDateTime(parsed->date, parsed->time.isValid() ? parsed->time : QTime(0, 0));
        };
        std::stable_sort(copies.begin(), copies.end(),
                         [&](const QString &a, const QString &b) { return when(a) < when(b); });
    }
    for (QString &copy : copies)
        copy = folder + copy;
    return copies;
}

QStringList EntryIndex::planFiles(const QString &folder)
{
    const QString key = folderKey(folder);
    verify(key);
    return listing(key).planNames;
}

QStringList EntryIndex::planFileNames(const QStringList &names)
{
    // ".txt" in any case, looked at by hand: a folder may hold 100,000 names.
    const auto isPlanName = [](const QString &name) {
        const qsizetype n = name.size();
        if (n < 4 || name.at(n - 4) != u'.')
            return false;
        const auto lower = [&](qsizetype i) { return name.at(i).unicode() | 0x20; };
        return lower(n - 3) == u't' && lower(n - 2) == u'x' && lower(n - 1) == u't';
    };
    QStringList result;
    result.reserve(names.size());
    for (const QString &name : names) {
        if (isPlanName(name))
            result.append(name);
    }
    return result;
}

} // namespace dayloom
