#include "commands.h"

#include <buildinfo.h>
#include <planner/datapaths.h>
#include <planner/settings.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

using namespace dayloom;

namespace {

const char kUsage[] = "Usage:\n"
                      "  dayloom-cli [--plan-folder DIR] show FILE [--tsv]\n"
                      "  dayloom-cli [--plan-folder DIR] show KIND [DATE] [--tsv]\n"
                      "  dayloom-cli [--plan-folder DIR] list KIND\n"
                      "  dayloom-cli [--plan-folder DIR] find TEXT [--snippets] [--ignore-accents]\n"
                      "  dayloom-cli [--plan-folder DIR] export [--format text|markdown|csv|html|json|ics]\n"
                      "              [--from DATE] [--to DATE] [--kind KIND]... [--output FILE|DIR] [--force]\n"
                      "  dayloom-cli --help | --version\n";

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QLatin1String(buildinfo::kOrganisation));
    QCoreApplication::setApplicationName(QLatin1String(buildinfo::kProgramName));
    QTextStream out(stdout);
    QTextStream err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);

    QStringList args = app.arguments().mid(1);
    if (args.value(0) == QLatin1String("--version")) {
        out << buildinfo::kVersion << '\n';
        return cli::kExitOk;
    }
    if (args.value(0) == QLatin1String("--help")) {
        out << kUsage << '\n' << cli::kindList();
        // Points an installed tool's user to the program's manual.
        const QString manual = findDataFile(QStringLiteral("dayloom help.html"));
        if (!manual.isEmpty())
            out << "\nManual: " << manual << '\n';
        return cli::kExitOk;
    }

    QString planFolder;
    if (args.value(0) == QLatin1String("--plan-folder")) {
        if (args.size() < 2) {
            err << kUsage;
            return cli::kExitUsage;
        }
        // Every path the commands print is a full one, as the program's are.
        planFolder = QDir::cleanPath(QFileInfo(args.at(1)).absoluteFilePath());
        args = args.mid(2);
    } else {
        // The folder the program itself uses, so a synced folder chosen in Options works here too.
        planFolder = planFolderFor(readStoredSettings());
    }

    const cli::Context ctx{planFolder, out, err};
    const QString command = args.value(0);
    const QStringList rest = args.mid(1);
    if (command == QLatin1String("show"))
        return cli::runShow(ctx, rest);
    if (command == QLatin1String("list"))
        return cli::runList(ctx, rest);
    if (command == QLatin1String("find"))
        return cli::runFind(ctx, rest);
    if (command == QLatin1String("export"))
        return cli::runExport(ctx, rest);
    err << kUsage;
    return cli::kExitUsage;
}
