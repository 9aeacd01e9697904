#pragma once

#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class QMimeData;

namespace dayloom {

class Messages;

// A block of cells: rows of cell texts, top row first.
using CellBlock = QList<QStringList>;

// The refusal of rich text pasted into cells without an editor.
QString msgCannotPasteRich();       // "Cannot paste Rich formatted text as a cell."
QString msgCannotPasteRichDetail(); // "You may paste the text into a cell by first opening the editor for that cell."

// The clipboard formats of rich text: the Windows name and the names on this platform.
inline const QStringList richTextMimeTypes{QStringLiteral("text/rtf"), QStringLiteral("application/rtf"),
                                           QStringLiteral("Rich Text Format")};

// The grid's plain text of a block: cells of a row separated by a tab, rows by CR LF. Markup is removed from
// a cell that holds a closing tag ("<b>x</b>" gives "x"); a rich cell gives the text of its RTF. A cell that
// holds a line break or a tab, or begins with a double quote, is enclosed in double quotes with its quotes
// doubled, as spreadsheets write it, so the text pastes back into the same cells.
QString cellsToClipboardText(const CellBlock &cells);

// The reverse: tabs separate cells and line breaks (CR LF, LF or CR) rows; a cell that begins with a double
// quote runs to the matching quote ("" inside is one quote) and may hold tabs and line breaks. One line end
// at the very end adds no empty row.
CellBlock clipboardTextToCells(const QString &text);

// The copy of a block for the clipboard: the plain text above, and when the top-left cell holds rich text
// ("{\" in it) that text too under every rich-text format.
QMimeData *cellsMimeData(const CellBlock &cells);

// True when the clipboard data holds rich text.
bool holdsRichText(const QMimeData &data);

// Paste without an editor refuses rich text with a message; returns true when it did.
bool refuseRichTextPaste(const QMimeData &data, Messages &messages);

struct CellPlacement {
    int column = 0;
    int row = 0;
    QString text;

    bool operator==(const CellPlacement &) const = default;
};

// Paste in replace mode from the current cell: parts go to successive columns, lines to successive rows.
// Cells that may not be edited keep their text (their part is dropped, the others keep their places); parts
// beyond the last column or row are dropped, the grid never grows.
QList<CellPlacement> pasteInReplaceMode(const CellBlock &parts, QPoint current, QSize gridSize,
                                        const std::function<bool(int column, int row)> &editable);

} // namespace dayloom
