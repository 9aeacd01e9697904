// Every item of a menu has a letter of its own (Alt+F, then S, saves): two items
// sharing one make the letter pick the first and leave the other to the arrows.
// Translations move the letters, so the main window's menus and its main
// dialogs are checked whole, in English and in German.
#include <journeys/journey.h>
#include <planner/language.h>
#include <support/mnemonicclashes.h>
#include <support/testenv.h>
#include <ui/find/findwindow.h>

#include <QCalendarWidget>
#include <QMenuBar>
#include <QtTest>

using namespace dayloom;

namespace {

// The program's texts in `language`, as the program loads them at start.
bool speak(const QString &language)
{
    const QLocale locale = language == QLatin1String("de") ? QLocale(QLocale::German, QLocale::Germany)
                                                           : QLocale(QLocale::English, QLocale::UnitedStates);
    return loadLanguage(language, locale).language == language;
}

} // namespace

class TestMenuMnemonics : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

    static void languages()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("fileMenu"); // its title, so that a catalogue that did not load fails
        QTest::newRow("English") << QStringLiteral("en") << QStringLiteral("&File");
        QTest::newRow("German") << QStringLiteral("de") << QStringLiteral("&Datei");
    }

private slots:
    void init() { journey::startAfresh(m_env.planFolder()); }
    void cleanup() { QVERIFY(speak(QStringLiteral("en"))); }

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
    void theMainWindowsMenusGiveEveryItemALetterOfItsOwn_data() { languages(); }
    void theMainWindowsMenusGiveEveryItemALetterOfItsOwn()
    {
        QFETCH(QString, language);
        QFETCH(QString, fileMenu);
        QVERIFY(speak(language));
        MainWindow window;
        window.show();
        QTRY_VERIFY(!window.session().page().currentfile.isEmpty());
        QMenuBar *bar = window.menuBar();
        QVERIFY(bar->actions().size() >= 9);
        QCOMPARE(bar->actions().constFirst()->text(), fileMenu);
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

    // In a dialog Alt and a letter presses the button or goes to the field that
    // shows it: Options, Export, Find (its Start button reads Stop while it
    // searches), Resolve conflict and the save prompt give each letter once.
    void theMainDialogsGiveEachLetterOnce_data() { languages(); }
    void theMainDialogsGiveEachLetterOnce()
    {
        using namespace journey;
        QFETCH(QString, language);
        QVERIFY(speak(language));
        QStringList seen;
        QStringList clashes;
        const auto check = [&](const QWidget *dialog, const QStringList &texts) {
            seen << dialog->windowTitle();
            for (const QString &clash : test::mnemonicclashes(texts))
                clashes << dialog->windowTitle() + QStringLiteral(": ") + clash;
        };
        // The next modal dialog checked, then left with Esc.
        const auto checkDialog = [&](QAction *opener) {
            Dialogs dialogs;
            dialogs.then([&](QWidget *dialog) {
                check(dialog, test::mnemonicTexts(dialog));
                QTest::keyClick(focused() ? focused() : dialog, Qt::Key_Escape);
            });
            opener->trigger();
            QVERIFY(dialogs.finished());
        };

        MainWindow window;
        QVERIFY(started(window));
        checkDialog(window.actions().options);
        checkDialog(window.actions().exportPages);

        window.actions().find->trigger();
        QTRY_VERIFY(qobject_cast<FindWindow *>(QApplication::activeWindow()));
        auto *find = qobject_cast<FindWindow *>(QApplication::activeWindow());
        QStringList texts = test::mnemonicTexts(find);
        check(find, texts);
        const qsizetype start = texts.indexOf(FindWindow::tr("&Start"));
        QVERIFY(start >= 0);
        texts[start] = FindWindow::tr("&Stop");
        check(find, texts);
        find->close();

        // The page saved, and a sync tool's copy of it beside it.
        typeIntoFirstCell(window, QStringLiteral("first"));
        press(Qt::Key_S, Qt::ControlModifier);
        const QString page = window.session().page().currentfile;
        QVERIFY(test::writeFile(QFileInfo(page).dir().filePath(QFileInfo(page).completeBaseName() +
                                                               QStringLiteral(".sync-conflict-20240313-181500-PC.txt")),
                                test::readFile(page).replace("first", "theirs")));
        QTRY_VERIFY(window.actions().resolveConflict->isEnabled());
        checkDialog(window.actions().resolveConflict);

        typeIntoFirstCell(window, QStringLiteral("second"));
        checkDialog(window.actions().nextPeriod);
        window.session().grid().setModified(false);

        QCOMPARE(seen.size(), 6);
        QCOMPARE(seen.constLast(), QCoreApplication::translate("dayloom::Messages", "Save changes?"));
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(TestMenuMnemonics)
#include "tst_menumnemonics.moc"
