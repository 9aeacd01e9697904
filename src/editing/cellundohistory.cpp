/*
 * Keeps undo and redo for changes to cell text on a QUndoStack. record drops changes whose text
 * stays the same and pushes the rest together as one command. The command skips its first redo,
 * because the cells already hold the new text when it is pushed. undo returns the first changed
 * cell and redo the last one, so the caller can show where the step took place.
 */
#include "cellundohistory.h"

#include <editing/markup/cellmarkup.h>

#include <QCoreApplication>
#include <QUndoCommand>

namespace dayloom {

namespace {

class CellChangeCommand final : public QUndoCommand {
public:
    CellChangeCommand(CellTexts &cells, const QString &name, QList<CellChange> changes)
        : QUndoCommand(name), m_cells(cells), m_changes(std::move(changes))
    {
    }

    void undo() override
    {
        // Goes in reverse order, so a cell changed twice in one step ends up with its earliest
        // "before" text.
        for (qsizetype i = m_changes.size() - 1; i >= 0; --i) {
            const CellChange &c = m_changes.at(i);
            m_cells.setCellText(c.column, c.row, c.before);
        }
    }

    void redo() override
    {
        // The first redo comes from QUndoStack::push, for changes the cells already hold.
        if (!m_done) {
            m_done = true;
            return;
        }
        for (const CellChange &c : m_changes)
            m_cells.setCellText(c.column, c.row, c.after);
    }

    QPoint firstCell() const { return {m_changes.first().column, m_changes.first().row}; }
    QPoint lastCell() const { return {m_changes.last().column, m_changes.last().row}; }

private:
    CellTexts &m_cells;
    QList<CellChange> m_changes;
    bool m_done = false;
};

} // namespace

CellUndoHistory::CellUndoHistory(CellTexts &cells) : m_cells(cells)
{
    m_stack.setUndoLimit(0); // no limit
}

void CellUndoHistory::record(const QString &name, const QList<CellChange> &changes)
{
    // If nothing actually changed, no step is pushed, so undo never stops on an empty step.
    QList<CellChange> real;
    for (const CellChange &c : changes)
        if (c.before != c.after)
            real.append(c);
    if (!real.isEmpty())
        m_stack.push(new CellChangeCommand(m_cells, name, std::move(real)));
}

void CellUndoHistory::recordEdit(int column, int row, const QString &before, const QString &after)
{
    record(QCoreApplication::translate("dayloom::CellUndoHistory", "Edit", "an undo step: typing in a cell"),
           {{column, row, before, after}});
}

std::optional<QPoint> CellUndoHistory::undo()
{
    if (!m_stack.canUndo())
        return std::nullopt;
    // The command just below the index is the one undo reverts; it is read before undo() moves the
    // index. record is the only place that pushes, so every command on the stack is a
    // CellChangeCommand.
    const auto *command = static_cast<const CellChangeCommand *>(m_stack.command(m_stack.index() - 1));
    m_stack.undo();
    return command->firstCell();
}

std::optional<QPoint> CellUndoHistory::redo()
{
    if (!m_stack.canRedo())
        return std::nullopt;
    // The command at the index is the next one to redo, read before redo() moves past it.
    const auto *command = static_cast<const CellChangeCommand *>(m_stack.command(m_stack.index()));
    m_stack.redo();
    return command->lastCell();
}

} // namespace dayloom
