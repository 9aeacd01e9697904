// When a sync tool could not tell which of two versions of a page to keep, it
// keeps both: the page and a conflict copy beside it. The person merges them
// cell by cell; the merged page is saved and the copy goes to the trash.
#include "session.h"

#include "pagemerge.h"

#include <pages/finance.h>
#include <planner/messages.h>
#include <planner/safewrite.h>
#include <planner/syncfiles.h>

#include <QFileInfo>

namespace dayloom {

QStringList Session::conflictCopies()
{
    if (m_page.currentfile.isEmpty())
        return {};
    // The index has listed a dated page's folder already. A dated page's
    // copies count whether or not the page has a file: a copy whose page went
    // (or was renamed on another computer) is resolved from this page.
    if (isDated(m_page.currentplan))
        return m_entryIndex.conflictCopiesOf(m_page.currentfile);
    return QFileInfo(m_page.currentfile).isFile() ? conflictCopiesOf(m_page.currentfile) : QStringList();
}

void Session::lookForConflictCopies(bool announce)
{
    const bool present = !conflictCopies().isEmpty();
    if (present && (announce || !m_conflictCopyShown))
        emit statusMessage(QStringLiteral("A conflict copy of this page is beside it in the folder"));
    if (present != m_conflictCopyShown) {
        m_conflictCopyShown = present;
        emit conflictCopyShown(present);
    }
}

bool Session::readConflictCopy(const QString &copy, PageMerge &merge)
{
    endEdit();
    // A link planted under a copy's name would bring another place's file into the page.
    if (pathKind(copy) != PathKind::File) {
        m_messages.ShowInfo(QStringLiteral("The conflict copy is not a file but a link or a folder: Dayloom does not "
                                           "read it. Move it away."),
                            copy);
        return false;
    }
    switch (merge.load(m_grid, m_page.currentplan, m_page.pagedate, copy, layoutOptions())) {
    case PageMerge::Ok:
        return true;
    case PageMerge::CannotRead:
        m_messages.ShowInfo(QStringLiteral("The conflict copy is not a readable Dayloom file."), copy);
        return false;
    case PageMerge::OtherKind:
        m_messages.ShowInfo(QStringLiteral("The conflict copy holds a different kind of page."), copy);
        return false;
    }
    return false;
}

bool Session::resolveConflict(const PageMerge &merge, const QString &copy)
{
    endEdit();
    {
        PageGrid::UpdateBlock quiet(m_grid);
        for (int index = 0; index < merge.differences().size(); ++index) {
            const QPoint cell = merge.differences()[index].cell;
            const QString text = merge.resultText(index);
            if (m_grid.text(cell.x(), cell.y()) != text) {
                m_grid.setText(cell.x(), cell.y(), text);
                m_grid.setModified(true);
            }
        }
    }
    if (isFinance(m_page.currentplan))
        Recalculate(m_grid, m_page.currentplan, QLocale());
    // Saved even when this page already held the result: the file may not.
    // Taking the version on disk instead leaves the copy to merge with it.
    if (writePage(m_page.currentfile) != PageWrite::Written)
        return false;
    if (QFileInfo::exists(copy) && !moveFileToTrash(copy)) {
        m_messages.ShowInfo(QStringLiteral("The page is saved, but its conflict copy could not be moved to the "
                                           "trash. Delete it yourself when you no longer need it."),
                            copy);
    } else {
        emit statusMessage(QStringLiteral("Conflict resolved"));
    }
    m_entryIndex.invalidate(QFileInfo(copy).path());
    emit calendarMarksChanged();
    if (isDated(m_page.currentplan))
        emit entryTreeFillRequested(m_page.currentplan, QDate());
    lookForConflictCopies(false);
    return true;
}

} // namespace dayloom
