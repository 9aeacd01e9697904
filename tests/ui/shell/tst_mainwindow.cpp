/*
 * Exercises the main window through its session: the page and title it opens on, where the page
 * sits with and without the calendar, a date given at start, the save prompt when the plan kind
 * changes, a stored position far off the screen, the smallest size in a large font, and the menu
 * bar with one action per plan kind. Each test builds its own MainWindow. Tests that need prompts
 * or files answered from a script pass ScriptedMessages and ScriptedFiles to the constructor, and
 * the page folder comes from m_env.planFolder().
 */
#include <planner/settings.h>
#include <support/applicationfont.h>
#include <support/scriptedfiles.h>
#include <support/scriptedmessages.h>
#include <support/testenv.h>
#include <ui/shell/mainactions.h>
#include <ui/shell/mainwindow.h>

#include <QAction>
#include <QCalendarWidget>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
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
        // The expected date is today, or yesterday while the clock is before the options' start
        // hour. With a start hour of 4 at 02:00, for example, the page is yesterday's. QTRY waits
        // because the page is built after show().
        QTRY_COMPARE(window.session().page().pagedate, QDate::currentDate().addDays(QTime::currentTime().hour() < window.session().options().starthour ? -1 : 0));
        QCOMPARE(window.session().page().currentplan, dailydiary);
        auto *grid = window.findChild<QTableView *>(QStringLiteral("grid"));
        QVERIFY(grid);
        QCOMPARE(grid->model()->rowCount(), 37);
        QCOMPARE(grid->model()->columnCount(), 5);
        // The title names the page, and marks unsaved changes.
        const QString title = QStringLiteral("Daily Diary – ") + window.session().dateLabel() + QStringLiteral(" – Dayloom");
        QCOMPARE(window.windowTitle(), title);
        // The title follows the modified flag at once: a plain QCOMPARE, with no waiting, checks
        // that the prefix appears and then goes again.
        window.session().grid().setModified(true);
        QCOMPARE(window.windowTitle(), QStringLiteral("• ") + title);
        window.session().grid().setModified(false);
        QCOMPARE(window.windowTitle(), title);
    }

    // Without the calendar panel an undated page starts 10 pixels from the window's left edge.
    void anUndatedPageKeepsTenPixelsFromTheLeftEdge()
    {
        MainWindow window;
        window.show();
        auto *grid = window.findChild<QTableView *>(QStringLiteral("grid"));
        // The test waits for the start-up page to exist before measuring, or the layout would
        // still be the empty one.
        QTRY_VERIFY(!window.session().page().currentfile.isEmpty());
        // The lambda maps the grid's top-left corner into window coordinates afresh on each call,
        // so QTRY can poll it while the layout settles.
        const auto left = [&] { return grid->mapTo(&window, QPoint(0, 0)).x(); };
        QVERIFY(left() > 100); // beside the calendar
        window.session().SwitchPlan(notespage);
        QTRY_COMPARE(left(), 10);
        window.session().SwitchPlan(dailydiary);
        QTRY_VERIFY(left() > 100);
    }

    void aDateArgumentOpensThatDayAfterToday()
    {
        MainWindow window(QStringLiteral("2023-12-31"));
        window.show();
        QTRY_COMPARE(window.session().page().pagedate, QDate(2023, 12, 31));
        QCOMPARE(window.session().calendarDate(), QDate(2023, 12, 31));
    }

    // Each row gives the prompt's answer, whether the daily path is a real folder, and the plan
    // expected afterwards. Yes and No both move on to the cash book. Cancel stays on the diary. So
    // does Yes when the save fails.
    void switchingKindsGoesThroughTheSavePrompt_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("folderExists");
        QTest::addColumn<int>("landsOn");
        QTest::newRow("yes") << mrYes << true << int(cashbook);
        QTest::newRow("no") << mrNo << true << int(cashbook);
        QTest::newRow("cancel") << mrCancel << true << int(dailydiary);
        QTest::newRow("yes, failing save") << mrYes << false << int(dailydiary);
    }
    void switchingKindsGoesThroughTheSavePrompt()
    {
        QFETCH(int, answer);
        QFETCH(bool, folderExists);
        QFETCH(int, landsOn);
        test::ScriptedMessages messages;
        test::ScriptedFiles files;
        // Whatever the previous row left at the daily path, a folder or a file, is removed, so
        // every row starts from the state it asks for.
        QDir(m_env.planFolder() + "/daily").removeRecursively();
        QFile::remove(m_env.planFolder() + "/daily");
        if (folderExists)
            QDir().mkpath(m_env.planFolder() + "/daily");
        else // a file in the folder's place: the save fails
            test::writeFile(m_env.planFolder() + "/daily", "not a folder");
        MainWindow window(QString(), &messages, &files);
        window.show();
        QTRY_COMPARE(window.session().page().currentplan, dailydiary);
        QTRY_VERIFY(!window.session().page().currentfile.isEmpty()); // the start timer built today's page
        // Setting a cell and the modified flag is what makes the switch ask first.
        window.session().grid().setText(1, 3, QStringLiteral("Dentist"));
        window.session().grid().setModified(true);
        // This answer is the one the next prompt returns.
        messages.setNextAnswer(answer);
        window.actions().plans[cashbook]->trigger();
        // value(0) gives an empty string when no prompt was shown, so a missing prompt fails the
        // comparison instead of indexing past the end. The \r separates the prompt's two lines.
        QCOMPARE(messages.texts().value(0), QStringLiteral("The current plan has been modified.\rDo you want to save it?"));
        QCOMPARE(int(window.session().page().currentplan), landsOn);
        if (!folderExists)
            QCOMPARE(messages.texts().value(1), QStringLiteral("Cannot create folder"));
        // Clearing the flag keeps the window from prompting again as it is destroyed. Removing the
        // file undoes the failing-save row for later tests.
        window.session().grid().setModified(false);
        QFile::remove(m_env.planFolder() + "/daily");
    }

    void aWindowStoredOffScreenIsPulledBack()
    {
        {
            // The store lives only inside this block, so it is gone before MainWindow reads the
            // settings.
            auto store = openSettingsStore();
            Settings settings;
            settings.window.left = 50000;
            settings.window.top = -300;
            settings.window.width = 800;
            settings.window.height = 600;
            writeregistry(settings, *store);
        }
        MainWindow window;
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // The window is never shown: the position is already corrected by the constructor. The
        // left edge may be at most screen width minus 100, and the top may not sit above the
        // screen.
        QVERIFY(window.geometry().left() <= screen.width() - 100);
        QVERIFY(window.geometry().top() >= 0);
    }

    // At its smallest, in a large font too, the window keeps the calendar
    // whole and the page's title clear of it.
    void theSmallestWindowHoldsTheCalendarAndTheTitle()
    {
        test::ApplicationFontScope font(18);
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Qt clamps resize() to the window's minimum size, so what gets measured is the smallest
        // layout the window allows.
        window.resize(300, 200);
        QCoreApplication::processEvents();
        const auto *calendar = window.findChild<QCalendarWidget *>();
        const auto *title = window.findChild<QLabel *>(QStringLiteral("plantitlelabel"));
        QVERIFY(calendar && title);
        const QRect calendarArea(calendar->mapTo(&window, QPoint()), calendar->size());
        const QRect titleArea(title->mapTo(&window, QPoint()), title->size());
        // The font goes back before any check, so a failing QVERIFY that returns early still
        // leaves the normal font for later tests.
        font.restore();
        QVERIFY(!calendarArea.intersects(titleArea));
        QVERIFY(calendar->width() >= calendar->minimumSizeHint().width());
        // window.rect() is in the window's own coordinates, the same ones mapTo(&window) gave the
        // calendar.
        QVERIFY(window.rect().contains(calendarArea));
    }

    void everyPlanKindHasItsMenuItem()
    {
        // DAYLOOM_SCREENSHOTS=folder keeps a picture of every page, to look at.
        const QString shots = qEnvironmentVariable("DAYLOOM_SCREENSHOTS");
        MainWindow window;
        window.resize(1218, 860);
        window.show();
        QStringList captions;
        for (QAction *menu : window.menuBar()->actions())
            captions << menu->text();
        // The nine top-level menus, in their order on the bar.
        QCOMPARE(captions, (QStringList{"&File", "&Edit", "&Search", "&Plans", "&Records", "Fi&nance", "&Go", "&Tools", "&Help"}));
        for (int k = 0; k < kPlanKindCount; ++k) {
            QAction *plan = window.actions().plans[k];
            QCOMPARE(plan->text(), planMenuCaption(tplantype(k)));
            plan->trigger();
            QCOMPARE(int(window.session().page().currentplan), k);
            QCOMPARE(window.findChild<QLabel *>(QStringLiteral("plantitlelabel"))->text(), planTitle(tplantype(k)));
            // The comma expression runs qWait(30) and still yields true. The picture is therefore
            // taken only once the window is exposed, and after a short pause for painting, with
            // names like folder/03-<name>.png for kind 3.
            if (!shots.isEmpty() && QTest::qWaitForWindowExposed(&window) && (QTest::qWait(30), true))
                window.grab().save(QStringLiteral("%1/%2-%3.png").arg(shots).arg(k, 2, 10, QLatin1Char('0')).arg(planName(tplantype(k))));
        }
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
