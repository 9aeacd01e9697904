#include "pagewriter.h"

#include "cellconversion.h"
#include "exporttarget.h"
#include "pagetable.h"

#include <editing/markup/markup.h>
#include <editing/rtf/rtf.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace dayloom {

namespace {

// A stretch of a cell's visible text with one set of formats.
struct Run {
    QString text;
    bool bold = false, italic = false, strike = false, underline = false, highlight = false;
    QString link;
    bool sameLook(const Run &o) const
    {
        return bold == o.bold && italic == o.italic && strike == o.strike && underline == o.underline &&
               highlight == o.highlight && link == o.link;
    }
};

QList<Run> runsOf(const QString &cellText)
{
    const CellMarkup markup = parseMarkup(cellText);
    QList<Run> chars(markup.text.size());
    for (qsizetype i = 0; i < markup.text.size(); ++i)
        chars[i].text = markup.text[i];
    for (const QTextLayout::FormatRange &range : markup.formats) {
        const QTextCharFormat &f = range.format;
        for (int i = std::max(0, range.start); i < std::min<qsizetype>(range.start + range.length, chars.size()); ++i) {
            Run &c = chars[i];
            c.bold |= f.hasProperty(QTextFormat::FontWeight) && f.fontWeight() > QFont::Normal;
            c.italic |= f.fontItalic();
            c.strike |= f.fontStrikeOut();
            c.underline |= f.fontUnderline();
            c.highlight |= f.hasProperty(QTextFormat::BackgroundBrush);
        }
    }
    for (const MarkupLink &link : markup.links)
        for (int i = std::max(0, link.start); i < std::min<qsizetype>(link.start + link.length, chars.size()); ++i) {
            chars[i].link = link.target;
            chars[i].underline = false; // a link's own look
        }
    QList<Run> runs;
    for (const Run &c : std::as_const(chars)) {
        if (!runs.isEmpty() && runs.last().sameLook(c))
            runs.last().text += c.text;
        else
            runs.append(c);
    }
    return runs;
}

} // namespace

QString withLineFeeds(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    return text;
}

namespace {

QString htmlEscaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// The title of a text area: the heading just above it, else "Notes".
QString areaTitle(const PageGrid &grid, int column, int row)
{
    if (row > 0) {
        const QPoint above = grid.mergeOwner(column, row - 1);
        if (grid.kind(above.x(), above.y()) == CellKind::Heading) {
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
    for (int row = 0; row < grid.rowCount(); ++row)
        for (int column = 0; column < grid.columnCount(); ++column)
            if (isTextArea(grid, column, row) && !cellPlainText(grid.text(column, row)).trimmed().isEmpty())
                areas << QPoint(column, row);
    return areas;
}

constexpr char kMarkdownStart[] = "# Dayloom\n";

// "dailydiary 2024-03-13.txt (picture 2: 30000 x 30000 pixels, too large to read)"
QString pictureName(const QString &pageFile, int number, const QString &why)
{
    return QStringLiteral("%1 (picture %2: %3)").arg(pageFile).arg(number).arg(why);
}

QString fileStem(const QString &file)
{
    QString stem = QFileInfo(file).completeBaseName();
    for (QChar &c : stem)
        if (!c.isLetterOrNumber() && c != u'-' && c != u'_')
            c = u'-';
    return stem;
}

// A writer of one document file, which ends with `ending`. The first failed
// write is kept as the error; nothing more is written after it.
class DocumentWriter : public PageWriter {
public:
    DocumentWriter(const WriterSetup &setup, QString ending) : m_file(setup.target), m_ending(std::move(ending))
    {
        if (!m_file.open(QIODevice::WriteOnly))
            m_error = writeFailureText(m_file);
    }

    bool finish(QString &error) override
    {
        write(m_ending);
        if (m_error.isEmpty() && !m_file.flush())
            m_error = writeFailureText(m_file);
        m_file.close();
        if (m_error.isEmpty() && m_file.error() != QFileDevice::NoError)
            m_error = writeFailureText(m_file);
        error = m_error;
        return m_error.isEmpty();
    }

protected:
    void write(const QString &text)
    {
        if (!m_error.isEmpty())
            return;
        const QByteArray bytes = text.toUtf8();
        if (m_file.write(bytes) != bytes.size())
            m_error = writeFailureText(m_file);
    }

private:
    QFile m_file;
    QString m_ending;
};

// ---------------------------------------------------------------- Markdown

class MarkdownWriter final : public DocumentWriter {
public:
    explicit MarkdownWriter(const WriterSetup &setup) : DocumentWriter(setup, {}), m_setup(setup)
    {
        write(QString::fromLatin1(kMarkdownStart));
    }

    void page(const ExportedPage &page) override
    {
        const PageGrid &grid = *page.grid;
        write(QStringLiteral("\n## ") + markdownEscaped(page.heading) + QStringLiteral("\n\n"));
        const QString planFolder = m_setup.planFolder;
        const PageTable table = pageTable(
            grid,
            [&planFolder](const QString &text) { return markdownOfMarkup(text, QStringLiteral("<br>"), planFolder); },
            [&grid](int column, int row) { return isTextArea(grid, column, row); });
        for (qsizetype r = 0; r < table.cells.size(); ++r) {
            QStringList fields(table.columns.size());
            for (const TableCell &cell : table.cells[r])
                fields[cell.first] = cell.text.trimmed();
            write(QStringLiteral("| ") + fields.join(QStringLiteral(" | ")) + QStringLiteral(" |\n"));
            if (r == 0)
                write(QStringLiteral("|") + QStringLiteral(" --- |").repeated(table.columns.size()) + u'\n');
        }
        for (const QPoint &area : textAreas(grid)) {
            write(QStringLiteral("\n### ") + markdownEscaped(areaTitle(grid, area.x(), area.y())) +
                  QStringLiteral("\n\n"));
            const QString text = grid.text(area.x(), area.y());
            if (isRtf(text)) {
                int number = 0;
                write(markdownOfRichText(
                          text, planFolder,
                          [&](const rtf::Picture &picture) { return savePicture(page.file, ++number, picture); }) +
                      u'\n');
            } else {
                // Each line a line of its own: a hard break at the end of all but the last.
                write(withLineFeeds(markdownOfMarkup(text, QStringLiteral("\\\n"), planFolder)).trimmed() + u'\n');
            }
        }
    }

private:
    // The picture as a file of the pictures' folder; its link, or empty when it was left out.
    QString savePicture(const QString &pageFile, int number, const rtf::Picture &picture)
    {
        QString why;
        const auto bounded = boundedPicture(picture, why);
        if (!bounded) {
            m_failedPictures << pictureName(pageFile, number, why);
            return {};
        }
        if (!m_error.isEmpty())
            return {};
        const QString name = QStringLiteral("%1-%2.%3")
                                 .arg(fileStem(pageFile))
                                 .arg(++m_pictures)
                                 .arg(bounded->format == "jpeg" ? QStringLiteral("jpg") : QStringLiteral("png"));
        QDir().mkpath(m_setup.pictureFolder);
        QFile file(QDir(m_setup.pictureFolder).filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bounded->bytes) != bounded->bytes.size() || !file.flush()) {
            m_error = writeFailureText(file);
            return {};
        }
        file.close();
        if (file.error() != QFileDevice::NoError) {
            m_error = writeFailureText(file);
            return {};
        }
        m_pictureFiles << name;
        return m_setup.pictureLink + QString::fromUtf8(QUrl::toPercentEncoding(name));
    }

    WriterSetup m_setup;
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
    explicit HtmlWriter(const WriterSetup &setup)
        : DocumentWriter(setup, QStringLiteral("</body>\n</html>\n")), m_planFolder(setup.planFolder)
    {
        write(QString::fromUtf8(kHtmlHead));
    }

    void page(const ExportedPage &page) override
    {
        const PageGrid &grid = *page.grid;
        write(QStringLiteral("<section class=\"page\">\n<h2>") + htmlEscaped(page.heading) + QStringLiteral("</h2>\n"));
        const PageTable table =
            pageTable(grid, {}, [&grid](int column, int row) { return isTextArea(grid, column, row); });
        if (!table.cells.isEmpty()) {
            write(QStringLiteral("<table>\n"));
            for (const QList<TableCell> &row : table.cells) {
                write(QStringLiteral("<tr>"));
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
                // Pictures go inside the one page, as data.
                int number = 0;
                const auto embed = [&](const rtf::Picture &picture) {
                    ++number;
                    QString why;
                    const auto bounded = boundedPicture(picture, why);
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
                write(QStringLiteral("<p>") + htmlOfMarkup(text, m_planFolder).replace(u'\n', QLatin1String("<br>\n")) +
                      QStringLiteral("</p>\n"));
            }
        }
        write(QStringLiteral("</section>\n"));
    }

private:
    QString cellHtml(const PageGrid &grid, const TableCell &cell) const
    {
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
        if (c.background.isValid() && c.kind != CellKind::Heading)
            style << QStringLiteral("background:") + c.background.name();
        if (c.fontColour.isValid())
            style << QStringLiteral("color:") + c.fontColour.name();
        if (!style.isEmpty())
            open += QStringLiteral(" style=\"") + style.join(u';') + u'"';
        return open + u'>' +
               htmlOfMarkup(grid.text(cell.gridCell.x(), cell.gridCell.y()), m_planFolder)
                   .replace(u'\n', QLatin1String("<br>")) +
               QStringLiteral("</td>");
    }

    QString m_planFolder;
};

// -------------------------------------------------------------------- JSON

class JsonWriter final : public DocumentWriter {
public:
    // An array of pages, written one page at a time: memory is that of one page.
    explicit JsonWriter(const WriterSetup &setup) : DocumentWriter(setup, QStringLiteral("\n]\n"))
    {
        write(QStringLiteral("["));
    }

    void page(const ExportedPage &page) override
    {
        const PageGrid &grid = *page.grid;
        QJsonArray cells;
        for (int row = 0; row < grid.rowCount(); ++row)
            for (int column = 0; column < grid.columnCount(); ++column) {
                if (grid.isCovered(column, row) || grid.text(column, row).isEmpty())
                    continue;
                const QString raw = grid.text(column, row);
                QJsonObject cell{{QStringLiteral("col"), column},
                                 {QStringLiteral("row"), row},
                                 {QStringLiteral("kind"), cellKindName(grid.kind(column, row))},
                                 {QStringLiteral("text"), withLineFeeds(cellPlainText(raw))}};
                const QSize span = grid.span(column, row);
                if (span.width() > 1 || span.height() > 1) {
                    cell.insert(QStringLiteral("cols"), span.width());
                    cell.insert(QStringLiteral("rows"), span.height());
                }
                if (withLineFeeds(raw) != cell.value(QStringLiteral("text")).toString())
                    cell.insert(QStringLiteral("markup"), withLineFeeds(raw));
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
        // Indented one step as an element of the array; its own line end goes, the separator follows.
        QByteArray json = QJsonDocument(object).toJson(QJsonDocument::Indented);
        json.chop(1);
        json.replace("\n", "\n    ");
        write((m_first ? QStringLiteral("\n    ") : QStringLiteral(",\n    ")) + QString::fromUtf8(json));
        m_first = false;
    }

private:
    bool m_first = true;
};

} // namespace

bool isTextArea(const PageGrid &grid, int column, int row)
{
    return !grid.isCovered(column, row) && grid.kind(column, row) == CellKind::Editable &&
           (grid.span(column, row).height() > 1 || isRtf(grid.text(column, row)));
}

QString markdownOfMarkup(const QString &cellText, const QString &lineBreak, const QString &planFolder)
{
    QString out;
    for (const Run &run : runsOf(cellText))
        out += markdownSpan(run.text, run.bold, run.italic, run.strike, exportableLink(run.link, planFolder));
    return withLineFeeds(out).replace(u'\n', lineBreak);
}

QString htmlOfMarkup(const QString &cellText, const QString &planFolder)
{
    if (isRtf(cellText))
        return htmlEscaped(withLineFeeds(cellPlainText(cellText)));
    QString out;
    for (const Run &run : runsOf(cellText)) {
        QString body = htmlEscaped(withLineFeeds(run.text));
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
        const QString link = exportableLink(run.link, planFolder);
        if (!link.isEmpty())
            body = QStringLiteral("<a href=\"") + htmlEscaped(link) + QStringLiteral("\">") + body +
                   QStringLiteral("</a>");
        out += body;
    }
    return out;
}

QString csvField(const QString &text)
{
    // A spreadsheet runs a field that starts like a formula; an apostrophe before it keeps it text.
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    const QString field = !text.isEmpty() && formulaStarts.contains(text.front()) ? u'\'' + text : text;
    if (!field.contains(u',') && !field.contains(u'"') && !field.contains(u'\n') && !field.contains(u'\r'))
        return field;
    return u'"' + QString(field).replace(u'"', QLatin1String("\"\"")) + u'"';
}

std::unique_ptr<PageWriter> makePageWriter(ExportFormat format, const WriterSetup &setup)
{
    switch (format) {
    case ExportFormat::Markdown:
        return std::make_unique<MarkdownWriter>(setup);
    case ExportFormat::Html:
        return std::make_unique<HtmlWriter>(setup);
    case ExportFormat::Json:
        return std::make_unique<JsonWriter>(setup);
    case ExportFormat::Csv:
        return makeCsvWriter(setup);
    case ExportFormat::Text:
        break;
    }
    return nullptr;
}

bool isExportFileStart(ExportFormat format, QByteArrayView head)
{
    switch (format) {
    case ExportFormat::Markdown:
        return head.startsWith(kMarkdownStart);
    case ExportFormat::Html: {
        const QByteArrayView start(kHtmlHead);
        return head.startsWith(start.first(start.indexOf("<style>")));
    }
    case ExportFormat::Json:
        return head == "[\n]\n" || head.startsWith("[\n    {\n        \"caption\"");
    case ExportFormat::Csv:
    case ExportFormat::Text:
        break;
    }
    return false;
}

} // namespace dayloom
