/*
 * Keeps one page's cells in a flat column-major vector, with a parallel map from each cell to the
 * top-left cell of the merge that covers it, plus page-wide settings such as column widths, fixed
 * rows and the cell button. Setters compare before writing and report a change through a cell,
 * width or settings signal, but only while no update is open. beginUpdate and endUpdate nest on a
 * depth counter, so only the outermost pair emits pageAboutToBeReset and pageReset. Resizing and
 * merging rebuild or edit the covered map, so that a covered cell's text edits reach its merge
 * owner.
 */
#include "pagegrid.h"

#include <algorithm>
#include <cmath>

namespace dayloom {

// Editable falls through to the final return, so any value outside the listed cases is also named
// "editable".
QString cellKindName(CellKind kind)
{
    switch (kind) {
    case CellKind::Heading:
        return QStringLiteral("heading");
    case CellKind::Check:
        return QStringLiteral("check");
    case CellKind::ReadOnly:
        return QStringLiteral("readonly");
    case CellKind::Editable:
        break;
    }
    return QStringLiteral("editable");
}

namespace {
// Width of a column that no layout has sized, as a plain grid would show it.
constexpr int kDefaultPixelWidth = 64;

// A single static default cell lets out-of-range reads return a reference that stays valid after
// the call, rather than a temporary.
const PageCell &emptyCell()
{
    static const PageCell cell;
    return cell;
}
} // namespace

PageGrid::PageGrid(QObject *parent) : QObject(parent) {}

void PageGrid::setColumnCount(int columns)
{
    setSize(columns, m_rows);
}

void PageGrid::setRowCount(int rows)
{
    setSize(m_columns, rows);
}

// Negative sizes count as 0. An unchanged size returns before the update block is opened, so no
// reset signals are sent.
void PageGrid::setSize(int columns, int rows)
{
    columns = std::max(0, columns);
    rows = std::max(0, rows);
    if (columns == m_columns && rows == m_rows) {
        return;
    }
    UpdateBlock block(*this);
    resize(columns, rows);
}

void PageGrid::resize(int columns, int rows)
{
    // Cells are stored column-major, with cell (c, r) at c * rows + r. The copy runs before m_rows
    // changes, so index() still reads the old layout while the new vector is filled by the new row
    // count; going from 4 to 6 rows moves old (2, 1) from slot 9 to slot 13.
    QVector<PageCell> cells(columns * rows);
    for (int c = 0; c < std::min(columns, m_columns); ++c) {
        for (int r = 0; r < std::min(rows, m_rows); ++r) {
            cells[c * rows + r] = std::move(m_cells[index(c, r)]);
        }
    }
    m_cells = std::move(cells);
    m_columns = columns;
    m_rows = rows;
    // The covered map is rebuilt from scratch out of the owners' spans, so the spans on top-left
    // cells are the lasting record of every merge.
    m_coveredBy = QVector<int>(columns * rows, -1);
    // Re-derive the covered cells; a merge that does not fit any more is dropped.
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            PageCell &owner = m_cells[index(c, r)];
            if (owner.spanColumns == 1 && owner.spanRows == 1) {
                continue;
            }
            // A 2 x 3 merge at column 4 survives 6 columns but not 5, since 4 + 2 > 5; its cells
            // then stand alone.
            if (c + owner.spanColumns > columns || r + owner.spanRows > rows) {
                owner.spanColumns = owner.spanRows = 1;
                continue;
            }
            for (int cc = c; cc < c + owner.spanColumns; ++cc) {
                for (int rr = r; rr < r + owner.spanRows; ++rr) {
                    if (cc != c || rr != r) {
                        m_coveredBy[index(cc, rr)] = index(c, r);
                    }
                }
            }
        }
    }
    // New columns get pixel width 0, which pixelWidth reads as the default. Fixed rows shrink with
    // the row count but never grow here.
    m_pixelWidths.resize(columns);
    m_fixedRows = std::min(m_fixedRows, rows);
}

void PageGrid::setFixedRows(int rows)
{
    // Fixed rows are clamped to the current row count, so setting them before setRowCount caps
    // them at the old count.
    rows = std::clamp(rows, 0, m_rows);
    if (rows != m_fixedRows) {
        m_fixedRows = rows;
        settingsChanged();
    }
}

void PageGrid::setCurrentCell(int column, int row)
{
    // Only negative coordinates are refused; a cell past the grid is stored as given. Inside an
    // update the change stays silent and views pick it up on pageReset.
    if (column < 0 || row < 0 || m_current == QPoint(column, row)) {
        return;
    }
    m_current = QPoint(column, row);
    if (!isUpdating()) {
        emit currentCellChanged(column, row);
    }
}

double PageGrid::widthFraction(int index) const
{
    // Indices outside 0 to kMaxFractions - 1 read as 0.0.
    return index >= 0 && index < kMaxFractions ? m_fractions[std::size_t(index)] : 0.0;
}

void PageGrid::setWidthFraction(int index, double fraction)
{
    if (index < 0 || index >= kMaxFractions) {
        return;
    }
    m_fractions[std::size_t(index)] = fraction;
    if (!isUpdating()) {
        emit columnWidthsChanged();
    }
}

// Fractions are assigned from index 0 in order. Indices past the list keep their earlier values,
// and entries past kMaxFractions are dropped by setWidthFraction.
void PageGrid::setWidthFractions(std::initializer_list<double> fractions)
{
    int i = 0;
    for (double fraction : fractions) {
        setWidthFraction(i++, fraction);
    }
}

void PageGrid::setAutoWidths(bool on)
{
    if (on != m_autoWidths) {
        m_autoWidths = on;
        if (!isUpdating()) {
            emit columnWidthsChanged();
        }
    }
}

int PageGrid::pixelWidth(int column) const
{
    // A column that was never sized, is out of range, or was set to 0 or less gets
    // kDefaultPixelWidth.
    if (column < 0 || column >= m_pixelWidths.size() || m_pixelWidths[column] <= 0) {
        return kDefaultPixelWidth;
    }
    return m_pixelWidths[column];
}

void PageGrid::setPixelWidth(int column, int pixels)
{
    if (column < 0 || column >= m_columns) {
        return;
    }
    m_pixelWidths[column] = pixels;
    if (!isUpdating()) {
        emit columnWidthsChanged();
    }
}

QVector<int> PageGrid::columnWidths(int usableWidth) const
{
    QVector<int> widths(m_columns);
    for (int c = 0; c < m_columns; ++c) {
        // With autowidths on, each width is the usable width times the column's fraction: 800 *
        // 0.25 gives 200, and 801 * 0.5 gives 400.5, which becomes 400. Columns from kMaxFractions
        // on get 0.
        if (m_autoWidths) {
            // nearbyint rounds halves to the even neighbour in the default rounding mode.
            widths[c] = c < kMaxFractions ? int(std::nearbyint(usableWidth * m_fractions[std::size_t(c)])) : 0;
        } else {
            widths[c] = pixelWidth(c);
        }
    }
    return widths;
}

void PageGrid::setTabDirection(TabDirection direction)
{
    if (direction != m_tabDirection) {
        m_tabDirection = direction;
        settingsChanged();
    }
}

void PageGrid::setLinkDisplay(bool on)
{
    if (on != m_linkDisplay) {
        m_linkDisplay = on;
        settingsChanged();
    }
}

void PageGrid::setWordWrapAll(bool on)
{
    if (on != m_wordWrapAll) {
        m_wordWrapAll = on;
        settingsChanged();
    }
}

// A button whose cell lies outside the grid is stored as unset. The settings signal goes out on
// every call, even when the button is unchanged.
void PageGrid::setCellButton(const CellButton &button)
{
    m_button = contains(button.column, button.row) ? button : CellButton{};
    settingsChanged();
}

void PageGrid::clearCellButton()
{
    if (m_button.isSet()) {
        m_button = CellButton{};
        settingsChanged();
    }
}

// The modified flag signals at once, even inside an update.
void PageGrid::setModified(bool modified)
{
    if (modified != m_modified) {
        m_modified = modified;
        emit modifiedChanged(modified);
    }
}

const PageCell &PageGrid::cell(int column, int row) const
{
    return contains(column, row) ? m_cells[index(column, row)] : emptyCell();
}

PageCell *PageGrid::writable(int column, int row)
{
    return contains(column, row) ? &m_cells[index(column, row)] : nullptr;
}

void PageGrid::changed(int column, int row)
{
    if (!isUpdating()) {
        emit cellChanged(column, row);
    }
}

void PageGrid::settingsChanged()
{
    if (!isUpdating()) {
        emit pageSettingsChanged();
    }
}

void PageGrid::setText(int column, int row, const QString &text)
{
    if (!contains(column, row)) {
        return;
    }
    const QPoint owner = mergeOwner(column, row);
    PageCell &cell = m_cells[index(owner.x(), owner.y())];
    if (cell.text != text) {
        cell.text = text;
        changed(owner.x(), owner.y());
    }
}

// Unlike setText, this setter and the style setters below write the addressed cell itself, even
// when a merge covers it.
void PageGrid::setKind(int column, int row, CellKind kind)
{
    if (PageCell *cell = writable(column, row); cell && cell->kind != kind) {
        cell->kind = kind;
        changed(column, row);
    }
}

void PageGrid::setBackground(int column, int row, const QColor &colour)
{
    if (PageCell *cell = writable(column, row); cell && cell->background != colour) {
        cell->background = colour;
        changed(column, row);
    }
}

void PageGrid::setFontColour(int column, int row, const QColor &colour)
{
    if (PageCell *cell = writable(column, row); cell && cell->fontColour != colour) {
        cell->fontColour = colour;
        changed(column, row);
    }
}

void PageGrid::setFontStyle(int column, int row, FontStyle style)
{
    if (PageCell *cell = writable(column, row); cell && cell->style != style) {
        cell->style = style;
        changed(column, row);
    }
}

void PageGrid::setAlignment(int column, int row, CellAlignment alignment)
{
    if (PageCell *cell = writable(column, row); cell && cell->alignment != alignment) {
        cell->alignment = alignment;
        changed(column, row);
    }
}

void PageGrid::setWordWrap(int column, int row, bool on)
{
    if (PageCell *cell = writable(column, row); cell && cell->wordWrap != on) {
        cell->wordWrap = on;
        changed(column, row);
    }
}

// Expects (column, row) to be an in-range merge owner. It clears the covered entries of the whole
// block, including the owner's own, and shrinks the span to 1 x 1.
void PageGrid::unmerge(int column, int row)
{
    PageCell &owner = m_cells[index(column, row)];
    for (int c = column; c < column + owner.spanColumns; ++c) {
        for (int r = row; r < row + owner.spanRows; ++r) {
            m_coveredBy[index(c, r)] = -1;
        }
    }
    owner.spanColumns = owner.spanRows = 1;
}

void PageGrid::mergeCells(int column, int row, int columns, int rows)
{
    if (!contains(column, row)) {
        return;
    }
    // Spans are clamped to what fits from the start cell: in a 5-column grid, a merge at column 3
    // that asks for 4 columns gets 2. Zero or negative counts become 1.
    columns = std::clamp(columns, 1, m_columns - column);
    rows = std::clamp(rows, 1, m_rows - row);
    UpdateBlock block(*this);
    // Any merge overlapping the new block gives way to it.
    for (int c = column; c < column + columns; ++c) {
        for (int r = row; r < row + rows; ++r) {
            // The owner of each cell in the block is looked up, so a merge that only reaches into
            // the block from outside is undone whole.
            const QPoint owner = mergeOwner(c, r);
            const PageCell &ownerCell = m_cells[index(owner.x(), owner.y())];
            if (ownerCell.spanColumns > 1 || ownerCell.spanRows > 1) {
                unmerge(owner.x(), owner.y());
            }
        }
    }
    // The new span is written after the clearing pass. With a 1 x 1 request nothing reaches the
    // covered map, so the call only removes merges.
    PageCell &owner = m_cells[index(column, row)];
    owner.spanColumns = columns;
    owner.spanRows = rows;
    for (int c = column; c < column + columns; ++c) {
        for (int r = row; r < row + rows; ++r) {
            if (c != column || r != row) {
                m_coveredBy[index(c, r)] = index(column, row);
                // Covered cells lose only their text; kind, colours and style stay on them.
                m_cells[index(c, r)].text.clear();
            }
        }
    }
}

bool PageGrid::isCovered(int column, int row) const
{
    return contains(column, row) && m_coveredBy[index(column, row)] >= 0;
}

QPoint PageGrid::mergeOwner(int column, int row) const
{
    if (!isCovered(column, row)) {
        return QPoint(column, row);
    }
    const int owner = m_coveredBy[index(column, row)];
    // With 10 rows, covered entry 23 decodes to column 2, row 3.
    return QPoint(owner / m_rows, owner % m_rows);
}

QSize PageGrid::span(int column, int row) const
{
    const PageCell &c = cell(column, row);
    return QSize(c.spanColumns, c.spanRows);
}

bool PageGrid::hasMerges() const
{
    // Any merge of two or more cells leaves at least one covered entry, so scanning the map is
    // enough.
    return std::any_of(m_coveredBy.cbegin(), m_coveredBy.cend(), [](int owner) { return owner >= 0; });
}

void PageGrid::resetPage()
{
    // However many fields change, views see one reset. The modified flag is left as it was.
    UpdateBlock block(*this);
    std::fill(m_cells.begin(), m_cells.end(), PageCell{});
    std::fill(m_coveredBy.begin(), m_coveredBy.end(), -1);
    std::fill(m_pixelWidths.begin(), m_pixelWidths.end(), 0);
    m_button = CellButton{};
    m_fixedRows = 0;
    m_wordWrapAll = false;
    m_tabDirection = TabDirection::Down;
    m_linkDisplay = false;
    m_autoWidths = true;
}

void PageGrid::beginUpdate()
{
    // The depth rises on every call, but only the step from 0 to 1 emits.
    if (m_updateDepth++ == 0) {
        emit pageAboutToBeReset();
    }
}

void PageGrid::endUpdate()
{
    // A call with no open update is ignored, so the depth never goes negative.
    if (m_updateDepth > 0 && --m_updateDepth == 0) {
        emit pageReset();
    }
}

} // namespace dayloom
