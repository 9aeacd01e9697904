/*
 * Checks the plan catalogue and the date arithmetic built on it. This covers names, titles and
 * menu captions of each kind, case-insensitive lookup by name, week and quarter numbers, the start
 * of each kind's period and stepping by whole periods. It also checks converting dates to and from
 * file-name text and start arguments, and a few number and path helpers.
 */
#include <planner/helpers.h>
#include <planner/plancatalogue.h>
#include <planner/plandates.h>
#include <support/testenv.h>

#include <QtTest>

using namespace dayloom;

class TestPlanDates : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

private slots:
    // The sizes of the five menu lists must add up to kPlanKindCount.
    void catalogueKeepsItsOrderAndNames()
    {
        QCOMPARE(planName(dailydiary), QStringLiteral("dailydiary"));
        QCOMPARE(planName(savings), QStringLiteral("savings"));
        QCOMPARE(planTitle(saveforreplacements), QStringLiteral("Save for Replacements"));
        QCOMPARE(planMenuCaption(savings), QStringLiteral("Sa&vings"));
        QVERIFY(isDated(yearplanner) && !isDated(personalgoals));
        QVERIFY(isFinance(cashbook) && !isFinance(notespage));
        const int menuItems = int(kPlansMenuTop.size() + kPlansHomeMenu.size() + kPlansMenuBottom.size() +
                                  kRecordsMenu.size() + kFinanceMenu.size());
        QCOMPARE(menuItems, kPlanKindCount);
    }

    // Only the catalogue's names match, in any ASCII letter case. Unknown, empty and 256-character
    // texts give no kind.
    void nameLookupFoldsAsciiCaseOnly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        QTest::newRow("exact") << "weeklyschedule" << int(weeklyschedule);
        QTest::newRow("upper") << "DAILYDIARY" << int(dailydiary);
        QTest::newRow("mixed") << "SaVings" << int(savings);
        QTest::newRow("dotless i") << QString::fromUtf8("d\u0131arydaily") << -1;
        QTest::newRow("unknown") << "diary" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("too long") << QString(256, QLatin1Char('a')) << -1;
    }
    void nameLookupFoldsAsciiCaseOnly()
    {
        QFETCH(QString, text);
        QFETCH(int, kind);
        // planTypeFromName returns an optional; -1 stands for no match.
        const auto found = planTypeFromName(text);
        QCOMPARE(found ? int(*found) : -1, kind);
    }

    // Weeks run Monday to Sunday, and week 1 is the one holding 1 January, even when that is a
    // Sunday. So Monday 2 Jan 2023 starts week 2. Since 1 Jan 2012 was a Sunday, Monday 31 Dec
    // 2012 reaches week 54.
    void weekNumbers_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("week");
        QTest::newRow("1 Jan 2024 (Mon)") << QDate(2024, 1, 1) << 1;
        QTest::newRow("7 Jan 2024 (Sun)") << QDate(2024, 1, 7) << 1;
        QTest::newRow("8 Jan 2024 (Mon)") << QDate(2024, 1, 8) << 2;
        QTest::newRow("31 Dec 2024 (Tue)") << QDate(2024, 12, 31) << 53;
        QTest::newRow("1 Jan 2023 (Sun)") << QDate(2023, 1, 1) << 1;
        QTest::newRow("2 Jan 2023 (Mon)") << QDate(2023, 1, 2) << 2;
        QTest::newRow("1 Jan 2012 (Sun)") << QDate(2012, 1, 1) << 1;
        QTest::newRow("31 Dec 2012 (Mon)") << QDate(2012, 12, 31) << 54;
        QTest::newRow("31 Dec 2022 (Sat)") << QDate(2022, 12, 31) << 53;
        QTest::newRow("17 Mar 2024 (Sun)") << QDate(2024, 3, 17) << 11;
        QTest::newRow("18 Mar 2024 (Mon)") << QDate(2024, 3, 18) << 12;
    }
    void weekNumbers()
    {
        QFETCH(QDate, date);
        QFETCH(int, week);
        QCOMPARE(WeekNumber(date), week);
    }

    // Quarters start on 1 January, April, July and October. Weekly kinds start on the Monday on or
    // before the date, which may lie in the previous quarter or year: 1 Oct 2024 gives 30 Sep, and
    // 1 Jan 2023 gives 26 Dec 2022.
    void periods_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("quarter");
        QTest::addColumn<QDate>("quarterStart");
        QTest::addColumn<QDate>("monday");
        QTest::newRow("31 Mar") << QDate(2024, 3, 31) << 1 << QDate(2024, 1, 1) << QDate(2024, 3, 25);
        QTest::newRow("1 Apr") << QDate(2024, 4, 1) << 2 << QDate(2024, 4, 1) << QDate(2024, 4, 1);
        QTest::newRow("30 Sep") << QDate(2024, 9, 30) << 3 << QDate(2024, 7, 1) << QDate(2024, 9, 30);
        QTest::newRow("1 Oct") << QDate(2024, 10, 1) << 4 << QDate(2024, 10, 1) << QDate(2024, 9, 30);
        QTest::newRow("1 Jan 2023") << QDate(2023, 1, 1) << 1 << QDate(2023, 1, 1) << QDate(2022, 12, 26);
    }
    void periods()
    {
        QFETCH(QDate, date);
        QFETCH(int, quarter);
        QFETCH(QDate, quarterStart);
        QFETCH(QDate, monday);
        QCOMPARE(QuarterNumber(date), quarter);
        QCOMPARE(PeriodStart(quarterlyplanner, date), quarterStart);
        QCOMPARE(PeriodStart(weeklydiary, date), monday);
        QCOMPARE(PeriodStart(weeklyschedule, date), monday);
        QCOMPARE(PeriodStart(yearplanner, date), QDate(date.year(), 1, 1));
        QCOMPARE(PeriodStart(dailydiary, date), date);
        QCOMPARE(PeriodStart(cashbook, date), date);
    }

    // periodAfter moves by whole periods and lands on the start of the target period. Friday 2 Jan
    // 2026 plus one week gives Monday 5 Jan, and 10 Feb 2024 back one quarter gives 1 Oct 2023.
    // Undated kinds ignore the steps.
    void stepPeriods_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QDate>("expected");
        QTest::newRow("day over New Year") << int(dailydiary) << QDate(2025, 12, 31) << 1 << QDate(2026, 1, 1);
        QTest::newRow("day back over a leap day") << int(dailydiary) << QDate(2024, 3, 1) << -1 << QDate(2024, 2, 29);
        QTest::newRow("week from a Friday") << int(weeklydiary) << QDate(2026, 1, 2) << 1 << QDate(2026, 1, 5);
        QTest::newRow("week back over New Year") << int(weeklyschedule) << QDate(2026, 1, 7) << -1
                                                 << QDate(2025, 12, 29);
        QTest::newRow("quarter from its last day") << int(quarterlyplanner) << QDate(2024, 3, 31) << 1
                                                   << QDate(2024, 4, 1);
        QTest::newRow("quarter back into last year") << int(quarterlyplanner) << QDate(2024, 2, 10) << -1
                                                     << QDate(2023, 10, 1);
        QTest::newRow("year") << int(yearplanner) << QDate(2024, 2, 29) << 1 << QDate(2025, 1, 1);
        QTest::newRow("undated stays") << int(notespage) << QDate(2024, 5, 5) << 1 << QDate(2024, 5, 5);
    }
    void stepPeriods()
    {
        QFETCH(int, kind);
        QFETCH(QDate, date);
        QFETCH(int, steps);
        QFETCH(QDate, expected);
        QCOMPARE(periodAfter(tplantype(kind), date, steps), expected);
    }

    // Digits are read at fixed places: year 0-3, month 5-6, day 8-9. Separators and trailing text
    // are ignored. An impossible date, letters or text too short give no date.
    void fileDates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        QTest::newRow("plain") << "2024-03-05" << QDate(2024, 3, 5);
        QTest::newRow("other separators ignored") << "2024/03/05 [x]" << QDate(2024, 3, 5);
        QTest::newRow("impossible day") << "2024-02-30" << QDate();
        QTest::newRow("letters") << "20x4-03-05" << QDate();
        QTest::newRow("short") << "2024-03" << QDate();
    }
    void fileDates()
    {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        QCOMPARE(FileDateToDate(text).value_or(QDate()), date);
        // DateToFileDate always writes dashes, so the expected text is rebuilt from the same fixed
        // places.
        if (date.isValid())
            QCOMPARE(DateToFileDate(date), text.left(4) + "-" + text.mid(5, 2) + "-" + text.mid(8, 2));
    }

    // Exactly 8 or 10 characters are read as a date. Another length gives dateZero(), while
    // unreadable or impossible text gives no value at all.
    void startDateArgument_data()
    {
        QTest::addColumn<QString>("arg");
        QTest::addColumn<QDate>("date");
        QTest::newRow("YYYYMMDD") << "20240315" << QDate(2024, 3, 15);
        QTest::newRow("YYYY-MM-DD") << "2024-03-15" << QDate(2024, 3, 15);
        QTest::newRow("other length gives date 0") << "2024315" << dateZero();
        QTest::newRow("unreadable") << "2024AB15" << QDate();
        QTest::newRow("impossible") << "20240230" << QDate();
    }
    void startDateArgument()
    {
        QFETCH(QString, arg);
        QFETCH(QDate, date);
        QCOMPARE(readStartDate(arg).value_or(QDate()), date);
    }

    // FormatNumber shows zero with no decimals and groups thousands using the given locale's
    // marks. JoinPath with an empty folder returns the name alone and does not double a trailing
    // slash. FileNameOnly drops the folder and extension even when the folder name holds a dot.
    void smallHelpers()
    {
        QCOMPARE(DateToYMD(QDate(2024, 3, 5), QString()), QStringLiteral("20240305"));
        QCOMPARE(FormatNumber(0, 2), QStringLiteral("0"));
        QCOMPARE(FormatNumber(1234.5, 2), QStringLiteral("1,234.50"));
        QCOMPARE(FormatNumber(1234.5, 2, QLocale(QLocale::German, QLocale::Germany)), QStringLiteral("1.234,50"));
        QCOMPARE(AddSlash(QString()), QString());
        QCOMPARE(JoinPath(QString(), QStringLiteral("a.txt")), QStringLiteral("a.txt"));
        QCOMPARE(JoinPath(QStringLiteral("/x/"), QStringLiteral("a.txt")), QStringLiteral("/x/a.txt"));
        QCOMPARE(FileNameOnly(QStringLiteral("/home/john.smith/March 2024.txt")), QStringLiteral("March 2024"));
        QVERIFY(DocumentsFolder().startsWith(m_env.home()));
        QVERIFY(ProgramFolder().endsWith(QLatin1Char('/')));
    }
};

QTEST_GUILESS_MAIN(TestPlanDates)
#include "tst_plandates.moc"
