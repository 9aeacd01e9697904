#include "commands.h"

#include <editing/exportall.h>
#include <planner/messages.h>

#include <QFileInfo>

namespace dayloom::cli {

namespace {

QString asLines(QString text)
{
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
        return false;
    }
    int AskVerifyCancel(const QString &question, const QString &detail) override
    {
        ShowInfo(question, detail);
        return mrCancel;
    }

private:
    QTextStream &m_stream;
};

} // namespace

int runExport(const Context &ctx, const QStringList &args)
{
    QString output;
    bool force = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--force")) {
            force = true;
        } else if (args.at(i) == QLatin1String("--output") && i + 1 < args.size()) {
            output = args.at(++i);
        } else {
            ctx.err << "Usage: dayloom-cli [--plan-folder DIR] export [--output FILE] [--force]\n";
            return kExitUsage;
        }
    }
    if (output.isEmpty())
        output = DefaultExportPath();
    output = QFileInfo(output).absoluteFilePath();
    if (QFileInfo::exists(output) && !force) {
        ctx.err << "Output file already exists. Use --force to overwrite it.\n" << output << '\n';
        return kExitFailure;
    }

    StreamMessages messages(ctx.err);
    ExportRequest request;
    request.sourceFolder = ctx.planFolder;
    request.outputPath = output;
    request.askToProceed = false;
    request.askBeforeOverwrite = false;
    request.announce = false;
    const ExportResult result = ExportAllToText(request, messages);
    ctx.err.flush();
    if (result.outcome != ExportResult::Completed)
        return kExitFailure;
    ctx.out << asLines(result.message) << '\n' << asLines(result.detail) << '\n';
    return kExitOk;
}

} // namespace dayloom::cli
