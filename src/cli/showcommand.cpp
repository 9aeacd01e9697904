#include "clisupport.h"
#include "passwordinput.h"

#include <editing/markup/markup.h>
#include <export/pagetable.h>
#include <pages/pagelayout.h>
#include <planner/plandates.h>
#include <planner/settings.h>
#include <session/session.h>
#include <vault/pagefiles.h>

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#ifdef Q_OS_WIN
#include <io.h>
#include <stdio.h>
#else
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace dayloom::cli {

namespace {

void printTsv(const PageGrid &grid, QTextStream &out)
{
    for (int c = 0; c < grid.columnCount(); ++c)
        for (int r = 0; r < grid.rowCount(); ++r)
            if (!grid.isCovered(c, r) && !grid.text(c, r).isEmpty())
                out << c << '\t' << r << '\t' << cellKindName(grid.kind(c, r)) << '\t'
                    << escapedText(grid.text(c, r), Escape::Field) << '\n';
}

// The width of the terminal stdout goes to; 0 when it goes elsewhere (a file,
// a pipe), where nothing may be cut.
int terminalWidth()
{
#ifdef Q_OS_WIN
    if (!_isatty(_fileno(stdout)))
        return 0;
#else
    if (!isatty(STDOUT_FILENO))
        return 0;
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        return size.ws_col;
#endif
    bool ok = false;
    const int columns = qEnvironmentVariableIntValue("COLUMNS", &ok);
    return ok && columns > 0 ? columns : 80;
}

void printPage(const Session &session, QTextStream &out)
{
    // Under the title, the date of a dated page, the file of any other.
    // The title of some pages holds the file's name.
    out << escapedText(session.page().plantitle, Escape::Line) << '\n';
    if (isDated(session.page().currentplan))
        out << QLocale().toString(session.page().pagedate, QLocale::LongFormat) << '\n';
    else if (QFileInfo(session.page().currentfile).isFile())
        out << escapedText(QFileInfo(session.page().currentfile).fileName(), Escape::Line) << '\n';
    const auto cellText = [](const QString &text) {
        QString plain = cellPlainText(text);
        plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        return escapedText(plain, Escape::CellLines);
    };
    out << formatTextTable(pageTable(session.grid(), cellText), terminalWidth());
}

} // namespace

std::optional<QDate> parseDateArgument(const QString &text)
{
    QString digits = text;
    if (digits.size() == 10 && digits[4] == QLatin1Char('-') && digits[7] == QLatin1Char('-'))
        digits.remove(QLatin1Char('-'));
    if (digits.size() != 8)
        return std::nullopt;
    const auto date = readStartDate(digits);
    if (!date || isDateZero(*date))
        return std::nullopt;
    return date;
}

int runShow(const Context &ctx, const QStringList &args)
{
    QStringList words = args;
    const bool tsv = words.removeAll(QStringLiteral("--tsv")) > 0;
    const bool password = words.removeAll(QStringLiteral("--password-stdin")) > 0;
    if (words.isEmpty() || words.size() > 2) {
        ctx.err << Tr::tr("usage: dayloom-cli show FILE|KIND [DATE] [--tsv] [--password-stdin]") << '\n';
        return kExitUsage;
    }

    StderrMessages messages(ctx.err);
    NoFileChooser files;
    Session session(messages, files);
    session.setPlanFolder(ctx.planFolder);
    SessionOptions options;
    options.dailydiarymenu = readStoredSettings().dailydiarymenu;
    // The table is for people; --tsv is read by other programs, in English whatever the language.
    options.translatedLayout = !tsv;
    session.setOptions(options);
    session.setTextMeasure(fixedTextWidth);
    const QDate today = QDate::currentDate();
    session.setCalendarDate(today);
    bool locked = false;
    QObject::connect(&session, &Session::pageLocked, [&locked] { locked = true; });
    const auto lockedPage = [&ctx] {
        ctx.err << Tr::tr("Give the password with --password-stdin.") << '\n';
        return kExitFailure;
    };

    // A word with a folder in it, or a file's extension, names a file even when
    // there is none (kinds have neither): it is answered as any file that
    // cannot be loaded.
    const QString &word = words.first();
    const auto kind = planTypeFromName(word);
    const bool namesFile = word.contains(u'/') || word.contains(QDir::separator()) ||
                           word.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive) || QFileInfo(word).isFile();
    if (kind) {
        QDate date = today;
        if (words.size() == 2) {
            const auto parsed = parseDateArgument(words.at(1));
            if (!parsed) {
                ctx.err
                    << Tr::tr("Not a date: %1 (use YYYY-MM-DD or YYYYMMDD)").arg(escapedText(words.at(1), Escape::Line))
                    << '\n';
                return kExitUsage;
            }
            date = *parsed;
        }
        if (password) {
            const int unlocked = unlockFromStdin(ctx, ctx.planFolder);
            if (unlocked != kExitOk)
                return unlocked;
        }
        // As the program shows the day picked in its calendar: the period that holds it.
        session.setCurrentPlan(*kind);
        session.BuildPage(*kind, date, false, true);
        if (locked)
            return lockedPage();
        // A page that is there but does not open is no empty page (the session has said why).
        const PageRead read = readPageBytes(session.page().currentfile).status;
        if (read == PageRead::Damaged || read == PageRead::NewerFormat || read == PageRead::Locked)
            return kExitFailure;
    } else {
        if (!namesFile) {
            ctx.err << Tr::tr("Not a kind of page or a file: %1").arg(escapedText(word, Escape::Line)) << "\n\n"
                    << kindList();
            return kExitUsage;
        }
        if (words.size() != 1) {
            ctx.err << Tr::tr("usage: dayloom-cli show FILE|KIND [DATE] [--tsv]") << '\n';
            return kExitUsage;
        }
        const QString file = QFileInfo(word).absoluteFilePath();
        if (password) {
            // The file may lie in another encrypted folder than the plan folder.
            const QString folder = encryptedFolderHolding(file);
            const int unlocked = unlockFromStdin(ctx, folder.isEmpty() ? ctx.planFolder : folder);
            if (unlocked != kExitOk)
                return unlocked;
        }
        if (!session.loadplan(file, GetDateFromFilename(file, messages)))
            return locked ? lockedPage() : kExitFailure;
    }
    if (tsv)
        printTsv(session.grid(), ctx.out);
    else
        printPage(session, ctx.out);
    return kExitOk;
}

} // namespace dayloom::cli
