// dayloom-cli end to end: the real executable on a temporary plan folder.
#include <pages/pagegrid.h>
#include <pages/pagelayout.h>
#include <pages/planfile.h>
#include <planner/filenaming.h>
#include <support/clirun.h>
#include <support/pagehelpers.h>
#include <support/testenv.h>

#include <QProcess>
#include <QtTest>

using namespace dayloom;

using Run = test::CliRun;


class TestCli : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

    // Runs the built executable, whose path is compiled in as DAYLOOM_CLI_PATH, with the given
    // arguments, and returns its exit code, standard output and standard error as one CliRun.
    Run cli(const QStringList &args) { return test::runProgram(QStringLiteral(DAYLOOM_CLI_PATH), args); }
    QString plans() const { return m_env.planFolder(); }

private slots:
    // QtTest calls init before every test function, so each test starts with no plan folder and no
    // page from an earlier test shows up in a list or find.
    void init() { test::removeFolder(plans()); }

    // Exit code 2 is the usage error: an unknown command, an unknown kind, a date that cannot
    // exist (2024 has no February 30) and a kind name that list does not take.
    void versionAndUsage()
    {
        // The version is printed alone on one line, compared exactly.
        QCOMPARE(cli({"--version"}).out, QStringLiteral("1.33\n"));
        QCOMPARE(cli({"--help"}).exitCode, 0);
        QCOMPARE(cli({"frobnicate"}).exitCode, 2);
        QCOMPARE(cli({"show", "nosuchkind", "2024-01-01"}).exitCode, 2);
        QCOMPARE(cli({"show", "dailydiary", "2024-02-30"}).exitCode, 2);
        QCOMPARE(cli({"list", "cashbook"}).exitCode, 2);
    }

    void showsACraftedFile()
    {
        // A Windows-1252 diary with a bold activity, a check mark and notes over two lines.
        QByteArray file = "DL\r\n\r\ndailydiary\r\n1.33\r\n\r\n\r\n5\r\n37\r\n";
        // Five columns of 37 rows, one line per cell in column order, so cell (column c, row r)
        // sits at index c * 37 + r: cells[1 * 37 + 3] is column 1, row 3, the record "1\t3" below.
        QList<QByteArray> cells(5 * 37);
        // Byte 0xE9 is é in Windows-1252. Plain output drops the bold tags and shows the tab as a
        // blank, while --tsv keeps the tags and escapes the tab as \t.
        cells[1 * 37 + 3] = "<b>Caf\xE9</b> at\tnine";
        // This single byte in a check cell comes out as ✓ in both outputs.
        cells[2 * 37 + 3] = "\xDC";
        // The -_CRLF_- marker stands for a line break inside the cell: a real break in plain
        // output, an escaped \r\n in --tsv.
        cells[0 * 37 + 30] = "line one-_CRLF_-line two";
        for (const QByteArray &c : cells)
            file += c + "\r\n";
        // The explicit length of 3 is needed because the literal starts with a NUL, which would
        // otherwise end it at once.
        file += QByteArray("\0\r\n", 3);
        // The file name carries the kind, the date and a bracketed part after the date.
        const QString path = plans() + "/daily/dailydiary 2024-03-13 [-Dentist].txt";
        QVERIFY(test::writeFile(path, file));

        const Run text = cli({"--plan-folder", plans(), "show", path});
        QCOMPARE(text.exitCode, 0);
        // The first two lines are the page's title and its long date, Wednesday, March 13, 2024.
        QVERIFY2(text.out.startsWith("Daily Diary\nWednesday, March 13, 2024\n"), qPrintable(text.out));
        QVERIFY2(text.out.contains(QStringLiteral("Café at nine | ✓")), qPrintable(text.out));
        QVERIFY(text.out.contains("line one\nline two"));

        const Run tsv = cli({"--plan-folder", plans(), "show", path, "--tsv"});
        QCOMPARE(tsv.exitCode, 0);
        // Each --tsv record is column, row, cell kind and text, tab separated. Because tabs and
        // line breaks in texts are escaped, every record stays on one line.
        const QStringList lines = tsv.out.split('\n', Qt::SkipEmptyParts);
        QVERIFY(lines.contains(QStringLiteral("1\t3\teditable\t<b>Café</b> at\\tnine")));
        QVERIFY(lines.contains(QStringLiteral("2\t3\tcheck\t✓")));
        // Cell (0, 0) is empty in the file: the heading "Hr" comes from the page's layout, not
        // from the saved cells.
        QVERIFY(lines.contains(QStringLiteral("0\t0\theading\tHr")));
        QVERIFY(lines.contains(QStringLiteral("0\t30\teditable\tline one\\r\\nline two")));
        QVERIFY(!tsv.out.contains(QStringLiteral("0\t31\t"))); // covered by the notes merge

        // The same page by kind and date, in either date form.
        QCOMPARE(cli({"--plan-folder", plans(), "show", "DailyDiary", "20240313", "--tsv"}).out, tsv.out);
        // Kind names match in any letter case, and the ISO and compact date forms must find the
        // same saved file, giving identical output.
        QCOMPARE(cli({"--plan-folder", plans(), "show", "dailydiary", "2024-03-13", "--tsv"}).out, tsv.out);
    }

    // A word that names a file (a folder in it, or ".txt") is a file even when
    // there is none: it fails to load like any other, never a usage error.
    void showAnswersAMissingFileAsAFailedLoad_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("err");
        // Both lines go to standard error, the reason first and then the general failure.
        const QString missing = QStringLiteral("Cannot find file.\nCannot load file.\n");
        QTest::newRow("relative path") << "path/no such file.txt" << 1 << missing;
        QTest::newRow("full path") << "HOME/none/dailydiary 2024-03-13.txt" << 1 << missing;
        QTest::newRow("bare name ending in .txt") << "nothing here.txt" << 1 << missing;
        QTest::newRow("other extension in a folder") << "path/notes.doc" << 1 << missing;
        // A folder exists but is no file, so the load fails on its contents rather than on finding
        // it.
        QTest::newRow("a folder") << "HOME/" << 1 << "The file is not a valid Dayloom file.\nCannot load file.\n";
        // "daily" has neither a folder nor ".txt", so it is taken as a kind name, and as an
        // unknown kind it is a usage error.
        QTest::newRow("neither kind nor file") << "daily" << 2 << "";
    }
    void showAnswersAMissingFileAsAFailedLoad()
    {
        QFETCH(QString, word);
        QFETCH(int, exitCode);
        QFETCH(QString, err);
        // The HOME placeholder becomes the test's temporary home folder.
        word.replace(QLatin1String("HOME"), m_env.home());
        const Run run = cli({"--plan-folder", plans(), "show", word});
        QCOMPARE(run.exitCode, exitCode);
        // A failed load prints nothing to standard output.
        QCOMPARE(run.out, QString());
        // An empty expected text leaves standard error unchecked. The usage text for an unknown
        // kind is checked in helpAndUnknownKindsNameTheKinds.
        if (!err.isEmpty())
            QCOMPARE(run.err, err);
        // The --tsv form must end the same way; only its exit code is compared.
        QCOMPARE(cli({"--plan-folder", plans(), "show", word, "--tsv"}).exitCode, exitCode);
    }

    // Cell texts and file names reach the terminal with their control
    // characters escaped: no clipboard write (OSC 52), no cleared screen
    // (CSI), no hidden link (OSC 8), no reset, and no line of output faked by
    // a line break; records stay one a line.
    void outputCannotDriveTheTerminal_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("shown"); // escaped texts the output holds
        QTest::addColumn<int>("lines");         // lines of output, -1: not counted
        QTest::addColumn<int>("tabs");          // tabs on each line, -1: not counted
        // Expected forms: ESC shows as \x1b and BEL as \x07, as four visible characters each.
        const QString osc52 = QStringLiteral("Copy\\x1b]52;c;ZWNobyBoaQ==\\x07");
        const QString clear = QStringLiteral("\\x1b[2J\\x1b[H");
        // Plain show of the crafted day: the C1 control U+009B must come out as the text \x9b.
        QTest::newRow("show") << QStringList{"show", "DAY"} << QStringList{osc52, clear, "\\x9b"} << -1 << -1;
        // In --tsv, the notes' CR, LF and tab become \r, \n and \t, and a backslash becomes a
        // double backslash, so an escape cannot be confused with text. Each record must hold
        // exactly its 3 separating tabs.
        QTest::newRow("show --tsv") << QStringList{"show", "DAY", "--tsv"}
                                    << QStringList{osc52, clear, "link\\x1b]8;;http://example.invalid\\x1b\\\\",
                                                   "one\\r\\ntwo\\tthree\\\\four"}
                                    << -1 << 3;
        // The three day files give three lines of date, title and path, 2 tabs each. Titles come
        // from the bracketed parts of the names: a line break, an ESC and U+202E all escaped.
        QTest::newRow("list") << QStringList{"list", "dailydiary"}
                              << QStringList{"Two\\nlines", "Reset\\x1bc", "\\u202etxt.exe"} << 3 << 2;
        // Only the first day holds "copy". Its one line has three tab-separated fields and shows
        // both the escaped cell and the escaped file name.
        QTest::newRow("find --snippets") << QStringList{"find", "copy", "--snippets"}
                                         << QStringList{osc52, "Two\\nlines"} << 1 << 2;
        // The first two days hold "link", so there are two lines of bare paths with no tabs, each
        // name escaped.
        QTest::newRow("find") << QStringList{"find", "link"} << QStringList{"Reset\\x1bc", "Two\\nlines"} << 2 << 0;
    }
    void outputCannotDriveTheTerminal()
    {
        QFETCH(QStringList, args);
        QFETCH(QStringList, shown);
        QFETCH(int, lines);
        QFETCH(int, tabs);
        // The bracketed part of this name holds a real line break.
        const QString day = plans() + QStringLiteral("/daily/dailydiary 2024-03-13 [-Two\nlines].txt");
        QVERIFY(test::savePage(plans(), dailydiary, QDate(2024, 3, 13),
                               {{QPoint(1, 3), QStringLiteral("Copy\x1b]52;c;ZWNobyBoaQ==\x07")},
                                {QPoint(1, 4), QStringLiteral("\x1b[2J\x1b[H and \u009b")},
                                {QPoint(1, 5), QStringLiteral("link\x1b]8;;http://example.invalid\x1b\\")},
                                {QPoint(0, 30), QStringLiteral("one\r\ntwo\tthree\\four")}}));
        // savePage writes under the standard name from MakeFname; the rename gives the file its
        // crafted name.
        QVERIFY(QFile::rename(MakeFname(plans(), dailydiary, QDate(2024, 3, 13)), day));
        QVERIFY(test::savePage(plans(), dailydiary, QDate(2024, 3, 14),
                               {{QPoint(1, 3), QStringLiteral("link\x1b]8;;http://example.invalid\x1b\\")}}));
        QVERIFY(QFile::rename(MakeFname(plans(), dailydiary, QDate(2024, 3, 14)),
                              plans() + QStringLiteral("/daily/dailydiary 2024-03-14 [-Reset\x1b"
                                                       "c].txt")));
        // A file of header lines only still counts as a page for list, and its name carries
        // U+202E.
        QVERIFY(test::writeFile(plans() + QStringLiteral("/daily/dailydiary 2024-03-15 [-\u202etxt.exe].txt"),
                                "DL\r\n\r\ndailydiary\r\n1.33\r\n"));
        // DAY is replaced by the crafted path, line break and all.
        for (QString &arg : args)
            if (arg == QLatin1String("DAY"))
                arg = day;
        const Run run = cli(QStringList{"--plan-folder", plans()} + args);
        QCOMPARE(run.exitCode, 0);
        // Every character on both streams is checked: LF and tab are the only controls let
        // through, and C0, DEL, the C1 range 0x80 to 0x9F and U+202E are all refused. A failure
        // names the code point as four hex digits.
        for (const QChar c : run.out + run.err) {
            const char16_t u = c.unicode();
            QVERIFY2(u == u'\n' || u == u'\t' || (u >= 0x20 && u != 0x7F && !(u >= 0x80 && u <= 0x9F) && u != 0x202E),
                     qPrintable(QStringLiteral("U+%1 in %2").arg(int(u), 4, 16, QLatin1Char('0')).arg(run.out)));
        }
        for (const QString &text : shown)
            QVERIFY2(run.out.contains(text), qPrintable(text + QStringLiteral(" not in:\n") + run.out));
        // Empty parts are skipped so the final newline does not count as a line.
        const QStringList outLines = run.out.split(u'\n', Qt::SkipEmptyParts);
        if (lines >= 0)
            QCOMPARE(outLines.size(), lines);
        if (tabs >= 0)
            for (const QString &line : outLines)
                QVERIFY2(line.count(u'\t') == tabs, qPrintable(line));
    }

    void showReportsBadFilesWithTheProgramsMessages()
    {
        // A text file whose first line is not the page header.
        const QString path = m_env.home() + "/junk.txt";
        QVERIFY(test::writeFile(path, "hello\r\n"));
        const Run run = cli({"--plan-folder", plans(), "show", path});
        QCOMPARE(run.exitCode, 1);
        // The load fails with the same two lines as a missing file, but with the program's own
        // reason for a bad file.
        QCOMPARE(run.err, QStringLiteral("The file is not a valid Dayloom file.\nCannot load file.\n"));
    }

    // Any day of a week, quarter or year shows that period's page, as the
    // program does when the day is picked in its calendar; around New Year the
    // week and its year are not those of the period's first day.
    void showTakesThePeriodOfTheDayGiven_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QDate>("asked");
        QTest::addColumn<QString>("title");
        QTest::newRow("week across New Year") << "weeklydiary" << QDate(2026, 1, 2) << "Week 1";
        // An empty title matches any output, so for the schedule only the saved word is checked.
        QTest::newRow("schedule") << "weeklyschedule" << QDate(2024, 3, 15) << "";
        // The quarter's month headings, with the blanks the plain output pads them with.
        QTest::newRow("quarter") << "quarterlyplanner" << QDate(2026, 5, 20) << "April   | May | June";
        QTest::newRow("year") << "yearplanner" << QDate(2026, 7, 1) << "JANUARY";
    }
    void showTakesThePeriodOfTheDayGiven()
    {
        QFETCH(QString, kind);
        QFETCH(QDate, asked);
        QFETCH(QString, title);
        // Dereferences the lookup's result; the rows only use kind names it knows.
        const tplantype type = *planTypeFromName(kind);
        // Saved as the program saves the page of the day picked, with a word
        // in the page's first free cell.
        PageGrid grid;
        LayoutOptions options;
        // Lays the page out for the asked day as the program would, to find a cell that is
        // editable, empty and not covered by a merge.
        layOutKind(grid, type, asked, options);
        QPoint free(-1, -1);
        // The search goes column by column, below the fixed heading rows. The break ends a column,
        // and free.x() >= 0 stops the outer loop.
        for (int c = 0; c < grid.columnCount() && free.x() < 0; ++c)
            for (int r = grid.fixedRows(); r < grid.rowCount(); ++r)
                if (grid.kind(c, r) == CellKind::Editable && grid.text(c, r).isEmpty() && !grid.isCovered(c, r)) {
                    free = {c, r};
                    break;
                }
        QVERIFY(test::savePage(plans(), type, asked, {{free, QStringLiteral("Skating")}}));
        // Both the ISO form (2024-03-15) and the compact form (20240315) must reach the page saved
        // for that day.
        for (const QString &form : {asked.toString(Qt::ISODate), asked.toString(QStringLiteral("yyyyMMdd"))}) {
            const Run run = cli({"--plan-folder", plans(), "show", kind, form});
            QCOMPARE(run.exitCode, 0);
            QVERIFY2(run.out.contains(QStringLiteral("Skating")), qPrintable(run.out));
            QVERIFY2(run.out.contains(title), qPrintable(run.out));
            QVERIFY(!run.out.contains(QStringLiteral("Week 53")));
        }
    }

    // Every column of a row stays under its heading, empty cells as blanks,
    // and a file or pipe gets every text whole.
    void plainShowKeepsColumnsInPlace()
    {
        PageGrid grid;
        LayoutOptions options;
        // An invalid QDate: the budget is laid out as an undated page.
        layOutKind(grid, monthlybudget, QDate(), options);
        // "Entertainment" and its amount, with the first income's amount left empty.
        int row = -1;
        int labelColumn = -1;
        // Finds the cell holding "Entertainment". Its right neighbour gets the amount "60", and
        // the last row of the same column gets a 300-character note.
        for (int c = 0; c < grid.columnCount() && row < 0; ++c)
            for (int r = 0; r < grid.rowCount(); ++r)
                if (grid.text(c, r) == QLatin1String("Entertainment")) {
                    row = r;
                    labelColumn = c;
                    break;
                }
        // row stays -1 when the label is missing, which fails here.
        QVERIFY(row > 0);
        const QString longNote = QString(300, u'x');
        grid.setText(labelColumn + 1, row, QStringLiteral("60"));
        // The output goes to a pipe, not a terminal, so this note must appear whole with no cut.
        grid.setText(labelColumn, grid.rowCount() - 1, longNote);
        const QString path = plans() + QStringLiteral("/budget.txt");
        QVERIFY(test::writeFile(path, serializePlan(grid, monthlybudget, false)));

        const Run run = cli({"--plan-folder", plans(), "show", path});
        QCOMPARE(run.exitCode, 0);
        const QStringList lines = run.out.split(u'\n');
        // The first line starting with "INCOME" holds the column headings used to measure
        // positions.
        const QString heading = *std::find_if(
            lines.begin(), lines.end(), [](const QString &line) { return line.startsWith(QLatin1String("INCOME")); });
        const QString entertainment = *std::find_if(lines.begin(), lines.end(), [](const QString &line) {
            return line.contains(QLatin1String("Entertainment"));
        });
        // The Entertainment row also holds the "Job 2" income label, followed by its empty amount
        // padded with blanks, so the later columns keep their places.
        QVERIFY2(entertainment.startsWith(QLatin1String("Job 2 ")), qPrintable(entertainment));
        // The amount under the second "Amount", the label under "VARIABLE EXPENSES".
        QCOMPARE(entertainment.indexOf(QLatin1String("60")), heading.lastIndexOf(QLatin1String("Amount")));
        QCOMPARE(entertainment.indexOf(QLatin1String("Entertainment")), heading.indexOf(QLatin1String("VARIABLE")));
        QVERIFY(run.out.contains(longNote));
    }

    void helpAndUnknownKindsNameTheKinds()
    {
        const Run help = cli({"--help"});
        QCOMPARE(help.exitCode, 0);
        // Every kind in the catalogue must be named in the help, followed by a blank, so one name
        // cannot match as part of a longer one.
        for (const PlanInfo &info : planCatalogue())
            QVERIFY2(help.out.contains(QString::fromLatin1(info.name) + u' '), info.name);
        QVERIFY(help.out.contains(QStringLiteral("Save for replacements")));
        QVERIFY(help.out.contains(QStringLiteral("YYYY-MM-DD")));
        const Run unknown = cli({"--plan-folder", plans(), "show", "daily"});
        QCOMPARE(unknown.exitCode, 2);
        // An unknown kind goes to standard error with the offending word and the list of kind
        // names, as the following lines check.
        QVERIFY(unknown.err.startsWith(QStringLiteral("Not a kind of page or a file: daily\n")));
        QVERIFY(unknown.err.contains(QStringLiteral("dailydiary")));
        // list without a plan folder still names the kinds on a bad one.
        QVERIFY(cli({"list", "daily"}).err.contains(QStringLiteral("weeklydiary")));
    }

    void aRelativePlanFolderGivesFullPaths()
    {
        QVERIFY(test::savePage(plans(), dailydiary, QDate(2024, 5, 6), {{QPoint(1, 1), QStringLiteral("Walnut")}}));
        const QString parent = QFileInfo(plans()).absolutePath();
        const QString relative = QFileInfo(plans()).fileName();
        // Run from the plan folder's parent with only the folder's name. The printed paths must
        // still be absolute, as plans() is.
        const Run list = test::runProgram(QStringLiteral(DAYLOOM_CLI_PATH),
                                          {"--plan-folder", relative, "list", "dailydiary"}, parent);
        // A list line ends in a tab and the full path of the page.
        QVERIFY2(list.out.contains(u'\t' + plans() + QStringLiteral("/daily/dailydiary 2024-05-06.txt")),
                 qPrintable(list.out));
        const Run find =
            test::runProgram(QStringLiteral(DAYLOOM_CLI_PATH), {"--plan-folder", relative, "find", "walnut"}, parent);
        // find prints each match as a full path starting with the absolute plan folder.
        QVERIFY2(find.out.startsWith(plans() + u'/'), qPrintable(find.out));
    }

    void listsEntriesNewestFirst()
    {
        // A weekly header: 3 columns of 37 rows and no cells.
        const QByteArray header = "DL\r\n\r\nweeklydiary\r\n1.33\r\n\r\n\r\n3\r\n37\r\n";
        QVERIFY(test::writeFile(plans() + "/weekly/weeklydiary 2024-03-11 Wk11.txt", header));
        QVERIFY(test::writeFile(plans() + "/weekly/weeklydiary 2024-03-18 Wk12 [-Trip].txt", header));
        // A weekly schedule in the same folder must not show up when listing weekly diaries.
        QVERIFY(test::writeFile(plans() + "/weekly/weeklyschedule 2024-03-25 Wk13.txt", header));
        // Conflict copies belong to their page; they are no entries of their own.
        QVERIFY(test::writeFile(
            plans() + "/weekly/weeklydiary 2024-03-11 Wk11.sync-conflict-20240312-101500-ABCDEFG.txt", header));
        QVERIFY(test::writeFile(plans() + "/weekly/weeklydiary 2024-03-18 Wk12 [-Trip] (conflicted copy 2024-03-19 "
                                          "101500).txt",
                                header));
        QVERIFY(test::writeFile(plans() + "/weekly/weeklydiary 2024-03-11 Wk11 (Ann's conflicted copy 2024-03-12).txt",
                                header));
        // Only the two diary pages remain after leaving out the schedule and the three conflict
        // copies.
        const Run run = cli({"--plan-folder", plans(), "list", "weeklydiary"});
        QCOMPARE(run.exitCode, 0);
        // Newest date first, then date, title (empty when the name has no bracketed part) and full
        // path, tab separated.
        QCOMPARE(run.out, QStringLiteral("2024-03-18\tTrip\t%1/weekly/weeklydiary 2024-03-18 Wk12 [-Trip].txt\n"
                                         "2024-03-11\t\t%1/weekly/weeklydiary 2024-03-11 Wk11.txt\n")
                              .arg(plans()));
    }
};

// QTEST_GUILESS_MAIN runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
