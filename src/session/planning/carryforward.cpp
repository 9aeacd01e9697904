/*
 * Finds a Weekly Diary's unfinished tasks and carries them onto a new week's page.
 * latestWeekBefore picks the earlier page from file names alone. unfinishedTasks matches that
 * page's unfinished task cells to the new page's empty task cells, column by column. bringForward
 * writes them into the grid, and bringForwardQuestion words the offer and lists what does not fit.
 */
#include "carryforward.h"

#include <editing/markup/markup.h>
#include <pages/pagegrid.h>
#include <planner/filenaming.h>
#include <planner/helpers.h>
#include <planner/language.h>
#include <planner/messages.h>
#include <planner/plandates.h>

#include <QCoreApplication>

namespace dayloom {

bool isDoneTask(const QString &cellText)
{
    return isStruckOut(cellText);
}

CarryForward unfinishedTasks(const PageGrid &earlier, const PageGrid &fresh)
{
    CarryForward carry;
    for (int column = 0; column < kTaskColumns; ++column) {
        // Free cells are gathered for each column, so a task only moves within its own list's
        // column.
        QList<int> freeRows;
        for (int row = kFirstTaskRow; row <= kLastTaskRow; ++row) {
            // A free cell lies inside the fresh grid, is editable and holds nothing but blanks.
            if (row < fresh.rowCount() && column < fresh.columnCount() &&
                fresh.kind(column, row) == CellKind::Editable && fresh.text(column, row).trimmed().isEmpty())
                freeRows.append(row);
        }
        for (int row = kFirstTaskRow; row <= kLastTaskRow; ++row) {
            // Rows run downward, so once one row lies outside the earlier grid, all the later rows
            // do too.
            if (row >= earlier.rowCount() || column >= earlier.columnCount())
                break;
            const QString text = earlier.text(column, row);
            if (text.trimmed().isEmpty() || isDoneTask(text))
                continue;
            // Once a column's free cells run out, each later unfinished task in it is kept only as
            // plain, simplified text for the question.
            if (freeRows.isEmpty()) {
                carry.leftBehind.append(cellPlainText(text).simplified());
                continue;
            }
            // The topmost free row takes the next task, keeping list order. With free rows 3 and 5
            // and unfinished tasks in rows 2 and 4, row 2's task goes to row 3 and row 4's to row
            // 5. The text keeps its markup.
            carry.tasks.append({QPoint(column, freeRows.takeFirst()), text});
        }
    }
    return carry;
}

QString latestWeekBefore(const QString &weeklyFolder, const QStringList &names, const QDate &monday)
{
    // Names say what they hold; reading them needs no message to anyone.
    TextMessages quiet([](const QString &) {});
    QString latest;
    QDate latestDate;
    for (const QString &name : names) {
        // Only names that begin with the weekly plan's name and a space are read as weekly pages.
        if (!name.startsWith(planName(weeklydiary) + QLatin1Char(' ')))
            continue;
        TExtraFileInfo label;
        const QDate date = ParseFname(name, label, quiet);
        // Skips names that give no date, dates on or after monday, and dates not newer than the
        // best so far, so of two names with one date the first found stays.
        if (isDateZero(date) || !date.isValid() || date >= monday || (latestDate.isValid() && date <= latestDate))
            continue;
        latestDate = date;
        latest = name;
    }
    // The chosen name is joined to the folder; nothing qualified gives an empty string.
    return latest.isEmpty() ? QString() : JoinPath(weeklyFolder, latest);
}

void bringForward(PageGrid &grid, const CarryForward &carry)
{
    for (const CarriedTask &task : carry.tasks)
        grid.setText(task.cell.x(), task.cell.y(), task.text);
}

QString bringForwardQuestion(const CarryForward &carry, const QLocale &locale)
{
    const qsizetype count = carry.tasks.size();
    const QString week = locale.toString(carry.fromWeek, QStringLiteral("d MMMM"));
    QString question =
        QCoreApplication::translate("dayloom::CarryForward", "Bring forward %1 unfinished task(s) from the week of %2?",
                                    nullptr, countForm(count))
            .arg(locale.toString(count), week);
    if (!carry.leftBehind.isEmpty()) {
        // Lines are broken with CR, as in the program's other message texts; each left-behind task
        // gets a line starting with "- ".
        question +=
            QStringLiteral("\r\r") +
            QCoreApplication::translate("dayloom::CarryForward", "These do not fit and stay on that week's page:");
        for (const QString &task : carry.leftBehind)
            question += QStringLiteral("\r- ") + task;
    }
    return question;
}

} // namespace dayloom
