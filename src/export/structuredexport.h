#pragma once

#include <planner/plancatalogue.h>

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace dayloom {

class Messages;

// The exports that keep a page's rows and columns, beside the plain text
// archive of every file.
enum class ExportFormat { Text, Markdown, Csv, Html, Json, ICalendar };

// "text", "markdown", "csv", "html", "json", "ics".
QString exportFormatName(ExportFormat format);
std::optional<ExportFormat> exportFormatFromName(QStringView name);
// What a person reads in a list of formats: "Markdown (one document)".
QString exportFormatCaption(ExportFormat format);
// A file for every format but CSV, which writes a folder of files.
inline bool exportsToFolder(ExportFormat format)
{
    return format == ExportFormat::Csv;
}

struct StructuredExportRequest {
    QString sourceFolder; // the plan folder
    ExportFormat format = ExportFormat::Markdown;
    QString output;         // the file, or the folder for CSV
    QDate from, to;         // the dated pages' range; an invalid date leaves that end open
    QList<tplantype> kinds; // empty: every kind
    bool overwrite = false; // replace an earlier export at `output`
    bool dailyDiaryMenu = false;
    QDate today = QDate::currentDate(); // the day the pages are laid out for ("today" in bold)
    // Called after every page with the number done; false cancels.
    std::function<bool(int processed)> processed;
};

struct StructuredExportResult {
    enum Outcome { Completed, Cancelled, Failed, Exists };
    Outcome outcome = Failed;
    int exported = 0;
    int failed = 0;
    int conflictCopies = 0; // sync tools' conflict copies, left out
    QStringList failedFiles;
    QStringList failedPictures; // "PATH (picture 2: why)": pictures left out of pages that were exported
    QString message;            // the closing message and its detail, as the text export gives them
    QString detail;
};

// Reads every plan file under the source folder that the request selects,
// dated pages by date and then the others by name, and writes them in the
// format. The output appears only when complete: it is written in a temporary
// folder beside it and moved into place, and the temporary folder never stays.
// A new file or folder is written, an empty folder filled; an earlier export
// (see exporttarget.h) is replaced only with `overwrite` (else Exists); anything
// else is refused with a message, and so is a failed write, naming the cause.
// Files that cannot be read are counted and named; the rest go on.
StructuredExportResult exportPages(const StructuredExportRequest &request, Messages &messages);

// iCalendar takes only the pages a calendar shows: daily and weekly diaries.
inline bool exportsOnlyDiaries(ExportFormat format)
{
    return format == ExportFormat::ICalendar;
}

// "Exports - 2024-03-13.md" (or a folder for CSV) in the Documents folder.
QString defaultStructuredExportPath(ExportFormat format, const QDate &today = QDate::currentDate());

} // namespace dayloom
