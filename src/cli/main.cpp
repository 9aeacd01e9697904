/*
 * Entry point of dayloom-cli. It sets up the Qt application with UTF-8 output on stdout and stderr
 * and loads the language from the stored settings. It then answers --version and --help, takes an
 * optional leading --plan-folder, and hands the next word to the matching run* command together
 * with the rest of the arguments. Each command's return value becomes the exit code. Options are
 * found only in a fixed order: --version and --help must come first, and --plan-folder must come
 * before the command.
 */
#include "commands.h"

#include <buildinfo.h>
#include <planner/datapaths.h>
#include <planner/language.h>
#include <planner/settings.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

using namespace dayloom;

namespace {

// Translators keep the command lines as they are and translate the words in capitals.
const char kUsage[] = QT_TRANSLATE_NOOP(
    "dayloom::cli",
    "Usage:\n"
    "  dayloom-cli [--plan-folder DIR] show FILE [--tsv] [--password-stdin]\n"
    "  dayloom-cli [--plan-folder DIR] show KIND [DATE] [--tsv] [--password-stdin]\n"
    "  dayloom-cli [--plan-folder DIR] list KIND\n"
    "  dayloom-cli [--plan-folder DIR] find TEXT [--snippets] [--ignore-accents] [--password-stdin]\n"
    "  dayloom-cli [--plan-folder DIR] export [--format text|markdown|csv|html|json|ics]\n"
    "              [--from DATE] [--to DATE] [--kind KIND]... [--output FILE|DIR] [--force] [--password-stdin]\n"
    "  dayloom-cli [--plan-folder DIR] encrypt --password-stdin [--strength interactive|moderate|sensitive]\n"
    "  dayloom-cli [--plan-folder DIR] decrypt --password-stdin\n"
    "  dayloom-cli [--plan-folder DIR] change-password [--strength interactive|moderate|sensitive]\n"
    "  dayloom-cli --help | --version\n");

// Printed by --help after the usage text and the kind list.
const char kEncryptionHelp[] = QT_TRANSLATE_NOOP(
    "dayloom::cli",
    "Encryption of the plan folder:\n"
    "  encrypt          encrypts every page with a new key kept in \"dayloom.keyring\", sealed with the\n"
    "                   password; prints the recovery key once. Stopped midway, run it again to finish.\n"
    "  decrypt          gives every page back as it was and removes the keyring.\n"
    "  change-password  reads the old and the new password, one a line; only the keyring changes.\n"
    "  --password-stdin reads the password from the first line of stdin (only its line end is taken\n"
    "                   off); show, find and export then read encrypted pages too. The recovery key\n"
    "                   may stand in for the password. On a terminal the password is not echoed.\n"
    "  --strength       how hard the password is made to guess (default moderate); sensitive takes\n"
    "                   a gigabyte of memory and seconds to open.\n"
    "  An export is never encrypted.\n");

} // namespace

int main(int argc, char *argv[])
{
    // Built first: arguments() below reads from it, and the language is loaded after it exists.
    QCoreApplication app(argc, argv);
    // Organisation and program name are set before the stored settings are read further down.
    QCoreApplication::setOrganizationName(QLatin1String(buildinfo::kOrganisation));
    QCoreApplication::setApplicationName(QLatin1String(buildinfo::kProgramName));
    QTextStream out(stdout);
    QTextStream err(stderr);
    // Both streams write UTF-8 whatever the system's locale, so the escaped output has the same
    // bytes on every system.
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);
    // The language the program's settings name (Tools / Options), else the desktop's, as the window has it.
    const LoadedLanguage language = loadLanguage(readStoredSettings().language);
    // A problem loading the language is only a warning on stderr; the run goes on in whatever
    // language was loaded.
    if (!language.problem.isEmpty())
        err << language.problem << '\n';

    // Drops the program's own name. value(0) gives an empty string when no arguments are left, so
    // an empty command line ends at the usage message.
    QStringList args = app.arguments().mid(1);
    // Recognised only as the first argument; after --plan-folder it would be taken as an unknown
    // command.
    if (args.value(0) == QLatin1String("--version")) {
        out << buildinfo::kVersion << '\n';
        return cli::kExitOk;
    }
    if (args.value(0) == QLatin1String("--help")) {
        out << cli::Tr::tr(kUsage) << '\n' << cli::kindList() << '\n' << cli::Tr::tr(kEncryptionHelp);
        // Points an installed tool's user to the program's manual.
        const QString manual = findManual(currentLanguage());
        if (!manual.isEmpty())
            out << '\n' << cli::Tr::tr("Manual: %1").arg(manual) << '\n';
        return cli::kExitOk;
    }

    QString planFolder;
    // --plan-folder needs the next argument as its value; without one, the usage text goes to
    // stderr with kExitUsage.
    if (args.value(0) == QLatin1String("--plan-folder")) {
        if (args.size() < 2) {
            err << cli::Tr::tr(kUsage);
            return cli::kExitUsage;
        }
        // Every path the commands print is a full one, as the program's are.
        planFolder = QDir::cleanPath(QFileInfo(args.at(1)).absoluteFilePath());
        // Both the option and its value are removed, so the command word is first again.
        args = args.mid(2);
    } else {
        // The folder the program itself uses, so a synced folder chosen in Options works here too.
        planFolder = planFolderFor(readStoredSettings());
    }

    const cli::Context ctx{planFolder, out, err};
    // An empty command matches none of the names below and falls through to the usage text.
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
    if (command == QLatin1String("encrypt"))
        return cli::runEncrypt(ctx, rest);
    if (command == QLatin1String("decrypt"))
        return cli::runDecrypt(ctx, rest);
    if (command == QLatin1String("change-password"))
        return cli::runChangePassword(ctx, rest);
    // An unknown command prints the usage on stderr and exits with kExitUsage.
    err << cli::Tr::tr(kUsage);
    return cli::kExitUsage;
}
