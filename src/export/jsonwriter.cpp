/*
 * Writes the export as one JSON array with one object per page, streamed so that only one page is
 * held at a time. The constructor writes the opening "[" and passes "\n]\n" to DocumentWriter as
 * its closing text. Each page() call appends one indented element holding the page's kind, English
 * caption, ISO date or null, file, grid size and a list of cells. Only top-left, non-empty cells
 * are listed. isFileStart recognises the opening of this output, whether the array is empty or
 * not.
 */
#include "jsonwriter.h"

#include "cellconversion.h"

#include <editing/markup/markup.h>
#include <planner/plancatalogue.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace dayloom {

JsonWriter::JsonWriter(const WriterSetup &setup) : DocumentWriter(setup, QStringLiteral("\n]\n"))
{
    write(QStringLiteral("["));
}

void JsonWriter::page(const ExportedPage &page)
{
    const PageGrid &grid = *page.grid;
    QJsonArray cells;
    for (int row = 0; row < grid.rowCount(); ++row)
        for (int column = 0; column < grid.columnCount(); ++column) {
            // A covered cell belongs to a merge already listed at its top-left cell, so skipping
            // it lists each merge once.
            if (grid.isCovered(column, row) || grid.text(column, row).isEmpty())
                continue;
            const QString raw = grid.text(column, row);
            QJsonObject cell{{QStringLiteral("col"), column},
                             {QStringLiteral("row"), row},
                             {QStringLiteral("kind"), cellKindName(grid.kind(column, row))},
                             {QStringLiteral("text"), withLineFeeds(cellPlainText(raw))}};
            const QSize span = grid.span(column, row);
            // "cols" and "rows" appear only for a merge; a single cell leaves them out.
            if (span.width() > 1 || span.height() > 1) {
                cell.insert(QStringLiteral("cols"), span.width());
                cell.insert(QStringLiteral("rows"), span.height());
            }
            // "markup" is added only when the raw text differs from its plain text once both use
            // line feeds, so a plain cell carries "text" alone.
            if (withLineFeeds(raw) != cell.value(QStringLiteral("text")).toString())
                cell.insert(QStringLiteral("markup"), withLineFeeds(raw));
            cells.append(cell);
        }
    QJsonObject object{
        {QStringLiteral("kind"), planName(page.kind)},
        {QStringLiteral("caption"), planTitleInEnglish(page.kind)},
        {QStringLiteral("date"), page.date.isValid() ? QJsonValue(page.date.toString(Qt::ISODate)) : QJsonValue()},
        {QStringLiteral("file"), page.file},
        {QStringLiteral("columns"), grid.columnCount()},
        {QStringLiteral("rows"), grid.rowCount()},
        {QStringLiteral("cells"), cells}};
    // Indented one step as an element of the array; its own line end goes, the separator follows.
    QByteArray json = QJsonDocument(object).toJson(QJsonDocument::Indented);
    // Drops the newline that toJson puts at the end, then indents every following line by four
    // spaces.
    json.chop(1);
    json.replace("\n", "\n    ");
    // m_first puts no comma before the first element, which follows "[" directly.
    write((m_first ? QStringLiteral("\n    ") : QStringLiteral(",\n    ")) + QString::fromUtf8(json));
    m_first = false;
}

bool JsonWriter::isFileStart(QByteArrayView head)
{
    // QJsonObject keeps its keys sorted, so "caption" is always the first key of a page object.
    return head == "[\n]\n" || head.startsWith("[\n    {\n        \"caption\"");
}

} // namespace dayloom
