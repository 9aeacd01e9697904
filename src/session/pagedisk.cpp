// The session's side of the disk guard: what the page's road does when its
// file changed under it (the guard itself decides when, and asks).
#include "session.h"

#include <planner/messages.h>
#include <planner/plandates.h>

#include <QFileInfo>

namespace dayloom {

// Gathers the callbacks DiskGuard uses to ask about and act on the page; each one captures this,
// so the road is usable only while the Session lives.
DiskGuard::Road Session::diskRoad()
{
    DiskGuard::Road road;
    road.pageBusy = [this] { return m_page.loading || m_page.building; };
    road.pageEdited = [this] { return m_grid.isModified() || (m_editors && m_editors->hasUnsavedEdit()); };
    road.markPageModified = [this] { m_grid.setModified(true); };
    // Only a dated page is looked up on disk, by its period's name; an undated page gives an empty
    // string.
    road.pageFileOnDisk = [this] {
        return isDated(m_page.currentplan)
                   ? FindEntryFile(MakeFname(m_page.plandir, m_page.currentplan, m_page.pagedate))
                   : QString();
    };
    road.takeDiskVersion = [this](const QString &fileName, bool focus) { takeDiskVersion(fileName, focus); };
    road.followRename = [this](const QString &renamed) { followRename(renamed); };
    // Reduces the write's result to a yes or no: true only for PageWrite::Written.
    road.writePage = [this](const QString &fileName) { return writePage(fileName) == PageWrite::Written; };
    road.now = [this] { return now(); };
    return road;
}

void Session::connectDisk()
{
    connect(&m_disk, &DiskGuard::statusMessage, this, &Session::statusMessage);
    connect(&m_disk, &DiskGuard::conflictCopyKept, this, [this](const QString &copy) {
        // The copy's folder is listed again so that the calendar marks and the conflict list see
        // the new copy.
        m_entryIndex.invalidate(QFileInfo(copy).path());
        emit calendarMarksChanged();
        m_conflicts.lookFor(false);
    });
    connect(&m_disk, &DiskGuard::keptCopyDropped, this, [this](const QString &copy) {
        m_entryIndex.invalidate(QFileInfo(copy).path());
        m_conflicts.lookFor(false);
    });
    connect(&m_disk, &DiskGuard::diskFollowed, this, [this] { m_conflicts.lookFor(false); });
}

void Session::takeDiskVersion(const QString &fileName, bool focus)
{
    // The modified mark is dropped first: the disk version replaces the edits on show.
    m_grid.setModified(false);
    if (m_editors)
        m_editors->hideEditors();
    m_entryIndex.invalidate(QFileInfo(fileName).path());
    // A dated page is rebuilt from its period date and its node selected; an undated plan is
    // loaded again from the file itself.
    if (isDated(m_page.currentplan)) {
        BuildPage(m_page.currentplan, m_page.pagedate, focus, true);
        SelectDateNode(m_page.pagedate);
    } else {
        loadplan(fileName, dateZero());
    }
}

void Session::followRename(const QString &renamed)
{
    TextMessages quiet([](const QString &) {});
    // Only the label read into m_page.extrainfo is kept; the date and any messages are discarded.
    ParseFname(renamed, m_page.extrainfo, quiet);
    m_page.currentfile = renamed;
    setCaptionFile(renamed);
    // The guard's stamp is taken from the renamed file, so later checks compare against it.
    m_disk.stamp(renamed, DiskStamp::take(renamed));
    m_entryIndex.invalidate(QFileInfo(renamed).path());
}

} // namespace dayloom
