// A page whose file another program or computer changed meanwhile: a save
// asks before it writes over that change, and each answer keeps what it says.
#include <planner/safewrite.h>
#include <planner/syncfiles.h>
#include <session/session.h>
#include <support/pagehelpers.h>
#include <support/scriptedfiles.h>
#include <support/scriptedmessages.h>
#include <support/smallfilesystem.h>
#include <support/testenv.h>

#include <QSignalSpy>
#include <QtTest>

using namespace dayloom;

class TestPageDisk : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;
    test::ScriptedMessages m_messages;
    test::ScriptedFiles m_files;

    // Today's diary saved with "Dentist", then "mine" typed into it.
    std::unique_ptr<Session> editedDiary()
    {
        // Returns nullptr when test::savedDiary gives no session, so each caller's QVERIFY stops
        // the test.
        auto s = test::savedDiary(m_messages, m_files, m_env.planFolder(), QStringLiteral("Dentist"));
        if (!s)
            return nullptr;
        // "mine" goes into cell (1, 4), apart from the saved word that the tests read at (1, 3),
        // so each version's text can be told apart.
        s->grid().setText(1, 4, QStringLiteral("mine"));
        s->grid().setModified(true);
        // Clears the messages from the first save, so a test sees only its own.
        m_messages.clear();
        return s;
    }

    // What the other computer's Dayloom saved: the same page with another word, same size.
    static void changeOnOtherComputer(const QString &path, const QByteArray &from = "Dentist",
                                      const QByteArray &to = "Plumber")
    {
        // "Dentist", "Plumber" and "Painter" are all 7 bytes, so the file keeps its length and
        // only its bytes differ. After the rename the page's path names a new file, as when a sync
        // tool delivers one.
        QByteArray bytes = test::readFile(path);
        bytes.replace(from, to);
        QVERIFY(test::writeFile(path + QStringLiteral(".tmp"), bytes));
        // Sync tools write beside the file and rename over it.
        QVERIFY(::rename(QFile::encodeName(path + QStringLiteral(".tmp")).constData(),
                         QFile::encodeName(path).constData()) == 0);
    }

    // Lists the files in the daily folder that parseConflictCopyName accepts. An empty argument
    // means the test's own plan folder.
    QStringList conflictCopies(const QString &planFolder = {}) const
    {
        QStringList copies;
        const QString folder = (planFolder.isEmpty() ? m_env.planFolder() : planFolder) + QStringLiteral("/daily");
        for (const QString &name : QDir(folder).entryList(QDir::Files)) {
            if (parseConflictCopyName(name))
                copies << name;
        }
        return copies;
    }

    // The other computer gives the entry a label: its file is renamed (and here its text changed too).
    static QString renameOnOtherComputer(const QString &path)
    {
        // The text is changed under the old name first, then the file is moved to the labelled
        // name.
        const QString renamed = withLabel(path, TExtraFileInfo{-1, QStringLiteral("Holiday")});
        // QVERIFY returns from the function it is in, which must then return void. The lambda
        // gives it such a function inside one that returns a QString.
        [&] {
            changeOnOtherComputer(path);
            QVERIFY(QFile::rename(path, renamed));
        }();
        return renamed;
    }

public:
    // Runs once, before QTEST_GUILESS_MAIN creates the application object, and enters the private
    // mount namespace through the test helper.
    static void initMain() { test::enterPrivateMountNamespace(); }

private slots:
    void init()
    {
        m_messages.clear();
        // Every test starts from an empty plan folder, so conflict copies and renamed files from
        // earlier tests cannot be counted.
        QDir(m_env.planFolder()).removeRecursively();
    }

    // A save that found the disk full left an empty file and said "Saved";
    // the watcher then showed that empty file. Now the file stays as it was,
    // the person is told why, and the edit stays on show, still to be saved.
    void aSaveOnAFullDiskKeepsTheFileAndTheEdit_data()
    {
        // An answer of -1 means the file was not changed on disk, so the save asks no question
        // first.
        QTest::addColumn<int>("answer"); // to the change on disk; -1: nothing changed on disk
        QTest::addColumn<int>("leave");  // bytes left free
        QTest::addColumn<QString>("failure");
        QTest::newRow("save") << -1 << 0 << "Cannot write file";
        // With 4096 bytes free, the conflict copy fits and the page write is what fails. With 0
        // bytes, copying the disk version fails first and gets its own message.
        QTest::newRow("keep both, room for the copy only") << int(DiskGuard::KeepBoth) << 4096 << "Cannot write file";
        QTest::newRow("keep both, no room") << int(DiskGuard::KeepBoth) << 0 << "Cannot keep the version on disk";
        QTest::newRow("overwrite") << int(DiskGuard::Overwrite) << 0 << "Cannot write file";
    }
    void aSaveOnAFullDiskKeepsTheFileAndTheEdit()
    {
        QFETCH(int, answer);
        QFETCH(int, leave);
        QFETCH(QString, failure);
        test::SmallFileSystem fs;
        DAYLOOM_REQUIRE_SMALL_FILESYSTEM(fs);
        const QString plans = fs.path() + QStringLiteral("/plans");
        QVERIFY(QDir().mkpath(plans));
        auto s = test::savedDiary(m_messages, m_files, plans, QStringLiteral("Dentist"));
        QVERIFY(s);
        const QString path = s->page().currentfile;
        // A small edit: it fits in what a file's buffer holds before the disk is asked.
        s->grid().setText(1, 4, QStringLiteral("mine"));
        s->grid().setModified(true);
        // Only rows with an answer change the file on disk, so only they meet the question.
        if (answer >= 0)
            changeOnOtherComputer(path);
        // Taken after the change on disk, so the check below holds the file to what was there when
        // the save began.
        const QByteArray before = test::readFile(path);
        // Fills the small file system until "leave" bytes remain free.
        QVERIFY(fs.fill(leave));
        m_messages.clear();
        if (answer >= 0)
            m_messages.setNextAnswer(answer);
        QSignalSpy status(s.get(), &Session::statusMessage);

        QVERIFY(!s->save());
        // In rows with an answer, the question comes first and then the failure message.
        const QStringList expected =
            answer >= 0 ? QStringList{DiskGuard::changedOnDiskText(), failure} : QStringList{failure};
        QCOMPARE(m_messages.texts(), expected);
        // The last message's detail begins with the disk-full text followed by '\r'.
        QVERIFY(m_messages.shown().last().detail.startsWith(msgDiskFull() + QLatin1Char('\r')));
        // The file on disk is byte for byte what it was before the failed save.
        QCOMPARE(test::readFile(path), before);
        QVERIFY(!status.contains(test::status(QStringLiteral("Saved"))));
        QVERIFY(status.contains(test::status(QStringLiteral("Not saved"), StatusKind::Problem)));
        // Nothing half-written nor a copy of a save that did not happen is left beside the page.
        QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QFileInfo(path).fileName()});
        // The watcher finds nothing to show instead: the edit stays, still modified.
        QTest::qWait(500);
        // Read after the half-second wait, so any reload by the watcher would have replaced
        // "mine".
        QCOMPARE(s->grid().text(1, 4), QStringLiteral("mine"));
        QVERIFY(s->grid().isModified());

        // With room again, the same answer is queued and the save must now succeed.
        fs.unfill();
        m_messages.clear();
        if (answer >= 0)
            m_messages.setNextAnswer(answer);
        QVERIFY(s->save());
        QVERIFY(test::readFile(path).contains("mine"));
        // The KeepBoth rows end with one conflict copy, because the failed first save left none
        // behind. For the "Save" and "Overwrite" rows the count is 0.
        QCOMPARE(conflictCopies(plans).size(), answer == DiskGuard::KeepBoth ? 1 : 0);
    }

    // A sync tool can carry a link in place of a page's file. Save and "Keep
    // both" wrote through it (over a file elsewhere, or that file copied into
    // the plan folder); now nothing is written, and the person is told what is there.
    void aLinkOrFolderInThePlaceOfThePageIsNotWrittenThrough_data()
    {
        QTest::addColumn<QString>("found");
        QTest::addColumn<QString>("message");
        QTest::newRow("link to a file outside") << "outside" << DiskGuard::pageFileIsLinkText();
        QTest::newRow("link to a file inside") << "inside" << DiskGuard::pageFileIsLinkText();
        QTest::newRow("dangling link") << "dangling" << DiskGuard::pageFileIsLinkText();
        QTest::newRow("folder") << "folder" << DiskGuard::pageFileIsFolderText();
    }
    void aLinkOrFolderInThePlaceOfThePageIsNotWrittenThrough()
    {
        QFETCH(QString, found);
        QFETCH(QString, message);
        auto s = editedDiary();
        QVERIFY(s);
        const QString path = s->page().currentfile;
        const QString outside = m_env.home() + QStringLiteral("/outside.txt");
        const QString inside = m_env.planFolder() + QStringLiteral("/notes.txt");
        // The home folder is not cleared by init, so a file from an earlier row is removed first.
        QFile::remove(outside);
        // The page file is removed, so its path is free for the link or the folder.
        QVERIFY(QFile::remove(path));
        QString target;
        if (found == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(path));
        } else {
            target = found == QLatin1String("inside") ? inside : outside;
            if (found != QLatin1String("dangling"))
                QVERIFY(test::writeFile(target, "someone else's words"));
            // Makes a symbolic link at the page's path that points to the target. In the
            // "dangling" row the target does not exist.
            QVERIFY(QFile::link(target, path));
        }
        // Were a question asked, "Keep both" would copy what the link points to.
        m_messages.setNextAnswer(int(DiskGuard::KeepBoth));

        QVERIFY(!s->save());
        // Only the link or folder message is shown: no question about a change on disk is asked.
        QCOMPARE(m_messages.texts(), QStringList{message});
        // The detail starts with the page's path, and for a link it ends with where the link
        // points.
        QVERIFY(m_messages.shown().first().detail.startsWith(path));
        if (!target.isEmpty()) {
            QVERIFY(m_messages.shown().first().detail.endsWith(QStringLiteral("The link points to: ") + target));
            // The link itself is still in place after the refused save.
            QCOMPARE(pathKind(path), PathKind::Link);
        }
        // A dangling link's target is not created by the save. Other targets keep their own words.
        if (found == QLatin1String("dangling"))
            QVERIFY(!QFileInfo::exists(target));
        else if (!target.isEmpty())
            QCOMPARE(test::readFile(target), QByteArray("someone else's words"));
        QCOMPARE(conflictCopies(), QStringList());
        // The edit stays on show and still modified, so it can be saved once the path is sorted
        // out.
        QCOMPARE(s->grid().text(1, 4), QStringLiteral("mine"));
        QVERIFY(s->grid().isModified());
        // Leaves the session unmodified as the test ends, the same as in
        // aModifiedPageKeepsItsTextAndWarns.
        s->grid().setModified(false);
    }

    // The other computer renamed the page's file (gave the entry a label):
    // saving said "Another file already exists for this date" for ever. Now
    // it asks as for a change on disk, the renamed file being the version on disk.
    void aPageRenamedOnAnotherComputerAsks_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("fileHolds");
        QTest::addColumn<QString>("pageShows");
        QTest::addColumn<bool>("copyKept");
        // KeepBoth writes "mine" to the renamed file and keeps a copy of the "Plumber" version
        // beside it.
        QTest::newRow("keep both") << int(DiskGuard::KeepBoth) << "mine"
                                   << "mine" << true;
        QTest::newRow("use the version on disk") << int(DiskGuard::UseDiskVersion) << "Plumber"
                                                 << "Plumber" << false;
        QTest::newRow("overwrite") << int(DiskGuard::Overwrite) << "mine"
                                   << "mine" << false;
        // After a cancel, the renamed file keeps "Plumber" while the page still shows "mine".
        QTest::newRow("cancel") << int(DiskGuard::CancelSave) << "Plumber"
                                << "mine" << false;
    }
    void aPageRenamedOnAnotherComputerAsks()
    {
        QFETCH(int, answer);
        QFETCH(QString, fileHolds);
        QFETCH(QString, pageShows);
        QFETCH(bool, copyKept);
        auto s = editedDiary();
        QVERIFY(s);
        const QString path = s->page().currentfile;
        const QString renamed = renameOnOtherComputer(path);

        m_messages.setNextAnswer(answer);
        // save returns false only for CancelSave.
        QCOMPARE(s->save(), answer != DiskGuard::CancelSave);
        QCOMPARE(m_messages.texts(), QStringList{DiskGuard::renamedOnDiskText()});
        QCOMPARE(m_messages.shown().first().kind, test::ScriptedMessages::Shown::Choice);
        // The question's detail names the renamed file, which is the version on disk.
        QCOMPARE(m_messages.shown().first().detail, renamed);
        // No answer brings back the file under its old, unlabelled name.
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(test::readFile(renamed).contains(fileHolds.toLatin1()));
        const bool mine = pageShows == QLatin1String("mine");
        // The disk version has nothing at (1, 4), so after UseDiskVersion that cell is empty.
        QCOMPARE(s->grid().text(1, 4), mine ? QStringLiteral("mine") : QString());
        // The page stays modified only after a cancel. Every other answer leaves it matching a
        // file.
        QCOMPARE(s->grid().isModified(), answer == DiskGuard::CancelSave);
        const QStringList copies = conflictCopies();
        QCOMPARE(copies.size(), copyKept ? 1 : 0);
        if (copyKept) {
            // The conflict copy's name records the renamed file as its original, and the copy
            // holds "Plumber".
            QCOMPARE(parseConflictCopyName(copies.first())->originalName, QFileInfo(renamed).fileName());
            QVERIFY(test::readFile(QFileInfo(path).dir().filePath(copies.first())).contains("Plumber"));
        }
        if (answer == DiskGuard::CancelSave)
            return;
        // The page belongs to the renamed file, label and all: the next save writes it without a question.
        QCOMPARE(s->page().currentfile, renamed);
        QCOMPARE(s->page().extrainfo.specialname, QStringLiteral("Holiday"));
        s->grid().setText(1, 5, QStringLiteral("later"));
        s->grid().setModified(true);
        m_messages.clear();
        QVERIFY(s->save());
        // No question this time, because the file on disk is the one this session just wrote.
        QCOMPARE(m_messages.texts(), QStringList());
        QVERIFY(test::readFile(renamed).contains("later"));
    }

    void anUnmodifiedPageFollowsARename()
    {
        auto s = test::savedDiary(m_messages, m_files, m_env.planFolder(), QStringLiteral("Dentist"));
        QVERIFY(s);
        QSignalSpy status(s.get(), &Session::statusMessage);
        const QString renamed = renameOnOtherComputer(s->page().currentfile);
        // QTRY_COMPARE polls, because the watcher takes the rename in its own time.
        QTRY_COMPARE(s->page().currentfile, renamed);
        // The reload also brings the text changed on the other computer, and the page is left
        // unmodified.
        QCOMPARE(s->grid().text(1, 3), QStringLiteral("Plumber"));
        QVERIFY(!s->grid().isModified());
        QVERIFY(status.contains(test::status(QStringLiteral("Reloaded: the page's file was renamed on disk"))));
        QCOMPARE(m_messages.texts(), QStringList());
    }

    void saveOverAChangeAsks_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("fileHolds");
        QTest::addColumn<QString>("pageShows");
        QTest::addColumn<bool>("copyKept");
        QTest::newRow("keep both") << int(DiskGuard::KeepBoth) << true << "mine"
                                   << "mine" << true;
        QTest::newRow("use the version on disk") << int(DiskGuard::UseDiskVersion) << true << "Plumber"
                                                 << "Plumber" << false;
        QTest::newRow("overwrite") << int(DiskGuard::Overwrite) << true << "mine"
                                   << "mine" << false;
        // Cancel is the only answer that leaves save returning false.
        QTest::newRow("cancel") << int(DiskGuard::CancelSave) << false << "Plumber"
                                << "mine" << false;
    }
    void saveOverAChangeAsks()
    {
        QFETCH(int, answer);
        QFETCH(bool, saved);
        QFETCH(QString, fileHolds);
        QFETCH(QString, pageShows);
        QFETCH(bool, copyKept);
        auto s = editedDiary();
        QVERIFY(s);
        const QString path = s->page().currentfile;
        changeOnOtherComputer(path);

        m_messages.setNextAnswer(answer);
        QCOMPARE(s->save(), saved);
        QCOMPARE(m_messages.texts(), QStringList{DiskGuard::changedOnDiskText()});
        QCOMPARE(m_messages.shown().first().kind, test::ScriptedMessages::Shown::Choice);
        QVERIFY(test::readFile(path).contains(fileHolds.toLatin1()));
        const bool mine = pageShows == QLatin1String("mine");
        QCOMPARE(s->grid().text(1, 4), mine ? QStringLiteral("mine") : QString());
        // Cell (1, 3) shows "Dentist" while the page keeps its own text, and "Plumber" once the
        // disk version is loaded.
        QCOMPARE(s->grid().text(1, 3), mine ? QStringLiteral("Dentist") : QStringLiteral("Plumber"));
        QCOMPARE(s->grid().isModified(), answer == DiskGuard::CancelSave);
        const QStringList copies = conflictCopies();
        QCOMPARE(copies.size(), copyKept ? 1 : 0);
        if (copyKept) {
            // The copy is named as one made by Dayloom itself, not by a sync tool.
            QCOMPARE(parseConflictCopyName(copies.first())->tool, SyncTool::Dayloom);
            QVERIFY(test::readFile(QFileInfo(path).dir().filePath(copies.first())).contains("Plumber"));
        }
        // The next save writes without asking: the file is the page's own again.
        if (saved) {
            s->grid().setText(1, 5, QStringLiteral("later"));
            s->grid().setModified(true);
            m_messages.clear();
            QVERIFY(s->save());
            QCOMPARE(m_messages.texts(), QStringList());
        }
    }

    void keptVersionMarksTheEntryAndItsPage()
    {
        auto s = editedDiary();
        QVERIFY(s);
        changeOnOtherComputer(s->page().currentfile);
        m_messages.setNextAnswer(int(DiskGuard::KeepBoth));
        QVERIFY(s->save());
        // Rebuilds the entry tree, so it reflects the conflict copy now in the folder.
        s->FillTree();
        const QModelIndex entry = s->entryTree().FindDateNode(false, QDate(2024, 3, 13));
        // The 13 March node carries the conflict image because of the kept copy.
        QCOMPARE(entry.data(EntryTree::ImageIndexRole).toInt(), kConflictImage);
        QSignalSpy status(s.get(), &Session::statusMessage);
        // Reloading the page reports the conflict copy in the status line.
        QVERIFY(s->reloadPage());
        QVERIFY(
            status.contains(test::status(QStringLiteral("A conflict copy of this page is beside it in the folder"))));
    }

    void onlyAChangedTextAsks_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<bool>("asks");
        QTest::newRow("untouched") << "none" << false;
        // Only the modification time moves, with the same bytes, and no question is asked. The
        // check looks at content, not time.
        QTest::newRow("touched, same bytes") << "touch" << false;
        // A deleted file is no conflict: the save writes it again without asking.
        QTest::newRow("deleted") << "delete" << false;
        QTest::newRow("changed") << "change" << true;
    }
    void onlyAChangedTextAsks()
    {
        QFETCH(QString, meanwhile);
        QFETCH(bool, asks);
        auto s = editedDiary();
        QVERIFY(s);
        const QString path = s->page().currentfile;
        if (meanwhile == QLatin1String("touch")) {
            QFile file(path);
            // The file is opened only because QFileDevice::setFileTime works on an open file.
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
        } else if (meanwhile == QLatin1String("delete")) {
            QVERIFY(QFile::remove(path));
        } else if (meanwhile == QLatin1String("change")) {
            changeOnOtherComputer(path);
        }
        // Queued for every row, but only the "change" row uses it. Every row ends with "mine" in
        // the file.
        m_messages.setNextAnswer(int(DiskGuard::Overwrite));
        QVERIFY(s->save());
        QCOMPARE(m_messages.texts(), asks ? QStringList{DiskGuard::changedOnDiskText()} : QStringList());
        QVERIFY(test::readFile(path).contains("mine"));
    }

    void aFileThatArrivedForANewPageAsks()
    {
        Session s(m_messages, m_files);
        s.setPlanFolder(m_env.planFolder());
        // Both sessions use the same clock, so each one's currentfile names the file for 13 March.
        s.setClock([] { return QDateTime(QDate(2024, 3, 13), QTime(10, 0)); });
        s.SwitchPlan(dailydiary);
        s.grid().setText(1, 3, QStringLiteral("mine"));
        s.grid().setModified(true);
        // The other computer's page for the day arrives before the first save here.
        QVERIFY(QDir().mkpath(QFileInfo(s.page().currentfile).path()));
        Session other(m_messages, m_files);
        // A separate plan folder for the other session, so its save cannot touch this session's
        // file.
        other.setPlanFolder(m_env.planFolder() + QStringLiteral("-other"));
        QVERIFY(QDir().mkpath(other.page().plandir));
        other.setClock([] { return QDateTime(QDate(2024, 3, 13), QTime(10, 0)); });
        other.SwitchPlan(dailydiary);
        other.grid().setText(1, 3, QStringLiteral("theirs"));
        other.grid().setModified(true);
        QVERIFY(other.save());
        // The other computer's page arrives at this session's path before this session has saved
        // there.
        QVERIFY(QFile::copy(other.page().currentfile, s.page().currentfile));
        m_messages.clear();

        m_messages.setNextAnswer(int(DiskGuard::KeepBoth));
        // Even a page never saved here asks before writing over a file that came meanwhile.
        // KeepBoth leaves one conflict copy.
        QVERIFY(s.save());
        QCOMPARE(m_messages.texts(), QStringList{DiskGuard::changedOnDiskText()});
        QVERIFY(test::readFile(s.page().currentfile).contains("mine"));
        QCOMPARE(conflictCopies().size(), 1);
    }

    void thePromptOnLeavingAsksToo()
    {
        auto s = editedDiary();
        QVERIFY(s);
        const QString path = s->page().currentfile;
        changeOnOtherComputer(path);
        // Yes to "save it?", then Cancel to the change on disk: the page stays.
        m_messages.setNextAnswer(mrYes);
        m_messages.setNextAnswer(int(DiskGuard::CancelSave));
        // Stepping to the next period has to leave the page, and that runs the save prompt.
        s->stepPeriod(1);
        QCOMPARE(m_messages.texts(),
                 (QStringList{QStringLiteral("The current plan has been modified.\rDo you want to save it?"),
                              DiskGuard::changedOnDiskText()}));
        // The cancel keeps the page on 13 March, and the file still holds the other computer's
        // "Plumber".
        QCOMPARE(s->page().pagedate, QDate(2024, 3, 13));
        QVERIFY(test::readFile(path).contains("Plumber"));
    }

    void anUnmodifiedPageFollowsTheDisk()
    {
        auto s = test::savedDiary(m_messages, m_files, m_env.planFolder(), QStringLiteral("Dentist"));
        QVERIFY(s);
        QSignalSpy status(s.get(), &Session::statusMessage);
        changeOnOtherComputer(s->page().currentfile);
        // QTRY_COMPARE waits for the watcher to reload the unmodified page.
        QTRY_COMPARE(s->grid().text(1, 3), QStringLiteral("Plumber"));
        QVERIFY(!s->grid().isModified());
        QTRY_VERIFY(status.contains(test::status(QStringLiteral("Reloaded: the page was changed on disk"))));
        // And again: the watch survives the file being renamed over.
        changeOnOtherComputer(s->page().currentfile, "Plumber", "Painter");
        // The first replacement left the path naming a new file, so this reload shows that the
        // watch moved to it.
        QTRY_COMPARE(s->grid().text(1, 3), QStringLiteral("Painter"));
        QCOMPARE(m_messages.texts(), QStringList());
    }

    // A new computer: the kind's folder is not there yet when the page is
    // shown; the sync tool makes it, then brings the page, which is shown.
    void aPageWhoseFolderArrivesLaterFollowsIt()
    {
        Session s(m_messages, m_files);
        s.setPlanFolder(m_env.planFolder());
        s.setClock([] { return QDateTime(QDate(2024, 3, 13), QTime(10, 0)); });
        s.SwitchPlan(dailydiary);
        // The daily folder does not exist when the page is first shown.
        QVERIFY(!QFileInfo::exists(m_env.planFolder() + QStringLiteral("/daily")));
        QVERIFY(QDir().mkpath(m_env.planFolder() + QStringLiteral("/daily")));
        // The half-second wait lets the watcher notice the new folder before the page file
        // arrives.
        QTest::qWait(500);
        QVERIFY(test::savePage(m_env.planFolder(), dailydiary, QDate(2024, 3, 13), {{{1, 3}, "Dentist"}}));
        QTRY_COMPARE(s.grid().text(1, 3), QStringLiteral("Dentist"));
        // The page loaded from disk is unmodified.
        QVERIFY(!s.grid().isModified());
    }

    void aModifiedPageKeepsItsTextAndWarns()
    {
        auto s = editedDiary();
        QVERIFY(s);
        QSignalSpy status(s.get(), &Session::statusMessage);
        changeOnOtherComputer(s->page().currentfile);
        // A modified page is not reloaded. The status line warns instead, and no dialog is shown.
        QTRY_VERIFY(status.contains(test::status(
            QStringLiteral("The page was changed on disk: saving will ask what to keep"), StatusKind::Problem)));
        QCOMPARE(s->grid().text(1, 4), QStringLiteral("mine"));
        QVERIFY(s->grid().isModified());
        QCOMPARE(m_messages.texts(), QStringList());
        s->grid().setModified(false);
    }

    void aFileDeletedOnDiskLeavesTheTextToBeSavedAgain()
    {
        auto s = test::savedDiary(m_messages, m_files, m_env.planFolder(), QStringLiteral("Dentist"));
        QVERIFY(s);
        const QString path = s->page().currentfile;
        QVERIFY(QFile::remove(path));
        // Once its file is gone, the page is marked modified, so its text can still be saved.
        QTRY_VERIFY(s->grid().isModified());
        QCOMPARE(s->grid().text(1, 3), QStringLiteral("Dentist"));
        // The save writes the file again without asking and restores "Dentist" at the same path.
        QVERIFY(s->save());
        QCOMPARE(m_messages.texts(), QStringList());
        QVERIFY(test::readFile(path).contains("Dentist"));
    }

    void clearingThePageDoesNotDeleteAChangedFile()
    {
        auto s = editedDiary();
        QVERIFY(s);
        const QString path = s->page().currentfile;
        changeOnOtherComputer(path);
        // Empties every cell holding "Dentist" or "mine", so none of the page's typed text is
        // left.
        for (int row = 0; row < s->grid().rowCount(); ++row)
            for (int column = 0; column < s->grid().columnCount(); ++column)
                if (s->grid().text(column, row) == QLatin1String("Dentist") ||
                    s->grid().text(column, row) == QLatin1String("mine"))
                    s->grid().setText(column, row, QString());
        m_messages.setNextAnswer(int(DiskGuard::CancelSave));
        // After the cancel, the file changed on disk is still there.
        QVERIFY(!s->save());
        QVERIFY(QFileInfo::exists(path));
    }
};

QTEST_GUILESS_MAIN(TestPageDisk)
#include "tst_pagedisk.moc"
