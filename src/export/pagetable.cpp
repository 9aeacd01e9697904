/*
 * Turns a page grid into a compact table and prints it as aligned text. pageTable keeps only the
 * rows and columns where some uncovered cell has non-blank text. It places each merge at its first
 * kept column and counts how many kept columns the merge spans. formatTextTable sizes each column
 * from its single-column cells, widens columns for merges, can narrow the widest columns to fit
 * maxWidth, and then lays out each cell's lines. displayWidth and fitted measure and cut text by
 * terminal columns.
 */
#include "pagetable.h"

#include <editing/markup/markup.h>

#include <algorithm>
#include <numeric>

namespace dayloom {

namespace {

QString plainLines(const QString &cellText)
{
    QString text = cellPlainText(cellText);
    // "\r\n" is replaced first so that it becomes one "\n" and not two.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

constexpr int kGapWidth = 3; // " | "
constexpr int kNarrowest = 3;

// The first characters of `line` that take at most `width` on a terminal.
QString fitted(const QString &line, int width)
{
    if (displayWidth(line) <= width)
        return line;
    const QString ellipsis = QStringLiteral("...");
    // Leaves room for "..." when width is above 3; for example, width 10 gives room 7, and
    // "abcdefghijkl" becomes "abcdefg...". At width 3 or less the text is cut without an ellipsis.
    const int room = width > ellipsis.size() ? width - int(ellipsis.size()) : width;
    QString cut;
    int used = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        // Measured alone, a high surrogate counts one and a low surrogate none, so a pair still
        // totals one.
        const int w = displayWidth(QStringView(line).sliced(i, 1));
        if (used + w > room)
            break;
        cut += line[i];
        used += w;
    }
    return width > ellipsis.size() ? cut + ellipsis : cut;
}

} // namespace

int displayWidth(QStringView text)
{
    int width = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A low surrogate is skipped because its high surrogate, combined with it, already counted
        // the character once.
        if (c.isLowSurrogate())
            continue;
        const QChar::Category category = c.isHighSurrogate() && i + 1 < text.size()
                                             ? QChar::category(QChar::surrogateToUcs4(c, text[i + 1]))
                                             : c.category();
        // Non-spacing and enclosing marks and format characters take no column, so "e" followed by
        // a combining acute counts 1.
        if (category != QChar::Mark_NonSpacing && category != QChar::Mark_Enclosing && category != QChar::Other_Format)
            ++width;
    }
    return width;
}

PageTable pageTable(const PageGrid &grid, const std::function<QString(const QString &)> &cellText,
                    const std::function<bool(int column, int row)> &leaveOut)
{
    const auto textOf = [&](int column, int row) {
        const QString raw = grid.text(column, row);
        // An empty, left-out or whitespace-only cell gives an empty string, which every later step
        // treats as no cell.
        if (raw.isEmpty() || (leaveOut && leaveOut(column, row)))
            return QString();
        QString text = cellText ? cellText(raw) : plainLines(raw);
        return text.trimmed().isEmpty() ? QString() : text;
    };
    // Which rows and columns hold text anywhere (a merge counts at its top-left cell).
    QList<bool> columnUsed(grid.columnCount(), false);
    QList<bool> rowUsed(grid.rowCount(), false);
    // First pass: marks the used rows and columns. Covered cells are skipped because a merge's
    // text lies at its top-left cell.
    for (int column = 0; column < grid.columnCount(); ++column)
        for (int row = 0; row < grid.rowCount(); ++row)
            if (!grid.isCovered(column, row) && !textOf(column, row).isEmpty())
                columnUsed[column] = rowUsed[row] = true;

    PageTable table;
    // Maps each grid column to its index in table.columns, or -1 when dropped; for example, grid
    // columns 0 to 4 with 1 and 3 empty give {0,-1,1,-1,2}.
    QList<int> tableColumn(grid.columnCount(), -1);
    for (int column = 0; column < grid.columnCount(); ++column)
        if (columnUsed[column]) {
            tableColumn[column] = int(table.columns.size());
            table.columns << column;
        }
    for (int row = 0; row < grid.rowCount(); ++row) {
        if (!rowUsed[row])
            continue;
        table.rows << row;
        QList<TableCell> cells;
        // Only kept columns are visited; a covered cell is skipped because its merge was placed at
        // its top-left cell.
        for (int column : std::as_const(table.columns)) {
            if (grid.isCovered(column, row))
                continue;
            const QString text = textOf(column, row);
            if (text.isEmpty())
                continue;
            // The span is clipped to the grid's edge and counts only the kept columns inside it;
            // for example, a merge over grid columns 1 to 3 with only 1 and 3 kept gives count 2.
            const int last = std::min(column + grid.span(column, row).width(), int(grid.columnCount())) - 1;
            int count = 0;
            for (int c = column; c <= last; ++c)
                count += tableColumn[c] >= 0 ? 1 : 0;
            cells.append({tableColumn[column], std::max(count, 1), text, QPoint(column, row), grid.kind(column, row)});
        }
        table.cells << cells;
    }
    return table;
}

QString formatTextTable(const PageTable &table, int maxWidth)
{
    const int n = int(table.columns.size());
    if (n == 0)
        return {};
    const auto linesOf = [](const TableCell &cell) {
        QStringList lines = cell.text.split(u'\n');
        for (QString &line : lines)
            line.replace(u'\t', u' ');
        return lines;
    };
    const auto widest = [&](const TableCell &cell) {
        int width = 0;
        for (const QString &line : linesOf(cell))
            width = std::max(width, displayWidth(line));
        return width;
    };
    // Widths come from single-column cells first, so merges only add what their columns lack.
    QList<int> widths(n, 0);
    for (const QList<TableCell> &row : table.cells)
        for (const TableCell &cell : row)
            if (cell.count == 1)
                widths[cell.first] = std::max(widths[cell.first], widest(cell));
    const auto spanWidth = [&](int first, int count) {
        // The width of count columns from first, with a 3-character gap between each pair; for
        // example, widths 5 and 4 give 5+4+3 = 12.
        return std::accumulate(widths.begin() + first, widths.begin() + first + count, 0) + kGapWidth * (count - 1);
    };
    // A merge wider than its columns widens the last of them.
    for (const QList<TableCell> &row : table.cells)
        for (const TableCell &cell : row)
            if (cell.count > 1)
                widths[cell.first + cell.count - 1] += std::max(0, widest(cell) - spanWidth(cell.first, cell.count));
    if (maxWidth > 0) {
        int total = spanWidth(0, n);
        // Each step narrows the leftmost of the widest columns by one. The loop stops once the
        // total fits or the widest column is 3 or less, so a line can still exceed maxWidth.
        while (total > maxWidth) {
            const auto at = std::max_element(widths.begin(), widths.end());
            if (*at <= kNarrowest)
                break;
            --*at;
            --total;
        }
    }

    QString out;
    for (const QList<TableCell> &row : table.cells) {
        QList<QStringList> lines;
        // A row is as tall as its tallest cell; shorter cells give empty lines below their text.
        int height = 1;
        for (const TableCell &cell : row) {
            lines << linesOf(cell);
            height = std::max(height, int(lines.last().size()));
        }
        for (int k = 0; k < height; ++k) {
            // The line ends with its last cell that has something on it.
            int end = 0;
            // end is the table column just past the last cell with text on line k; columns beyond
            // it are not written.
            for (qsizetype c = 0; c < row.size(); ++c)
                if (!lines[c].value(k).isEmpty())
                    end = row[c].first + row[c].count;
            QString line;
            int next = 0; // the next cell of the row
            // i walks the table columns. A cell starting at i uses its count columns; otherwise
            // one empty column is padded to its width.
            for (int i = 0; i < end;) {
                if (i > 0)
                    line += QStringLiteral(" | ");
                const bool starts = next < row.size() && row[next].first == i;
                const int count = starts ? row[next].count : 1;
                const int width = spanWidth(i, count);
                QString piece = starts ? lines[next].value(k) : QString();
                if (maxWidth > 0)
                    piece = fitted(piece, width);
                line += piece + QString(std::max(0, width - displayWidth(piece)), u' ');
                if (starts)
                    ++next;
                i += count;
            }
            // Trailing padding is removed from each line.
            while (line.endsWith(u' '))
                line.chop(1);
            out += line + u'\n';
        }
    }
    return out;
}

} // namespace dayloom
