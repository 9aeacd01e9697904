// Every item of a menu has a letter of its own (Alt+F, then S, saves): two items
// sharing one make the letter pick the first and leave the other to the arrows.
// Translations move the letters, so the main window's menus are checked whole.
#include <support/mnemonicclashes.h>
#include <support/testenv.h>
#include <ui/shell/mainwindow.h>

#include <QCalendarWidget>
#include <QMenuBar>
#include <QtTest>

using namespace dayloom;

class TestMenuMnemonics : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

private slots:
    void clashesAreTheLettersTwoItemsShare_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<QStringList>("clashes");
        QTest::newRow("each its own") << QStringList{"&Open", "&Save", "Save &As..."} << QStringList{} << QStringList{};
        QTest::newRow("two on one letter") << QStringList{"&Save", "Save &As...", "&Select All"} << QStringList{}
                                           << QStringList{"s: &Save, &Select All"};
        QTest::newRow("whatever the case")
            << QStringList{"&Open", "C&Opy"} << QStringList{} << QStringList{"o: &Open, C&Opy"};
        QTest::newRow("&& is a plain ampersand")
            << QStringList{"Salt && &Pepper", "Fish && Chips", "&Funds"} << QStringList{} << QStringList{};
        QTest::newRow("&& before the letter")
            << QStringList{"R&&D &Plans", "&Print"} << QStringList{} << QStringList{"p: R&&D &Plans, &Print"};
        QTest::newRow("a hidden item still counts")
            << QStringList{"Loc&k"} << QStringList{"Loc&k again"} << QStringList{"k: Loc&k, Loc&k again"};
        QTest::newRow("several letters") << QStringList{"&Bold", "&Italic", "&Blue", "&Indent", "&Cut"} << QStringList{}
                                         << QStringList{"b: &Bold, &Blue", "i: &Italic, &Indent"};
    }
    void clashesAreTheLettersTwoItemsShare()
    {
        QFETCH(QStringList, items);
        QFETCH(QStringList, hidden);
        QFETCH(QStringList, clashes);
        QMenu menu;
        for (const QString &text : items)
            menu.addAction(text);
        menu.addSeparator();
        for (const QString &text : hidden)
            menu.addAction(text)->setVisible(false);
        QCOMPARE(test::mnemonicclashes(&menu), clashes);
    }

    // A sub-menu's title is one of its menu's items; its own items are checked apart.
    void subMenusAreItemsOfTheirMenuAndMenusOfTheirOwn()
    {
        QMenuBar bar;
        QMenu *plans = bar.addMenu(QStringLiteral("&Plans"));
        plans->addAction(QStringLiteral("&Holiday"));
        QMenu *home = plans->addMenu(QStringLiteral("&Home"));
        home->addAction(QStringLiteral("&Freezer"));
        home->addAction(QStringLiteral("&Food"));
        bar.addMenu(QStringLiteral("&People"));
        QCOMPARE(test::mnemonicclashes(&bar),
                 (QStringList{"p: &Plans, &People", "&Plans: h: &Holiday, &Home", "&Home: f: &Freezer, &Food"}));
    }

    // The real window: the menu bar, every menu under it (the File menu's hidden
    // password items included), the entry tree's menu and the calendar's.
    void theMainWindowsMenusGiveEveryItemALetterOfItsOwn()
    {
        MainWindow window;
        window.show();
        QTRY_VERIFY(!window.session().page().currentfile.isEmpty());
        QMenuBar *bar = window.menuBar();
        QVERIFY(bar->actions().size() >= 9);
        QCOMPARE(test::mnemonicclashes(bar), QStringList());
        const QList<QMenu *> menus = window.findChildren<QMenu *>();
        QVERIFY(menus.size() >= 12);
        for (const QMenu *menu : menus)
            QVERIFY2(test::mnemonicclashes(menu).isEmpty(),
                     qPrintable(menu->title() + QStringLiteral(": ") +
                                test::mnemonicclashes(menu).join(QStringLiteral("; "))));
        auto *calendar = window.findChild<QCalendarWidget *>(QStringLiteral("calendar"));
        QVERIFY(calendar);
        QCOMPARE(calendar->actions().size(), 2);
        QCOMPARE(test::mnemonicclashes(calendar->actions()), QStringList());

        // A menu item without a letter cannot be reached from the keyboard by its name.
        QStringList withoutLetter;
        QList<const QMenu *> walk;
        for (const QAction *title : bar->actions()) {
            if (test::mnemonicOf(title->text()).isNull())
                withoutLetter << title->text();
            walk << title->menu();
        }
        for (qsizetype i = 0; i < walk.size(); ++i) {
            for (const QAction *item : walk.at(i)->actions()) {
                if (item->isSeparator())
                    continue;
                if (test::mnemonicOf(item->text()).isNull())
                    withoutLetter << walk.at(i)->title() + QStringLiteral(" > ") + item->text();
                if (item->menu())
                    walk << item->menu();
            }
        }
        QCOMPARE(withoutLetter, QStringList());
    }
};

QTEST_MAIN(TestMenuMnemonics)
#include "tst_menumnemonics.moc"
