/*
 * Maps an export format to its page writer and to its check of a file's first bytes.
 * makePageWriter gives nullptr for the plain-text format. isExportFileStart returns false for both
 * text and CSV.
 */
#include "pagewriter.h"

#include "csvwriter.h"
#include "htmlwriter.h"
#include "icalendarwriter.h"
#include "jsonwriter.h"
#include "markdownwriter.h"

namespace dayloom {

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
        return std::make_unique<CsvWriter>(setup);
    case ExportFormat::ICalendar:
        return std::make_unique<ICalendarWriter>(setup);
    case ExportFormat::Text:
        // The text format has no page writer here, so callers get nullptr.
        break;
    }
    return nullptr;
}

bool isExportFileStart(ExportFormat format, QByteArrayView head)
{
    switch (format) {
    case ExportFormat::Markdown:
        return MarkdownWriter::isFileStart(head);
    case ExportFormat::Html:
        return HtmlWriter::isFileStart(head);
    case ExportFormat::Json:
        return JsonWriter::isFileStart(head);
    case ExportFormat::ICalendar:
        return ICalendarWriter::isFileStart(head);
    case ExportFormat::Csv:
    // CSV and text have no file-start check here.
    case ExportFormat::Text:
        break;
    }
    return false;
}

} // namespace dayloom
