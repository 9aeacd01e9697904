// The entry tree model: captions, node lookup, order and fill from file names.
#include <planner/regularfile.h>
#include <session/entries/entrytree.h>
#include <support/pagehelpers.h>
#include <support/scriptedmessages.h>
#include <support/testenv.h>

#include <QAbstractItemModelTester>
#include <QtTest>

#include <algorithm>
#include <iterator>

using namespace dayloom;

namespace {

using test::dump;

// The folder fill is told these names come from; the tests below hand the names over as lists, so
// nothing is made on disk for them, except in aNameThatIsNoTextIsReportedNotListed, which lists a
// real folder.
const QString kFolder = QStringLiteral("/plans/daily");

} // namespace

// Checks EntryTree as an item model of year, month and day nodes: the captions it builds, how
// findNode matches them, the order and marks fill gives, the change path that must give what a
// whole fill gives, and the messages about names it cannot read.
class TestEntryTree : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;
    // Takes in every message fill shows, so a test can read the texts and their detail lines
    // instead of a dialog appearing.
    test::ScriptedMessages m_messages;

private slots:
    // Emptied before each test, so a count of messages such as the single one in
    // unreadableDateIsListedUnderDateZeroAndReportedOnce sees only that test's messages.
    void init() { m_messages.clear(); }

    // A day caption is the two-digit day and the short weekday in parentheses, with " - " and the
    // name after it when a name is given; e.g. 5 March 2024 with "Dentist" gives "05 (Tue) -
    // Dentist".
    void captions_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("day");
        QTest::newRow("plain") << QDate(2024, 3, 13) << ""
                               << "2024"
                               << "March"
                               << "13 (Wed)";
        QTest::newRow("named, one-digit day") << QDate(2024, 3, 5) << "Dentist"
                                              << "2024"
                                              << "March"
                                              << "05 (Tue) - Dentist";
        // 30 December 1899 is the date an unreadable file name is listed under, as
        // unreadableDateIsListedUnderDateZeroAndReportedOnce shows.
        QTest::newRow("date 0") << QDate(1899, 12, 30) << ""
                                << "1899"
                                << "December"
                                << "30 (Sat)";
        // Years below 1000 are padded with zeros, so year 812 is captioned "0812".
        QTest::newRow("early year keeps four digits") << QDate(812, 1, 1) << ""
                                                      << "0812"
                                                      << "January"
                                                      << "01 (Sun)";
    }
    void captions()
    {
        QFETCH(QDate, date);
        QFETCH(QString, name);
        QTEST(yearCaption(date), "year");
        QTEST(monthCaption(date), "month");
        QTEST(dayCaption(date, name), "day");
    }

    // findNode takes a caption equal to the key, or one that goes on from the key with a blank and
    // a dash: "13 (Wed)" finds "13 (Wed) - Dentist", but not "14 (Thu)-Gym" (no blank) or "15
    // (Fri) x"; the match is case-sensitive and a bare prefix such as "1" finds nothing.
    void lookupTakesExactCaptionOrSpecialNameContinuation_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("found");
        QTest::newRow("exact") << "13 (Wed) - Dentist"
                               << "13 (Wed) - Dentist";
        QTest::newRow("continued by blank and dash") << "13 (Wed)"
                                                     << "13 (Wed) - Dentist";
        QTest::newRow("dash without blank") << "14 (Thu)"
                                            << "";
        QTest::newRow("other continuation") << "15 (Fri)"
                                            << "";
        QTest::newRow("case matters") << "13 (wed)"
                                      << "";
        QTest::newRow("start of a caption") << "1"
                                            << "";
    }
    void lookupTakesExactCaptionOrSpecialNameContinuation()
    {
        EntryTree tree;
        // Each caption is set over the node AddDateNode made for its day, so 2024/March holds
        // exactly these three strings.
        const std::pair<int, const char *> captions[] = {
            {13, "13 (Wed) - Dentist"}, {14, "14 (Thu)-Gym"}, {15, "15 (Fri) x"}};
        for (const auto &[day, caption] : captions)
            tree.setCaption(tree.AddDateNode(QDate(2024, 3, day)), caption);
        // An invalid parent makes findNode look among the year nodes; the result then serves as
        // the parent for the month lookup.
        const QModelIndex march = tree.findNode(tree.findNode({}, "2024"), "March");
        QVERIFY(march.isValid());
        QFETCH(QString, key);
        QTEST(tree.findNode(march, key).data().toString(), "found");
    }

    // The names come in no order; dump shows each day as year/month/caption, newest first at every
    // level, and an empty message list shows every name was read.
    void fillOrdersNewestFirst()
    {
        EntryTree tree;
        // Checks the model's rules, such as row counts and insert signals, while fill runs,
        // failing the test through QtTest on any breach.
        QAbstractItemModelTester tester(&tree, QAbstractItemModelTester::FailureReportingMode::QtTest);
        tree.fill(kFolder,
                  {"dailydiary 2023-12-31.txt", "dailydiary 2024-01-01.txt", "dailydiary 2024-03-01.txt",
                   "dailydiary 2024-03-31.txt", "dailydiary 2024-03-13.txt", "dailydiary 2024-12-02.txt",
                   "dailydiary 2024-10-09.txt", "dailydiary 2022-02-28.txt"},
                  m_messages);
        QCOMPARE(dump(tree), (QStringList{"2024/December/02 (Mon)", "2024/October/09 (Wed)", "2024/March/31 (Sun)",
                                          "2024/March/13 (Wed)", "2024/March/01 (Fri)", "2024/January/01 (Mon)",
                                          "2023/December/31 (Sun)", "2022/February/28 (Mon)"}));
        QVERIFY(m_messages.shown().isEmpty());
    }

    // Only the first name of a day in the list sets that day's caption; a second name for the same
    // day adds no node, so the labelled-first list shows "Dentist" and the plain-first list a bare
    // caption.
    void labelledAndPlainFileOfOneDayShareANode()
    {
        EntryTree tree;
        // Name order lists the labelled file first (" " sorts before ".").
        tree.fill(kFolder, {"dailydiary 2024-03-13 [-Dentist].txt", "dailydiary 2024-03-13.txt"}, m_messages);
        QCOMPARE(dump(tree), QStringList{"2024/March/13 (Wed) - Dentist"});
        EntryTree other;
        other.fill(kFolder, {"dailydiary 2024-03-13.txt", "dailydiary 2024-03-13 [-Dentist].txt"}, m_messages);
        QCOMPARE(dump(other), QStringList{"2024/March/13 (Wed)"});
    }

    void aConflictCopyMarksItsEntryUntilItGoes()
    {
        EntryTree tree;
        QAbstractItemModelTester tester(&tree, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QStringList files{"dailydiary 2024-03-13 [-Dentist].txt", "dailydiary 2024-03-13.txt",
                                "dailydiary 2024-03-14.txt"};
        // Reads the image role of the two days' nodes, so each fill below can be checked by which
        // one shows kConflictImage.
        const auto images = [&] {
            return QList<int>{tree.FindDateNode(false, QDate(2024, 3, 13)).data(EntryTree::ImageIndexRole).toInt(),
                              tree.FindDateNode(false, QDate(2024, 3, 14)).data(EntryTree::ImageIndexRole).toInt()};
        };
        // A copy of the day's plain file marks the node its labelled file named.
        tree.fill(kFolder, files, m_messages, {QStringLiteral("dailydiary 2024-03-13.txt")});
        QCOMPARE(images(), (QList<int>{kConflictImage, kEntryImage}));
        QSignalSpy changed(&tree, &QAbstractItemModel::dataChanged);
        tree.fill(kFolder, files, m_messages, {QStringLiteral("dailydiary 2024-03-14.txt")});
        QCOMPARE(images(), (QList<int>{kEntryImage, kConflictImage}));
        // Moving the mark from the 13th to the 14th changes two nodes, and exactly two dataChanged
        // signals are sent for it.
        QCOMPARE(changed.size(), 2);
        tree.fill(kFolder, files, m_messages);
        QCOMPARE(images(), (QList<int>{kEntryImage, kEntryImage}));
    }

    // A refill with a longer list inserts only the new days, each in its place, and leaves the
    // existing node in the model rather than making it again.
    void refillAddsOnlyWhatIsMissingAndKeepsTheFocusedNode()
    {
        EntryTree tree;
        QAbstractItemModelTester tester(&tree, QAbstractItemModelTester::FailureReportingMode::QtTest);
        tree.fill(kFolder, {"dailydiary 2024-03-13.txt"}, m_messages);
        // Called with true, FindDateNode makes the found node the one focusedNode returns.
        const QModelIndex focused = tree.FindDateNode(true, QDate(2024, 3, 13));
        QVERIFY(focused.isValid());
        // A persistent index follows its row while rows are inserted above it, so comparing
        // against it after the refill shows the very node survived.
        const QPersistentModelIndex kept(focused);
        tree.fill(kFolder,
                  {"dailydiary 2024-03-13.txt", "dailydiary 2024-03-20 [-Spring].txt", "dailydiary 2025-01-02.txt"},
                  m_messages);
        QCOMPARE(dump(tree),
                 (QStringList{"2025/January/02 (Thu)", "2024/March/20 (Wed) - Spring", "2024/March/13 (Wed)"}));
        QCOMPARE(tree.focusedNode(), QModelIndex(kept));
        QCOMPARE(tree.focusedNode().data().toString(), QStringLiteral("13 (Wed)"));
    }

    // A sync tool renaming pages: the names that came and went give the tree
    // a fill from the new listing would give, captions, order and marks (a
    // month left empty stays, as with every refill).
    void changeFillsAsAWholeFillWould_data()
    {
        // before is the listing the tree was filled from, after the new listing, and copies the
        // names in after that have conflict copies.
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QStringList>("copies");
        const QString d13 = QStringLiteral("dailydiary 2024-03-13.txt");
        const QString d13Dentist = QStringLiteral("dailydiary 2024-03-13 [-Dentist].txt");
        const QString d14 = QStringLiteral("dailydiary 2024-03-14.txt");
        const QString d20 = QStringLiteral("dailydiary 2024-03-20.txt");
        QTest::newRow("label given") << QStringList{d13, d14} << QStringList{d13Dentist, d14} << QStringList{};
        QTest::newRow("label taken away") << QStringList{d13Dentist, d14} << QStringList{d13, d14} << QStringList{};
        QTest::newRow("plain file beside a labelled one")
            << QStringList{d13Dentist, d14} << QStringList{d13Dentist, d13, d14} << QStringList{};
        QTest::newRow("labelled one of two goes")
            << QStringList{d13Dentist, d13, d14} << QStringList{d13, d14} << QStringList{};
        QTest::newRow("a day deleted") << QStringList{d13, d14, d20} << QStringList{d13, d20} << QStringList{};
        QTest::newRow("every day deleted") << QStringList{d13, d14} << QStringList{} << QStringList{};
        QTest::newRow("new year, month and days")
            << QStringList{d13} << QStringList{"dailydiary 2023-01-05.txt", d13, d20, "dailydiary 2025-07-01.txt"}
            << QStringList{};
        QTest::newRow("a day between two") << QStringList{d13, d20} << QStringList{d13, d14, d20} << QStringList{};
        QTest::newRow("an added day with a conflict copy")
            << QStringList{d13} << QStringList{d13, d14} << QStringList{d14};
        // The dates 2024-02-30, 2024-13-01 and 2024-00-01 cannot be read, so all fall under date
        // 0; the next row removes the last such name, so the date-0 day must go as in a whole
        // fill.
        QTest::newRow("unreadable names come and go")
            << QStringList{"dailydiary 2024-02-30.txt", "dailydiary 2024-13-01.txt", d13}
            << QStringList{"dailydiary 2024-13-01.txt", d13, "dailydiary 2024-00-01.txt"} << QStringList{};
        QTest::newRow("last unreadable name goes")
            << QStringList{"dailydiary 2024-02-30.txt", d13} << QStringList{d13} << QStringList{};
    }
    void changeFillsAsAWholeFillWould()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QFETCH(QStringList, copies);
        // std::set_difference needs sorted ranges; it then gives added as the names only in after
        // and removed as those only in before.
        before.sort();
        after.sort();
        QStringList added, removed;
        std::set_difference(after.cbegin(), after.cend(), before.cbegin(), before.cend(), std::back_inserter(added));
        std::set_difference(before.cbegin(), before.cend(), after.cbegin(), after.cend(), std::back_inserter(removed));
        const QSet<QString> marked(copies.cbegin(), copies.cend());

        EntryTree changed;
        QAbstractItemModelTester tester(&changed, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The last argument records the tree as filled from listing 1; fillChange takes the from
        // and to listing numbers and applies only when from equals that, so the call with from 2
        // is refused and the one from 1 to 2 moves filledListing to 2.
        changed.fill(kFolder, before, m_messages, {}, 1);
        // Makes the 13th the focused node before the change is applied.
        QVERIFY(changed.FindDateNode(true, QDate(2024, 3, 13)).isValid());
        QVERIFY(!changed.fillChange(kFolder, 2, 3, added, removed, after, m_messages, marked)); // not from its listing
        QVERIFY(changed.fillChange(kFolder, 1, 2, added, removed, after, m_messages, marked));
        QCOMPARE(changed.filledListing(), quint64(2));

        EntryTree whole;
        whole.fill(kFolder, after, m_messages, marked);
        // dump ends a month with no days in '/', and a change may leave such months just as a
        // refill does, so those lines are dropped before comparing.
        const auto entries = [](QStringList lines) {
            lines.removeIf([](const QString &line) { return line.endsWith(u'/'); });
            return lines;
        };
        QCOMPARE(entries(dump(changed)), dump(whole));
        // Only these two days can be named by the copies column, so their image roles are where
        // marks can differ.
        for (const QDate &day : {QDate(2024, 3, 13), QDate(2024, 3, 14)}) {
            QCOMPARE(changed.FindDateNode(false, day).data(EntryTree::ImageIndexRole),
                     whole.FindDateNode(false, day).data(EntryTree::ImageIndexRole));
        }
        // What it shows is filled on from there as any tree.
        changed.fill(kFolder, before, m_messages);
        whole.fill(kFolder, before, m_messages);
        QCOMPARE(entries(dump(changed)), entries(dump(whole)));
    }

    // fileData gives a node's record: ImageIndex by level, monthnum 3 on the March node but 0 on a
    // day, and dt the day's date. Days run newest first, so row 1 of March is the 5th, after the
    // 13th.
    void nodeRecords()
    {
        EntryTree tree;
        tree.fill(kFolder, {"dailydiary 2024-03-13.txt", "dailydiary 2024-03-05.txt"}, m_messages);
        const QModelIndex year = tree.index(0, 0);
        const QModelIndex month = tree.index(0, 0, year);
        const QModelIndex entry = tree.index(1, 0, month);
        QCOMPARE(tree.fileData(year)->ImageIndex, kYearImage);
        QCOMPARE(tree.fileData(month)->ImageIndex, kMonthImage);
        QCOMPARE(tree.fileData(month)->monthnum, 3);
        QCOMPARE(tree.fileData(entry)->ImageIndex, kEntryImage);
        QCOMPARE(tree.fileData(entry)->dt, QDate(2024, 3, 5));
        QCOMPARE(tree.fileData(entry)->monthnum, 0);
        QVERIFY(tree.isYearNode(year) && tree.isMonthNode(month) && tree.isEntryNode(entry));
    }

    // 30 February cannot be read, so that file goes under date 0, while "notes.txt" is neither
    // listed nor reported; filling twice with the same names still shows just one message, naming
    // the file in its detail.
    void unreadableDateIsListedUnderDateZeroAndReportedOnce()
    {
        EntryTree tree;
        const QStringList files{"dailydiary 2024-02-30.txt", "notes.txt"};
        tree.fill(kFolder, files, m_messages);
        tree.fill(kFolder, files, m_messages);
        QCOMPARE(dump(tree), QStringList{"1899/December/30 (Sat)"});
        QCOMPARE(m_messages.texts(), QStringList{"Failed to correctly obtain plan date from filename."});
        QCOMPARE(m_messages.shown().first().detail, QStringLiteral("dailydiary 2024-02-30.txt"));
    }

    // A folder of hundreds of such names brings one message naming the first few.
    void manyUnreadableDatesMakeOneMessage()
    {
        m_messages.clear();
        EntryTree tree;
        QStringList files;
        // Three hundred names from 1000 to 1299, each on 30 February; the detail lists the first
        // three joined by '\r' and then "... and 297 more", as 300 − 3 = 297.
        for (int year = 1000; year < 1300; ++year)
            files.append(QStringLiteral("dailydiary %1-02-30.txt").arg(year));
        tree.fill(kFolder, files, m_messages);
        QCOMPARE(m_messages.texts(), QStringList{"Failed to correctly obtain plan date from filename."});
        QCOMPARE(m_messages.shown().first().detail,
                 QStringLiteral("dailydiary 1000-02-30.txt\rdailydiary 1001-02-30.txt\rdailydiary 1002-02-30.txt"
                                "\r... and 297 more"));
    }

    // A name that is no valid text leads to no file: it is named, never shown as an empty page.
    void aNameThatIsNoTextIsReportedNotListed()
    {
        // listFileNames reads a real folder, so this test writes its files under the environment's
        // plan folder instead of kFolder.
        const QString folder = m_env.planFolder() + QStringLiteral("/daily");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(test::writeFile(folder + QStringLiteral("/dailydiary 2024-03-13.txt"), "DL\r\n"));
        // The detail is compared with the name QFileInfo reads back from the path the helper
        // returns.
        const QString lossy = test::writeFileNamedByBytes(folder, "dailydiary 2024-03-14 caf\xe9.txt", "DL\r\n");
        QVERIFY(!lossy.isEmpty());
        EntryTree tree;
        // Only the readable day is listed; the other name brings one msgUnreachableName message
        // instead of a day node.
        tree.fill(folder, listFileNames(folder), m_messages);
        QCOMPARE(dump(tree), QStringList{"2024/March/13 (Wed)"});
        QCOMPARE(m_messages.texts(), QStringList{msgUnreachableName()});
        QCOMPARE(m_messages.shown().first().detail, QFileInfo(lossy).fileName());
    }

    // AddDateNode makes whatever year, month and day nodes are missing, each in its sorted place,
    // and returns the same index when asked for a day that is already there.
    void addDateNodeMakesWhatIsMissingInItsPlace()
    {
        EntryTree tree;
        QAbstractItemModelTester tester(&tree, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy expanded(&tree, &EntryTree::expandRequested);
        tree.fill(kFolder, {"dailydiary 2024-03-13.txt", "dailydiary 2023-05-01.txt"}, m_messages);
        const QModelIndex added = tree.AddDateNode(QDate(2024, 4, 2));
        QCOMPARE(added.data().toString(), QStringLiteral("02 (Tue)"));
        QCOMPARE(dump(tree), (QStringList{"2024/April/02 (Tue)", "2024/March/13 (Wed)", "2023/May/01 (Mon)"}));
        QCOMPARE(tree.AddDateNode(QDate(2024, 4, 2)), added);
        // The first expandRequested signal carries the year node of the added day, "2024".
        QCOMPARE(expanded.first().first().value<QModelIndex>().data().toString(), QStringLiteral("2024"));
        // A year made for a new entry has no date of a file yet.
        const QModelIndex year = tree.AddDateNode(QDate(2026, 1, 1)).parent().parent();
        QVERIFY(!tree.fileData(year)->dt.isValid());
        // A new year newer than every other goes to row 0.
        QCOMPARE(tree.index(0, 0), year);
    }

    // removeNode takes away the day only; its month stays empty, which dump shows as
    // "2024/March/", and the next fill listing the file makes the day again.
    void removeNodeLeavesItsMonth()
    {
        EntryTree tree;
        QAbstractItemModelTester tester(&tree, QAbstractItemModelTester::FailureReportingMode::QtTest);
        tree.fill(kFolder, {"dailydiary 2024-03-13.txt", "dailydiary 2024-04-01.txt"}, m_messages);
        tree.removeNode(tree.FindDateNode(false, QDate(2024, 3, 13)));
        QCOMPARE(dump(tree), (QStringList{"2024/April/01 (Mon)", "2024/March/"}));
        // The same file made again comes back.
        tree.fill(kFolder, {"dailydiary 2024-03-13.txt", "dailydiary 2024-04-01.txt"}, m_messages);
        QCOMPARE(dump(tree), (QStringList{"2024/April/01 (Mon)", "2024/March/13 (Wed)"}));
    }
};

// The model is tested without any window, so no widgets are needed to run it.
QTEST_GUILESS_MAIN(TestEntryTree)
#include "tst_entrytree.moc"
