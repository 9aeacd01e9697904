// The left panel as the user meets it: date label, calendar and tree wired to
// a session on a real plan folder, questions answered by script.
#include <pages/planfile.h>
#include <session/session.h>
#include <support/pagehelpers.h>
#include <support/scriptedfiles.h>
#include <support/scriptedmessages.h>
#include <support/testenv.h>
#include <ui/dialogs/fileproperties.h>
#include <ui/shell/entrytreeview.h>
#include <ui/shell/leftpanel.h>
#include <ui/shell/onthisdaylist.h>
#include <ui/shell/plancalendar.h>

#include <QLabel>
#include <QListWidget>
#include <QTableView>
#include <QtTest>

using namespace dayloom;

using test::kModified;

// init builds a fresh session and panel for every test, with the clock and calendar fixed on 13
// March 2024. The daily plan is switched on only once the panel is on screen. Questions are
// answered through m_messages.
class TestLeftPanel : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;
    test::ScriptedMessages m_messages;
    test::ScriptedFiles m_files;
    std::unique_ptr<Session> m_session;
    std::unique_ptr<LeftPanel> m_panel;

    Session &session() { return *m_session; }
    // The calendar's day grid, which takes the keyboard.
    QTableView *days() { return m_panel->calendar()->findChild<QTableView *>(); }
    // Cell (1, 3) gets the text and the grid is marked modified, so a save writes it and moving to
    // another day asks first.
    void typeIntoPage(const QString &text)
    {
        session().grid().setText(1, 3, text);
        session().grid().setModified(true);
    }

private slots:
    void init()
    {
        m_messages.clear();
        QDir(m_env.planFolder()).removeRecursively();
        m_session = std::make_unique<Session>(m_messages, m_files);
        m_session->setPlanFolder(m_env.planFolder());
        m_session->setClock([] { return QDateTime(QDate(2024, 3, 13), QTime(10, 0)); });
        m_panel = std::make_unique<LeftPanel>(session(), m_messages);
        // The calendar's today matches the session's fixed clock.
        m_panel->calendar()->setToday(QDate(2024, 3, 13));
        m_panel->resize(LeftPanel::kWidth, 600);
        m_panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
        session().SwitchPlan(dailydiary);
    }
    void cleanup()
    {
        // The panel is built on the session, so it goes first.
        m_panel.reset();
        m_session.reset();
    }

    void panelFollowsThePage()
    {
        // 261 is the width the panel is given from LeftPanel::kWidth.
        QCOMPARE(m_panel->width(), 261);
        QLabel *label = m_panel->findChild<QLabel *>("Datelabel");
        QCOMPARE(label->text(), session().dateLabel());
        QVERIFY(label->font().bold());
        QCOMPARE(m_panel->calendar()->selectedDate(), QDate(2024, 3, 13));
        // The notes page hides the panel. The quarterly planner shows it again, still on 13 March.
        session().SwitchPlan(notespage);
        QVERIFY(m_panel->isHidden());
        session().SwitchPlan(quarterlyplanner);
        QVERIFY(!m_panel->isHidden());
        QCOMPARE(m_panel->calendar()->selectedDate(), QDate(2024, 3, 13));
    }

    // The same day in earlier years: listed from the names, words read once
    // drawn, plain text, a click opens the day; hidden when there is none.
    void onThisDayListsEarlierYears()
    {
        QListWidget *list = m_panel->onThisDay()->list();
        QVERIFY(m_panel->onThisDay()->isHidden());
        QVERIFY(test::savePage(m_env.planFolder(), dailydiary, QDate(2022, 3, 13),
                               {{kStoredDiaryCell, QStringLiteral("<b>Snow</b> & <i>ice</i> all day")}}));
        QVERIFY(test::savePage(m_env.planFolder(), dailydiary, QDate(2023, 3, 13), {{{1, 3}, QStringLiteral("Run")}}));
        // 14 March is not the same day, so only the 2022 and 2023 pages are listed.
        QVERIFY(test::savePage(m_env.planFolder(), dailydiary, QDate(2023, 3, 14), {{{1, 3}, QStringLiteral("Run")}}));
        // The pages were written behind the session's back, so the index is invalidated and the
        // plan switched away and back to rebuild the list.
        session().entryIndex().invalidate();
        session().SwitchPlan(weeklydiary);
        session().SwitchPlan(dailydiary);
        QVERIFY(m_panel->onThisDay()->isVisible());
        QCOMPARE(list->count(), 2);
        QTRY_COMPARE(list->item(1)->text(), QStringLiteral("2022 – Snow & ice all day"));
        // The newer year comes first.
        QCOMPARE(list->item(0)->text(), QStringLiteral("2023")); // no diary text: the year alone
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        QCOMPARE(session().page().pagedate, QDate(2022, 3, 13));
        // Only earlier years are listed, so once 2022 is on show the 2023 page no longer counts
        // and the list empties.
        QCOMPARE(list->count(), 0);
        QVERIFY(m_panel->onThisDay()->isHidden());
        session().SwitchPlan(weeklydiary);
        QVERIFY(m_panel->onThisDay()->isHidden());
    }

    void calendarLinesUpWithTheGrid()
    {
        m_panel->setCalendarTop(60);
        // The new top is applied through the event loop, hence QTRY_COMPARE.
        QTRY_COMPARE(m_panel->calendar()->geometry().top(), 60);
        QCOMPARE(m_panel->calendar()->geometry().left(), 5);
        // A 5-pixel margin on each side leaves 261 - 10 = 251 for the calendar.
        QCOMPARE(m_panel->calendar()->width(), 261 - 10);
        // QRect::bottom() is inclusive, so the tree starts on the first row below the calendar.
        QCOMPARE(m_panel->treeView()->geometry().top(), m_panel->calendar()->geometry().bottom() + 1);
        QCOMPARE(m_panel->treeView()->width(), m_panel->calendar()->width());
    }

    // A day is picked from the keyboard by moving to it and pressing Enter.
    void pickingADayMovesThePage()
    {
        days()->setFocus();
        QTest::keyClick(days(), Qt::Key_Right);
        QTest::keyClick(days(), Qt::Key_Return);
        QCOMPARE(session().page().pagedate, QDate(2024, 3, 14));
        QCOMPARE(session().dateLabel(), m_panel->dateLabel()->text());
        QVERIFY(m_messages.shown().isEmpty());
    }

    void cancelledPickPutsTheCalendarBack()
    {
        typeIntoPage("draft");
        days()->setFocus();
        m_messages.setNextAnswer(mrCancel);
        QTest::keyClick(days(), Qt::Key_Right);
        QTest::keyClick(days(), Qt::Key_Return);
        // Exactly one question is asked, the modified-page one.
        QCOMPARE(m_messages.texts(), QStringList{kModified});
        // After the cancel the calendar goes back to the day on show.
        QCOMPARE(m_panel->calendar()->selectedDate(), QDate(2024, 3, 13));
        QCOMPARE(session().page().pagedate, QDate(2024, 3, 13));
        QCOMPARE(session().grid().text(1, 3), QStringLiteral("draft"));
        // The next pick is not swallowed.
        m_messages.setNextAnswer(mrNo);
        // The calendar went back to 13 March, so Left now reaches 12 March, and the mrNo answer
        // opens it.
        QTest::keyClick(days(), Qt::Key_Left);
        QTest::keyClick(days(), Qt::Key_Return);
        QCOMPARE(session().page().pagedate, QDate(2024, 3, 12));
        QCOMPARE(m_panel->calendar()->selectedDate(), QDate(2024, 3, 12));
    }

    void savedDaysAreMarkedAndRepaintedAfterASave()
    {
        PlanCalendar *calendar = m_panel->calendar();
        // Bold marks a day that has a saved entry.
        QVERIFY(!calendar->dayLook(QDate(2024, 3, 13)).bold);
        typeIntoPage("saved");
        QVERIFY(session().save());
        // The save marks the day without any reload of the panel.
        QVERIFY(calendar->dayLook(QDate(2024, 3, 13)).bold);
        QVERIFY(!calendar->dayLook(QDate(2024, 3, 12)).bold);
    }

    void aDayWithAConflictCopyIsMarked()
    {
        PlanCalendar *calendar = m_panel->calendar();
        typeIntoPage("saved");
        QVERIFY(session().save());
        QVERIFY(!calendar->dayLook(QDate(2024, 3, 13)).conflict);
        // The copy sits in the same folder as the saved page, under a sync-conflict style name for
        // the same day.
        const QString copy =
            QFileInfo(session().page().currentfile)
                .dir()
                .filePath(QStringLiteral("dailydiary 2024-03-13.sync-conflict-20240313-101500-ABCDEFG.txt"));
        QVERIFY(QFile::copy(session().page().currentfile, copy));
        // The index is told to rescan because the copy was made outside the session.
        session().entryIndex().invalidate();
        QVERIFY(calendar->dayLook(QDate(2024, 3, 13)).conflict);
        QVERIFY(!calendar->dayLook(QDate(2024, 3, 12)).conflict);
        // The copy is no saved day of its own, and its page stays the day's entry.
        QCOMPARE(session().entryIndex().planFiles(QFileInfo(copy).path()).size(), 1);
    }

    void clickOnTheSelectedDayReselectsItsNode()
    {
        // Saving first creates the 13 March node that the click must reselect.
        typeIntoPage("saved");
        QVERIFY(session().save());
        EntryTree &tree = session().entryTree();
        // The focus is moved away, to the 2024 year node.
        tree.setFocusedNode(tree.findNode({}, "2024"));
        // Clicking the day already selected still moves the tree back to that day's node.
        emit m_panel->calendar()->clicked(QDate(2024, 3, 13));
        QCOMPARE(tree.focusedNode().data().toString(), QStringLiteral("13 (Wed)"));
        QCOMPARE(m_panel->treeView()->currentIndex(), tree.focusedNode());
    }

    void filePropertiesOfThePageOnShow()
    {
        m_panel->fileProperties()->setAskDesktop(false);
        // Before any save the page has no file, so a message is shown and no dialog opens.
        m_panel->showFileProperties();
        QCOMPARE(m_messages.texts(), QStringList{"File not found on disk."});
        QVERIFY(!m_panel->fileProperties()->dialog());

        typeIntoPage("saved");
        QVERIFY(session().save());
        m_panel->showFileProperties();
        FilePropertiesDialog *dialog = m_panel->fileProperties()->dialog();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        // The dialog describes the file of the page on show.
        QCOMPARE(dialog->path(), session().page().currentfile);
        QStringList shown;
        for (const QLabel *label : dialog->findChildren<QLabel *>())
            shown << label->text();
        QVERIFY(shown.contains("dailydiary 2024-03-13.txt"));
        // The size appears in the locale's data-size format.
        QVERIFY(shown.contains(QLocale().formattedDataSize(QFileInfo(session().page().currentfile).size())));
        dialog->close();
    }
};

// QTEST_MAIN supplies main and runs each private slot between init and cleanup.
QTEST_MAIN(TestLeftPanel)
#include "tst_leftpanel.moc"
