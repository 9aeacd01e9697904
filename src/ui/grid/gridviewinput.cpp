// The grid's answers to the mouse and the keyboard.
#include "griddelegate.h"
#include "gridview.h"

#include <editing/markup/links.h>
#include <editing/markup/markup.h>
#include <planner/helpers.h>
#include <planner/plaintext.h>
#include <session/session.h>

#include <QApplication>
#include <QDesktopServices>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextDocument>
#include <QToolTip>
#include <QUrl>

namespace dayloom {

namespace {

// Keeps a flag on for one scope.
class FlagOn {
public:
    explicit FlagOn(bool &flag) : m_flag(flag) { m_flag = true; }
    ~FlagOn() { m_flag = false; }
    FlagOn(const FlagOn &) = delete;
    FlagOn &operator=(const FlagOn &) = delete;

private:
    bool &m_flag;
};

QString escapedLines(const QString &text)
{
    QString html = text.toHtmlEscaped();
    html.replace(QLatin1String("\r\n"), QLatin1String("<br>"));
    html.replace(QLatin1Char('\r'), QLatin1String("<br>"));
    html.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return html;
}

} // namespace

QModelIndex GridView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const PageGrid &grid = m_session.grid();
    const QModelIndex current = currentIndex();
    const bool tab = action == MoveNext || action == MovePrevious;
    if (!tab || !current.isValid())
        return QTableView::moveCursor(action, modifiers);
    // Tab and Enter go on to the next cell that takes typing, in the page's
    // direction: down the column and on to the top of the next one, or along
    // the row and on to the next row. Headings, check marks, read-only,
    // merged and fixed cells are passed over, so the next item typed after a
    // section's last row goes into the next section, never onto its heading.
    const bool down = grid.tabDirection() == TabDirection::Down;
    const int rows = m_model->rowCount();
    const int columns = m_model->columnCount();
    const QPoint start = grid.mergeOwner(current.column(), current.row());
    int column = current.column();
    int row = current.row();
    int &inner = down ? row : column;
    int &outer = down ? column : row;
    const int innerCount = down ? rows : columns;
    const int outerCount = down ? columns : rows;
    for (int step = 0; step < rows * columns; ++step) {
        if (action == MoveNext) {
            if (++inner >= innerCount) {
                inner = 0;
                outer = (outer + 1) % outerCount;
            }
        } else if (--inner < 0) {
            inner = innerCount - 1;
            outer = (outer + outerCount - 1) % outerCount;
        }
        if (isRowHidden(row) || isColumnHidden(column) || !canEditCell(grid, column, row))
            continue;
        if (QPoint(column, row) != start)
            return modelIndex(column, row);
    }
    return current;
}

void GridView::keyPressEvent(QKeyEvent *event)
{
    const bool editing = state() == QAbstractItemView::EditingState;
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier && !editing) {
        clearSelectedCells();
        event->accept();
        return;
    }
    // Space on a check-mark cell does what a click on it does.
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier && !editing && currentIndex().isValid() &&
        leftPress(currentIndex())) {
        event->accept();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !editing) {
        // Enter opens the current cell's editor; it never moves to another cell.
        const QModelIndex current = currentIndex();
        if (current.isValid() && (current.flags() & Qt::ItemIsEditable))
            edit(current);
        event->accept();
        return;
    }
    // A letter typed on a cell that takes none would be dropped without a word: it beeps and says why.
    if (!editing && refuseTyping(event)) {
        event->accept();
        return;
    }
    // The grid's own clipboard keys are off: the window's Edit commands handle them.
    if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut) ||
        event->matches(QKeySequence::Paste)) {
        event->ignore();
        return;
    }
    QTableView::keyPressEvent(event);
}

bool GridView::refuseTyping(const QKeyEvent *event)
{
    const QModelIndex current = currentIndex();
    const QString typed = event->text();
    if (!current.isValid() || (current.flags() & Qt::ItemIsEditable) || typed.isEmpty() || !typed.front().isPrint() ||
        (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier | Qt::GroupSwitchModifier)))
        return false;
    const PageGrid &grid = m_session.grid();
    const QPoint cell = grid.mergeOwner(current.column(), current.row());
    QApplication::beep();
    emit keyRefused(typingRefusal(grid.kind(cell.x(), cell.y())));
    return true;
}

bool GridView::leftPress(const QModelIndex &index)
{
    if (!userMayAct())
        return false;
    PageGrid &grid = m_session.grid();
    const QPoint cell = grid.mergeOwner(index.column(), index.row());
    if (grid.kind(cell.x(), cell.y()) == CellKind::Check)
        return ToggleCheckMark(grid, m_model->pageKind(), cell.x(), cell.y());
    return false;
}

void GridView::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const QModelIndex index = indexAt(pos);
    if (!index.isValid()) {
        QTableView::mousePressEvent(event);
        return;
    }
    if (event->button() == Qt::RightButton) {
        // The cell under the pointer becomes current, for the pop-up menu and the Edit commands.
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        event->accept();
        return;
    }
    if (event->button() != Qt::LeftButton) {
        QTableView::mousePressEvent(event);
        return;
    }
    if (m_handlingPress) {
        event->accept();
        return;
    }
    FlagOn guard(m_handlingPress);
    m_pressOnSelected = selectionModel()->isSelected(index);
    m_pressedIndex = index;
    const QString link = linkAt(pos);
    // Any open editor is committed here, as the click moves the current cell.
    QTableView::mousePressEvent(event);
    m_linkPressed = !link.isEmpty();
    if (m_linkPressed) {
        openLink(link);
        return;
    }
    if (leftPress(index))
        return;
    if (m_directEdit && (index.flags() & Qt::ItemIsEditable) && state() != QAbstractItemView::EditingState)
        edit(index);
}

void GridView::mouseReleaseEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    const bool clickOnSelected = m_pressOnSelected && !m_linkPressed && event->button() == Qt::LeftButton &&
                                 event->modifiers() == Qt::NoModifier && index.isValid() && index == m_pressedIndex;
    m_pressOnSelected = false;
    m_linkPressed = false;
    // Qt opens the editor of a click on a selected cell only once the
    // double-click time has passed, and drops every key typed meanwhile. A
    // double click opens the same editor, so the view opens it at once itself;
    // a click on a link opens the link, not also the cell's editor.
    const EditTriggers triggers = editTriggers();
    setEditTriggers(triggers & ~QAbstractItemView::SelectedClicked);
    QTableView::mouseReleaseEvent(event);
    setEditTriggers(triggers);
    if (clickOnSelected && (triggers & QAbstractItemView::SelectedClicked) &&
        state() != QAbstractItemView::EditingState && (index.flags() & Qt::ItemIsEditable))
        edit(index);
}

void GridView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Every click of a double click toggles a check mark, as two single clicks would.
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && index.isValid() && !m_handlingPress &&
        index.data(CellKindRole).toInt() == int(CellKind::Check)) {
        FlagOn guard(m_handlingPress);
        leftPress(index);
        event->accept();
        return;
    }
    if (event->button() == Qt::LeftButton && !linkAt(event->position().toPoint()).isEmpty()) {
        event->accept();
        return;
    }
    QTableView::mouseDoubleClickEvent(event);
}

void GridView::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() == Qt::NoButton) {
        const QString link = linkAt(event->position().toPoint());
        if (!link.isEmpty())
            viewport()->setCursor(Qt::PointingHandCursor);
        else
            viewport()->unsetCursor();
        if (link != m_hoveredLink) {
            m_hoveredLink = link;
            if (!link.isEmpty())
                emit linkHovered(link);
        }
    }
    QTableView::mouseMoveEvent(event);
}

QString GridView::linkAt(const QPoint &viewportPos) const
{
    const QModelIndex index = indexAt(viewportPos);
    if (!index.isValid())
        return {};
    return m_delegate->linkAt(index, visualRect(index), font(), viewportPos);
}

QString GridView::toolTipAt(const QPoint &viewportPos) const
{
    const QModelIndex index = indexAt(viewportPos);
    if (!index.isValid())
        return {};
    const QString link = linkAt(viewportPos);
    if (!link.isEmpty())
        return plainToolTip(shortForDisplay(link));
    const tplantype kind = m_model->pageKind();
    const Balloon balloon = cellBalloon(kind, index.column(), index.row());
    if (!balloon.isEmpty()) {
        QString tip = QStringLiteral("<b>") + balloon.title.toHtmlEscaped() + QStringLiteral("</b>");
        if (!balloon.text.trimmed().isEmpty())
            tip += QStringLiteral("<br>") + escapedLines(balloon.text);
        return tip;
    }
    // A cut-off text shows whole in the hint; raw rich text never does.
    QString proposed;
    const QString text = index.data(Qt::DisplayRole).toString();
    if (!text.isEmpty() && !m_delegate->textFits(index, visualRect(index), font()))
        proposed = text.startsWith(QLatin1String("{\\rtf")) ? text : markupPlainText(text);
    const QString hint = shortForDisplay(cellHint(kind, index.column(), index.row(), proposed));
    return hint.isEmpty() ? QString() : QStringLiteral("<p>") + escapedLines(hint) + QStringLiteral("</p>");
}

bool GridView::viewportEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ToolTip: {
        auto *help = static_cast<QHelpEvent *>(event);
        const QString tip = toolTipAt(help->pos());
        if (tip.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            const QModelIndex index = indexAt(help->pos());
            QToolTip::showText(help->globalPos(), tip, viewport(), visualRect(index));
        }
        return true;
    }
    case QEvent::Leave:
        m_hoveredLink.clear();
        return QTableView::viewportEvent(event);
    case QEvent::Resize: {
        const bool handled = QTableView::viewportEvent(event);
        applyColumnWidths();
        return handled;
    }
    default:
        return QTableView::viewportEvent(event);
    }
}

void GridView::openLink(const QString &target)
{
    // Links between cells are the program's own business; nothing to open.
    if (target.startsWith(QLatin1String("CELL://"), Qt::CaseInsensitive))
        return;
    if (m_linkOpener) {
        m_linkOpener(target);
        return;
    }
    const QUrl url = linkTargetUrl(target);
    if (!url.isEmpty())
        QDesktopServices::openUrl(url);
}

} // namespace dayloom
