// A page whose file another program or computer changed meanwhile: a save
// asks before it writes over that change, and each answer keeps what it says.
#include <planner/syncfiles.h>
#include <session/session.h>
#include <support/pagehelpers.h>
#include <support/scriptedfiles.h>
#include <support/scriptedmessages.h>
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
        auto s = test::savedDiary(m_messages, m_files, m_env.planFolder(), QStringLiteral("Dentist"));
        if (!s)
            return nullptr;
        s->grid().setText(1, 4, QStringLiteral("mine"));
        s->grid().setModified(true);
        m_messages.clear();
        return s;
    }

    // What the other computer's Dayloom saved: the same page with another word, same size.
    static void changeOnOtherComputer(const QString &path, const QByteArray &from = "Dentist",
                                      const QByteArray &to = "Plumber")
    {
        QByteArray bytes = test::readFile(path);
        bytes.replace(from, to);
        QVERIFY(test::writeFile(path + QStringLiteral(".tmp"), bytes));
        // Sync tools write beside the file and rename over it.
        QVERIFY(::rename(QFile::encodeName(path + QStringLiteral(".tmp")).constData(),
                         QFile::encodeName(path).constData()) == 0);
    }

    QStringList conflictCopies() const
    {
        QStringList copies;
        for (const QString &name : QDir(m_env.planFolder() + QStringLiteral("/daily")).entryList(QDir::Files)) {
            if (parseConflictCopyName(name))
                copies << name;
        }
        return copies;
    }

private slots:
    void init()
    {
        m_messages.clear();
        QDir(m_env.planFolder()).removeRecursively();
    }

    void saveOverAChangeAsks_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("fileHolds");
        QTest::addColumn<QString>("pageShows");
        QTest::addColumn<bool>("copyKept");
        QTest::newRow("keep both") << int(Session::KeepBoth) << true << "mine"
                                   << "mine" << true;
        QTest::newRow("use the version on disk") << int(Session::UseDiskVersion) << true << "Plumber"
                                                 << "Plumber" << false;
        QTest::newRow("overwrite") << int(Session::Overwrite) << true << "mine"
                                   << "mine" << false;
        QTest::newRow("cancel") << int(Session::CancelSave) << false << "Plumber"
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
        const QString path = s->currentfile;
        changeOnOtherComputer(path);

        m_messages.setNextAnswer(answer);
        QCOMPARE(s->Save1Click(), saved);
        QCOMPARE(m_messages.texts(), QStringList{Session::kChangedOnDisk});
        QCOMPARE(m_messages.shown().first().kind, test::ScriptedMessages::Shown::Choice);
        QVERIFY(test::readFile(path).contains(fileHolds.toLatin1()));
        const bool mine = pageShows == QLatin1String("mine");
        QCOMPARE(s->grid().text(1, 4), mine ? QStringLiteral("mine") : QString());
        QCOMPARE(s->grid().text(1, 3), mine ? QStringLiteral("Dentist") : QStringLiteral("Plumber"));
        QCOMPARE(s->grid().isModified(), answer == Session::CancelSave);
        const QStringList copies = conflictCopies();
        QCOMPARE(copies.size(), copyKept ? 1 : 0);
        if (copyKept) {
            QCOMPARE(parseConflictCopyName(copies.first())->tool, SyncTool::Dayloom);
            QVERIFY(test::readFile(QFileInfo(path).dir().filePath(copies.first())).contains("Plumber"));
        }
        // The next save writes without asking: the file is the page's own again.
        if (saved) {
            s->grid().setText(1, 5, QStringLiteral("later"));
            s->grid().setModified(true);
            m_messages.clear();
            QVERIFY(s->Save1Click());
            QCOMPARE(m_messages.texts(), QStringList());
        }
    }

    void keptVersionMarksTheEntryAndItsPage()
    {
        auto s = editedDiary();
        QVERIFY(s);
        changeOnOtherComputer(s->currentfile);
        m_messages.setNextAnswer(int(Session::KeepBoth));
        QVERIFY(s->Save1Click());
        s->FillTree();
        const QModelIndex entry = s->entryTree().FindDateNode(false, QDate(2024, 3, 13));
        QCOMPARE(entry.data(EntryTree::ImageIndexRole).toInt(), kConflictImage);
        QSignalSpy status(s.get(), &Session::statusMessage);
        QVERIFY(s->reloadPage());
        QVERIFY(status.contains({QStringLiteral("A conflict copy of this page is beside it in the folder")}));
    }

    void onlyAChangedTextAsks_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<bool>("asks");
        QTest::newRow("untouched") << "none" << false;
        QTest::newRow("touched, same bytes") << "touch" << false;
        QTest::newRow("deleted") << "delete" << false;
        QTest::newRow("changed") << "change" << true;
    }
    void onlyAChangedTextAsks()
    {
        QFETCH(QString, meanwhile);
        QFETCH(bool, asks);
        auto s = editedDiary();
        QVERIFY(s);
        const QString path = s->currentfile;
        if (meanwhile == QLatin1String("touch")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
        } else if (meanwhile == QLatin1String("delete")) {
            QVERIFY(QFile::remove(path));
        } else if (meanwhile == QLatin1String("change")) {
            changeOnOtherComputer(path);
        }
        m_messages.setNextAnswer(int(Session::Overwrite));
        QVERIFY(s->Save1Click());
        QCOMPARE(m_messages.texts(), asks ? QStringList{Session::kChangedOnDisk} : QStringList());
        QVERIFY(test::readFile(path).contains("mine"));
    }

    void aFileThatArrivedForANewPageAsks()
    {
        Session s(m_messages, m_files);
        s.plandir = m_env.planFolder();
        s.setClock([] { return QDateTime(QDate(2024, 3, 13), QTime(10, 0)); });
        s.SwitchPlan(dailydiary);
        s.grid().setText(1, 3, QStringLiteral("mine"));
        s.grid().setModified(true);
        // The other computer's page for the day arrives before the first save here.
        QVERIFY(QDir().mkpath(QFileInfo(s.currentfile).path()));
        Session other(m_messages, m_files);
        other.plandir = m_env.planFolder() + QStringLiteral("-other");
        QVERIFY(QDir().mkpath(other.plandir));
        other.setClock([] { return QDateTime(QDate(2024, 3, 13), QTime(10, 0)); });
        other.SwitchPlan(dailydiary);
        other.grid().setText(1, 3, QStringLiteral("theirs"));
        other.grid().setModified(true);
        QVERIFY(other.Save1Click());
        QVERIFY(QFile::copy(other.currentfile, s.currentfile));
        m_messages.clear();

        m_messages.setNextAnswer(int(Session::KeepBoth));
        QVERIFY(s.Save1Click());
        QCOMPARE(m_messages.texts(), QStringList{Session::kChangedOnDisk});
        QVERIFY(test::readFile(s.currentfile).contains("mine"));
        QCOMPARE(conflictCopies().size(), 1);
    }

    void thePromptOnLeavingAsksToo()
    {
        auto s = editedDiary();
        QVERIFY(s);
        const QString path = s->currentfile;
        changeOnOtherComputer(path);
        // Yes to "save it?", then Cancel to the change on disk: the page stays.
        m_messages.setNextAnswer(mrYes);
        m_messages.setNextAnswer(int(Session::CancelSave));
        s->stepPeriod(1);
        QCOMPARE(m_messages.texts(),
                 (QStringList{QStringLiteral("The current plan has been modified.\rDo you want to save it?"),
                              Session::kChangedOnDisk}));
        QCOMPARE(s->pagedate, QDate(2024, 3, 13));
        QVERIFY(test::readFile(path).contains("Plumber"));
    }

    void anUnmodifiedPageFollowsTheDisk()
    {
        auto s = test::savedDiary(m_messages, m_files, m_env.planFolder(), QStringLiteral("Dentist"));
        QVERIFY(s);
        QSignalSpy status(s.get(), &Session::statusMessage);
        changeOnOtherComputer(s->currentfile);
        QTRY_COMPARE(s->grid().text(1, 3), QStringLiteral("Plumber"));
        QVERIFY(!s->grid().isModified());
        QTRY_VERIFY(status.contains({QStringLiteral("Reloaded: the page was changed on disk")}));
        // And again: the watch survives the file being renamed over.
        changeOnOtherComputer(s->currentfile, "Plumber", "Painter");
        QTRY_COMPARE(s->grid().text(1, 3), QStringLiteral("Painter"));
        QCOMPARE(m_messages.texts(), QStringList());
    }

    // A new computer: the kind's folder is not there yet when the page is
    // shown; the sync tool makes it, then brings the page, which is shown.
    void aPageWhoseFolderArrivesLaterFollowsIt()
    {
        Session s(m_messages, m_files);
        s.plandir = m_env.planFolder();
        s.setClock([] { return QDateTime(QDate(2024, 3, 13), QTime(10, 0)); });
        s.SwitchPlan(dailydiary);
        QVERIFY(!QFileInfo::exists(m_env.planFolder() + QStringLiteral("/daily")));
        QVERIFY(QDir().mkpath(m_env.planFolder() + QStringLiteral("/daily")));
        QTest::qWait(500);
        QVERIFY(test::savePage(m_env.planFolder(), dailydiary, QDate(2024, 3, 13), {{{1, 3}, "Dentist"}}));
        QTRY_COMPARE(s.grid().text(1, 3), QStringLiteral("Dentist"));
        QVERIFY(!s.grid().isModified());
    }

    void aModifiedPageKeepsItsTextAndWarns()
    {
        auto s = editedDiary();
        QVERIFY(s);
        QSignalSpy status(s.get(), &Session::statusMessage);
        changeOnOtherComputer(s->currentfile);
        QTRY_VERIFY(status.contains({QStringLiteral("The page was changed on disk: saving will ask what to keep")}));
        QCOMPARE(s->grid().text(1, 4), QStringLiteral("mine"));
        QVERIFY(s->grid().isModified());
        QCOMPARE(m_messages.texts(), QStringList());
        s->grid().setModified(false);
    }

    void aFileDeletedOnDiskLeavesTheTextToBeSavedAgain()
    {
        auto s = test::savedDiary(m_messages, m_files, m_env.planFolder(), QStringLiteral("Dentist"));
        QVERIFY(s);
        const QString path = s->currentfile;
        QVERIFY(QFile::remove(path));
        QTRY_VERIFY(s->grid().isModified());
        QCOMPARE(s->grid().text(1, 3), QStringLiteral("Dentist"));
        QVERIFY(s->Save1Click());
        QCOMPARE(m_messages.texts(), QStringList());
        QVERIFY(test::readFile(path).contains("Dentist"));
    }

    void clearingThePageDoesNotDeleteAChangedFile()
    {
        auto s = editedDiary();
        QVERIFY(s);
        const QString path = s->currentfile;
        changeOnOtherComputer(path);
        for (int row = 0; row < s->grid().rowCount(); ++row)
            for (int column = 0; column < s->grid().columnCount(); ++column)
                if (s->grid().text(column, row) == QLatin1String("Dentist") ||
                    s->grid().text(column, row) == QLatin1String("mine"))
                    s->grid().setText(column, row, QString());
        m_messages.setNextAnswer(int(Session::CancelSave));
        QVERIFY(!s->Save1Click());
        QVERIFY(QFileInfo::exists(path));
    }
};

QTEST_GUILESS_MAIN(TestPageDisk)
#include "tst_pagedisk.moc"
