// The index of plan file names: listing on a worker ahead of use, and what
// makes it list again.
#include <planner/filenaming.h>
#include <session/entries/entryindex.h>
#include <support/testenv.h>

#include <QSignalSpy>
#include <QtTest>

using namespace dayloom;

class TestEntryIndex : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;
    QString m_folder;

private slots:
    void init()
    {
        m_folder = m_env.home() + QStringLiteral("/plans/daily");
        QDir(m_folder).removeRecursively();
        QVERIFY(QDir().mkpath(m_folder));
        for (const char *name : {"dailydiary 2024-03-14.txt", "dailydiary 2024-03-13 [0-Dentist].txt", "notes.doc",
                                 "dailydiary 2024-03-13.txt"})
            QVERIFY(test::writeFile(m_folder + QLatin1Char('/') + QLatin1String(name), "DL\r\n"));
    }

    void prefetchedListingIsTheListing_data()
    {
        QTest::addColumn<bool>("prefetched");
        QTest::newRow("listed on first use") << false;
        QTest::newRow("listed ahead on a worker") << true;
    }
    void prefetchedListingIsTheListing()
    {
        QFETCH(bool, prefetched);
        EntryIndex index;
        if (prefetched)
            index.prefetch(m_folder + QLatin1Char('/'));
        const QStringList expected{QStringLiteral("dailydiary 2024-03-13 [0-Dentist].txt"),
                                   QStringLiteral("dailydiary 2024-03-13.txt"),
                                   QStringLiteral("dailydiary 2024-03-14.txt")};
        QCOMPARE(index.planFiles(m_folder), expected);
        QCOMPARE(index.findEntryFile(m_folder + QStringLiteral("/dailydiary 2024-03-13.txt")),
                 m_folder + QStringLiteral("/dailydiary 2024-03-13 [0-Dentist].txt"));
        QVERIFY(!index.entryExists(m_env.home() + QStringLiteral("/plans"), dailydiary, QDate(2024, 3, 15)));
    }

    void syncToolsFilesAreNoEntries()
    {
        // Sorted before the page itself ('s' < 't'), a conflict copy once read
        // as the day's entry and stopped its saves.
        for (const char *name :
             {"dailydiary 2024-03-14.sync-conflict-20240314-101500-ABCDEFG.txt",
              "dailydiary 2024-03-14 (conflicted copy 2024-03-14 101500).txt",
              ".syncthing.dailydiary 2024-03-15.txt.tmp", "~syncthing~dailydiary 2024-03-16.txt.tmp"})
            QVERIFY(test::writeFile(m_folder + QLatin1Char('/') + QLatin1String(name), "DL\r\n"));
        EntryIndex index;
        QCOMPARE(index.findEntryFile(m_folder + QStringLiteral("/dailydiary 2024-03-14.txt")),
                 m_folder + QStringLiteral("/dailydiary 2024-03-14.txt"));
        QCOMPARE(FindEntryFile(m_folder + QStringLiteral("/dailydiary 2024-03-14.txt")),
                 m_folder + QStringLiteral("/dailydiary 2024-03-14.txt"));
        QCOMPARE(index.planFiles(m_folder).size(), 3);
        const QString plans = m_env.home() + QStringLiteral("/plans");
        QVERIFY(!index.entryExists(plans, dailydiary, QDate(2024, 3, 15)));
        QVERIFY(!index.entryExists(plans, dailydiary, QDate(2024, 3, 16)));
    }

    void aChangeBeforeFirstUseIsNotLostToTheWorker()
    {
        EntryIndex index;
        index.prefetch(m_folder);
        // The program saves a page before anything asked for the folder: the
        // worker's listing may have been taken before the file was there.
        QVERIFY(test::writeFile(m_folder + QStringLiteral("/dailydiary 2024-03-15.txt"), "DL\r\n"));
        index.invalidate(m_folder);
        QVERIFY(index.entryExists(m_env.home() + QStringLiteral("/plans"), dailydiary, QDate(2024, 3, 15)));
    }

    // A sync tool renaming many pages: the window is told once the folder is
    // listed again, off its thread; until then it answers from the last
    // listing, and then says which names came and went.
    void changesOnDiskAreGatheredAndListedOnAWorker()
    {
        EntryIndex index;
        QSignalSpy changed(&index, &EntryIndex::folderChanged);
        QCOMPARE(index.planFiles(m_folder).size(), 3);
        const quint64 first = index.listingVersion(m_folder);
        QVERIFY(first != 0);
        QVERIFY(!index.planFilesChange(m_folder));
        for (int day = 1; day <= 9; ++day) {
            const QString name = QStringLiteral("/dailydiary 2024-04-0%1.txt").arg(day);
            QVERIFY(test::writeFile(m_folder + name, "DL\r\n"));
        }
        QVERIFY(QFile::rename(m_folder + QStringLiteral("/dailydiary 2024-03-14.txt"),
                              m_folder + QStringLiteral("/dailydiary 2024-03-14 [-Moved].txt")));
        // Not listed again between two keys: the last listing answers.
        QCOMPARE(index.planFiles(m_folder).size(), 3);
        QVERIFY(changed.wait(5000));
        QTest::qWait(3 * EntryIndex::kRefreshDelayMs);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(index.planFiles(m_folder).size(), 12);
        const auto change = index.planFilesChange(m_folder);
        QVERIFY(change);
        QCOMPARE(change->from, first);
        QCOMPARE(change->to, index.listingVersion(m_folder));
        QCOMPARE(change->added.size(), 10);
        QCOMPARE(change->added.first(), QStringLiteral("dailydiary 2024-03-14 [-Moved].txt"));
        QCOMPARE(change->removed, QStringList{QStringLiteral("dailydiary 2024-03-14.txt")});
        // The page to load is looked for on disk whatever the watcher says.
        QVERIFY(QFile::remove(m_folder + QStringLiteral("/dailydiary 2024-04-01.txt")));
        QCOMPARE(index.findEntryFile(m_folder + QStringLiteral("/dailydiary 2024-04-01.txt")), QString());
    }

    void theProgramsOwnChangeIsNotLostToAListingBegunBefore()
    {
        const QString plans = m_env.home() + QStringLiteral("/plans");
        for (const int wait : {0, EntryIndex::kRefreshDelayMs, EntryIndex::kRefreshDelayMs + 20}) {
            EntryIndex index;
            QSignalSpy changed(&index, &EntryIndex::folderChanged);
            QCOMPARE(index.planFiles(m_folder).size(), 3);
            // Another device's page arrives; the program saves one of its own
            // before, while or after the folder is listed again.
            QVERIFY(test::writeFile(m_folder + QStringLiteral("/dailydiary 2024-04-01.txt"), "DL\r\n"));
            QTest::qWait(wait);
            QVERIFY(test::writeFile(m_folder + QStringLiteral("/dailydiary 2024-04-02.txt"), "DL\r\n"));
            index.invalidate(m_folder);
            QVERIFY(index.entryExists(plans, dailydiary, QDate(2024, 4, 2)));
            QVERIFY(changed.wait(5000));
            QTest::qWait(3 * EntryIndex::kRefreshDelayMs);
            QVERIFY(index.entryExists(plans, dailydiary, QDate(2024, 4, 1)));
            QVERIFY(index.entryExists(plans, dailydiary, QDate(2024, 4, 2)));
            QVERIFY(QFile::remove(m_folder + QStringLiteral("/dailydiary 2024-04-01.txt")));
            QVERIFY(QFile::remove(m_folder + QStringLiteral("/dailydiary 2024-04-02.txt")));
        }
    }

    void aMissingFolderIsListedEmpty()
    {
        EntryIndex index;
        const QString missing = m_env.home() + QStringLiteral("/plans/weekly");
        index.prefetch(missing);
        QCOMPARE(index.planFiles(missing), QStringList());
        // Made later, with a page in it: the next question sees it once told.
        QVERIFY(test::writeFile(missing + QStringLiteral("/weeklydiary 2024-03-11 Wk11.txt"), "DL\r\n"));
        index.invalidate(missing);
        QCOMPARE(index.planFiles(missing).size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestEntryIndex)
#include "tst_entryindex.moc"
