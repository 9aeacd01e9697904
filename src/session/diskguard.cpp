#include "diskguard.h"

#include <planner/messages.h>
#include <planner/regularfile.h>
#include <planner/safewrite.h>
#include <planner/syncfiles.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace dayloom {

QString DiskGuard::changedOnDiskText()
{
    return tr("This page was changed on disk by another program or computer since you opened it.");
}

QString DiskGuard::renamedOnDiskText()
{
    return tr("This page's file was renamed on disk by another program or computer since you opened it.");
}

QString DiskGuard::pageFileIsLinkText()
{
    return tr("Not saved: the page's file has been replaced by a link to another place, and Dayloom does not "
              "write through links. Move the link away, then save again.");
}

QString DiskGuard::pageFileIsFolderText()
{
    return tr("Not saved: a folder is where the page's file should be. Move the folder away, then save again.");
}

QString DiskGuard::pageFileIsNotAFileText()
{
    return tr("Not saved: something that is not a file is where the page's file should be. Move it away, then save "
              "again.");
}

namespace {

// Long enough for a sync tool to write its temporary file and rename it over the page.
constexpr int kDiskSettleMs = 300;

QStringList diskAnswers()
{
    return {DiskGuard::tr("Keep both"), DiskGuard::tr("Use the version on disk"), DiskGuard::tr("Overwrite"),
            DiskGuard::tr("Cancel")};
}

} // namespace

DiskGuard::DiskGuard(Messages &messages, Road road, QObject *parent)
    : QObject(parent), m_messages(messages), m_road(std::move(road))
{
    m_diskSettle.setSingleShot(true);
    m_diskSettle.setInterval(kDiskSettleMs);
    connect(&m_diskSettle, &QTimer::timeout, this, &DiskGuard::followDisk);
    const auto changed = [this] { m_diskSettle.start(); };
    connect(&m_pageWatcher, &QFileSystemWatcher::fileChanged, this, changed);
    connect(&m_pageWatcher, &QFileSystemWatcher::directoryChanged, this, changed);
}

void DiskGuard::stamp(const QString &fileName, const DiskStamp &stamp)
{
    m_stampedFile = fileName;
    m_diskStamp = stamp;
    watchPageFile();
}

void DiskGuard::followName(const QString &from, const QString &to)
{
    if (m_stampedFile == from)
        m_stampedFile = to;
}

void DiskGuard::watchPageFile()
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

void DiskGuard::followDisk()
{
    if (m_stampedFile.isEmpty() || m_road.pageBusy())
        return;
    const QString file = m_stampedFile;
    const bool edited = m_road.pageEdited();
    if (pathKind(file) == PathKind::Link) {
        // Whatever it points to is not the page's: never shown as its new version.
        emit statusMessage(tr("The page's file was replaced by a link: Dayloom will not save through it"),
                           StatusKind::Problem);
        watchPageFile();
        return;
    }
    switch (m_diskStamp.changeOnDisk(file)) {
    case DiskChange::Unchanged:
        break;
    case DiskChange::Changed:
        if (!edited) {
            m_road.takeDiskVersion(file, false);
            emit statusMessage(tr("Reloaded: the page was changed on disk"));
        } else {
            emit statusMessage(tr("The page was changed on disk: saving will ask what to keep"), StatusKind::Problem);
        }
        break;
    case DiskChange::Deleted: {
        // Another computer gave a dated entry a label: the page lives on under the new name.
        const QString renamed = m_road.pageFileOnDisk();
        if (!renamed.isEmpty() && renamed != file) {
            if (!edited) {
                m_road.takeDiskVersion(renamed, false);
                emit statusMessage(tr("Reloaded: the page's file was renamed on disk"));
            } else {
                emit statusMessage(tr("The page's file was renamed on disk: saving will ask what to keep"),
                                   StatusKind::Problem);
            }
            break;
        }
        // The text on show is now the only one: it stays, to be saved again.
        m_diskStamp = DiskStamp();
        m_road.markPageModified();
        emit statusMessage(tr("The page's file was deleted on disk"), StatusKind::Problem);
        break;
    }
    case DiskChange::NotAFile:
        emit statusMessage(tr("The page's file is no longer a file"), StatusKind::Problem);
        break;
    }
    // A file renamed over the watched one ends that watch.
    watchPageFile();
    // A sync tool puts its conflict copy beside the page.
    emit diskFollowed();
}

DiskGuard::DiskCheck DiskGuard::checkDisk(const QString &fileName)
{
    // A file deleted meanwhile is written again with the page's text: nothing
    // of anyone's is lost. Something else in its place fails the write itself.
    if (fileName.isEmpty() || fileName != m_stampedFile || m_diskStamp.changeOnDisk(fileName) != DiskChange::Changed)
        return DiskCheck::Write;
    switch (m_messages.askChoice(tr("Save over a page changed elsewhere?"), changedOnDiskText(), fileName,
                                 diskAnswers(), KeepBoth, CancelSave)) {
    case KeepBoth:
        return keepDiskVersion(fileName) ? DiskCheck::Write : DiskCheck::Stop;
    case UseDiskVersion:
        m_road.takeDiskVersion(fileName, true);
        emit statusMessage(tr("The version on disk"));
        return DiskCheck::Done;
    case Overwrite:
        return DiskCheck::Write;
    default:
        emit statusMessage(tr("Not saved"), StatusKind::Problem);
        return DiskCheck::Stop;
    }
}

bool DiskGuard::keepDiskVersion(const QString &fileName)
{
    // Read here and written anew, never copied through a link: only a file of
    // the plan folder's own goes into its copy.
    const std::optional<QByteArray> bytes =
        pathKind(fileName) == PathKind::File ? readRegularFile(fileName, kPlanFileLimit) : std::nullopt;
    if (!bytes) {
        emit statusMessage(tr("Not saved"), StatusKind::Problem);
        m_messages.ShowInfo(tr("Cannot keep the version on disk"), fileName);
        return false;
    }
    // Named as Syncthing names its conflict copies, so the tree shows it as
    // one whichever side made it; a second copy in the same second waits a second.
    QDateTime when = m_road.now();
    QString copy;
    WriteResult written;
    for (int tries = 0; tries < 60; ++tries, when = when.addSecs(1)) {
        copy = makeConflictCopyName(fileName, when);
        written = writeFileSafely(copy, *bytes, WriteMode::CreateNew);
        if (written.status != WriteStatus::Exists)
            break;
    }
    if (!written.ok()) {
        emit statusMessage(tr("Not saved"), StatusKind::Problem);
        const QString why = describeWriteFailure(written);
        m_messages.ShowInfo(tr("Cannot keep the version on disk"),
                            why.isEmpty() ? copy : why + QLatin1Char('\r') + copy);
        return false;
    }
    m_keptCopy = copy;
    emit conflictCopyKept(copy);
    return true;
}

void DiskGuard::dropKeptCopy()
{
    const QString copy = m_keptCopy;
    m_keptCopy.clear();
    if (!copy.isEmpty() && QFile::remove(copy))
        emit keptCopyDropped(copy);
}

bool DiskGuard::mayWritePageFile(const QString &fileName)
{
    QString message;
    QString detail = fileName;
    switch (pathKind(fileName)) {
    case PathKind::Missing:
    case PathKind::File:
        return true;
    case PathKind::Link:
        message = pageFileIsLinkText();
        detail += QLatin1Char('\r') + tr("The link points to: %1").arg(QFileInfo(fileName).symLinkTarget());
        break;
    case PathKind::Folder:
        message = pageFileIsFolderText();
        break;
    case PathKind::Other:
        message = pageFileIsNotAFileText();
        break;
    }
    emit statusMessage(tr("Not saved"), StatusKind::Problem);
    m_messages.ShowInfo(message, detail);
    return false;
}

bool DiskGuard::saveOverRenamed(const QString &renamed)
{
    if (!mayWritePageFile(renamed))
        return false;
    switch (m_messages.askChoice(tr("Save over a page renamed elsewhere?"), renamedOnDiskText(), renamed, diskAnswers(),
                                 KeepBoth, CancelSave)) {
    case KeepBoth:
        if (!keepDiskVersion(renamed))
            return false;
        m_road.followRename(renamed);
        return m_road.writePage(renamed);
    case UseDiskVersion:
        m_road.followRename(renamed);
        m_road.takeDiskVersion(renamed, true);
        emit statusMessage(tr("The version on disk"));
        return true;
    case Overwrite:
        m_road.followRename(renamed);
        return m_road.writePage(renamed);
    default:
        emit statusMessage(tr("Not saved"), StatusKind::Problem);
        return false;
    }
}

} // namespace dayloom
