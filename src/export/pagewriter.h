#pragma once

// The writers of the structured exports: one page at a time into a document
// (Markdown, HTML, JSON) or a folder of files (CSV). Internal to the export.

#include "structuredexport.h"

#include <pages/pagegrid.h>

#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QStringList>

#include <memory>

namespace dayloom {

struct ExportedPage {
    tplantype kind = dailydiary;
    QDate date;      // invalid for an undated page
    QString file;    // the plan file, full path
    QString heading; // "Daily Diary - Wednesday, 13 March 2024", "Cash Book - budget"
    const PageGrid *grid = nullptr;
};

// Where a writer puts its output, and what its links may point to.
struct WriterSetup {
    QString target;        // a temporary file, or the temporary folder for CSV
    QString pictureFolder; // Markdown: the temporary folder for its pictures
    QString pictureLink;   // Markdown: what links a picture, before its file name ("pages%20files/")
    QString planFolder;    // file links inside it are kept
};

class PageWriter {
public:
    virtual ~PageWriter() = default;
    virtual void page(const ExportedPage &page) = 0;
    // Writes what is left; false with `error` set when the output could not be written.
    virtual bool finish(QString &error) = 0;
    // The first failed write, at once: the export stops there.
    QString error() const { return m_error; }
    // "PATH (picture 2: why)" for each picture left out.
    const QStringList &failedPictures() const { return m_failedPictures; }
    // The files written into the pictures' folder.
    const QStringList &pictureFiles() const { return m_pictureFiles; }

protected:
    QString m_error;
    QStringList m_failedPictures;
    QStringList m_pictureFiles;
};

std::unique_ptr<PageWriter> makePageWriter(ExportFormat format, const WriterSetup &setup);
// The CSV export's writer: a folder of one file per page (csvwriter.cpp).
std::unique_ptr<PageWriter> makeCsvWriter(const WriterSetup &setup);

// True when a file beginning with `head` is what this export writes in `format` (Markdown, HTML, JSON).
bool isExportFileStart(ExportFormat format, QByteArrayView head);

// A tall area of a page to write in (the diary, the notes): an editable merge
// over several rows, or a cell of rich text.
// Documents show such areas as paragraphs under the page's table.
bool isTextArea(const PageGrid &grid, int column, int row);

// Markdown of a cell's markup: bold, italic, strike-out, links; characters
// Markdown would read as syntax escaped; line breaks as `lineBreak`.
QString markdownOfMarkup(const QString &cellText, const QString &lineBreak, const QString &planFolder = {});

// HTML of a cell's markup, escaped; links only to web and mail addresses and files inside the plan folder.
QString htmlOfMarkup(const QString &cellText, const QString &planFolder = {});

// Line breaks as "\n", however the cell or its markup wrote them.
QString withLineFeeds(QString text);

// One CSV field (RFC 4180): quoted when it holds a comma, a quote or a line break; a
// field that starts as a formula would ("=", "+", "-", "@", a tab or CR) starts with an apostrophe.
QString csvField(const QString &text);

} // namespace dayloom
