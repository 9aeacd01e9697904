/*
 * Shows the session's page grid in a table view through a PageTableModel and a GridDelegate, and
 * keeps a second table view over the same model to show the page's fixed rows in a top viewport
 * margin. The constructor wires the delegate's callbacks to the session's options and turns edits
 * into signals. A page reset runs takeUpPage, which reapplies the model's page kind, spans, fixed
 * rows, column widths, the cell button and the current cell, in that order. Grid lines are painted
 * as one-pixel fills whose colour is worked out again only after m_linesStale is set. The current
 * cell is synchronised both ways between the grid and the selection model, with m_syncingCurrent
 * stopping each side from echoing the other.
 */
#include "gridview.h"

#include "celleditor.h"
#include "griddelegate.h"

#include <editing/markup/markup.h>
#include <session/session.h>
#include <ui/dialogs/optionsdialog.h>
#include <ui/platform/colourcontrast.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

namespace dayloom {

namespace {

// Minimum section size 0 lets the page give a column or row any width, even none. Fixed resize
// mode leaves every size to setColumnWidth and the default row height set in setGridFont.
void hideHeaders(QTableView &view)
{
    view.horizontalHeader()->hide();
    view.verticalHeader()->hide();
    view.horizontalHeader()->setMinimumSectionSize(0);
    view.verticalHeader()->setMinimumSectionSize(0);
    view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view.horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

} // namespace

// m_sessionAlive watches the session so the destructor can tell whether it still exists before
// touching it.
GridView::GridView(Session &session, QWidget *parent) : QTableView(parent), m_session(session), m_sessionAlive(&session)
{
    setObjectName(QStringLiteral("grid"));
    m_model = new PageTableModel(&session.grid(), this);
    // The screen reader hears a cell as it is drawn: markup and RTF taken out.
    m_model->setPlainText(&cellPlainText);
    m_model->setPageKind(session.page().currentplan, session.options().dailydiarymenu);
    m_delegate = new GridDelegate(this);
    // The callbacks below read the session's options each time they run, so a changed option takes
    // effect without setting them again.
    m_delegate->setRichCellTest([this](const QModelIndex &index) {
        return isRichTextCell(m_model->pageKind(), index.column(), index.row(), m_session.options().dailydiarymenu);
    });
    m_delegate->setRichLinkTest([this] { return m_session.options().showurls; });
    m_delegate->setCommitFilter([this](const QModelIndex &index, const QString &text) {
        // Without a validator the text is stored exactly as typed.
        return m_validator ? m_validator(m_model->pageKind(), index.column(), index.row(), text) : text;
    });
    m_delegate->setEditStored([this](const QModelIndex &index, const QString &before, const QString &after) {
        emit cellTextEdited(index.column(), index.row(), before, after);
    });
    m_delegate->setEditorSetup([this](QWidget *editor, const QModelIndex &index) {
        // The editor is named after the cell it edits: "MONDAY, 6:00", or the page.
        const QString cell = cellReadingContext(m_session.grid(), index.column(), index.row(), &cellPlainText);
        editor->setAccessibleName(cell.isEmpty() ? accessibleName() : cell);
        if (auto *rich = qobject_cast<RichCellEditor *>(editor)) {
            rich->setShowUrls(m_session.options().showurls);
            rich->setSpellChecking(m_session.options().spellchecking);
        }
        // Each editor is a new widget, so this connection is made once per editor and ends when
        // that editor is deleted.
        if (auto *number = qobject_cast<NumberCellEditor *>(editor))
            connect(number, &NumberCellEditor::keyRefused, this, &GridView::keyRefused);
        emit editorOpened(editor);
    });
    setModel(m_model);
    setItemDelegate(m_delegate);

    hideHeaders(*this);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setTabKeyNavigation(true);
    // The grid keeps its room between the cells; its lines are drawn by
    // drawGridLines, as fills ten times faster than the view's pen draws them.
    setShowGrid(true);
    setGridStyle(Qt::NoPen);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    // By pixel both ways: scrolled by rows, the rows of the fixed heading
    // (hidden here, shown above) would count in the scroll bar's range, and
    // its thumb would sit at the bottom while the page shows its top.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setAutoScroll(true);
    // Mouse moves reach the viewport even with no button held.
    viewport()->setMouseTracking(true);
    // Plain cells take the desktop palette's base and text; the selection keeps its light colour.
    QPalette colours = palette();
    colours.setColor(QPalette::Highlight, GridDelegate::selectionColour());
    // Black text on the selection, since the selection colour is a light one.
    colours.setColor(QPalette::HighlightedText, QColor(0, 0, 0));
    setPalette(colours);

    // A second view of the same model that shows only the fixed rows. It takes no focus, selection
    // or edits, and its scroll bars are off. It has its own delegate, so its layouts are cached
    // apart from the main grid's.
    m_fixedView = new QTableView(this);
    m_fixedView->setObjectName(QStringLiteral("fixedRows"));
    m_fixedView->setModel(m_model);
    m_fixedDelegate = new GridDelegate(this);
    m_fixedView->setItemDelegate(m_fixedDelegate);
    hideHeaders(*m_fixedView);
    m_fixedView->setFocusPolicy(Qt::NoFocus);
    m_fixedView->setSelectionMode(QAbstractItemView::NoSelection);
    m_fixedView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_fixedView->setFrameShape(QFrame::NoFrame);
    m_fixedView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_fixedView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_fixedView->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_fixedView->setPalette(colours);
    m_fixedView->hide();
    // Only the horizontal position is followed, so the fixed columns stay under the scrolled ones.
    // The fixed rows never scroll vertically.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, m_fixedView->horizontalScrollBar(),
            &QScrollBar::setValue);

    setGridFont(font(), QColor(0, 0, 0), gridRowHeight(font(), 1, 1.0));

    PageGrid &grid = session.grid();
    // The model resets first (it connected first); the view then takes the page's shape.
    connect(&grid, &PageGrid::pageReset, this, [this] { takeUpPage(m_session.pageKind()); });
    // A cell given another colour may call for other grid lines.
    connect(m_model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &, const QModelIndex &, const QList<int> &roles) {
                if (roles.isEmpty() || roles.contains(Qt::BackgroundRole))
                    m_linesStale = true;
            });
    connect(&grid, &PageGrid::columnWidthsChanged, this, &GridView::applyColumnWidths);
    connect(&grid, &PageGrid::currentCellChanged, this, &GridView::followCurrentCell);
    // Page settings change link display and may change the fixed rows and the button. Spans and
    // column widths are left as they are.
    connect(&grid, &PageGrid::pageSettingsChanged, this, [this] {
        m_delegate->setAutoLinks(m_session.grid().linkDisplay());
        m_fixedDelegate->setAutoLinks(m_session.grid().linkDisplay());
        viewport()->update();
        applyFixedRows();
        applyCellButton();
    });
    connect(&session, &Session::layoutRequested, this, &GridView::applyColumnWidths);
    connect(&session, &Session::pageReady, this, &GridView::pageShown);
    connect(&session, &Session::planTitleChanged, this, &GridView::nameAfterPage);
    connect(&session, &Session::dateLabelChanged, this, &GridView::nameAfterPage);
    // Measured texts are titles, drawn bold as headings.
    QPointer<GridView> self(this);
    // The measure can outlive the view, so it holds a QPointer. Once the view is gone it estimates
    // seven pixels a character, so a 10-character title measures 70.
    session.setTextMeasure([self](const QString &text) {
        if (!self)
            return int(text.size()) * 7;
        QFont bold = self->font();
        bold.setBold(true);
        return QFontMetrics(bold).horizontalAdvance(text);
    });
    takeUpPage(session.page().currentplan);
    nameAfterPage();
}

void GridView::nameAfterPage()
{
    // "Daily Diary, Monday, December 14, 2026"; an undated page by its title alone.
    const QString title = m_session.page().plantitle;
    // Undated pages leave the date empty, and the name becomes the title alone.
    const QString date = isDated(m_session.page().currentplan) ? m_session.dateLabel() : QString();
    //: A page's name for a screen reader: %1 its title, %2 its date ("Daily Diary, Monday, December 14, 2026").
    setAccessibleName(date.isEmpty() ? title : tr("%1, %2").arg(title, date));
}

GridView::~GridView()
{
    // A window may destroy its session (a member) before its child widgets.
    if (m_sessionAlive)
        m_session.setTextMeasure({});
}

// An invalid colour falls back to black. Both caches are dropped because cached layouts depend on
// the font. The fixed view is placed again because its height is the sum of its row heights.
void GridView::setGridFont(const QFont &font, const QColor &colour, int rowHeight)
{
    setFont(font);
    m_fixedView->setFont(font);
    for (GridDelegate *delegate : {m_delegate, m_fixedDelegate}) {
        delegate->setTextColour(colour.isValid() ? colour : QColor(0, 0, 0));
        delegate->clearCache();
    }
    verticalHeader()->setDefaultSectionSize(rowHeight);
    m_fixedView->verticalHeader()->setDefaultSectionSize(rowHeight);
    placeFixedView();
    viewport()->update();
    m_fixedView->viewport()->update();
}

QModelIndex GridView::modelIndex(int column, int row) const
{
    // The model takes row before column, the reverse of this class's order.
    return m_model->index(row, column);
}

// The model gets the new kind first, so delegates and row counts see the new page.
// followCurrentCell runs last because it clamps the row to m_fixedRows, which applyFixedRows has
// just set.
void GridView::takeUpPage(tplantype kind)
{
    m_model->setPageKind(kind, m_session.options().dailydiarymenu);
    for (GridDelegate *delegate : {m_delegate, m_fixedDelegate}) {
        delegate->clearCache();
        delegate->setAutoLinks(m_session.grid().linkDisplay());
    }
    applySpans();
    applyFixedRows();
    applyColumnWidths();
    applyCellButton();
    m_linesStale = true;
    followCurrentCell();
}

void GridView::applySpans()
{
    // Both views drop the previous page's spans before the early return, so a page without merges
    // never keeps an old span.
    clearSpans();
    m_fixedView->clearSpans();
    m_mergedCells.clear();
    const PageGrid &grid = m_session.grid();
    if (!grid.hasMerges())
        return;
    for (int column = 0; column < grid.columnCount(); ++column) {
        for (int row = 0; row < grid.rowCount(); ++row) {
            const PageCell &cell = grid.cell(column, row);
            if (cell.spanColumns > 1 || cell.spanRows > 1) {
                setSpan(row, column, cell.spanRows, cell.spanColumns);
                m_fixedView->setSpan(row, column, cell.spanRows, cell.spanColumns);
                // Only the top-left cell of each merge is recorded. drawGridLines looks up its
                // spanning rect from it.
                m_mergedCells.append(QPoint(column, row));
            }
        }
    }
}

void GridView::paintEvent(QPaintEvent *event)
{
    QTableView::paintEvent(event);
    // The lines are filled after the cells are drawn, so no cell background covers them.
    drawGridLines(event->region());
    if (pinnedHeight() > 0)
        drawPinnedHeading();
}

// The lines the table view would draw with its grid pen: one under every
// shown row and one beside every shown column, as far as the page reaches,
// never across merged cells.
void GridView::drawGridLines(const QRegion &region)
{
    // With no rows or columns there is nothing to draw lines between.
    const QHeaderView *rows = verticalHeader();
    const QHeaderView *columns = horizontalHeader();
    if (rows->count() == 0 || columns->count() == 0)
        return;
    const QColor colour = gridLineColour();
    const bool rightToLeft = isRightToLeft();
    // length minus offset is the page's right edge in viewport coordinates. Columns 400 wide
    // scrolled by 50 give 349 left to right, the last pixel of the last column. Right to left, the
    // page starts at the viewport width minus this.
    const int pageRight = columns->length() - columns->offset() - (rightToLeft ? 0 : 1);
    const int pageBottom = rows->length() - rows->offset() - 1;

    QPainter painter(viewport());
    QRegion open = region;
    // Every merged rect that meets the region is cut from the clip, so the fills below never cross
    // a merged cell. The fills themselves still span the whole area.
    for (const QPoint &merged : std::as_const(m_mergedCells)) {
        const QRect cells = visualRect(modelIndex(merged.x(), merged.y()));
        if (region.intersects(cells))
            open -= cells;
    }
    painter.setClipRegion(open);
    for (QRect area : region) {
        // The area is cut to the page, so no line is drawn below the last row or beyond the last
        // column.
        area.setBottom(std::min(area.bottom(), pageBottom));
        if (rightToLeft)
            area.setLeft(std::max(area.left(), viewport()->width() - pageRight));
        else
            area.setRight(std::min(area.right(), pageRight));
        if (!area.isValid())
            continue;
        int top = rows->visualIndexAt(area.top());
        int bottom = rows->visualIndexAt(area.bottom());
        // visualIndexAt gives -1 past the last section. A bottom past the page means the last row,
        // while a top past it leaves no row to draw.
        if (bottom == -1)
            bottom = rows->count() - 1;
        if (top == -1 || top > bottom)
            continue;
        for (int visual = top; visual <= bottom; ++visual) {
            const int row = rows->logicalIndex(visual);
            if (rows->isSectionHidden(row))
                continue;
            // The line sits on the row's last pixel, the room that setShowGrid(true) keeps.
            const int y = rowViewportPosition(row) + rowHeight(row) - 1;
            painter.fillRect(QRect(area.left(), y, area.width(), 1), colour);
        }
        int left = columns->visualIndexAt(area.left());
        int right = columns->visualIndexAt(area.right());
        // Right to left, the area's left edge lies in a higher visual column than its right edge,
        // so the ends are swapped to count upward.
        if (rightToLeft)
            std::swap(left, right);
        if (left == -1)
            left = 0;
        if (right == -1)
            right = columns->count() - 1;
        for (int visual = left; visual <= right; ++visual) {
            const int column = columns->logicalIndex(visual);
            if (columns->isSectionHidden(column))
                continue;
            // Left to right the line is the column's last pixel. Right to left it is the column's
            // first pixel, which faces the next column.
            const int x = columnViewportPosition(column) + (rightToLeft ? 0 : columnWidth(column) - 1);
            painter.fillRect(QRect(x, area.top(), 1, area.height()), colour);
        }
    }
}

QColor GridView::gridLineColour() const
{
    // Worked out as the lines are drawn, once after any number of cell changes (a recalculated budget).
    if (m_linesStale) {
        // The flag is cleared before the refresh, so any number of changes costs one recalculation
        // at the next paint.
        m_linesStale = false;
        refreshGridLineColour();
    }
    return m_lineColour;
}

void GridView::refreshGridLineColour() const
{
    // The style's line colour, darker on a light page and lighter on a dark one until it stands out 3:1 from
    // every cell colour the page has, the selection's included, so no line vanishes next to any cell.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // The application palette, not the view's own altered one, gives the style's native line
    // colour to start from.
    option.palette = QApplication::palette(this);
    const QColor start = QColor::fromRgba(QRgb(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
    const QPalette &colours = palette();
    QList<QColor> cells{colours.color(QPalette::Base),
                        GridDelegate::pageColour(GridDelegate::selectionColour(), colours)};
    // Every cell of the model is visited, and each distinct unselected background is collected
    // once.
    for (int row = 0; row < m_model->rowCount(); ++row) {
        for (int column = 0; column < m_model->columnCount(); ++column) {
            const QColor fill = GridDelegate::cellBackground(m_model->index(row, column), false, colours);
            if (!cells.contains(fill))
                cells.append(fill);
        }
    }
    constexpr double kNonTextContrast = 3.0;
    const QColor line = colourStandingOut(start, cells, GridDelegate::isDark(colours), kNonTextContrast);
    // An unchanged colour returns early, so the fixed view's style sheet is only set again when
    // the colour moves.
    if (line == m_lineColour)
        return;
    m_lineColour = line;
    // The fixed rows are a plain table view: a style sheet gives its pen the colour.
    m_fixedView->setStyleSheet(QStringLiteral("QTableView { gridline-color: %1; }").arg(line.name()));
}

void GridView::changeEvent(QEvent *event)
{
    QTableView::changeEvent(event);
    // Cached layouts depend on colours and style. The m_fixedDelegate check skips the palette
    // change sent by setPalette in the constructor before the fixed delegate is made.
    if ((event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) && m_fixedDelegate) {
        m_delegate->clearCache();
        m_fixedDelegate->clearCache();
        m_linesStale = true;
    }
}

void GridView::applyFixedRows()
{
    const PageGrid &grid = m_session.grid();
    // A page asking for more fixed rows than it has is held to its row count.
    const int fixed = std::min(grid.fixedRows(), grid.rowCount());
    const int rows = m_model->rowCount();
    // Rows hidden for an earlier page come back first.
    if (fixed > 0 || m_fixedRows > 0) {
        for (int row = 0; row < rows; ++row) {
            setRowHidden(row, row < fixed);
            m_fixedView->setRowHidden(row, row >= fixed);
        }
    }
    m_fixedRows = fixed;
    // The heading is pinned only on a page with no fixed rows, more than one row, and a heading.
    m_pinHeading = fixed == 0 && rows > 1 && headsItsPage(grid);
    placeFixedView();
}

void GridView::placeFixedView()
{
    int height = 0;
    // Rows 0 to m_fixedRows-1 are the ones left shown in the fixed view. Two rows of 20 pixels
    // give 40, then 41 with the line below.
    for (int row = 0; row < m_fixedRows; ++row)
        height += m_fixedView->rowHeight(row);
    if (m_fixedRows == 0) {
        setViewportMargins(0, 0, 0, 0);
        m_fixedView->hide();
        return;
    }
    // The grid line below the fixed row belongs to the fixed view.
    height += 1;
    // The top margin opens room above the viewport, and the fixed view is laid into that room.
    setViewportMargins(0, height, 0, 0);
    const QRect area = viewport()->geometry();
    m_fixedView->setGeometry(area.left(), area.top() - height, area.width(), height);
    // The scroll connection passes on only changes, so the position is copied here when the view
    // is placed.
    m_fixedView->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
    m_fixedView->show();
}

void GridView::updateGeometries()
{
    QTableView::updateGeometries();
    // The base class recomputes the viewport's geometry, so the fixed view is placed again to
    // follow it. The check covers calls made before the fixed view exists.
    if (m_fixedView && m_fixedRows > 0)
        placeFixedView();
}

void GridView::applyColumnWidths()
{
    const PageGrid &grid = m_session.grid();
    const int usable = viewport()->width();
    // The page works out its widths from the room the viewport gives. The loop stops at whichever
    // is shorter, the widths or the model's columns.
    const QVector<int> widths = grid.columnWidths(usable);
    for (int column = 0; column < widths.size() && column < m_model->columnCount(); ++column) {
        setColumnWidth(column, widths[column]);
        // Both views get the same widths, so the fixed columns line up with the grid's.
        m_fixedView->setColumnWidth(column, widths[column]);
    }
    m_session.setGridWidth(width());
}

void GridView::applyCellButton()
{
    const CellButton &wanted = m_session.grid().cellButton();
    const QModelIndex index = wanted.isSet() ? modelIndex(wanted.column, wanted.row) : QModelIndex();
    if (m_button) {
        // Only a button still in its cell stays: a reset of the model (a file
        // loaded over the built page, a reload) takes it out and deletes it later.
        if (index.isValid() && indexWidget(index) == m_button)
            return;
        m_button->deleteLater();
        m_button = nullptr;
    }
    if (!index.isValid())
        return;
    // The holder's layout centres the button with a pixel of room at each side, and the view takes
    // ownership of the holder.
    auto *holder = new QWidget;
    auto *layout = new QHBoxLayout(holder);
    layout->setContentsMargins(1, 0, 1, 0);
    auto *button = new QPushButton(wanted.caption, holder);
    button->setObjectName(QStringLiteral("cellButton"));
    button->setToolTip(cellHint(m_model->pageKind(), wanted.column, wanted.row, wanted.hint));
    // Without focus, a click on the button leaves the keyboard focus in the grid.
    button->setFocusPolicy(Qt::NoFocus);
    // The page's width for it, or more where its caption needs it (a longer language, a larger font).
    if (wanted.size.isValid())
        button->setFixedWidth(std::max(wanted.size.width(), button->sizeHint().width()));
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    layout->addWidget(button, 0, Qt::AlignHCenter);
    connect(button, &QPushButton::clicked, this, &GridView::drawGraphRequested);
    setIndexWidget(index, holder);
    m_button = holder;
}

void GridView::followCurrentCell()
{
    // A change this view is making itself is not followed back.
    if (m_syncingCurrent)
        return;
    const PageGrid &grid = m_session.grid();
    if (grid.rowCount() == 0 || grid.columnCount() == 0)
        return;
    const QPoint cell = grid.currentCell();
    const int column = std::clamp(cell.x(), 0, grid.columnCount() - 1);
    // The row is kept off the fixed rows when any scrollable row exists. With 2 fixed rows of 30,
    // a current cell at row 0 becomes row 2.
    const int row = std::clamp(cell.y(), m_fixedRows < grid.rowCount() ? m_fixedRows : 0, grid.rowCount() - 1);
    // A cell inside a merge is moved to the merge's owner, the index the spanned view uses.
    const QPoint owner = grid.mergeOwner(column, row);
    const QModelIndex index = modelIndex(owner.x(), owner.y());
    if (index.isValid() && index != currentIndex()) {
        m_syncingCurrent = true;
        // ClearAndSelect leaves the selection as this one cell.
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        m_syncingCurrent = false;
    }
}

void GridView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    // Only moves made in the view are passed to the grid. The grid's currentCellChanged then calls
    // followCurrentCell while the flag is still set, and it returns at once.
    if (!m_syncingCurrent && current.isValid()) {
        m_syncingCurrent = true;
        m_session.grid().setCurrentCell(current.column(), current.row());
        m_syncingCurrent = false;
    }
}

void GridView::pageShown(bool focus)
{
    followCurrentCell();
    scrollToTop();
    if (focus)
        setFocus(Qt::OtherFocusReason);
}

QWidget *GridView::openEditor() const
{
    QWidget *editor = m_delegate->openEditor();
    // The delegate can still hold an editor when the view has left editing, so such an editor does
    // not count as open.
    return editor && state() == QAbstractItemView::EditingState ? editor : nullptr;
}

EditorKind GridView::openEditorKind() const
{
    return cellEditorKind(openEditor());
}

bool GridView::hasUnsavedEdit() const
{
    QWidget *editor = openEditor();
    if (!editor)
        return false;
    // A rich editor tracks its own change flag. Any other editor's text is compared with the
    // model's edit text.
    if (auto *rich = qobject_cast<RichCellEditor *>(editor))
        return rich->isChanged();
    const QModelIndex index = m_delegate->openEditorIndex();
    return cellEditorText(editor) != index.data(Qt::EditRole).toString();
}

void GridView::endEdit()
{
    if (QWidget *editor = openEditor()) {
        commitData(editor);
        // NoHint closes the editor without moving to another cell.
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void GridView::hideEditors()
{
    // The editor is closed without committing, so its text is dropped.
    if (QWidget *editor = openEditor())
        closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}

void GridView::commitData(QWidget *editor)
{
    // The cell is taken before the commit, and only when the editor is the delegate's own open
    // one.
    const QModelIndex index =
        editor == m_delegate->openEditor() ? QModelIndex(m_delegate->openEditorIndex()) : QModelIndex();
    QTableView::commitData(editor);
    // No editFinished is sent while a page is being built or loaded.
    if (index.isValid() && !m_session.page().building && !m_session.page().loading)
        emit editFinished(index.column(), index.row());
}

bool GridView::clearSelectedCells()
{
    // Nothing is cleared while an editor is open or a page is loading or building.
    if (openEditor() || !userMayAct())
        return false;
    PageGrid &grid = m_session.grid();
    QModelIndexList chosen = selectionModel()->selectedIndexes();
    // With nothing selected, the current cell alone is cleared.
    if (chosen.isEmpty() && currentIndex().isValid())
        chosen.append(currentIndex());
    // Column by column, as the page is read; a merged cell counts once.
    QList<QPoint> cells;
    for (const QModelIndex &index : std::as_const(chosen)) {
        const QPoint owner = grid.mergeOwner(index.column(), index.row());
        if (!cells.contains(owner))
            cells.append(owner);
    }
    std::sort(cells.begin(), cells.end(),
              [](const QPoint &a, const QPoint &b) { return std::pair(a.x(), a.y()) < std::pair(b.x(), b.y()); });
    QList<CellChange> changes;
    for (const QPoint &cell : std::as_const(cells)) {
        const CellKind kind = grid.kind(cell.x(), cell.y());
        // Only editable and check cells are cleared. Already empty ones add no change.
        if (kind != CellKind::Editable && kind != CellKind::Check)
            continue;
        const QString before = grid.text(cell.x(), cell.y());
        if (before.isEmpty())
            continue;
        grid.setText(cell.x(), cell.y(), QString());
        changes.append({cell.x(), cell.y(), before, QString()});
    }
    if (changes.isEmpty())
        return false; // nothing to clear, and no save prompt to follow
    grid.setModified(true);
    emit cellsCleared(changes);
    const QPoint current = grid.mergeOwner(grid.currentCell().x(), grid.currentCell().y());
    // One editFinished follows, for the owner of the current cell, whichever cells were cleared.
    emit editFinished(current.x(), current.y());
    return true;
}

bool GridView::userMayAct() const
{
    // Both flags must be clear. A page being loaded or built refuses user actions.
    return !m_session.page().loading && !m_session.page().building;
}

} // namespace dayloom
