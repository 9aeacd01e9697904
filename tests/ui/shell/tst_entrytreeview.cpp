// The entry tree widget: clicks, the pop-up menu and the rename dialog,
// driven with the mouse and keyboard on a real plan folder.
#include <pages/planfile.h>
#include <session/session.h>
#include <support/scriptedfiles.h>
#include <support/scriptedmessages.h>
#include <support/testenv.h>
#include <ui/shell/entrytreeview.h>
#include <ui/shell/renameentry.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

using namespace dayloom;

// Each test gets a fresh plan folder with two saved daily pages and a session whose clock is fixed
// at 10:00 on 13 March 2024. The pages are 5 March, labelled "Dentist" with "teeth" in the diary,
// and 20 February, unlabelled with "february". Today's page is therefore always unsaved when a
// test starts.
class TestEntryTreeView : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;
    // Answers the session's questions from setNextAnswer and records what was asked in texts() and
    // shown(); init clears it so no test sees another's questions.
    test::ScriptedMessages m_messages;
    test::ScriptedFiles m_files;
    std::unique_ptr<Session> m_session;
    // The view is built on *m_session, so cleanup destroys it before the session.
    std::unique_ptr<EntryTreeView> m_view;

    // For example plan("daily/x.txt") gives "<plan folder>/daily/x.txt", the layout the saved
    // pages use.
    QString plan(const QString &relative) const { return m_env.planFolder() + '/' + relative; }
    // A saved daily page holding `text` in the diary's first line.
    QString save(const QDate &date, const QString &label, const QString &text)
    {
        // A separate session with its own throwaway messages and files writes the fixture page, so
        // m_messages stays empty and the session under test is untouched.
        test::ScriptedMessages quiet;
        test::ScriptedFiles files;
        Session writer(quiet, files);
        writer.BuildPage(dailydiary, date, false, false);
        // Cell (1, 3) is the cell every test here reads back with grid().text(1, 3).
        writer.grid().setText(1, 3, text);
        // The label goes into the file name: "Dentist" gives "dailydiary 2024-03-05
        // [-Dentist].txt", and an empty label leaves the plain "dailydiary 2024-02-20.txt" that
        // later tests look for.
        const QString path = withLabel(MakeFname(m_env.planFolder(), dailydiary, date), {-1, label});
        // A fixture page that cannot be written aborts the whole run rather than letting later
        // tests fail for an unrelated reason.
        if (!test::writeFile(path, serializePlan(writer.grid(), dailydiary, false)))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    // The index is invalid when no entry is saved for that date, which is how the tests check that
    // an entry exists or is gone.
    QModelIndex node(const QDate &date) { return m_session->entryTree().FindDateNode(false, date); }
    QPoint centreOf(const QModelIndex &index)
    {
        // Scrolling first keeps the row inside the viewport, so its rect centre is a point a click
        // can reach.
        m_view->scrollTo(index);
        return m_view->visualRect(index).center();
    }
    void rightClick(const QModelIndex &index)
    {
        const QPoint at = centreOf(index);
        // The event carries the point in viewport coordinates plus its global position and goes
        // straight to the viewport, standing for a right mouse press without moving the real
        // pointer.
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, m_view->viewport()->mapToGlobal(at));
        QApplication::sendEvent(m_view->viewport(), &event);
    }
    RenameEntry *openRenameDialog()
    {
        // The action is triggered directly, so the test does not depend on the pop-up menu being
        // open.
        m_view->renameAction()->trigger();
        RenameEntry *dialog = nullptr;
        // QTRY_VERIFY spins the event loop until a RenameEntry becomes the active modal widget. It
        // sits in a void lambda because the macro returns from the enclosing function on failure,
        // and this helper must return a pointer; on timeout it returns nullptr.
        [&] { QTRY_VERIFY((dialog = qobject_cast<RenameEntry *>(QApplication::activeModalWidget()))); }();
        return dialog;
    }

private slots:
    // The fixture pages are written before the session is created, so its entry tree finds both of
    // them from the start.
    void init()
    {
        m_messages.clear();
        QDir(m_env.planFolder()).removeRecursively();
        save(QDate(2024, 3, 5), "Dentist", "teeth");
        save(QDate(2024, 2, 20), {}, "february");
        m_session = std::make_unique<Session>(m_messages, m_files);
        m_session->setPlanFolder(m_env.planFolder());
        m_session->setClock([] { return QDateTime(QDate(2024, 3, 13), QTime(10, 0)); });
        m_view = std::make_unique<EntryTreeView>(*m_session);
        m_view->resize(251, 400);
        m_view->show();
        // Geometry and mouse clicks are only meaningful once the window is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
        // The plan is switched only after the view is shown, so the view reacts to the switch; the
        // first test relies on the result, with March expanded and nothing selected.
        m_session->SwitchPlan(dailydiary);
    }
    void cleanup()
    {
        // A menu left open by a right-click test would otherwise linger into the next test, so it
        // is hidden before the view goes.
        if (m_view)
            m_view->popupMenu()->hide();
        m_view.reset();
        m_session.reset();
    }

    // Today is not saved yet: no node stands for it and no other day is
    // selected, its month is open; the save brings its node, selected.
    void theSelectionFollowsThePageOnShow()
    {
        QVERIFY(!node(QDate(2024, 3, 13)).isValid());
        QVERIFY(!m_view->currentIndex().isValid());
        QVERIFY(m_view->selectionModel()->selectedIndexes().isEmpty());
        QVERIFY(m_view->isExpanded(node(QDate(2024, 3, 5)).parent()));

        // Without setModified the save would have nothing to write, and no node would appear for
        // 13 March.
        m_session->grid().setText(1, 3, QStringLiteral("today"));
        m_session->grid().setModified(true);
        QVERIFY(m_session->save());
        const QModelIndex today = node(QDate(2024, 3, 13));
        QCOMPARE(m_view->currentIndex(), today);
        QVERIFY(m_view->selectionModel()->isSelected(today));
        // The new node carries a decoration icon.
        QVERIFY(!m_view->model()->data(today, Qt::DecorationRole).value<QIcon>().isNull());

        // Another unsaved day leaves no day selected.
        m_session->showPickedDate(QDate(2024, 3, 14));
        // 14 March has no saved entry, so no node can be selected for it.
        QVERIFY(m_view->selectionModel()->selectedIndexes().isEmpty());
        m_session->showPickedDate(QDate(2024, 3, 5));
        // 5 March is saved, so showing it moves the current index to its node.
        QCOMPARE(m_view->currentIndex(), node(QDate(2024, 3, 5)));
    }

    void leftClickOnAnEntryOpensIt()
    {
        const QModelIndex february = node(QDate(2024, 2, 20));
        // A plain left click opens the entry, and the grid is filled from its file.
        QTest::mouseClick(m_view->viewport(), Qt::LeftButton, {}, centreOf(february));
        QCOMPARE(m_session->page().pagedate, QDate(2024, 2, 20));
        QCOMPARE(m_session->grid().text(1, 3), QStringLiteral("february"));
    }

    void rightClickOpensTheNodeUnderThePointerAndItsMenu()
    {
        rightClick(node(QDate(2024, 3, 5)));
        // The caption is the two-digit day, the weekday and, after " - ", the label taken from the
        // file name.
        QCOMPARE(m_view->currentIndex().data().toString(), QStringLiteral("05 (Tue) - Dentist"));
        QCOMPARE(m_session->page().pagedate, QDate(2024, 3, 5));
        QCOMPARE(m_session->grid().text(1, 3), QStringLiteral("teeth"));
        QVERIFY(m_view->popupMenu()->isVisible());
        QCOMPARE(m_view->renameAction()->text(), QStringLiteral("&Rename this entry"));
        QCOMPARE(m_view->deleteAction()->text(), QStringLiteral("&Delete this item"));
        QVERIFY(m_view->renameAction()->isEnabled());
        QVERIFY(m_view->deleteAction()->isEnabled());
        // The menu is closed before the second right click so its visibility does not carry over.
        m_view->popupMenu()->hide();

        // A right click on the month node opens the month's first day, 1 March, and disables both
        // entry actions.
        rightClick(node(QDate(2024, 3, 5)).parent());
        QCOMPARE(m_session->page().pagedate, QDate(2024, 3, 1));
        QVERIFY(!m_view->renameAction()->isEnabled());
        QVERIFY(!m_view->deleteAction()->isEnabled());
    }

    void deleteFromTheMenu()
    {
        rightClick(node(QDate(2024, 3, 5)));
        // Answering yes confirms the delete question that the action asks.
        m_messages.setNextAnswer(true);
        m_view->deleteAction()->trigger();
        QVERIFY(!QFileInfo::exists(plan("daily/dailydiary 2024-03-05 [-Dentist].txt")));
        QVERIFY(!node(QDate(2024, 3, 5)).isValid());
        // The deleted entry was the page on show, so the grid no longer holds its text.
        QCOMPARE(m_session->grid().text(1, 3), QString());
    }

    void renameDialog()
    {
        // The dialog is built on its own here, apart from the view, to check its fixed captions.
        RenameEntry dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Rename Entry"));
        QCOMPARE(dialog.findChild<QLabel *>()->text(), QStringLiteral("Entry name"));
        QCOMPARE(dialog.okButton()->text(), QStringLiteral("&OK"));
        QCOMPARE(dialog.cancelButton()->text(), QStringLiteral("&Cancel"));
        QVERIFY(dialog.okButton()->isDefault());
        QVERIFY(dialog.edit()->text().isEmpty());
    }

    // "typed" is entered key by key into the dialog's edit, "ok" picks the button, and "file" and
    // "caption" are the resulting file name and node text.
    void renameFromTheMenu_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("caption");
        // The surrounding spaces are trimmed, so the label becomes "Surgeon".
        QTest::newRow("new name") << " Surgeon " << true << "dailydiary 2024-03-05 [-Surgeon].txt"
                                  << "05 (Tue) - Surgeon";
        // Confirming an empty name drops the label from both the file name and the caption.
        QTest::newRow("name removed") << "" << true << "dailydiary 2024-03-05.txt"
                                      << "05 (Tue)";
        // Cancel keeps the old name even though text was typed.
        QTest::newRow("cancelled") << "Surgeon" << false << "dailydiary 2024-03-05 [-Dentist].txt"
                                   << "05 (Tue) - Dentist";
    }
    void renameFromTheMenu()
    {
        QFETCH(QString, typed);
        QFETCH(bool, ok);
        rightClick(node(QDate(2024, 3, 5)));
        // The menu from the right click is hidden because the rename action is triggered directly.
        m_view->popupMenu()->hide();
        RenameEntry *dialog = openRenameDialog();
        QVERIFY(dialog);
        QTest::keyClicks(dialog->edit(), typed);
        QTest::mouseClick(ok ? dialog->okButton() : dialog->cancelButton(), Qt::LeftButton);
        QFETCH(QString, file);
        // The page on show follows the renamed file.
        QCOMPARE(QFileInfo(m_session->page().currentfile).fileName(), file);
        QVERIFY(QFileInfo::exists(plan("daily/" + file)));
        // QTEST compares against the "caption" column of the current data row.
        QTEST(m_view->currentIndex().data().toString(), "caption");
        // No message may appear on any of the three paths.
        QVERIFY(m_messages.shown().isEmpty());
    }

    void enterOpensTheCurrentNode_data()
    {
        QTest::addColumn<bool>("modified");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QDate>("shown");
        // mrNo discards the draft and opens 20 February; mrCancel keeps 13 March on show.
        QTest::newRow("unmodified page") << false << int(mrNo) << QDate(2024, 2, 20);
        QTest::newRow("modified, not saved") << true << int(mrNo) << QDate(2024, 2, 20);
        QTest::newRow("modified, cancelled") << true << int(mrCancel) << QDate(2024, 3, 13);
    }
    // Enter goes the way a click goes, through the save prompt.
    void enterOpensTheCurrentNode()
    {
        QFETCH(bool, modified);
        QFETCH(int, answer);
        // The page is marked modified only in the rows that expect the save question.
        if (modified) {
            m_session->grid().setText(1, 3, QStringLiteral("draft"));
            m_session->grid().setModified(true);
            m_messages.setNextAnswer(answer);
        }
        // Focus is needed for the key press to reach the view.
        m_view->setFocus();
        m_view->setCurrentIndex(node(QDate(2024, 2, 20)));
        QTest::keyClick(m_view.get(), Qt::Key_Return);
        QTEST(m_session->page().pagedate, "shown");
        // Exactly one question is asked when the page is modified, and none otherwise.
        QCOMPARE(m_messages.texts().size(), modified ? 1 : 0);
    }

    // F2 shows the current entry, as a right click does, and asks for its new name.
    void f2RenamesTheCurrentEntry()
    {
        m_view->setFocus();
        m_view->setCurrentIndex(node(QDate(2024, 3, 5)));
        QTest::keyClick(m_view.get(), Qt::Key_F2);
        // F2 opens the entry before the dialog appears.
        QCOMPARE(m_session->page().pagedate, QDate(2024, 3, 5));
        RenameEntry *dialog = nullptr;
        // The dialog appears through the event loop, hence the polling macro.
        QTRY_VERIFY((dialog = qobject_cast<RenameEntry *>(QApplication::activeModalWidget())));
        // The edit must have focus before typing, or the keys would go elsewhere.
        QTRY_COMPARE(QApplication::focusWidget(), dialog->edit());
        QTest::keyClicks(dialog->edit(), QStringLiteral("Surgeon"));
        // Return presses the default OK button.
        QTest::keyClick(dialog->edit(), Qt::Key_Return);
        // Waiting for the dialog to close makes sure the rename has finished before the file is
        // checked.
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(QFileInfo::exists(plan("daily/dailydiary 2024-03-05 [-Surgeon].txt")));
        QCOMPARE(m_view->currentIndex().data().toString(), QStringLiteral("05 (Tue) - Surgeon"));
    }

    void deleteDeletesTheCurrentEntryAfterAsking_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void deleteDeletesTheCurrentEntryAfterAsking()
    {
        QFETCH(bool, yes);
        m_view->setFocus();
        m_view->setCurrentIndex(node(QDate(2024, 2, 20)));
        // The scripted answer decides the delete question, yes or no.
        m_messages.setNextAnswer(yes);
        QTest::keyClick(m_view.get(), Qt::Key_Delete);
        // Exactly one question is asked whatever the answer.
        QCOMPARE(m_messages.texts(), QStringList{QStringLiteral("Are you sure you want to delete this entry?")});
        // The file is gone only after a yes.
        QCOMPARE(QFileInfo::exists(plan("daily/dailydiary 2024-02-20.txt")), !yes);
        QCOMPARE(node(QDate(2024, 2, 20)).isValid(), !yes);
        // The page on show stays: only the entry's file went.
        QCOMPARE(m_session->page().pagedate, QDate(2024, 3, 13));
    }

    void entryKeysPassOverYearsAndMonths_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("depth"); // 1: the month above the entry, 2: the year
        QTest::newRow("F2 on a month") << int(Qt::Key_F2) << 1;
        QTest::newRow("F2 on a year") << int(Qt::Key_F2) << 2;
        QTest::newRow("Delete on a month") << int(Qt::Key_Delete) << 1;
        QTest::newRow("Delete on a year") << int(Qt::Key_Delete) << 2;
    }
    void entryKeysPassOverYearsAndMonths()
    {
        QFETCH(int, key);
        QFETCH(int, depth);
        // Walking up from 20 February reaches February at depth 1 and 2024 at depth 2.
        QModelIndex target = node(QDate(2024, 2, 20));
        for (int up = 0; up < depth; ++up)
            target = target.parent();
        m_view->setFocus();
        m_view->setCurrentIndex(target);
        QTest::keyClick(m_view.get(), Qt::Key(key));
        // The short wait gives a deferred dialog or prompt time to appear, so the checks that
        // follow mean something.
        QTest::qWait(50);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(m_messages.shown().isEmpty());
        QCOMPARE(m_session->page().pagedate, QDate(2024, 3, 13));
        QVERIFY(QFileInfo::exists(plan("daily/dailydiary 2024-02-20.txt")));
        // The key leaves the current node where it was.
        QCOMPARE(m_view->currentIndex(), target);
    }

    void menuKeysOpenThePopupAtTheCurrentNode_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        // The Menu key and Shift+F10 are both expected to open the same menu.
        QTest::newRow("Menu") << int(Qt::Key_Menu) << int(Qt::NoModifier);
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    }
    void menuKeysOpenThePopupAtTheCurrentNode()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        m_view->setFocus();
        const QModelIndex dentist = node(QDate(2024, 3, 5));
        m_view->setCurrentIndex(dentist);
        QTest::keyClick(m_view.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(m_view->popupMenu()->isVisible());
        const QRect item = m_view->visualRect(dentist);
        // Either the menu covers the item's centre or its corner sits on that centre; both show it
        // opened at the current node rather than at the pointer.
        QVERIFY(m_view->popupMenu()->geometry().contains(m_view->viewport()->mapToGlobal(item.center())) ||
                m_view->popupMenu()->pos() == m_view->viewport()->mapToGlobal(item.center()));
        // Opening the menu from the keyboard also shows the node's entry, as a right click does.
        QCOMPARE(m_session->page().pagedate, QDate(2024, 3, 5));
        QVERIFY(m_view->renameAction()->isEnabled());
        // The Menu key's own context-menu event finds the menu open and leaves it.
        QContextMenuEvent again(QContextMenuEvent::Keyboard, QPoint());
        // The event is sent to the view itself, where a key-triggered context-menu event arrives.
        QApplication::sendEvent(m_view.get(), &again);
        QVERIFY(m_view->popupMenu()->isVisible());
    }
};

// QTEST_MAIN supplies main, creates the QApplication and runs every private slot, with init and
// cleanup around each test.
QTEST_MAIN(TestEntryTreeView)
#include "tst_entrytreeview.moc"
