#pragma once

#include <planner/plancatalogue.h>

#include <QDate>
#include <QDateTime>
#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>

#include <functional>
#include <future>
#include <map>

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

    // FindEntryFile from the index: the first name, in name order, matching
    // "<name before its extension>*<extension>" in the path's folder.
    QString findEntryFile(const QString &plainPath);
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

    // The next question about the folder (every folder when empty) lists it again.
    void invalidate(const QString &folder = QString());
    // Re-lists now when the folder changed on disk without a notice reaching us yet.
    void verify(const QString &folder);

signals:
    // Something inside the folder changed on disk.
    void folderChanged(const QString &folder);

private:
    struct Listing {
        QStringList names;     // files only, sorted by code unit; no conflict copies nor sync tools' work files
        QStringList planNames; // the "*.txt" ones among them, made once per listing
        QSet<QString> conflictPages; // the names of the pages that have conflict copies
        QSet<QString> orphanPages;   // pages (without label) that have copies but no file
        QStringList conflictCopies;  // the names of those copies
        QDateTime modified;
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

    QHash<QString, Listing> m_folders;
    std::map<QString, std::future<Listing>> m_prefetched; // by folder key
    QFileSystemWatcher m_watcher;
};

} // namespace dayloom
