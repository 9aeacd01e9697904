#include "layoutprobe.h"

#include <pages/pagelayout.h>
#include <support/testenv.h>

#include <QtTest>

using namespace dayloom;

namespace {
// Wednesday 2 March 2022, built on that very day.
const QDate kPageDate(2022, 3, 2);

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
    LayOutPage(grid, kind, date, options);
}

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
    void everyKindIsLaidOutAsDesigned_data();
    void everyKindIsLaidOutAsDesigned();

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

    void weeklyDiaryTitleNamesTheWeeksMonths_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("months");
        QTest::addColumn<int>("week");
        QTest::newRow("Monday 28 Feb 2022") << QDate(2022, 2, 28) << "FEBRUARY\\MARCH 2022" << 10;
        QTest::newRow("Sunday 6 Mar 2022") << QDate(2022, 3, 6) << "FEBRUARY\\MARCH 2022" << 10;
        QTest::newRow("inside one month") << QDate(2022, 3, 9) << "MARCH 2022" << 11;
        QTest::newRow("29 Dec 2025") << QDate(2025, 12, 29) << "DECEMBER\\JANUARY 2025" << 53;
        QTest::newRow("2 Jan 2026") << QDate(2026, 1, 2) << "DECEMBER\\JANUARY 2026" << 1;
        // Monday 25th of a 31-day month: the week ends on the 31st, one month only.
        QTest::newRow("week ending on the 31st") << QDate(2021, 10, 25) << "OCTOBER 2021" << 44;
    }
    void weeklyDiaryTitleNamesTheWeeksMonths()
    {
        QFETCH(QDate, date);
        QFETCH(QString, months);
        QFETCH(int, week);
        LayoutOptions options = optionsFor(date);
        options.gridWidth = 900;
        const QString title = weeklyDiaryTitle(date, options);

        const QString week_ = QStringLiteral(" Week ") + QString::number(week);
        QVERIFY2(title.startsWith(QLatin1String(" THIS WEEK  ")), qPrintable(title));
        QVERIFY2(title.endsWith(week_), qPrintable(title));
        const int monthsAt = title.indexOf(months);
        QVERIFY2(monthsAt > 0 && title.at(monthsAt - 1) == u' ', qPrintable(title));
        // The same run of blanks on both sides of the month and year.
        const QString before = title.mid(11, monthsAt - 11);
        const QString after =
            title.mid(monthsAt + months.size(), title.size() - week_.size() - monthsAt - months.size());
        QCOMPARE(before, after);
        QVERIFY(before.trimmed().isEmpty());
        // Padded until the measured text (two blanks longer) reaches the width less 66.
        QVERIFY(fixedTextWidth(title + QStringLiteral("  ")) >= options.gridWidth - 66);
        QVERIFY(fixedTextWidth(title) < options.gridWidth - 66);
    }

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
            const int row = 9 + 4 * d;
            QCOMPARE(grid.text(0, row), labels[d]);
            QCOMPARE(grid.cell(0, row).style.testFlag(Bold), row == boldRow);
        }
    }

    void quarterlyPlannerShowsTheQuartersDays_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QStringList>("probes");
        // 2024 is a leap year; 3 Feb 2024 is a Saturday, 5 Feb a Monday.
        QTest::newRow("leap February") << QDate(2024, 2, 10) << QDate(2024, 2, 5)
                                       << QStringList{"H 0,0 January", "H 2,0 February", "H 4,0 March", "R 2,29 29",
                                                      "R 2,30 -",      "R 2,31 -",       "W 2,31",      "R 0,31 31",
                                                      "R 4,31 31",     "b 2,3",          "W 3,3",       "b 2,5",
                                                      "n 2,6",         "N 3,6",          "^ 2,6"};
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

    void quarterlyWeekendsAreGreenAndTodayBlack()
    {
        PageGrid grid;
        // Saturday 3 February 2024 is today; Sunday 4 February is not.
        build(grid, quarterlyplanner, QDate(2024, 2, 3), optionsFor(QDate(2024, 2, 3)));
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
        used.setModified(true);
        build(used, tplantype(after), kPageDate, options);

        PageGrid fresh;
        build(fresh, tplantype(after), kPageDate, options);
        QCOMPARE(test::compareGrids(used, fresh), QString());
        QVERIFY(!used.isModified());
    }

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
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QPoint>("current");
    QTest::addColumn<double>("fractions"); // their sum; 0 for pixel widths
    QTest::addColumn<bool>("across");
    QTest::addColumn<QStringList>("probes");

    const QString tick = QString(QChar(kCheckMark));
    auto row = [](tplantype kind) -> QTestData & { return QTest::newRow(qPrintable(planName(kind))) << int(kind); };

    row(dailydiary) << 5 << 37 << QPoint(1, 1) << 0.99 << false
                    << QStringList{"H 0,0 Hr",   "H 1,0 WEDNESDAY", "H 2,0 " + tick, "H 3,0 " + tick, "H 4,0 DIARY",
                                   "R 0,1 6",    "R 0,2 -",         "R 0,13 12",     "R 0,15 1",      "R 0,27 7",
                                   "R 0,28 -",   "N 0,1",           "E 1,1",         "C 2,1",         "N 2,1",
                                   "C 3,28",     "W 3,28",          "E 2,29 -",      "H 0,29 NOTES",  "n 0,29",
                                   "M 0,29 4x1", "M 0,30 4x7",      "w 0,30",        "X 3,36",        "M 4,1 1x36"};
    row(weeklydiary) << 3 << 37 << QPoint(0, 2) << 0.99 << false
                     << QStringList{"M 0,0 3x1",
                                    "H 0,1 LONG TERM TASKS",
                                    "H 1,1 TASKS B/F",
                                    "H 2,1 PROJECTS",
                                    "E 2,7",
                                    "H 0,8 OVERVIEW OF WEEKLY TASKS",
                                    "M 0,8 3x1",
                                    "R 0,9 MONDAY 28",
                                    "W 0,9",
                                    "M 1,9 2x1",
                                    "M 0,10 3x1",
                                    "M 0,12 3x1",
                                    "R 0,13 TUESDAY 1",
                                    "R 0,33 SUNDAY 6",
                                    "M 0,36 3x1"};
    row(weeklyschedule) << 8 << 36 << QPoint(1, 3) << 0.98 << false
                        << QStringList{"R 0,0 DAYS",   "G 0,0",        "^ 0,0",        "R 0,1 TIME",     "M 0,1 1x2",
                                       "G 0,1",        "H 1,0 Sunday", "H 2,0 Monday", "H 7,0 Saturday", "M 1,1 1x2",
                                       "E 3,1",        "G 3,1",        "^ 3,1",        "R 0,3 6.00",     "R 0,4 6.30",
                                       "R 0,15 12.00", "R 0,16 12.30", "R 0,17 1.00",  "R 0,35 10.00",   "W 0,35",
                                       "> 0,35",       "E 7,35"};
    row(quarterlyplanner) << 6 << 37 << QPoint(1, 1) << 0.99 << false
                          << QStringList{"H 0,0 January", "M 0,0 2x1", "H 2,0 February", "H 4,0 March", "R 0,1 1",
                                         "b 0,1",         "W 1,1",     "R 2,28 28",      "R 2,29 -",    "W 2,30",
                                         "R 4,2 2",       "b 4,2",     "E 1,3",          "E 0,32",      "E 4,36"};
    row(yearplanner) << 8 << 40 << QPoint(0, 1) << 0.994 << false
                     << QStringList{"H 0,0 JANUARY", "H 1,0 " + tick,   "H 3,0 FEBRUARY", "H 6,10 JUNE",
                                    "H 3,20 AUGUST", "H 6,30 DECEMBER", "H 7,30 " + tick, "C 1,1",
                                    "C 4,19",        "N 4,19",          "C 7,39",         "R 2,0",
                                    "R 5,39",        "N 5,39",          "E 0,1",          "E 3,11",
                                    "E 6,39"};
    row(personalgoals) << 1 << 37 << QPoint(0, 1) << 0.99 << false
                       << QStringList{"H 0,0 GOAL",        "E 0,4",
                                      "H 0,5 DATE BEGUN",  "E 0,6",
                                      "H 0,7 TARGET DATE", "H 0,9 ACTUAL DATE",
                                      "H 0,11 STEPS",      "E 0,36"};
    row(classifyroutinetasks) << 6 << 37 << QPoint(0, 1) << 0.99 << false
                              << QStringList{"H 0,0 DAILY TASKS",
                                             "H 1,0 LONG TERM TASKS",
                                             "H 2,0 1M",
                                             "H 3,0 2M",
                                             "H 4,0 6M",
                                             "H 5,0 12M",
                                             "H 0,14 WEEKLY TASKS",
                                             "E 1,14",
                                             "C 2,1",
                                             "C 5,36",
                                             "E 0,13"};
    row(actionplan) << 2 << 37 << QPoint(0, 1) << 0.99 << false
                    << QStringList{"H 0,0 ACTIVITY", "H 1,0 " + tick, "C 1,1", "C 1,36", "E 0,36"};
    row(travelchecklist) << 5 << 37 << QPoint(0, 1) << 0.99 << false
                         << QStringList{"H 0,0 CLOTHES",
                                        "H 1,0 " + tick,
                                        "H 3,0 OTHER",
                                        "H 4,0 " + tick,
                                        "H 0,21 TOILETRIES",
                                        "H 1,21 " + tick,
                                        "H 3,26 TRAVEL",
                                        "H 4,26 " + tick,
                                        "C 1,20",
                                        "C 4,27",
                                        "R 2,0",
                                        "R 2,36",
                                        "N 2,5",
                                        "E 0,1 Meeting trousers x days______max 3",
                                        "E 0,12 Underwear x days + 1______",
                                        "E 0,17 Handkerchiefs",
                                        "E 0,18 -",
                                        "E 3,1 Ministry",
                                        "E 3,17          - Gift money",
                                        "E 3,19 Business case",
                                        "E 3,20 -",
                                        "E 0,22 Toothbrush & toothpaste",
                                        "E 0,30 Nail clippers",
                                        "E 3,27 Passport",
                                        "E 3,32 Contact numbers for onward travel"};
    row(familyprofile)
        << 2 << 74 << QPoint(1, 0) << 0.99 << false
        << QStringList{"R 0,0 Name", "W 0,0",      "E 1,0",     "W 1,0",       "R 0,1 Date of Birth",  "E 1,1",
                       "N 1,1",      "M 0,2 2x1",  "M 0,5 2x1", "R 0,66 Name", "R 0,67 Date of Birth", "M 0,71 2x1",
                       "E 0,72",     "M 0,72 1x1", "E 1,72",    "M 0,73 2x1"};
    row(entertainingplanner) << 6 << 37 << QPoint(1, 0) << 0.97 << false
                             << QStringList{"R 0,0 Date:",
                                            "R 0,1 Time:",
                                            "R 0,2 Total Number:",
                                            "R 0,3 Special Diets:",
                                            "W 0,3",
                                            "E 1,0",
                                            "R 2,0 Visitors",
                                            "M 3,0 3x1",
                                            "M 2,1 4x1",
                                            "M 2,3 4x1",
                                            "R 0,4 SNACK TRAY/STARTER",
                                            "b 0,4",
                                            "M 0,4 4x1",
                                            "R 4,4 Serving Dish",
                                            "R 5,4 Cook Time",
                                            "n 4,4",
                                            "R 0,9 MAIN COURSE",
                                            "R 0,25 DESSERT",
                                            "R 0,31 EXTRAS",
                                            "E 0,5",
                                            "M 0,36 4x1",
                                            "E 4,5",
                                            "E 5,36"};
    row(shoppinglist) << 3 << 39 << QPoint(0, 1) << 0.98 << false
                      << QStringList{"H 0,0 Fresh Fruit & Veg",
                                     "H 0,16 Dairy, Eggs & Chilled",
                                     "H 0,28 Fresh Meat & Fish",
                                     "H 1,0 Food Cupboard",
                                     "H 1,14 Baking Ingredients",
                                     "H 1,22 Biscuits & Cereal",
                                     "H 1,29 Bakery",
                                     "H 1,34 Garden",
                                     "H 2,0 Frozen",
                                     "H 2,8 Drink",
                                     "H 2,16 Laundry & Cleaning",
                                     "H 2,22 Toiletries",
                                     "H 2,28 Home",
                                     "H 2,34 Medicines",
                                     "E 2,38"};
    row(cardinfo) << 8 << 100 << QPoint(0, 1) << 0.99 << true
                  << QStringList{"H 0,0 Card Number",
                                 "H 1,0 Expiry Date",
                                 "H 2,0 Account Number",
                                 "H 3,0 Routing Number",
                                 "H 4,0 Account Holder",
                                 "H 5,0 Address",
                                 "H 6,0 Website",
                                 "H 7,0 Contact Phone #",
                                 "E 0,1 1234 567890 12345",
                                 "E 1,1 01-01-2030",
                                 "E 2,1 -",
                                 "E 3,1 -",
                                 "E 4,1 Chase MasterCard",
                                 "E 5,1 123 Main St, The City, The Country",
                                 "E 7,1 1-234-567-8901",
                                 "E 7,99 -"};
    row(maintenancetasks) << 3 << 37 << QPoint(0, 1) << 0.99 << true
                          << QStringList{"H 0,0 TASK", "H 1,0 TO BUY", "H 2,0 " + tick, "C 2,1", "E 1,1"};
    row(maintenanceplan)
        << 3 << 63 << QPoint(0, 1) << 0.99 << true
        << QStringList{"H 0,0 Monthly or As Needed",
                       "H 1,0 Last Done Date",
                       "H 2,0 Scheduled Date",
                       "H 0,20 Every 6 Months",
                       "H 1,20 -",
                       "H 2,20 -",
                       "H 0,32 Every Spring",
                       "H 0,42 Every Fall",
                       "H 0,55 Annually",
                       "H 2,55 -",
                       "E 0,1 Fire Extinguishers: ensure fully charged",
                       "E 0,4 -",
                       "E 0,13 Faucet Aerators and Shower Heads: clean",
                       "E 0,22 Wiring: check for frayed cords or wires: repair or replace if necessary",
                       "E 0,28 Clothes dryer: clean link from around ducts",
                       "E 0,37 Windows and Door Screens: clean and repair. Tighten and lubricate hinges and closers",
                       "E 0,38 -",
                       "E 0,43 Thermostat: clean heat sensor, contact point and contacts",
                       "E 0,51 Outdoor faucets: If you live in an area with freezing winters, shut off valves to "
                       "outdoor faucets.",
                       "E 0,56 Water Heater: flush to remove sediment, test pressure relief valve (use precaution)",
                       "E 0,58 Main Cleanout Drain: clean out, check for tree root damage",
                       "E 0,62 -",
                       "E 1,1"};
    row(prepareforvisitors) << 5 << 37 << QPoint(0, 1) << 0.992 << false
                            << QStringList{"H 0,0 CLEANING",
                                           "H 1,0 " + tick,
                                           "H 3,0 MEAL PREPARATION",
                                           "H 4,0 " + tick,
                                           "H 3,24 OTHER",
                                           "H 4,24 " + tick,
                                           "C 1,28",
                                           "C 4,36",
                                           "R 2,10",
                                           "E 0,1 Dust bed 1",
                                           "E 0,16 Mop lounge / kitchen / dining",
                                           "E 0,28 Wipe out oven",
                                           "E 0,29 -",
                                           "E 3,2 Check wine / beer / spirits / mixers /coke / juice / water",
                                           "E 3,16 Turn on warming trolley",
                                           "E 3,17 -",
                                           "E 3,25 Conversation list",
                                           "E 3,29 Sweep porch & patio"};
    row(prepareforovernightvisitors) << 5 << 37 << QPoint(0, 1) << 0.992 << false
                                     << QStringList{"H 0,0 CLEANING",
                                                    "H 3,0 BEDROOM PREPARATION",
                                                    "H 3,24 OTHER",
                                                    "E 0,28 Wipe out oven",
                                                    "E 3,1 Organise bedding",
                                                    "E 3,19 Waste bin & liner",
                                                    "E 3,20 -",
                                                    "E 3,25 Organise menu & dishes",
                                                    "E 3,31 Packed snack / drinks for onward journey",
                                                    "R 2,36",
                                                    "C 4,1"};
    row(freezerlist) << 7 << 37 << QPoint(0, 1) << 0.982 << false
                     << QStringList{"H 0,0 MEAT (Entertaining)",
                                    "H 1,0 Weight",
                                    "H 2,0 Date",
                                    "R 3,0",
                                    "H 4,0 EVERYDAY FOOD",
                                    "H 5,0 Size",
                                    "H 6,0 Date",
                                    "H 0,10 SAVOURY (Entertaining)",
                                    "H 1,10 Size",
                                    "H 0,21 SWEET (Entertaining)",
                                    "H 2,21 Date",
                                    "R 3,36",
                                    "E 6,1",
                                    "E 4,10"};
    row(todolist) << 3 << 37 << QPoint(0, 1) << 0.99 << false
                  << QStringList{"H 0,0 TO DO LIST", "H 1,0 " + tick, "H 2,0 " + tick, "C 1,1", "C 2,36", "E 0,1"};
    row(notespage) << 2 << 37 << QPoint(0, 1) << 0.99 << false
                   << QStringList{"H 0,0 NOTES", "H 1,0 " + tick, "C 1,5", "E 0,5"};
    row(cashbook) << 6 << 37 << QPoint(3, 1) << 0.99 << true
                  << QStringList{"H 0,0 DATE",
                                 "H 1,0 PARTICULARS",
                                 "H 2,0 TO",
                                 "H 3,0 INCOME",
                                 "H 4,0 EXPENSE",
                                 "H 5,0 BALANCE",
                                 "R 1,1 Opening Balance (as income)",
                                 "W 1,1",
                                 "R 2,1",
                                 "N 2,1",
                                 "R 4,1",
                                 "E 3,1",
                                 "> 3,1",
                                 "R 5,1",
                                 "W 5,36",
                                 "> 5,20",
                                 "> 4,36",
                                 "E 0,2",
                                 "E 4,2"};
    row(monthlybudget) << 5 << 37 << QPoint(1, 1) << 0.985 << false
                       << QStringList{"H 0,0 INCOME",
                                      "H 1,0 Amount",
                                      "H 2,0 -",
                                      "H 3,0 VARIABLE EXPENSES",
                                      "H 4,0 Amount",
                                      "E 0,1 Job 1",
                                      "E 0,8 Refunds/Reimbursements",
                                      "E 0,9 -",
                                      "H 0,14 FIXED EXPENSES",
                                      "R 1,14",
                                      "R 4,14",
                                      "N 4,14",
                                      "E 0,15 Mortgage",
                                      "E 0,20 Electricity",
                                      "E 0,28 Bank fees",
                                      "E 3,1 Food",
                                      "E 3,11 Sports/Exercise",
                                      "H 3,21 TOTALS",
                                      "M 3,21 2x1",
                                      "R 3,22 Income",
                                      "R 3,23 Fixed Expenses",
                                      "R 3,24 Variable Expenses",
                                      "R 3,25 -",
                                      "R 3,26 Total Expenses",
                                      "R 3,28 Disposable Income",
                                      "b 3,28",
                                      "b 4,28",
                                      "n 3,26",
                                      "R 4,26",
                                      "W 4,26",
                                      "R 2,30",
                                      "N 2,30",
                                      "> 1,36",
                                      "> 4,1",
                                      "E 1,1"};
    row(yearlybudget) << 14 << 99 << QPoint(1, 2) << 0.0 << false
                      << QStringList{"H 0,0 -",
                                     "H 1,0 Jan",
                                     "G 1,0",
                                     "H 12,0 Dec",
                                     "H 13,0 TOTALS",
                                     "H 0,1 INCOME",
                                     "R 5,1 -",
                                     "W 5,1",
                                     "E 0,2 Job1",
                                     "E 0,12 Other Income",
                                     "E 0,13 -",
                                     "E 1,2",
                                     "> 1,2",
                                     "R 0,15 TOTAL INCOME",
                                     "b 0,15",
                                     "R 1,15",
                                     "R 13,15",
                                     "R 0,16 -",
                                     "R 13,16",
                                     "H 0,17 DEDUCTIBLE EXPENSES",
                                     "E 0,18 Business Expenses",
                                     "E 0,32 Other Deductibles",
                                     "R 0,35 Total Deductible Expenses",
                                     "H 0,37 NON-DEDUCTIBLE EXPENSES",
                                     "E 0,38 Fuel",
                                     "E 0,68 Bank Fees",
                                     "E 0,69 Postage",
                                     "E 0,70 Bank Fees",
                                     "E 0,78 Electicity",
                                     "E 0,85 Vacation/Travel",
                                     "E 0,86 -",
                                     "R 13,88",
                                     "E 12,88",
                                     "R 0,89 Total Non-deductible Expenses",
                                     "R 0,91 TOTAL EXPENSES",
                                     "R 0,93 Income Minus Expenses",
                                     "R 0,95 Beginning Balance",
                                     "b 0,95",
                                     "E 1,95",
                                     "R 2,95",
                                     "R 0,96 Predicted Ending Balance",
                                     "n 0,96",
                                     "R 12,96",
                                     "R 13,96",
                                     "R 0,97 Actual Ending Balance",
                                     "n 0,97",
                                     "E 12,97",
                                     "R 13,97",
                                     "R 5,98",
                                     "> 13,98"};
    row(saveforreplacements) << 6 << 37 << QPoint(1, 2) << 0.99 << false
                             << QStringList{"H 0,0 Item",
                                            "M 0,0 1x2",
                                            "H 1,0 Remaining\rLife (Years)",
                                            "H 2,0 Current\rReplacement Cost",
                                            "H 3,0 Avg Inflation\rRate (%)",
                                            "H 4,0 Future\rCost",
                                            "H 5,0 Monthly\rSet-Aside",
                                            "X 5,1",
                                            "E 0,2 Roof",
                                            "E 0,3 HVAC (Heating, ventilation, AC)",
                                            "E 0,15 Car",
                                            "E 0,16 -",
                                            "E 1,2",
                                            "^ 1,2",
                                            "E 3,28",
                                            "^ 3,28",
                                            "R 4,2",
                                            "W 4,2",
                                            "> 4,2",
                                            "R 5,36",
                                            "H 4,29 Totals",
                                            "M 4,29 2x1",
                                            "R 0,29",
                                            "W 0,29",
                                            "R 3,36",
                                            "> 3,36",
                                            "R 4,31",
                                            "E 0,28"};
    row(personalfinancialprofile) << 6 << 19 << QPoint(1, 2) << 0.992 << false
                                  << QStringList{"H 0,0 WHAT I OWN",
                                                 "M 0,0 2x1",
                                                 "H 3,0 WHAT I OWE",
                                                 "M 3,0 3x1",
                                                 "H 0,1 Asset Name",
                                                 "H 1,1 Current Value",
                                                 "H 3,1 Debt Name",
                                                 "H 4,1 % Rate",
                                                 "H 5,1 Current Balance",
                                                 "E 0,2 Checking Accounts",
                                                 "E 0,13 IRA's/Retirement Funds",
                                                 "E 0,14 Other (e.g., Business)",
                                                 "E 3,2 Mortgage",
                                                 "E 3,3 Additional Real Estate Loan",
                                                 "E 3,4 Car Loans",
                                                 "R 3,7 Credit Cards",
                                                 "b 3,7",
                                                 "W 3,7",
                                                 "M 3,7 3x1",
                                                 "E 3,8 Visa card",
                                                 "R 3,13 Other Debts (student, personal, medical, legal, IRS, etc",
                                                 "E 3,14 Student debt",
                                                 "H 3,17 Total Debts",
                                                 "M 3,17 2x1",
                                                 "R 5,17",
                                                 "G 5,17",
                                                 "b 5,17",
                                                 "> 5,17",
                                                 "H 0,18 Total Assets",
                                                 "R 1,18",
                                                 "G 1,18",
                                                 "H 3,18 Net Worth  (Assets less Debts)",
                                                 "M 3,18 2x1",
                                                 "R 5,18",
                                                 "> 4,16",
                                                 "> 1,17",
                                                 "E 1,17"};
    row(savings) << 4 << 70 << QPoint(0, 1) << 0.8 << false
                 << QStringList{"H 0,0 DATE", "H 1,0 SAVINGS", "H 2,0 COMMENT", "E 3,0", "E 0,1",
                                "> 0,69",     "> 1,1",         "E 1,1",         "E 2,1"};
}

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
        QCOMPARE(grid.columnWidths(2000).first(), 180);
        QCOMPARE(grid.columnWidths(2000).at(12), 90);
        QCOMPARE(grid.columnWidths(2000).last(), 110);
        QCOMPARE(grid.fixedRows(), 1);
    }
    QCOMPARE(grid.tabDirection(), across ? TabDirection::Across : TabDirection::Down);
    QCOMPARE(grid.linkDisplay(), kind == cardinfo);
    QCOMPARE(grid.wordWrapAll(), kind == weeklyschedule);
    QCOMPARE(grid.cellButton().isSet(), kind == savings);
    if (kind == savings) {
        QCOMPARE(grid.cellButton().caption, QStringLiteral("Draw Graph"));
        QCOMPARE(QPoint(grid.cellButton().column, grid.cellButton().row), QPoint(3, 2));
        QCOMPARE(grid.cellButton().size, QSize(160, 20));
    }
    QVERIFY(!grid.isModified());
    QCOMPARE(failedProbes(grid, probes), QString());
}

QTEST_GUILESS_MAIN(TestPageLayout)
#include "tst_pagelayout.moc"
