#include "conflictcopies.h"

#include "pagemerge.h"

#include <pages/finance.h>
#include <planner/messages.h>
#include <planner/safewrite.h>
#include <planner/syncfiles.h>
#include <session/entries/entryindex.h>

#include <QFileInfo>

namespace dayloom {

ConflictCopies::ConflictCopies(const PageState &page, PageGrid &grid, EntryIndex &index, Messages &messages, Road road,
                               QObject *parent)
    : QObject(parent), m_page(page), m_grid(grid), m_index(index), m_messages(messages), m_road(std::move(road))
{
}

QStringList ConflictCopies::copies()
{
    if (m_page.currentfile.isEmpty())
        return {};
    // The index has listed a dated page's folder already. A dated page's
    // copies count whether or not the page has a file: a copy whose page went
    // (or was renamed on another computer) is resolved from this page.
    if (isDated(m_page.currentplan))
        return m_index.conflictCopiesOf(m_page.currentfile);
    return QFileInfo(m_page.currentfile).isFile() ? conflictCopiesOf(m_page.currentfile) : QStringList();
}

void ConflictCopies::lookFor(bool announce)
{
    const bool present = !copies().isEmpty();
    if (present && (announce || !m_shown))
        emit statusMessage(tr("A conflict copy of this page is beside it in the folder"));
    if (present != m_shown) {
        m_shown = present;
        emit copyShown(present);
    }
}

bool ConflictCopies::readCopy(const QString &copy, PageMerge &merge)
{
    m_road.endEdit();
    // A link planted under a copy's name would bring another place's file into the page.
    if (pathKind(copy) != PathKind::File) {
        m_messages.ShowInfo(tr("The conflict copy is not a file but a link or a folder: Dayloom does not "
                               "read it. Move it away."),
                            copy);
        return false;
    }
    switch (merge.load(m_grid, m_page.currentplan, m_page.pagedate, copy, m_road.layoutOptions())) {
    case PageMerge::Ok:
        return true;
    case PageMerge::CannotRead:
        m_messages.ShowInfo(tr("The conflict copy is not a readable Dayloom file."), copy);
        return false;
    case PageMerge::OtherKind:
        m_messages.ShowInfo(tr("The conflict copy holds a different kind of page."), copy);
        return false;
    }
    return false;
}

bool ConflictCopies::resolve(const PageMerge &merge, const QString &copy)
{
    m_road.endEdit();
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
    if (!m_road.writePage())
        return false;
    if (QFileInfo::exists(copy) && !moveFileToTrash(copy)) {
        m_messages.ShowInfo(tr("The page is saved, but its conflict copy could not be moved to the "
                               "trash. Delete it yourself when you no longer need it."),
                            copy);
    } else {
        emit statusMessage(tr("Conflict resolved"));
    }
    m_index.invalidate(QFileInfo(copy).path());
    m_road.copyResolved();
    lookFor(false);
    return true;
}

} // namespace dayloom
