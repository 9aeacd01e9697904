#pragma once

class QString;
class QDate;
class QLocale;

namespace dayloom {

class PlanCalendar;

// QCalendarWidget's day grid is a private table whose cells Qt reads out as
// "17". For a PlanCalendar the screen reader gets the full date and whether a
// page is saved that day ("Monday, December 14, 2026, saved entry"), the
// calendar is named after the month it shows and its buttons after what they
// do. Call once per calendar, before anything asks for its accessibility.
void makeCalendarReadable(PlanCalendar *calendar);

// "Calendar, December 2026": the name of a calendar showing that month.
QString calendarName(int year, int month, const QLocale &locale);

// A day as the screen reader says it, with what the calendar marks on it.
QString calendarDayName(const PlanCalendar &calendar, const QDate &date);

} // namespace dayloom
