/*
 * Turns exported pages into files in several formats. makePageWriter picks a writer by format, and
 * the caller then gives it page() once per page and finish() once at the end, which returns false
 * and fills an error string when writing failed. DocumentWriter opens one target file when it is
 * built and writes its closing text in finish; the Markdown, HTML and JSON writers derive from it,
 * while the CSV writer writes one file per page into a folder. Cell markup is split into runs of
 * one look by runsOf, which markdownOfMarkup and htmlOfMarkup wrap in their own marks, and rich
 * text areas go through a QTextDocument whose pictures are saved as files or embedded. The JSON
 * writer keeps every page in memory and writes only in finish.
 */
#include "exportwriters.h"

#include <editing/markup.h>
#include <editing/pagetable.h>
#include <editing/rtf.h>
#include <pages/money.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>

namespace dayloom {

namespace {

// A stretch of a cell's visible text with one set of formats.
struct Run {
    // Starts as a single character in runsOf and grows as neighbours of the same look are merged
    // into it.
    QString text;
    bool bold = false, italic = false, strike = false, underline = false, highlight = false;
    QString link;
    // Compares every format flag and the link but not the text, so two runs merge when only their
    // characters differ.
    bool sameLook(const Run &o) const
    {
        return bold == o.bold && italic == o.italic && strike == o.strike && underline == o.underline &&
               highlight == o.highlight && link == o.link;
    }
};

// Gives each visible character its own Run, ORs in every format range, lets links override, then
// merges neighbours of equal look. Example: "abc" with bold on position 1 only gives three runs,
// "a", bold "b" and "c". Empty text gives no runs.
QList<Run> runsOf(const QString &cellText)
{
    const CellMarkup markup = parseMarkup(cellText);
    QList<Run> chars(markup.text.size());
    for (qsizetype i = 0; i < markup.text.size(); ++i)
        chars[i].text = markup.text[i];
    for (const QTextLayout::FormatRange &range : markup.formats) {
        const QTextCharFormat &f = range.format;
        // The range is clipped to the text: a negative start is raised to 0 and an end past the
        // text is capped, so only existing characters are touched.
        for (int i = std::max(0, range.start); i < std::min<qsizetype>(range.start + range.length, chars.size()); ++i) {
            Run &c = chars[i];
            // Bold only when a weight is actually set and is heavier than Normal; a range that
            // sets italic alone leaves the weight unset and does not count.
            c.bold |= f.hasProperty(QTextFormat::FontWeight) && f.fontWeight() > QFont::Normal;
            c.italic |= f.fontItalic();
            c.strike |= f.fontStrikeOut();
            c.underline |= f.fontUnderline();
            // Any background brush counts as a highlight, whatever its colour.
            c.highlight |= f.hasProperty(QTextFormat::BackgroundBrush);
        }
    }
    // Links are applied after the formats; where two links overlap, the later one's target wins.
    for (const MarkupLink &link : markup.links)
        for (int i = std::max(0, link.start); i < std::min<qsizetype>(link.start + link.length, chars.size()); ++i) {
            chars[i].link = link.target;
            chars[i].underline = false; // a link's own look
        }
    QList<Run> runs;
    for (const Run &c : std::as_const(chars)) {
        // Merging is only with the previous run, so "a", bold "b", "c" stays three runs even
        // though the first and last look alike.
        if (!runs.isEmpty() && runs.last().sameLook(c))
            runs.last().text += c.text;
        else
            runs.append(c);
    }
    return runs;
}

// Line breaks as "\n", however the cell or its markup wrote them.
QString lines(QString text)
{
    // "\r\n" goes first so that it becomes one "\n": "a\r\nb" gives "a\nb", while replacing "\r"
    // first would give "a\n\nb".
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    return text;
}

QString markdownEscaped(const QString &text)
{
    // The backslash is itself in the set, so it is doubled as well; "a*b" becomes "a\*b".
    static const QString special = QStringLiteral("\\`*_[]<>|#~");
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (special.contains(c))
            out += u'\\';
        out += c;
    }
    return out;
}

QString htmlEscaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// Links that open something a reader expects: web, mail and file addresses.
bool isSafeLink(const QString &target)
{
    // The scheme is lowercased, so "HTTPS:" passes; a target with no scheme, such as a bare
    // relative path, gives an empty scheme and is refused, and the callers then write the text
    // without a link.
    const QString scheme = QUrl(target).scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto") ||
           scheme == QLatin1String("file");
}

// The title of a text area: the heading just above it, else "Notes".
QString areaTitle(const PageGrid &grid, int column, int row)
{
    // Only the row directly above is looked at; mergeOwner maps it to the cell that owns a merged
    // span, so a heading merged across several columns still names the area.
    if (row > 0) {
        const QPoint above = grid.mergeOwner(column, row - 1);
        if (grid.kind(above.x(), above.y()) == CellKind::Heading) {
            // simplified collapses runs of whitespace; a heading left empty by this falls through
            // to "Notes".
            const QString heading = cellPlainText(grid.text(above.x(), above.y())).simplified();
            if (!heading.isEmpty())
                return heading;
        }
    }
    return QStringLiteral("Notes");
}

// The text areas of a page that hold text, top to bottom.
QList<QPoint> textAreas(const PageGrid &grid)
{
    QList<QPoint> areas;
    // Row by row, then column by column, so areas in one row come left to right.
    for (int row = 0; row < grid.rowCount(); ++row)
        for (int column = 0; column < grid.columnCount(); ++column)
            if (isTextArea(grid, column, row) && !cellPlainText(grid.text(column, row)).trimmed().isEmpty())
                areas << QPoint(column, row);
    return areas;
}

// A rich area's document, its pictures saved as files of `folder` (named
// from `stem`) and linked by `linkBase` + file name, or embedded as data when
// no folder is given.
void prepareRichDocument(QTextDocument &doc, const QString &cellText, const QString &folder, const QString &linkBase,
                         const QString &stem, int &pictures)
{
    setDocumentFromCellText(doc, cellText);
    // Changes are only collected during the walk and applied afterwards, so the document is not
    // altered while its blocks and fragments are being iterated.
    struct Change {
        int position;
        QTextImageFormat format;
    };
    QList<Change> changes;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            // The picture is fetched by the format's name; a name with no resource gives a null
            // image and that picture is left as it stands.
            const QImage image = doc.resource(QTextDocument::ImageResource, QUrl(format.name())).value<QImage>();
            if (image.isNull())
                continue;
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            // Re-encoded as PNG whatever format the picture came in.
            image.save(&buffer, "PNG");
            if (folder.isEmpty()) {
                // With no folder the picture goes into the document itself as a base64 data URL.
                format.setName(QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64()));
            } else {
                // pictures is shared by reference and raised before use, so numbering runs on
                // across areas and pages: stem "page" gives "page-1.png", then "page-2.png".
                const QString name = QStringLiteral("%1-%2.png").arg(stem).arg(++pictures);
                // The folder is made only when a picture is actually written, so a page with no
                // pictures leaves no folder.
                QDir().mkpath(folder);
                QFile file(QDir(folder).filePath(name));
                if (file.open(QIODevice::WriteOnly))
                    file.write(png);
                // The file name is percent-encoded so that spaces and other characters stay inside
                // the link.
                format.setName(linkBase + QString::fromUtf8(QUrl::toPercentEncoding(name)));
            }
            changes.append({fragment.position(), format});
        }
    for (const Change &change : changes) {
        QTextCursor cursor(&doc);
        // The image sits at one position, so the selection covers exactly that one character.
        cursor.setPosition(change.position);
        cursor.setPosition(change.position + 1, QTextCursor::KeepAnchor);
        cursor.setCharFormat(change.format);
    }
}

QString fileStem(const QString &file)
{
    // completeBaseName drops only the last suffix; every character that is not a letter, digit,
    // '-' or '_' then becomes '-', so "my notes.v2.txt" gives "my-notes-v2".
    QString stem = QFileInfo(file).completeBaseName();
    for (QChar &c : stem)
        if (!c.isLetterOrNumber() && c != u'-' && c != u'_')
            c = u'-';
    return stem;
}

// A writer of one document file, which ends with `ending`.
class DocumentWriter : public PageWriter {
public:
    // The open result is only remembered here; a file that could not be opened is reported by
    // finish, not by the constructor or page().
    DocumentWriter(const QString &target, QString ending) : m_file(target), m_ending(std::move(ending))
    {
        m_open = m_file.open(QIODevice::WriteOnly);
    }

    bool finish(QString &error) override
    {
        // The ending is written before the checks so that it is part of what is verified.
        write(m_ending);
        // Fails when the file never opened, when the flush fails, or when an earlier write left an
        // error on the file.
        if (!m_open || !m_file.flush() || m_file.error() != QFile::NoError) {
            error = m_file.errorString();
            return false;
        }
        m_file.close();
        return true;
    }

protected:
    // Every piece of text is encoded as UTF-8 as it is written.
    void write(const QString &text) { m_file.write(text.toUtf8()); }

private:
    QFile m_file;
    QString m_ending;
    bool m_open = false;
};

// ---------------------------------------------------------------- Markdown

class MarkdownWriter final : public DocumentWriter {
public:
    // The text goes to target, but pictures go into a folder beside finalPath: for finalPath
    // "/x/diary.md" the folder is "/x/diary files", and links to it are relative, starting with
    // "diary%20files/".
    MarkdownWriter(const QString &target, const QString &finalPath) : DocumentWriter(target, {})
    {
        const QFileInfo final(finalPath);
        m_pictureFolderName = final.completeBaseName() + QStringLiteral(" files");
        m_pictureFolder = final.absoluteDir().filePath(m_pictureFolderName);
        write(QStringLiteral("# Dayloom\n"));
    }

    void page(const ExportedPage &page) override
    {
        const PageGrid &grid = *page.grid;
        // Each page is a second-level heading under the document's single first-level one.
        write(QStringLiteral("\n## ") + markdownEscaped(page.heading) + QStringLiteral("\n\n"));
        // Cells are rendered to Markdown with "<br>" for line breaks so that each keeps to one
        // table row; text areas are written separately below.
        const PageTable table = pageTable(
            grid, [](const QString &text) { return markdownOfMarkup(text, QStringLiteral("<br>")); },
            [&grid](int column, int row) { return isTextArea(grid, column, row); });
        for (qsizetype r = 0; r < table.cells.size(); ++r) {
            // One field per column, each cell placed at its first column; columns a cell spans or
            // that hold no cell stay empty.
            QStringList fields(table.columns.size());
            for (const TableCell &cell : table.cells[r])
                fields[cell.first] = cell.text.trimmed();
            write(QStringLiteral("| ") + fields.join(QStringLiteral(" | ")) + QStringLiteral(" |\n"));
            // The separator after the first row makes it the header; for three columns it reads "|
            // --- | --- | --- |".
            if (r == 0)
                write(QStringLiteral("|") + QStringLiteral(" --- |").repeated(table.columns.size()) + u'\n');
        }
        for (const QPoint &area : textAreas(grid)) {
            write(QStringLiteral("\n### ") + markdownEscaped(areaTitle(grid, area.x(), area.y())) +
                  QStringLiteral("\n\n"));
            const QString text = grid.text(area.x(), area.y());
            if (isRtf(text)) {
                QTextDocument doc;
                // Pictures are linked relative to the document, so the folder must stay beside it.
                const QString link = QString::fromUtf8(QUrl::toPercentEncoding(m_pictureFolderName)) + u'/';
                prepareRichDocument(doc, text, m_pictureFolder, link, fileStem(page.file), m_pictures);
                write(doc.toMarkdown(QTextDocument::MarkdownDialectGitHub).trimmed() + u'\n');
            } else {
                // Each line a line of its own: a hard break at the end of all but the last.
                write(lines(markdownOfMarkup(text, QStringLiteral("\\\n"))).trimmed() + u'\n');
            }
        }
    }

private:
    QString m_pictureFolderName;
    QString m_pictureFolder;
    // Shared by all pages, so the numbering of picture files keeps going from one page to the
    // next.
    int m_pictures = 0;
};

// -------------------------------------------------------------------- HTML

const char kHtmlHead[] = R"(<!DOCTYPE html>
<html lang="en">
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

class HtmlWriter final : public DocumentWriter {
public:
    explicit HtmlWriter(const QString &target) : DocumentWriter(target, QStringLiteral("</body>\n</html>\n"))
    {
        // The head opens the body; the ending given to DocumentWriter closes it in finish.
        write(QString::fromUtf8(kHtmlHead));
    }

    void page(const ExportedPage &page) override
    {
        const PageGrid &grid = *page.grid;
        write(QStringLiteral("<section class=\"page\">\n<h2>") + htmlEscaped(page.heading) + QStringLiteral("</h2>\n"));
        // No text renderer is given: each cell is written by cellHtml straight from the grid's
        // text.
        const PageTable table =
            pageTable(grid, {}, [&grid](int column, int row) { return isTextArea(grid, column, row); });
        if (!table.cells.isEmpty()) {
            write(QStringLiteral("<table>\n"));
            for (const QList<TableCell> &row : table.cells) {
                write(QStringLiteral("<tr>"));
                // next walks the row's cells, which must be in column order; i moves on by a
                // cell's count, and each gap gets an empty td. With four columns and cells at 0
                // (count 2) and 3 this writes a cell, an empty td, then a cell.
                int next = 0;
                for (int i = 0; i < table.columns.size();) {
                    if (next < row.size() && row[next].first == i) {
                        const TableCell &cell = row[next++];
                        write(cellHtml(grid, cell));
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
            write(QStringLiteral("<h3>") + htmlEscaped(areaTitle(grid, area.x(), area.y())) +
                  QStringLiteral("</h3>\n"));
            const QString text = grid.text(area.x(), area.y());
            if (isRtf(text)) {
                QTextDocument doc;
                int pictures = 0;
                // No folder, so every picture is embedded as a data URL and the HTML stays one
                // file.
                prepareRichDocument(doc, text, {}, {}, {}, pictures);
                QString html = doc.toHtml();
                // Keeps only what lies between the body tag and "</body>"; if either cannot be
                // found the whole generated HTML is kept.
                const qsizetype start = html.indexOf(QLatin1String("<body"));
                const qsizetype open = start < 0 ? -1 : html.indexOf(u'>', start);
                const qsizetype end = html.lastIndexOf(QLatin1String("</body>"));
                if (open >= 0 && end > open)
                    html = html.mid(open + 1, end - open - 1);
                write(QStringLiteral("<div class=\"area\">") + html + QStringLiteral("</div>\n"));
            } else {
                // Plain areas keep their line breaks as "<br>" inside one paragraph.
                write(QStringLiteral("<p>") + htmlOfMarkup(text).replace(u'\n', QLatin1String("<br>\n")) +
                      QStringLiteral("</p>\n"));
            }
        }
        write(QStringLiteral("</section>\n"));
    }

private:
    QString cellHtml(const PageGrid &grid, const TableCell &cell) const
    {
        // A heading or check class takes the place of an alignment class; bold is skipped for
        // headings, which the stylesheet already makes bold.
        const PageCell &c = grid.cell(cell.gridCell.x(), cell.gridCell.y());
        QStringList classes;
        if (c.kind == CellKind::Heading)
            classes << QStringLiteral("heading");
        else if (c.kind == CellKind::Check)
            classes << QStringLiteral("check");
        else if (c.alignment == CellAlignment::Right)
            classes << QStringLiteral("right");
        else if (c.alignment == CellAlignment::Centre)
            classes << QStringLiteral("centre");
        if (c.style.testFlag(Bold) && c.kind != CellKind::Heading)
            classes << QStringLiteral("bold");
        QString open = QStringLiteral("<td");
        if (cell.count > 1)
            open += QStringLiteral(" colspan=\"%1\"").arg(cell.count);
        if (!classes.isEmpty())
            open += QStringLiteral(" class=\"") + classes.join(u' ') + u'"';
        QStringList style;
        // Headings keep the stylesheet's background; other cells carry their own as an inline
        // style.
        if (c.background.isValid() && c.kind != CellKind::Heading)
            style << QStringLiteral("background:") + c.background.name();
        if (c.fontColour.isValid())
            style << QStringLiteral("color:") + c.fontColour.name();
        if (!style.isEmpty())
            open += QStringLiteral(" style=\"") + style.join(u';') + u'"';
        return open + u'>' +
               htmlOfMarkup(grid.text(cell.gridCell.x(), cell.gridCell.y())).replace(u'\n', QLatin1String("<br>")) +
               QStringLiteral("</td>");
    }
};

// -------------------------------------------------------------------- JSON

class JsonWriter final : public DocumentWriter {
public:
    // No ending: the whole file is written in finish.
    explicit JsonWriter(const QString &target) : DocumentWriter(target, {}) {}

    void page(const ExportedPage &page) override
    {
        const PageGrid &grid = *page.grid;
        QJsonArray cells;
        for (int row = 0; row < grid.rowCount(); ++row)
            for (int column = 0; column < grid.columnCount(); ++column) {
                // Cells covered by another cell's span and empty cells are left out.
                if (grid.isCovered(column, row) || grid.text(column, row).isEmpty())
                    continue;
                const QString raw = grid.text(column, row);
                QJsonObject cell{{QStringLiteral("col"), column},
                                 {QStringLiteral("row"), row},
                                 {QStringLiteral("kind"), cellKindName(grid.kind(column, row))},
                                 {QStringLiteral("text"), lines(cellPlainText(raw))}};
                const QSize span = grid.span(column, row);
                if (span.width() > 1 || span.height() > 1) {
                    cell.insert(QStringLiteral("cols"), span.width());
                    cell.insert(QStringLiteral("rows"), span.height());
                }
                // "markup" is added only when the raw text differs from the plain text; both are
                // normalised by lines, so a difference in line endings alone does not add it.
                if (lines(raw) != cell.value(QStringLiteral("text")).toString())
                    cell.insert(QStringLiteral("markup"), lines(raw));
                cells.append(cell);
            }
        QJsonObject object{
            {QStringLiteral("kind"), planName(page.kind)},
            {QStringLiteral("caption"), planTitle(page.kind)},
            {QStringLiteral("date"), page.date.isValid() ? QJsonValue(page.date.toString(Qt::ISODate)) : QJsonValue()},
            {QStringLiteral("file"), page.file},
            {QStringLiteral("columns"), grid.columnCount()},
            {QStringLiteral("rows"), grid.rowCount()},
            {QStringLiteral("cells"), cells}};
        m_pages.append(object);
    }

    bool finish(QString &error) override
    {
        // All pages are written as one indented array, then the base checks the file and adds
        // nothing after it.
        write(QString::fromUtf8(QJsonDocument(m_pages).toJson(QJsonDocument::Indented)));
        return DocumentWriter::finish(error);
    }

private:
    QJsonArray m_pages;
};

// --------------------------------------------------------------------- CSV

class CsvWriter final : public PageWriter {
public:
    // For CSV the target is a folder, into which each page gets a file of its own.
    explicit CsvWriter(const QString &folder) : m_folder(folder) {}

    void page(const ExportedPage &page) override
    {
        const PageGrid &grid = *page.grid;
        // Amounts of a finance page also as numbers, in a column after the page's
        // own for each column that holds any.
        const CellNumberReader reader;
        QList<int> numberColumns;
        QHash<int, double> numbers; // by column * rows + row
        if (isFinance(page.kind)) {
            for (int column = 0; column < grid.columnCount(); ++column) {
                bool any = false;
                for (int row = 0; row < grid.rowCount(); ++row) {
                    const QString text = grid.text(column, row);
                    // Covered cells, headings and text with no digit at all are skipped before the
                    // reader is tried.
                    if (grid.isCovered(column, row) || grid.kind(column, row) == CellKind::Heading ||
                        !std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }))
                        continue;
                    if (const auto value = reader.read(withoutMarkup(text))) {
                        numbers.insert(column * grid.rowCount() + row, *value);
                        any = true;
                    }
                }
                if (any)
                    numberColumns << column;
            }
        }
        // Trailing empty rows are dropped; a page with none but empty rows gives an empty file.
        int lastRow = grid.rowCount() - 1;
        while (lastRow >= 0 && rowIsEmpty(grid, lastRow))
            --lastRow;
        QString out;
        for (int row = 0; row <= lastRow; ++row) {
            QStringList fields;
            for (int column = 0; column < grid.columnCount(); ++column)
                fields << (grid.isCovered(column, row) ? QString()
                                                       : csvField(lines(cellPlainText(grid.text(column, row)))));
            for (int column : std::as_const(numberColumns)) {
                const auto found = numbers.constFind(column * grid.rowCount() + row);
                // A value found is written with two decimals; otherwise the first row gets the
                // column's heading with " (number)" added, and other rows an empty field.
                if (found != numbers.constEnd())
                    fields << QString::number(*found, 'f', 2);
                else if (row == 0 && grid.kind(column, 0) == CellKind::Heading && !grid.text(column, 0).isEmpty())
                    fields << csvField(cellPlainText(grid.text(column, 0)) + QStringLiteral(" (number)"));
                else
                    fields << QString();
            }
            // Records end in "\r\n", as CSV usually has them.
            out += fields.join(u',') + QStringLiteral("\r\n");
        }
        QString name = QFileInfo(page.file).completeBaseName();
        QString unique = name;
        // Names are compared case-insensitively: pages named "Week" and "week" give "Week.csv" and
        // "week (2).csv".
        for (int n = 2; m_names.contains(unique.toLower()); ++n)
            unique = QStringLiteral("%1 (%2)").arg(name).arg(n);
        m_names.insert(unique.toLower());
        QFile file(QDir(m_folder).filePath(unique + QStringLiteral(".csv")));
        // A failure is kept and later pages are still written; m_error holds the most recent one,
        // which finish returns.
        if (!file.open(QIODevice::WriteOnly) || file.write(out.toUtf8()) < 0 || !file.flush())
            m_error = file.errorString();
    }

    bool finish(QString &error) override
    {
        error = m_error;
        return m_error.isEmpty();
    }

private:
    static bool rowIsEmpty(const PageGrid &grid, int row)
    {
        for (int column = 0; column < grid.columnCount(); ++column)
            if (!grid.isCovered(column, row) && !grid.text(column, row).trimmed().isEmpty())
                return false;
        return true;
    }

    QString m_folder;
    QSet<QString> m_names;
    QString m_error;
};

} // namespace

// A text area is an uncovered editable cell that spans more than one row or holds rich text.
bool isTextArea(const PageGrid &grid, int column, int row)
{
    return !grid.isCovered(column, row) && grid.kind(column, row) == CellKind::Editable &&
           (grid.span(column, row).height() > 1 || isRtf(grid.text(column, row)));
}

QString markdownOfMarkup(const QString &cellText, const QString &lineBreak)
{
    QString out;
    for (const Run &run : runsOf(cellText)) {
        // Blanks stay outside the marks, where Markdown wants them.
        QString text = run.text;
        qsizetype lead = 0;
        while (lead < text.size() && text[lead].isSpace())
            ++lead;
        qsizetype trail = 0;
        // The trailing count stops at the leading blanks, so an all-blank run counts once: "   "
        // gives lead 3, trail 0 and an empty body.
        while (trail < text.size() - lead && text[text.size() - 1 - trail].isSpace())
            ++trail;
        const QString before = text.left(lead);
        const QString after = text.right(trail);
        QString body = markdownEscaped(text.mid(lead, text.size() - lead - trail));
        // Marks only go around text; an all-blank run is written bare, never as "** **".
        if (!body.isEmpty()) {
            // Strike ends up innermost and the link outermost: bold italic "hi" becomes
            // "***hi***".
            if (run.strike)
                body = QStringLiteral("~~") + body + QStringLiteral("~~");
            if (run.italic)
                body = u'*' + body + u'*';
            if (run.bold)
                body = QStringLiteral("**") + body + QStringLiteral("**");
            if (!run.link.isEmpty() && isSafeLink(run.link))
                body = u'[' + body + QStringLiteral("](<") + QString(run.link).replace(u'>', QLatin1String("%3E")) +
                       QStringLiteral(">)");
        }
        out += before + body + after;
    }
    // Line breaks are made uniform after all runs are joined, then replaced with the caller's
    // break, such as "<br>" in a table or a backslash break in text.
    return lines(out).replace(u'\n', lineBreak);
}

QString htmlOfMarkup(const QString &cellText)
{
    // Rich text in a cell is reduced to its plain text, escaped.
    if (isRtf(cellText))
        return htmlEscaped(lines(cellPlainText(cellText)));
    QString out;
    for (const Run &run : runsOf(cellText)) {
        // Unlike Markdown, HTML keeps highlight and underline, with bold outermost but inside any
        // link.
        QString body = htmlEscaped(lines(run.text));
        if (run.highlight)
            body = QStringLiteral("<mark>") + body + QStringLiteral("</mark>");
        if (run.underline)
            body = QStringLiteral("<u>") + body + QStringLiteral("</u>");
        if (run.strike)
            body = QStringLiteral("<s>") + body + QStringLiteral("</s>");
        if (run.italic)
            body = QStringLiteral("<i>") + body + QStringLiteral("</i>");
        if (run.bold)
            body = QStringLiteral("<b>") + body + QStringLiteral("</b>");
        if (!run.link.isEmpty() && isSafeLink(run.link))
            body = QStringLiteral("<a href=\"") + htmlEscaped(run.link) + QStringLiteral("\">") + body +
                   QStringLiteral("</a>");
        out += body;
    }
    return out;
}

QString csvField(const QString &text)
{
    // Left bare unless it holds a comma, quote or line break; otherwise quoted with inner quotes
    // doubled, so He said "hi", ok becomes "He said ""hi"", ok".
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    return u'"' + QString(text).replace(u'"', QLatin1String("\"\"")) + u'"';
}

// What target names depends on the format: a file for Markdown, HTML and JSON, a folder for CSV.
// finalPath is used only by Markdown. The Text format gives no writer.
std::unique_ptr<PageWriter> makePageWriter(ExportFormat format, const QString &target, const QString &finalPath)
{
    switch (format) {
    case ExportFormat::Markdown:
        return std::make_unique<MarkdownWriter>(target, finalPath);
    case ExportFormat::Html:
        return std::make_unique<HtmlWriter>(target);
    case ExportFormat::Json:
        return std::make_unique<JsonWriter>(target);
    case ExportFormat::Csv:
        return std::make_unique<CsvWriter>(target);
    case ExportFormat::Text:
        break;
    }
    return nullptr;
}

} // namespace dayloom
