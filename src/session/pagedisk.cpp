// A page's file may change under it: a sync tool brings a newer version from
// another computer, or another program writes it. A save never writes over
// such a change without asking.
#include "session.h"

#include <planner/messages.h>
#include <planner/plandates.h>
#include <planner/syncfiles.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace dayloom {

const QString Session::kChangedOnDisk =
    QStringLiteral("This page was changed on disk by another program or computer since you opened it.");

namespace {

// Long enough for a sync tool to write its temporary file and rename it over the page.
constexpr int kDiskSettleMs = 300;

} // namespace

void Session::connectDisk()
{
    m_diskSettle.setSingleShot(true);
    m_diskSettle.setInterval(kDiskSettleMs);
    connect(&m_diskSettle, &QTimer::timeout, this, &Session::followDisk);
    const auto changed = [this] { m_diskSettle.start(); };
    connect(&m_pageWatcher, &QFileSystemWatcher::fileChanged, this, changed);
    connect(&m_pageWatcher, &QFileSystemWatcher::directoryChanged, this, changed);
}

void Session::stamp(const QString &fileName, const DiskStamp &stamp)
{
    m_stampedFile = fileName;
    m_diskStamp = stamp;
    watchPageFile();
}

void Session::watchPageFile()
{
    // The folder sees a version renamed over the file, and a first file
    // arriving. A folder not there yet (a new computer's first page of a
    // kind) is watched for from the nearest folder that is: a sync tool makes
    // the folder first, and every change looks again.
    QStringList wanted;
    if (!m_stampedFile.isEmpty()) {
        const QFileInfo file(m_stampedFile);
        if (file.isFile())
            wanted << file.absoluteFilePath();
        QString folder = file.absolutePath();
        for (QString parent; !QFileInfo(folder).isDir(); folder = parent) {
            parent = QFileInfo(folder).absolutePath();
            if (parent == folder)
                break;
        }
        if (QFileInfo(folder).isDir() && !QDir(folder).isRoot())
            wanted << folder;
    }
    // Every page build stamps its file: the watches change only when the paths do.
    QStringList gone = m_pageWatcher.files() + m_pageWatcher.directories();
    QStringList added;
    for (const QString &path : std::as_const(wanted)) {
        if (!gone.removeOne(path))
            added << path;
    }
    if (!gone.isEmpty())
        m_pageWatcher.removePaths(gone);
    if (!added.isEmpty())
        m_pageWatcher.addPaths(added);
}

void Session::followDisk()
{
    if (m_stampedFile.isEmpty() || loading || building)
        return;
    const QString file = m_stampedFile;
    const bool edited = m_grid.isModified() || (m_editors && m_editors->hasUnsavedEdit());
    switch (m_diskStamp.changeOnDisk(file)) {
    case DiskChange::Unchanged:
        break;
    case DiskChange::Changed:
        if (!edited) {
            takeDiskVersion(file, false);
            emit statusMessage(QStringLiteral("Reloaded: the page was changed on disk"));
        } else {
            emit statusMessage(QStringLiteral("The page was changed on disk: saving will ask what to keep"));
        }
        break;
    case DiskChange::Deleted:
        // The text on show is now the only one: it stays, to be saved again.
        m_diskStamp = DiskStamp();
        m_grid.setModified(true);
        emit statusMessage(QStringLiteral("The page's file was deleted on disk"));
        break;
    case DiskChange::NotAFile:
        emit statusMessage(QStringLiteral("The page's file is no longer a file"));
        break;
    }
    // A file renamed over the watched one ends that watch.
    watchPageFile();
    // A sync tool puts its conflict copy beside the page.
    lookForConflictCopies(false);
}

void Session::takeDiskVersion(const QString &fileName, bool focus)
{
    m_grid.setModified(false);
    if (m_editors)
        m_editors->hideEditors();
    m_entryIndex.invalidate(QFileInfo(fileName).path());
    if (isDated(currentplan)) {
        BuildPage(currentplan, pagedate, focus, true);
        SelectDateNode(pagedate);
    } else {
        loadplan(fileName, dateZero());
    }
}

Session::DiskCheck Session::checkDisk(const QString &fileName)
{
    // A file deleted meanwhile is written again with the page's text: nothing
    // of anyone's is lost. Something else in its place fails the write itself.
    if (fileName.isEmpty() || fileName != m_stampedFile || m_diskStamp.changeOnDisk(fileName) != DiskChange::Changed)
        return DiskCheck::Write;
    const QStringList buttons{QStringLiteral("Keep both"), QStringLiteral("Use the version on disk"),
                              QStringLiteral("Overwrite"), QStringLiteral("Cancel")};
    switch (m_messages.AskChoice(kChangedOnDisk, fileName, buttons, KeepBoth, CancelSave)) {
    case KeepBoth:
        return keepDiskVersion(fileName) ? DiskCheck::Write : DiskCheck::Stop;
    case UseDiskVersion:
        takeDiskVersion(fileName, true);
        emit statusMessage(QStringLiteral("The version on disk"));
        return DiskCheck::Done;
    case Overwrite:
        return DiskCheck::Write;
    default:
        emit statusMessage(QStringLiteral("Not saved"));
        return DiskCheck::Stop;
    }
}

bool Session::keepDiskVersion(const QString &fileName)
{
    // Named as Syncthing names its conflict copies, so the tree shows it as
    // one whichever side made it; a second copy in the same second waits a second.
    QDateTime when = now();
    QString copy = makeConflictCopyName(fileName, when);
    for (int tries = 0; QFileInfo::exists(copy) && tries < 60; ++tries)
        copy = makeConflictCopyName(fileName, when = when.addSecs(1));
    if (QFileInfo::exists(copy) || !QFile::copy(fileName, copy)) {
        m_messages.ShowInfo(QStringLiteral("Cannot keep the version on disk"), copy);
        return false;
    }
    m_entryIndex.invalidate(QFileInfo(copy).path());
    emit calendarMarksChanged();
    lookForConflictCopies(false);
    return true;
}

} // namespace dayloom
