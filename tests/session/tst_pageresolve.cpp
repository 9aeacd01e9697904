// Two versions of a page merged cell by cell: a sync tool's conflict copy and
// the page on show. The merged page is saved and the copy goes to the trash.
#include <editing/rtf/rtf.h>
#include <planner/syncfiles.h>
#include <session/pagemerge.h>
#include <session/session.h>
#include <support/pagehelpers.h>
#include <support/scriptedfiles.h>
#include <support/scriptedmessages.h>
#include <support/testenv.h>

#include <QSignalSpy>
#include <QtTest>

using namespace dayloom;

namespace {

const QDate kDay(2024, 3, 13);

} // namespace

class TestPageResolve : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;
    test::ScriptedMessages m_messages;
    test::ScriptedFiles m_files;

    QString dailyFile() const { return MakeFname(m_env.planFolder(), dailydiary, kDay); }
    QString copyOf(const QString &file, const QString &device = QStringLiteral("ABCDEFG")) const
    {
        return QFileInfo(file).path() + QStringLiteral("/") + QFileInfo(file).completeBaseName() +
               QStringLiteral(".sync-conflict-20240313-181500-") + device + QStringLiteral(".txt");
    }

    // The diary of kDay saved with `texts`, and a conflict copy beside it holding `other`.
    QString diaryWithCopy(const QList<std::pair<QPoint, QString>> &texts,
                          const QList<std::pair<QPoint, QString>> &other)
    {
        const QString folder = m_env.planFolder() + QStringLiteral("/conflict-source");
        if (!test::savePage(m_env.planFolder(), dailydiary, kDay, texts) ||
            !test::savePage(folder, dailydiary, kDay, other))
            return {};
        const QString copy = copyOf(dailyFile());
        return QFile::rename(MakeFname(folder, dailydiary, kDay), copy) ? copy : QString();
    }

    std::unique_ptr<Session> diarySession()
    {
        auto session = std::make_unique<Session>(m_messages, m_files);
        session->setPlanFolder(m_env.planFolder());
        session->setClock([] { return QDateTime(kDay, QTime(10, 0)); });
        session->SwitchPlan(dailydiary);
        return session;
    }

private slots:
    void init()
    {
        m_messages.clear();
        test::removeFolder(m_env.planFolder());
        m_env.emptyTrash();
    }

    // Only the cells a person fills are choices; each take gives its text.
    void takesGiveTheirTexts_data()
    {
        QTest::addColumn<int>("take");
        QTest::addColumn<QString>("first");  // (1, 3): both versions wrote something
        QTest::addColumn<QString>("second"); // (1, 4): only this page wrote something
        QTest::newRow("this") << int(MergeTake::This) << "Dentist"
                              << "mine only";
        QTest::newRow("the other") << int(MergeTake::Other) << "Plumber"
                                   << "";
        QTest::newRow("both") << int(MergeTake::Both) << "Dentist\r\nPlumber"
                              << "mine only";
    }
    void takesGiveTheirTexts()
    {
        QFETCH(int, take);
        QFETCH(QString, first);
        QFETCH(QString, second);
        const QString copy = diaryWithCopy({{{1, 3}, "Dentist"}, {{1, 4}, "mine only"}, {{1, 5}, "same"}},
                                           {{{1, 3}, "Plumber"}, {{1, 5}, "same"}});
        QVERIFY(!copy.isEmpty());
        auto session = diarySession();
        PageMerge merge;
        QVERIFY(session->conflicts().readCopy(copy, merge));

        QCOMPARE(merge.differences().size(), 2);
        QCOMPARE(merge.differences()[0].cell, QPoint(1, 3));
        QCOMPARE(merge.differences()[1].cell, QPoint(1, 4));
        QCOMPARE(merge.differenceAt(1, 5), -1);
        // The result starts as this page.
        QCOMPARE(merge.result().text(1, 3), QStringLiteral("Dentist"));

        merge.takeAll(MergeTake(take));
        QCOMPARE(merge.result().text(1, 3), first);
        QCOMPARE(merge.result().text(1, 4), second);
        QCOMPARE(merge.result().text(1, 5), QStringLiteral("same"));
        // Back to this page's text for one cell alone.
        merge.take(0, MergeTake::This);
        QCOMPARE(merge.result().text(1, 3), QStringLiteral("Dentist"));
        QCOMPARE(merge.result().text(1, 4), second);
    }

    // The diary's rich cells become one document, this version's paragraphs first.
    void bothRichCellsJoinAsOneDocument()
    {
        const QString joined = PageMerge::joined(test::richText(QStringLiteral("Walk\nswim")),
                                                 test::richText(QStringLiteral("Call Ann")), true);
        QVERIFY(isRtf(joined));
        QCOMPARE(rtfToPlainText(joined), QStringLiteral("Walk\nswim\nCall Ann"));
        // A plain text on one side joins the same way.
        QCOMPARE(rtfToPlainText(PageMerge::joined(test::richText(QStringLiteral("Walk")), QStringLiteral("Run"), true)),
                 QStringLiteral("Walk\nRun"));
        // An empty side adds no empty line.
        QCOMPARE(PageMerge::joined(QString(), QStringLiteral("Run"), false), QStringLiteral("Run"));
        QCOMPARE(PageMerge::joined(QStringLiteral("Walk"), QString(), true), QStringLiteral("Walk"));
    }

    // Resolving saves the merged page and moves the copy to the trash; the
    // page then has no conflict copy any more.
    void resolvingSavesTheMergeAndTrashesTheCopy()
    {
        const QString copy = diaryWithCopy({{{1, 3}, "Dentist"}}, {{{1, 3}, "Plumber"}, {{1, 6}, "Lunch"}});
        QVERIFY(!copy.isEmpty());
        auto session = diarySession();
        QVERIFY(session->conflicts().hasCopies());
        QCOMPARE(session->conflicts().copies(), QStringList{copy});
        QSignalSpy shown(&session->conflicts(), &ConflictCopies::copyShown);

        PageMerge merge;
        QVERIFY(session->conflicts().readCopy(copy, merge));
        merge.take(merge.differenceAt(1, 3), MergeTake::Both);
        merge.take(merge.differenceAt(1, 6), MergeTake::Other);
        QVERIFY(session->conflicts().resolve(merge, copy));

        QVERIFY(!QFileInfo::exists(copy));
        QCOMPARE(m_env.trashedFiles(), QStringList{QFileInfo(copy).fileName()});
        QCOMPARE(session->grid().text(1, 3), QStringLiteral("Dentist\r\nPlumber"));
        QVERIFY(!session->grid().isModified());
        PageGrid saved;
        LayoutOptions options;
        QVERIFY(readPageFile(dailyFile(), saved, kDay, options));
        QCOMPARE(saved.text(1, 3), QStringLiteral("Dentist\r\nPlumber"));
        QCOMPARE(saved.text(1, 6), QStringLiteral("Lunch"));
        QVERIFY(!session->conflicts().hasCopies());
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().first().toBool(), false);
        QVERIFY(!session->entryHasConflictCopy(kDay));
        QCOMPARE(m_messages.shown().size(), 0);
    }

    // The page on show is one side, unsaved edits included.
    void thisSideIsThePageOnShow()
    {
        const QString copy = diaryWithCopy({{{1, 3}, "Dentist"}}, {{{1, 3}, "Dentist"}});
        auto session = diarySession();
        session->grid().setText(1, 3, QStringLiteral("Dentist at 9"));
        session->grid().setModified(true);
        PageMerge merge;
        QVERIFY(session->conflicts().readCopy(copy, merge));
        QCOMPARE(merge.differences().size(), 1);
        QCOMPARE(merge.differences()[0].mine, QStringLiteral("Dentist at 9"));
        QVERIFY(session->conflicts().resolve(merge, copy));
        QCOMPARE(test::savedText(dailyFile(), 1, 3), QStringLiteral("Dentist at 9"));
    }

    // A finance page that is no dated page: its totals follow the merge, in the
    // result as it is shown and in the saved file.
    void undatedFinancePageRecalculates()
    {
        const QString file = m_env.planFolder() + QStringLiteral("/cash.txt");
        const QString other = m_env.planFolder() + QStringLiteral("/other/cash.txt");
        PageGrid grid;
        LayoutOptions options;
        layOutFreshPage(grid, cashbook, kDay, options);
        grid.setText(3, 1, QStringLiteral("100.00"));
        QVERIFY(test::writeFile(file, serializePlan(grid, cashbook, false)));
        grid.setText(4, 2, QStringLiteral("30.00"));
        QVERIFY(test::writeFile(other, serializePlan(grid, cashbook, false)));
        const QString copy = m_env.planFolder() + QStringLiteral("/cash (conflicted copy 2024-03-13 181500).txt");
        QVERIFY(QFile::rename(other, copy));

        auto session = diarySession();
        QSignalSpy shown(&session->conflicts(), &ConflictCopies::copyShown);
        QVERIFY(session->loadplan(file, QDate()));
        QCOMPARE(session->page().currentplan, cashbook);
        QVERIFY(session->conflicts().hasCopies());
        QCOMPARE(shown.size(), 1);

        PageMerge merge;
        QVERIFY(session->conflicts().readCopy(copy, merge));
        QCOMPARE(merge.differences().size(), 1);
        QCOMPARE(merge.result().text(5, 1), QStringLiteral("$100.00"));
        QCOMPARE(merge.result().text(5, 2), QString());
        merge.takeAll(MergeTake::Other);
        QCOMPARE(merge.result().text(5, 2), QStringLiteral("$70.00"));
        QVERIFY(session->conflicts().resolve(merge, copy));
        QCOMPARE(session->grid().text(5, 2), QStringLiteral("$70.00"));
        QCOMPARE(test::savedText(file, 4, 2), QStringLiteral("30.00"));
        QVERIFY(!QFileInfo::exists(copy));
        QVERIFY(!session->conflicts().hasCopies());
    }

    // The page's file changed after the merge began: the save asks as every
    // save does, and taking the version on disk leaves the copy to merge with it.
    void aChangeOnDiskMeanwhileAsks()
    {
        const QString copy = diaryWithCopy({{{1, 3}, "Dentist"}}, {{{1, 3}, "Plumber"}});
        auto session = diarySession();
        PageMerge merge;
        QVERIFY(session->conflicts().readCopy(copy, merge));
        QVERIFY(test::savePage(m_env.planFolder(), dailydiary, kDay, {{{1, 3}, "Electrician"}}));
        m_messages.setNextAnswer(int(DiskGuard::UseDiskVersion));
        QVERIFY(!session->conflicts().resolve(merge, copy));
        QCOMPARE(m_messages.shown().size(), 1);
        QCOMPARE(m_messages.shown().first().message, DiskGuard::changedOnDiskText());
        QVERIFY(QFileInfo::exists(copy));
        QCOMPARE(session->grid().text(1, 3), QStringLiteral("Electrician"));
        QVERIFY(session->conflicts().hasCopies());
    }

    // A copy that is no page of this kind says so and merges nothing.
    void unusableCopiesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("not a plan file") << QByteArray("hello\n")
                                         << "The conflict copy is not a readable Dayloom file.";
        QTest::newRow("another kind") << QByteArray() << "The conflict copy holds a different kind of page.";
    }
    void unusableCopiesAreRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QVERIFY(test::savePage(m_env.planFolder(), dailydiary, kDay, {{{1, 3}, "Dentist"}}));
        if (bytes.isEmpty()) {
            PageGrid grid;
            LayoutOptions options;
            layOutFreshPage(grid, todolist, kDay, options);
            grid.setText(0, 2, QStringLiteral("Milk"));
            bytes = serializePlan(grid, todolist, false);
        }
        const QString copy = copyOf(dailyFile());
        QVERIFY(test::writeFile(copy, bytes));
        auto session = diarySession();
        PageMerge merge;
        QVERIFY(!session->conflicts().readCopy(copy, merge));
        QCOMPARE(m_messages.shown().size(), 1);
        QCOMPARE(m_messages.shown().first().message, message);
        QVERIFY(QFileInfo::exists(copy));
    }

    // A copy whose page is gone, or whose page was given a label since, was
    // invisible: no entry, no mark, no Resolve. It now shows as its page,
    // marked, and resolving it saves the page.
    void aCopyWithoutItsPageShowsAsThePage_data()
    {
        QTest::addColumn<QString>("page"); // what became of the page: "deleted" or its label
        QTest::newRow("page deleted") << "deleted";
        QTest::newRow("page labelled") << "Dentist";
    }
    void aCopyWithoutItsPageShowsAsThePage()
    {
        QFETCH(QString, page);
        const QString copy = diaryWithCopy({{{1, 3}, "Dentist"}}, {{{1, 3}, "Plumber"}});
        QVERIFY(!copy.isEmpty());
        QString file = dailyFile();
        if (page == QLatin1String("deleted")) {
            QVERIFY(QFile::remove(file));
        } else {
            file = withLabel(file, TExtraFileInfo{-1, page});
            QVERIFY(QFile::rename(dailyFile(), file));
        }
        auto session = diarySession();
        const QModelIndex entry = session->entryTree().FindDateNode(false, kDay);
        QVERIFY(entry.isValid());
        QCOMPARE(entry.data(EntryTree::ImageIndexRole).toInt(), kConflictImage);
        QVERIFY(session->entryHasConflictCopy(kDay));
        QVERIFY(session->conflicts().hasCopies());
        QCOMPARE(session->conflicts().copies(), QStringList{copy});

        PageMerge merge;
        QVERIFY(session->conflicts().readCopy(copy, merge));
        merge.takeAll(MergeTake::Other);
        QVERIFY(session->conflicts().resolve(merge, copy));
        QCOMPARE(session->page().currentfile, page == QLatin1String("deleted") ? dailyFile() : file);
        QCOMPARE(test::savedText(session->page().currentfile, 1, 3), QStringLiteral("Plumber"));
        QVERIFY(!QFileInfo::exists(copy));
        QVERIFY(!session->conflicts().hasCopies());
        QCOMPARE(m_messages.texts(), QStringList());
    }

    // "Rename this entry" left the copies under the old name, where they
    // belonged to no page; they now take the new name along, and back.
    void renamingAnEntryTakesItsCopiesAlong()
    {
        const QString copy = diaryWithCopy({{{1, 3}, "Dentist"}}, {{{1, 3}, "Plumber"}});
        QVERIFY(!copy.isEmpty());
        auto session = diarySession();
        session->SelectDateNode(kDay);
        QVERIFY(session->renameEntry(QStringLiteral("Holiday")));
        const QString labelled = withLabel(dailyFile(), TExtraFileInfo{-1, QStringLiteral("Holiday")});
        QCOMPARE(session->page().currentfile, labelled);
        const QString moved = copyOf(labelled);
        QVERIFY(!QFileInfo::exists(copy));
        QVERIFY(QFileInfo::exists(moved));
        QCOMPARE(parseConflictCopyName(QFileInfo(moved).fileName())->originalName, QFileInfo(labelled).fileName());
        QCOMPARE(session->conflicts().copies(), QStringList{moved});
        session->FillTree();
        QCOMPARE(session->entryTree().FindDateNode(false, kDay).data(EntryTree::ImageIndexRole).toInt(),
                 kConflictImage);

        QVERIFY(session->renameEntry(QString()));
        QCOMPARE(session->page().currentfile, dailyFile());
        QVERIFY(QFileInfo::exists(copy));
        QCOMPARE(session->conflicts().copies(), QStringList{copy});
    }

    // A link under a copy's name would bring a file from anywhere into the page.
    void aCopyThatIsALinkIsNotRead()
    {
        QVERIFY(test::savePage(m_env.planFolder(), dailydiary, kDay, {{{1, 3}, "Dentist"}}));
        const QString outside = m_env.home() + QStringLiteral("/elsewhere");
        QVERIFY(test::savePage(outside, dailydiary, kDay, {{{1, 3}, "Plumber"}}));
        const QString copy = copyOf(dailyFile());
        QVERIFY(QFile::link(MakeFname(outside, dailydiary, kDay), copy));
        auto session = diarySession();
        PageMerge merge;
        QVERIFY(!session->conflicts().readCopy(copy, merge));
        QCOMPARE(m_messages.texts(), QStringList{QStringLiteral("The conflict copy is not a file but a link or a "
                                                                "folder: Dayloom does not read it. Move it away.")});
    }

    // Copies are offered oldest first; another page's copies are not this page's.
    void copiesOfThePageOldestFirst()
    {
        QVERIFY(test::savePage(m_env.planFolder(), dailydiary, kDay, {{{1, 3}, "Dentist"}}));
        const QString folder = QFileInfo(dailyFile()).path();
        const QString base = QFileInfo(dailyFile()).completeBaseName();
        const QStringList names{base + QStringLiteral(".sync-conflict-20240314-090000-BBBBBBB.txt"),
                                base + QStringLiteral(" (conflicted copy 2024-03-13 181500).txt"),
                                QStringLiteral("dailydiary 2024-03-14.sync-conflict-20240313-090000-CCCCCCC.txt")};
        for (const QString &name : names)
            QVERIFY(test::writeFile(folder + QLatin1Char('/') + name, "x"));
        QCOMPARE(conflictCopiesOf(dailyFile()),
                 (QStringList{folder + QLatin1Char('/') + names[1], folder + QLatin1Char('/') + names[0]}));
    }
};

QTEST_MAIN(TestPageResolve)
#include "tst_pageresolve.moc"
