/*
 * Tests how conflict-copy names are recognised. parseConflictCopyName splits a name into the page
 * it copies, the sync tool, the date, the time and the origin. pageNameOfCopy peels every layer of
 * copy back to the page, makeConflictCopyName builds the program's own copy name, and
 * isSyncTemporaryName separates sync tools' work files from pages. Data rows list accepted names
 * with their expected parts, and names each function must refuse. The own-copy test feeds
 * makeConflictCopyName's output back into the parser, so naming and recognising stay in step.
 */
#include <planner/syncfiles.h>
#include <support/testenv.h>

#include <QtTest>

using namespace dayloom;

// Registers SyncTool as a metatype so it can serve as a QTest data column and be compared with
// QCOMPARE.
Q_DECLARE_METATYPE(dayloom::SyncTool)

class TestSyncFiles : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

private slots:
    void conflictCopiesNameTheirPage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("original");
        QTest::addColumn<SyncTool>("tool");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("origin");
        // Unless a row says otherwise, every name carries this same date and quarter-past time.
        const QDate day(2024, 3, 13);
        const QTime quarterPast(18, 15, 0);

        // The SyncTool::Syncthing form puts ".sync-conflict-", then eight date digits, six time
        // digits and a device part, before the extension; the device part becomes origin.
        QTest::newRow("Syncthing") << "dailydiary 2024-03-13.sync-conflict-20240313-181500-ABCDEFG.txt"
                                   << "dailydiary 2024-03-13.txt" << SyncTool::Syncthing << day << quarterPast
                                   << "ABCDEFG";
        // The tag is looked for before the last extension, so dots earlier in the page name stay
        // in originalName.
        QTest::newRow("Syncthing, several dots") << "a.b.sync-conflict-20240313-181500-X2.txt"
                                                 << "a.b.txt" << SyncTool::Syncthing << day << quarterPast << "X2";
        QTest::newRow("Syncthing, bracket label")
            << "dailydiary 2024-03-13 [-Dentist].sync-conflict-20240313-181500-ABCDEFG.txt"
            << "dailydiary 2024-03-13 [-Dentist].txt" << SyncTool::Syncthing << day << quarterPast << "ABCDEFG";
        QTest::newRow("Syncthing, dash label")
            << "dailydiary 2024-03-13 -Dentist.sync-conflict-20240313-181500-ABCDEFG.txt"
            << "dailydiary 2024-03-13 -Dentist.txt" << SyncTool::Syncthing << day << quarterPast << "ABCDEFG";
        QTest::newRow("Syncthing, parentheses and letters beyond ASCII")
            << "Café (privé) 日本.sync-conflict-20240313-181500-ABCDEFG.txt"
            << "Café (privé) 日本.txt" << SyncTool::Syncthing << day << quarterPast << "ABCDEFG";
        // The extension keeps its capitals in originalName, so the copy leads back to the exact
        // page name.
        QTest::newRow("Syncthing, extension in capitals")
            << "notes.sync-conflict-20240313-181500-ABCDEFG.TXT"
            << "notes.TXT" << SyncTool::Syncthing << day << quarterPast << "ABCDEFG";
        // A device part of DAYLOOM marks the program's own copy; the expected date comes from the
        // tag, not from the date inside the page name.
        QTest::newRow("Dayloom's own") << "dailydiary 2024-03-13.sync-conflict-20261213-181500-DAYLOOM.txt"
                                       << "dailydiary 2024-03-13.txt" << SyncTool::Dayloom << QDate(2026, 12, 13)
                                       << quarterPast << "DAYLOOM";

        // The SyncTool::Nextcloud form puts " (conflicted copy [user ]date time)" before the
        // extension; the user, which may contain blanks, becomes origin and is empty when absent.
        QTest::newRow("Nextcloud") << "dailydiary 2024-03-13 (conflicted copy 2024-03-13 181500).txt"
                                   << "dailydiary 2024-03-13.txt" << SyncTool::Nextcloud << day << quarterPast << "";
        QTest::newRow("Nextcloud, user with blanks")
            << "dailydiary 2024-03-13 (conflicted copy Ann Smith 2024-03-13 181500).txt"
            << "dailydiary 2024-03-13.txt" << SyncTool::Nextcloud << day << quarterPast << "Ann Smith";
        // Parentheses earlier in the name belong to the page and are kept; only the final group is
        // the tag.
        QTest::newRow("Nextcloud, parentheses in the name")
            << "Über (privat) [-Zahnarzt] (conflicted copy 2024-03-13 181500).txt"
            << "Über (privat) [-Zahnarzt].txt" << SyncTool::Nextcloud << day << quarterPast << "";
        // The older underscore form carries a date and time but no origin.
        QTest::newRow("Nextcloud, old clients")
            << "dailydiary 2024-03-13_conflict-20240313-181500.txt"
            << "dailydiary 2024-03-13.txt" << SyncTool::Nextcloud << day << quarterPast << "";

        // The SyncTool::Dropbox form carries only a date, so time is expected invalid, and origin
        // is the text before the possessive.
        QTest::newRow("Dropbox") << "dailydiary 2024-03-13 (Ann's MacBook Pro's conflicted copy 2024-03-13).txt"
                                 << "dailydiary 2024-03-13.txt" << SyncTool::Dropbox << day << QTime()
                                 << "Ann's MacBook Pro";
        // A counter such as "(1)" after the group, or "(2)" inside it, is dropped.
        QTest::newRow("Dropbox, numbered after")
            << "dailydiary 2024-03-13 (Ann's conflicted copy 2024-03-13) (1).txt"
            << "dailydiary 2024-03-13.txt" << SyncTool::Dropbox << day << QTime() << "Ann";
        QTest::newRow("Dropbox, numbered inside")
            << "dailydiary 2024-03-13 (Ann's conflicted copy 2024-03-13 (2)).txt"
            << "dailydiary 2024-03-13.txt" << SyncTool::Dropbox << day << QTime() << "Ann";
        // The typographic apostrophe is accepted like the plain one.
        QTest::newRow("Dropbox, typographic apostrophe") << "notes (Ann’s conflicted copy 2024-03-13).txt"
                                                         << "notes.txt" << SyncTool::Dropbox << day << QTime() << "Ann";
        QTest::newRow("Dropbox, parentheses in the name")
            << "Budget (2024) (Ann's conflicted copy 2024-03-13).txt"
            << "Budget (2024).txt" << SyncTool::Dropbox << day << QTime() << "Ann";

        // Only the outermost layer is parsed, so originalName still carries the inner tag; peeling
        // every layer is left to pageNameOfCopy.
        QTest::newRow("copy of a copy") << "notes.sync-conflict-20240313-181500-ABCDEFG (conflicted copy "
                                           "2024-03-13 181500).txt"
                                        << "notes.sync-conflict-20240313-181500-ABCDEFG.txt" << SyncTool::Nextcloud
                                        << day << quarterPast << "";
    }
    void conflictCopiesNameTheirPage()
    {
        QFETCH(QString, name);
        QFETCH(QString, original);
        QFETCH(SyncTool, tool);
        QFETCH(QDate, date);
        QFETCH(QTime, time);
        QFETCH(QString, origin);
        const std::optional<ConflictCopy> copy = parseConflictCopyName(name);
        // A refused name fails here before the fields are compared.
        QVERIFY(copy);
        QCOMPARE(copy->originalName, original);
        QCOMPARE(copy->tool, tool);
        QCOMPARE(copy->date, date);
        QCOMPARE(copy->time, time);
        QCOMPARE(copy->origin, origin);
    }

    void otherNamesAreNoConflictCopies_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("page") << "dailydiary 2024-03-13.txt";
        QTest::newRow("labelled page") << "dailydiary 2024-03-13 [-Dentist].txt";
        QTest::newRow("the word only") << "conflict resolution.txt";
        QTest::newRow("Syncthing's word only") << "my sync-conflict notes.txt";
        QTest::newRow("Nextcloud's words only") << "notes (conflicted copy).txt";
        // Refused because their parts are malformed: seven date digits, a month or day no calendar
        // has, hour 25, an empty device or page name, or a line break inside the name.
        QTest::newRow("Syncthing, short date") << "notes.sync-conflict-2024031-181500-ABCDEFG.txt";
        QTest::newRow("Syncthing, impossible date") << "notes.sync-conflict-20241332-181500-ABCDEFG.txt";
        QTest::newRow("Syncthing, impossible time") << "notes.sync-conflict-20240313-256000-ABCDEFG.txt";
        QTest::newRow("Syncthing, no device") << "notes.sync-conflict-20240313-181500-.txt";
        QTest::newRow("Syncthing, no name") << ".sync-conflict-20240313-181500-ABCDEFG.txt";
        QTest::newRow("Syncthing, line break after the tag") << "notes.sync-conflict-20240313-181500-ABCDEFG\n.txt";
        QTest::newRow("Nextcloud, no time") << "notes (conflicted copy 2024-03-13).txt";
        QTest::newRow("Nextcloud, impossible date") << "notes (conflicted copy 2024-02-30 181500).txt";
        QTest::newRow("Nextcloud, no name") << " (conflicted copy 2024-03-13 181500).txt";
        QTest::newRow("Nextcloud, old form, no time") << "notes_conflict-20240313.txt";
        // Rows that carry the same tags are refused: an empty owner, no possessive, or a time
        // added to the date.
        QTest::newRow("Dropbox, nobody's") << "notes ('s conflicted copy 2024-03-13).txt";
        QTest::newRow("Dropbox, no possessive") << "notes (Ann conflicted copy 2024-03-13).txt";
        QTest::newRow("Dropbox, time-stamped date") << "notes (Ann's conflicted copy 2024-03-13 181500).txt";
        // The tags are only recognised before a .txt extension, so this .ini name is refused, as
        // is a tag followed by a second extension.
        QTest::newRow("not a plan file") << "recent files.sync-conflict-20240313-181500-ABCDEFG.ini";
        QTest::newRow("extension not last") << "notes.sync-conflict-20240313-181500-ABCDEFG.txt.tmp";
        QTest::newRow("empty") << "";
    }
    void otherNamesAreNoConflictCopies()
    {
        QFETCH(QString, name);
        const std::optional<ConflictCopy> copy = parseConflictCopyName(name);
        // On failure the message prints the original name the parser wrongly produced.
        QVERIFY2(!copy, qPrintable(copy ? copy->originalName : QString()));
        // pageNameOfCopy gives an empty string for any name that is not a copy.
        QCOMPARE(pageNameOfCopy(name), QString());
    }

    // A copy of a copy of a page belongs to the page: it is listed and resolved with it.
    void everyLayerOfACopyIsPeeled()
    {
        // A SyncTool::Syncthing tag wrapped in a SyncTool::Nextcloud tag: both layers are removed,
        // leaving the labelled page.
        QCOMPARE(pageNameOfCopy(QStringLiteral("dailydiary 2024-03-13 [-Dentist].sync-conflict-20240313-181500-ABCDEFG"
                                               " (conflicted copy 2024-03-14 090000).txt")),
                 QStringLiteral("dailydiary 2024-03-13 [-Dentist].txt"));
        // A single SyncTool::Dropbox layer peels to the page directly.
        QCOMPARE(pageNameOfCopy(QStringLiteral("notes (Ann's conflicted copy 2024-03-13).txt")),
                 QStringLiteral("notes.txt"));
    }

    void dayloomNamesItsOwnCopies_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("copy");
        // The tag goes before the last extension of the file name, and folders in the path are
        // kept as given.
        QTest::newRow("page") << "dailydiary 2024-03-13.txt"
                              << "dailydiary 2024-03-13.sync-conflict-20261213-181500-DAYLOOM.txt";
        QTest::newRow("labelled page in its folder")
            << "daily/dailydiary 2024-03-13 [-Dentist].txt"
            << "daily/dailydiary 2024-03-13 [-Dentist].sync-conflict-20261213-181500-DAYLOOM.txt";
        QTest::newRow("several dots, capitals") << "/home/ann/Plans/a.b.TXT"
                                                << "/home/ann/Plans/a.b.sync-conflict-20261213-181500-DAYLOOM.TXT";
        // A dot in a folder name is no extension: the tag is appended after "notes".
        QTest::newRow("dotted folder, no extension") << "/home/john.smith/notes"
                                                     << "/home/john.smith/notes.sync-conflict-20261213-181500-DAYLOOM";
        // A leading dot does not start an extension, so the tag follows the whole name.
        QTest::newRow("hidden file") << ".notes"
                                     << ".notes.sync-conflict-20261213-181500-DAYLOOM";
    }
    void dayloomNamesItsOwnCopies()
    {
        QFETCH(QString, path);
        QFETCH(QString, copy);
        // A fixed moment makes the expected names exact; the tag shows it to the second.
        const QDateTime when(QDate(2026, 12, 13), QTime(18, 15, 0));
        QCOMPARE(makeConflictCopyName(path, when), copy);

        // The copy is recognised as Dayloom's and leads back to the page.
        const QString pageName = path.section(u'/', -1);
        // Names that do not end in .txt are not parsed back, matching the refused ".ini" row
        // above.
        if (!pageName.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive))
            return;
        const std::optional<ConflictCopy> parsed = parseConflictCopyName(copy.section(u'/', -1));
        QVERIFY(parsed);
        QCOMPARE(parsed->originalName, pageName);
        QCOMPARE(parsed->tool, SyncTool::Dayloom);
        // The date and time read back from the tag must equal the moment the name was made with.
        QCOMPARE(QDateTime(parsed->date, parsed->time), when);
    }

    void syncToolsWorkFilesAreNoPages_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("temporary");
        // Work files include downloads in progress, folder markers, version folders and their
        // contents, journals with their write-ahead logs, logs, partial uploads, office lock files
        // and a cache folder, whether at the top or inside a sub-folder.
        QTest::newRow("Syncthing download") << ".syncthing.dailydiary 2024-03-13.txt.tmp" << true;
        QTest::newRow("Syncthing download in a sub-folder") << "daily/.syncthing.dailydiary 2024-03-13.txt.tmp" << true;
        QTest::newRow("Syncthing download, Windows") << "daily/~syncthing~dailydiary 2024-03-13.txt.tmp" << true;
        QTest::newRow("Syncthing marker") << ".stfolder" << true;
        QTest::newRow("Syncthing marker folder's content") << ".stfolder/syncthing-folder-4c1e.txt" << true;
        QTest::newRow("Syncthing versions") << ".stversions" << true;
        QTest::newRow("Syncthing old version") << ".stversions/daily/dailydiary 2024-03-13~20240313-181500.txt" << true;
        QTest::newRow("Nextcloud journal") << "._sync_4e2f01a9b3c7.db" << true;
        QTest::newRow("Nextcloud journal's write-ahead log") << ".sync_4e2f01a9b3c7.db-wal" << true;
        QTest::newRow("old Nextcloud journal") << ".csync_journal.db" << true;
        QTest::newRow("Nextcloud log") << ".owncloudsync.log" << true;
        QTest::newRow("Nextcloud download") << "daily/.dailydiary 2024-03-13.txt.~4fa2c1" << true;
        QTest::newRow("partial upload") << "dailydiary 2024-03-13.txt.ocTransferId1234.part" << true;
        QTest::newRow("LibreOffice lock") << ".~lock.budget.ods#" << true;
        QTest::newRow("Dropbox marker") << ".dropbox" << true;
        QTest::newRow("Dropbox cache") << ".dropbox.cache/2024-03-13/dailydiary 2024-03-13.txt" << true;

        QTest::newRow("page") << "daily/dailydiary 2024-03-13.txt" << false;
        QTest::newRow("labelled page") << "dailydiary 2024-03-13 [-Dentist].txt" << false;
        // Conflict copies are pages, not work files, because the user decides what to do with
        // them.
        QTest::newRow("conflict copy: the user decides")
            << "dailydiary 2024-03-13.sync-conflict-20240313-181500-ABCDEFG.txt" << false;
        // The ignore list starts like a marker but is not a work file and must not be treated as
        // one.
        QTest::newRow("Syncthing ignore list: the user's") << ".stignore" << false;
        QTest::newRow("names alike") << "syncthing notes.txt" << false;
        // Rows that only look like work files: "counterpart" ends in "part" but not ".part",
        // "stversions" lacks the leading dot, and the other names merely share words.
        QTest::newRow("ends like a part") << "daily/counterpart" << false;
        QTest::newRow("a page in a folder named alike") << "stversions/notes.txt" << false;
        QTest::newRow("a hidden page") << ".sync_notes.txt" << false;
        QTest::newRow("words of Dropbox") << "my .dropbox notes.txt" << false;
        QTest::newRow("nothing") << "" << false;
    }
    void syncToolsWorkFilesAreNoPages()
    {
        QFETCH(QString, path);
        QFETCH(bool, temporary);
        // Exact comparison, so work files must be recognised and look-alikes must be rejected.
        QCOMPARE(isSyncTemporaryName(path), temporary);
    }
};

// Builds a main with a QCoreApplication that runs each private slot in turn.
QTEST_GUILESS_MAIN(TestSyncFiles)
#include "tst_syncfiles.moc"
