// Moving between dates with the calendar and the entry tree, and the tree's
// pop-up commands, on a real plan folder with every question scripted.
#include <pages/planfile.h>
#include <planner/plandates.h>
#include <session/session.h>
#include <support/pagehelpers.h>
#include <support/scriptedfiles.h>
#include <support/scriptedmessages.h>
#include <support/testenv.h>

#include <QSignalSpy>
#include <QtTest>

using namespace dayloom;

namespace {

using test::dump;
using test::editableCell;
using test::kModified;

} // namespace

class TestNavigation : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;
    test::ScriptedMessages m_messages;
    test::ScriptedFiles m_files;
    // Wednesday 13 March 2024, 10:00; every session's clock returns it, so "today's" page is
    // always that date.
    const QDateTime m_now{QDate(2024, 3, 13), QTime(10, 0)};

    std::unique_ptr<Session> newSession(tplantype kind = dailydiary)
    {
        auto session = std::make_unique<Session>(m_messages, m_files);
        session->setPlanFolder(m_env.planFolder());
        // Pages built without a picked date take their date from this clock.
        session->setClock([this] { return m_now; });
        // Moving between weeks here is about the tree and the calendar; a new
        // week's offer of unfinished tasks has tests of its own.
        test::setOption(*session, &SessionOptions::bringforwardtasks, false);
        session->SwitchPlan(kind);
        return session;
    }
    QString plan(const QString &relative) const { return m_env.planFolder() + '/' + relative; }

    // A saved page of the kind and date holding `text`.
    QString savePage(tplantype kind, const QDate &date, const QString &label = {}, const QString &text = "saved")
    {
        // A separate session with its own scripted objects, so nothing it shows reaches
        // m_messages.
        test::ScriptedMessages quiet;
        test::ScriptedFiles files;
        Session writer(quiet, files);
        writer.BuildPage(kind, date, false, false);
        const QPoint cell = editableCell(writer.grid());
        writer.grid().setText(cell.x(), cell.y(), text);
        // The file is written directly rather than saved through a session, so a session under
        // test learns of it only from the folder. {-1, label} gives the label; an empty label
        // gives the plain name.
        const QString path = withLabel(MakeFname(m_env.planFolder(), kind, date), {-1, label});
        if (!test::writeFile(path, serializePlan(writer.grid(), kind, false)))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    static QString pageText(Session &s)
    {
        // The text lives in the first editable cell of whatever page kind is built, the same cell
        // savePage filled.
        const QPoint cell = editableCell(s.grid());
        return s.grid().text(cell.x(), cell.y());
    }
    static void typeInto(Session &s, const QString &text)
    {
        const QPoint cell = editableCell(s.grid());
        s.grid().setText(cell.x(), cell.y(), text);
        // Marking the grid modified makes navigation ask whether to save, as after a real edit.
        s.grid().setModified(true);
    }

private slots:
    void init()
    {
        m_messages.clear();
        // Each test starts from an empty plan folder; planFolder() is called again after the
        // removal, its result unused.
        QDir(m_env.planFolder()).removeRecursively();
        m_env.planFolder();
    }

    // A day has a node once its page is saved: not before, and meanwhile no
    // other day stays selected.
    void aDayHasANodeOnceSaved()
    {
        savePage(dailydiary, QDate(2024, 3, 11));
        auto s = newSession();
        QCOMPARE(dump(s->entryTree()), QStringList{"2024/March/11 (Mon)"});
        // Today's page, 13 March, is not saved yet, so no node is focused.
        QVERIFY(!s->entryTree().focusedNode().isValid());
        s->showPickedDate(QDate(2024, 3, 11));
        QCOMPARE(s->entryTree().focusedNode().data().toString(), QStringLiteral("11 (Mon)"));
        // The page moves to 20 March although it has no file; the tree still has only the saved
        // day.
        s->showPickedDate(QDate(2024, 3, 20));
        QCOMPARE(s->page().pagedate, QDate(2024, 3, 20));
        QCOMPARE(dump(s->entryTree()), QStringList{"2024/March/11 (Mon)"});
        QVERIFY(!s->entryTree().focusedNode().isValid());
        typeInto(*s, QStringLiteral("Plumber"));
        QVERIFY(s->save());
        // Nodes are listed newest first, and the new day's node is focused at once.
        QCOMPARE(dump(s->entryTree()), (QStringList{"2024/March/20 (Wed)", "2024/March/11 (Mon)"}));
        QCOMPARE(s->entryTree().focusedNode().data().toString(), QStringLiteral("20 (Wed)"));
        QVERIFY(m_messages.shown().isEmpty());
    }

    // The tree made on the worker that lists the folder ahead is the tree a
    // fill makes, conflict signs, labels and unreadable names included; a
    // page saved after the listing began is not lost to it.
    void treeMadeAheadIsTheTree_data()
    {
        QTest::addColumn<bool>("ahead");
        QTest::addColumn<bool>("savedMeanwhile");
        QTest::newRow("filled on the page's build") << false << false;
        QTest::newRow("made ahead") << true << false;
        QTest::newRow("made ahead, a page saved meanwhile") << true << true;
    }
    void treeMadeAheadIsTheTree()
    {
        QFETCH(bool, ahead);
        QFETCH(bool, savedMeanwhile);
        savePage(dailydiary, QDate(2023, 12, 31));
        savePage(dailydiary, QDate(2024, 3, 1), QStringLiteral("Dentist"));
        savePage(dailydiary, QDate(2024, 3, 2));
        // A sync-conflict copy beside the 2 March page must show as the conflict image on that
        // day's node, not as an entry of its own.
        QVERIFY(test::writeFile(plan("daily/dailydiary 2024-03-02.sync-conflict-20240302-101500-ABCDEFG.txt"), "x"));
        // An impossible date in the name; this file is listed under 1899/December/30 (Sat) in
        // every row.
        QVERIFY(test::writeFile(plan("daily/dailydiary 2024-13-45.txt"), "x"));
        auto session = std::make_unique<Session>(m_messages, m_files);
        session->setPlanFolder(m_env.planFolder());
        session->setClock([this] { return m_now; });
        if (ahead)
            session->prefetchEntries(dailydiary, m_now.date());
        if (savedMeanwhile) {
            savePage(dailydiary, QDate(2024, 2, 29));
            // The index is told the folder changed, so the tree made ahead still picks up the page
            // saved after its listing began.
            session->entryIndex().invalidate(plan("daily"));
        }
        session->SwitchPlan(dailydiary);
        QStringList expected{"2024/March/02 (Sat)", "2024/March/01 (Fri) - Dentist", "2023/December/31 (Sun)",
                             "1899/December/30 (Sat)"};
        if (savedMeanwhile)
            expected.insert(2, "2024/February/29 (Thu)");
        QCOMPARE(dump(session->entryTree()), expected);
        const QModelIndex conflict = session->entryTree().FindDateNode(false, QDate(2024, 3, 2));
        QCOMPARE(conflict.data(EntryTree::ImageIndexRole).toInt(), kConflictImage);
        // Exactly one message, the same whether the tree was filled on the page's build or made
        // ahead.
        QCOMPARE(m_messages.shown().size(), 1);
    }

    void treeClickMovesThePage_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QDate>("saved");
        QTest::addColumn<QString>("node");
        QTest::addColumn<QDate>("pagedate");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("daily month: first of the month")
            << int(dailydiary) << QDate(2024, 2, 20) << "2024/February" << QDate(2024, 2, 1)
            << "daily/dailydiary 2024-02-01.txt" << false;
        // 1 February 2024 is a Thursday; its week starts on Monday 29 January, week 5, which has
        // no file, so nothing is loaded.
        QTest::newRow("weekly month: the week of the first")
            << int(weeklydiary) << QDate(2024, 2, 20) << "2024/February" << QDate(2024, 2, 1)
            << "weekly/weeklydiary 2024-01-29 Wk5.txt" << false;
        QTest::newRow("daily entry: its date, loaded")
            << int(dailydiary) << QDate(2024, 2, 20) << "2024/February/20 (Tue)" << QDate(2024, 2, 20)
            << "daily/dailydiary 2024-02-20.txt" << true;
        // Saved from Thursday 22 February, the weekly file is named for Monday 19 February, and
        // that is the node's caption.
        QTest::newRow("weekly entry: its Monday, loaded")
            << int(weeklyschedule) << QDate(2024, 2, 22) << "2024/February/19 (Mon)" << QDate(2024, 2, 19)
            << "weekly/weeklyschedule 2024-02-19 Wk8.txt" << true;
        // A year node leads to no page: the page stays on the clock's date, 13 March.
        QTest::newRow("year: nowhere") << int(dailydiary) << QDate(2023, 2, 20) << "2023" << QDate(2024, 3, 13)
                                       << "daily/dailydiary 2024-03-13.txt" << false;
    }
    void treeClickMovesThePage()
    {
        QFETCH(int, kind);
        QFETCH(QDate, saved);
        QFETCH(QString, node);
        savePage(tplantype(kind), saved);
        auto s = newSession(tplantype(kind));
        QModelIndex index;
        // Walks down from the root, one caption per level; an invalid index stands for the root.
        for (const QString &caption : node.split('/'))
            index = s->entryTree().findNode(index, caption);
        QVERIFY(index.isValid());
        s->entryTree().setFocusedNode(index);
        s->showFocusedEntry();
        // QTEST compares against the pagedate column; the calendar must follow the page.
        QTEST(s->page().pagedate, "pagedate");
        QTEST(s->calendarDate(), "pagedate");
        QFETCH(QString, file);
        QFETCH(bool, loaded);
        QCOMPARE(s->page().currentfile, plan(file));
        QCOMPARE(pageText(*s), loaded ? QStringLiteral("saved") : QString());
        QVERIFY(m_messages.shown().isEmpty());
    }

    void yearClickOnModifiedPageAsksNothing()
    {
        savePage(dailydiary, QDate(2023, 5, 1));
        auto s = newSession();
        typeInto(*s, "draft");
        // A year node moves nowhere, so there is nothing to ask even though the page holds unsaved
        // text.
        s->entryTree().setFocusedNode(s->entryTree().findNode({}, "2023"));
        s->showFocusedEntry();
        QVERIFY(m_messages.shown().isEmpty());
        QVERIFY(s->grid().isModified());
        QCOMPARE(s->page().pagedate, QDate(2024, 3, 13));
    }

    void calendarPickOfThePageOnShowOnlySelects_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QDate>("picked");
        QTest::newRow("daily: the date itself") << int(dailydiary) << QDate(2024, 3, 13);
        // Wednesday 13 March falls in the week of Monday 11 March, so picking that Monday picks
        // the weekly page on show.
        QTest::newRow("weekly: the Monday of the week") << int(weeklydiary) << QDate(2024, 3, 11);
    }
    void calendarPickOfThePageOnShowOnlySelects()
    {
        QFETCH(int, kind);
        QFETCH(QDate, picked);
        savePage(tplantype(kind), QDate(2024, 3, 13));
        savePage(tplantype(kind), QDate(2024, 1, 10));
        auto s = newSession(tplantype(kind));
        typeInto(*s, "draft");
        // Focus is moved to another entry first, so the test can see the pick bring the selection
        // back.
        s->entryTree().setFocusedNode(s->entryTree().FindDateNode(false, PeriodStart(tplantype(kind), {2024, 1, 10})));
        s->showPickedDate(picked);
        QVERIFY(m_messages.shown().isEmpty());
        QCOMPARE(pageText(*s), QStringLiteral("draft"));
        QVERIFY(s->grid().isModified());
        // The focused node is the page on show, though only selected: no prompt, and the draft
        // stays.
        QCOMPARE(s->entryTree().fileData(s->entryTree().focusedNode())->dt, picked);
    }

    void otherDayOfTheWeekOnShowLoadsTheWeekAgain()
    {
        savePage(weeklydiary, QDate(2024, 3, 13));
        auto s = newSession(weeklydiary);
        typeInto(*s, "draft");
        m_messages.setNextAnswer(mrNo);
        // Friday 15 March is in the week on show, yet picking it rebuilds the page: with the
        // answer No the draft is dropped and the saved file is read again.
        s->showPickedDate(QDate(2024, 3, 15));
        QCOMPARE(m_messages.texts(), QStringList{kModified});
        QCOMPARE(s->page().pagedate, QDate(2024, 3, 15));
        QCOMPARE(pageText(*s), QStringLiteral("saved"));
    }

    void cancelAtThePromptKeepsPageAndCalendar()
    {
        auto s = newSession();
        typeInto(*s, "draft");
        QSignalSpy moved(s.get(), &Session::calendarDateChanged);
        m_messages.setNextAnswer(mrCancel);
        s->showPickedDate(QDate(2024, 3, 20));
        QCOMPARE(m_messages.texts(), QStringList{kModified});
        QCOMPARE(s->calendarDate(), QDate(2024, 3, 13));
        // One change signal, carrying 13 March, moves the calendar widget back to the page on
        // show.
        QCOMPARE(moved.size(), 1);
        QCOMPARE(moved.first().first().toDate(), QDate(2024, 3, 13));
        QCOMPARE(s->page().pagedate, QDate(2024, 3, 13));
        QCOMPARE(pageText(*s), QStringLiteral("draft"));
        QVERIFY(s->grid().isModified());
        // No flag left behind to swallow the next pick.
        QVERIFY(!s->page().revertcalendar);
        // The next pick, answered No, moves the page as usual.
        m_messages.setNextAnswer(mrNo);
        s->showPickedDate(QDate(2024, 3, 21));
        QCOMPARE(s->page().pagedate, QDate(2024, 3, 21));
    }

    void cancelAtThePromptOfATreeClickPutsTheCalendarBack()
    {
        savePage(dailydiary, QDate(2024, 2, 20));
        auto s = newSession();
        typeInto(*s, "draft");
        QSignalSpy moved(s.get(), &Session::calendarDateChanged);
        s->entryTree().setFocusedNode(s->entryTree().FindDateNode(false, QDate(2024, 2, 20)));
        m_messages.setNextAnswer(mrCancel);
        s->showFocusedEntry();
        QCOMPARE(s->calendarDate(), QDate(2024, 3, 13));
        // The last signal puts the calendar back on 13 March after the tree click was cancelled.
        QCOMPARE(moved.last().first().toDate(), QDate(2024, 3, 13));
        QCOMPARE(pageText(*s), QStringLiteral("draft"));
    }

    void programMovesOfTheCalendarAreIgnored()
    {
        auto s = newSession();
        typeInto(*s, "draft");
        // While loading, a pick is ignored entirely.
        s->setLoading(true);
        s->showPickedDate(QDate(2024, 3, 20));
        s->setLoading(false);
        // The calendar widget reports the move the program makes, as a pick would.
        const QMetaObject::Connection widget = connect(s.get(), &Session::calendarDateChanged, s.get(),
                                                       [&s](const QDate &date) { s->showPickedDate(date); });
        // A move the program makes, echoed back by the connected lambda as a pick, leaves the page
        // and its draft on 13 March and asks nothing.
        s->setCalendarDate(QDate(2024, 3, 21));
        disconnect(widget);
        QVERIFY(m_messages.shown().isEmpty());
        QCOMPARE(s->page().pagedate, QDate(2024, 3, 13));
        QCOMPARE(s->calendarDate(), QDate(2024, 3, 21));
    }

    void calendarMarks_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QDate>("saved");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<bool>("marked");
        const int weekly = weeklydiary;
        // Saved from 28 Dec 2022: Wk53 of the Monday 26 Dec; 1 Jan 2023 is Wk1 of the same Monday.
        QTest::newRow("week before") << weekly << QDate(2022, 12, 28) << QDate(2022, 12, 25) << false;
        // Monday 26 December 2022 starts the week of the page saved from 28 December, so it is
        // marked.
        QTest::newRow("its Monday") << weekly << QDate(2022, 12, 28) << QDate(2022, 12, 26) << true;
        QTest::newRow("31 December") << weekly << QDate(2022, 12, 28) << QDate(2022, 12, 31) << true;
        QTest::newRow("1 January: another name") << weekly << QDate(2022, 12, 28) << QDate(2023, 1, 1) << false;
        QTest::newRow("saved from 1 January") << weekly << QDate(2023, 1, 1) << QDate(2023, 1, 1) << true;
        QTest::newRow("...marks not 31 December") << weekly << QDate(2023, 1, 1) << QDate(2022, 12, 31) << false;
        // Wednesday 13 March and Sunday 17 March share the week of Monday 11 March.
        QTest::newRow("the schedule's week too")
            << int(weeklyschedule) << QDate(2024, 3, 13) << QDate(2024, 3, 17) << true;
        // 1 February is in the quarter from January to March, so 31 March is marked and 1 April is
        // not.
        QTest::newRow("quarter, last day") << int(quarterlyplanner) << QDate(2024, 2, 1) << QDate(2024, 3, 31) << true;
        QTest::newRow("next quarter") << int(quarterlyplanner) << QDate(2024, 2, 1) << QDate(2024, 4, 1) << false;
        QTest::newRow("year") << int(yearplanner) << QDate(2024, 6, 1) << QDate(2024, 12, 31) << true;
        QTest::newRow("day") << int(dailydiary) << QDate(2024, 3, 5) << QDate(2024, 3, 5) << true;
        QTest::newRow("next day") << int(dailydiary) << QDate(2024, 3, 5) << QDate(2024, 3, 6) << false;
    }
    void calendarMarks()
    {
        QFETCH(int, kind);
        QFETCH(QDate, saved);
        QFETCH(QDate, day);
        // The label "Named" is in every file name, so marks must hold for labelled files too.
        savePage(tplantype(kind), saved, "Named");
        auto s = newSession(tplantype(kind));
        QTEST(s->EntryExists(day), "marked");
    }

    void ownSaveMarksAtOnce()
    {
        auto s = newSession();
        s->showPickedDate(QDate(2024, 3, 20));
        // The picked day has no file yet, so it is not marked until the save.
        QVERIFY(!s->EntryExists(QDate(2024, 3, 20)));
        typeInto(*s, "new");
        QVERIFY(s->save());
        QVERIFY(s->EntryExists(QDate(2024, 3, 20)));
        QCOMPARE(dump(s->entryTree()), QStringList{"2024/March/20 (Wed)"});
    }

    void indexFollowsFilesMadeBehindTheProgramsBack_data()
    {
        QTest::addColumn<bool>("folderExists");
        QTest::newRow("in the kind's folder") << true;
        QTest::newRow("in a folder made afterwards") << false;
    }
    void indexFollowsFilesMadeBehindTheProgramsBack()
    {
        QFETCH(bool, folderExists);
        // In the second row the daily folder does not exist when the session starts and is created
        // by savePage.
        if (folderExists)
            QVERIFY(QDir().mkpath(plan("daily")));
        auto s = newSession();
        QSignalSpy marks(s.get(), &Session::calendarMarksChanged);
        QVERIFY(!s->EntryExists(QDate(2024, 3, 20)));
        savePage(dailydiary, QDate(2024, 3, 20), "Synced");
        // The file is written by another session, so only the folder watch can tell this one; QTRY
        // waits for it.
        QTRY_VERIFY(s->EntryExists(QDate(2024, 3, 20)));
        QTRY_COMPARE(dump(s->entryTree()), QStringList{"2024/March/20 (Wed) - Synced"});
        QVERIFY(!marks.isEmpty());
        // The next page build finds the file too.
        s->showPickedDate(QDate(2024, 3, 20));
        QCOMPARE(pageText(*s), QStringLiteral("saved"));
    }

    void renameThereAndBack()
    {
        const QString plain = savePage(dailydiary, QDate(2024, 3, 13));
        const QString named = plan("daily/dailydiary 2024-03-13 [-Dentist].txt");
        auto s = newSession();
        QVERIFY(s->treeMenuState()->rename);
        // Spaces around the label are trimmed; the file becomes "dailydiary 2024-03-13
        // [-Dentist].txt".
        QVERIFY(s->renameEntry("  Dentist "));
        QVERIFY(!QFileInfo::exists(plain));
        QVERIFY(QFileInfo::exists(named));
        QCOMPARE(s->page().currentfile, named);
        QCOMPARE(s->page().extrainfo.specialname, QStringLiteral("Dentist"));
        QCOMPARE(s->entryTree().focusedNode().data().toString(), QStringLiteral("13 (Wed) - Dentist"));
        QCOMPARE(s->caption(), QStringLiteral("Daily Diary – Wednesday, March 13, 2024 – Dayloom"));
        // The old plain name still leads to the page through the index, now under its new name.
        QCOMPARE(s->entryIndex().findEntryFile(plain), named);

        // An empty name removes the label and gives the file back its plain name.
        QVERIFY(s->renameEntry(QString()));
        QCOMPARE(QDir(plan("daily")).entryList(QDir::Files), QStringList{"dailydiary 2024-03-13.txt"});
        QCOMPARE(s->page().currentfile, plain);
        QCOMPARE(s->entryTree().focusedNode().data().toString(), QStringLiteral("13 (Wed)"));
        QVERIFY(s->page().extrainfo.specialname.isEmpty());
        QVERIFY(m_messages.shown().isEmpty());
    }

    // A page never saved has no entry to name yet; once saved it has.
    void renameNeverSavedPage()
    {
        auto s = newSession();
        // Rename is offered only once the page has a file.
        QVERIFY(!s->treeMenuState()->rename);
        QVERIFY(!s->renameEntry("Dentist"));
        // The failed rename must not create a file; the folder may be missing or empty.
        QVERIFY(!QDir(plan("daily")).exists() || QDir(plan("daily")).isEmpty());
        typeInto(*s, "teeth");
        QVERIFY(s->save());
        QVERIFY(s->treeMenuState()->rename);
        QVERIFY(s->renameEntry("Dentist"));
        QCOMPARE(s->entryTree().focusedNode().data().toString(), QStringLiteral("13 (Wed) - Dentist"));
        QCOMPARE(QDir(plan("daily")).entryList(QDir::Files), QStringList{"dailydiary 2024-03-13 [-Dentist].txt"});
    }

    void renameThatCannotBeDoneChangesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("messages");
        // "Dentist" would give the name of the file made below, so the rename is refused.
        QTest::newRow("name of another file") << "Dentist" << QStringList{"Problem: cannot modify file on disk"};
        QTest::newRow("a dot") << "Dr. Who" << QStringList{"An entry name cannot contain any of these characters:"};
        QTest::newRow("a bracket") << "a]b" << QStringList{"An entry name cannot contain any of these characters:"};
        QTest::newRow("a slash") << "../x" << QStringList{"An entry name cannot contain any of these characters:"};
    }
    void renameThatCannotBeDoneChangesNothing()
    {
        QFETCH(QString, name);
        const QString plain = savePage(dailydiary, QDate(2024, 3, 13), {}, "mine");
        auto s = newSession();
        // A stray file, made after the page was loaded, has the name the rename would give.
        const QString other = savePage(dailydiary, QDate(2024, 3, 13), "Dentist", "other");
        QVERIFY(!s->renameEntry(name));
        QTEST(m_messages.texts(), "messages");
        QCOMPARE(s->page().currentfile, plain);
        QCOMPARE(s->entryTree().focusedNode().data().toString(), QStringLiteral("13 (Wed)"));
        QVERIFY(QFileInfo::exists(plain));
        QVERIFY(QFileInfo::exists(other));
        QCOMPARE(pageText(*s), QStringLiteral("mine"));
    }

    void deleteEntryOnShow()
    {
        const QString file = savePage(dailydiary, QDate(2024, 2, 10));
        auto s = newSession();
        QSignalSpy status(s.get(), &Session::statusMessage);
        QSignalSpy marks(s.get(), &Session::calendarMarksChanged);
        s->showPickedDate(QDate(2024, 2, 10));
        QCOMPARE(pageText(*s), QStringLiteral("saved"));
        QVERIFY(s->treeMenuState()->remove);
        // The answer true confirms the deletion prompt.
        m_messages.setNextAnswer(true);
        s->deleteEntry();
        QCOMPARE(m_messages.shown().size(), 1);
        QCOMPARE(m_messages.shown().first().message, QStringLiteral("Are you sure you want to delete this entry?"));
        // The detail names the entry by its short date.
        QCOMPARE(m_messages.shown().first().detail, QStringLiteral("\"2/10/24\""));
        QVERIFY(!QFileInfo::exists(file));
        QCOMPARE(pageText(*s), QString());
        // The page stays on the same date, now empty, with the file name it would be saved under.
        QCOMPARE(s->page().pagedate, QDate(2024, 2, 10));
        QCOMPARE(s->page().currentfile, plan("daily/dailydiary 2024-02-10.txt"));
        QVERIFY(status.contains(test::status(QStringLiteral("File Deleted"))));
        QVERIFY(!marks.isEmpty());
        QVERIFY(!s->EntryExists(QDate(2024, 2, 10)));
        // The month node stays, now with no days under it.
        QCOMPARE(dump(s->entryTree()), QStringList{"2024/February/"});
    }

    void deleteLabelledEntryOfAnotherDate()
    {
        const QString file = savePage(dailydiary, QDate(2024, 3, 5), "Dentist");
        auto s = newSession();
        typeInto(*s, "today");
        s->entryTree().setFocusedNode(s->entryTree().FindDateNode(false, QDate(2024, 3, 5)));
        // Rename is offered only for the entry on show, not for another date.
        QCOMPARE(s->treeMenuState()->rename, false);
        m_messages.setNextAnswer(false);
        // Answered false the first time, so the file stays; the second call deletes it.
        s->deleteEntry();
        QVERIFY(QFileInfo::exists(file));
        m_messages.setNextAnswer(true);
        s->deleteEntry();
        QVERIFY(!QFileInfo::exists(file));
        // Deleting another date's file leaves the page on show and its unsaved draft as they were.
        QCOMPARE(pageText(*s), QStringLiteral("today"));
        QVERIFY(s->grid().isModified());
        QCOMPARE(dump(s->entryTree()), QStringList{"2024/March/"});
    }

    void deleteWithoutFileSaysSo()
    {
        const QString file = savePage(dailydiary, QDate(2024, 3, 5));
        auto s = newSession();
        s->entryTree().setFocusedNode(s->entryTree().FindDateNode(false, QDate(2024, 3, 5)));
        // Gone before the folder's watch told the tree.
        QVERIFY(QFile::remove(file));
        // The node still stands for a file that is gone, so the delete reports it and removes
        // nothing.
        s->deleteEntry();
        QCOMPARE(m_messages.texts(), QStringList{"Cannot find a file for this entry"});
    }

    void popupAppliesToEntriesOnly_data()
    {
        QTest::addColumn<QString>("node");
        QTest::addColumn<bool>("rename");
        QTest::addColumn<bool>("remove");
        // An empty path leaves the index invalid, so no node is focused.
        QTest::newRow("none") << "" << false << false;
        QTest::newRow("year") << "2024" << false << false;
        QTest::newRow("month") << "2024/March" << false << false;
        QTest::newRow("entry on show") << "2024/March/13 (Wed)" << true << true;
        // Another entry can be deleted but not renamed.
        QTest::newRow("other entry") << "2024/March/05 (Tue)" << false << true;
    }
    void popupAppliesToEntriesOnly()
    {
        QFETCH(QString, node);
        savePage(dailydiary, QDate(2024, 3, 5));
        savePage(dailydiary, QDate(2024, 3, 13));
        auto s = newSession();
        QModelIndex index;
        for (const QString &caption : node.split('/', Qt::SkipEmptyParts))
            index = s->entryTree().findNode(index, caption);
        s->entryTree().setFocusedNode(index);
        const auto state = s->treeMenuState();
        QVERIFY(state);
        QTEST(state->rename, "rename");
        QTEST(state->remove, "remove");
        // While loading, no pop-up state is given at all.
        s->setLoading(true);
        QVERIFY(!s->treeMenuState());
    }
};

QTEST_GUILESS_MAIN(TestNavigation)
#include "tst_navigation.moc"
