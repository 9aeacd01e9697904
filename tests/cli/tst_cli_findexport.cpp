/*
 * Runs the built command-line tool's find and export commands as a separate process against plan
 * files written into a temporary HOME, and checks exit codes, standard output and standard error.
 * planFile builds the bytes of a plan file of a given kind around its cells. Each test writes
 * these files with test::writeFile and then calls cli. init empties the plan folder and Documents
 * before every test and data row, so each case starts with only what it writes. Exit code 0 marks
 * success, 1 a refused or failed run, and 2 a usage error such as an unknown option, format or
 * date, or a missing pattern.
 */
#include <support/clirun.h>
#include <support/testenv.h>

#include <QDirIterator>
#include <QProcess>
#include <QtTest>

using namespace dayloom;

namespace {

using Run = test::CliRun;

// Wraps cells in the header the tests use for a plan file of the given kind; callers end each cell
// with CRLF, and the last cell is followed by a NUL byte and CRLF.
QByteArray planFile(const QByteArray &kind, const QByteArray &cells)
{
    // The closing bytes go through QByteArray with an explicit length of 3, because a plain string
    // literal would be cut at the NUL and the trailing CRLF lost.
    return "DL\r\n\r\n" + kind + "\r\n1.33\r\n\r\n\r\n5\r\n37\r\n" + cells + QByteArray("\0\r\n", 3);
}

} // namespace

// Drives the real dayloom-cli with HOME pointing into a temporary folder.
class TestCliFindExport : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

    // Starts the tool at the path the build passes in DAYLOOM_CLI_PATH; callers read exitCode, out
    // and err from the returned run.
    Run cli(const QStringList &args) { return test::runProgram(QStringLiteral(DAYLOOM_CLI_PATH), args); }

private slots:
    // QtTest calls this before every test function and every data row, so files left by one case
    // cannot turn up as hits, skipped files or existing outputs in the next.
    void init()
    {
        QDir(m_env.planFolder()).removeRecursively();
        // Documents is where a text export writes by default, so clearing it stops an earlier
        // test's date-named output from blocking the next export.
        QDir(m_env.home() + QStringLiteral("/Documents")).removeRecursively();
        // removeRecursively also removed the plan folder itself, so it is recreated empty;
        // writeFile then creates subfolders such as daily as tests need them.
        QDir().mkpath(m_env.planFolder());
    }

    // Matching ignores case: DENTIST hits both the diary's dentist and the budget's Dentist, while
    // cards.txt holding only Visa is left out. Paths go to stdout one per line, Budget.txt before
    // the daily subfolder's file, and the count goes to stderr.
    void findListsHitsByNameIgnoringCase()
    {
        const QString plans = m_env.planFolder();
        QVERIFY(test::writeFile(plans + QStringLiteral("/daily/dailydiary 2024-03-13.txt"),
                                planFile("dailydiary", "Call the <b>dentist</b>\r\n")));
        QVERIFY(test::writeFile(plans + QStringLiteral("/Budget.txt"), planFile("monthlybudget", "Dentist 40\r\n")));
        QVERIFY(test::writeFile(plans + QStringLiteral("/cards.txt"), planFile("cardinfo", "Visa\r\n")));
        const Run run = cli({QStringLiteral("find"), QStringLiteral("DENTIST")});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, plans + QStringLiteral("/Budget.txt\n") + plans +
                              QStringLiteral("/daily/dailydiary 2024-03-13.txt\n"));
        QCOMPARE(run.err, QStringLiteral("2 matching files found\n"));

        // --plan-folder comes before the command and narrows the search to the daily folder, so
        // only the diary can match; the literal tag text <b> in its cell counts as a hit, and a
        // single match uses the singular file.
        const Run one = cli({QStringLiteral("--plan-folder"), plans + QStringLiteral("/daily"), QStringLiteral("find"),
                             QStringLiteral("<b>")});
        QCOMPARE(one.exitCode, 0);
        QCOMPARE(one.err, QStringLiteral("1 matching file found\n"));

        // No hit is still a successful run: exit 0, nothing on stdout and a zero count.
        const Run none = cli({QStringLiteral("find"), QStringLiteral("nowhere")});
        QCOMPARE(none.exitCode, 0);
        QCOMPARE(none.out, QString());
        QCOMPARE(none.err, QStringLiteral("0 matching files found\n"));

        QCOMPARE(cli({QStringLiteral("find")}).exitCode, 2);
    }

    // --snippets adds the number of hits and the line around the first as the
    // page shows it; --ignore-accents lets "zoe" find "Zoé".
    void findShowsSnippetsAndIgnoresAccentsWhenAsked()
    {
        const QString file = m_env.planFolder() + QStringLiteral("/daily/dailydiary 2024-03-13.txt");
        // Each accented letter is written as the single byte 0xE9, and the expected snippets show
        // it as é.
        QVERIFY(test::writeFile(file, planFile("dailydiary", "Caf\xe9 with <b>Zo\xe9</b> and zoe\r\n")));
        // Without folding, Zoe matches zoe but not Zoé, so the count is 1; the snippet line drops
        // the <b> tags. Each line is path, tab, count, tab, snippet.
        const Run exact = cli({QStringLiteral("find"), QStringLiteral("Zoe"), QStringLiteral("--snippets")});
        QCOMPARE(exact.out, file + QStringLiteral("\t1\tCafé with Zoé and zoe\n"));
        const Run folded =
            cli({QStringLiteral("find"), QStringLiteral("--ignore-accents"), QStringLiteral("zoe"), QStringLiteral("--snippets")});
        QCOMPARE(folded.exitCode, 0);
        // With accents ignored, zoe matches both Zoé and zoe, so the count rises to 2 while the
        // snippet line stays the same.
        QCOMPARE(folded.out, file + QStringLiteral("\t2\tCafé with Zoé and zoe\n"));
        // Without --snippets only the path is printed; cafe finds Café once accents are folded.
        const Run plain = cli({QStringLiteral("find"), QStringLiteral("--ignore-accents"), QStringLiteral("cafe")});
        QCOMPARE(plain.out, file + u'\n');
        // --snippets alone leaves no pattern, which is a usage error.
        QCOMPARE(cli({QStringLiteral("find"), QStringLiteral("--snippets")}).exitCode, 2);
    }

    // A rich diary cell is searched as the text it shows, whether accents are
    // ignored or not, and its snippet is that text.
    void findSearchesRichCellsAsShown_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("out"); // after the file's path
        // The escapes Zo\'eb and caf\'e9 in the cell must be searched and shown as the letters
        // they stand for; the snippet is the shown line that \par ends.
        QTest::newRow("escape") << QStringList{"Zo\u00eb", "--snippets"} << true
                                << "\t1\tLunch with Zo\u00eb at the caf\u00e9";
        // A phrase spanning an escaped letter is matched against the shown text as one run;
        // without --snippets nothing is expected after the path.
        QTest::newRow("phrase") << QStringList{"at the caf\u00e9"} << true << "";
        QTest::newRow("accents ignored") << QStringList{"zoe", "--ignore-accents", "--snippets"} << true
                                         << "\t1\tLunch with Zo\u00eb at the caf\u00e9";
        QTest::newRow("\\uN") << QStringList{"\u041f\u0440\u0438\u0432\u0435\u0442"} << true << "";
        // Control words such as \par and \ansi are markup, not shown text, so they give no hit
        // with or without accent folding.
        QTest::newRow("control word") << QStringList{"par"} << false << "";
        QTest::newRow("control word, accents ignored") << QStringList{"ansi", "--ignore-accents"} << false << "";
        // The \pict group's hex data contains cafe while the shown text has only café; with
        // accents kept that must give no hit, so picture data is not searched.
        QTest::newRow("picture data") << QStringList{"cafe"} << false << "";
    }
    void findSearchesRichCellsAsShown()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, found);
        QFETCH(QString, out);
        const QString file = m_env.planFolder() + QStringLiteral("/daily/dailydiary 2024-03-13.txt");
        QByteArray cells; // the notes are the 31st cell of the first column
        for (int row = 0; row < 30; ++row)
            cells += "\r\n";
        // Besides the shown text, the cell holds an RTF header, escapes, Unicode words and a
        // picture group, which the rows search for one at a time.
        QVERIFY(test::writeFile(
            file, planFile("dailydiary", cells + "{\\rtf1\\ansi\\deff0 Lunch with Zo\\'eb at the caf\\'e9\\par-_CRLF_-"
                                                 "\\u1055?\\u1088?\\u1080?\\u1074?\\u1077?\\u1090?"
                                                 "{\\pict\\pngblip 89504e47cafe}\\par}\r\n")));
        // Row arguments follow the find command, with options placed after the pattern.
        const Run run = cli(QStringList{QStringLiteral("find")} + args);
        QCOMPARE(run.exitCode, 0);
        // out holds only what follows the path, so a hit without snippets expects just the path
        // and a newline.
        QCOMPARE(run.out, found ? file + out + u'\n' : QString());
        QCOMPARE(run.err,
                 found ? QStringLiteral("1 matching file found\n") : QStringLiteral("0 matching files found\n"));
    }

    // A file too large to be a plan file is not read; the summary counts it.
    void findSkipsFilesTooLargeForPlans()
    {
        const QString plans = m_env.planFolder();
        QVERIFY(test::writeFile(plans + QStringLiteral("/Budget.txt"), planFile("monthlybudget", "Dentist 40\r\n")));
        // The oversized file keeps a .txt name inside the plan folder, so only its size can keep
        // it out of the results.
        QFile huge(plans + QStringLiteral("/disk image.txt"));
        QVERIFY(huge.open(QIODevice::WriteOnly));
        // 4 << 30 is 4,294,967,296 bytes, far beyond the 64 MB limit the summary names; resize
        // extends the file to that size without writing each byte.
        QVERIFY(huge.resize(qint64(4) << 30));
        // Dentist lands 9 bytes before the end, leaving one byte after its newline, so only a read
        // reaching the file's last bytes could find it.
        QVERIFY(huge.seek((qint64(4) << 30) - 9));
        QVERIFY(huge.write("Dentist\n") > 0);
        huge.close();
        // The large file must be skipped with and without accent folding, and the skip count gets
        // its own stderr line after the match count.
        for (const QStringList &options : {QStringList{}, QStringList{QStringLiteral("--ignore-accents")}}) {
            const Run run = cli(QStringList{QStringLiteral("find"), QStringLiteral("dentist")} + options);
            QCOMPARE(run.exitCode, 0);
            QCOMPARE(run.out, plans + QStringLiteral("/Budget.txt\n"));
            QCOMPARE(run.err, QStringLiteral("1 matching file found\n1 file over 64 MB skipped\n"));
        }
    }

    // A text export without options writes one file to Documents named with today's date; it is
    // written once, and --force replaces it only while it still holds what an export wrote.
    void exportWritesOnceThenNeedsForce()
    {
        const QString plans = m_env.planFolder();
        QVERIFY(test::writeFile(plans + QStringLiteral("/daily/dailydiary 2024-03-13.txt"),
                                planFile("dailydiary", "Call the dentist\r\n")));
        // stray.txt lacks the plan header, so it counts as failed and is listed under Not
        // exported, yet the run still exits 0.
        QVERIFY(test::writeFile(plans + QStringLiteral("/stray.txt"), "not a plan\r\n"));
        // The default path the tool must report: Documents under HOME, with the current date
        // formatted as yyyy-MM-dd.
        const QString output = m_env.home() + QStringLiteral("/Documents/Exported Text - ") +
                               QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".txt");

        const Run first = cli({QStringLiteral("export")});
        QCOMPARE(first.exitCode, 0);
        QCOMPARE(first.out, QStringLiteral("Exported 1 file as a single plain text file\n (1 file failed)\n"
                                           "Exported to:\n") +
                                output + QStringLiteral("\n\nNot exported:\n") + plans +
                                QStringLiteral("/stray.txt\n"));
        // Exported text uses CRLF line ends, and the diary cell's text stands on a line of its
        // own.
        QVERIFY(test::readFile(output).contains("\r\nCall the dentist\r\n"));

        // These bytes are kept so the first export can be put back later.
        const QByteArray exported = test::readFile(output);
        const Run again = cli({QStringLiteral("export")});
        QCOMPARE(again.exitCode, 1);
        QCOMPARE(again.err, QStringLiteral("Output already exists. Use --force to overwrite it.\n") + output + u'\n');
        // Not even --force replaces a file no export wrote.
        QVERIFY(test::writeFile(output, "kept"));
        const Run refused = cli({QStringLiteral("export"), QStringLiteral("--force")});
        QCOMPARE(refused.exitCode, 1);
        QVERIFY(refused.err.contains(output));
        QCOMPARE(test::readFile(output), QByteArray("kept"));

        // Exporting to a second path makes a copy of the same export to compare against.
        const QString other = m_env.home() + QStringLiteral("/other.txt");
        QCOMPARE(cli({QStringLiteral("export"), QStringLiteral("--output"), other}).exitCode, 0);
        // Writing back the exact bytes of the first export makes the file count as an export's
        // output again, so the forced run replaces it and its content then equals the copy at
        // other.
        QVERIFY(test::writeFile(output, exported));
        QCOMPARE(cli({QStringLiteral("export"), QStringLiteral("--force")}).exitCode, 0);
        QCOMPARE(test::readFile(output), test::readFile(other));

        // A plan folder that does not exist fails with exit 1 and names the folder on stderr, even
        // with --output and --force given.
        const Run missing =
            cli({QStringLiteral("--plan-folder"), m_env.home() + QStringLiteral("/none"), QStringLiteral("export"),
                 QStringLiteral("--output"), other, QStringLiteral("--force")});
        QCOMPARE(missing.exitCode, 1);
        QCOMPARE(missing.err, QStringLiteral("Folder not found\n") + m_env.home() + QStringLiteral("/none\n"));
        // A misspelled option is a usage error.
        QCOMPARE(cli({QStringLiteral("export"), QStringLiteral("--outptu")}).exitCode, 2);
    }

    // Each row gives export options, the expected exit code, the path written under HOME and a
    // string that file must contain.
    void structuredExportsTakeTheirChoices_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("written"); // under HOME; empty when nothing is
        QTest::addColumn<QString>("holds");
        // Markdown heads a diary page with its kind and the date spelled out from the file name.
        QTest::newRow("markdown") << QStringList{"--format", "markdown", "--output", "out.md"} << 0 << "out.md"
                                  << "## Daily Diary - Wednesday, March 13, 2024";
        QTest::newRow("json of one kind") << QStringList{"--format", "json", "--kind", "monthlybudget", "--output",
                                                         "out.json"}
                                          << 0 << "out.json" << "\"kind\": \"monthlybudget\"";
        // csv writes a folder at --output with one .csv per plan file, named after that file.
        QTest::newRow("csv folder") << QStringList{"--format", "csv", "--output", "out-csv"} << 0
                                    << "out-csv/dailydiary 2024-03-13.csv" << "Call the dentist";
        // With --from after the diary's day and only diaries chosen, no page qualifies, yet an
        // HTML file closing its document is still written.
        QTest::newRow("html after the day") << QStringList{"--format", "html", "--from", "2024-03-14", "--kind",
                                                           "dailydiary", "--output", "out.html"}
                                            << 0 << "out.html" << "</html>";
        // Equal --from and --to keep just that day's diary; the calendar must start with these
        // CRLF-ended lines.
        QTest::newRow("ics of one day") << QStringList{"--format", "ics", "--from", "2024-03-13", "--to", "2024-03-13",
                                                       "--output", "out.ics"}
                                        << 0 << "out.ics" << "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n";
        // Usage errors exit 2: an unknown format, a kind name that is not a plan kind, an
        // impossible date, and --kind with the default text format, which takes every page.
        QTest::newRow("unknown format") << QStringList{"--format", "docx"} << 2 << "" << "";
        QTest::newRow("unknown kind") << QStringList{"--format", "json", "--kind", "daily"} << 2 << "" << "";
        QTest::newRow("bad date") << QStringList{"--format", "json", "--from", "2024-02-30"} << 2 << "" << "";
        QTest::newRow("text takes every page") << QStringList{"--kind", "dailydiary"} << 2 << "" << "";
    }
    void structuredExportsTakeTheirChoices()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, written);
        QFETCH(QString, holds);
        const QString plans = m_env.planFolder();
        QVERIFY(test::writeFile(plans + QStringLiteral("/daily/dailydiary 2024-03-13.txt"),
                                planFile("dailydiary", "\r\nCall the dentist\r\n")));
        QVERIFY(test::writeFile(plans + QStringLiteral("/Budget.txt"), planFile("monthlybudget", "Rent\r\n")));
        // Only output values start with out, so this makes each output an absolute path under
        // HOME; option names start with dashes and stay as they are.
        for (QString &arg : args)
            if (arg.startsWith(QLatin1String("out")))
                arg = m_env.home() + u'/' + arg;
        const Run run = cli(QStringList{QStringLiteral("export")} + args);
        QCOMPARE(run.exitCode, exitCode);
        // Failing rows check only the exit code.
        if (written.isEmpty())
            return;
        const QString path = m_env.home() + u'/' + written;
        QVERIFY2(QString::fromUtf8(test::readFile(path)).contains(holds), qPrintable(path));
        QVERIFY(run.out.startsWith(QStringLiteral("Exported ")));
        // A second run keeps the first unless forced.
        const Run again = cli(QStringList{QStringLiteral("export")} + args);
        QCOMPARE(again.exitCode, 1);
        QVERIFY(again.err.startsWith(QStringLiteral("Output already exists.")));
        // With --force the same output is replaced, since this test's first run wrote it.
        QCOMPARE(cli(QStringList{QStringLiteral("export")} + args + QStringList{QStringLiteral("--force")}).exitCode, 0);
    }

    // --force replaces only what an earlier export wrote; whatever else lies at
    // the output is refused and stays exactly as it was.
    void exportNeverReplacesWhatNoExportWrote_data()
    {
        // Each row names a format, what is prepared at the output path, and the start of the
        // expected refusal.
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("refusal"); // the start of the message; empty when the export is written
        const QString otherFiles = QStringLiteral("That folder holds files no export wrote");
        const QString aFolder = QStringLiteral("That is a folder; this export writes one file.");
        const QString planFolder = QStringLiteral("That is the plan folder");
        const QString link = QStringLiteral("That is a link");
        const QString otherFile = QStringLiteral("That file was not written by an export");
        // csv writes a folder: it accepts an empty or new folder and its own earlier export, but
        // refuses a folder holding other files, including an earlier export with a file added, and
        // refuses a plain file.
        QTest::newRow("csv, folder with files") << "csv" << "folder with files" << otherFiles;
        QTest::newRow("csv, plan folder") << "csv" << "plan folder" << planFolder;
        QTest::newRow("csv, link to a folder") << "csv" << "link to a folder" << link;
        QTest::newRow("csv, earlier export") << "csv" << "earlier export" << "";
        QTest::newRow("csv, earlier export with a file added") << "csv" << "earlier export with a file added"
                                                               << otherFiles;
        QTest::newRow("csv, empty folder") << "csv" << "empty folder" << "";
        QTest::newRow("csv, new folder") << "csv" << "new folder" << "";
        QTest::newRow("csv, a file") << "csv" << "a file" << "That is a file; this export writes a folder.";
        // Single-file formats refuse any existing folder, even an empty one, and a file no export
        // wrote.
        QTest::newRow("html, folder with files") << "html" << "folder with files" << aFolder;
        QTest::newRow("html, plan folder") << "html" << "plan folder" << planFolder;
        QTest::newRow("html, link to a folder") << "html" << "link to a folder" << link;
        QTest::newRow("html, earlier export") << "html" << "earlier export" << "";
        QTest::newRow("html, empty folder") << "html" << "empty folder" << aFolder;
        QTest::newRow("html, new folder") << "html" << "new folder" << "";
        QTest::newRow("html, a file") << "html" << "a file" << otherFile;
        QTest::newRow("markdown, a file") << "markdown" << "a file" << otherFile;
        QTest::newRow("markdown, earlier export") << "markdown" << "earlier export" << "";
        // Markdown keeps pictures in a folder named after its output plus " files"; other files
        // there block the export.
        QTest::newRow("markdown, its pictures' folder holds other files")
            << "markdown" << "pictures' folder with files" << otherFiles;
        QTest::newRow("json, a file") << "json" << "a file" << otherFile;
        QTest::newRow("json, earlier export") << "json" << "earlier export" << "";
        QTest::newRow("ics, a file") << "ics" << "a file" << otherFile;
        QTest::newRow("ics, folder with files") << "ics" << "folder with files" << aFolder;
        QTest::newRow("text, folder with files") << "text" << "folder with files" << aFolder;
        // The plan folder gets its own message rather than the general folder one.
        QTest::newRow("text, plan folder") << "text" << "plan folder" << planFolder;
        QTest::newRow("text, a file") << "text" << "a file" << otherFile;
        QTest::newRow("text, earlier export") << "text" << "earlier export" << "";
    }
    void exportNeverReplacesWhatNoExportWrote()
    {
        QFETCH(QString, format);
        QFETCH(QString, place);
        QFETCH(QString, refusal);
        const QString home = m_env.home();
        const QString plans = m_env.planFolder();
        // Every row writes the same diary, so any export written must contain its text.
        const QString diary = plans + QStringLiteral("/daily/dailydiary 2024-03-13.txt");
        QVERIFY(test::writeFile(diary, planFile("dailydiary", "\r\nCall the dentist\r\n")));
        const QString work = home + QStringLiteral("/places");
        // work is recreated empty for each row; removeRecursively also returns true when the
        // folder does not exist yet.
        QVERIFY(QDir(work).removeRecursively());
        QVERIFY(QDir().mkpath(work));
        // What must still be there afterwards, and with what in it.
        QHash<QString, QByteArray> kept{{diary, test::readFile(diary)}};
        // Output defaults to work/out; each place below either adds files to kept or moves output
        // elsewhere.
        QString output = work + QStringLiteral("/out");
        if (place == QLatin1String("folder with files")) {
            kept.insert(output + QStringLiteral("/return.pdf"), "%PDF tax");
            kept.insert(output + QStringLiteral("/2024/receipt.txt"), "receipt");
        } else if (place == QLatin1String("plan folder")) {
            // The plan folder itself becomes the output, and the diary in kept must survive
            // unchanged.
            output = plans;
        } else if (place == QLatin1String("link to a folder")) {
            kept.insert(work + QStringLiteral("/target/mine.txt"), "mine");
            // out becomes a symbolic link to target, whose folder appears only when mine.txt is
            // written below; afterwards out must still be a link.
            QVERIFY(QFile::link(work + QStringLiteral("/target"), output));
        } else if (place == QLatin1String("empty folder")) {
            QVERIFY(QDir().mkpath(output));
        } else if (place == QLatin1String("new folder")) {
            // The parent folders of this path do not exist, so the export must create them.
            output = work + QStringLiteral("/new/deeper/out");
        } else if (place == QLatin1String("a file")) {
            kept.insert(output, "my own notes");
        } else if (place == QLatin1String("pictures' folder with files")) {
            // This file lies in "out files" beside out, where a Markdown export of out keeps its
            // pictures.
            kept.insert(output + QStringLiteral(" files/holiday.jpg"), "JFIF");
        }
        // Writing the kept files also creates the folders they sit in, such as out for the folder
        // with files.
        for (auto it = kept.constBegin(); it != kept.constEnd(); ++it)
            QVERIFY(test::writeFile(it.key(), it.value()));
        const QStringList args{QStringLiteral("export"), QStringLiteral("--format"), format, QStringLiteral("--output"),
                               output, QStringLiteral("--force")};
        // For earlier-export rows, a first run without --force (args.mid(0, 5) drops it) writes
        // the export the forced run will replace.
        if (place.startsWith(QLatin1String("earlier export"))) {
            QCOMPARE(cli(args.mid(0, 5)).exitCode, 0);
            // Only the added row puts a foreign file inside the earlier export's folder.
            if (place.endsWith(QLatin1String("added")))
                kept.insert(output + QStringLiteral("/mine.txt"), "mine");
            // Kept files are rewritten after the first export, so each holds exactly its expected
            // bytes before the forced run.
            for (auto it = kept.constBegin(); it != kept.constEnd(); ++it)
                QVERIFY(test::writeFile(it.key(), it.value()));
        }

        const Run run = cli(args);
        if (refusal.isEmpty()) {
            QCOMPARE(run.exitCode, 0);
            QVERIFY2(run.out.startsWith(QStringLiteral("Exported ")), qPrintable(run.err));
            // csv writes a folder, so the diary's own .csv inside it is read; the other formats
            // write output itself.
            const QString written = format == QLatin1String("csv")
                                        ? output + QStringLiteral("/dailydiary 2024-03-13.csv")
                                        : output;
            QVERIFY(test::readFile(written).contains("Call the dentist"));
        } else {
            // A refusal exits 1, names the output on stderr and prints nothing on stdout.
            QCOMPARE(run.exitCode, 1);
            QVERIFY2(run.err.startsWith(refusal), qPrintable(run.err));
            QVERIFY(run.err.contains(output));
            QCOMPARE(run.out, QString());
        }
        // However the run went, every file in kept must still hold its bytes.
        for (auto it = kept.constBegin(); it != kept.constEnd(); ++it)
            QCOMPARE(test::readFile(it.key()), it.value());
        if (place == QLatin1String("link to a folder"))
            QVERIFY(QFileInfo(output).isSymLink());
        // No temporary or earlier export's folder is left beside the output.
        QDirIterator it(home, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString name = it.next();
            QVERIFY2(!it.fileName().startsWith(QLatin1String(".dayloom-export-")), qPrintable(name));
        }
    }

    // The command-line tool has no display: rich diary text (with a picture)
    // goes to Markdown and HTML all the same, and nothing temporary stays.
    void richDiaryExportsWithoutADisplay_data()
    {
        // Each row pairs a format with how the sample diary's bold text must appear in it.
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("holds");
        QTest::newRow("markdown") << "markdown" << "A **good** day.";
        QTest::newRow("html") << "html" << "A <b>good</b> day.";
    }
    void richDiaryExportsWithoutADisplay()
    {
        QFETCH(QString, format);
        QFETCH(QString, holds);
        // The sample rich diary is read from the source tree named by DAYLOOM_TEST_SOURCE.
        const QString source = qEnvironmentVariable("DAYLOOM_TEST_SOURCE") +
                               QStringLiteral("/data/export/plans/daily/dailydiary 2024-03-13.txt");
        QVERIFY(test::writeFile(m_env.planFolder() + QStringLiteral("/dailydiary 2024-03-13.txt"),
                                test::readFile(source)));
        // init does not clear rich, but each row writes a file with its own extension.
        const QString out = m_env.home() + QStringLiteral("/rich/diary.") + format;
        const Run run = cli({QStringLiteral("export"), QStringLiteral("--format"), format, QStringLiteral("--output"),
                             out});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QVERIFY2(QString::fromUtf8(test::readFile(out)).contains(holds), qPrintable(out));
        // Only the rich folder is checked here for entries starting with .dayloom-export.
        const QStringList left = QDir(m_env.home() + QStringLiteral("/rich"))
                                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QString &name : left)
            QVERIFY2(!name.startsWith(QLatin1String(".dayloom-export")), qPrintable(name));
    }
};

// The test process needs no GUI application object; the tool under test runs as its own process.
QTEST_GUILESS_MAIN(TestCliFindExport)
#include "tst_cli_findexport.moc"
