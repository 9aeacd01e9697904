/*
 * Builds the main window and checks where it starts: today's diary, or the previous day's before
 * the session's start hour, or the date given as an argument. It also checks the grid's size, the
 * title, the order of the menu bar, and that each plan action switches the session to its plan.
 */
#include <support/testenv.h>
#include <ui/mainactions.h>
#include <ui/mainwindow.h>

#include <QAction>
#include <QMenuBar>
#include <QTableView>
#include <QtTest>

using namespace dayloom;

class TestMainWindow : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

private slots:
    void startsOnTodaysDiary()
    {
        MainWindow window;
        window.show();
        // Before the session's start hour the page is still the previous day's. With a start hour
        // of 4, at 2:00 the expected date is yesterday.
        QTRY_COMPARE(window.session().pagedate, QDate::currentDate().addDays(QTime::currentTime().hour() < window.session().starthour ? -1 : 0));
        QCOMPARE(window.session().currentplan, dailydiary);
        auto *grid = window.findChild<QTableView *>(QStringLiteral("sg1"));
        QVERIFY(grid);
        // The grid named "sg1" has 37 rows and 5 columns.
        QCOMPARE(grid->model()->rowCount(), 37);
        QCOMPARE(grid->model()->columnCount(), 5);
        QCOMPARE(window.windowTitle(), QStringLiteral("Dayloom"));
    }

    void aDateArgumentOpensThatDayAfterToday()
    {
        MainWindow window(QStringLiteral("2023-12-31"));
        window.show();
        QTRY_COMPARE(window.session().pagedate, QDate(2023, 12, 31));
        // The session's calendar date follows the argument's date too.
        QCOMPARE(window.session().calendarDate(), QDate(2023, 12, 31));
    }

    void everyPlanKindHasItsMenuItem()
    {
        MainWindow window;
        QStringList captions;
        for (QAction *menu : window.menuBar()->actions())
            captions << menu->text();
        QCOMPARE(captions, (QStringList{"&File", "&Edit", "&Search", "&Plans", "&Records", "Fi&nance", "&Tools", "&Help"}));
        // Plan actions are indexed by plan kind: triggering the action at index k must make k the
        // current plan, and its caption must match planMenuCaption for that kind.
        for (int k = 0; k < kPlanKindCount; ++k) {
            QAction *plan = window.actions().plans[k];
            QCOMPARE(plan->text(), planMenuCaption(tplantype(k)));
            plan->trigger();
            QCOMPARE(int(window.session().currentplan), k);
        }
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
