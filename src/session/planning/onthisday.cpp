/*
 * Finds Daily Diary pages saved on the same day and month in earlier years, working from file
 * names, and reads the opening words of one such page. namesConcernDay is a quick test of whether
 * a list of names could matter to a day. earlierYears filters the names by their date text, parses
 * them, then sorts and de-duplicates the results. firstDiaryWords reads a single page's diary cell
 * when a line needs its text.
 */
#include "onthisday.h"

#include <editing/markup/markup.h>
#include <pages/pagegrid.h>
#include <pages/planfile.h>
#include <planner/filenaming.h>
#include <planner/helpers.h>
#include <planner/messages.h>
#include <planner/plandates.h>

#include <algorithm>

namespace dayloom {

namespace {

bool sameDayOfYear(const QDate &date, const QDate &day)
{
    if (date.month() != day.month())
        return false;
    // A page of 29 February matches 28 February only in a year without a 29th: a 2020 leap-day
    // page shows on 28 February 2023 but not on 28 February 2024.
    if (date.day() == day.day())
        return true;
    // A leap day is remembered on the 28th in the years that have none.
    return date.month() == 2 && date.day() == 29 && day.day() == 28 && !QDate::isLeapYear(day.year());
}

} // namespace

bool namesConcernDay(const QStringList &names, const QDate &day)
{
    // For 7 March this gives "-03-07", which is looked for anywhere in each name.
    const QString monthDay = QStringLiteral("-%1-%2")
                                 .arg(day.month(), 2, 10, QLatin1Char('0'))
                                 .arg(day.day(), 2, 10, QLatin1Char('0'));
    // Any 28 February also looks for "-02-29", whether or not the year is a leap year, so this
    // test may say yes where earlierYears gives nothing.
    const bool leapDayToo = day.month() == 2 && day.day() == 28;
    return std::any_of(names.cbegin(), names.cend(), [&](const QString &name) {
        return name.contains(monthDay) || (leapDayToo && name.contains(QStringLiteral("-02-29")));
    });
}

QList<EarlierDay> earlierYears(const QString &dailyFolder, const QStringList &names, const QDate &day)
{
    TextMessages quiet([](const QString &) {});
    const QString prefix = planName(dailydiary) + QLatin1Char(' ');
    QList<EarlierDay> found;
    // "dailydiary YYYY-MM-DD...": the day and month are looked at before a
    // name is parsed, so a folder of thousands of days costs little.
    const QString monthDay = QStringLiteral("-%1-%2")
                                 .arg(day.month(), 2, 10, QLatin1Char('0'))
                                 .arg(day.day(), 2, 10, QLatin1Char('0'));
    const QString leapDay = QStringLiteral("-02-29");
    // Leap-day pages join the 28th only in a year that has no 29 February.
    const bool leapDayToo = day.month() == 2 && day.day() == 28 && !QDate::isLeapYear(day.year());
    for (const QString &name : names) {
        if (!name.startsWith(prefix))
            continue;
        // Takes the six characters after the prefix and a four-digit year: "dailydiary 2021-03-07"
        // gives "-03-07". A name too short to have them gives a shorter view that never matches.
        const QStringView part = QStringView(name).mid(prefix.size() + 4, 6);
        if (part != monthDay && !(leapDayToo && part == leapDay))
            continue;
        TExtraFileInfo label;
        const QDate date = ParseFname(name, label, quiet);
        // Only earlier years count; sameDayOfYear checks the parsed date again, including the
        // leap-day rule.
        if (!date.isValid() || isDateZero(date) || date.year() >= day.year() || !sameDayOfYear(date, day))
            continue;
        found.append({date, JoinPath(dailyFolder, name)});
    }
    // Newest first; of two files for one day (a label added elsewhere) the first name.
    std::stable_sort(found.begin(), found.end(),
                     [](const EarlierDay &a, const EarlierDay &b) { return a.date > b.date; });
    // unique keeps the first entry of each run of equal dates, and the stable sort has left those
    // runs in the order of the names given.
    found.erase(std::unique(found.begin(), found.end(),
                            [](const EarlierDay &a, const EarlierDay &b) { return a.date == b.date; }),
                found.end());
    return found;
}

QString firstDiaryWords(const QString &path, const QDate &date, int words)
{
    PageGrid grid;
    LayoutOptions options;
    // The page is laid out for its own date before its file is read into it.
    options.today = date;
    if (!readPageFile(path, grid, date, options))
        return {};
    // The diary cell's markup is dropped and its whitespace folded into single spaces before the
    // words are counted.
    const QPoint cell = diaryAreaCell(false);
    const QString text = cellPlainText(grid.text(cell.x(), cell.y())).simplified();
    const QStringList all = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // With words = 8, a ten-word diary gives its first eight words and "..."; eight words or fewer
    // come back whole.
    if (all.size() <= words)
        return all.join(QLatin1Char(' '));
    return all.mid(0, words).join(QLatin1Char(' ')) + QStringLiteral("...");
}

} // namespace dayloom
