/*
 * The export command. The loop parses the options into either the text export or a structured
 * export filtered by date and kind. With --password-stdin the folder is unlocked first, and a
 * keyring brings a warning either way. The text export checks its target itself before exporting;
 * a structured export reports an existing output through its own result. Messages go to stderr and
 * the closing summary to stdout.
 */
#include "clisupport.h"
#include "passwordinput.h"

#include <export/exportall.h>
#include <export/exporttarget.h>
#include <export/structuredexport.h>
#include <planner/messages.h>
#include <planner/settings.h>
#include <vault/keyring.h>

#include <QFileInfo>

namespace dayloom::cli {

namespace {

QString asLines(QString text)
{
    // CRLF must go first: replacing lone CRs first would turn "\r\n" into two line breaks. For
    // example "a\r\nb\rc" becomes "a\nb\nc".
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// Messages of the export on stderr; nobody is there to answer a question.
class StreamMessages final : public Messages {
public:
    explicit StreamMessages(QTextStream &stream) : m_stream(stream) {}
    void ShowInfo(const QString &message, const QString &detail) override
    {
        m_stream << asLines(message) << '\n';
        if (!detail.isEmpty())
            m_stream << asLines(detail) << '\n';
    }
    bool AskVerify(const QString &question, const QString &detail) override
    {
        ShowInfo(question, detail);
        // Each question is shown and answered No.
        return false;
    }
    int AskVerifyCancel(const QString &question, const QString &detail) override
    {
        ShowInfo(question, detail);
        // Each three-way question is shown and answered with Cancel.
        return mrCancel;
    }

private:
    QTextStream &m_stream;
};

} // namespace

namespace {

const char kExportUsage[] = QT_TRANSLATE_NOOP(
    "dayloom::cli", "Usage: dayloom-cli [--plan-folder DIR] export [--format text|markdown|csv|html|json|ics] [--from "
                    "DATE] [--to DATE]\n"
                    "                   [--kind KIND]... [--output FILE|DIR] [--force] [--password-stdin]\n");

int usage(const Context &ctx, const QString &problem = {})
{
    if (!problem.isEmpty())
        ctx.err << problem << '\n';
    ctx.err << Tr::tr(kExportUsage);
    return kExitUsage;
}

int alreadyExists(const Context &ctx, const QString &output)
{
    // The path is printed on its own line after the message.
    ctx.err << Tr::tr("Output already exists. Use --force to overwrite it.") << '\n' << output << '\n';
    return kExitFailure;
}

// The text export, as the program's Tools command writes it.
int exportText(const Context &ctx, const QString &output)
{
    StreamMessages messages(ctx.err);
    ExportRequest request;
    request.sourceFolder = ctx.planFolder;
    request.outputPath = output;
    // No questions are asked and no overwrite prompt is shown: runExport has already checked the
    // target and applied --force.
    request.askToProceed = false;
    request.askBeforeOverwrite = false;
    request.announce = false;
    const ExportResult result = exportAllToText(request, messages);
    // stderr is flushed before the summary goes to stdout, so on one terminal the messages come
    // first.
    ctx.err.flush();
    if (result.outcome != ExportResult::Completed)
        return kExitFailure;
    ctx.out << asLines(result.message) << '\n' << asLines(result.detail) << '\n';
    return kExitOk;
}

} // namespace

int runExport(const Context &ctx, const QStringList &args)
{
    QString output;
    bool force = false;
    bool password = false;
    ExportFormat format = ExportFormat::Text;
    StructuredExportRequest request;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &word = args.at(i);
        // A value option that is the last word has no value and falls through to usage; for
        // example a trailing "--output" is a usage error.
        const bool hasValue = i + 1 < args.size();
        if (word == QLatin1String("--force")) {
            force = true;
        } else if (word == QLatin1String("--password-stdin")) {
            password = true;
        } else if (word == QLatin1String("--output") && hasValue) {
            output = args.at(++i);
        } else if (word == QLatin1String("--format") && hasValue) {
            const auto chosen = exportFormatFromName(args.at(++i));
            if (!chosen)
                return usage(ctx, Tr::tr("Not an export format: %1").arg(args.at(i)));
            format = *chosen;
        } else if ((word == QLatin1String("--from") || word == QLatin1String("--to")) && hasValue) {
            const auto date = parseDateArgument(args.at(++i));
            if (!date)
                return usage(ctx, Tr::tr("Not a date: %1 (use YYYY-MM-DD or YYYYMMDD)").arg(args.at(i)));
            (word == QLatin1String("--from") ? request.from : request.to) = *date;
        } else if (word == QLatin1String("--kind") && hasValue) {
            const auto kind = planTypeFromName(args.at(++i));
            if (!kind) {
                // An unknown kind is followed by the list of kinds and ends with the usage exit
                // code.
                ctx.err << Tr::tr("Not a kind of page: %1").arg(args.at(i)) << "\n\n" << kindList();
                return kExitUsage;
            }
            // --kind may repeat, and each one adds a kind.
            request.kinds << *kind;
        } else {
            return usage(ctx);
        }
    }
    const bool selects = request.from.isValid() || request.to.isValid() || !request.kinds.isEmpty();
    // Any date or kind selection needs a format other than text.
    if (format == ExportFormat::Text && selects)
        return usage(ctx, Tr::tr("The text export takes every page: --from, --to and --kind need another --format."));
    if (output.isEmpty())
        output = format == ExportFormat::Text ? defaultExportPath() : defaultStructuredExportPath(format);
    // Made absolute, so checks and messages name the full path.
    output = QFileInfo(output).absoluteFilePath();
    if (password) {
        // unlockFromStdin's exit code is returned as it is when unlocking does not succeed.
        const int unlocked = unlockFromStdin(ctx, ctx.planFolder);
        if (unlocked != kExitOk)
            return unlocked;
        if (Keyring::existsIn(ctx.planFolder))
            ctx.err << Tr::tr("The export is not encrypted: whoever can read %1 can read these pages.")
                           .arg(escapedText(output, Escape::Line))
                    << '\n';
    } else if (Keyring::existsIn(ctx.planFolder)) {
        // Without a password the export still runs, and the warning says which pages it leaves
        // out.
        ctx.err << Tr::tr("The plan folder is encrypted: its encrypted pages are left out; give the password with "
                          "--password-stdin")
                << '\n';
    }
    if (format == ExportFormat::Text) {
        // --force replaces an earlier export only; anything else at the output is refused.
        const ExportTargetCheck check =
            checkExportTarget(output, ExportShape::File, isTextArchiveStart, ctx.planFolder);
        if (check.verdict == ExportTargetCheck::Refused) {
            ctx.err << check.message << '\n' << output << '\n';
            return kExitFailure;
        }
        // An earlier export is replaced only with --force; without it the output already exists.
        if (check.verdict == ExportTargetCheck::Earlier && !force)
            return alreadyExists(ctx, output);
        return exportText(ctx, output);
    }

    StreamMessages messages(ctx.err);
    request.sourceFolder = ctx.planFolder;
    request.format = format;
    request.output = output;
    // The structured export applies --force itself and reports Exists, with the path in
    // result.detail.
    request.overwrite = force;
    // The stored settings' daily diary menu goes into the request.
    request.dailyDiaryMenu = readStoredSettings().dailydiarymenu;
    const StructuredExportResult result = exportPages(request, messages);
    if (result.outcome == StructuredExportResult::Exists)
        return alreadyExists(ctx, result.detail);
    // Flushed for the same reason as in exportText: messages before the summary.
    ctx.err.flush();
    if (result.outcome != StructuredExportResult::Completed)
        return kExitFailure;
    ctx.out << asLines(result.message) << '\n' << asLines(result.detail) << '\n';
    return kExitOk;
}

} // namespace dayloom::cli
