#pragma once

#include <planner/plancatalogue.h>

#include <QDate>
#include <QDateTime>
#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <vector>

namespace dayloom {

// The file names of the plan sub-folders, listed once and kept fresh, so the
// calendar (42 days per paint) and the entry tree never list a folder of
// thousands of entries again and again. A folder is listed on first use and
// listed again after the program's own changes (invalidate) or when the
// system reports a change inside it (a folder synced from another machine).
// Only names are kept: the plan files carry everything in their names.
class EntryIndex final : public QObject {
    Q_OBJECT
public:
    explicit EntryIndex(QObject *parent = nullptr);

    // How fresh an answer must be. Checked: a folder whose time moved since it
    // was listed is listed again first (the page to load must be there).
    // Watched: the listing the watcher keeps fresh, a moment behind the disk
    // while a folder changes.
    enum class Freshness { Checked, Watched };

    // FindEntryFile from the index: the first name, in name order, matching
    // "<name before its extension>*<extension>" in the path's folder.
    QString findEntryFile(const QString &plainPath, Freshness freshness = Freshness::Checked);
    // Whether the page of the kind and date has a file, label or not.
    bool entryExists(const QString &plandir, tplantype kind, const QDate &date);
    // The names of the folder's "*.txt" files, in name order; no conflict
    // copies, but the page's name of a copy whose page is not there.
    QStringList planFiles(const QString &folder);
    // The names of the pages in the folder that sync tools made conflict copies of.
    QSet<QString> pagesWithConflictCopies(const QString &folder);
    // Whether the saved page of the kind and date has a conflict copy.
    bool hasConflictCopy(const QString &plandir, tplantype kind, const QDate &date);
    // The conflict copies beside a page's file, as paths, oldest first (conflictCopiesOf from the index).
    QStringList conflictCopiesOf(const QString &pagePath);

    // Work done on the listing's worker thread with what planFiles and
    // pagesWithConflictCopies will answer, before the index takes the listing.
    using ListingWork = std::function<void(const QStringList &planFiles, const QSet<QString> &conflictPages)>;
    // Starts listing the folder on a worker thread, so that its first use
    // (the first page's tree and calendar) finds it done. False when the
    // folder is listed already, or being listed: `alsoOnWorker` is not run then.
    bool prefetch(const QString &folder, ListingWork alsoOnWorker = {});

    // What changed between two listings of a folder, as file names.
    struct PlanFilesChange {
        quint64 from = 0; // the listing version it starts from
        quint64 to = 0;
        QStringList added;   // "*.txt" names come, in name order
        QStringList removed; // and gone
        bool conflictsChanged = false;
    };
    // The version of the folder's current listing (each listing has its own,
    // never 0); 0 when it has none fresh.
    quint64 listingVersion(const QString &folder) const;
    // How the folder's current listing differs from the one before it, when
    // it was made after a change on disk; null otherwise.
    std::shared_ptr<const PlanFilesChange> planFilesChange(const QString &folder) const;

    // Work done on the worker thread of every listing made after a change on
    // disk, with the folder and what the index will answer for it.
    using RefreshWork = std::function<void(const QString &folder, const QStringList &planFiles,
                                           const QSet<QString> &conflictPages)>;
    void setRefreshWork(RefreshWork work) { m_refreshWork = std::move(work); }

    // The next question about the folder (every folder when empty) lists it again.
    void invalidate(const QString &folder = QString());
    // Re-lists when the folder changed on disk without a notice reaching us yet.
    void verify(const QString &folder, Freshness freshness = Freshness::Watched);

    // How long changes on disk are gathered before the folder is listed again.
    static constexpr int kRefreshDelayMs = 100;

signals:
    // Something inside the folder changed on disk; for a folder listed
    // before, the index answers with its new listing by now.
    void folderChanged(const QString &folder);

private:
    struct Listing {
        QStringList names;     // files only, sorted by code unit; no conflict copies nor sync tools' work files
        QStringList planNames; // the "*.txt" ones among them, made once per listing
        QSet<QString> conflictPages; // the names of the pages that have conflict copies
        QSet<QString> orphanPages;   // pages (without label) that have copies but no file
        QStringList conflictCopies;  // the names of those copies
        QDateTime modified;
        quint64 version = 0;
        std::shared_ptr<const PlanFilesChange> change; // from the listing before, when known
        bool fresh = false;
        bool exists = false;
    };

    // The "*.txt" names among a folder's names.
    static QStringList planFileNames(const QStringList &names);
    // Reads the folder; safe on any thread.
    static Listing readListing(const QString &folder);
    Listing &listing(const QString &folder);
    // The first name of the folder matching the plain file name's pattern.
    const QString *firstMatch(const QString &key, const QString &name);
    void list(const QString &folder, Listing &entry);
    void watch(const QString &folder, bool exists);
    void onDirectoryChanged(const QString &path);
    // A listing made on a worker after changes on disk, taken when it is done.
    void startRefreshes();
    void finishRefresh(const QString &folder);
    bool refreshComing(const QString &folder) const;

    struct Refresh {
        std::future<Listing> listing;
        quint64 generation = 0; // the program's own changes since make the listing old
        quint64 from = 0;       // the version of the listing it follows
        bool again = false;     // changed again while being listed
        bool superseded = false; // listed again on the window's thread meanwhile
    };

    QHash<QString, Listing> m_folders;
    std::map<QString, std::future<Listing>> m_prefetched; // by folder key
    QFileSystemWatcher m_watcher;
    // A flood of changes (a sync tool renaming thousands of pages) is gathered
    // for a moment and listed off the window's thread, one listing at a time.
    QSet<QString> m_refreshDue;
    QTimer m_refreshTimer;
    RefreshWork m_refreshWork;
    quint64 m_generation = 0;
    quint64 m_versions = 0;
    // Listings replaced by newer ones, freed by the next worker: a folder of
    // 100,000 names takes milliseconds to free.
    std::vector<Listing> m_retired;
    std::map<QString, Refresh> m_refreshing; // last: its workers end before the rest goes
};

} // namespace dayloom
