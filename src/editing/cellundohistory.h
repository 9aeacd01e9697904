#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <QUndoStack>

#include <optional>

namespace dayloom {

class CellTexts;

struct CellChange {
    int column = 0;
    int row = 0;
    QString before;
    QString after;
};

// The grid's undo history on a QUndoStack. It records finished editor edits, a grid cut (one step), a grid
// paste, the formatting and links of whole cells and Delete (one step for all the cells it cleared);
// building and loading are not recorded. Steps name cell positions only, so
// the history must be cleared whenever another page is built or loaded: then undo can never write one page's
// texts into another page.
class CellUndoHistory final {
public:
    explicit CellUndoHistory(CellTexts &cells);

    // For the Undo and Redo actions (QUndoStack::createUndoAction and the like).
    QUndoStack &stack() { return m_stack; }

    // Records changes already made to the cells as one step; changes that left a text as it was are dropped,
    // and nothing is recorded when none is left.
    void record(const QString &name, const QList<CellChange> &changes);
    void recordEdit(int column, int row, const QString &before, const QString &after);

    // Another page was built or loaded.
    void clear() { m_stack.clear(); }

    // Undoes one step, last change first, and returns the cell to make current: the last one restored.
    std::optional<QPoint> undo();
    // Redoes one step and returns the last cell written.
    std::optional<QPoint> redo();

private:
    CellTexts &m_cells;
    QUndoStack m_stack;
};

} // namespace dayloom
