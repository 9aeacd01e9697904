#pragma once

#include "clipboardtext.h"

#include <QRect>
#include <QSize>

namespace dayloom {

class CellTexts;
class CellUndoHistory;

// The grid's clipboard commands with no editor open, over the page's cells.

// The selected block, every cell as it is (cellsToClipboardText turns it into text).
CellBlock copyCells(const CellTexts &cells, const QRect &selection);

// Copies the block, then empties its editable cells as one undo step. Returns the block copied.
CellBlock cutCells(CellTexts &cells, const QRect &selection, CellUndoHistory &history);

// Pastes clipboard text in replace mode from the current cell (see pasteInReplaceMode) as one undo step.
// Returns true when a cell changed.
bool pasteCells(CellTexts &cells, QPoint current, QSize gridSize, const QString &text, CellUndoHistory &history);

} // namespace dayloom
