/*
 * Converts between dates and the texts used in file names and arguments, and works out the week,
 * quarter and year a dated page belongs to. PeriodStart snaps a date to the first day of its
 * kind's period; periodAfter and periodName build on that snapped date and pick the step or the
 * wording by the period the plan catalogue records.
 */
#include "plandates.h"

#include <QCoreApplication>

namespace dayloom {

namespace {

// Reads an unsigned decimal number; no value for anything else (empty included).
std::optional<int> readNumber(QStringView text)
{
    // Any non-digit, including a sign or a space, gives no value; the callers pass only slices of
    // two or four characters, so the value stays at most 9999.
    if (text.isEmpty())
        return std::nullopt;
    int value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

std::optional<QDate> encodeDate(std::optional<int> year, std::optional<int> month, std::optional<int> day)
{
    // Year 0 and earlier are refused up front; QDate then rejects a month of 13 or a 30 February.
    if (!year || !month || !day || *year < 1)
        return std::nullopt;
    QDate date(*year, *month, *day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

} // namespace

QString DateToFileDate(const QDate &date)
{
    return DateToYMD(date, QStringLiteral("-"));
}

std::optional<QDate> FileDateToDate(QStringView text)
{
    // The characters at offsets 4 and 7 are skipped unchecked, so '2024x03y05' reads the same as
    // '2024-03-05'.
    if (text.size() < 10)
        return std::nullopt;
    return encodeDate(readNumber(text.mid(0, 4)), readNumber(text.mid(5, 2)), readNumber(text.mid(8, 2)));
}

QString DateToYMD(const QDate &date, const QString &separator)
{
    const auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    return QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0')) + separator + two(date.month()) + separator +
           two(date.day());
}

int WeekNumber(const QDate &date)
{
    const int n = date.dayOfYear();
    // A Sunday counts with the week before it, as the last day of a Monday week.
    const int s = date.dayOfWeek() == Qt::Sunday ? 0 : 1;
    // Weekday of 1 January counted Sunday = 1 ... Saturday = 7.
    const int jan1 = QDate(date.year(), 1, 1).dayOfWeek() % 7 + 1;
    // k is the day-of-year remainder at which the count gains one: with 1 January 2026 a Thursday,
    // jan1 = 5 and k = 4, so Sunday 4 January gives 0 + 0 + 1 = week 1 and Monday 5 January gives
    // 0 + 1 + 1 = week 2.
    const int k = jan1 == 1 ? 1 : 9 - jan1;
    return n / 7 + s + (n % 7 >= k ? 1 : 0);
}

int QuarterFirstMonth(const QDate &date)
{
    return (date.month() - 1) / 3 * 3 + 1;
}

QDate QuarterStart(const QDate &date)
{
    return QDate(date.year(), QuarterFirstMonth(date), 1);
}

int QuarterNumber(const QDate &date)
{
    return QuarterFirstMonth(date) / 3 + 1;
}

QDate YearStart(const QDate &date)
{
    return QDate(date.year(), 1, 1);
}

QDate mondayOf(const QDate &date)
{
    // dayOfWeek counts Monday as 1 and Sunday as 7, so a Sunday steps back six days.
    return date.addDays(1 - date.dayOfWeek());
}

QDate PeriodStart(tplantype kind, const QDate &date)
{
    switch (kind) {
    case weeklydiary:
    case weeklyschedule:
        return mondayOf(date);
    case quarterlyplanner:
        return QuarterStart(date);
    case yearplanner:
        return YearStart(date);
    default:
        return date;
    }
}

QDate periodAfter(tplantype kind, const QDate &date, int steps)
{
    const QDate start = PeriodStart(kind, date);
    switch (planInfo(kind).period) {
    case PlanPeriod::Day:
        return start.addDays(steps);
    case PlanPeriod::Week:
        // The multiplication is done in 64 bits, so a large step count cannot overflow an int.
        return start.addDays(7 * qint64(steps));
    case PlanPeriod::Quarter:
        return start.addMonths(3 * steps);
    case PlanPeriod::Year:
        return start.addYears(steps);
    case PlanPeriod::None:
        break;
    }
    return start;
}

QString periodName(tplantype kind, const QDate &date, const QLocale &locale)
{
    const QDate start = PeriodStart(kind, date);
    switch (planInfo(kind).period) {
    case PlanPeriod::Week:
        return QCoreApplication::translate("dayloom::PlanDates", "week of %1")
            .arg(locale.toString(start, QLocale::LongFormat));
    case PlanPeriod::Quarter:
        return QCoreApplication::translate("dayloom::PlanDates", "Q%1 %2", "quarter number and year")
            .arg(QuarterNumber(start))
            .arg(start.year());
    case PlanPeriod::Year:
        return QString::number(start.year());
    case PlanPeriod::Day:
    case PlanPeriod::None:
        break;
    }
    return locale.toString(date, QLocale::LongFormat);
}

std::optional<QDate> readStartDate(const QString &argument)
{
    QString text = argument;
    // Dashes are removed only from longer texts: '2024-03-05' becomes '20240305', while the
    // 8-character '2024-3-5' keeps its dashes and then fails as digits.
    if (text.size() > 8)
        text.remove(QLatin1Char('-'));
    // A wrong length gives date 0 as a value, unlike bad digits, which give no value.
    if (text.size() != 8)
        return dateZero();
    const QStringView view(text);
    return encodeDate(readNumber(view.mid(0, 4)), readNumber(view.mid(4, 2)), readNumber(view.mid(6, 2)));
}

} // namespace dayloom
