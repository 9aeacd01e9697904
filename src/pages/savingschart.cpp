/*
 * Turns the amounts of a savings page into chart series and reads cell texts as numbers or dates.
 * chartDataRows and savingsChartFields find the filled rows of column 1 and pair them with column
 * 0 as x values. buildChartData walks each column of SelectRect row by row, reading amounts with
 * readAmountValue and x values with readValue. It then removes undrawable points and, for a pie,
 * negative ones. TryReadDate tries the locale's short date, then a slashed form, then a dashed
 * form.
 */
#include "savingschart.h"

#include "money.h"

#include <planner/plandates.h>

#include <QCoreApplication>
#include <QRegularExpression>

#include <cmath>

namespace dayloom {

namespace {

// Blanks and control characters around a cell text do not count.
QString trimmedText(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    // Stops at the first character from each end that is neither blank nor a control character; an
    // all-blank text gives an empty string.
    while (start < end && (text[start].isSpace() || text[start].category() == QChar::Other_Control))
        ++start;
    while (end > start && (text[end - 1].isSpace() || text[end - 1].category() == QChar::Other_Control))
        --end;
    return text.mid(start, end - start);
}

QString amountText(const PageGrid &grid, int column, int row)
{
    // Markup is removed before trimming, so a cell holding only markup counts as empty.
    return trimmedText(withoutMarkup(grid.text(column, row)));
}

// Two-digit years fall within fifty years of today, as users expect of "3/5/24".
QDate widenTwoDigitYear(const QDate &date)
{
    const int limit = QDate::currentDate().year() + 50;
    QDate widened = date;
    // With a limit of 2075, a date read as 1924 becomes 2024 (2124 would pass the limit), while
    // 1980 stays because 2080 already passes it.
    while (widened.year() + 100 <= limit)
        widened = widened.addYears(100);
    return widened;
}

std::optional<QDate> readLocaleDate(const QString &text, const QLocale &locale)
{
    // The four-digit-year form is tried first so "3/5/2024" reads in full. The original two-digit
    // format is tried only when that fails, and its result is widened.
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    QString longYear = format;
    // A format that already holds "yyyy" is left alone, and the second attempt is then skipped.
    if (!longYear.contains(QLatin1String("yyyy")))
        longYear.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    QDate date = locale.toDate(text, longYear);
    if (date.isValid())
        return date;
    if (longYear != format) {
        date = locale.toDate(text, format);
        if (date.isValid())
            return widenTwoDigitYear(date);
    }
    return std::nullopt;
}

// "2024-3-5" -> "20240305": a one-digit part after a dash gains its leading zero.
std::optional<QDate> readDashedDate(const QString &text)
{
    const QStringList parts = text.split(u'-');
    // Text without a dash is taken whole, so "20240305" also reads; parts of two or more
    // characters are kept as they are.
    QString joined = parts.first();
    for (qsizetype i = 1; i < parts.size(); ++i)
        joined += parts[i].size() == 1 ? QLatin1Char('0') + parts[i] : parts[i];
    // Only eight characters can hold year, month and day: "24-3-5" joins to "240305" and is
    // refused.
    if (joined.size() != 8)
        return std::nullopt;
    bool ok = false;
    const int year = joined.left(4).toInt(&ok);
    if (!ok)
        return std::nullopt;
    const int month = joined.mid(4, 2).toInt(&ok);
    if (!ok || month > 12)
        return std::nullopt;
    const int day = joined.mid(6, 2).toInt(&ok);
    if (!ok || day >= 32)
        return std::nullopt;
    // QDate refuses what the range checks let through, such as month 0, day 0 or 31 April.
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

// A value of a cell: the number, else the date's serial value.
struct CellValue {
    double value = 0;
    bool isDate = false;
};

std::optional<CellValue> readValue(const QString &text, const QLocale &locale)
{
    // A plain number wins over a date, so "20240305" is a number here.
    if (const auto number = readPlainNumber(text))
        return CellValue{*number, false};
    if (const auto date = TryReadDate(text, locale))
        return CellValue{dateSerial(*date), true};
    return std::nullopt;
}

// An amount of the chart: as readValue, and also as the amount cell took it
// with a decimal comma ("1350,50" typed on a German computer).
std::optional<CellValue> readAmountValue(const QString &text, const QLocale &locale)
{
    if (const auto number = readPlainNumber(text))
        return CellValue{*number, false};
    // The typed-amount reading comes after the plain one and before dates.
    if (const auto amount = readTypedAmount(text))
        return CellValue{*amount, false};
    if (const auto date = TryReadDate(text, locale))
        return CellValue{dateSerial(*date), true};
    return std::nullopt;
}

// Gives tr() the context "dayloom::SavingsChart", the same one ChartFields uses for its titles.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(dayloom::SavingsChart)
};

} // namespace

std::optional<ChartRows> chartDataRows(const PageGrid &grid, int column)
{
    ChartRows rows{-1, -1};
    // Row 0 holds the heading. With rows 3 and 5 filled and 4 empty, the result is 3..5, and the
    // empty row inside is kept.
    for (int r = 1; r < grid.rowCount(); ++r) {
        if (!amountText(grid, column, r).isEmpty()) {
            rows.first = r;
            break;
        }
    }
    if (rows.first < 0)
        return std::nullopt;
    for (int r = grid.rowCount() - 1; r >= rows.first; --r) {
        if (!amountText(grid, column, r).isEmpty()) {
            rows.last = r;
            break;
        }
    }
    return rows;
}

std::optional<ChartFields> savingsChartFields(const PageGrid &grid)
{
    const auto rows = chartDataRows(grid, 1);
    if (!rows)
        return std::nullopt;
    ChartFields fields;
    // Amounts come from column 1 and x values from column 0 over the same rows; every other field
    // keeps its default.
    fields.SelectRect = QRect(QPoint(1, rows->first), QPoint(1, rows->last));
    fields.XAxisRect = QRect(QPoint(0, rows->first), QPoint(0, rows->last));
    return fields;
}

std::optional<QDate> TryReadDate(const QString &text, const QLocale &locale)
{
    const QString trimmed = trimmedText(text);
    if (trimmed.isEmpty())
        return std::nullopt;
    if (const auto date = readLocaleDate(trimmed, locale))
        return date;
    // A dash at position 0 is a sign, not a separator. Only texts with exactly two dashes get the
    // slashed try, so "3-5-2024" is read as "3/5/2024".
    if (trimmed.size() > 5 && trimmed.indexOf(u'-', 1) > 0) {
        if (trimmed.count(u'-') == 2) {
            QString slashed = trimmed;
            slashed.replace(u'-', u'/');
            if (const auto date = readLocaleDate(slashed, locale))
                return date;
        }
    }
    return readDashedDate(trimmed);
}

std::optional<double> readPlainNumber(const QString &text)
{
    // Accepts "12", "12.", ".5" and "-2.5E-3"; refuses thousands separators, inner spaces and
    // units.
    static const QRegularExpression plain(QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$)"));
    const QString trimmed = trimmedText(withoutMarkup(text));
    if (!plain.match(trimmed).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

QString chartColumnName(const PageGrid &grid, int column)
{
    const QString heading = trimmedText(withoutMarkup(grid.text(column, 0)));
    return heading.isEmpty() ? QString::number(column) : heading;
}

QString chartCellName(const PageGrid &grid, int column, int row)
{
    return Tr::tr("%1 row %2", "a cell: its column's heading and its row").arg(chartColumnName(grid, column)).arg(row);
}

QString chartStatusText(const PageGrid &grid, const QRect &selectRect)
{
    // QRect width and height count cells inclusively, so rows 3..5 give 3; a single row or column
    // is shown without a range.
    const int columns = selectRect.width();
    const int rows = selectRect.height();
    const QString columnNames = columns == 1 ? chartColumnName(grid, selectRect.left())
                                             : chartColumnName(grid, selectRect.left()) + QStringLiteral("..") +
                                                   chartColumnName(grid, selectRect.right());
    const QString rowNumbers =
        rows == 1 ? QString::number(selectRect.top())
                  : QString::number(selectRect.top()) + QStringLiteral("..") + QString::number(selectRect.bottom());
    return Tr::tr("Data for %1 (%2),  %3 (%4)", "1 column (SAVINGS), 3 rows (3..5)")
        .arg(Tr::tr("%n column(s)", nullptr, columns), columnNames, Tr::tr("%n row(s)", nullptr, rows), rowNumbers);
}

ChartData buildChartData(const PageGrid &grid, const ChartFields &fields, const QLocale &locale)
{
    ChartData data;
    const QRect values = fields.SelectRect;
    // An empty x title turns off x values, and points are then placed by their offset from the
    // first row.
    const bool useX = !fields.XRangetitle.isEmpty();
    const int xColumn = fields.XAxisRect.left();
    const int firstRow = values.top();

    for (int column = values.left(); column <= values.right(); ++column) {
        // A pie shows one column only.
        if (fields.TeeChartType == chartPie && !data.series.isEmpty())
            break;
        ChartSeriesData series;
        series.column = column;
        // The legend names a series by the page's own heading ("SAVINGS").
        series.title = chartColumnName(grid, column);
        // Whether the x axis holds dates is judged only from the first row's x text.
        if (useX && fields.TeeChartType != chartPie)
            series.xIsDate = TryReadDate(grid.text(xColumn, firstRow), locale).has_value();

        for (int row = firstRow; row <= values.bottom(); ++row) {
            ChartPoint point;
            point.row = row;
            point.x = row - firstRow;
            if (useX)
                point.name = withoutMarkup(grid.text(xColumn, row)).trimmed();
            const QString amount = grid.text(column, row);
            // Emptiness is tested on the trimmed, markup-free text, while the raw text goes to the
            // parser and to the error message.
            if (amountText(grid, column, row).isEmpty()) {
                // A gap still names its place on a category axis.
                if (useX && fields.TeeChartType != chartPie) {
                    const QString xText = grid.text(xColumn, row);
                    // An x text that is neither a number nor a date becomes a category label for
                    // that point.
                    if (const auto x = readValue(xText, locale)) {
                        point.x = x->value;
                    } else {
                        point.label = xText;
                        point.labelled = true;
                    }
                }
                series.points << point;
                continue;
            }
            const auto value = readAmountValue(amount, locale);
            // An unreadable amount adds one message and ends this column's series; the points read
            // so far still go into the chart.
            if (!value) {
                data.errors
                    << Tr::tr("Error in input at cell %1:\n\n \"%2\"").arg(chartCellName(grid, column, row), amount);
                break;
            }
            point.y = value->value;
            if (useX && fields.TeeChartType != chartPie) {
                const QString xText = grid.text(xColumn, row);
                if (const auto x = readValue(xText, locale)) {
                    point.x = x->value;
                    // A date x value in any series marks the whole chart as using dates.
                    data.usedDates = data.usedDates || x->isDate;
                } else {
                    point.label = xText;
                    point.labelled = true;
                    data.usedLabels = true;
                }
            }
            series.points << point;
        }
        data.series << series;
    }

    // Values too large to draw (a range of 1e308 to -1e308 overflows the axis)
    // are left out, and the status line says how many.
    int leftOut = 0;
    for (ChartSeriesData &series : data.series) {
        const auto undrawable = [](const ChartPoint &point) {
            // A gap has no y, so only its x is tested.
            return !isDrawableChartValue(point.x) || (point.y && !isDrawableChartValue(*point.y));
        };
        leftOut += int(series.points.removeIf(undrawable));
    }

    // A pie has no slice for a loss: negative amounts are left out, and said so.
    int losses = 0;
    if (fields.TeeChartType == chartPie)
        for (ChartSeriesData &series : data.series)
            losses += int(series.points.removeIf([](const ChartPoint &point) { return point.y && *point.y < 0; }));

    // The label angle depends on the row count and on whether dates or text labels are on the
    // axis.
    data.labelAngle = chartLabelAngle(values.height(), data.usedLabels || data.usedDates);
    // The legend is hidden only for a line chart without any series.
    data.legendVisible = !data.series.isEmpty() || fields.TeeChartType != chartLine;
    data.statusText = chartStatusText(grid, values);
    // Notes on removed points are appended after the row and column summary.
    if (leftOut > 0)
        data.statusText += QStringLiteral(";  ") + Tr::tr("%1 left out: too large to draw").arg(leftOut);
    if (losses > 0)
        data.statusText += QStringLiteral(";  ") + Tr::tr("%n negative amount(s) left out of the pie", nullptr, losses);
    return data;
}

} // namespace dayloom
