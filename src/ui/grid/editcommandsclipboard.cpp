// Cut, Copy, Paste, Delete, Select All, Undo and Redo on the plan page.
#include "editcommands.h"
#include "editcommandscells.h"
#include "gridview.h"
#include "richcelleditor.h"

#include <editing/cellundohistory.h>
#include <editing/clipboardtext.h>
#include <editing/gridclipboard.h>
#include <pages/finance.h>
#include <session/session.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMimeData>

namespace dayloom {

void EditCommands::cellsChanged()
{
    m_session.grid().setModified(true);
    if (isFinance(m_session.page().currentplan))
        Recalculate(m_session.grid(), m_session.page().currentplan);
}

void EditCommands::cut()
{
    if (QLineEdit *line = lineEditor()) {
        line->cut();
    } else if (RichCellEditor *rich = richEditor()) {
        rich->cut();
    } else if (!m_session.page().loading && !m_session.page().building) {
        const int steps = m_history->stack().count();
        const CellBlock block = cutCells(*m_cells, selectedCells(), *m_history);
        QGuiApplication::clipboard()->setMimeData(cellsMimeData(block));
        if (m_history->stack().count() != steps)
            cellsChanged();
    }
}

void EditCommands::copy()
{
    if (QLineEdit *line = lineEditor())
        line->copy();
    else if (RichCellEditor *rich = richEditor())
        rich->copy();
    else
        QGuiApplication::clipboard()->setMimeData(cellsMimeData(copyCells(*m_cells, selectedCells())));
}

void EditCommands::paste()
{
    if (QLineEdit *line = lineEditor()) {
        line->paste();
        return;
    }
    if (RichCellEditor *rich = richEditor()) {
        rich->paste();
        return;
    }
    if (m_session.page().loading || m_session.page().building)
        return;
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (!data || refuseRichTextPaste(*data, m_messages) || !data->hasText())
        return;
    PageGrid &grid = m_session.grid();
    const QPoint current = grid.mergeOwner(grid.currentCell().x(), grid.currentCell().y());
    if (pasteCells(*m_cells, current, QSize(grid.columnCount(), grid.rowCount()), data->text(), *m_history))
        cellsChanged();
}

void EditCommands::deleteCells()
{
    if (QLineEdit *line = lineEditor()) {
        if (line->hasSelectedText())
            line->del();
        return;
    }
    if (RichCellEditor *rich = richEditor()) {
        if (rich->textCursor().hasSelection()) {
            rich->deleteSelection();
            return;
        }
    }
    // Clears the selected cells as the Del key does; the view refuses while an editor is open.
    m_view.clearSelectedCells();
}

void EditCommands::selectAll()
{
    const PageGrid &grid = m_session.grid();
    QAbstractItemModel *model = m_view.model();
    if (!model || grid.rowCount() == 0 || grid.columnCount() == 0)
        return;
    const QItemSelection all(model->index(0, 0), model->index(grid.rowCount() - 1, grid.columnCount() - 1));
    m_view.selectionModel()->select(all, QItemSelectionModel::ClearAndSelect);
}

void EditCommands::restoreCell(const std::optional<QPoint> &cell)
{
    if (!cell)
        return;
    cellsChanged();
    m_view.setCurrentIndex(m_view.model()->index(cell->y(), cell->x()));
}

void EditCommands::undo()
{
    // An open editor undoes its own typing first; one with nothing of its own
    // to undo (just opened by Tab or a click) holds no change, is closed, and
    // Undo takes the grid's last step, as the key does with no editor open.
    if (QLineEdit *line = lineEditor(); line && line->isUndoAvailable()) {
        line->undo();
        return;
    }
    if (RichCellEditor *rich = richEditor(); rich && rich->document()->isUndoAvailable()) {
        rich->undo();
        return;
    }
    if (m_session.page().loading || m_session.page().building || !m_history->stack().canUndo())
        return;
    m_view.endEdit();
    restoreCell(m_history->undo());
}

void EditCommands::redo()
{
    // An open editor redoes what Undo just took back in it, formatting included, as Undo works in it.
    if (QLineEdit *line = lineEditor(); line && line->isRedoAvailable()) {
        line->redo();
        return;
    }
    if (RichCellEditor *rich = richEditor(); rich && rich->document()->isRedoAvailable()) {
        rich->redo();
        return;
    }
    // Otherwise Redo takes the grid's history. An open editor is committed first, or its text would overwrite
    // what Redo writes; a change it held is a new step, after which nothing is left to redo.
    if (m_session.page().loading || m_session.page().building || !m_history->stack().canRedo())
        return;
    m_view.endEdit();
    restoreCell(m_history->redo());
}

} // namespace dayloom
