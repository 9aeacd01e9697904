/*
 * Checks how a savings page's grid becomes chart data. savingsChartFields picks the chart fields
 * from a grid, or none when no row holds an amount, and buildChartData turns the grid and those
 * fields into series of points, a status text, error messages and axis choices. Each test builds
 * the page with buildSavings and fills amounts, and optionally x cells, with fillSavings from a
 * given first row. It then reads the result through chartOf or by calling the builders directly.
 * The readers the chart relies on, TryReadDate, readPlainNumber and chartLegendText, are also
 * tested on their own.
 */
#include <pages/pagelayout.h>
#include <pages/savingschart.h>
#include <support/savingspage.h>
#include <support/testenv.h>

#include <QtTest>

using namespace dayloom;

namespace {

using test::buildSavings;
using test::fillSavings;

// Builds chart data for the whole savings page with the chart type forced to type, a line chart by
// default. A page with no data rows stops the whole test run through qFatal instead of yielding
// empty data, so only call this on a page that has amounts.
ChartData chartOf(const PageGrid &grid, int type = chartLine)
{
    auto fields = savingsChartFields(grid);
    if (!fields)
        qFatal("no data rows");
    // Only the chart type is overridden, so every other field, such as the selected rectangle,
    // stays as savingsChartFields chose it.
    fields->TeeChartType = type;
    return buildChartData(grid, *fields);
}

} // namespace

// Each slot builds its own PageGrid, so no grid state carries from one test to the next; m_env
// lives as long as the test object.
class TestSavingsChart : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

private slots:
    void amountsInRowsThreeToFiveGiveThreePoints()
    {
        PageGrid grid;
        buildSavings(grid);
        // Amounts go into rows 3, 4 and 5. The padded " 250 " still reads as 250 per the checks
        // below, so blanks around an amount are ignored.
        fillSavings(grid, 3, {"100", " 250 ", "-40"});
        grid.setText(1, 6, " \t"); // blanks are no amount

        // chartDataRows bounds the data by its first and last amount row. The blank cell set just
        // above must not stretch the range past row 5.
        const auto rows = chartDataRows(grid);
        QVERIFY(rows);
        QCOMPARE(rows->first, 3);
        QCOMPARE(rows->last, 5);

        const ChartData data = chartOf(grid);
        QCOMPARE(data.series.size(), 1);
        QCOMPARE(data.series[0].title, QStringLiteral("SAVINGS"));
        const auto &points = data.series[0].points;
        QCOMPARE(points.size(), 3);
        QCOMPARE(points[0].y, 100.0);
        QCOMPARE(points[1].y, 250.0);
        QCOMPARE(points[2].y, -40.0);
        // Each point keeps its grid row, so the third point maps back to row 5 and not to index 2.
        QCOMPARE(points[2].row, 5);
        // The expected text has two spaces before "3 rows", and the comparison is exact.
        QCOMPARE(data.statusText, QStringLiteral("Data for 1 column (SAVINGS),  3 rows (3..5)"));
        QVERIFY(data.errors.isEmpty());
    }

    void pageWithoutAmountsHasNothingToGraph()
    {
        PageGrid grid;
        buildSavings(grid);
        grid.setText(0, 2, "3/5/2024");
        grid.setText(2, 2, "comment only");
        // A date and a comment with no amount give no chart fields at all, which is the case
        // chartOf would treat as fatal.
        QVERIFY(!savingsChartFields(grid));
    }

    void emptyAmountLeavesAGap()
    {
        PageGrid grid;
        buildSavings(grid);
        // Rows 1 to 3, with the middle amount empty.
        fillSavings(grid, 1, {"10", "", "30"});
        const ChartData data = chartOf(grid);
        const auto &points = data.series[0].points;
        // The empty amount still makes a point, so there are three in all, but its y tests false
        // and is left unplotted as a gap rather than drawn as zero.
        QCOMPARE(points.size(), 3);
        QVERIFY(points[0].y);
        QVERIFY(!points[1].y);
        QCOMPARE(points[2].y, 30.0);
    }

    void amountThatIsNoNumberEndsTheSeries()
    {
        PageGrid grid;
        buildSavings(grid);
        // "1,000" is not read as a number, so the series stops at row 3 and keeps 10 and 20, and
        // the "40" after it is never charted. Together with amountsWithADecimalCommaAreCharted
        // this marks the line between a decimal comma, which is charted, and "1,000", which ends
        // the series.
        fillSavings(grid, 1, {"10", "20", "1,000", "40"});
        const ChartData data = chartOf(grid);
        QCOMPARE(data.series[0].points.size(), 2); // the points before it stay
        QCOMPARE(data.errors.size(), 1);
        QCOMPARE(data.errors[0], QStringLiteral("Error in input at cell SAVINGS row 3:\n\n \"1,000\""));
    }

    void xCellsMakeDatesOrTurnedLabels_data()
    {
        // Each row gives the first x cell, the row count, whether x should read as dates or as
        // text labels, and the expected label angle.
        QTest::addColumn<QString>("firstX");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("dates");
        QTest::addColumn<bool>("labels");
        QTest::addColumn<int>("angle");
        // Dates stay flat at four rows and turn 45 degrees at nine. Labels stay flat at eight,
        // turn 45 at twelve and 90 at thirteen. Plain numbers never turn, even at thirteen rows.
        QTest::newRow("few dates") << "1/15/2024" << 4 << true << false << 0;
        QTest::newRow("nine dates") << "2024-1-15" << 9 << true << false << 45;
        QTest::newRow("eight labels") << "Jan" << 8 << false << true << 0;
        QTest::newRow("twelve labels") << "Jan" << 12 << false << true << 45;
        QTest::newRow("thirteen labels") << "Jan" << 13 << false << true << 90;
        QTest::newRow("numbers are never turned") << "7" << 13 << false << false << 0;
    }

    void xCellsMakeDatesOrTurnedLabels()
    {
        QFETCH(QString, firstX);
        QFETCH(int, rows);
        QFETCH(bool, dates);
        QFETCH(bool, labels);
        QFETCH(int, angle);
        PageGrid grid;
        buildSavings(grid);
        QStringList amounts, xs;
        for (int i = 0; i < rows; ++i) {
            // Amounts are 0, 100, 200 and so on, all valid, so only the x cells vary between rows.
            amounts << QString::number(100 * i);
            // Dates step one month per row and are always written as M/d/yyyy, so a year-first
            // firstX only has to be read, not written back. Labels append the row index, giving
            // Jan0, Jan1 and so on. Otherwise x runs 7, 8, 9 and so on. TryReadDate must succeed
            // on every date firstX, because its result is dereferenced.
            xs << (dates    ? TryReadDate(firstX)->addMonths(i).toString("M/d/yyyy")
                   : labels ? firstX + QString::number(i)
                            : QString::number(7 + i));
        }
        fillSavings(grid, 1, amounts, xs);
        const ChartData data = chartOf(grid);
        QCOMPARE(data.series[0].xIsDate, dates);
        QCOMPARE(data.usedDates, dates);
        QCOMPARE(data.usedLabels, labels);
        QCOMPARE(data.labelAngle, angle);
        // The second point shows how x was stored. A date is a serial number that serialDate turns
        // back into the next month, a label is a category whose text chartCategoryText recovers,
        // and a plain number is kept as itself, 8 for the second of 7, 8, 9.
        const ChartPoint &second = data.series[0].points[1];
        if (dates)
            QCOMPARE(serialDate(second.x), TryReadDate(firstX)->addMonths(1));
        else if (labels)
            QCOMPARE(chartCategoryText(data.series[0], second), firstX + "1");
        else
            QCOMPARE(second.x, 8.0);
    }

    void datesAreReadInThreeWays_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        // Month-first dates are read with a four- or two-digit year, with dashes as well as
        // slashes and with surrounding blanks trimmed. Year-first dates are read with one- or
        // two-digit parts, and eight digits are read as a date as well. An impossible month or
        // day, or a word, gives no date.
        QTest::newRow("locale short date") << "3/5/2024" << QDate(2024, 3, 5);
        QTest::newRow("two-digit year") << "3/5/24" << QDate(2024, 3, 5);
        QTest::newRow("dashes for slashes") << " 3-5-2024\t" << QDate(2024, 3, 5);
        QTest::newRow("year first, one-digit parts") << "2024-3-5" << QDate(2024, 3, 5);
        QTest::newRow("year first, padded") << "2024-12-25" << QDate(2024, 12, 25);
        QTest::newRow("month 13") << "2024-13-01" << QDate();
        QTest::newRow("30 February") << "2024-2-30" << QDate();
        QTest::newRow("a word") << "soon" << QDate();
        QTest::newRow("eight digits") << "20240305" << QDate(2024, 3, 5);
    }

    void datesAreReadInThreeWays()
    {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        const auto read = TryReadDate(text);
        // value_or(QDate()) turns "no date" into a null QDate, so the rows that expect a failure
        // compare against QDate().
        QCOMPARE(read.value_or(QDate()), date);
    }

    void amountsReadAsPlainNumbersOrDates()
    {
        // readPlainNumber accepts leading blanks, a sign, a decimal point and surrounding markup
        // tags. It rejects grouping commas, units and currency signs by returning nothing.
        QCOMPARE(readPlainNumber(" 12.5"), 12.5);
        QCOMPARE(readPlainNumber("-3"), -3.0);
        QCOMPARE(readPlainNumber("<b>40</b>"), 40.0);
        QVERIFY(!readPlainNumber("1,000"));
        QVERIFY(!readPlainNumber("12 kg"));
        QVERIFY(!readPlainNumber("$5"));

        PageGrid grid;
        buildSavings(grid);
        // A cell that reads as a date is charted as that date's serial value, and no error is
        // recorded.
        fillSavings(grid, 1, {"1/2/2024"}); // a date amount counts as its serial value
        const ChartData data = chartOf(grid);
        QCOMPARE(data.series[0].points[0].y, dateSerial(QDate(2024, 1, 2)));
        QVERIFY(data.errors.isEmpty());
    }

    // Savings typed with a decimal comma (as a German computer's editor took
    // them) are charted with their cents, not stopped as no number.
    void amountsWithADecimalCommaAreCharted()
    {
        PageGrid grid;
        buildSavings(grid);
        // A decimal comma and a decimal point give the same value, 1350.5, and the comma form
        // keeps its minus sign.
        fillSavings(grid, 1, {"1350,50", "-20,5", "1350.50"});
        const ChartData data = chartOf(grid);
        QVERIFY(data.errors.isEmpty());
        const auto &points = data.series[0].points;
        QCOMPARE(points.size(), 3);
        QCOMPARE(points[0].y, 1350.5);
        QCOMPARE(points[1].y, -20.5);
        QCOMPARE(points[2].y, 1350.5);
    }

    void pieLegendNamesTheRows()
    {
        PageGrid grid;
        buildSavings(grid);
        // Rows 2 to 4, with an empty amount in row 3 that still gets a legend entry.
        fillSavings(grid, 2, {"5", "", "7"});
        auto fields = *savingsChartFields(grid);
        fields.TeeChartType = chartPie;
        // Widening the selection to a second column still gives a single series for a pie.
        fields.SelectRect.setRight(2); // a second column adds no second pie
        const ChartData data = buildChartData(grid, fields);
        QCOMPARE(data.series.size(), 1);
        QStringList legend;
        for (const ChartPoint &p : data.series[0].points)
            legend << chartLegendText(chartPie, 1, p);
        QCOMPARE(legend, QStringList({"Row 2", "Row 3", "Row 4"}));
        QVERIFY(data.legendVisible);
        // A line chart gives no legend text for a point. A bar chart names the row when the second
        // argument is 1 and gives nothing when it is 2.
        QCOMPARE(chartLegendText(chartLine, 1, data.series[0].points[0]), QString());
        QCOMPARE(chartLegendText(chartBar, 1, data.series[0].points[2]), QStringLiteral("Row 4"));
        QCOMPARE(chartLegendText(chartBar, 2, data.series[0].points[2]), QString());

        // A row with a DATE goes by it: the page's own words.
        grid.setText(0, 2, QStringLiteral("<b>Jan</b>"));
        // Rebuilt after the DATE cell was set, the first point takes that cell's text with the
        // markup stripped, while rows without a DATE keep "Row N".
        const ChartData named = buildChartData(grid, fields);
        QCOMPARE(chartLegendText(chartPie, 1, named.series[0].points[0]), QStringLiteral("Jan"));
        QCOMPARE(chartLegendText(chartPie, 1, named.series[0].points[2]), QStringLiteral("Row 4"));
    }
};

// Runs the slots under a QCoreApplication, so the chart data is built without any widget.
QTEST_GUILESS_MAIN(TestSavingsChart)
#include "tst_savingschart.moc"
