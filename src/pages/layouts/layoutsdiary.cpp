// Layouts of the dated pages: daily and weekly diary, weekly schedule,
// quarterly and year planner.

#include "layoutsupport.h"

#include <planner/plandates.h>

namespace dayloom {

using namespace layout;

namespace {

// The hour after h: on a 12-hour clock 12 is followed by 1.
int nextHour(int hour, bool clock24)
{
    // On a 24-hour clock the hour simply counts up; no layout here goes past 22.
    return hour == 12 && !clock24 ? 1 : hour + 1;
}

// Standalone forms, as used on their own rather than within a date.
QString longDayName(const QLocale &locale, int dayOfWeek)
{
    return locale.standaloneDayName(dayOfWeek, QLocale::LongFormat);
}

QString longMonthName(const QLocale &locale, int month)
{
    return locale.standaloneMonthName(month, QLocale::LongFormat);
}

void layOutDailyDiary(PageGrid &grid, const QDate &pageDate, const LayoutOptions &options)
{
    const QLocale &locale = options.locale;
    setFrame(grid, 5, 37, {1, 1}, {0.05, 0.5, 0.05, 0.05, 0.34});
    SetHeading(grid, 0, 0, text(options, QT_TRANSLATE_NOOP("dayloom::PageLayout", "Hr")));
    SetHeading(grid, 1, 0, locale.toUpper(longDayName(locale, pageDate.dayOfWeek())));
    SetHeading(grid, 2, 0, QString::fromUtf8(kTick));
    SetHeading(grid, 3, 0, QString::fromUtf8(kTick));
    // Column 4 is the menu or the diary; with the menu, the diary moves to the lower part from row
    // 15.
    SetHeading(grid, 4, 0,
               options.dailyDiaryMenu ? text(options, QT_TRANSLATE_NOOP("dayloom::PageLayout", "MENU"))
                                      : text(options, QT_TRANSLATE_NOOP("dayloom::PageLayout", "DIARY")));

    // Each hour spans two rows and is labelled on the odd rows 1–27: 6 to 19 on a 24-hour clock,
    // or 6 to 12 then 1 to 7 on a 12-hour one.
    int hour = 6;
    for (int row = 1; row <= 28; ++row) {
        MarkReadOnly(grid, 0, row);
        if (row % 2 == 1) {
            grid.setText(0, row, QString::number(hour));
            hour = nextHour(hour, options.clock24);
        }
        // Both tick columns get check cells on every hour row, the second on white.
        MarkCheckCell(grid, 2, row);
        MarkCheckCell(grid, 3, row, white());
    }

    SetHeading(grid, 0, 29, text(options, QT_TRANSLATE_NOOP("dayloom::PageLayout", "NOTES")), NoStyle);
    // The NOTES heading spans columns 0–3 in row 29, and one wrapped cell covers rows 30–36 under
    // it.
    grid.mergeCells(0, 29, 4, 1);
    grid.mergeCells(0, 30, 4, 7);
    grid.setWordWrap(0, 30, true);

    if (options.dailyDiaryMenu) {
        SetHeading(grid, 4, 15, text(options, QT_TRANSLATE_NOOP("dayloom::PageLayout", "DIARY")));
        // The diary cell runs from row 16 to the last row, 36; without the menu it covers rows
        // 1–36.
        grid.mergeCells(4, 16, 1, 21);
        grid.setWordWrap(4, 16, true);
    } else {
        grid.mergeCells(4, 1, 1, 36);
        grid.setWordWrap(4, 1, true);
    }
}

void layOutWeeklyDiary(PageGrid &grid, const QDate &pageDate, const LayoutOptions &options)
{
    const QLocale &locale = options.locale;
    setFrame(grid, 3, 37, {0, 2}, {0.33, 0.33, 0.33});
    SetHeading(grid, 0, 0, weeklyDiaryTitle(pageDate, options));
    // The title and the weekly-tasks heading each span all three columns.
    grid.mergeCells(0, 0, 3, 1);
    // Row 1 captions the three task columns; the overview heading follows in row 8.
    headings(grid, options, 1, 0,
             {QT_TRANSLATE_NOOP("dayloom::PageLayout", "LONG TERM TASKS"),
              QT_TRANSLATE_NOOP("dayloom::PageLayout", "TASKS B/F"),
              QT_TRANSLATE_NOOP("dayloom::PageLayout", "PROJECTS")});
    SetHeading(grid, 0, 8, text(options, QT_TRANSLATE_NOOP("dayloom::PageLayout", "OVERVIEW OF WEEKLY TASKS")));
    grid.mergeCells(0, 8, 3, 1);

    // Each day takes four rows from row 9: a label in column 0 with columns 1–2 merged beside it,
    // then three rows merged across the page. Sunday's block ends on row 36, the last row, and
    // today's label is bold.
    const QDate monday = mondayOf(pageDate);
    for (int d = 0; d < 7; ++d) {
        const int row = 9 + 4 * d;
        const QDate day = monday.addDays(d);
        const QString label = locale.toUpper(longDayName(locale, day.dayOfWeek())) + u' ' + QString::number(day.day());
        SetReadOnlyText(grid, 0, row, label, white(), CellAlignment::Left, day == options.today ? Bold : NoStyle);
        grid.mergeCells(1, row, 2, 1);
        for (int r = row + 1; r <= row + 3; ++r) {
            grid.mergeCells(0, r, 3, 1);
        }
    }
}

void layOutWeeklySchedule(PageGrid &grid, const LayoutOptions &options)
{
    // Column 0 holds the times and columns 1–7 the days; every cell wraps its text.
    setFrame(grid, 8, 36, {1, 3}, {0.07, 0.13, 0.13, 0.13, 0.13, 0.13, 0.13, 0.13});
    grid.setWordWrapAll(true);
    SetReadOnlyText(grid, 0, 0, text(options, QT_TRANSLATE_NOOP("dayloom::PageLayout", "DAYS")), headingColour(),
                    CellAlignment::Centre);
    SetReadOnlyText(grid, 0, 1, text(options, QT_TRANSLATE_NOOP("dayloom::PageLayout", "TIME")), headingColour(),
                    CellAlignment::Centre);
    // The TIME caption spans rows 1 and 2, like the merged cell under each day's name.
    grid.mergeCells(0, 1, 1, 2);
    MarkReadOnly(grid, 0, 2, headingColour());
    grid.setAlignment(0, 2, CellAlignment::Centre);

    for (int column = 1; column <= 7; ++column) {
        // Sunday first: column 1 is day 7 of Qt's Monday-based week.
        const int dayOfWeek = column == 1 ? 7 : column - 1;
        SetHeading(grid, column, 0, longDayName(options.locale, dayOfWeek));
        // Row 1 of each day column is merged over rows 1–2 and coloured as a heading, matching
        // TIME.
        grid.mergeCells(column, 1, 1, 2);
        grid.setAlignment(column, 1, CellAlignment::Centre);
        grid.setBackground(column, 1, headingColour());
    }

    // Half-hour rows 3–35 start at 6.00. Odd rows end in ".00", while even rows end in ".30" and
    // move to the next hour. The last row therefore reads 22.00 on a 24-hour clock and 10.00 on a
    // 12-hour one.
    int hour = 6;
    for (int row = 3; row <= 35; ++row) {
        QString time;
        if (row % 2 == 1) {
            time = QString::number(hour) + QLatin1String(".00");
        } else {
            time = QString::number(hour) + QLatin1String(".30");
            hour = nextHour(hour, options.clock24);
        }
        SetReadOnlyText(grid, 0, row, time, white(), CellAlignment::Right);
    }
}

void layOutQuarterlyPlanner(PageGrid &grid, const QDate &pageDate, const LayoutOptions &options)
{
    setFrame(grid, 6, 37, {1, 1}, {0.05, 0.28, 0.05, 0.28, 0.05, 0.28});
    const int year = pageDate.year();
    const int firstMonth = QuarterFirstMonth(pageDate);
    for (int i = 0; i < 3; ++i) {
        // Each month takes a pair of columns, with day numbers in 2i and a wide writing column in
        // 2i+1; the month name spans both.
        const int dayColumn = 2 * i;
        const int month = firstMonth + i;
        SetHeading(grid, dayColumn, 0, longMonthName(options.locale, month));
        grid.mergeCells(dayColumn, 0, 2, 1);
        // All 31 rows are locked before the days are numbered, so rows past a short month's end
        // stay locked and blank.
        for (int row = 1; row <= 31; ++row) {
            MarkReadOnly(grid, dayColumn, row, white());
        }
        const int days = QDate(year, month, 1).daysInMonth();
        for (int d = 1; d <= days; ++d) {
            const QDate date(year, month, d);
            // Saturdays and Sundays (days 6 and 7) are white across both columns with a bold green
            // number. Today is styled afterwards, in bold black, so it wins on a weekend.
            if (date.dayOfWeek() >= 6) {
                grid.setBackground(dayColumn, d, white());
                grid.setBackground(dayColumn + 1, d, white());
                grid.setFontStyle(dayColumn, d, Bold);
                grid.setFontColour(dayColumn, d, QColor(0, 128, 0));
            }
            grid.setText(dayColumn, d, QString::number(d));
            grid.setAlignment(dayColumn, d, CellAlignment::Centre);
            if (date == options.today) {
                grid.setFontStyle(dayColumn, d, Bold);
                grid.setFontColour(dayColumn, d, QColor(0, 0, 0));
            }
        }
    }
}

void layOutYearPlanner(PageGrid &grid, const LayoutOptions &options)
{
    setFrame(grid, 8, 40, {0, 1}, {0.28, 0.05, 0.002, 0.28, 0.05, 0.002, 0.28, 0.05});
    static const char *const months[] = {
        QT_TRANSLATE_NOOP("dayloom::PageLayout", "JANUARY"),   QT_TRANSLATE_NOOP("dayloom::PageLayout", "FEBRUARY"),
        QT_TRANSLATE_NOOP("dayloom::PageLayout", "MARCH"),     QT_TRANSLATE_NOOP("dayloom::PageLayout", "APRIL"),
        QT_TRANSLATE_NOOP("dayloom::PageLayout", "MAY"),       QT_TRANSLATE_NOOP("dayloom::PageLayout", "JUNE"),
        QT_TRANSLATE_NOOP("dayloom::PageLayout", "JULY"),      QT_TRANSLATE_NOOP("dayloom::PageLayout", "AUGUST"),
        QT_TRANSLATE_NOOP("dayloom::PageLayout", "SEPTEMBER"), QT_TRANSLATE_NOOP("dayloom::PageLayout", "OCTOBER"),
        QT_TRANSLATE_NOOP("dayloom::PageLayout", "NOVEMBER"),  QT_TRANSLATE_NOOP("dayloom::PageLayout", "DECEMBER")};
    // Four bands of ten rows, starting at rows 0, 10, 20 and 30, each hold three months side by
    // side; band 1, for example, is April to June.
    for (int band = 0; band < 4; ++band) {
        const int row = 10 * band;
        for (int i = 0; i < 3; ++i) {
            SetHeading(grid, 3 * i, row, text(options, months[3 * band + i]));
            // Each month's name is in column 3i with a tick column beside it; columns 2 and 5 are
            // narrow spacers.
            SetHeading(grid, 3 * i + 1, row, QString::fromUtf8(kTick));
        }
    }
    for (int column : {1, 4, 7}) {
        checkColumn(grid, column);
    }
    spacerColumn(grid, 2);
    spacerColumn(grid, 5);
}

} // namespace

QString weeklyDiaryTitle(const QDate &pageDate, const LayoutOptions &options)
{
    const QLocale &locale = options.locale;
    const QDate monday = mondayOf(pageDate);
    QString month = longMonthName(locale, monday.month());
    // The week runs into the next month when Monday is within six days of the month's end. Monday
    // the 26th of a 31-day month passes because 26 > 25, and the week ends on the 1st, so both
    // month names are joined by a backslash. December is followed by January.
    if (monday.day() > monday.daysInMonth() - 6) {
        month += u'\\' + longMonthName(locale, monday.month() == 12 ? 1 : monday.month() + 1);
    }
    month = locale.toUpper(month);
    // The year is taken from the page date, not from Monday.
    const QString year = QString::number(pageDate.year());
    // Two captions with the month and year between them, spread over the page's width.
    const QString thisWeek = u' ' + text(options, QT_TRANSLATE_NOOP("dayloom::PageLayout", "THIS WEEK")) + u' ';
    const QString week =
        u' ' + text(options, QT_TRANSLATE_NOOP("dayloom::PageLayout", "Week %1")).arg(WeekNumber(pageDate));
    const TextWidthFunction measure = options.textWidth ? options.textWidth : TextWidthFunction(fixedTextWidth);

    QString padding(1, u' ');
    // The measured text has two blanks more than the title; the bound keeps a
    // measure that never grows (an empty font) from looping for ever.
    auto measured = [&] { return thisWeek + padding + u' ' + month + u' ' + year + padding + u' ' + week; };
    // Padding grows one blank at a time, on both sides, until the measured line reaches the grid
    // width less 66.
    const int target = options.gridWidth - 66;
    for (int guard = 0; guard < 2000 && measure(measured()) < target; ++guard) {
        padding += u' ';
    }
    return thisWeek + padding + month + u' ' + year + padding + week;
}

namespace layout {

void layOutDiaries(PageGrid &grid, tplantype kind, const QDate &pageDate, const LayoutOptions &options)
{
    // Other kinds leave the grid untouched here.
    switch (kind) {
    case dailydiary:
        layOutDailyDiary(grid, pageDate, options);
        break;
    case weeklydiary:
        layOutWeeklyDiary(grid, pageDate, options);
        break;
    case weeklyschedule:
        layOutWeeklySchedule(grid, options);
        break;
    case quarterlyplanner:
        layOutQuarterlyPlanner(grid, pageDate, options);
        break;
    case yearplanner:
        layOutYearPlanner(grid, options);
        break;
    default:
        break;
    }
}

} // namespace layout
} // namespace dayloom
