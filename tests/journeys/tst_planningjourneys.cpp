// The planner at work through the real window: a new week offers last week's
// unfinished tasks, the Daily Diary shows the same day in earlier years, and
// the hours follow the chosen clock.
#include "journey.h"

#include <planner/plandates.h>
#include <support/pagehelpers.h>
#include <support/testenv.h>
#include <ui/shell/onthisdaylist.h>

#include <QListWidget>

using namespace dayloom;
using namespace dayloom::journey;

class PlanningJourneys : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

private slots:
    // Qt Test calls init before every test function, so each journey starts from startAfresh on
    // the test's own plan folder rather than from what the previous journey left.
    void init() { startAfresh(m_env.planFolder()); }

    void aNewWeekOffersLastWeeksUnfinishedTasks()
    {
        // The Monday one week before this week's Monday; on a Wednesday, for example, mondayOf
        // steps back two days and addDays(-7) steps back a whole week from there.
        const QDate lastWeek = mondayOf(QDate::currentDate()).addDays(-7);
        // The struck-through line counts as finished, so two of the three cells are unfinished.
        // The checks below show both landing on row 2 of their own column, so the return line
        // moves up from row 3 into the place the struck line held.
        QVERIFY(test::savePage(m_env.planFolder(), weeklydiary, lastWeek,
                               {{{1, 2}, QStringLiteral("<s>Call the bank</s>")},
                                {{1, 3}, QStringLiteral("Return library books")},
                                {{2, 2}, QStringLiteral("Kitchen plans")}}));
        Dialogs dialogs;
        MainWindow window;
        QVERIFY(started(window));
        // The answer is queued before the action that raises the question, because the dialog
        // opens while trigger() is still running.
        dialogs.click(QMessageBox::Yes);
        window.actions().plans[weeklydiary]->trigger();
        QVERIFY(dialogs.finished());
        QCOMPARE(dialogs.texts().size(), 1);
        // Only the start is fixed, since the sentence ends with the week's date; on failure
        // QVERIFY2 prints the whole text.
        QVERIFY2(dialogs.texts().first().startsWith(QStringLiteral("Bring forward 2 unfinished tasks from the week of ")),
                 qPrintable(dialogs.texts().first()));
        const PageGrid &page = window.session().grid();
        QCOMPARE(page.text(1, 2), QStringLiteral("Return library books"));
        QCOMPARE(page.text(2, 2), QStringLiteral("Kitchen plans"));
        // Brought-forward tasks are unsaved edits, which is why leaving the page asks about them.
        QVERIFY(page.isModified());
        // Leaving asks to save them, as for any change.
        dialogs.click(QMessageBox::No);
        // Switching to the daily diary is what leaves the week, so the save prompt is the last
        // dialog text.
        window.actions().plans[dailydiary]->trigger();
        QVERIFY(dialogs.finished());
        QCOMPARE(dialogs.texts().last(), kPrompt);
    }

    void theDiaryShowsTheSameDayInEarlierYears()
    {
        const QDate today = QDate::currentDate();
        const QDate lastYear = today.addYears(-1);
        // The stored line holds bold markup, so the check below shows that the list drops the tags
        // while the grid keeps them.
        QVERIFY(test::savePage(m_env.planFolder(), dailydiary, lastYear,
                               {{kStoredDiaryCell, QStringLiteral("We <b>walked</b> by the sea")}}));
        MainWindow window;
        QVERIFY(started(window));
        auto *onThisDay = window.findChild<OnThisDayList *>();
        QVERIFY(onThisDay);
        QCOMPARE(window.session().page().pagedate, today); // the start hour is midnight by default
        // The list is filled after start-up, so the QTRY_ checks retry until the entry appears.
        QTRY_VERIFY(onThisDay->isVisible());
        QListWidget *list = onThisDay->list();
        QTRY_COMPARE(list->item(0)->text(),
                     QString::number(lastYear.year()) + QStringLiteral(" – We walked by the sea"));
        // With focus on the list and row 0 selected, Return opens that earlier year's page in the
        // window.
        list->setFocus();
        list->setCurrentRow(0);
        press(Qt::Key_Return);
        QCOMPARE(window.session().page().pagedate, lastYear);
        QCOMPARE(window.session().grid().text(diaryAreaCell(false).x(), diaryAreaCell(false).y()),
                 QStringLiteral("We <b>walked</b> by the sea"));
    }

    void theHoursFollowTheClock()
    {
        {
            // Inside the block, the settings store is destroyed before the window is built, and
            // the window then starts with clock24 already set.
            auto store = openSettingsStore();
            Settings settings = ReadRegistry(*store);
            settings.clock24 = true;
            writeregistry(settings, *store);
        }
        MainWindow window;
        QVERIFY(started(window));
        // With the 24-hour clock, the daily grid's hour column shows 13 rather than a 12-hour
        // label, and the weekly schedule's rows use 22.00.
        QCOMPARE(window.session().grid().text(0, 15), QStringLiteral("13"));
        window.actions().plans[weeklyschedule]->trigger();
        QCOMPARE(window.session().grid().text(0, 35), QStringLiteral("22.00"));
    }
};

// QTEST_MAIN supplies main() and runs every private slot. The .moc include is needed because a
// Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(PlanningJourneys)
#include "tst_planningjourneys.moc"
