/*
 * Clipboard commands on the page's cells with no editor open. Copying reads a rectangle row by
 * row. Cutting and pasting write through CellTexts and record only the cells whose text actually
 * changed, each with its text before and after, as a single CellUndoHistory step.
 */
#include "gridclipboard.h"

#include "cellundohistory.h"

#include <editing/markup/cellmarkup.h>

#include <QCoreApplication>

namespace dayloom {

CellBlock copyCells(const CellTexts &cells, const QRect &selection)
{
    CellBlock block;
    // QRect's bottom and right are inclusive, so a selection 2 wide and 3 high gives 3 rows of 2
    // texts.
    for (int row = selection.top(); row <= selection.bottom(); ++row) {
        QStringList line;
        for (int column = selection.left(); column <= selection.right(); ++column)
            line.append(cells.cellText(column, row));
        block.append(line);
    }
    return block;
}

CellBlock cutCells(CellTexts &cells, const QRect &selection, CellUndoHistory &history)
{
    // The block is copied before any cell is emptied, so it holds the texts as they were,
    // read-only cells included.
    const CellBlock block = copyCells(cells, selection);
    QList<CellChange> changes;
    for (int row = selection.top(); row <= selection.bottom(); ++row) {
        for (int column = selection.left(); column <= selection.right(); ++column) {
            if (!cells.isEditable(column, row))
                continue;
            const QString before = cells.cellText(column, row);
            // Cells that are already empty are skipped, so the undo step lists only cells that
            // lost text.
            if (before.isEmpty())
                continue;
            cells.setCellText(column, row, QString());
            changes.append({column, row, before, QString()});
        }
    }
    history.record(QCoreApplication::translate("dayloom::CellUndoHistory", "Cut", "an undo step"), changes);
    return block;
}

bool pasteCells(CellTexts &cells, QPoint current, QSize gridSize, const QString &text, CellUndoHistory &history)
{
    const QList<CellPlacement> placements =
        pasteInReplaceMode(clipboardTextToCells(text), current, gridSize,
                           [&cells](int column, int row) { return cells.isEditable(column, row); });
    QList<CellChange> changes;
    for (const CellPlacement &p : placements) {
        const QString before = cells.cellText(p.column, p.row);
        // Placements that leave a cell's text as it was are left out, so the result is false when
        // the paste changed nothing.
        if (before == p.text)
            continue;
        cells.setCellText(p.column, p.row, p.text);
        changes.append({p.column, p.row, before, p.text});
    }
    history.record(QCoreApplication::translate("dayloom::CellUndoHistory", "Paste", "an undo step"), changes);
    return !changes.isEmpty();
}

} // namespace dayloom
