// The window as desktop programs have it: Save keeps a page in its file and
// Save As gives it a new one, the toolbar keeps its commands and its place on
// every page, a problem on the status line stays until the next key or click,
// and the grid's font is the desktop's unless one that is installed was chosen.

#include "journey.h"

#include <support/scriptedfiles.h>
#include <support/testenv.h>

#include <QFontDatabase>
#include <QLabel>

using namespace dayloom;
using namespace dayloom::journey;

namespace {

QLabel *statusLine(MainWindow &window)
{
    return window.findChild<QLabel *>(QStringLiteral("statuspanel1"));
}

bool problemSignShown(MainWindow &window)
{
    return window.findChild<QLabel *>(QStringLiteral("statussign"))->isVisible();
}

QWidget *toolButton(MainWindow &window, QAction *command)
{
    return window.findChild<QToolBar *>()->widgetForAction(window.actions().buttonFor(command));
}

} // namespace

class TestWindowJourneys : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

    QString planFile(const QString &name) const { return m_env.planFolder() + QLatin1Char('/') + name; }

private slots:
    void init() { startAfresh(m_env.planFolder()); }

    // Ctrl+S asks for a name once; after that it saves into the same file,
    // without a dialog and without asking to overwrite it. Save As (Ctrl+Shift+S)
    // gives the page a new file and asks before replacing another.
    void savePutsAPageBackIntoItsFile()
    {
        const QString chores = planFile(QStringLiteral("chores.txt"));
        const QString copy = planFile(QStringLiteral("chores copy.txt"));
        // The names a person picks in the file dialog (Qt's own, not tested here).
        test::ScriptedFiles files;
        MainWindow window(QStringLiteral("20261214"), nullptr, &files);
        QVERIFY(started(window));
        QVERIFY(!window.actions().saveAs->isEnabled()); // a dated page's file is named by its date
        window.actions().plans[todolist]->trigger();
        QVERIFY(window.actions().saveAs->isEnabled());
        const QPoint cell = typeIntoFirstCell(window, QStringLiteral("Windows"));

        files.setNextFileName(chores);
        press(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(files.saveDialogs, 1);
        QVERIFY(test::readFile(chores).contains("Windows"));
        QCOMPARE(window.windowTitle(), QStringLiteral("chores.txt – Dayloom"));

        typeIntoFirstCell(window, QStringLiteral("Gutters"));
        QCOMPARE(window.windowTitle(), QStringLiteral("• chores.txt – Dayloom"));
        {
            Dialogs none; // one watcher at a time: each closes a dialog it has no step for
            press(Qt::Key_S, Qt::ControlModifier);
            QVERIFY(none.finished());
            QCOMPARE(none.texts(), QStringList());
            QCOMPARE(files.saveDialogs, 1);
        }
        QVERIFY(test::readFile(chores).contains("Gutters"));
        QCOMPARE(window.windowTitle(), QStringLiteral("chores.txt – Dayloom"));

        // Deleted by another program meanwhile: the same file comes back.
        QVERIFY(QFile::remove(chores));
        typeIntoFirstCell(window, QStringLiteral("Garage"));
        {
            Dialogs again;
            press(Qt::Key_S, Qt::ControlModifier);
            QVERIFY(again.finished());
            QCOMPARE(again.texts(), QStringList());
            QCOMPARE(files.saveDialogs, 1);
        }
        QVERIFY(test::readFile(chores).contains("Garage"));

        files.setNextFileName(copy);
        press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(files.saveDialogs, 2);
        QCOMPARE(files.lastProposed, chores);
        QCOMPARE(window.session().page().currentfile, copy);
        QCOMPARE(window.windowTitle(), QStringLiteral("chores copy.txt – Dayloom"));
        QVERIFY(test::readFile(copy).contains("Garage"));

        // Save As onto the first file: asked, and Cancel leaves it alone.
        const QByteArray before = test::readFile(chores);
        typeIntoFirstCell(window, QStringLiteral("Attic"));
        files.setNextFileName(chores);
        Dialogs replace;
        replace.then([](QWidget *dialog) {
            auto *box = qobject_cast<QMessageBox *>(dialog);
            QVERIFY(box);
            QCOMPARE(box->windowTitle(), QStringLiteral("Replace the file?"));
            QCOMPARE(box->button(QMessageBox::Yes)->text(), QStringLiteral("&Replace"));
            QCOMPARE(box->button(QMessageBox::No)->text(), QStringLiteral("Cancel"));
            QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
        });
        press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(replace.finished());
        QCOMPARE(test::readFile(chores), before);
        QCOMPARE(window.session().page().currentfile, copy);
        QCOMPARE(window.session().grid().text(cell.x(), cell.y()), QStringLiteral("Attic"));
        QVERIFY(window.session().grid().isModified());
    }

    // The save prompt names its answers and saves with Save, the default.
    void theSavePromptSaysSave()
    {
        MainWindow window(QStringLiteral("20261214"));
        QVERIFY(started(window));
        typeIntoFirstCell(window, QStringLiteral("Dentist"));
        Dialogs dialogs;
        dialogs.then([](QWidget *dialog) {
            auto *box = qobject_cast<QMessageBox *>(dialog);
            QVERIFY(box);
            QCOMPARE(box->windowTitle(), QStringLiteral("Save changes?"));
            QCOMPARE(box->button(QMessageBox::Yes)->text(), QStringLiteral("&Save"));
            QCOMPARE(box->button(QMessageBox::No)->text(), QStringLiteral("Do&n't Save"));
            QCOMPARE(box->defaultButton(), box->button(QMessageBox::Yes));
            QTest::keyClick(focused() ? focused() : dialog, Qt::Key_Return);
        });
        window.actions().plans[cashbook]->trigger();
        QVERIFY(dialogs.finished());
        QCOMPARE(dialogs.texts(), QStringList{kPrompt});
        QCOMPARE(QDir(m_env.planFolder() + QStringLiteral("/daily")).entryList(QDir::Files).size(), 1);
    }

    // A finance page keeps open, save, undo, redo and print on the toolbar;
    // only the formatting goes. The toolbar stays where it is as the left
    // panel hides, and Redo brings back what Undo took.
    void theToolbarKeepsItsCommandsAndItsPlace()
    {
        MainWindow window(QStringLiteral("20261214"));
        QVERIFY(started(window));
        MainActions &a = window.actions();
        QToolBar *toolbar = window.findChild<QToolBar *>();
        const QPoint place = toolbar->mapTo(&window, QPoint());
        const QList<QAction *> kept{a.open, a.save, a.cut, a.copy, a.paste, a.undo, a.redo, a.print};
        const QList<QAction *> formatting{a.bold, a.italic, a.underline, a.highlight, a.link};
        for (QAction *command : kept + formatting)
            QVERIFY2(toolButton(window, command)->isVisible(), qPrintable(command->objectName()));

        window.actions().plans[monthlybudget]->trigger();
        QTRY_VERIFY(!window.findChild<QWidget *>(QStringLiteral("leftPanel"))->isVisible());
        QVERIFY(toolbar->isVisible());
        QCOMPARE(toolbar->mapTo(&window, QPoint()), place);
        for (QAction *command : kept)
            QVERIFY2(toolButton(window, command)->isVisible(), qPrintable(command->objectName()));
        for (QAction *command : formatting)
            QTRY_VERIFY2(!toolButton(window, command)->isVisible(), qPrintable(command->objectName()));

        // Typed, undone and redone from the toolbar's buttons.
        const QPoint first = plainCell(grid(window));
        const QString before = window.session().grid().text(first.x(), first.y());
        const QPoint cell = typeIntoFirstCell(window, QStringLiteral("12"));
        QCOMPARE(cell, first);
        QTest::mouseClick(toolButton(window, a.undo), Qt::LeftButton);
        QCOMPARE(window.session().grid().text(cell.x(), cell.y()), before);
        QTest::mouseClick(toolButton(window, a.redo), Qt::LeftButton);
        QCOMPARE(window.session().grid().text(cell.x(), cell.y()), QStringLiteral("12"));

        Dialogs dialogs;
        dialogs.click(QMessageBox::No);
        window.actions().plans[dailydiary]->trigger();
        QVERIFY(dialogs.finished());
        QCOMPARE(toolbar->mapTo(&window, QPoint()), place);
        for (QAction *command : formatting)
            QTRY_VERIFY2(toolButton(window, command)->isVisible(), qPrintable(command->objectName()));
    }

    // A refused key's message stays, with its sign, past the few seconds a
    // result reads, and goes with the next key.
    void aProblemStaysUntilTheNextKey()
    {
        MainWindow window(QStringLiteral("20261214"));
        QVERIFY(started(window));
        clickCell(grid(window), 1, 0); // the MONDAY heading takes no typing
        press(Qt::Key_X);
        const QString refused = statusLine(window)->text().trimmed();
        QVERIFY2(!refused.isEmpty(), "the refused key said nothing");
        QVERIFY(problemSignShown(window));
        QTest::qWait(3500);
        QCOMPARE(statusLine(window)->text().trimmed(), refused);
        QVERIFY(problemSignShown(window));

        press(Qt::Key_Down);
        QCOMPARE(statusLine(window)->text().trimmed(), QString());
        QVERIFY(!problemSignShown(window));

        typeIntoFirstCell(window, QStringLiteral("Dentist"));
        press(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(statusLine(window)->text().trimmed(), QStringLiteral("Saved"));
        QVERIFY(!problemSignShown(window));
    }

    // With no font chosen the grid has the desktop's general font; a chosen
    // font this computer lacks falls back to it and says so once.
    void theGridFontIsTheDesktopsUnlessOneIsChosen_data()
    {
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("said");
        const QString installed = QFontDatabase::families().last();
        QTest::newRow("none chosen") << false << QStringLiteral("Segoe UI") << false;
        QTest::newRow("chosen, installed") << true << installed << false;
        QTest::newRow("chosen, missing") << true << QStringLiteral("Segoe UI") << true;
    }
    void theGridFontIsTheDesktopsUnlessOneIsChosen()
    {
        QFETCH(bool, chosen);
        QFETCH(QString, family);
        QFETCH(bool, said);
        QVERIFY(!QFontDatabase::hasFamily(QStringLiteral("Segoe UI")));
        storeSettings([&](Settings &settings) {
            settings.deffont = !chosen;
            settings.font.name = family;
            settings.font.size = 13;
        });
        MainWindow window(QStringLiteral("20261214"));
        QVERIFY(started(window));
        const QString desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
        const QString shown = QFontInfo(grid(window).font()).family();
        QCOMPARE(shown, chosen && !said ? QFontInfo(QFont(family)).family() : QFontInfo(QFont(desktop)).family());
        if (chosen)
            QCOMPARE(grid(window).font().pointSize(), 13);
        QCOMPARE(statusLine(window)->text().contains(QStringLiteral("is not installed here")), said);
        // Once: another page says nothing more.
        press(Qt::Key_Down);
        window.actions().plans[todolist]->trigger();
        QVERIFY(!statusLine(window)->text().contains(QStringLiteral("is not installed here")));
    }
};

QTEST_MAIN(TestWindowJourneys)
#include "tst_windowjourneys.moc"
