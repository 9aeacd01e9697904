/*
 * Writes the whole plan as one HTML page. The constructor writes the head, with the current
 * language filled in, and gives the closing tags to DocumentWriter. Each page() call adds a
 * section: the page's table, built from pageTable and cellHtml, then each text area under its own
 * heading. Rich text has its pictures embedded as base64 data URIs, and pictures that cannot be
 * bounded are recorded in m_failedPictures. isFileStart recognises an earlier output by its head,
 * whatever its lang value.
 */
#include "htmlwriter.h"

#include "cellconversion.h"

#include <editing/rtf/rtf.h>
#include <planner/language.h>

namespace dayloom {

namespace {

// "{lang}": the language of the headings, "de"; a screen reader reads them in it.
const char kHtmlHead[] = R"(<!DOCTYPE html>
<html lang="{lang}">
<head>
<meta charset="utf-8">
<title>Dayloom</title>
<style>
body { font-family: "Segoe UI", "DejaVu Sans", sans-serif; font-size: 11pt; margin: 2em; color: #000; background: #fff; }
h1 { color: #1F3A5F; }
h2 { color: #1F3A5F; margin-top: 2em; page-break-before: auto; }
h3 { color: #2E5C8A; }
table { border-collapse: collapse; margin: 0.5em 0 1em 0; }
td { border: 1px solid #b4b4b4; padding: 2px 6px; vertical-align: top; }
td.heading { background: #D9EBF5; font-weight: bold; text-align: center; }
td.check { text-align: center; }
td.right { text-align: right; }
td.centre { text-align: center; }
td.bold { font-weight: bold; }
mark { background: #ffff00; color: #000; }
section.page { page-break-inside: avoid; }
@media print { body { margin: 0; } h2 { page-break-before: always; } h2:first-of-type { page-break-before: avoid; } }
</style>
</head>
<body>
<h1>Dayloom</h1>
)";

} // namespace

HtmlWriter::HtmlWriter(const WriterSetup &setup)
    : DocumentWriter(setup, QStringLiteral("</body>\n</html>\n")), m_planFolder(setup.planFolder)
{
    // The head holds "{lang}" only once, inside the html tag.
    write(QString::fromUtf8(kHtmlHead).replace(QLatin1String("{lang}"), currentLanguage()));
}

void HtmlWriter::page(const ExportedPage &page)
{
    const PageGrid &grid = *page.grid;
    write(QStringLiteral("<section class=\"page\">\n<h2>") + htmlEscaped(page.heading) + QStringLiteral("</h2>\n"));
    // The predicate marks text-area cells. Those areas are written after the table, under their
    // own headings.
    const PageTable table = pageTable(grid, {}, [&grid](int column, int row) { return isTextArea(grid, column, row); });
    if (!table.cells.isEmpty()) {
        write(QStringLiteral("<table>\n"));
        for (const QList<TableCell> &row : table.cells) {
            write(QStringLiteral("<tr>"));
            // next walks the row's cells in column order. Columns no cell starts at get an empty
            // td, so every row spans all columns. Example: with 4 columns and cells at 0 (count 2)
            // and 3, the row is a colspan-2 td, an empty td, then a td.
            int next = 0;
            for (int i = 0; i < table.columns.size();) {
                if (next < row.size() && row[next].first == i) {
                    const TableCell &cell = row[next++];
                    write(cellHtml(grid, cell));
                    // Moves past the spanned columns so they are not filled a second time.
                    i += cell.count;
                } else {
                    write(QStringLiteral("<td></td>"));
                    ++i;
                }
            }
            write(QStringLiteral("</tr>\n"));
        }
        write(QStringLiteral("</table>\n"));
    }
    for (const QPoint &area : textAreas(grid)) {
        write(QStringLiteral("<h3>") + htmlEscaped(areaTitle(grid, area.x(), area.y())) + QStringLiteral("</h3>\n"));
        const QString text = grid.text(area.x(), area.y());
        if (isRtf(text)) {
            // Pictures go inside the one page, as data.
            int number = 0;
            const auto embed = [&](const rtf::Picture &picture) {
                ++number;
                QString why;
                const auto bounded = boundedPicture(picture, why);
                // An unbounded picture is left without data, and its name and reason are kept for
                // reporting.
                if (!bounded) {
                    m_failedPictures << pictureName(page.file, number, why);
                    return QString();
                }
                return QStringLiteral("data:image/") + QString::fromLatin1(bounded->format) +
                       QStringLiteral(";base64,") + QString::fromLatin1(bounded->bytes.toBase64());
            };
            write(QStringLiteral("<div class=\"area\">\n") + htmlOfRichText(text, m_planFolder, embed) +
                  QStringLiteral("</div>\n"));
        } else {
            // Plain markup shows line breaks as <br> followed by a newline.
            write(QStringLiteral("<p>") + htmlOfMarkup(text, m_planFolder).replace(u'\n', QLatin1String("<br>\n")) +
                  QStringLiteral("</p>\n"));
        }
    }
    write(QStringLiteral("</section>\n"));
}

QString HtmlWriter::cellHtml(const PageGrid &grid, const TableCell &cell) const
{
    const PageCell &c = grid.cell(cell.gridCell.x(), cell.gridCell.y());
    QStringList classes;
    // The cell's kind outranks its alignment, so heading and check cells never get an alignment
    // class.
    if (c.kind == CellKind::Heading)
        classes << QStringLiteral("heading");
    else if (c.kind == CellKind::Check)
        classes << QStringLiteral("check");
    else if (c.alignment == CellAlignment::Right)
        classes << QStringLiteral("right");
    else if (c.alignment == CellAlignment::Centre)
        classes << QStringLiteral("centre");
    // Headings are bold already, and their own background stays in place, not the cell's.
    if (c.style.testFlag(Bold) && c.kind != CellKind::Heading)
        classes << QStringLiteral("bold");
    QString open = QStringLiteral("<td");
    if (cell.count > 1)
        open += QStringLiteral(" colspan=\"%1\"").arg(cell.count);
    if (!classes.isEmpty())
        open += QStringLiteral(" class=\"") + classes.join(u' ') + u'"';
    QStringList style;
    if (c.background.isValid() && c.kind != CellKind::Heading)
        style << QStringLiteral("background:") + c.background.name();
    if (c.fontColour.isValid())
        style << QStringLiteral("color:") + c.fontColour.name();
    if (!style.isEmpty())
        open += QStringLiteral(" style=\"") + style.join(u';') + u'"';
    // Inside a cell a line break becomes <br> alone, with no newline after it.
    return open + u'>' +
           htmlOfMarkup(grid.text(cell.gridCell.x(), cell.gridCell.y()), m_planFolder)
               .replace(u'\n', QLatin1String("<br>")) +
           QStringLiteral("</td>");
}

bool HtmlWriter::isFileStart(QByteArrayView head)
{
    // The head up to its style sheet, with the headings in any language:
    //   <html lang="en">, <html lang="de">, <html lang="pt-BR">
    const QByteArrayView start(kHtmlHead);
    const QByteArrayView marker("{lang}");
    const qsizetype at = start.indexOf(marker);
    const QByteArrayView before = start.first(at);
    // after runs from the quote closing the lang value up to "<style>", that is indexOf("<style>")
    // minus at minus the marker's 6 bytes.
    const QByteArrayView after = start.sliced(at + marker.size()).first(start.indexOf("<style>") - at - marker.size());
    if (!head.startsWith(before))
        return false;
    const QByteArrayView rest = head.sliced(before.size());
    const qsizetype quote = rest.indexOf('"');
    // The lang value must be 1 to 16 characters long: "pt-BR" puts the quote at 5. What follows
    // must match the head exactly.
    return quote > 0 && quote <= 16 && rest.sliced(quote).startsWith(after);
}

} // namespace dayloom
