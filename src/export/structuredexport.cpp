#include "structuredexport.h"

#include "exportall.h"
#include "exporttarget.h"
#include "pagewriter.h"

#include <pages/finance.h>
#include <pages/pagelayout.h>
#include <pages/planfile.h>
#include <planner/datapaths.h>
#include <planner/filenaming.h>
#include <planner/helpers.h>
#include <planner/messages.h>
#include <planner/plandates.h>
#include <planner/syncfiles.h>
#include <search/filesearch.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <cstdio>

namespace dayloom {

namespace {

struct FormatInfo {
    ExportFormat format;
    const char *name;
    const char *label; // in the closing message
    const char *caption;
    const char *extension; // empty for a folder
};

struct Tr {
    Q_DECLARE_TR_FUNCTIONS(dayloom::StructuredExport)
};

constexpr FormatInfo kFormats[] = {
    {ExportFormat::Text, "text", QT_TRANSLATE_NOOP("dayloom::StructuredExport", "plain text"),
     QT_TRANSLATE_NOOP("dayloom::StructuredExport", "Plain text (one file, every cell on a line)"), ".txt"},
    {ExportFormat::Markdown, "markdown", "Markdown",
     QT_TRANSLATE_NOOP("dayloom::StructuredExport", "Markdown (one document)"), ".md"},
    {ExportFormat::Csv, "csv", "CSV",
     QT_TRANSLATE_NOOP("dayloom::StructuredExport", "CSV (a folder, one file per page)"), ""},
    {ExportFormat::Html, "html", "HTML", QT_TRANSLATE_NOOP("dayloom::StructuredExport", "HTML (one web page)"),
     ".html"},
    {ExportFormat::Json, "json", "JSON", QT_TRANSLATE_NOOP("dayloom::StructuredExport", "JSON (for other programs)"),
     ".json"},
    {ExportFormat::ICalendar, "ics", "iCalendar",
     QT_TRANSLATE_NOOP("dayloom::StructuredExport", "iCalendar (calendar programs)"), ".ics"},
};

// Documents for people take the program's language; the formats other programs read stay English.
bool forPeople(ExportFormat format)
{
    return format == ExportFormat::Text || format == ExportFormat::Markdown || format == ExportFormat::Html;
}

const FormatInfo &info(ExportFormat format)
{
    return *std::find_if(std::begin(kFormats), std::end(kFormats),
                         [format](const FormatInfo &f) { return f.format == format; });
}

// A plan file the export takes, known by its header and name before it is read.
struct Candidate {
    QString path; // the file read
    tplantype kind = dailydiary;
    QDate date;       // invalid for an undated page
    QString pagePath; // the page's own name: a conflict copy standing in for its page goes by the page's
};

// Messages of reading a file name: the export names such files once, in its closing detail.
class Quiet final : public Messages {
public:
    void ShowInfo(const QString &, const QString &) override {}
    bool AskVerify(const QString &, const QString &) override { return false; }
    int AskVerifyCancel(const QString &, const QString &) override { return mrCancel; }
};

// The kind and the period of a dated page ("Quarterly Planner - Q2 2024"), the
// kind and the name of any other ("Cash Book - household").
QString pageHeading(const Candidate &page, const QLocale &locale)
{
    const QString detail =
        page.date.isValid() ? periodName(page.kind, page.date, locale) : QFileInfo(page.pagePath).completeBaseName();
    return Tr::tr("%1 - %2", "a page's heading: its kind, then its period or name").arg(planTitle(page.kind), detail);
}

// Reads the page of a file onto the grid as the program shows it: laid out
// for its kind and date, the file's cells, finance recomputed.
bool readPage(const Candidate &page, PageGrid &grid, const StructuredExportRequest &request, const QLocale &locale)
{
    LayoutOptions options;
    options.today = request.today;
    options.dailyDiaryMenu = request.dailyDiaryMenu;
    options.locale = locale;
    options.translated = forPeople(request.format);
    return readPageFile(page.path, grid, page.date.isValid() ? page.date : request.today, options);
}

} // namespace

QString exportFormatName(ExportFormat format)
{
    return QString::fromLatin1(info(format).name);
}

std::optional<ExportFormat> exportFormatFromName(QStringView name)
{
    for (const FormatInfo &f : kFormats)
        if (name.compare(QLatin1String(f.name), Qt::CaseInsensitive) == 0)
            return f.format;
    if (name.compare(QLatin1String("md"), Qt::CaseInsensitive) == 0)
        return ExportFormat::Markdown;
    if (name.compare(QLatin1String("icalendar"), Qt::CaseInsensitive) == 0)
        return ExportFormat::ICalendar;
    return std::nullopt;
}

QString exportFormatCaption(ExportFormat format)
{
    return Tr::tr(info(format).caption);
}

QString defaultStructuredExportPath(ExportFormat format, const QDate &today)
{
    return JoinPath(DocumentsFolder(), QStringLiteral("Exported Pages - ") + DateToFileDate(today) +
                                           QLatin1String(info(format).extension));
}

StructuredExportResult exportPages(const StructuredExportRequest &request, Messages &messages)
{
    StructuredExportResult result;
    if (request.sourceFolder.isEmpty() || !QFileInfo(request.sourceFolder).isDir()) {
        messages.ShowInfo(Tr::tr("Folder not found"), request.sourceFolder);
        return result;
    }
    const QString output = QFileInfo(request.output).absoluteFilePath();
    const QFileInfo target(output);
    const auto refuse = [&](const QString &message, const QString &path) {
        result.message = message;
        result.detail = path;
        messages.ShowInfo(message, path);
        return result;
    };
    // Only an earlier export is replaced, and only when asked; anything else is refused untouched.
    const ExportTargetCheck check = checkExportTarget(
        output, exportsToFolder(request.format) ? ExportShape::Folder : ExportShape::File,
        [&request](QByteArrayView head) { return isExportFileStart(request.format, head); }, request.sourceFolder);
    if (check.verdict == ExportTargetCheck::Refused)
        return refuse(check.message, output);
    // A Markdown document's pictures lie in a folder beside it: "pages.md", "pages files".
    const QString pictureFolderName = target.completeBaseName() + QStringLiteral(" files");
    const QString pictureFolder = target.absoluteDir().filePath(pictureFolderName);
    ExportTargetCheck pictureCheck{ExportTargetCheck::New, {}};
    if (request.format == ExportFormat::Markdown) {
        pictureCheck = checkExportTarget(pictureFolder, ExportShape::Folder, {}, request.sourceFolder);
        if (pictureCheck.verdict == ExportTargetCheck::Refused)
            return refuse(pictureCheck.message, pictureFolder);
    }
    if ((check.verdict == ExportTargetCheck::Earlier || pictureCheck.verdict == ExportTargetCheck::Earlier) &&
        !request.overwrite) {
        result.outcome = StructuredExportResult::Exists;
        result.message = Tr::tr("Output already exists.");
        result.detail = output;
        return result;
    }

    // The files, their kinds and dates first: the order and the selection need no cell.
    QList<Candidate> pages;
    Quiet quiet;
    tfilesearchsettings walk;
    walk.pathname = request.sourceFolder;
    std::atomic_bool stop{false};
    // `path` is read; `pagePath` names the page (a conflict copy standing in for its page goes by the page's name).
    const auto consider = [&](const QString &path, const QString &pagePath) {
        PlanFileReader reader;
        if (reader.open(path) != PlanFileReader::Ok) {
            ++result.failed;
            result.failedFiles << path;
            return;
        }
        Candidate page{path, reader.kind(), {}, pagePath};
        if (!request.kinds.isEmpty() && !request.kinds.contains(page.kind))
            return;
        if (exportsOnlyDiaries(request.format) && page.kind != dailydiary && page.kind != weeklydiary)
            return;
        if (isDated(page.kind)) {
            // A stand-in's page has no file to read the kind from: its name says it.
            TExtraFileInfo label;
            page.date = pagePath == path ? GetDateFromFilename(path, quiet) : ParseFname(pagePath, label, quiet);
            if (!page.date.isValid() || isDateZero(page.date)) {
                ++result.failed;
                result.failedFiles << path;
                return;
            }
            if ((request.from.isValid() && page.date < request.from) ||
                (request.to.isValid() && page.date > request.to))
                return;
        }
        pages << page;
    };
    // A conflict copy repeats its page: counted, not exported, unless its page
    // is gone and the copy is all that is left of it.
    QStringList pagePaths, copyPaths;
    FileSearch(walk).run(stop, [&](const FileSearchHit &hit) {
        const QString path = hit.fullPath();
        if (isConflictCopyName(hit.currfname)) {
            copyPaths << path;
            return;
        }
        pagePaths << path;
        consider(path, path);
    });
    const QStringList standIns = copiesStandingInForPages(pagePaths, copyPaths);
    result.conflictCopies = int(copyPaths.size() - standIns.size());
    for (const QString &copy : standIns) {
        const QString folder = copy.left(copy.lastIndexOf(u'/') + 1);
        consider(copy, folder + pageNameOfCopy(copy.mid(folder.size())));
    }
    std::stable_sort(pages.begin(), pages.end(), [](const Candidate &a, const Candidate &b) {
        if (a.date.isValid() != b.date.isValid())
            return a.date.isValid();
        if (a.date != b.date)
            return a.date < b.date;
        if (a.kind != b.kind)
            return a.kind < b.kind;
        return QFileInfo(a.pagePath).fileName().compare(QFileInfo(b.pagePath).fileName(), Qt::CaseInsensitive) < 0;
    });

    // Written in a temporary folder beside the output, moved into place when
    // complete; the folder goes with whatever is in it on every way out.
    if (!QDir().mkpath(target.absolutePath()))
        return refuse(Tr::tr("Cannot create output file"), output);
    QTemporaryDir workFolder(target.absolutePath() + QStringLiteral("/.dayloom-export-XXXXXX"));
    if (!workFolder.isValid())
        return refuse(Tr::tr("Cannot write the export."),
                      (isDiskFullText(workFolder.errorString()) ? msgDiskFull() : workFolder.errorString()) +
                          QStringLiteral("\r\n") + output);
    const QString work = exportsToFolder(request.format) ? workFolder.filePath(QStringLiteral("pages"))
                                                         : workFolder.filePath(QStringLiteral("export"));
    if (exportsToFolder(request.format) && !QDir().mkpath(work))
        return refuse(Tr::tr("Cannot write the export."), output);
    WriterSetup setup;
    setup.target = work;
    setup.pictureFolder = workFolder.filePath(QStringLiteral("pictures"));
    setup.pictureLink = QString::fromUtf8(QUrl::toPercentEncoding(pictureFolderName)) + u'/';
    setup.planFolder = QFileInfo(request.sourceFolder).absoluteFilePath();
    std::unique_ptr<PageWriter> writer = makePageWriter(request.format, setup);
    if (!writer)
        return result;

    const QLocale locale;
    PageGrid grid;
    int processed = 0;
    for (const Candidate &page : std::as_const(pages)) {
        if (!writer->error().isEmpty())
            break; // nothing more would land
        if (readPage(page, grid, request, locale)) {
            writer->page({page.kind, page.date, page.pagePath, pageHeading(page, locale), &grid});
            ++result.exported;
        } else {
            ++result.failed;
            result.failedFiles << page.path;
        }
        if (request.processed && !request.processed(++processed)) {
            result.outcome = StructuredExportResult::Cancelled;
            return result;
        }
    }
    QString error;
    const QStringList pictureFiles = writer->pictureFiles();
    const QStringList failedPictures = writer->failedPictures();
    const bool written = writer->finish(error) &&
                         (pictureFiles.isEmpty() || writeExportMarker(setup.pictureFolder, pictureFiles, error));
    writer.reset();
    if (!written) {
        result.exported = 0;
        return refuse(Tr::tr("Cannot write the export."), error + QStringLiteral("\r\n") + output);
    }
    // Into place: an earlier export goes only now.
    if (!pictureFiles.isEmpty() && !placeExportFolder(setup.pictureFolder, pictureFolder, pictureCheck.verdict, error))
        return refuse(error, pictureFolder);
    // The pictures' folder, placed just before, goes again when the document cannot follow.
    const auto refuseAfterPictures = [&](const QString &message) {
        if (!pictureFiles.isEmpty())
            removeExportFolder(pictureFolder);
        return refuse(message, output);
    };
    if (exportsToFolder(request.format)) {
        if (!placeExportFolder(work, output, check.verdict, error))
            return refuse(error, output);
    } else {
        // A new target must still be free (QFile::rename never replaces); an earlier
        // export must still be one, whatever appeared there while the export ran.
        const bool earlier = check.verdict == ExportTargetCheck::Earlier;
        if (earlier && checkExportTarget(output, ExportShape::File, [&request](QByteArrayView head) {
                           return isExportFileStart(request.format, head);
                       }).verdict != ExportTargetCheck::Earlier)
            return refuseAfterPictures(Tr::tr("Cannot put the export in place."));
        const bool placed =
            earlier ? std::rename(QFile::encodeName(work).constData(), QFile::encodeName(output).constData()) == 0
                    : QFile::rename(work, output);
        if (!placed)
            return refuseAfterPictures(Tr::tr("Cannot put the export in place."));
    }
    if (pictureFiles.isEmpty() && pictureCheck.verdict == ExportTargetCheck::Earlier)
        removeExportFolder(pictureFolder); // the pictures of the document just replaced

    result.outcome = StructuredExportResult::Completed;
    const auto files = [&locale](int n) { return Tr::tr("%1 file(s)", nullptr, n).arg(locale.toString(n)); };
    result.message = Tr::tr("Exported %1 as %2\r\n (%3 failed)")
                         .arg(files(result.exported), Tr::tr(info(request.format).label), files(result.failed)) +
                     conflictCopiesLeftOutText(result.conflictCopies, locale);
    if (!failedPictures.isEmpty())
        result.message +=
            QStringLiteral("\r\n ") + Tr::tr("(%1 picture(s) failed)", nullptr, int(failedPictures.size()))
                                          .arg(locale.toString(failedPictures.size()));
    result.failedPictures = failedPictures;
    result.detail = exportedToText(output);
    if (!result.failedFiles.isEmpty())
        result.detail += QStringLiteral("\r\n\r\n") + Tr::tr("Not exported:") + QStringLiteral("\r\n") +
                         firstNamesAndCount(result.failedFiles, 5, QStringLiteral("\r\n"));
    if (!failedPictures.isEmpty())
        result.detail += QStringLiteral("\r\n\r\n") + Tr::tr("Pictures not exported:") + QStringLiteral("\r\n") +
                         firstNamesAndCount(failedPictures, 5, QStringLiteral("\r\n"));
    return result;
}

} // namespace dayloom
