#pragma once

// The writers of the structured exports: one page at a time into a document
// (Markdown, HTML, JSON) or a folder of files (CSV). Internal to the export.

#include "structuredexport.h"

#include <pages/pagegrid.h>

#include <QDate>
#include <QString>

#include <memory>

namespace dayloom {

struct ExportedPage {
    tplantype kind = dailydiary;
    QDate date;      // invalid for an undated page
    QString file;    // the plan file, full path
    QString heading; // "Daily Diary - Wednesday, 13 March 2024", "Cash Book - budget"
    const PageGrid *grid = nullptr;
};

class PageWriter {
public:
    virtual ~PageWriter() = default;
    virtual void page(const ExportedPage &page) = 0;
    // Writes what is left; false with `error` set when the output could not be written.
    virtual bool finish(QString &error) = 0;
};

// `target` is where the writer puts its output (a temporary file, or the
// temporary folder for CSV); `finalPath` is where it will end up, which names
// the folder of pictures a Markdown document links to.
std::unique_ptr<PageWriter> makePageWriter(ExportFormat format, const QString &target, const QString &finalPath);

// A tall area of a page to write in (the diary, the notes): an editable merge
// over several rows, or a cell of rich text.
// Documents show such areas as paragraphs under the page's table.
bool isTextArea(const PageGrid &grid, int column, int row);

// Markdown of a cell's markup: bold, italic, strike-out, links; characters
// Markdown would read as syntax escaped; line breaks as `lineBreak`.
QString markdownOfMarkup(const QString &cellText, const QString &lineBreak);

// HTML of a cell's markup, escaped; links only to web, mail and file addresses.
QString htmlOfMarkup(const QString &cellText);

// One CSV field (RFC 4180): quoted when it holds a comma, a quote or a line break.
QString csvField(const QString &text);

} // namespace dayloom
