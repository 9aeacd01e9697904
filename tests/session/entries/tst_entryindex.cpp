// The index of plan file names: listing on a worker ahead of use, and what
// makes it list again.
#include <planner/filenaming.h>
#include <session/entries/entryindex.h>
#include <support/testenv.h>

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
