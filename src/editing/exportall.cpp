/*
 * Exports the plan pages found under a folder into one plain text file. ExportAllToText walks the
 * folder with FileSearch, turns each file into a headed text block through ExportFileToEntry, and
 * counts exported and failed files; the progress callback can cancel the walk. The entries are
 * then sorted by page date and written between start and end banners through a QSaveFile, which
 * replaces the output only when commit succeeds. The output is Windows-1252 unless some entry's
 * text does not fit it; then all of it is UTF-8 with a byte order mark.
 */
#include "exportall.h"

#include "filesearch.h"
#include "rtf.h"

#include <planner/cp1252.h>
#include <planner/filenaming.h>
#include <planner/helpers.h>
#include <planner/messages.h>
#include <planner/plancatalogue.h>
#include <planner/plandates.h>

#include <QDir>
#include <QFile>
#include <QSaveFile>


#include <algorithm>

namespace dayloom {

namespace {

const QByteArray kStartBanner = "\r\n------------------- START OF EXPORT -------------------\r\n\r\n\r\n";
const QByteArray kEndBanner = "\r\n------------------- END OF EXPORT -------------------\r\n\r\n";
const QString kRule = QStringLiteral("-------------------------------------\r\n");
const QString kLineBreakMarker = QStringLiteral("-_CRLF_-");
const QString kCrLf = QStringLiteral("\r\n");

// Lines of a plan file as its reader sees them: each ends at LF, a CR before it
// belongs to the line end.
class LineReader {
public:
    explicit LineReader(QByteArrayView data) : m_data(data) {}
    bool atEnd() const { return m_pos >= m_data.size(); }
    // Returns an empty view once the data is used up; a last line without LF runs to the end.
    // Example: "a\r\nb" gives a, then b.
    QByteArrayView next()
    {
        if (atEnd())
            return {};
        qsizetype end = m_data.indexOf('\n', m_pos);
        const qsizetype after = end < 0 ? m_data.size() : end + 1;
        if (end < 0)
            end = m_data.size();
        QByteArrayView line = m_data.sliced(m_pos, end - m_pos);
        if (line.endsWith('\r'))
            line.chop(1);
        m_pos = after;
        return line;
    }

private:
    QByteArrayView m_data;
    qsizetype m_pos = 0;
};

std::optional<int> wholeNumber(QByteArrayView line)
{
    bool ok = false;
    // Surrounding whitespace is trimmed first; anything that is not a whole number gives nullopt.
    const int value = line.toByteArray().trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// Rich notes and diary texts come out as their plain characters, one paragraph a line.
QString plainTextOfStoredRichText(const QString &text)
{
    if (!isRtf(text))
        return text;
    QString plain = rtfToPlainText(text);
    // RTF paragraphs come out separated by LF; CR LF matches the rest of the export.
    plain.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return plain;
}

QString pluralFiles(int count, const QLocale &locale)
{
    // Only a count of exactly one takes the singular: 0 files, 1 file, 2 files.
    return FormatNumber(double(count), 0, locale) + (count == 1 ? QStringLiteral(" file") : QStringLiteral(" files"));
}

} // namespace

bool ExportFileToEntry(tfileinfo &entry, Messages &messages, const QLocale &locale)
{
    // Cleared first, so every false return leaves no text behind.
    entry.text.clear();
    QFile file(entry.fname);
    if (!file.exists())
        return true; // vanished since the listing: nothing to write, nothing failed
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The signature decides before a stray large text file is read whole.
    const QByteArray head = file.read(4);
    // Accepts a first line of DL ending in LF or CR LF, or a file holding DL alone; anything else
    // fails without reading further.
    if (!head.startsWith("DL\n") && !head.startsWith("DL\r\n") && head != "DL")
        return false;
    const QByteArray data = head + file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;

    LineReader lines(data);
    lines.next();
    // Pages holding characters outside Windows-1252 are stored as UTF-8 and say so on line 2.
    const bool utf8 = lines.next() == "UTF-8";
    const auto kind = planTypeFromName(QString::fromLatin1(lines.next()));
    if (!kind)
        return false;
    entry.fordate = GetDateFromFilename(entry.fname, messages);
    lines.next(); // version: every version is read the same way here
    lines.next();
    lines.next();
    const auto columns = wholeNumber(lines.next());
    const auto rows = wholeNumber(lines.next());
    if (!columns || !rows)
        return false;

    QString title = planTitle(*kind);
    // Budget pages also show their file name in the title.
    if (*kind == monthlybudget || *kind == yearlybudget)
        title += QStringLiteral(" : ") + FileNameOnly(entry.fname);
    QString text = kRule + QStringLiteral("Filename: ") + entry.fname + kCrLf;
    text += QStringLiteral("For date: ") +
            (isDateZero(entry.fordate) ? QStringLiteral("-") : locale.toString(entry.fordate, QLocale::ShortFormat)) +
            kCrLf;
    text += QStringLiteral("Plan title: ") + title + kCrLf;
    text += QStringLiteral("Last written: ") + locale.toString(entry.lastwritten.date(), QLocale::ShortFormat) +
            QLatin1Char(' ') + longTimeText(entry.lastwritten.time(), locale) + kCrLf;
    text += kRule;

    int column = 0;
    int row = 0;
    while (!lines.atEnd()) {
        const QByteArrayView line = lines.next();
        // A lone NUL byte counts as the end mark only when it is the final line; elsewhere it is a
        // stored empty cell.
        if (line.size() == 1 && line.front() == '\0' && lines.atEnd())
            break; // the end mark
        // Empty cells, template cells (stored empty) and check marks (byte 0xDC) give no line.
        if (!line.isEmpty() && line != "\xDC" && line != QByteArrayView("\0", 1)) {
            QString cell = utf8 ? QString::fromUtf8(line) : decodeCp1252(line);
            // These two positions (the second only on daily diary pages) hold the line-break
            // marker and possibly RTF; the marker is turned into CR LF before the text is reduced
            // to plain characters.
            if ((column == 4 && row == 16) || (column == 0 && row == 30 && *kind == dailydiary)) {
                cell.replace(kLineBreakMarker, kCrLf);
                cell = plainTextOfStoredRichText(cell);
            }
            text += cell;
            text += kCrLf;
        }
        // Cells are stored column by column, and skipped cells still advance the position. Example
        // with 3 rows: (0,0), (0,1), (0,2), then (1,0).
        if (row < *rows - 1) {
            ++row;
        } else {
            row = 0;
            ++column;
        }
    }
    entry.text = text;
    return true;
}

QString DefaultExportPath(const QDate &today)
{
    // A text file in the Documents folder named after the given date.
    return JoinPath(DocumentsFolder(), QStringLiteral("Exported Text - ") + DateToFileDate(today) +
                                           QStringLiteral(".txt"));
}

QString exportClosingMessage(int exported, int failed, const QLocale &locale)
{
    // Example: 3 exported and 1 failed gives "Exported 3 files as a single plain text file", a
    // line break, then " (1 file failed)".
    return QStringLiteral("Exported ") + pluralFiles(exported, locale) +
           QStringLiteral(" as a single plain text file\r\n (") + pluralFiles(failed, locale) +
           QStringLiteral(" failed)");
}

ExportResult ExportAllToText(const ExportRequest &request, Messages &messages, const ExportFeedback &feedback)
{
    ExportResult result;
    const QString source = request.sourceFolder;
    // A missing source folder writes nothing and returns the result as default-constructed.
    if (source.isEmpty() || !QFileInfo(source).isDir()) {
        messages.ShowInfo(QStringLiteral("Folder not found"), source);
        return result;
    }
    const QString output = request.outputPath;
    // Both confirmations are optional per request; declining either returns before the output is
    // opened.
    if (request.askToProceed &&
        !messages.AskVerify(QStringLiteral(
            "This function will export all data as plain text, into a single file.\r\n\r\nDo you want to proceed?")))
        return result;
    if (request.askBeforeOverwrite && QFileInfo::exists(output) &&
        !messages.AskVerify(QStringLiteral("Output file already exists. Are you sure you want to overwrite it?"),
                            output))
        return result;

    // Written beside the target and renamed over it at the end, so a failed or
    // cancelled export never leaves an earlier one half overwritten.
    QSaveFile out(output);
    if (!out.open(QIODevice::WriteOnly)) {
        messages.ShowInfo(QStringLiteral("Cannot create output file"));
        return result;
    }

    tfiledataArr entries;
    tfilesearchsettings walk;
    walk.pathname = source;
    std::atomic_bool cancelled{false};
    // A failed file is still kept, marked with kExportFailed, so it is counted but later skipped.
    // A false return from the progress callback sets the flag the walk reads as its stop signal.
    FileSearch(walk).run(cancelled, [&](const FileSearchHit &hit) {
        tfileinfo entry;
        entry.fname = hit.fullPath();
        entry.siz = hit.fsize;
        entry.lastwritten = hit.time;
        entry.fordate = dateZero();
        if (ExportFileToEntry(entry, messages)) {
            ++result.exported;
        } else {
            entry.siz = kExportFailed;
            entry.text.clear();
            ++result.failed;
        }
        entries.append(std::move(entry));
        ++result.processed;
        if (feedback.processed && !feedback.processed(result.processed))
            cancelled = true;
    });
    // Set before the cancel check, so a cancelled result still carries the counts.
    result.message = exportClosingMessage(result.exported, result.failed);
    result.detail = QStringLiteral("Exported to:\r\n") + output;

    if (cancelled) {
        // Discards the temporary file; any earlier output stays as it was.
        out.cancelWriting();
        result.outcome = ExportResult::Cancelled;
        if (feedback.status)
            feedback.status(QStringLiteral("Export cancelled"));
        return result;
    }

    // Undated pages carry date 0 and so come first; equal dates keep the walk's order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const tfileinfo &a, const tfileinfo &b) { return a.fordate < b.fordate; });
    // Windows-1252 as plan files are; a page holding other characters would lose
    // them there, so then the whole export is UTF-8, marked for viewers by a BOM.
    const bool utf8 = std::any_of(entries.cbegin(), entries.cend(),
                                  [](const tfileinfo &entry) { return !fitsCp1252(entry.text); });
    auto encode = [utf8](const QString &text) { return utf8 ? text.toUtf8() : encodeCp1252(text); };
    // With no entries nothing is written, and the committed output is an empty file.
    if (!entries.isEmpty()) {
        if (utf8)
            out.write("\xEF\xBB\xBF");
        out.write(kStartBanner);
        for (const tfileinfo &entry : std::as_const(entries)) {
            // Skips failed files and texts of ten characters or fewer, such as the empty text of a
            // file that vanished after the listing.
            if (entry.siz == kExportFailed || entry.text.size() <= 10)
                continue;
            out.write(encode(entry.text));
            out.write("\r\n");
        }
        out.write(kEndBanner);
    }
    entries.clear();
    // Only a successful commit replaces the output; on failure the outcome is Failed and the user
    // is told.
    if (!out.commit()) {
        result.outcome = ExportResult::Failed;
        if (feedback.status)
            feedback.status(QStringLiteral("Export failed"));
        messages.ShowInfo(QStringLiteral("Cannot write output file"), output);
        return result;
    }
    result.outcome = ExportResult::Completed;
    if (feedback.status)
        feedback.status(QStringLiteral("Export completed"));
    // The closing message is shown only when the request asks for it; the status callback is told
    // either way.
    if (request.announce)
        messages.ShowInfo(result.message, result.detail);
    return result;
}

} // namespace dayloom
