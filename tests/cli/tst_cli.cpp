// dayloom-cli end to end: the real executable on a temporary plan folder.
#include <support/clirun.h>
#include <support/testenv.h>

#include <QProcess>
#include <QtTest>

using namespace dayloom;

using Run = test::CliRun;

class TestCli : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

    Run cli(const QStringList &args) { return test::runProgram(QStringLiteral(DAYLOOM_CLI_PATH), args); }
    QString plans() const { return m_env.planFolder(); }

private slots:
    void versionAndUsage()
    {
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
        QList<QByteArray> cells(5 * 37);
        cells[1 * 37 + 3] = "<b>Caf\xE9</b> at\tnine";
        cells[2 * 37 + 3] = "\xDC";
        cells[0 * 37 + 30] = "line one-_CRLF_-line two";
        for (const QByteArray &c : cells)
            file += c + "\r\n";
        file += QByteArray("\0\r\n", 3);
        const QString path = plans() + "/daily/dailydiary 2024-03-13 [-Dentist].txt";
        QVERIFY(test::writeFile(path, file));

        const Run text = cli({"--plan-folder", plans(), "show", path});
        QCOMPARE(text.exitCode, 0);
        QVERIFY2(text.out.startsWith("Daily Diary\nWednesday, March 13, 2024\n"), qPrintable(text.out));
        QVERIFY2(text.out.contains(QStringLiteral("Café at\tnine | ✓")), qPrintable(text.out));
        QVERIFY(text.out.contains("line one\nline two"));

        const Run tsv = cli({"--plan-folder", plans(), "show", path, "--tsv"});
        QCOMPARE(tsv.exitCode, 0);
        const QStringList lines = tsv.out.split('\n', Qt::SkipEmptyParts);
        QVERIFY(lines.contains(QStringLiteral("1\t3\teditable\t<b>Café</b> at\\tnine")));
        QVERIFY(lines.contains(QStringLiteral("2\t3\tcheck\t✓")));
        QVERIFY(lines.contains(QStringLiteral("0\t0\theading\tHr")));
        QVERIFY(lines.contains(QStringLiteral("0\t30\teditable\tline one\\r\\nline two")));
        QVERIFY(!tsv.out.contains(QStringLiteral("0\t31\t"))); // covered by the notes merge

        // The same page by kind and date, in either date form.
        QCOMPARE(cli({"--plan-folder", plans(), "show", "DailyDiary", "20240313", "--tsv"}).out, tsv.out);
        QCOMPARE(cli({"--plan-folder", plans(), "show", "dailydiary", "2024-03-13", "--tsv"}).out, tsv.out);
    }

    void showReportsBadFilesWithTheProgramsMessages()
    {
        const QString path = m_env.home() + "/junk.txt";
        QVERIFY(test::writeFile(path, "hello\r\n"));
        const Run run = cli({"--plan-folder", plans(), "show", path});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err, QStringLiteral("The file is not a valid Dayloom file.\nCannot load file.\n"));
    }

    void listsEntriesNewestFirst()
    {
        const QByteArray header = "DL\r\n\r\nweeklydiary\r\n1.33\r\n\r\n\r\n3\r\n37\r\n";
        QVERIFY(test::writeFile(plans() + "/weekly/weeklydiary 2024-03-11 Wk11.txt", header));
        QVERIFY(test::writeFile(plans() + "/weekly/weeklydiary 2024-03-18 Wk12 [-Trip].txt", header));
        QVERIFY(test::writeFile(plans() + "/weekly/weeklyschedule 2024-03-25 Wk13.txt", header));
        const Run run = cli({"--plan-folder", plans(), "list", "weeklydiary"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QStringLiteral("2024-03-18\tTrip\t%1/weekly/weeklydiary 2024-03-18 Wk12 [-Trip].txt\n"
                                         "2024-03-11\t\t%1/weekly/weeklydiary 2024-03-11 Wk11.txt\n")
                              .arg(plans()));
    }
};

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
