#pragma once

#include "savingschartfields.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

// What the chart window draws, as plain data: the window reads no page. It
// is built as a module of its own, loaded when the chart is first opened, and
// shares only these types and helpers with the program.
namespace dayloom {

// The largest amount or x value the chart draws: far beyond any sum of money,
// and small enough that axis ranges and ticks stay finite.
inline constexpr double kChartValueLimit = 1e15;
bool isDrawableChartValue(double value);

// The days since date 0 with which dates stand in for numbers.
double dateSerial(const QDate &date);
QDate serialDate(double serial);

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

// The bottom-axis label angle for x labels or dates over `rows` data rows.
int chartLabelAngle(int rows, bool labelsOrDates);

// A legend entry of a pie, or of a bar chart with one series: the row's own words (its DATE cell), or "Row " and
// the point's grid row when that cell is empty. Other charts use the series titles (empty text here).
QString chartLegendText(int chartType, int seriesCount, const ChartPoint &point);

// The point's x as text for category axes (bar charts): the date, the number or the label.
QString chartCategoryText(const ChartSeriesData &series, const ChartPoint &point, const QLocale &locale = QLocale());

// Where the chart window takes its data and reports input errors: the program
// reads the page (with the busy cursor) and shows its messages.
struct ChartSource {
    std::function<ChartData(const ChartFields &fields, const QLocale &locale)> data;
    std::function<void(const QString &message)> showInfo;
};

} // namespace dayloom
