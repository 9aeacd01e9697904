#pragma once

#include "chartdata.h"
#include "pagegrid.h"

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

// Short names the chart uses for columns and cells: the column's heading, or its number when it has none.
QString chartColumnName(const PageGrid &grid, int column);
QString chartCellName(const PageGrid &grid, int column, int row);

// The series of the chart, the way BuildChart feeds them to the chart: one per column of SelectRect (one pie in
// all); an empty amount is a gap, an amount that is neither a number nor a date ends its series with a message.
ChartData buildChartData(const PageGrid &grid, const ChartFields &fields, const QLocale &locale = QLocale());

// "Data for 1 column (SAVINGS),  3 rows (3..5)".
QString chartStatusText(const PageGrid &grid, const QRect &selectRect);

} // namespace dayloom
