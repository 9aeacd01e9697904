/*
 * Walks the hits of one search text through the page on show and then through the listed result
 * files. start keeps the text, its finder and the result list, and shows the first hit on the
 * current page. step searches the page again each time and takes the first hit past (or before)
 * the one shown last; failing that, it opens later or earlier result files until one holds the
 * text. m_last and m_file together mark where the walk stands, and m_last is reset whenever
 * another file comes on show.
 */
#include "hitnavigator.h"

#include <editing/markup/markup.h>
#include <pages/cellrules.h>
#include <pages/pagetablemodel.h>
#include <planner/filenaming.h>
#include <planner/messages.h>
#include <session/session.h>
#include <ui/grid/gridview.h>
#include <ui/grid/richcelleditor.h>

#include <QTextCursor>

#include <tuple>

namespace dayloom {

namespace {

// Hits in the order F3 visits them: column by column, top to bottom, along the cell's text.
bool before(const PageHit &a, const PageHit &b)
{
    // Comparing tuples orders by column, then row, then offset in the text: a hit at column 0, row
    // 5 comes before one at column 1, row 0.
    return std::tuple(a.cell.x(), a.cell.y(), a.start) < std::tuple(b.cell.x(), b.cell.y(), b.start);
}

} // namespace

HitNavigator::HitNavigator(Session &session, GridView &grid, Messages &messages,
                           std::function<void(const QString &)> status)
    : m_session(session), m_grid(grid), m_messages(messages), m_status(std::move(status))
{
}

void HitNavigator::start(const QString &text, bool ignoreAccents, const QStringList &files, int current)
{
    m_text = text;
    m_finder = TextFinder(text, ignoreAccents);
    m_files = files;
    m_file = current;
    // With no last hit, step counts from the start of the page.
    m_last.reset();
    const QList<PageHit> hits = findOnPage(m_session.grid(), m_finder);
    if (!hits.isEmpty())
        show(hits.first());
}

bool HitNavigator::step(int direction)
{
    if (!isActive())
        return false;
    // Another page may be on show since: its hits then count from its start.
    const bool samePage = m_files.value(m_file) == m_session.page().currentfile;
    if (!samePage)
        m_last.reset();
    // Any open edit is ended before the page is searched again.
    m_grid.endEdit();
    const QList<PageHit> hits = findOnPage(m_session.grid(), m_finder);
    if (direction > 0) {
        for (const PageHit &hit : hits)
            if (!m_last || before(*m_last, hit)) {
                show(hit);
                return true;
            }
    } else {
        // Going back, the hits are walked from the last one, and the first one before m_last is
        // taken.
        for (auto hit = hits.rbegin(); hit != hits.rend(); ++hit)
            if (!m_last || before(*hit, *m_last)) {
                show(*hit);
                return true;
            }
    }
    // On to the next file of the results that still holds the text.
    int index = samePage ? m_file : (direction > 0 ? -1 : int(m_files.size()));
    for (index += direction; index >= 0 && index < m_files.size(); index += direction) {
        // A cancelled save prompt or a failed load ends the walk; true is still returned because a
        // search is active.
        if (!openFile(index))
            return true;
        const QList<PageHit> found = findOnPage(m_session.grid(), m_finder);
        if (!found.isEmpty()) {
            // A file entered going back shows its last hit, and going forward its first.
            show(direction > 0 ? found.first() : found.last());
            return true;
        }
    }
    //: %1: the text searched for.
    m_status(tr("No more hits of \"%1\"").arg(m_text));
    return true;
}

bool HitNavigator::openFile(int index)
{
    if (m_session.checksave(m_session.page().currentfile) == mrCancel)
        return false;
    const QString path = m_files.at(index);
    if (!m_session.loadplan(path, GetDateFromFilename(path, m_messages)))
        return false;
    // m_file moves only once the file has loaded, so a refused or failed load leaves the walk
    // where it was.
    m_file = index;
    m_last.reset();
    return true;
}

void HitNavigator::show(const PageHit &hit)
{
    m_last = hit;
    const QModelIndex index = m_grid.model()->index(hit.cell.y(), hit.cell.x());
    m_grid.endEdit();
    m_grid.setCurrentIndex(index);
    m_grid.scrollTo(index);
    m_grid.setFocus(Qt::OtherFocusReason);
    // Only rich cells get a selection inside the editor; other cells end at being current.
    if (index.data(EditorRole).toInt() != int(EditorKind::Rich))
        return;
    // The editor shows the cell's text its own way: the hit is found again in
    // it, as the same one of the cell's hits.
    const QList<TextFinder::Hit> inCell =
        m_finder.findAll(cellPlainText(m_session.grid().text(hit.cell.x(), hit.cell.y())));
    const auto nth = std::count_if(inCell.begin(), inCell.end(),
                                   [&hit](const TextFinder::Hit &other) { return other.first < hit.start; });
    m_grid.edit(index);
    auto *rich = qobject_cast<RichCellEditor *>(m_grid.openEditor());
    if (!rich)
        return;
    const QList<TextFinder::Hit> shown = m_finder.findAll(rich->document()->toPlainText());
    // When the editor shows fewer hits than the cell's plain text, nothing is selected.
    if (nth >= shown.size())
        return;
    const auto [start, length] = shown.at(nth);
    QTextCursor cursor(rich->document());
    cursor.setPosition(int(start));
    cursor.setPosition(int(start + length), QTextCursor::KeepAnchor);
    rich->setTextCursor(cursor);
    rich->ensureCursorVisible();
}

} // namespace dayloom
