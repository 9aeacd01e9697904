/*
 * Checks RecentMenu over a RecentFiles list: the menu is disabled while the list is empty, and its
 * items are the full paths, newest first, numbered from &1 with any ampersand doubled. Picking an
 * item, whether or not the file still exists, emits filePicked with its path and moves it to the
 * top of both the list and the menu without adding an entry.
 */
#include <planner/helpers.h>
#include <planner/recentfiles.h>
#include <support/testenv.h>
#include <ui/shell/recentmenu.h>

#include <QMenuBar>
#include <QSignalSpy>
#include <QtTest>

using namespace dayloom;

namespace {

// Item captions in menu order.
QStringList captions(const QMenu &menu)
{
    QStringList list;
    for (const QAction *action : menu.actions())
        list << action->text();
    return list;
}

} // namespace

class TestRecentMenu : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

private slots:
    void itemsShowFullPathsNewestFirst()
    {
        RecentFiles files;
        files.setMax(14);
        RecentMenu menu(files);
        QCOMPARE(menu.title(), QStringLiteral("&Recent"));
        QVERIFY(!menu.menuAction()->isEnabled());

        files.addfile(QStringLiteral("/plans/Food.txt"));
        files.addfile(QStringLiteral("/plans/Tom & Jerry.txt"));
        // The ampersand is doubled so it shows as itself, and the number in front becomes the
        // item's letter.
        QCOMPARE(captions(menu), QStringList({"&1 /plans/Tom && Jerry.txt", "&2 /plans/Food.txt"}));
        QVERIFY(menu.menuAction()->isEnabled());
    }

    void pickedFileMovesToTopAndIsReported_data()
    {
        QTest::addColumn<bool>("fileExists");
        QTest::newRow("existing file") << true;
        QTest::newRow("deleted file stays listed") << false;
    }
    void pickedFileMovesToTopAndIsReported()
    {
        QFETCH(bool, fileExists);
        const QString picked = JoinPath(m_env.planFolder(), QStringLiteral("Shopping.txt"));
        QFile::remove(picked);
        if (fileExists)
            QVERIFY(test::writeFile(picked, "DL\r\n"));

        RecentFiles files;
        files.setMax(14);
        files.addfile(picked);
        // Thirteen newer entries fill the list to its maximum of 14, so the picked file is the
        // oldest and the last item.
        for (int i = 1; i <= 13; ++i)
            files.addfile(QStringLiteral("/plans/list %1.txt").arg(i));

        QMenuBar bar;
        QMenu *file = bar.addMenu(QStringLiteral("&File"));
        auto *recent = new RecentMenu(files, file);
        file->addMenu(recent);
        QSignalSpy spy(recent, &RecentMenu::filePicked);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));

        // The File menu is opened first, so that Recent pops up as its sub-menu.
        file->popup(bar.mapToGlobal(QPoint(0, bar.height())));
        recent->popup(file->mapToGlobal(QPoint(file->width(), 0)));
        QVERIFY(QTest::qWaitForWindowExposed(recent));
        QAction *last = recent->actions().last();
        QCOMPARE(last->data().toString(), picked);
        QTest::mouseClick(recent, Qt::LeftButton, {}, recent->actionGeometry(last).center());

        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toString(), picked);
        // The count stays at 14: picking moves the entry to the top rather than adding a second
        // one.
        QCOMPARE(files.files().size(), 14);
        QCOMPARE(files.files().first(), picked);
        QCOMPARE(recent->actions().first()->data().toString(), picked);
    }
};

QTEST_MAIN(TestRecentMenu)
#include "tst_recentmenu.moc"
