/*
 * Converts blocks of cell texts to and from the tab-separated clipboard text that spreadsheets
 * exchange, builds the clipboard data for a copy, and refuses rich-text pastes made without an
 * editor. cellsToClipboardText passes each cell through clipboardCell, whose quoting lets
 * clipboardTextToCells split the text back into the same rows and columns. cellsMimeData adds the
 * top-left cell's RTF under each rich-text format, and holdsRichText checks those same formats on
 * the way in. pasteInReplaceMode turns a parsed block into grid positions from the current cell,
 * clipped to the grid.
 */
#include "clipboardtext.h"

#include <editing/markup/markup.h>
#include <editing/rtf/rtf.h>
#include <planner/cp1252.h>
#include <planner/messages.h>

#include <QCoreApplication>
#include <QMimeData>

namespace dayloom {

namespace {
// Gives these free functions a translation context named after ClipboardText, so tr() can be
// called outside a QObject class.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(dayloom::ClipboardText)
};
} // namespace

QString msgCannotPasteRich()
{
    return Tr::tr("Cannot paste Rich formatted text as a cell.");
}

QString msgCannotPasteRichDetail()
{
    return Tr::tr("You may paste the text into a cell by first opening the editor for that cell.");
}

namespace {

QString clipboardCell(const QString &cell)
{
    QString text = cell;
    // The quoting test below then looks at the plain text, not at the markup or the RTF source.
    if (isRtf(text) || text.contains(QLatin1String("</")))
        text = cellPlainText(text);
    // A leading quote forces quoting too, since the reader would otherwise take it as the start of
    // a quoted cell. Example: the cell "a (quote, a) is written as """a", which reads back as "a.
    const bool quote = text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')) ||
                       text.contains(QLatin1Char('\t')) || text.startsWith(QLatin1Char('"'));
    if (!quote)
        return text;
    text.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

QString cellsToClipboardText(const CellBlock &cells)
{
    QStringList rows;
    rows.reserve(cells.size());
    for (const QStringList &row : cells) {
        QStringList parts;
        parts.reserve(row.size());
        for (const QString &cell : row)
            parts.append(clipboardCell(cell));
        rows.append(parts.join(QLatin1Char('\t')));
    }
    return rows.join(QLatin1String("\r\n"));
}

CellBlock clipboardTextToCells(const QString &text)
{
    CellBlock rows;
    QStringList row;
    const qsizetype n = text.size();
    qsizetype i = 0;
    // Bounds-checked, so the position just past the text is never a line end. skipLineEnd then
    // steps over CR LF as one line end and over a lone CR or LF as one.
    auto atLineEnd = [&](qsizetype at) {
        return at < n && (text.at(at) == QLatin1Char('\r') || text.at(at) == QLatin1Char('\n'));
    };
    auto skipLineEnd = [&](qsizetype at) {
        return at + ((text.at(at) == QLatin1Char('\r') && at + 1 < n && text.at(at + 1) == QLatin1Char('\n')) ? 2 : 1);
    };
    while (true) {
        // One cell from i.
        QString cell;
        bool quoted = false;
        if (i < n && text.at(i) == QLatin1Char('"')) {
            // A quoted cell counts only when its closing quote ends the cell; otherwise the quote is text.
            qsizetype j = i + 1;
            QString value;
            while (j < n) {
                if (text.at(j) == QLatin1Char('"')) {
                    if (j + 1 < n && text.at(j + 1) == QLatin1Char('"')) {
                        value.append(QLatin1Char('"'));
                        j += 2;
                        continue;
                    }
                    break;
                }
                value.append(text.at(j));
                ++j;
            }
            // Example: in "a"b the closing quote is followed by b, so the quote is not honoured
            // and the plain scan below takes "a"b whole. A quote that is never closed also falls
            // through to the plain scan.
            if (j < n && (j + 1 == n || text.at(j + 1) == QLatin1Char('\t') || atLineEnd(j + 1))) {
                cell = value;
                i = j + 1;
                quoted = true;
            }
        }
        if (!quoted) {
            qsizetype j = i;
            while (j < n && text.at(j) != QLatin1Char('\t') && !atLineEnd(j))
                ++j;
            cell = text.mid(i, j - i);
            i = j;
        }
        row.append(cell);
        // Text that ends without a line end closes its last row here; empty text gives one row
        // holding one empty cell.
        if (i >= n) {
            rows.append(row);
            break;
        }
        // A tab at the very end still yields a trailing empty cell: "a<tab>" gives the row a and
        // an empty cell.
        if (text.at(i) == QLatin1Char('\t')) {
            ++i;
            continue;
        }
        // A line end: the row is complete; one at the very end of the text ends the block.
        i = skipLineEnd(i);
        rows.append(row);
        row.clear();
        // Only a single final line end is absorbed: "a\r\n" gives one row, "a\r\n\r\n" gives a row
        // with a and a row with one empty cell.
        if (i >= n)
            break;
    }
    return rows;
}

QMimeData *cellsMimeData(const CellBlock &cells)
{
    auto *data = new QMimeData;
    data->setText(cellsToClipboardText(cells));
    // Only the top-left cell decides; the other cells go into the plain text alone.
    if (!cells.isEmpty() && !cells.first().isEmpty() && cells.first().first().contains(QLatin1String("{\\"))) {
        // RTF is 8-bit text in the ANSI code page; the rich cells hold nothing else.
        const QByteArray rtf = encodeCp1252(cells.first().first());
        for (const QString &type : richTextMimeTypes)
            data->setData(type, rtf);
    }
    return data;
}

bool holdsRichText(const QMimeData &data)
{
    for (const QString &type : richTextMimeTypes)
        if (data.hasFormat(type))
            return true;
    return false;
}

bool refuseRichTextPaste(const QMimeData &data, Messages &messages)
{
    // False lets the caller go on with the plain-text paste.
    if (!holdsRichText(data))
        return false;
    messages.ShowInfo(msgCannotPasteRich(), msgCannotPasteRichDetail());
    return true;
}

QList<CellPlacement> pasteInReplaceMode(const CellBlock &parts, QPoint current, QSize gridSize,
                                        const std::function<bool(int column, int row)> &editable)
{
    QList<CellPlacement> placements;
    for (int r = 0; r < parts.size(); ++r) {
        const int row = current.y() + r;
        // A row outside the grid ends the whole paste, so a current cell above the grid places
        // nothing. Example: grid 5 by 3, current (3,1), a 3-by-3 block: columns 3 and 4 and rows 1
        // and 2 are filled, the rest dropped.
        if (row < 0 || row >= gridSize.height())
            break;
        const QStringList &line = parts.at(r);
        for (int c = 0; c < line.size(); ++c) {
            const int column = current.x() + c;
            if (column < 0 || column >= gridSize.width())
                break;
            // A cell that may not be edited is skipped, but the column still advances, so the next
            // part lands in its own column.
            if (editable(column, row))
                placements.append({column, row, line.at(c)});
        }
    }
    return placements;
}

} // namespace dayloom
