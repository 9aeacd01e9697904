// The page's heading row kept in sight while the rows below it scroll.
#include "gridview.h"

#include <session/session.h>

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cstdlib>

namespace dayloom {

// Whether the page starts with a row of headings that names the columns all the way down: every cell of
// row 0 a heading, and no later row repeating them (the year planner's months start a band of rows each,
// and a row of January's headings would be wrong above October).
bool GridView::headsItsPage(const PageGrid &grid)
{
    QList<int> headed;
    for (int column = 0; column < grid.columnCount(); ++column) {
        if (grid.isCovered(column, 0))
            continue;
        if (grid.kind(column, 0) != CellKind::Heading || grid.span(column, 0).height() != 1)
            return false;
        headed.append(column);
    }
    for (int row = 1; row < grid.rowCount(); ++row) {
        const bool repeated = std::all_of(headed.cbegin(), headed.cend(), [&](int column) {
            return !grid.isCovered(column, row) && grid.kind(column, row) == CellKind::Heading;
        });
        if (repeated)
            return false;
    }
    return !headed.isEmpty();
}

// The heading row is drawn a second time over the top of the scrolled rows, by the same delegate, selection
// and current cell included; its cells stay the view's own, so keys, clicks, the screen reader and the
// editors find them where they are drawn.
int GridView::pinnedHeight() const
{
    return m_pinHeading && verticalOffset() > 0 ? rowHeight(0) : 0;
}

void GridView::drawPinnedHeading()
{
    const int height = pinnedHeight();
    QPainter painter(viewport());
    painter.fillRect(QRect(0, 0, viewport()->width(), height), palette().color(QPalette::Base));
    const QColor line = gridLineColour();
    for (int column = 0; column < m_model->columnCount(); ++column) {
        if (isColumnHidden(column) || m_session.grid().isCovered(column, 0))
            continue;
        const QModelIndex index = modelIndex(column, 0);
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        option.rect = visualRect(index);
        if (selectionModel()->isSelected(index))
            option.state |= QStyle::State_Selected;
        if (index == currentIndex() && hasFocus())
            option.state |= QStyle::State_HasFocus;
        itemDelegateForIndex(index)->paint(&painter, option, index);
        const int x = isRightToLeft() ? option.rect.left() - 1 : option.rect.right() + 1;
        painter.fillRect(QRect(x, 0, 1, height), line);
    }
    const int pageRight = horizontalHeader()->length() - horizontalHeader()->offset();
    painter.fillRect(isRightToLeft() ? QRect(viewport()->width() - pageRight, height - 1, pageRight, 1)
                                     : QRect(0, height - 1, pageRight, 1),
                     line);
}

QRect GridView::visualRect(const QModelIndex &index) const
{
    const QRect rect = QTableView::visualRect(index);
    if (index.row() == 0 && pinnedHeight() > 0)
        return rect.translated(0, verticalOffset());
    return rect;
}

QModelIndex GridView::indexAt(const QPoint &point) const
{
    if (point.y() >= 0 && point.y() < pinnedHeight())
        return QTableView::indexAt(QPoint(point.x(), point.y() - verticalOffset()));
    return QTableView::indexAt(point);
}

void GridView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    if (!m_pinHeading || !index.isValid()) {
        QTableView::scrollTo(index, hint);
        return;
    }
    // A click on the pinned headings leaves the page where it is; keys to them (Ctrl+Home) go to the top.
    if (index.row() == 0 && m_handlingPress)
        return;
    const int before = verticalScrollBar()->value();
    QTableView::scrollTo(index, hint);
    // A cell under the headings comes out from under them; a cell taller than the room below them (the diary)
    // is moved only when it had to be scrolled to at all, so a click on it leaves the view where it is.
    const QRect rect = visualRect(index);
    const int covered = pinnedHeight() - rect.top();
    const bool scrolled = verticalScrollBar()->value() != before;
    if (covered > 0 && pinnedHeight() > 0 && (scrolled || rect.height() <= viewport()->height() - pinnedHeight()))
        verticalScrollBar()->setValue(std::max(0, verticalScrollBar()->value() - covered));
}

void GridView::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    // The viewport moved its pixels, the pinned row's with them: the strip it covers and the rows it left are drawn again.
    if (m_pinHeading && dy != 0)
        viewport()->update(QRect(0, 0, viewport()->width(), rowHeight(0) + std::abs(dy) + 1));
}

QRegion GridView::visualRegionForSelection(const QItemSelection &selection) const
{
    QRegion region = QTableView::visualRegionForSelection(selection);
    const int height = pinnedHeight();
    if (height > 0) {
        for (const QItemSelectionRange &range : selection) {
            if (range.top() == 0)
                region += QRect(0, 0, viewport()->width(), height);
        }
    }
    return region;
}

} // namespace dayloom
