/*
 * Checks the pages layOutFreshPage builds for each plan kind: size, current cell, widths, fixed
 * rows, page settings, labels and dates, mostly through probe strings checked by test::checkProbe.
 * The helpers fix the locale to US English and take the page date and "today" separately, so a
 * page of one date can mark another day as today. Further tests check that a build keeps nothing
 * of the page before it, that undated kinds ignore the date, and that the clock and text measure
 * change only what is shown. Each _data function feeds its slot of the same name through QFETCH.
 */
#include "layoutexpectations.h"
#include "layoutprobe.h"

#include <pages/pagelayout.h>
#include <pages/planfile.h>
#include <support/testenv.h>

#include <QtTest>

using namespace dayloom;

namespace {
// Wednesday 2 March 2022, built on that very day.
const QDate kPageDate(2022, 3, 2);

// The locale is fixed to US English so day and month names do not depend on the machine; menu sets
// the daily diary menu option.
LayoutOptions optionsFor(const QDate &today, bool menu = false)
{
    LayoutOptions options;
    options.today = today;
    options.dailyDiaryMenu = menu;
    options.locale = QLocale(QLocale::English, QLocale::UnitedStates);
    return options;
}

void build(PageGrid &grid, tplantype kind, const QDate &date, const LayoutOptions &options)
{
    layOutFreshPage(grid, kind, date, options);
}

// Runs every probe and joins the failure texts with "; ", so an empty string means all probes
// passed and a failure lists every bad probe at once.
QString failedProbes(const PageGrid &grid, const QStringList &probes)
{
    QStringList failures;
    for (const QString &probe : probes) {
        const QString failure = test::checkProbe(grid, probe);
        if (!failure.isEmpty()) {
            failures << failure;
        }
    }
    return failures.join(QStringLiteral("; "));
}
} // namespace

class TestPageLayout : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

private slots:
    // The yearly budget's items column keeps its designed width where its texts fit and grows where a longer
    // one would be cut (a larger font); the saved page is the same either way.
    void theBudgetItemsColumnFitsItsLongestText_data()
    {
        QTest::addColumn<int>("pixelsPerCharacter");
        QTest::addColumn<int>("width");
        QTest::newRow("small font") << 5 << 180;
        QTest::newRow("large font") << 10 << 29 * 10 + 8; // "Total Non-deductible Expenses"
    }
    // At 10 pixels per character the 29-character longest item needs 290 + 8 = 298 pixels, wider
    // than the designed 180, so the column grows; at 5 pixels it needs 145 + 8 = 153, and 180
    // stays.
    void theBudgetItemsColumnFitsItsLongestText()
    {
        QFETCH(int, pixelsPerCharacter);
        QFETCH(int, width);
        LayoutOptions options = optionsFor(kPageDate);
        // textWidth replaces the real measure, so the column width depends only on text length.
        options.textWidth = [pixelsPerCharacter](const QString &text) { return pixelsPerCharacter * int(text.size()); };
        PageGrid grid;
        build(grid, yearlybudget, kPageDate, options);
        QCOMPARE(grid.columnWidths(1000).first(), width);
        // A second page built with the default measure shows that the wider column changes no text
        // in column 0.
        PageGrid designed;
        build(designed, yearlybudget, kPageDate, optionsFor(kPageDate));
        for (int row = 0; row < grid.rowCount(); ++row)
            QCOMPARE(grid.text(0, row), designed.text(0, row));
    }

    // Declared here and defined after the class, since its rows come from
    // test::addLayoutExpectations.
    void everyKindIsLaidOutAsDesigned_data();
    void everyKindIsLaidOutAsDesigned();

    // Builds the daily diary for Sunday 17 March 2024 with the menu on, then again on the same
    // grid with it off, so the second build must also undo the menu layout.
    void dailyDiaryFollowsTheMenuOption()
    {
        PageGrid grid;
        build(grid, dailydiary, QDate(2024, 3, 17), optionsFor(kPageDate, true));
        QCOMPARE(failedProbes(grid, {"H 1,0 SUNDAY", "H 4,0 MENU", "E 4,1", "E 4,14 -", "H 4,15 DIARY", "M 4,16 1x21",
                                     "w 4,16", "X 4,36", "M 0,30 4x7"}),
                 QString());
        build(grid, dailydiary, QDate(2024, 3, 17), optionsFor(kPageDate, false));
        QCOMPARE(failedProbes(grid, {"H 4,0 DIARY", "M 4,1 1x36", "w 4,1", "X 4,15", "X 4,16"}), QString());
    }

    // The 24-hour clock changes the hour labels only: a page saved under
    // either clock is the same file.
    void hourLabelsFollowTheClock()
    {
        PageGrid grid;
        LayoutOptions options = optionsFor(kPageDate, false);
        QByteArray files[2];
        // Both clocks are built in turn into one grid; row 13 reads 12 either way, while afternoon
        // hours such as rows 15 and 27 differ.
        for (const bool clock24 : {false, true}) {
            options.clock24 = clock24;
            build(grid, dailydiary, kPageDate, options);
            QCOMPARE(grid.text(0, 13), QStringLiteral("12"));
            QCOMPARE(grid.text(0, 15), clock24 ? QStringLiteral("13") : QStringLiteral("1"));
            QCOMPARE(grid.text(0, 27), clock24 ? QStringLiteral("19") : QStringLiteral("7"));
            // The same text typed into row 15 under both clocks makes the two saved files
            // comparable byte for byte.
            grid.setText(1, 15, QStringLiteral("Lunch with Ann"));
            // The bool indexes the array: files[0] is the 12-hour save, files[1] the 24-hour one.
            files[clock24] = serializePlan(grid, dailydiary, false);
            // The weekly schedule shows its hour labels with ".00", following the same clock
            // option.
            build(grid, weeklyschedule, kPageDate, options);
            QCOMPARE(grid.text(0, 17), clock24 ? QStringLiteral("13.00") : QStringLiteral("1.00"));
            QCOMPARE(grid.text(0, 35), clock24 ? QStringLiteral("22.00") : QStringLiteral("10.00"));
        }
        QCOMPARE(files[1], files[0]);
    }

    void weeklyDiaryTitleNamesTheWeeksMonths_data()
    {
        // Each row gives a date, the month text expected in the weekly diary title, and the week
        // number expected at its end.
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("months");
        QTest::addColumn<int>("week");
        QTest::newRow("Monday 28 Feb 2022") << QDate(2022, 2, 28) << "FEBRUARY\\MARCH 2022" << 10;
        QTest::newRow("Sunday 6 Mar 2022") << QDate(2022, 3, 6) << "FEBRUARY\\MARCH 2022" << 10;
        QTest::newRow("inside one month") << QDate(2022, 3, 9) << "MARCH 2022" << 11;
        // 29 December 2025 and 2 January 2026 lie in one week; the title takes the year of the
        // date given and numbers the week 53 and 1 respectively.
        QTest::newRow("29 Dec 2025") << QDate(2025, 12, 29) << "DECEMBER\\JANUARY 2025" << 53;
        QTest::newRow("2 Jan 2026") << QDate(2026, 1, 2) << "DECEMBER\\JANUARY 2026" << 1;
        // Monday 25th of a 31-day month: the week ends on the 31st, one month only.
        QTest::newRow("week ending on the 31st") << QDate(2021, 10, 25) << "OCTOBER 2021" << 44;
    }
    // gridWidth 900 fixes the width the title is padded towards.
    void weeklyDiaryTitleNamesTheWeeksMonths()
    {
        QFETCH(QDate, date);
        QFETCH(QString, months);
        QFETCH(int, week);
        LayoutOptions options = optionsFor(date);
        options.gridWidth = 900;
        // weeklyDiaryTitle is called directly, without building a page.
        const QString title = weeklyDiaryTitle(date, options);

        const QString week_ = QStringLiteral(" Week ") + QString::number(week);
        QVERIFY2(title.startsWith(QLatin1String(" THIS WEEK  ")), qPrintable(title));
        QVERIFY2(title.endsWith(week_), qPrintable(title));
        const int monthsAt = title.indexOf(months);
        // The months must appear after the prefix with a blank just before them.
        QVERIFY2(monthsAt > 0 && title.at(monthsAt - 1) == u' ', qPrintable(title));
        // The same run of blanks on both sides of the month and year.
        const QString before = title.mid(11, monthsAt - 11);
        const QString after =
            title.mid(monthsAt + months.size(), title.size() - week_.size() - monthsAt - months.size());
        QCOMPARE(before, after);
        QVERIFY(before.trimmed().isEmpty());
        // Padded until the measured text (two blanks longer) reaches the width less 66.
        QVERIFY(fixedTextWidth(title + QStringLiteral("  ")) >= options.gridWidth - 66);
        // Without the two extra blanks the title stays under the target, so padding stops at the
        // first length that would reach it.
        QVERIFY(fixedTextWidth(title) < options.gridWidth - 66);
    }

    // At 2 pixels per character and width 400, padding stops once (size + 2) x 2 reaches 334, so
    // the title has at least 165 characters; a measure that always returns 0 never reaches the
    // target, and the title must still stop below 5000 characters.
    void weeklyTitleUsesTheCallersMeasure()
    {
        LayoutOptions options = optionsFor(kPageDate);
        options.gridWidth = 400;
        options.textWidth = [](const QString &text) { return 2 * int(text.size()); };
        const QString wide = weeklyDiaryTitle(kPageDate, options);
        options.textWidth = [](const QString &) { return 0; }; // never wide enough: padding stays bounded
        const QString endless = weeklyDiaryTitle(kPageDate, options);
        QVERIFY(wide.size() >= 165);
        QVERIFY(endless.size() < 5000);
    }

    // The page is built for Saturday 5 March 2022, whose week runs Monday 28 February to Sunday 6
    // March; boldRow is the label row of today, or -1 when today falls outside that week.
    void weeklyDiaryDayLabelsMarkOnlyToday_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("boldRow");
        QTest::newRow("today Wednesday") << QDate(2022, 3, 2) << 17;
        QTest::newRow("today Sunday") << QDate(2022, 3, 6) << 33;
        QTest::newRow("today in another week") << QDate(2022, 3, 7) << -1;
    }
    void weeklyDiaryDayLabelsMarkOnlyToday()
    {
        QFETCH(QDate, today);
        QFETCH(int, boldRow);
        PageGrid grid;
        build(grid, weeklydiary, QDate(2022, 3, 5), optionsFor(today));
        const QStringList labels{"MONDAY 28", "TUESDAY 1",  "WEDNESDAY 2", "THURSDAY 3",
                                 "FRIDAY 4",  "SATURDAY 5", "SUNDAY 6"};
        for (int d = 0; d < 7; ++d) {
            // Day labels sit every fourth row from row 9: Wednesday, d = 2, is row 17 and Sunday,
            // d = 6, is row 33.
            const int row = 9 + 4 * d;
            QCOMPARE(grid.text(0, row), labels[d]);
            // Only the label of today is bold; with boldRow -1 no label matches.
            QCOMPARE(grid.cell(0, row).style.testFlag(Bold), row == boldRow);
        }
    }

    void quarterlyPlannerShowsTheQuartersDays_data()
    {
        // Each row gives a date inside the quarter, the day treated as today and the probes the
        // page must pass.
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QStringList>("probes");
        // 2024 is a leap year; 3 Feb 2024 is a Saturday, 5 Feb a Monday.
        QTest::newRow("leap February") << QDate(2024, 2, 10) << QDate(2024, 2, 5)
                                       << QStringList{"H 0,0 January", "H 2,0 February", "H 4,0 March", "R 2,29 29",
                                                      "R 2,30 -",      "R 2,31 -",       "W 2,31",      "R 0,31 31",
                                                      "R 4,31 31",     "b 2,3",          "W 3,3",       "b 2,5",
                                                      "n 2,6",         "N 3,6",          "^ 2,6"};
        // Here today lies after the quarter shown.
        QTest::newRow("November") << QDate(2023, 11, 15) << QDate(2024, 1, 1)
                                  << QStringList{"H 0,0 October", "H 2,0 November", "H 4,0 December", "R 2,30 30",
                                                 "R 2,31 -",      "E 5,31",         "E 1,36"};
    }
    void quarterlyPlannerShowsTheQuartersDays()
    {
        QFETCH(QDate, date);
        QFETCH(QDate, today);
        QFETCH(QStringList, probes);
        PageGrid grid;
        build(grid, quarterlyplanner, date, optionsFor(today));
        QCOMPARE(failedProbes(grid, probes), QString());
    }

    // Column 2 is February and row n is day n, so rows 3, 4 and 5 are Saturday, Sunday and Monday.
    void quarterlyWeekendsAreGreenAndTodayBlack()
    {
        PageGrid grid;
        // Saturday 3 February 2024 is today; Sunday 4 February is not.
        build(grid, quarterlyplanner, QDate(2024, 2, 3), optionsFor(QDate(2024, 2, 3)));
        // Today is black even on a weekend, while Sunday is green and both are bold; Monday, a
        // weekday and not today, has no font colour set.
        QCOMPARE(grid.cell(2, 3).fontColour, QColor(0, 0, 0));
        QCOMPARE(grid.cell(2, 4).fontColour, QColor(0, 128, 0));
        QVERIFY(grid.cell(2, 3).style.testFlag(Bold) && grid.cell(2, 4).style.testFlag(Bold));
        QVERIFY(!grid.cell(2, 5).fontColour.isValid());
    }

    void undatedPagesIgnoreTheDate_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("weekly schedule") << int(weeklyschedule);
        QTest::newRow("year planner") << int(yearplanner);
        QTest::newRow("cash book") << int(cashbook);
    }
    // Two builds with different page dates and different todays must give identical grids for
    // these kinds.
    void undatedPagesIgnoreTheDate()
    {
        QFETCH(int, kind);
        PageGrid a;
        PageGrid b;
        build(a, tplantype(kind), QDate(2020, 1, 1), optionsFor(QDate(2020, 1, 1)));
        build(b, tplantype(kind), QDate(2027, 8, 19), optionsFor(QDate(2027, 8, 21)));
        QCOMPARE(test::compareGrids(a, b), QString());
    }

    void aBuildLeavesNothingOfThePreviousPage_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::newRow("daily diary to notes") << int(dailydiary) << int(notespage);
        QTest::newRow("weekly schedule to to-do list") << int(weeklyschedule) << int(todolist);
        QTest::newRow("savings to cash book") << int(savings) << int(cashbook);
        QTest::newRow("yearly budget to monthly budget") << int(yearlybudget) << int(monthlybudget);
        QTest::newRow("card information to travel") << int(cardinfo) << int(travelchecklist);
        QTest::newRow("quarterly planner to family profile") << int(quarterlyplanner) << int(familyprofile);
    }
    // The old page is filled with typed text and red font in every cell and marked modified;
    // rebuilding it as another kind on the same grid must equal a fresh build of that kind and
    // clear the modified flag.
    void aBuildLeavesNothingOfThePreviousPage()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        const LayoutOptions options = optionsFor(kPageDate, true);
        PageGrid used;
        build(used, tplantype(before), kPageDate, options);
        // The user's own marks on the old page.
        for (int c = 0; c < used.columnCount(); ++c) {
            for (int r = 0; r < used.rowCount(); ++r) {
                used.setText(c, r, QStringLiteral("typed"));
                used.setFontColour(c, r, Qt::red);
            }
        }
        // Marked modified so the check below shows the build clears the flag.
        used.setModified(true);
        build(used, tplantype(after), kPageDate, options);

        PageGrid fresh;
        build(fresh, tplantype(after), kPageDate, options);
        QCOMPARE(test::compareGrids(used, fresh), QString());
        QVERIFY(!used.isModified());
    }

    // Rebuilding the same kind puts the template item back in place of the user's text at column
    // 0, row 1.
    void rebuildingRestoresDefaultItems()
    {
        PageGrid grid;
        build(grid, maintenanceplan, kPageDate, optionsFor(kPageDate));
        grid.setText(0, 1, QStringLiteral("my own item"));
        build(grid, maintenanceplan, kPageDate, optionsFor(kPageDate));
        QCOMPARE(grid.text(0, 1), QStringLiteral("Fire Extinguishers: ensure fully charged"));
    }
};

void TestPageLayout::everyKindIsLaidOutAsDesigned_data()
{
    // Supplies the kind, size, current cell, fractions, across and probes columns that the test
    // fetches.
    test::addLayoutExpectations();
}

// Builds each kind and checks it against its row: a positive fractions value means auto widths
// whose fractions sum to it within 1e-9 and no fixed rows, while zero or below means pixel widths
// with one fixed row.
void TestPageLayout::everyKindIsLaidOutAsDesigned()
{
    QFETCH(int, kind);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(QPoint, current);
    QFETCH(double, fractions);
    QFETCH(bool, across);
    QFETCH(QStringList, probes);

    PageGrid grid;
    build(grid, tplantype(kind), kPageDate, optionsFor(kPageDate));
    QCOMPARE(grid.columnCount(), columns);
    QCOMPARE(grid.rowCount(), rows);
    QCOMPARE(grid.currentCell(), current);
    if (fractions > 0) {
        QVERIFY(grid.autoWidths());
        double sum = 0;
        for (int c = 0; c < columns; ++c) {
            sum += grid.widthFraction(c);
        }
        QVERIFY2(qAbs(sum - fractions) < 1e-9, qPrintable(QString::number(sum)));
        QCOMPARE(grid.fixedRows(), 0);
    } else {
        QVERIFY(!grid.autoWidths());
        // With auto widths off the available width of 2000 does not matter; the first column must
        // be at least 180 wide.
        QVERIFY(grid.columnWidths(2000).first() >= 180);
        for (int row = 0; row < rows; ++row)
            QVERIFY(fixedTextWidth(grid.text(0, row)) + 6 < grid.columnWidths(2000).first());
        QCOMPARE(grid.columnWidths(2000).at(12), 90);
        QCOMPARE(grid.columnWidths(2000).last(), 110);
        QCOMPARE(grid.fixedRows(), 1);
    }
    // Each of the link display, word wrap on all cells and the cell button belongs to exactly one
    // kind, as the next lines check.
    QCOMPARE(grid.tabDirection(), across ? TabDirection::Across : TabDirection::Down);
    QCOMPARE(grid.linkDisplay(), kind == cardinfo);
    QCOMPARE(grid.wordWrapAll(), kind == weeklyschedule);
    QCOMPARE(grid.cellButton().isSet(), kind == savings);
    // Only the savings page has the cell button, at column 3, row 2, 160x20, captioned "Draw
    // Graph".
    if (kind == savings) {
        QCOMPARE(grid.cellButton().caption, QStringLiteral("Draw Graph"));
        QCOMPARE(QPoint(grid.cellButton().column, grid.cellButton().row), QPoint(3, 2));
        QCOMPARE(grid.cellButton().size, QSize(160, 20));
    }
    // A fresh build is never left marked modified.
    QVERIFY(!grid.isModified());
    QCOMPARE(failedProbes(grid, probes), QString());
}

QTEST_GUILESS_MAIN(TestPageLayout)
#include "tst_pagelayout.moc"
