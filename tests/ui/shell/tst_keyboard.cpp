// A keyboard user's paths: check marks with Space, the calendar's day, week
// and month keys, the saved-entry shortcuts, typing in the entry tree, and
// an accelerator on every menu item.
#include <pages/planfile.h>
#include <session/session.h>
#include <support/gridviewfixture.h>
#include <support/pagehelpers.h>
#include <support/scriptedfiles.h>
#include <support/scriptedmessages.h>
#include <support/testenv.h>
#include <ui/shell/entrytreeview.h>
#include <ui/shell/leftpanel.h>
#include <ui/shell/mainactions.h>
#include <ui/shell/mainwindow.h>
#include <ui/shell/plancalendar.h>

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QToolBar>
#include <QtTest>

using namespace dayloom;

namespace {

using test::editableCell;

// Every '&' is dropped, so "&Rename this entry" becomes "Rename this entry"; a doubled "&&" loses
// both characters.
QString withoutAccelerator(QString text)
{
    return text.remove(QLatin1Char('&'));
}

// Every item of a menu and its sub-menus, shown now or not, as "Menu/Item" -> its caption.
void collectItems(const QMenu *menu, const QString &path, QList<std::pair<QString, const QAction *>> &items)
{
    // Separators and untitled actions are skipped. Sub-menus are walked depth first, with the path
    // joined by '/', for example "File/Recent Files/list 13.txt".
    for (const QAction *action : menu->actions()) {
        if (action->isSeparator() || action->text().isEmpty())
            continue;
        const QString itemPath = path + QLatin1Char('/') + withoutAccelerator(action->text());
        items.append({itemPath, action});
        if (action->menu())
            collectItems(action->menu(), itemPath, items);
    }
}

} // namespace

// The tests either build a grid fixture or call showPanel. init only empties the plan folder, so
// pages written with savePage before showPanel are already on disk when the session starts. The
// session's clock is fixed at 13 March 2024.
class TestKeyboard : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;
    test::ScriptedMessages m_messages;
    test::ScriptedFiles m_files;
    std::unique_ptr<Session> m_session;
    std::unique_ptr<LeftPanel> m_panel;

    Session &session() { return *m_session; }
    // The calendar's inner day table is the widget that takes the key presses.
    QTableView *days() { return m_panel->calendar()->findChild<QTableView *>(); }

    // The page goes through a throwaway session, so m_messages and the panel's session see nothing
    // of the write.
    void savePage(tplantype kind, const QDate &date)
    {
        test::ScriptedMessages quiet;
        test::ScriptedFiles files;
        Session writer(quiet, files);
        writer.BuildPage(kind, date, false, false);
        // Whatever the page kind, its first editable cell receives "saved", so the file is a real
        // saved entry.
        const QPoint cell = editableCell(writer.grid());
        writer.grid().setText(cell.x(), cell.y(), QStringLiteral("saved"));
        if (!test::writeFile(MakeFname(m_env.planFolder(), kind, date), serializePlan(writer.grid(), kind, false)))
            qFatal("cannot write the page");
    }

    void showPanel()
    {
        m_session = std::make_unique<Session>(m_messages, m_files);
        m_session->setPlanFolder(m_env.planFolder());
        m_session->setClock([] { return QDateTime(QDate(2024, 3, 13), QTime(10, 0)); });
        m_panel = std::make_unique<LeftPanel>(session(), m_messages);
        // The calendar's today matches the fixed clock, so the key rows start from 13 March.
        m_panel->calendar()->setToday(QDate(2024, 3, 13));
        m_panel->resize(LeftPanel::kWidth, 600);
        m_panel->show();
        // Focus changes such as setFocus or focus moving to the tree only take effect in the
        // active window, hence waiting for activation rather than mere exposure.
        m_panel->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_panel.get()));
        session().SwitchPlan(dailydiary);
    }

private slots:
    void init()
    {
        m_messages.clear();
        QDir(m_env.planFolder()).removeRecursively();
        m_env.planFolder();
    }
    void cleanup()
    {
        // The panel is built on the session, so it goes first.
        m_panel.reset();
        m_session.reset();
    }

    void spaceTogglesACheckMark()
    {
        test::GridFixture f(m_env.planFolder());
        f.build(actionplan);
        // The check cell must lie below row 0, which the end of the test uses as a heading.
        const int row = f.rowOfKind(1, CellKind::Check, 1);
        QVERIFY(row > 0);
        f.view->setFocus();
        f.makeCurrent(1, row);
        // Space toggles the mark in place and sets the modified flag without opening an editor.
        QTest::keyClick(f.view.get(), Qt::Key_Space);
        QCOMPARE(f.grid().text(1, row), checkMarkText());
        QVERIFY(f.grid().isModified());
        QVERIFY(!f.view->openEditor());
        QTest::keyClick(f.view.get(), Qt::Key_Space);
        // A second Space clears the mark.
        QVERIFY(f.grid().text(1, row).isEmpty());
        // A heading is no check mark: Space leaves it as it is.
        const QString heading = f.grid().text(1, 0);
        f.makeCurrent(1, 0);
        QTest::keyClick(f.view.get(), Qt::Key_Space);
        QCOMPARE(f.grid().text(1, 0), heading);
        QVERIFY(!f.view->openEditor());
    }

    void calendarKeysMoveTheDayAndEnterOpensIt_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QDate>("expected");
        // From Wednesday 13 March 2024.
        QTest::newRow("next day") << int(Qt::Key_Right) << QDate(2024, 3, 14);
        QTest::newRow("previous day") << int(Qt::Key_Left) << QDate(2024, 3, 12);
        QTest::newRow("next week") << int(Qt::Key_Down) << QDate(2024, 3, 20);
        QTest::newRow("previous week") << int(Qt::Key_Up) << QDate(2024, 3, 6);
        // PageDown keeps the day of the month: 13 March becomes 13 April.
        QTest::newRow("next month") << int(Qt::Key_PageDown) << QDate(2024, 4, 13);
        QTest::newRow("previous month") << int(Qt::Key_PageUp) << QDate(2024, 2, 13);
        QTest::newRow("month start") << int(Qt::Key_Home) << QDate(2024, 3, 1);
        // End goes to the last day of the month on show, 31 March.
        QTest::newRow("month end") << int(Qt::Key_End) << QDate(2024, 3, 31);
    }
    // The keys move the calendar's day; the page follows on Enter, as on a click.
    void calendarKeysMoveTheDayAndEnterOpensIt()
    {
        QFETCH(int, key);
        QFETCH(QDate, expected);
        showPanel();
        days()->setFocus();
        // The key only moves the calendar's selection; the page stays on 13 March until Enter.
        QTest::keyClick(days(), Qt::Key(key));
        QCOMPARE(m_panel->calendar()->selectedDate(), expected);
        QCOMPARE(session().page().pagedate, QDate(2024, 3, 13));
        QTest::keyClick(days(), Qt::Key_Return);
        QCOMPARE(session().page().pagedate, expected);
        // After Enter the session's calendar date agrees with the page and the calendar.
        QCOMPARE(session().calendarDate(), expected);
        QCOMPARE(m_panel->calendar()->selectedDate(), expected);
    }

    // Days passed over by the keys ask nothing of a modified page; Enter does, and Cancel puts the calendar back.
    void browsingTheCalendarAsksOnlyOnEnter()
    {
        showPanel();
        // The page is made dirty so that opening another day has to ask.
        session().grid().setText(editableCell(session().grid()).x(), editableCell(session().grid()).y(),
                                 QStringLiteral("typed"));
        session().grid().setModified(true);
        days()->setFocus();
        // Ten Right presses go from 13 to 23 March without a single question.
        for (int step = 0; step < 10; ++step)
            QTest::keyClick(days(), Qt::Key_Right);
        QCOMPARE(m_panel->calendar()->selectedDate(), QDate(2024, 3, 23));
        QVERIFY(m_messages.texts().isEmpty());
        m_messages.setNextAnswer(mrCancel);
        // The keypad Enter key is used here, where the other tests use Return.
        QTest::keyClick(days(), Qt::Key_Enter);
        QCOMPARE(m_messages.texts().size(), 1);
        QCOMPARE(session().page().pagedate, QDate(2024, 3, 13));
        // Cancel keeps the page and puts the calendar back on the day on show, with the draft
        // still marked modified.
        QCOMPARE(m_panel->calendar()->selectedDate(), QDate(2024, 3, 13));
        QVERIFY(session().grid().isModified());
        // A day reached but never opened is given up when the focus leaves the calendar.
        QTest::keyClick(days(), Qt::Key_Down);
        QCOMPARE(m_panel->calendar()->selectedDate(), QDate(2024, 3, 20));
        // Moving the focus with Tab to the tree gives up the browsed day without asking.
        m_panel->treeView()->setFocus(Qt::TabFocusReason);
        QCOMPARE(m_panel->calendar()->selectedDate(), QDate(2024, 3, 13));
        QCOMPARE(m_messages.texts().size(), 1);
        // Enter on the day on show opens nothing anew.
        days()->setFocus();
        // Return on 13 March, the day already on show, asks no question.
        QTest::keyClick(days(), Qt::Key_Return);
        QCOMPARE(m_messages.texts().size(), 1);
        QVERIFY(session().grid().isModified());
    }

    void savedEntryShortcuts()
    {
        // Daily entries on 5 and 20 March and a weekly entry on 1 April; the fixed today, 13
        // March, is unsaved.
        savePage(dailydiary, QDate(2024, 3, 5));
        savePage(dailydiary, QDate(2024, 3, 20));
        savePage(weeklydiary, QDate(2024, 4, 1));
        showPanel();
        days()->setFocus();
        // Alt+Right from 13 March jumps to the next saved daily entry, 20 March, passing over the
        // unsaved days between.
        QTest::keyClick(days(), Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(session().page().pagedate, QDate(2024, 3, 20));
        QCOMPARE(m_panel->calendar()->selectedDate(), QDate(2024, 3, 20));
        // The page is opened from its saved file.
        QCOMPARE(session().page().currentfile, MakeFname(m_env.planFolder(), dailydiary, QDate(2024, 3, 20)));
        QTest::keyClick(days(), Qt::Key_Left, Qt::AltModifier);
        // Alt+Left from 20 March passes back over the unsaved 13 March to 5 March.
        QCOMPARE(session().page().pagedate, QDate(2024, 3, 5));
        // From the entry tree as well.
        m_panel->treeView()->setFocus();
        // The same shortcut works while the tree has focus.
        QTest::keyClick(m_panel->treeView(), Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(session().page().pagedate, QDate(2024, 3, 20));
        QVERIFY(m_messages.shown().isEmpty());

        // The calendar's context menu offers both; the kind on show decides where they go.
        const QList<QAction *> offered = m_panel->calendar()->actions();
        QVERIFY(offered.contains(m_panel->nextSavedAction()));
        QVERIFY(offered.contains(m_panel->previousSavedAction()));
        // With ActionsContextMenu, the calendar's own action list is its right-click menu.
        QCOMPARE(m_panel->calendar()->contextMenuPolicy(), Qt::ActionsContextMenu);
        session().SwitchPlan(weeklydiary);
        days()->setFocus();
        // On the weekly plan the shortcut goes to the weekly entry of 1 April.
        QTest::keyClick(days(), Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(session().page().pagedate, QDate(2024, 4, 1));
        session().SwitchPlan(todolist);
        // On the to-do list both shortcuts are disabled.
        QVERIFY(!m_panel->nextSavedAction()->isEnabled());
        QVERIFY(!m_panel->previousSavedAction()->isEnabled());
        session().SwitchPlan(dailydiary);
        // Switching back to the daily plan enables them again.
        QVERIFY(m_panel->nextSavedAction()->isEnabled());
    }

    void typingInTheTreeFindsANode()
    {
        savePage(dailydiary, QDate(2024, 3, 5));
        savePage(dailydiary, QDate(2024, 3, 20));
        showPanel();
        EntryTreeView *tree = m_panel->treeView();
        tree->setFocus();
        // Typing "05" selects the first node whose caption starts with it, the 5 March entry.
        QTest::keyClicks(tree, QStringLiteral("05"));
        QCOMPARE(tree->currentIndex().data().toString(), QStringLiteral("05 (Tue)"));
        // Finding only selects; Enter opens it.
        QCOMPARE(session().page().pagedate, QDate(2024, 3, 13));
        QTest::keyClick(tree, Qt::Key_Return);
        QCOMPARE(session().page().pagedate, QDate(2024, 3, 5));
        // Waiting longer than the keyboard input interval makes the next keys start a new search
        // instead of extending "05".
        QTest::qWait(QApplication::keyboardInputInterval() + 50);
        QTest::keyClicks(tree, QStringLiteral("mar"));
        // "mar" matches "March" regardless of case.
        QCOMPARE(tree->currentIndex().data().toString(), QStringLiteral("March"));
        QTest::keyClick(tree, Qt::Key_Return);
        // Opening a month node shows its first day.
        QCOMPARE(session().page().pagedate, QDate(2024, 3, 1));
    }

    // Every item of every menu of the real window, sub-menus, the recent files and the entry tree's
    // pop-up included, has an accelerator of its own in its menu.
    void everyMenuItemHasAnAccelerator_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("siblings");
        // Fourteen entries, "list 0.txt" to "list 13.txt", are written before the window is built
        // so its recent-files menu is filled; the any_of check below shows the last of them
        // reached a menu.
        QByteArray recent = "[Recent Files]\n";
        for (int i = 0; i < 14; ++i)
            recent += QByteArray::number(i) + "=/plans/list " + QByteArray::number(i) + ".txt\n";
        QVERIFY(test::writeFile(m_env.planFolder() + QStringLiteral("/recent files.ini"), recent));
        MainWindow window({}, &m_messages, &m_files);
        const QMenuBar &bar = *window.menuBar();
        QList<std::pair<QString, const QAction *>> items;
        QStringList topCaptions;
        // The menu-bar captions serve as the sibling list for each top-level menu.
        for (const QAction *top : bar.actions())
            topCaptions << top->text();
        for (const QAction *top : bar.actions()) {
            const QString path = withoutAccelerator(top->text());
            // Each top-level menu becomes a row of its own, checked against the other bar
            // captions.
            QTest::newRow(qPrintable(path)) << top->text() << topCaptions;
            collectItems(top->menu(), path, items);
        }
        // The tree's pop-up is gathered under the path "tree".
        collectItems(window.findChild<EntryTreeView *>()->popupMenu(), QStringLiteral("tree"), items);
        // Requiring more than sixty items guards against an empty or partial walk passing.
        QVERIFY(items.size() > 60);
        QVERIFY(std::any_of(items.begin(), items.end(),
                            [](const auto &item) { return item.first.endsWith(QLatin1String("list 13.txt")); }));
        for (const auto &[path, action] : items) {
            QStringList siblings;
            // The first associated object is taken as the item's menu; when it is no menu,
            // siblings stays empty and only the item's own accelerator is checked.
            const auto *menu = qobject_cast<const QMenu *>(action->associatedObjects().value(0));
            for (const QAction *sibling : menu ? menu->actions() : QList<QAction *>{}) {
                if (!sibling->isSeparator() && !sibling->text().isEmpty())
                    siblings << sibling->text();
            }
            // Each data row is named after the item's path, so a failure names the item.
            QTest::newRow(qPrintable(path)) << action->text() << siblings;
        }
    }
    void everyMenuItemHasAnAccelerator()
    {
        QFETCH(QString, caption);
        QFETCH(QStringList, siblings);
        // The mnemonic is Alt plus the letter after '&', for example "&Rename" gives Alt+R; it is
        // empty when the caption has no accelerator.
        const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
        QVERIFY2(!mnemonic.isEmpty(), qPrintable(caption));
        QStringList clashes;
        for (const QString &sibling : siblings) {
            // Siblings are compared by text, so the item itself, or any sibling with an identical
            // caption, is not counted as a clash.
            if (sibling != caption && QKeySequence::mnemonic(sibling) == mnemonic)
                clashes << sibling;
        }
        QVERIFY2(clashes.isEmpty(), qPrintable(caption + " shares its accelerator with " + clashes.join(", ")));
    }

    void toolbarCommandsAreInAMenuOrHaveAShortcut()
    {
        MainWindow window({}, &m_messages, &m_files);
        QStringList unreachable;
        for (QAction *button : window.findChild<QToolBar *>()->actions()) {
            // The toolbar button is mapped to the command action behind it, whose menus and
            // shortcut are what count.
            const QAction *action = window.actions().commandOf(button);
            // Separators, hidden commands and commands with a shortcut of their own need no menu.
            if (action->isSeparator() || !action->isVisible() || !action->shortcut().isEmpty())
                continue;
            bool inMenu = false;
            // The command is in a menu when any of its associated objects is one.
            for (const QObject *owner : action->associatedObjects())
                inMenu = inMenu || qobject_cast<const QMenu *>(owner);
            if (!inMenu)
                unreachable << action->text();
        }
        // Comparing with an empty list makes a failure print the captions that cannot be reached.
        QCOMPARE(unreachable, QStringList());
    }
};

// QTEST_MAIN supplies main and runs each private slot between init and cleanup.
QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
