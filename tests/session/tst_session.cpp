// The road of a page change: save prompt, build, load and save, with every
// question answered by script.
#include <session/session.h>
#include <support/pagehelpers.h>
#include <support/scriptedfiles.h>
#include <support/scriptedmessages.h>
#include <support/testenv.h>

#include <QSignalSpy>
#include <QtTest>

using namespace dayloom;

using test::kModified;

// Each slot builds its own Session against a shared scripted message box and file dialog, so every
// question a page change asks is answered in advance through m_messages or m_files, and every
// shown text can be compared afterwards.
class TestSession : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;
    // Records every message the session shows and replies with the answer set by setNextAnswer.
    // init clears it so one test's texts never carry into the next.
    test::ScriptedMessages m_messages;
    // Acts as the file dialog. setNextFileName gives the name the next save or open dialog
    // returns, and lastFolder and lastFilter record what the dialog was asked with. With no name
    // set, the dialog ends the save silently, as the cancelled row of undatedSaveAsksForAName
    // relies on.
    test::ScriptedFiles m_files;
    // The fixed now the session's clock returns, a Wednesday at 10:00. The weekly page saved from
    // this time opens dated Monday 2024-03-11 in openingADatedFileSwitchesKindAndDate.
    QDateTime m_now{QDate(2024, 3, 13), QTime(10, 0)};

    // The clock lambda captures this and reads m_now on each call, so a test that changes m_now
    // first, as switchPlanHonoursTheStartHour does, gets that time. No plan kind is chosen here,
    // so callers call SwitchPlan themselves.
    std::unique_ptr<Session> newSession()
    {
        auto session = std::make_unique<Session>(m_messages, m_files);
        session->setPlanFolder(m_env.planFolder());
        session->setClock([this] { return m_now; });
        return session;
    }
    // Joins a path below the plan folder. For example, plan("daily") is the daily diary's folder.
    QString plan(const QString &relative) const { return m_env.planFolder() + QStringLiteral("/") + relative; }

private slots:
    // Every test starts with no messages, no scripted file names, the default clock and a deleted
    // plan folder. Tests check whether files exist under it; for example, savePromptAnswers
    // expects no diary file unless Yes was answered.
    void init()
    {
        m_messages.clear();
        m_files = test::ScriptedFiles();
        m_now = QDateTime(QDate(2024, 3, 13), QTime(10, 0));
        QDir(m_env.planFolder()).removeRecursively();
        m_env.planFolder();
    }

    // With a start hour of 4, a diary time before 04:00 belongs to the day before. At 01:30 on the
    // 13th the page is the 12th's, and at 04:00 it is the 13th's. The weekly diary at 01:30 keeps
    // the 13th.
    void switchPlanHonoursTheStartHour_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QDate>("pagedate");
        QTest::newRow("diary before the start hour") << int(dailydiary) << QTime(1, 30) << QDate(2024, 3, 12);
        QTest::newRow("diary at the start hour") << int(dailydiary) << QTime(4, 0) << QDate(2024, 3, 13);
        QTest::newRow("other kinds unaffected") << int(weeklydiary) << QTime(1, 30) << QDate(2024, 3, 13);
    }
    void switchPlanHonoursTheStartHour()
    {
        QFETCH(int, kind);
        QFETCH(QTime, time);
        QFETCH(QDate, pagedate);
        m_now = QDateTime(QDate(2024, 3, 13), time);
        auto s = newSession();
        // The start hour is set on this session before SwitchPlan, since the page date, calendar
        // date and file name are all checked right after the switch.
        test::setOption(*s, &SessionOptions::starthour, 4);
        s->SwitchPlan(tplantype(kind));
        QCOMPARE(s->page().pagedate, pagedate);
        QCOMPARE(s->calendarDate(), pagedate);
        QCOMPARE(s->page().currentfile, MakeFname(s->page().plandir, tplantype(kind), pagedate));
        QCOMPARE(s->page().plantitle, planTitle(tplantype(kind)));
        QVERIFY(!s->grid().isModified());
    }

    // One row for each button of the save prompt. Yes writes the diary file and switches, No
    // switches and drops the edit, and Cancel stays on the diary page with its text.
    void savePromptAnswers_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("switched");
        QTest::addColumn<bool>("saved");
        QTest::newRow("yes saves and goes on") << mrYes << true << true;
        QTest::newRow("no goes on without saving") << mrNo << true << false;
        QTest::newRow("cancel stays") << mrCancel << false << false;
    }
    void savePromptAnswers()
    {
        QFETCH(int, answer);
        QFETCH(bool, switched);
        QFETCH(bool, saved);
        auto s = newSession();
        s->SwitchPlan(dailydiary);
        // The daily folder is made here so that a Yes answer can write the file.
        // newDiaryThroughThePromptMakesItsFolder covers the save without it.
        QVERIFY(QDir().mkpath(plan("daily")));
        s->grid().setText(1, 3, QStringLiteral("Dentist"));
        s->grid().setModified(true);
        m_messages.setNextAnswer(answer);
        s->SwitchPlan(notespage);
        // The prompt shows exactly once whatever the answer, because the grid was marked modified
        // before the switch.
        QCOMPARE(m_messages.texts(), QStringList{kModified});
        QCOMPARE(s->page().currentplan, switched ? notespage : dailydiary);
        QCOMPARE(QFileInfo::exists(plan("daily/dailydiary 2024-03-13.txt")), saved);
        // Only after Cancel does the grid still hold the unsaved edit. After a switch, it shows
        // the notes page instead.
        if (!switched)
            QCOMPARE(s->grid().text(1, 3), QStringLiteral("Dentist"));
    }

    // Switching to the same kind, or away from an unmodified page, shows nothing. The cash book
    // was never saved, so it has no file name.
    void unmodifiedPageSwitchesWithoutAsking()
    {
        auto s = newSession();
        s->SwitchPlan(dailydiary);
        s->SwitchPlan(dailydiary);
        s->SwitchPlan(cashbook);
        QVERIFY(m_messages.shown().isEmpty());
        QCOMPARE(s->page().currentfile, QString());
    }

    void newDiaryThroughThePromptMakesItsFolder()
    {
        // Yes in the prompt saves as "Save" does, the kind's folder made on the way.
        auto s = newSession();
        s->SwitchPlan(dailydiary);
        s->grid().setText(1, 3, QStringLiteral("Dentist"));
        s->grid().setModified(true);
        m_messages.setNextAnswer(mrYes);
        s->SwitchPlan(notespage);
        QCOMPARE(m_messages.texts(), QStringList{kModified});
        QCOMPARE(s->page().currentplan, notespage);
        QVERIFY(QFileInfo::exists(plan("daily/dailydiary 2024-03-13.txt")));
    }

    // A plain file named daily blocks making the kind's folder. The Yes save then fails with
    // "Cannot create folder", the switch is abandoned, and the edit stays marked modified. The
    // last line removes the blocking file.
    void aPromptSaveThatFailsStaysOnThePage()
    {
        auto s = newSession();
        s->SwitchPlan(dailydiary);
        QDir(plan("daily")).removeRecursively();
        QVERIFY(test::writeFile(plan("daily"), "not a folder"));
        s->grid().setText(1, 3, QStringLiteral("Dentist"));
        s->grid().setModified(true);
        m_messages.setNextAnswer(mrYes);
        s->SwitchPlan(notespage);
        QCOMPARE(m_messages.texts(), (QStringList{kModified, "Cannot create folder"}));
        QCOMPARE(s->page().currentplan, dailydiary);
        QVERIFY(s->grid().isModified());
        QFile::remove(plan("daily"));
    }

    // A labelled file for the 13th already exists in the daily folder. The page is then written
    // and loaded from a file outside it, so save must refuse to add a second file for that date
    // and name the existing one. The messages are cleared so that only the refusal is compared.
    void datedSaveRefusesASecondFileForTheDate()
    {
        QVERIFY(test::writeFile(plan("daily/dailydiary 2024-03-13 [-Dentist].txt"), "DL\r\n\r\ndailydiary\r\n"));
        auto s = newSession();
        // Opened from elsewhere, the page points at another file of the same date.
        const QString elsewhere = m_env.home() + "/dailydiary 2024-03-13.txt";
        s->SwitchPlan(notespage);
        s->SwitchPlan(dailydiary);
        s->grid().setText(1, 3, QStringLiteral("x"));
        QVERIFY(s->writeplan(elsewhere));
        QVERIFY(s->loadplan(elsewhere, QDate(2024, 3, 13)));
        m_messages.clear();
        QVERIFY(!s->save());
        QCOMPARE(m_messages.texts(),
                 QStringList{"Cannot save file.  Another file already exists for this date.\r\rIt's name is:\r" +
                             plan("daily/dailydiary 2024-03-13 [-Dentist].txt")});
    }

    // The second session finds the labelled file for today on SwitchPlan and takes its label as
    // specialname. The caption still shows the date, not the label. Save writes back under the
    // same name, leaving exactly one file in the folder.
    void labelledEntryLoadsAndSavesUnderItsOwnName()
    {
        const QString labelled = plan("daily/dailydiary 2024-03-13 [-Dentist].txt");
        QVERIFY(QDir().mkpath(plan("daily")));
        auto s = newSession();
        s->SwitchPlan(dailydiary);
        s->grid().setText(1, 3, QStringLiteral("Teeth"));
        QVERIFY(s->writeplan(labelled));
        auto t = newSession();
        t->SwitchPlan(dailydiary);
        QCOMPARE(t->page().currentfile, labelled);
        QCOMPARE(t->page().extrainfo.specialname, QStringLiteral("Dentist"));
        QCOMPARE(t->grid().text(1, 3), QStringLiteral("Teeth"));
        QCOMPARE(t->caption(), QStringLiteral("Daily Diary – Wednesday, March 13, 2024 – Dayloom"));
        t->grid().setText(1, 4, QStringLiteral("more"));
        QVERIFY(t->save());
        QCOMPARE(QDir(plan("daily")).entryList(QDir::Files), QStringList{"dailydiary 2024-03-13 [-Dentist].txt"});
    }

    // Only a name ending in .txt, in any case, is accepted, and a name with no extension gets .txt
    // added: "Budget" becomes "Budget.txt". "Budget.txt.bak" is refused because .txt must come
    // last.
    void undatedSaveAsksForAName_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("no extension") << "Budget" << "Budget.txt" << QStringList();
        QTest::newRow("txt in capitals") << "Budget.TXT" << "Budget.TXT" << QStringList();
        QTest::newRow("other extension")
            << "Budget.doc" << "" << QStringList{"Cannot save with this filename. The filename must end in .TXT"};
        QTest::newRow("txt not at the end")
            << "Budget.txt.bak" << "" << QStringList{"Cannot save with this filename. The filename must end in .TXT"};
        QTest::newRow("cancelled") << "" << "" << QStringList();
    }
    void undatedSaveAsksForAName()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        QFETCH(QStringList, messages);
        auto s = newSession();
        s->SwitchPlan(monthlybudget);
        s->grid().setText(1, 2, QStringLiteral("100"));
        if (!chosen.isEmpty())
            m_files.setNextFileName(m_env.home() + "/" + chosen);
        QCOMPARE(s->save(), !written.isEmpty());
        // The dialog opens in the page's plan folder with a txt filter in every row, including the
        // refused and cancelled ones.
        QCOMPARE(m_files.lastFolder, s->page().plandir);
        QCOMPARE(m_files.lastFilter, QStringLiteral("TXT files (*.txt)"));
        QCOMPARE(m_messages.texts(), messages);
        // After a save, the title gains the file's base name after a colon, as in "Monthly Budget
        // : Budget", while the caption uses the file name.
        if (!written.isEmpty()) {
            QVERIFY(QFileInfo::exists(m_env.home() + "/" + written));
            QCOMPARE(s->page().plantitle, QStringLiteral("Monthly Budget : Budget"));
            // An undated page's window is named after its file.
            QCOMPARE(s->caption(), written + QStringLiteral(" – Dayloom"));
        } else {
            QCOMPARE(s->caption(), QStringLiteral("Monthly Budget – Dayloom"));
        }
    }

    // The existing file triggers the overwrite question. No leaves "keep" untouched and makes save
    // return false. The name is scripted again for the second dialog, and Yes overwrites the file
    // with a plan that starts with "DL\r\n".
    void overwritingAsksFirst()
    {
        const QString path = m_env.home() + "/Existing.txt";
        QVERIFY(test::writeFile(path, "keep"));
        auto s = newSession();
        s->SwitchPlan(notespage);
        s->grid().setText(0, 1, QStringLiteral("x"));
        m_files.setNextFileName(path);
        m_messages.setNextAnswer(mrNo);
        QVERIFY(!s->save());
        QCOMPARE(m_messages.texts(),
                 QStringList{"A file with this name already exists.\rAre you sure you want to Overwrite it?"});
        QCOMPARE(test::readFile(path), QByteArray("keep"));
        m_files.setNextFileName(path);
        m_messages.setNextAnswer(mrYes);
        QVERIFY(s->save());
        QVERIFY(test::readFile(path).startsWith("DL\r\n"));
    }

    // Pointing the session at a folder that does not exist makes save stop with a message that
    // names the page's plandir.
    void missingPlanFolderStopsTheSave()
    {
        auto s = newSession();
        s->SwitchPlan(notespage);
        s->setPlanFolder(m_env.home() + "/nowhere");
        QVERIFY(!s->save());
        QCOMPARE(m_messages.texts(), QStringList{"Save folder does not exist\r\r" + s->page().plandir});
    }

    // A weekly page saved in the week of 13 March is opened from a session on the cash book. Kind,
    // file and date come from the file, and the date is that week's Monday, the 11th.
    void openingADatedFileSwitchesKindAndDate()
    {
        auto s = newSession();
        s->SwitchPlan(weeklydiary);
        s->grid().setText(0, 3, QStringLiteral("Plan"));
        QVERIFY(s->save());
        const QString file = s->page().currentfile;

        auto t = newSession();
        t->SwitchPlan(cashbook);
        QSignalSpy recent(t.get(), &Session::recentFileLeft);
        m_files.setNextFileName(file);
        t->open();
        QCOMPARE(t->page().currentplan, weeklydiary);
        QCOMPARE(t->page().currentfile, file);
        QCOMPARE(t->page().pagedate, QDate(2024, 3, 11));
        QCOMPARE(t->calendarDate(), QDate(2024, 3, 11));
        QCOMPARE(t->grid().text(0, 3), QStringLiteral("Plan"));
        QCOMPARE(recent.count(), 0); // the cash book was never saved
    }

    // Leaving an undated page that has a file emits recentFileLeft once, carrying that file's
    // path.
    void leavingASavedUndatedPageRemembersIt()
    {
        auto s = newSession();
        s->SwitchPlan(todolist);
        s->grid().setText(0, 1, QStringLiteral("x"));
        m_files.setNextFileName(m_env.home() + "/todo.txt");
        QVERIFY(s->save());
        QSignalSpy recent(s.get(), &Session::recentFileLeft);
        s->SwitchPlan(dailydiary);
        QCOMPARE(recent.count(), 1);
        QCOMPARE(recent.at(0).at(0).toString(), m_env.home() + "/todo.txt");
    }

    void clearingKeepsThePagesFileAndMarksItModified()
    {
        auto s = newSession();
        s->SwitchPlan(notespage);
        s->grid().setText(0, 1, QStringLiteral("x"));
        m_files.setNextFileName(m_env.home() + "/notes.txt");
        QVERIFY(s->save());
        // The clear confirmation is answered with false, which leaves the text as it was. The next
        // call answers true, which empties the grid and marks it modified but keeps currentfile.
        m_messages.setNextAnswer(false);
        s->clearPage();
        QCOMPARE(s->grid().text(0, 1), QStringLiteral("x"));
        m_messages.setNextAnswer(true);
        s->clearPage();
        QCOMPARE(s->grid().text(0, 1), QString());
        QVERIFY(s->grid().isModified());
        QCOMPARE(s->page().currentfile, m_env.home() + "/notes.txt");
    }
};

// The session tests use no widgets, so they run without a GUI application.
QTEST_GUILESS_MAIN(TestSession)
#include "tst_session.moc"
