/*
 * Checks how plan pages are named and how their names are read back. MakeFname builds a path under
 * a plan folder from a kind and a date. ParseFname and GetDateFromFilename recover the start of
 * the period, and ParseFname also fills a TExtraFileInfo with the optional bracketed label.
 * StripLabel and withLabel remove and add that label, and FindEntryFile and EntryExists find a
 * page on disk whatever label it carries. Read failures go to a ScriptedMessages object, so each
 * case checks both the date returned and the exact texts shown.
 */
#include <planner/filenaming.h>
#include <planner/plandates.h>
#include <support/scriptedmessages.h>
#include <support/testenv.h>

#include <QtTest>

using namespace dayloom;

namespace {
// Rows with failure set expect exactly this one text: a name or header gives a known dated kind
// but a date that cannot be read.
const QString kFailure = QStringLiteral("Failed to correctly obtain plan date from filename.");
}

class TestFileNaming : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;
    // A Documents folder whose path holds a "." must work like any other.
    QString m_plandir = m_env.home() + QStringLiteral("/john.smith/My Plan Files");

private slots:
    // Weekly names use the Monday of the date's week but the week number of the date itself. So 13
    // and 17 Mar 2024 both give "2024-03-11 Wk11". 1 Jan 2023 and 31 Dec 2022 fall in the same
    // week starting 26 Dec 2022, yet they are named Wk1 and Wk53.
    void namesOfDatedPages_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("name");
        QTest::newRow("daily") << int(dailydiary) << QDate(2024, 3, 13) << "daily/dailydiary 2024-03-13.txt";
        QTest::newRow("weekly diary") << int(weeklydiary) << QDate(2024, 3, 13) << "weekly/weeklydiary 2024-03-11 Wk11.txt";
        QTest::newRow("weekly schedule")
            << int(weeklyschedule) << QDate(2024, 3, 13) << "weekly/weeklyschedule 2024-03-11 Wk11.txt";
        QTest::newRow("Sunday ends the week") << int(weeklydiary) << QDate(2024, 3, 17) << "weekly/weeklydiary 2024-03-11 Wk11.txt";
        QTest::newRow("Monday starts the next")
            << int(weeklydiary) << QDate(2024, 3, 18) << "weekly/weeklydiary 2024-03-18 Wk12.txt";
        QTest::newRow("1 Jan 2023") << int(weeklydiary) << QDate(2023, 1, 1) << "weekly/weeklydiary 2022-12-26 Wk1.txt";
        QTest::newRow("31 Dec 2022") << int(weeklydiary) << QDate(2022, 12, 31) << "weekly/weeklydiary 2022-12-26 Wk53.txt";
        QTest::newRow("quarter") << int(quarterlyplanner) << QDate(2024, 3, 13) << "quarterly/quarterlyplanner 2024-01-01 Q1.txt";
        QTest::newRow("year") << int(yearplanner) << QDate(2024, 3, 13) << "yearly/yearplanner 2024.txt";
        // An undated kind has no file name, so MakeFname is expected to give a null string.
        QTest::newRow("undated") << int(cashbook) << QDate(2024, 3, 13) << "";
    }
    void namesOfDatedPages()
    {
        QFETCH(int, kind);
        QFETCH(QDate, date);
        QFETCH(QString, name);
        // The kind travels through the data table as an int and is cast back to the enum here.
        const QString path = MakeFname(m_plandir, tplantype(kind), date);
        QCOMPARE(path, name.isEmpty() ? QString() : m_plandir + "/" + name);
        if (name.isEmpty())
            return;
        test::ScriptedMessages messages;
        TExtraFileInfo info;
        // Parsing the built path must give the start of the period, for example Monday 11 Mar 2024
        // for a weekly page built from the 13th, and show nothing.
        QCOMPARE(ParseFname(path, info, messages), PeriodStart(tplantype(kind), date));
        QVERIFY(messages.shown().isEmpty());
    }

    // A label sits in brackets after a blank: an optional icon number, a dash, then the name.
    // Everything after the first dash is the name, so "[5-Mary-Ann]" gives icon 5 and "Mary-Ann".
    // With no dash or no closing bracket, no label is taken, but the date is still read. A name
    // with no blank, or with an undated or unknown kind, gives dateZero() silently.
    void parseFname_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("special");
        QTest::addColumn<bool>("failure");
        QTest::newRow("labelled daily") << "dailydiary 2024-03-13 [-Dentist].txt" << QDate(2024, 3, 13) << -1 << "Dentist" << false;
        QTest::newRow("icon and name") << "dailydiary 2024-03-13 [3-Dentist].txt" << QDate(2024, 3, 13) << 3 << "Dentist" << false;
        QTest::newRow("dash in name") << "dailydiary 2024-03-13 [-Mary-Ann].txt" << QDate(2024, 3, 13) << -1 << "Mary-Ann" << false;
        QTest::newRow("icon, dash in name") << "dailydiary 2024-03-13 [5-Mary-Ann].txt" << QDate(2024, 3, 13) << 5 << "Mary-Ann" << false;
        QTest::newRow("no dash: no label") << "dailydiary 2024-03-13 [Dentist].txt" << QDate(2024, 3, 13) << -1 << "" << false;
        QTest::newRow("no closing bracket") << "dailydiary 2024-03-13 [-Dentist.txt" << QDate(2024, 3, 13) << -1 << "" << false;
        // A year page carries only the year, which is read as 1 January.
        QTest::newRow("year, unlabelled") << "yearplanner 2024.txt" << QDate(2024, 1, 1) << -1 << "" << false;
        QTest::newRow("year, labelled") << "yearplanner 2024 [-Holidays].txt" << QDate(2024, 1, 1) << -1 << "Holidays" << false;
        QTest::newRow("weekly, labelled") << "weeklyschedule 2024-03-11 Wk11 [-Busy].txt" << QDate(2024, 3, 11) << -1 << "Busy" << false;
        QTest::newRow("kind in capitals") << "DAILYDIARY 2024-03-13.txt" << QDate(2024, 3, 13) << -1 << "" << false;
        QTest::newRow("impossible date") << "dailydiary 2024-02-30.txt" << dateZero() << -1 << "" << true;
        QTest::newRow("unreadable year") << "yearplanner 20x4.txt" << dateZero() << -1 << "" << true;
        QTest::newRow("no blank") << "notes.txt" << dateZero() << -1 << "" << false;
        QTest::newRow("undated kind") << "cashbook 2024-03-13.txt" << dateZero() << -1 << "" << false;
        QTest::newRow("not a kind") << "my budget.txt" << dateZero() << -1 << "" << false;
    }
    void parseFname()
    {
        QFETCH(QString, name);
        QFETCH(QDate, date);
        QFETCH(int, icon);
        QFETCH(QString, special);
        QFETCH(bool, failure);
        test::ScriptedMessages messages;
        // info starts with stale values so that each row proves ParseFname overwrites both fields,
        // back to -1 and empty when there is no label.
        TExtraFileInfo info{7, QStringLiteral("stale")};
        // Every name sits under "daily" whatever its kind, so the kind must come from the file
        // name and not from the folder.
        QCOMPARE(ParseFname(m_plandir + "/daily/" + name, info, messages), date);
        QCOMPARE(info.iconindex, icon);
        QCOMPARE(info.specialname, special);
        QCOMPARE(messages.texts(), failure ? QStringList{kFailure} : QStringList{});
    }

    // Only a bracket group that follows a blank and ends right before the extension is removed.
    // Text after the bracket, no blank before it, or a bracket at the very start all leave the
    // name unchanged.
    void stripLabel_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stripped");
        QTest::newRow("label") << "dailydiary 2024-03-13 [-Dentist].txt" << "dailydiary 2024-03-13.txt";
        QTest::newRow("icon label") << "dailydiary 2024-03-13 [5-Mary-Ann].txt" << "dailydiary 2024-03-13.txt";
        QTest::newRow("text after bracket") << "dailydiary 2024-03-13 [x] more.txt" << "dailydiary 2024-03-13 [x] more.txt";
        QTest::newRow("no blank before") << "dailydiary[x].txt" << "dailydiary[x].txt";
        QTest::newRow("bracket first") << "[x].txt" << "[x].txt";
        QTest::newRow("no label") << "dailydiary 2024-03-13.txt" << "dailydiary 2024-03-13.txt";
    }
    void stripLabel()
    {
        QFETCH(QString, name);
        QFETCH(QString, stripped);
        QCOMPARE(StripLabel(m_plandir + "/daily/" + name), m_plandir + "/daily/" + stripped);
    }

    // With icon -1 nothing is written before the dash. An empty TExtraFileInfo adds no brackets at
    // all.
    void labelSuffixRoundTrips()
    {
        const QString plain = MakeFname(m_plandir, dailydiary, QDate(2024, 3, 13));
        const QString labelled = withLabel(plain, {-1, QStringLiteral("Dentist")});
        QVERIFY(labelled.endsWith(QStringLiteral("/dailydiary 2024-03-13 [-Dentist].txt")));
        QCOMPARE(StripLabel(labelled), plain);
        QCOMPARE(withLabel(plain, {}), plain);
    }

    // FindEntryFile returns the path actually on disk, plain or labelled, or a null string.
    // EntryExists must match both the date and the kind.
    void findEntryFileMatchesWithAndWithoutLabel()
    {
        const QString plain = MakeFname(m_plandir, dailydiary, QDate(2024, 3, 13));
        QCOMPARE(FindEntryFile(plain), QString());
        QVERIFY(!EntryExists(m_plandir, dailydiary, QDate(2024, 3, 13)));

        const QString labelled = withLabel(plain, {-1, QStringLiteral("Dentist")});
        QVERIFY(test::writeFile(labelled, "DL\r\n"));
        QCOMPARE(FindEntryFile(plain), labelled);
        QVERIFY(EntryExists(m_plandir, dailydiary, QDate(2024, 3, 13)));
        QVERIFY(!EntryExists(m_plandir, dailydiary, QDate(2024, 3, 14)));
        QVERIFY(!EntryExists(m_plandir, weeklydiary, QDate(2024, 3, 13)));

        const QString hidden = MakeFname(m_plandir, yearplanner, QDate(2025, 1, 1));
        QVERIFY(test::writeFile(hidden, "x"));
        QCOMPARE(FindEntryFile(hidden), hidden);
        // A name without an extension gives a null string.
        QCOMPARE(FindEntryFile(m_plandir + "/daily/noextension"), QString());
    }

    // The kind is read from the file's header, the third line after "DL" and a blank line, with
    // case ignored. It is not read from the name's prefix, so "anything 2024-03-13.txt" reads as a
    // daily page. An undated kind, or a file not starting with DL, gives dateZero() silently.
    void dateFromFileUsesTheHeaderKind_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<bool>("failure");
        QTest::newRow("daily header") << QByteArray("DL\r\n\r\ndailydiary\r\n") << "anything 2024-03-13.txt" << QDate(2024, 3, 13) << false;
        QTest::newRow("year header, plain name") << QByteArray("DL\r\n\r\nyearplanner\r\n") << "x 2024.txt" << QDate(2024, 1, 1) << false;
        QTest::newRow("weekly header") << QByteArray("DL\r\n\r\nWEEKLYDIARY\r\n") << "w 2024-03-11 Wk11.txt" << QDate(2024, 3, 11) << false;
        QTest::newRow("undated header") << QByteArray("DL\r\n\r\ncashbook\r\n") << "dailydiary 2024-03-13.txt" << dateZero() << false;
        QTest::newRow("not a plan file") << QByteArray("hello\r\n") << "dailydiary 2024-03-13.txt" << dateZero() << false;
        QTest::newRow("unreadable date") << QByteArray("DL\r\n\r\ndailydiary\r\n") << "dailydiary 2024-13-13.txt" << dateZero() << true;
    }
    void dateFromFileUsesTheHeaderKind()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, name);
        QFETCH(QDate, date);
        QFETCH(bool, failure);
        const QString path = m_env.home() + "/headers/" + name;
        QVERIFY(test::writeFile(path, content));
        test::ScriptedMessages messages;
        QCOMPARE(GetDateFromFilename(path, messages), date);
        QCOMPARE(messages.texts(), failure ? QStringList{kFailure} : QStringList{});
    }

    // A missing file gives kNoPlanKind. LF-only line ends and a second line such as "1.33" are
    // accepted, and the kind's case is ignored. A first line of "DLX" is rejected.
    void readPlanKind()
    {
        const QString path = m_env.home() + "/kind.txt";
        QCOMPARE(ReadPlanKind(path), kNoPlanKind);
        QVERIFY(test::writeFile(path, "DL\n1.33\nSavings\n"));
        QCOMPARE(ReadPlanKind(path), int(savings));
        QVERIFY(test::writeFile(path, "DLX\r\n\r\nsavings\r\n"));
        QCOMPARE(ReadPlanKind(path), kNoPlanKind);
    }

    // NextWord skips leading blanks, returns the word up to the next blank and leaves the trimmed
    // rest in its argument. When no blank follows the word, it returns a null string and leaves
    // that word trimmed in place.
    void nextWord()
    {
        QString text = QStringLiteral("  2024-03-11  Wk11 [-x] ");
        QCOMPARE(NextWord(text), QStringLiteral("2024-03-11"));
        QCOMPARE(text, QStringLiteral("Wk11 [-x]"));
        text = QStringLiteral(" 2024 ");
        QCOMPARE(NextWord(text), QString());
        QCOMPARE(text, QStringLiteral("2024"));
    }
};

QTEST_GUILESS_MAIN(TestFileNaming)
#include "tst_filenaming.moc"
