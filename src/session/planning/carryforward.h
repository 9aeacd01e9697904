#pragma once

#include <pages/pagelayout.h>

#include <QDate>
#include <QList>
#include <QPoint>
#include <QString>

#include <optional>

namespace dayloom {

class PageGrid;

// Tasks brought forward from an earlier week's Weekly Diary. A task is one
// cell of the LONG TERM TASKS, TASKS B/F or PROJECTS lists; a task whose text
// is struck out (<s>) is done. Each task keeps its list on the new page:
// long-term tasks and projects stay what they are, and the unfinished tasks
// brought forward stay under TASKS B/F.
struct CarriedTask {
    QPoint cell; // on both pages
    QString text;
};

struct CarryForward {
    QDate fromWeek;            // the Monday of the week they come from
    QString fromFile;          // that week's page
    QList<CarriedTask> tasks;  // in list order, top to bottom
    QStringList leftBehind;    // what does not fit on the new page, as a person reads it
};

// The rows and columns of the weekly task lists.
inline constexpr int kTaskColumns = 3;
inline constexpr int kFirstTaskRow = 2;
inline constexpr int kLastTaskRow = 7;

// True when a task's visible text is all struck out: a done task.
bool isDoneTask(const QString &cellText);

// The unfinished tasks of `earlier` (a Weekly Diary page's grid) that fit
// into the empty task cells of `fresh`; none when nothing is left to do.
CarryForward unfinishedTasks(const PageGrid &earlier, const PageGrid &fresh);

// The most recent Weekly Diary page before the week of `monday`, among the
// names of the weekly folder's files (labels allowed); empty when none.
QString latestWeekBefore(const QString &weeklyFolder, const QStringList &names, const QDate &monday);

// Puts the tasks into their cells of `grid`.
void bringForward(PageGrid &grid, const CarryForward &carry);

// The question: "Bring forward 4 unfinished tasks from the week of 7 December?"
QString bringForwardQuestion(const CarryForward &carry, const QLocale &locale = QLocale());

} // namespace dayloom
