#include "exportall.h"

#include "exporttarget.h"

#include <editing/rtf/rtf.h>
#include <planner/cp1252.h>
#include <planner/filenaming.h>
#include <planner/helpers.h>
#include <planner/messages.h>
#include <planner/plancatalogue.h>
#include <planner/plandates.h>
#include <planner/regularfile.h>
#include <planner/syncfiles.h>
#include <search/filesearch.h>
#include <vault/pagefiles.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSaveFile>

#include <algorithm>
#include <numeric>
#include <vector>

namespace dayloom {

namespace {

const QByteArray kStartBanner = "\r\n------------------- START OF EXPORT -------------------\r\n\r\n\r\n";
const QByteArray kEndBanner = "\r\n------------------- END OF EXPORT -------------------\r\n\r\n";
const QString kRule = QStringLiteral("-------------------------------------\r\n");
const QString kLineBreakMarker = QStringLiteral("-_CRLF_-");
const QString kCrLf = QStringLiteral("\r\n");
// The first read of a file, enough to tell a plan file by its signature.
constexpr qsizetype kSignatureStep = 4096;

// Lines of a plan file as its reader sees them: each ends at LF, a CR before it
// belongs to the line end.
class LineReader {
public:
    explicit LineReader(QByteArrayView data) : m_data(data) {}
    bool atEnd() const { return m_pos >= m_data.size(); }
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
    const int value = line.toByteArray().trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// Rich notes and diary texts come out as their plain characters, one paragraph a line.
QString plainTextOfStoredRichText(const QString &text)
{
    if (!isRtf(text))
        return text;
    QString plain = rtfToPlainText(text);
    plain.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return plain;
}

// The text in Windows-1252 when every character has a byte there; false else.
// One pass instead of a check and an encoding: the export's text is all of the folder.
bool encodeWhenFits(QStringView text, QByteArray &out)
{
    out.resize(text.size());
    char *bytes = out.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            bytes[i] = char(u);
            continue;
        }
        const int byte = cp1252Byte(u);
        if (byte < 0)
            return false;
        bytes[i] = char(byte);
    }
    return true;
}

// Appends a stored line; most are ASCII or Latin-1, which need no table.
void appendCp1252(QString &text, QByteArrayView line)
{
    for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80 && byte < 0xA0) {
            text += decodeCp1252(line);
            return;
        }
    }
    text += QLatin1StringView(line.constData(), line.size());
}

struct Tr {
    Q_DECLARE_TR_FUNCTIONS(dayloom::ExportAll)
};

QString pluralFiles(int count, const QLocale &locale)
{
    return Tr::tr("%1 file(s)", nullptr, count).arg(FormatNumber(double(count), 0, locale));
}

// Reads and formats entries; keeps what every entry would otherwise compute
// again (the locale's formats, dates already written).
class EntryExporter {
public:
    EntryExporter(Messages &messages, const QLocale &locale)
        : m_messages(messages), m_locale(locale), m_timeFormat(longTimeFormat(locale))
    {
    }

    // Fills the entry's block. Its date is worked out here unless already known.
    bool exportEntry(tfileinfo &entry);
    // The date a file's page is for, from its header's kind and its name, read
    // without the rest of the file: what the export sorts by. `utf8` tells
    // whether the page is stored as UTF-8.
    QDate sortDate(const QString &path, bool &utf8);

private:
    enum class Read { Ok, Missing, Failed };
    Read readPlanBytes(const QString &path, QByteArray &data) const;
    static Read readSealedPage(const QString &path, QByteArray &data);
    QDate pageDate(const QString &path, tplantype kind);
    const QString &shortDate(const QDate &date);

    Messages &m_messages;
    QLocale m_locale;
    QString m_timeFormat;
    QHash<QDate, QString> m_shortDates;
};

// An encrypted page is read whole and opened in memory; the plain text never touches the disk.
EntryExporter::Read EntryExporter::readSealedPage(const QString &path, QByteArray &data)
{
    PageBytes page = readPageBytes(path);
    if (page.status == PageRead::Missing)
        return Read::Missing;
    if (page.status != PageRead::Ok)
        return Read::Failed;
    data = std::move(page.bytes);
    return Read::Ok;
}

EntryExporter::Read EntryExporter::readPlanBytes(const QString &path, QByteArray &data) const
{
    if (isUnreachableName(path))
        return Read::Failed;
    RegularFile file(path);
    if (file.status() == RegularFile::Status::Missing)
        return Read::Missing;
    if (!file.isOpen() || file.size() > kPlanFileLimit)
        return Read::Failed;
    // Read in steps; the first one settles the signature, so a stray large
    // text file is turned down before memory is taken for all of it. The size
    // is only a first guess: the file may grow while it is read.
    data.resize(std::min<qsizetype>(qsizetype(file.size()) + 1, kSignatureStep));
    qsizetype got = 0;
    for (;;) {
        if (got == kSignatureStep)
            data.resize(std::max<qsizetype>(data.size(), qsizetype(file.size()) + 1));
        if (got > kPlanFileLimit)
            return Read::Failed;
        if (got == data.size())
            data.resize(data.size() * 2);
        const qsizetype step = got == 0 ? std::min<qsizetype>(data.size(), kSignatureStep) : data.size() - got;
        const qsizetype n = file.readAt(got, data.data() + got, step);
        if (n < 0)
            return Read::Failed;
        if (got == 0 && isEncryptedPage(QByteArrayView(data.constData(), n)))
            return readSealedPage(path, data);
        if (got == 0 && n > 0 &&
            !(data.startsWith("DL\n") || data.startsWith("DL\r\n") ||
              (n <= 3 && QByteArrayView(data.constData(), n).startsWith("DL"))))
            return Read::Failed;
        got += n;
        if (n < step)
            break;
    }
    data.truncate(got);
    return Read::Ok;
}

QDate EntryExporter::pageDate(const QString &path, tplantype kind)
{
    if (!isDated(kind))
        return dateZero();
    // Reading the date from the name alone gives the same answer when the name
    // begins with the header's kind, without opening the file a second time.
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1).trimmed();
    const qsizetype blank = name.indexOf(QLatin1Char(' '));
    if (blank > 0 && name.indexOf(QLatin1Char('.')) > blank && name.at(blank + 1) != QLatin1Char(' ') &&
        planTypeFromName(QStringView(name).left(blank)) == kind) {
        TExtraFileInfo label;
        return ParseFname(path, label, m_messages);
    }
    return GetDateFromFilename(path, m_messages);
}

QDate EntryExporter::sortDate(const QString &path, bool &utf8)
{
    utf8 = false;
    if (isUnreachableName(path))
        return dateZero();
    RegularFile file(path);
    char head[256];
    qsizetype got = file.isOpen() ? file.readAt(0, head, sizeof head) : -1;
    if (got <= 0)
        return dateZero();
    QByteArray opened;
    if (isEncryptedPage(QByteArrayView(head, got)) && readSealedPage(path, opened) == Read::Ok) {
        const qsizetype size = std::min<qsizetype>(opened.size(), sizeof head);
        std::copy_n(opened.constData(), size, head);
        got = size;
        wipe(opened);
    }
    LineReader lines(QByteArrayView(head, got));
    if (lines.next() != "DL")
        return dateZero();
    utf8 = lines.next() == "UTF-8";
    const auto kind = planTypeFromName(QString::fromLatin1(lines.next()));
    return kind ? pageDate(path, *kind) : dateZero();
}

const QString &EntryExporter::shortDate(const QDate &date)
{
    auto it = m_shortDates.find(date);
    if (it == m_shortDates.end())
        it = m_shortDates.insert(date, m_locale.toString(date, QLocale::ShortFormat));
    return *it;
}

bool EntryExporter::exportEntry(tfileinfo &entry)
{
    entry.text.clear();
    QByteArray data;
    switch (readPlanBytes(entry.fname, data)) {
    case Read::Missing:
        return true; // vanished since the listing: nothing to write, nothing failed
    case Read::Failed:
        return false;
    case Read::Ok:
        break;
    }

    LineReader lines(data);
    if (lines.next() != "DL")
        return false;
    // Pages holding characters outside Windows-1252 are stored as UTF-8 and say so on line 2.
    const bool utf8 = lines.next() == "UTF-8";
    const auto kind = planTypeFromName(QString::fromLatin1(lines.next()));
    if (!kind)
        return false;
    if (!entry.fordate.isValid())
        entry.fordate = pageDate(entry.fname, *kind);
    lines.next(); // version: every version is read the same way here
    lines.next();
    lines.next();
    const auto columns = wholeNumber(lines.next());
    const auto rows = wholeNumber(lines.next());
    if (!columns || !rows)
        return false;

    QString title = planTitle(*kind);
    if (*kind == monthlybudget || *kind == yearlybudget)
        title += QStringLiteral(" : ") + FileNameOnly(entry.fname);
    QString text;
    text.reserve(256 + data.size());
    text += kRule + Tr::tr("Filename: %1").arg(entry.fname) + kCrLf;
    text +=
        Tr::tr("For date: %1").arg(isDateZero(entry.fordate) ? QStringLiteral("-") : shortDate(entry.fordate)) + kCrLf;
    text += Tr::tr("Plan title: %1").arg(title) + kCrLf;
    text += Tr::tr("Last written: %1 %2", "date and time")
                .arg(shortDate(entry.lastwritten.date()), m_locale.toString(entry.lastwritten.time(), m_timeFormat)) +
            kCrLf;
    text += kRule;

    int column = 0;
    int row = 0;
    while (!lines.atEnd()) {
        const QByteArrayView line = lines.next();
        if (line.size() == 1 && line.front() == '\0' && lines.atEnd())
            break; // the end mark
        // Empty cells, template cells (stored empty) and check marks (byte 0xDC) give no line.
        if (!line.isEmpty() && line != "\xDC" && line != QByteArrayView("\0", 1)) {
            if ((column == 4 && row == 16) || (column == 0 && row == 30 && *kind == dailydiary)) {
                QString cell = utf8 ? QString::fromUtf8(line) : decodeCp1252(line);
                cell.replace(kLineBreakMarker, kCrLf);
                text += plainTextOfStoredRichText(cell);
            } else if (utf8) {
                text += QString::fromUtf8(line);
            } else {
                appendCp1252(text, line);
            }
            text += kCrLf;
        }
        if (row < *rows - 1) {
            ++row;
        } else {
            row = 0;
            ++column;
        }
    }
    text.squeeze();
    entry.text = std::move(text);
    return true;
}

} // namespace

bool isTextArchiveStart(QByteArrayView head)
{
    // An empty folder gives an empty archive.
    if (head.startsWith("\xEF\xBB\xBF"))
        head = head.sliced(3);
    else if (head.isEmpty())
        return true;
    return head.startsWith(kStartBanner);
}

bool exportFileToEntry(tfileinfo &entry, Messages &messages, const QLocale &locale)
{
    return EntryExporter(messages, locale).exportEntry(entry);
}

QString defaultExportPath(const QDate &today)
{
    return JoinPath(DocumentsFolder(),
                    QStringLiteral("Exported Text - ") + DateToFileDate(today) + QStringLiteral(".txt"));
}

QString exportedToText(const QString &output)
{
    return Tr::tr("Exported to:") + kCrLf + output;
}

QString processedText(int processed, const QLocale &locale)
{
    return Tr::tr("Processed %1").arg(FormatNumber(double(processed), 0, locale));
}

QString conflictCopiesLeftOutText(int count, const QLocale &locale)
{
    if (count <= 0)
        return {};
    return QStringLiteral("\r\n ") +
           Tr::tr("(%1 conflict copy/copies left out)", nullptr, count).arg(FormatNumber(double(count), 0, locale));
}

QString exportClosingMessage(int exported, int failed, int conflictCopies, const QLocale &locale)
{
    return Tr::tr("Exported %1 as a single plain text file\r\n (%2 failed)")
               .arg(pluralFiles(exported, locale), pluralFiles(failed, locale)) +
           conflictCopiesLeftOutText(conflictCopies, locale);
}

ExportResult exportAllToText(const ExportRequest &request, Messages &messages, const ExportFeedback &feedback)
{
    ExportResult result;
    const QString source = request.sourceFolder;
    if (source.isEmpty() || !QFileInfo(source).isDir()) {
        messages.ShowInfo(Tr::tr("Folder not found"), source);
        return result;
    }
    const QString output = request.outputPath;
    if (request.askToProceed &&
        !messages.confirm({Tr::tr("Export every page?"), Tr::tr("&Export")},
                          Tr::tr("This function will export all data as plain text, into a single "
                                 "file.\r\n\r\nDo you want to proceed?")))
        return result;
    // Only an earlier export is replaced, and only when the user says so; No is the default.
    const ExportTargetCheck target =
        checkExportTarget(output, ExportShape::File, isTextArchiveStart, request.sourceFolder);
    if (target.verdict == ExportTargetCheck::Refused) {
        result.outcome = ExportResult::Failed;
        messages.ShowInfo(target.message, output);
        return result;
    }
    if (request.askBeforeOverwrite && target.verdict == ExportTargetCheck::Earlier &&
        !messages.confirm(replaceExportWording(),
                          Tr::tr("Output file already exists. Are you sure you want to overwrite it?"), output,
                          DefaultAnswer::No))
        return result;

    // Written beside the target and renamed over it at the end, so a failed or
    // cancelled export never leaves an earlier one half overwritten.
    QSaveFile out(output);
    if (!out.open(QIODevice::WriteOnly)) {
        result.outcome = ExportResult::Failed;
        messages.ShowInfo(Tr::tr("Cannot create output file"), writeFailureText(out) + kCrLf + output);
        return result;
    }
    // The first failed write ends the export: the rest could not land either.
    QString writeError;
    const auto put = [&out, &writeError](QByteArrayView bytes) {
        if (writeError.isEmpty() && out.write(bytes.data(), bytes.size()) != bytes.size())
            writeError = writeFailureText(out);
        return writeError.isEmpty();
    };

    // First the list with each page's date, from the names and the first bytes
    // of the files; then one page after another in date order straight into
    // the output, so the memory taken stays that of one page whatever the folder.
    tfiledataArr entries;
    EntryExporter exporter(messages, QLocale());
    tfilesearchsettings walk;
    walk.pathname = source;
    std::atomic_bool cancelled{false};
    bool utf8 = false;
    const auto addEntry = [&](const FileSearchHit &hit) {
        tfileinfo entry;
        entry.fname = hit.fullPath();
        entry.siz = hit.fsize;
        entry.lastwritten = hit.time;
        bool pageUtf8 = false;
        entry.fordate = exporter.sortDate(entry.fname, pageUtf8);
        utf8 = utf8 || pageUtf8;
        entries.append(std::move(entry));
    };
    // A sync tool's conflict copy repeats its page: it is counted, not
    // exported, unless its page is gone and the copy is all that is left of it.
    QList<FileSearchHit> copies;
    FileSearch(walk).run(cancelled, [&](const FileSearchHit &hit) {
        if (isConflictCopyName(hit.currfname))
            copies.append(hit);
        else
            addEntry(hit);
    });
    if (!copies.isEmpty()) {
        QStringList pagePaths, copyPaths;
        for (const tfileinfo &entry : std::as_const(entries))
            pagePaths.append(entry.fname);
        for (const FileSearchHit &copy : std::as_const(copies))
            copyPaths.append(copy.fullPath());
        const QStringList standIns = copiesStandingInForPages(pagePaths, copyPaths);
        for (const FileSearchHit &copy : std::as_const(copies)) {
            if (standIns.contains(copy.fullPath()))
                addEntry(copy);
            else
                ++result.conflictCopies;
        }
    }
    // Undated pages carry date 0 and so come first; equal dates keep the walk's order.
    std::vector<qsizetype> order(size_t(entries.size()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype a, qsizetype b) { return entries[a].fordate < entries[b].fordate; });

    // Windows-1252 as plan files are; a page holding other characters would lose
    // them there, so then the whole export is UTF-8, marked for viewers by a BOM.
    // UTF-8 pages are known from their headers; a rich text holding such
    // characters in a Windows-1252 page is found only on the way, and the
    // export then starts again as UTF-8. Returns false in that case.
    const auto writeAll = [&]() {
        result.exported = result.failed = result.processed = 0;
        std::vector<qsizetype> failed;
        out.seek(0);
        out.resize(0);
        if (entries.isEmpty())
            return true;
        if (utf8)
            put("\xEF\xBB\xBF");
        put(kStartBanner);
        QByteArray bytes;
        for (const qsizetype index : order) {
            tfileinfo &entry = entries[index];
            if (exporter.exportEntry(entry)) {
                ++result.exported;
                if (entry.text.size() > 10) {
                    if (utf8) {
                        put(entry.text.toUtf8());
                    } else if (encodeWhenFits(entry.text, bytes)) {
                        put(bytes);
                    } else {
                        utf8 = true;
                        return false;
                    }
                    put("\r\n");
                }
            } else {
                ++result.failed;
                failed.push_back(index);
            }
            entry.text = QString();
            ++result.processed;
            if (!writeError.isEmpty())
                return true;
            if (feedback.processed && !feedback.processed(result.processed)) {
                cancelled = true;
                return true;
            }
        }
        put(kEndBanner);
        // Named in the walk's order, as the folder lists them.
        std::sort(failed.begin(), failed.end());
        result.failedFiles.clear();
        for (const qsizetype index : failed)
            result.failedFiles.append(entries[index].fname);
        return true;
    };
    if (!cancelled && !writeAll())
        writeAll();

    result.message = exportClosingMessage(result.exported, result.failed, result.conflictCopies);
    result.detail = exportedToText(output);
    if (!result.failedFiles.isEmpty()) {
        // The first few by name, so that a stray file is found without a search.
        result.detail += QStringLiteral("\r\n\r\n") + Tr::tr("Not exported:") + kCrLf +
                         firstNamesAndCount(result.failedFiles, 5, QStringLiteral("\r\n"));
    }
    if (cancelled) {
        out.cancelWriting();
        result.outcome = ExportResult::Cancelled;
        if (feedback.status)
            feedback.status(Tr::tr("Export cancelled"));
        return result;
    }
    entries.clear();
    if (writeError.isEmpty() && !out.commit())
        writeError = writeFailureText(out);
    if (!writeError.isEmpty()) {
        out.cancelWriting();
        result.outcome = ExportResult::Failed;
        if (feedback.status)
            feedback.status(Tr::tr("Export failed"));
        messages.ShowInfo(Tr::tr("Cannot write output file"), writeError + kCrLf + output);
        return result;
    }
    result.outcome = ExportResult::Completed;
    if (feedback.status)
        feedback.status(Tr::tr("Export completed"));
    if (request.announce)
        messages.ShowInfo(result.message, result.detail);
    return result;
}

} // namespace dayloom
