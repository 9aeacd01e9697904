#pragma once

#include <editing/cellundohistory.h>
#include <pages/cellrules.h>
#include <pages/pagetablemodel.h>
#include <session/sessioninterfaces.h>

#include <QPointer>
#include <QTableView>

#include <functional>

namespace dayloom {

class GridDelegate;
class Session;

// The plan page on screen: the session's page grid through a PageTableModel,
// drawn by GridDelegate, with the page's cell behaviour (editors, check marks,
// Delete, Tab, links, hints). Follows the session by itself: every build or
// load of a page re-reads kind, merges, widths, fixed row and button.
class GridView final : public QTableView, public PageEditors {
    Q_OBJECT
public:
    explicit GridView(Session &session, QWidget *parent = nullptr);
    ~GridView() override;

    PageTableModel *pageModel() const { return m_model; }
    GridDelegate *gridDelegate() const { return m_delegate; }
    // The row that stays put above the scrolling cells (the yearly budget's months); hidden on other pages.
    QTableView *fixedRowView() const { return m_fixedView; }

    // PageEditors.
    bool hasUnsavedEdit() const override;
    void endEdit() override;
    void hideEditors() override;

    // The editor open now (nullptr when none) and its kind.
    QWidget *openEditor() const;
    EditorKind openEditorKind() const;

    // "Edit on first click".
    void setDirectEdit(bool on) { m_directEdit = on; }
    bool directEdit() const { return m_directEdit; }

    // The grid font, its colour for text without a colour of its own, and the default row height.
    void setGridFont(const QFont &font, const QColor &colour, int rowHeight);

    // Rewrites the text of a finished edit before it is stored (the remaining-life rule).
    using CellValidator = std::function<QString(tplantype kind, int column, int row, const QString &text)>;
    void setCellValidator(CellValidator validator) { m_validator = std::move(validator); }
    // Opens a link target; QDesktopServices by default.
    void setLinkOpener(std::function<void(const QString &target)> opener) { m_linkOpener = std::move(opener); }

    // Clears every selected cell that takes typing or a check mark (the current cell when none is
    // selected; a merged cell once, through its top-left cell), unless an editor is open. Headings and
    // read-only cells keep their text. Sets the modified flag and reports one cellsCleared when a cell
    // held text. True when a cell was cleared.
    bool clearSelectedCells();

    // Spreads the columns over the width by the page's fractions, or its pixel widths.
    void applyColumnWidths();

    // The hint shown for a point of the viewport: link target, balloon, or the whole text of a cut-off cell.
    QString toolTipAt(const QPoint &viewportPos) const;
    // Whether the page's heading row stays at the top of the view while the rows below it scroll.
    bool headingPinned() const { return m_pinHeading; }
    // Cells of the pinned heading row are where they are drawn: at the top, however far the page is scrolled.
    QRect visualRect(const QModelIndex &index) const override;
    QModelIndex indexAt(const QPoint &point) const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

    // The colour of the lines between the cells: 3:1 at least against every cell colour of the page.
    QColor gridLineColour() const;
    // The link target under a point of the viewport, empty when none.
    QString linkAt(const QPoint &viewportPos) const;

signals:
    // An edit in a cell editor has ended and its text was stored (finance pages recalculate).
    // The Delete key clearing cells reports the same way, once, so totals never lag behind.
    void editFinished(int column, int row);
    // A cell editor changed a cell's text (for the undo history; formatting and loading do not report here).
    void cellTextEdited(int column, int row, const QString &before, const QString &after);
    // Delete cleared these cells, in one go (one step of the undo history).
    void cellsCleared(const QList<CellChange> &changes);
    // The savings page's "Draw Graph" button.
    void drawGraphRequested();
    // A cell editor was made for a cell, before it shows the cell's text (the Edit commands follow it).
    void editorOpened(QWidget *editor);
    // A number cell's editor refused a key, or a key was typed on a cell that takes no typing: why, for
    // the status line.
    void keyRefused(const QString &why);
    // The pointer came onto a link (a cell's own, or one a rich cell's text shows): its target, for the status
    // line.
    void linkHovered(const QString &target);

protected:
    void commitData(QWidget *editor) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    // Typing on a cell that takes none goes nowhere: the grid never jumps to a
    // cell whose text starts with the typed letters.
    void keyboardSearch(const QString &) override {}
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    QRegion visualRegionForSelection(const QItemSelection &selection) const override;
    void updateGeometries() override;

private:
    // Takes the page's shape: kind, merges, fixed rows, widths, button, current cell.
    void takeUpPage(tplantype kind);
    void followCurrentCell();
    // The accessible name: the page's title and, on a dated page, its date.
    void nameAfterPage();
    void applySpans();
    void drawGridLines(const QRegion &region);
    void refreshGridLineColour() const;
    void applyFixedRows();
    static bool headsItsPage(const PageGrid &grid);
    // The height the pinned heading row covers at the top of the viewport now: none while the page is at its top.
    int pinnedHeight() const;
    void drawPinnedHeading();
    void applyCellButton();
    void placeFixedView();
    void pageShown(bool focus);
    bool leftPress(const QModelIndex &index);
    // Typing on a cell that takes no typing: a beep and the reason; true when the key was such.
    bool refuseTyping(const QKeyEvent *event);
    void openLink(const QString &target);
    bool userMayAct() const;
    QModelIndex modelIndex(int column, int row) const;

    Session &m_session;
    QPointer<Session> m_sessionAlive;
    PageTableModel *m_model = nullptr;
    GridDelegate *m_delegate = nullptr;
    // The fixed row draws through a delegate of its own: a delegate tells every view it serves
    // about each closing editor, and the fixed row has none to close.
    GridDelegate *m_fixedDelegate = nullptr;
    QTableView *m_fixedView = nullptr;
    QPointer<QWidget> m_button;
    QList<QPoint> m_mergedCells; // the first cell of each merge (column, row)
    int m_fixedRows = 0;
    mutable QColor m_lineColour;
    mutable bool m_linesStale = true;
    bool m_pinHeading = false;
    bool m_directEdit = false;
    bool m_handlingPress = false;
    bool m_linkPressed = false;
    bool m_pressOnSelected = false; // the left press fell on a selected cell
    QPersistentModelIndex m_pressedIndex;
    QString m_hoveredLink;
    bool m_syncingCurrent = false;
    CellValidator m_validator;
    std::function<void(const QString &)> m_linkOpener;
};

} // namespace dayloom
