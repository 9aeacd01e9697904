#pragma once

#include "pagegrid.h"
#include "savingschartfields.h"

#include <QDate>
#include <QLocale>
#include <QRect>
#include <QString>
#include <QVector>

#include <optional>

namespace dayloom {

// The rows from the first to the last one with an amount in `column`, searching from row 1 down and from the last
// row up; blanks and control characters do not count as an amount. No value when no row holds one.
struct ChartRows {
    int first = 0;
    int last = 0;
    int count() const { return last - first + 1; }
};
std::optional<ChartRows> chartDataRows(const PageGrid &grid, int column = 1);

// The savings chart's fields for a grid; no value ("No data to graph") when column 1 holds no amount.
std::optional<ChartFields> savingsChartFields(const PageGrid &grid);

// A cell text as a date: the locale's short date (two- or four-digit year); else, for "3-5-2024" style texts with
// two dashes, the same with slashes; else year, month and day joined by dashes ("2024-3-5" is 5 March 2024).
std::optional<QDate> TryReadDate(const QString &text, const QLocale &locale = QLocale());

// An amount as typed: a plain decimal number with "." as the decimal point and nothing else around it but
// blanks ("1,000" and "12 kg" are not numbers).
std::optional<double> readPlainNumber(const QString &text);

// The largest amount or x value the chart draws: far beyond any sum of money,
// and small enough that axis ranges and ticks stay finite.
inline constexpr double kChartValueLimit = 1e15;
bool isDrawableChartValue(double value);

// The days since date 0 with which dates stand in for numbers.
double dateSerial(const QDate &date);
QDate serialDate(double serial);

// Short names the chart uses for columns and cells: the column's heading, or its number when it has none.
QString chartColumnName(const PageGrid &grid, int column);
QString chartCellName(const PageGrid &grid, int column, int row);

struct ChartPoint {
    int row = 0;             // the grid row the point comes from
    std::optional<double> y; // no value: a gap
    double x = 0;            // the x value: a number, a date serial or the row's index from the first data row
    QString label;           // the x cell's text when it was neither a number nor a date
    bool labelled = false;   // x is the row's index and `label` names it
    QString name;            // the row's own words for a legend: its x cell's text, markup removed
};

struct ChartSeriesData {
    QString title;
    int column = 0;
    QVector<ChartPoint> points;
    bool xIsDate = false; // the first x cell reads as a date: the bottom axis shows dates
};

struct ChartData {
    QVector<ChartSeriesData> series;
    bool usedDates = false;
    bool usedLabels = false;
    int labelAngle = 0; // the bottom-axis labels' turn in degrees: 0, 45 or 90
    QStringList errors; // "Error in input at cell ..." messages, one per stopped series
    QString statusText; // "Data for 1 column (SAVINGS),  3 rows (3..5)"
    bool legendVisible = false;
};

// The series of the chart, the way BuildChart feeds them to the chart: one per column of SelectRect (one pie in
// all); an empty amount is a gap, an amount that is neither a number nor a date ends its series with a message.
ChartData BuildChartData(const PageGrid &grid, const ChartFields &fields, const QLocale &locale = QLocale());

// The bottom-axis label angle for x labels or dates over `rows` data rows.
int chartLabelAngle(int rows, bool labelsOrDates);

// "Data for 1 column (SAVINGS),  3 rows (3..5)".
QString chartStatusText(const PageGrid &grid, const QRect &selectRect);

// A legend entry of a pie, or of a bar chart with one series: the row's own words (its DATE cell), or "Row " and
// the point's grid row when that cell is empty. Other charts use the series titles (empty text here).
QString chartLegendText(int chartType, int seriesCount, const ChartPoint &point);

// The point's x as text for category axes (bar charts): the date, the number or the label.
QString chartCategoryText(const ChartSeriesData &series, const ChartPoint &point, const QLocale &locale = QLocale());

} // namespace dayloom
