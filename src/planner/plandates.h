#pragma once

#include "plancatalogue.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringView>

#include <optional>

namespace dayloom {

// "Date 0": the day plan dates count from. A date that could not be read is
// reported as date 0, and a file whose name gives no date is listed under it.
inline QDate dateZero() { return QDate(1899, 12, 30); }
inline bool isDateZero(const QDate &date) { return date == dateZero(); }

// 2024-03-05, with literal dashes whatever the locale says.
QString DateToFileDate(const QDate &date);

// Reads characters 1-4 as year, 6-7 as month and 9-10 as day; anything else in
// the text is ignored. No value when a number or the date is invalid.
std::optional<QDate> FileDateToDate(QStringView text);

// Year, separator, month, separator, day: DateToYMD(d, "") gives YYYYMMDD.
QString DateToYMD(const QDate &date, const QString &separator);

// Weeks begin on Monday and the count restarts every 1 January, so the days
// before the first Monday are week 1 and 31 December 2012 is week 54.
int WeekNumber(const QDate &date);

int QuarterFirstMonth(const QDate &date);
QDate QuarterStart(const QDate &date);
int QuarterNumber(const QDate &date);
QDate YearStart(const QDate &date);
QDate mondayOf(const QDate &date);

// The first day of the date's period for the kind; the date itself for the
// daily diary and every undated kind.
QDate PeriodStart(tplantype kind, const QDate &date);

// The first day of the period `steps` periods after the date's one (before it
// when negative): a day, week, quarter or year; the date for undated kinds.
QDate periodAfter(tplantype kind, const QDate &date, int steps);

// The period a dated kind's page of that date covers, as headings and
// printouts name it: the day ("Friday, 2 January 2026"), "week of" its
// Monday, "Q1 2026", "2026".
QString periodName(tplantype kind, const QDate &date, const QLocale &locale);

// The start-date argument: dashes removed when longer than 8 characters, then
// exactly 8 digits read as YYYYMMDD. Any other length gives date 0; an invalid
// number or date gives no value.
std::optional<QDate> readStartDate(const QString &argument);

} // namespace dayloom
