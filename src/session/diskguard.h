#pragma once

#include <planner/diskstamp.h>
#include <planner/messages.h>

#include <QDateTime>
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

namespace dayloom {

class Messages;

// A page's file may change under it: a sync tool brings a newer version from
// another computer, or another program writes it. The guard remembers what
// the file held when the page came from it or was saved to it, watches it,
// and never lets a save write over such a change without asking.
class DiskGuard final : public QObject {
    Q_OBJECT
public:
    // The question asked before a save would write over such a change, and its answers in order.
    static QString changedOnDiskText();
    // Asked when the page's file is gone and another file holds its date.
    static QString renamedOnDiskText();
    // Told when something other than a file stands where the page's file was.
    static QString pageFileIsLinkText();
    static QString pageFileIsFolderText();
    static QString pageFileIsNotAFileText();
    enum DiskAnswer { KeepBoth, UseDiskVersion, Overwrite, CancelSave };

    // What the guard asks of the page's road; its owner fills in every one.
    struct Road {
        // A page is being loaded or built: its file is not looked at meanwhile.
        std::function<bool()> pageBusy;
        // The page holds changes its file does not (an open edit counts).
        std::function<bool()> pageEdited;
        // The text on show is the only one left: it stays, to be saved again.
        std::function<void()> markPageModified;
        // The file that now holds a dated page's period; empty for an undated page.
        std::function<QString()> pageFileOnDisk;
        // Shows the file's present version in place of the page.
        std::function<void(const QString &fileName, bool focus)> takeDiskVersion;
        // The page belongs to the renamed file from now on.
        std::function<void(const QString &renamed)> followRename;
        // Saves the page to the file (which asks this guard again); true only when written.
        std::function<bool(const QString &fileName)> writePage;
        std::function<QDateTime()> now;
    };

    DiskGuard(Messages &messages, Road road, QObject *parent = nullptr);

    // The file the page came from or was last saved to, and what it held then.
    QString stampedFile() const { return m_stampedFile; }
    const DiskStamp &diskStamp() const { return m_diskStamp; }
    void stamp(const QString &fileName, const DiskStamp &stamp);
    // The stamped file was renamed by the program itself: the same file under its new name.
    void followName(const QString &from, const QString &to);

    enum class DiskCheck { Write, Done, Stop };
    // Before writing the page's file: whether it is still the one the page
    // came from, and if not what the person wants. Done: the version on disk
    // was taken instead, nothing is to be written.
    DiskCheck checkDisk(const QString &fileName);
    // True when the page's file is a file or missing; otherwise says what
    // stands there instead (a link, a folder, a device) and is false.
    bool mayWritePageFile(const QString &fileName);
    // The dated save when another computer renamed the page's file: the
    // questions of a page changed on disk, with the renamed file as its version on disk.
    bool saveOverRenamed(const QString &renamed);
    // The save that followed "Keep both" is done: its copy stays.
    void forgetKeptCopy() { m_keptCopy.clear(); }
    // That save failed: the copy goes again, the file it copies stays as it was.
    void dropKeptCopy();

signals:
    void statusMessage(const QString &text, dayloom::StatusKind kind = dayloom::StatusKind::Result);
    // "Keep both" copied the version on disk beside the page.
    void conflictCopyKept(const QString &copy);
    // The copy made for a save that failed was removed again.
    void keptCopyDropped(const QString &copy);
    // The guard looked at the page's file after it changed on disk.
    void diskFollowed();

private:
    // Watches the page's file (and its folder, where sync tools rename a new version over it).
    void watchPageFile();
    // After the page's file changed on disk: an unmodified page shows the new
    // version at once; a modified one says so, and its save will ask.
    void followDisk();
    // Copies the file's present version beside it under a conflict copy's
    // name (kept in m_keptCopy until the save that follows is done).
    bool keepDiskVersion(const QString &fileName);

    Messages &m_messages;
    Road m_road;
    QString m_stampedFile; // the file the page came from or was last saved to
    DiskStamp m_diskStamp; // what that file held then
    QString m_keptCopy;    // the copy "Keep both" made for the save in progress
    QFileSystemWatcher m_pageWatcher;
    QTimer m_diskSettle; // a sync tool's write comes as several events: one look after the last
};

} // namespace dayloom
