// What the planner works out from the pages: tasks brought forward, the
// appointments of a day and their reminders, the same day in earlier years.
#include <pages/pagegrid.h>
#include <pages/pagelayout.h>
#include <pages/planfile.h>
#include <planner/filenaming.h>
#include <session/planning/appointments.h>
#include <session/planning/carryforward.h>
#include <session/planning/onthisday.h>
#include <support/pagehelpers.h>
#include <support/testenv.h>

#include <QSignalSpy>
#include <QtTest>

using namespace dayloom;

namespace {

// Builds a fresh grid laid out for the given kind and date, with that date also set as today in
// the layout options. It then writes each text at its cell, where x is the column and y the row.
// The caller owns the returned grid.
std::unique_ptr<PageGrid> pageOf(tplantype kind, const QDate &date, const QList<std::pair<QPoint, QString>> &texts = {})
{
    auto grid = std::make_unique<PageGrid>();
    LayoutOptions options;
    options.today = date;
    layOutKind(*grid, kind, date, options);
    for (const auto &[cell, text] : texts)
        grid->setText(cell.x(), cell.y(), text);
    return grid;
}

// Turns appointments into one "HH:mm-HH:mm text" line each, joined with '|', so a whole result
// compares as one string. For example, {6:30, 7:00, "Run"} gives "06:30-07:00 Run". An empty list
// gives an empty string, which is what the "none" row expects.
QString describe(const QList<Appointment> &appointments)
{
    QStringList lines;
    for (const Appointment &a : appointments)
        lines.append(a.start.toString(QStringLiteral("HH:mm")) + QLatin1Char('-') +
                     a.end.toString(QStringLiteral("HH:mm")) + QLatin1Char(' ') + a.text);
    return lines.join(QLatin1Char('|'));
}

} // namespace

class PlanningTest : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

private slots:
    void unfinishedTasksKeepTheirLists();
    void doneTasks_data();
    void doneTasks();
    void theLatestEarlierWeekIsFound();
    void appointments_data();
    void appointments();
    void remindersComeOnceAtTheirTime();
    void aReminderMissedInSleepComesLateOnce();
    void remindersFollowThePage();
    void earlierYearsNewestFirst();
};

// Columns 0 to 2 are separate task lists. Struck tasks are dropped: "Paint the fence" is struck
// whole. "Kitchen plans" is only half struck, so it stays. The survivors close up from row 2 in
// their own column, so (1,4) becomes (1,3) and (2,7) becomes (2,2), which gives 4 tasks.
void PlanningTest::unfinishedTasksKeepTheirLists()
{
    const QDate lastWeek(2026, 12, 7);
    const auto earlier = pageOf(weeklydiary, lastWeek,
                                    {{{0, 2}, QStringLiteral("Learn Spanish")},
                                     {{0, 3}, QStringLiteral("<s>Paint the fence</s>")},
                                     {{1, 2}, QStringLiteral("Call <b>the bank</b>")},
                                     {{1, 4}, QStringLiteral("Return library books")},
                                     {{2, 7}, QStringLiteral("Kitchen <s>plans</s>")}});
    const auto fresh = pageOf(weeklydiary, QDate(2026, 12, 14));
    // Only works out what would move; the fresh page is written only by bringForward below.
    const CarryForward carry = unfinishedTasks(*earlier, *fresh);
    QCOMPARE(carry.tasks.size(), 4);
    // Each stays in its list, the gaps closed, the order kept.
    QCOMPARE(carry.tasks[0].cell, QPoint(0, 2));
    QCOMPARE(carry.tasks[1].cell, QPoint(1, 2));
    QCOMPARE(carry.tasks[2].cell, QPoint(1, 3));
    QCOMPARE(carry.tasks[2].text, QStringLiteral("Return library books"));
    QCOMPARE(carry.tasks[3].cell, QPoint(2, 2));
    QVERIFY(carry.leftBehind.isEmpty());
    // Markup survives the move: the bold in "Call <b>the bank</b>" reaches the new page unchanged.
    bringForward(*fresh, carry);
    QCOMPARE(fresh->text(1, 2), QStringLiteral("Call <b>the bank</b>"));

    // fromWeek is set on a copy so the question can name the source week; with an English (US)
    // locale it reads "7 December".
    CarryForward fromMonday = carry;
    fromMonday.fromWeek = lastWeek;
    QCOMPARE(bringForwardQuestion(fromMonday, QLocale(QLocale::English, QLocale::UnitedStates)),
             QStringLiteral("Bring forward 4 unfinished tasks from the week of 7 December?"));

    // A page with its lists full keeps what does not fit on last week's page, and says so.
    const auto full = pageOf(weeklydiary, QDate(2026, 12, 14));
    // Filling every task row of column 1 leaves that list no free row. Both column-1 tasks are
    // left behind, listed as plain text without markup, while columns 0 and 2 still fit.
    for (int row = kFirstTaskRow; row <= kLastTaskRow; ++row)
        full->setText(1, row, QStringLiteral("x"));
    const CarryForward crowded = unfinishedTasks(*earlier, *full);
    QCOMPARE(crowded.leftBehind, QStringList({QStringLiteral("Call the bank"), QStringLiteral("Return library books")}));
    // Uses the default locale; each left-behind task appears in the question as a "- " line.
    QVERIFY(bringForwardQuestion(crowded).contains(QStringLiteral("- Return library books")));
}

// A task counts as done only if its whole text, blanks trimmed, sits inside one strike tag in
// either case. Nested markup inside the strike is allowed. Half-struck and empty texts are not
// done.
void PlanningTest::doneTasks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("done");
    QTest::newRow("plain") << QStringLiteral("Call mum") << false;
    QTest::newRow("struck") << QStringLiteral("<s>Call mum</s>") << true;
    QTest::newRow("struck in capitals, blanks outside") << QStringLiteral(" <S>Call mum</S> ") << true;
    QTest::newRow("struck and bold") << QStringLiteral("<s><b>Call</b> mum</s>") << true;
    QTest::newRow("half struck") << QStringLiteral("<s>Call</s> mum") << false;
    QTest::newRow("empty") << QString() << false;
}

void PlanningTest::doneTasks()
{
    QFETCH(QString, text);
    QFETCH(bool, done);
    QCOMPARE(isDoneTask(text), done);
}

// Only weeklydiary names dated strictly before the given Monday count. The weeklyschedule file on
// 7 December is nearer but of another kind. The 14 December and 2027 files are not earlier, and
// notes.txt carries no date. The match keeps its tag suffix and is joined to the folder with '/'.
void PlanningTest::theLatestEarlierWeekIsFound()
{
    const QString folder = QStringLiteral("/plans/weekly");
    const QStringList names{
        QStringLiteral("weeklydiary 2026-11-23 Wk48.txt"), QStringLiteral("weeklydiary 2026-11-30 Wk49 [3-Trip].txt"),
        QStringLiteral("weeklydiary 2026-12-14 Wk51.txt"), QStringLiteral("weeklyschedule 2026-12-07 Wk50.txt"),
        QStringLiteral("weeklydiary 2027-01-04 Wk1.txt"),  QStringLiteral("notes.txt")};
    QCOMPARE(latestWeekBefore(folder, names, QDate(2026, 12, 14)),
             folder + QStringLiteral("/weeklydiary 2026-11-30 Wk49 [3-Trip].txt"));
    // Nothing of the same kind is earlier than 23 November, so the result is an empty string.
    QCOMPARE(latestWeekBefore(folder, names, QDate(2026, 11, 23)), QString());
}

// Item i of halfHours goes to row kFirstSlotRow + i, one half hour each from 6:00. Equal
// neighbouring slots merge, and an empty slot splits them. Markup is stripped and runs of blanks
// collapse before comparing, so both Team rows merge as "Team call". 28 slots of 30 minutes run 14
// hours: 06:00 to 20:00.
void PlanningTest::appointments_data()
{
    QTest::addColumn<QStringList>("halfHours"); // row 1 (6:00) onwards
    QTest::addColumn<QString>("expected");
    QTest::newRow("none") << QStringList() << QString();
    QTest::newRow("one half hour") << QStringList{QString(), QStringLiteral("Run")} << QStringLiteral("06:30-07:00 Run");
    QTest::newRow("same text runs on")
        << QStringList{QStringLiteral("Dentist"), QStringLiteral("Dentist"), QString(), QStringLiteral("Dentist")}
        << QStringLiteral("06:00-07:00 Dentist|07:30-08:00 Dentist");
    QTest::newRow("markup and blanks do not part it")
        << QStringList{QStringLiteral("<b>Team</b> call"), QStringLiteral("Team  call ")}
        << QStringLiteral("06:00-07:00 Team call");
    QStringList allDay(28, QStringLiteral("Conference"));
    QTest::newRow("the last slot ends at eight") << allDay << QStringLiteral("06:00-20:00 Conference");
}

void PlanningTest::appointments()
{
    QFETCH(QStringList, halfHours);
    QFETCH(QString, expected);
    QList<std::pair<QPoint, QString>> texts;
    for (int i = 0; i < halfHours.size(); ++i)
        texts.append({QPoint(kSlotColumn, kFirstSlotRow + i), halfHours[i]});
    QCOMPARE(describe(appointmentsOf(*pageOf(dailydiary, QDate(2026, 12, 14), texts))), expected);
}

// The reminder comes 10 minutes before the start: 14:20 for 14:30, not at 14:19:59. The 8:30
// appointment has already begun when given at 9:00, so it gets no reminder. A second check at
// 14:20 does not repeat it.
void PlanningTest::remindersComeOnceAtTheirTime()
{
    const QDate day(2026, 12, 14);
    QDateTime clock(day, QTime(9, 0));
    ReminderSchedule schedule([&] { return clock; });
    QSignalSpy spy(&schedule, &ReminderSchedule::remind);
    schedule.setAppointments(day, {{QTime(8, 30), QTime(9, 0), QStringLiteral("Begun already")},
                                   {QTime(14, 30), QTime(15, 0), QStringLiteral("Dentist")}});
    QCOMPARE(spy.count(), 0);
    clock = QDateTime(day, QTime(14, 19, 59));
    schedule.check();
    QCOMPARE(spy.count(), 0);
    clock = QDateTime(day, QTime(14, 20));
    schedule.check();
    schedule.check();
    QCOMPARE(spy.count(), 1);
    const auto reminder = spy.at(0).at(0).value<Reminder>();
    QCOMPARE(reminder.appointment.text, QStringLiteral("Dentist"));
    QVERIFY(!reminder.late);

    // Typed after its reminder's time but before it begins: reminded at once.
    clock = QDateTime(day, QTime(15, 25));
    schedule.setAppointments(day, {{QTime(14, 30), QTime(15, 0), QStringLiteral("Dentist")},
                                   {QTime(15, 30), QTime(16, 0), QStringLiteral("Call Ann")}});
    QCOMPARE(spy.count(), 2);
    QVERIFY(!spy.at(1).at(0).value<Reminder>().late);

    // Switched off, nothing comes.
    schedule.setEnabled(false);
    schedule.setAppointments(day, {{QTime(17, 0), QTime(17, 30), QStringLiteral("Gym")}});
    clock = QDateTime(day, QTime(17, 0));
    schedule.check();
    QCOMPARE(spy.count(), 2);
}

void PlanningTest::aReminderMissedInSleepComesLateOnce()
{
    const QDate day(2026, 12, 14);
    QDateTime clock(day, QTime(12, 0));
    ReminderSchedule schedule([&] { return clock; });
    // With a lead of 5, the 14:30 reminder is due at 14:25.
    schedule.setLead(5);
    QSignalSpy spy(&schedule, &ReminderSchedule::remind);
    schedule.setAppointments(day, {{QTime(14, 30), QTime(15, 0), QStringLiteral("Dentist")}});
    // The computer sleeps from 12:00 to 14:40: no timer ran.
    clock = QDateTime(day, QTime(14, 40));
    // Nothing checked between 12:00 and 14:40. The first check after both the 14:25 due time and
    // the 14:30 start, but before the 15:00 end, sends it once, marked late. The check at 14:50
    // sends nothing more.
    schedule.check();
    QCOMPARE(spy.count(), 1);
    QVERIFY(spy.at(0).at(0).value<Reminder>().late);
    clock = clock.addSecs(600);
    schedule.check();
    QCOMPARE(spy.count(), 1);
}

void PlanningTest::remindersFollowThePage()
{
    const QDate day(2026, 12, 14);
    QDateTime clock(day, QTime(10, 0));
    ReminderSchedule schedule([&] { return clock; });
    QSignalSpy spy(&schedule, &ReminderSchedule::remind);
    schedule.setAppointments(day, {{QTime(14, 30), QTime(15, 0), QStringLiteral("Dentist")}});
    // Moved to 16:00 on the page, then cleared: the 14:20 reminder never comes.
    schedule.setAppointments(day, {{QTime(16, 0), QTime(16, 30), QStringLiteral("Dentist")}});
    clock = QDateTime(day, QTime(14, 20));
    schedule.check();
    QCOMPARE(spy.count(), 0);
    schedule.setAppointments(day, {});
    clock = QDateTime(day, QTime(15, 50));
    schedule.check();
    QCOMPARE(spy.count(), 0);
    // A new day forgets what was given on the last one.
    schedule.setAppointments(day.addDays(1), {{QTime(9, 0), QTime(9, 30), QStringLiteral("Dentist")}});
    clock = QDateTime(day.addDays(1), QTime(8, 50));
    schedule.check();
    QCOMPARE(spy.count(), 1);
}

void PlanningTest::earlierYearsNewestFirst()
{
    const QString folder = m_env.planFolder() + QStringLiteral("/daily");
    const QStringList names{QStringLiteral("dailydiary 2024-12-14.txt"), QStringLiteral("dailydiary 2025-12-14 [2-Snow].txt"),
                            QStringLiteral("dailydiary 2026-12-14.txt"), QStringLiteral("dailydiary 2025-12-15.txt"),
                            QStringLiteral("dailydiary 2019-12-14.txt"), QStringLiteral("weeklydiary 2025-12-14 Wk50.txt"),
                            QStringLiteral("dailydiary 2024-02-29.txt")};
    // Only dailydiary pages on the same month and day of earlier years count: 2025, 2024 and 2019,
    // newest first. The 2026 page is not earlier, 15 December is another day, and the weekly page
    // is another kind.
    const QList<EarlierDay> found = earlierYears(folder, names, QDate(2026, 12, 14));
    QCOMPARE(found.size(), 3);
    QCOMPARE(found[0].date, QDate(2025, 12, 14));
    QCOMPARE(found[0].path, folder + QStringLiteral("/dailydiary 2025-12-14 [2-Snow].txt"));
    QCOMPARE(found[2].date, QDate(2019, 12, 14));
    // A leap day comes back on the 28th of the years without one.
    QCOMPARE(earlierYears(folder, names, QDate(2026, 2, 28)).size(), 1);
    QCOMPARE(earlierYears(folder, names, QDate(2028, 2, 28)).size(), 0);

    // The first words of the diary, read when asked for.
    const QDate day(2025, 12, 14);
    QVERIFY(test::savePage(m_env.planFolder(), dailydiary, day,
                           {{kStoredDiaryCell, QStringLiteral("Snow all <b>day</b>; we built a snowman and then went sledging on the hill")}}));
    // The stored diary text loses its markup and is cut after a whole word, with "..." added. A
    // file that does not exist gives an empty string.
    QCOMPARE(firstDiaryWords(MakeFname(m_env.planFolder(), dailydiary, day), day),
             QStringLiteral("Snow all day; we built a snowman and..."));
    QCOMPARE(firstDiaryWords(folder + QStringLiteral("/missing.txt"), day), QString());
}

QTEST_MAIN(PlanningTest)
#include "tst_planning.moc"
