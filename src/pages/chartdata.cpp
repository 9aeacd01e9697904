/*
 * Helpers shared by the chart window and the program: a range test for plotted values, conversion
 * between dates and day serials counted from dateZero(), the bottom-axis label angle, and the
 * legend and category texts of a point.
 */
#include "chartdata.h"

#include <planner/plandates.h>

#include <QCoreApplication>

#include <cmath>

namespace dayloom {

bool isDrawableChartValue(double value)
{
    return std::isfinite(value) && std::abs(value) <= kChartValueLimit;
}

double dateSerial(const QDate &date)
{
    return double(dateZero().daysTo(date));
}

QDate serialDate(double serial)
{
    // The serial is floored rather than truncated, so 3.7 gives day 3 and -0.5 gives day -1,
    // before date 0.
    return dateZero().addDays(qint64(std::floor(serial)));
}

int chartLabelAngle(int rows, bool labelsOrDates)
{
    if (!labelsOrDates)
        return 0;
    // For example, 13 rows of labels or dates stand upright and 9 to 12 rows turn 45 degrees.
    if (rows > 12)
        return 90;
    if (rows > 8)
        return 45;
    return 0;
}

QString chartLegendText(int chartType, int seriesCount, const ChartPoint &point)
{
    if (chartType == chartPie || (chartType == chartBar && seriesCount == 1))
        return point.name.isEmpty() ? QCoreApplication::translate("dayloom::SavingsChart", "Row %1").arg(point.row)
                                    : point.name;
    return {};
}

QString chartCategoryText(const ChartSeriesData &series, const ChartPoint &point, const QLocale &locale)
{
    if (point.labelled)
        return point.label;
    if (series.xIsDate)
        return locale.toString(serialDate(point.x), QLocale::ShortFormat);
    return locale.toString(point.x, 'g', 12);
}

} // namespace dayloom
