// A page's file may change under it: a sync tool brings a newer version from
// another computer, or another program writes it. A save never writes over
// such a change without asking.
#include "session.h"

#include <planner/messages.h>
#include <planner/plandates.h>
#include <planner/syncfiles.h>

#include <QFile>
#include <QFileInfo>

namespace dayloom {

const QString Session::kChangedOnDisk =
    QStringLiteral("This page was changed on disk by another program or computer since you opened it.");

void Session::stamp(const QString &fileName, const DiskStamp &stamp)
{
    m_stampedFile = fileName;
    m_diskStamp = stamp;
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
        m_grid.setModified(false);
        if (m_editors)
            m_editors->hideEditors();
        m_entryIndex.invalidate();
        if (isDated(currentplan)) {
            BuildPage(currentplan, pagedate, true, true);
            SelectDateNode(pagedate);
        } else {
            loadplan(fileName, dateZero());
        }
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
    return true;
}

} // namespace dayloom
