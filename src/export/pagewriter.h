#pragma once

// What every writer of the structured exports is: one page at a time into a
// document (Markdown, HTML, JSON) or a folder of files (CSV). Each format has
// a file of its own. Internal to the export.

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

// A writer of one format, given the pages one at a time.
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

// The writer of a structured format; none for the text archive.
std::unique_ptr<PageWriter> makePageWriter(ExportFormat format, const WriterSetup &setup);

// True when a file beginning with `head` is what this export writes in `format` (Markdown, HTML, JSON, iCalendar).
bool isExportFileStart(ExportFormat format, QByteArrayView head);

} // namespace dayloom
