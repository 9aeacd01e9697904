// A person whose desktop is German and who chose "Deutsch" in Options: the
// window as the program starts for them (the stored setting handed to the
// program's loader, a German locale for dates and amounts), walked where
// people go most. The save prompt answered by its German letters and by Esc,
// the page saved byte for byte as an English window saves it; Extras >
// Exportieren by the keys, to CSV and JSON that other programs read in
// English and to HTML with German headings; Suchen from its menu and by
// Ctrl+F, a hit opened. The expected texts are read from the catalogue; a few
// are spelt out in German, so that a catalogue that did not load fails.
#include "journey.h"

#include <export/structuredexport.h>
#include <planner/filenaming.h>
#include <planner/language.h>
#include <planner/plancatalogue.h>
#include <support/mnemonicclashes.h>
#include <support/pagehelpers.h>
#include <support/testenv.h>
#include <ui/find/findwindow.h>

#include <QComboBox>
#include <QDirIterator>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTableWidget>

using namespace dayloom;
using namespace dayloom::journey;

namespace {

const QDate kDay(2024, 3, 13);

// A text of the catalogue, in the language loaded.
QString translated(const char *context, const char *source, int n = -1)
{
    return QCoreApplication::translate(context, source, nullptr, n);
}

// The program's texts in `language` as the program starts for a person who
// chose it in Options: the stored setting, read back, handed to the loader;
// the desktop's locale for dates and amounts. Qt's own catalogue comes with
// the German one: the standard buttons are Qt's.
bool speak(const QString &language)
{
    const bool german = language == QLatin1String("de");
    const QLocale desktop =
        german ? QLocale(QLocale::German, QLocale::Germany) : QLocale(QLocale::English, QLocale::UnitedStates);
    storeSettings([&](Settings &settings) { settings.language = language; });
    QLocale::setDefault(desktop);
    const LoadedLanguage loaded = loadLanguage(readStoredSettings().language, desktop);
    return loaded.language == language && (!german || !loaded.qtCatalogue.isEmpty());
}

bool startedOnDay(MainWindow &window, const QDate &day)
{
    return started(window) && QTest::qWaitFor([&] { return window.session().page().pagedate == day; });
}

// The key of a text's letter: "Sch&ließen" -> Qt::Key_L.
Qt::Key letterKey(const QString &text)
{
    const QKeySequence mnemonic = QKeySequence::mnemonic(text);
    return mnemonic.isEmpty() ? Qt::Key_unknown : mnemonic[0].key();
}

// A text's letter pressed on a widget as a keyboard sends it: the key with its character.
void pressLetter(QWidget *target, const QString &text, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QString letter(test::mnemonicOf(text));
    QVERIFY2(!letter.isEmpty(), qPrintable(text + QStringLiteral(" has no letter")));
    QTest::sendKeyEvent(QTest::Press, target, letterKey(text), letter, modifiers);
    QTest::sendKeyEvent(QTest::Release, target, letterKey(text), letter, modifiers);
}

// A menu item chosen by the keys, as the menus show them: Alt and the letter
// of the menu that holds it, then the item's letter in the open menu.
void chooseByKeys(MainWindow &window, QAction *item)
{
    QMenu *menu = nullptr;
    for (QAction *title : window.menuBar()->actions())
        if (title->menu() && title->menu()->actions().contains(item))
            menu = title->menu();
    QVERIFY2(menu, qPrintable(item->text() + QStringLiteral(" is in no menu of the menu bar")));
    QWidget *target = keyTarget();
    QVERIFY2(target, "no widget has the keyboard focus");
    pressLetter(target, menu->title(), Qt::AltModifier);
    // Open and in front: the offscreen platform gives a popup the focus a moment after it shows.
    QVERIFY2(QTest::qWaitFor([menu] {
                 return QApplication::activePopupWidget() == menu &&
                        QGuiApplication::focusWindow() == menu->windowHandle();
             }),
             qPrintable(menu->title() + QStringLiteral(" did not open")));
    pressLetter(menu, item->text());
}

// The label that names a field of a dialog.
QLabel *labelOf(QWidget *dialog, QWidget *field)
{
    for (QLabel *label : dialog->findChildren<QLabel *>())
        if (label->buddy() == field)
            return label;
    return nullptr;
}

// The export dialog answered by the keys: Alt and the format label's letter,
// Down to the format, Alt and the target label's letter, the target typed, Enter.
Dialogs::Step exportAs(ExportFormat format, const QString &target)
{
    return [format, target](QWidget *dialog) {
        QCOMPARE(dialog->windowTitle(), translated("dayloom::ExportDialog", "Export"));
        auto *formats = dialog->findChild<QComboBox *>(QStringLiteral("formatcombo"));
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("targetedit"));
        QVERIFY(formats && edit);
        QLabel *formatLabel = labelOf(dialog, formats);
        QLabel *targetLabel = labelOf(dialog, edit);
        QVERIFY(formatLabel && targetLabel);
        QCOMPARE(formatLabel->text(), translated("dayloom::ExportDialog", "F&ormat:"));
        QCOMPARE(targetLabel->text(), translated("dayloom::ExportDialog", "&Save to:"));
        QTest::keyClick(focused(), letterKey(formatLabel->text()), Qt::AltModifier);
        QCOMPARE(focused(), formats);
        for (int i = 0; i < formats->count() && formats->currentData().toInt() != int(format); ++i)
            QTest::keyClick(formats, Qt::Key_Down);
        QCOMPARE(formats->currentText(), exportFormatCaption(format));
        QTest::keyClick(focused(), letterKey(targetLabel->text()), Qt::AltModifier);
        QCOMPARE(focused(), edit);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, target);
        QTest::keyClick(edit, Qt::Key_Return);
    };
}

// Extras > Exportieren... to `target`; the dialog's title and the closing message's first line.
QStringList exported(MainWindow &window, ExportFormat format, const QString &target)
{
    Dialogs dialogs;
    dialogs.then(exportAs(format, target));
    dialogs.key(Qt::Key_Return); // the closing message
    chooseByKeys(window, window.actions().exportPages);
    if (!dialogs.finished())
        return {QStringLiteral("the export did not finish")};
    const QStringList texts = dialogs.texts();
    return {texts.value(0), texts.value(1).section(u'\n', 0, 0)};
}

// "Exported 2 files as CSV" in the language loaded.
QString exportedMessage(int files, const char *format)
{
    const QString counted = translated("dayloom::StructuredExport", "%1 file(s)", files).arg(QLocale().toString(files));
    return translated("dayloom::StructuredExport", "Exported %1 as %2\r\n (%3 failed)")
        .section(u'\r', 0, 0)
        .arg(counted, translated("dayloom::StructuredExport", format));
}

QString readText(const QString &path)
{
    return QString::fromUtf8(test::readFile(path));
}

} // namespace

class TestGermanJourneys : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env{QLocale(QLocale::German, QLocale::Germany)};

    // Typed into the diary: letters beyond ASCII, a time and an amount as a German writes them.
    const QString m_typed = QStringLiteral("Zahnärztin um 9:30, 12,50 EUR");

private slots:
    void init() { startAfresh(m_env.planFolder()); }
    void cleanup() { QVERIFY(speak(QStringLiteral("en"))); }

    // A line typed into the diary, then Weiter (Ctrl+PgDown) to the next day:
    // the German question, answered by its buttons' German letters or Esc.
    void theSavePromptAnswersToItsGermanLetters_data()
    {
        QTest::addColumn<QString>("answer"); // "save", "discard", or "Esc"
        QTest::newRow("Alt+S: Speichern") << "save";
        QTest::newRow("Alt+N: Nicht speichern") << "discard";
        QTest::newRow("Esc") << "Esc";
    }
    void theSavePromptAnswersToItsGermanLetters()
    {
        QFETCH(QString, answer);
        QVERIFY(speak(QStringLiteral("de")));
        const QString file = MakeFname(m_env.planFolder(), dailydiary, kDay);
        const bool stays = answer == QLatin1String("Esc");
        QStringList box;
        QPoint cell;
        {
            MainWindow window(kDay.toString(Qt::ISODate));
            QVERIFY(startedOnDay(window, kDay));
            cell = typeIntoFirstCell(window, m_typed);
            QCOMPARE(window.session().grid().text(cell.x(), cell.y()), m_typed);
            Dialogs dialogs;
            dialogs.then([&](QWidget *dialog) {
                auto *prompt = qobject_cast<QMessageBox *>(dialog);
                QVERIFY(prompt);
                box << prompt->windowTitle();
                for (const auto button : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
                    box << prompt->button(button)->text();
                QWidget *target = focused() ? focused() : dialog;
                if (stays)
                    QTest::keyClick(target, Qt::Key_Escape);
                else
                    QTest::keyClick(target, letterKey(box.value(answer == QLatin1String("save") ? 1 : 2)),
                                    Qt::AltModifier);
            });
            press(Qt::Key_PageDown, Qt::ControlModifier);
            QVERIFY(dialogs.finished());
            box.prepend(dialogs.texts().value(0));
            QCOMPARE(window.session().page().pagedate, stays ? kDay : kDay.addDays(1));
            QCOMPARE(window.session().grid().isModified(), stays);
            if (stays) {
                QCOMPARE(window.session().grid().text(cell.x(), cell.y()), m_typed);
                window.session().grid().setModified(false);
            }
        }
        QCOMPARE(box, (QStringList{
                          translated("dayloom::Session", "The current plan has been modified.\rDo you want to save it?")
                              .replace(u'\r', u'\n'),
                          translated("dayloom::Messages", "Save changes?"), translated("dayloom::Messages", "&Save"),
                          translated("dayloom::Messages", "Do&n't Save"), translated("QPlatformTheme", "Cancel")}));
        QCOMPARE(box.mid(1), (QStringList{QStringLiteral("Änderungen speichern?"), QStringLiteral("&Speichern"),
                                          QStringLiteral("&Nicht speichern"), QStringLiteral("Abbrechen")}));
        QCOMPARE(QFileInfo::exists(file), answer == QLatin1String("save"));
        if (answer != QLatin1String("save"))
            return;
        QCOMPARE(test::savedText(file, cell.x(), cell.y()), m_typed);

        // The same typing and answer in an English window: the same file.
        const QByteArray german = test::readFile(file);
        QVERIFY(QFile::remove(file));
        QVERIFY(speak(QStringLiteral("en")));
        MainWindow window(kDay.toString(Qt::ISODate));
        QVERIFY(startedOnDay(window, kDay));
        QCOMPARE(typeIntoFirstCell(window, m_typed), cell);
        Dialogs dialogs;
        dialogs.then([](QWidget *dialog) {
            auto *prompt = qobject_cast<QMessageBox *>(dialog);
            QVERIFY(prompt);
            QCOMPARE(prompt->button(QMessageBox::Yes)->text(), QStringLiteral("&Save"));
            QTest::keyClick(focused() ? focused() : dialog, Qt::Key_S, Qt::AltModifier);
        });
        press(Qt::Key_PageDown, Qt::ControlModifier);
        QVERIFY(dialogs.finished());
        QCOMPARE(dialogs.texts(), QStringList{kPrompt});
        QCOMPARE(test::readFile(file), german);
    }

    // The diary and a cash book typed in German, then Extras > Exportieren
    // by the keys three times: CSV and JSON keep their English column names,
    // keys and numbers; HTML, a document for people, has German headings.
    void exportsChosenFromTheGermanMenu()
    {
        QVERIFY(speak(QStringLiteral("de")));
        MainWindow window(kDay.toString(Qt::ISODate));
        QVERIFY(startedOnDay(window, kDay));
        typeIntoFirstCell(window, m_typed);
        press(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!window.session().grid().isModified());

        // Finanzen > Kassenbuch, amounts with a decimal comma, saved under a name of its own.
        chooseByKeys(window, window.actions().plans[cashbook]);
        QCOMPARE(window.session().page().currentplan, cashbook);
        QCOMPARE(window.actions().plans[cashbook]->text(), QStringLiteral("&Kassenbuch"));
        GridView &view = grid(window);
        clickCell(view, 3, 1);
        type(QStringLiteral("100,50"));
        press(Qt::Key_Tab);
        clickCell(view, 4, 2);
        type(QStringLiteral("3,99"));
        press(Qt::Key_Tab);
        QCOMPARE(window.session().grid().text(5, 2), QLocale().toCurrencyString(96.51));
        const QString cashFile = m_env.planFolder() + QStringLiteral("/Kasse.txt");
        {
            Dialogs dialogs;
            dialogs.then([cashFile](QWidget *dialog) {
                QVERIFY(qobject_cast<QFileDialog *>(dialog));
                auto *name = qobject_cast<QLineEdit *>(focused());
                QVERIFY2(name, "the file dialog's name box has no focus");
                name->setText(cashFile);
                QTest::keyClick(name, Qt::Key_Return);
            });
            press(Qt::Key_S, Qt::ControlModifier);
            QVERIFY(dialogs.finished());
            QCOMPARE(dialogs.texts().size(), 1);
        }
        QVERIFY(QFileInfo::exists(cashFile));

        const QString csv = m_env.home() + QStringLiteral("/Tabellen");
        const QStringList shown = exported(window, ExportFormat::Csv, csv);
        QCOMPARE(shown, (QStringList{translated("dayloom::ExportDialog", "Export"), exportedMessage(2, "CSV")}));
        QCOMPARE(shown, (QStringList{QStringLiteral("Exportieren"), QStringLiteral("2 Dateien als CSV exportiert")}));
        QStringList tables;
        for (QDirIterator it(csv, {QStringLiteral("*.csv")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            tables << it.next();
        tables.sort();
        QCOMPARE(tables.size(), 2);
        const QString cash = readText(tables.value(0));
        const QString diary = readText(tables.value(1));
        QVERIFY2(diary.contains(m_typed) && diary.contains(QStringLiteral("DIARY")) &&
                     !diary.contains(QStringLiteral("TAGEBUCH")),
                 qPrintable(diary));
        // Amounts typed with a comma are numbers with a point for other programs.
        QVERIFY2(cash.contains(QStringLiteral("(number)")) && cash.contains(QStringLiteral(",100.50,")) &&
                     cash.contains(QStringLiteral(",96.51")),
                 qPrintable(cash));

        const QString json = m_env.home() + QStringLiteral("/Seiten.json");
        QCOMPARE(exported(window, ExportFormat::Json, json).value(1), exportedMessage(2, "JSON"));
        const QString keys = readText(json);
        for (const QString &text :
             {QStringLiteral("\"kind\": \"dailydiary\""), QStringLiteral("\"caption\": \"Daily Diary\""),
              QStringLiteral("\"kind\": \"cashbook\""), m_typed})
            QVERIFY2(keys.contains(text), qPrintable(text + QStringLiteral(" missing in:\n") + keys));
        for (const QString &text : {planTitle(dailydiary), QStringLiteral("TAGEBUCH")})
            QVERIFY2(!keys.contains(text), qPrintable(text + QStringLiteral(" found in:\n") + keys));

        const QString html = m_env.home() + QStringLiteral("/Seiten.html");
        QCOMPARE(exported(window, ExportFormat::Html, html).value(1), exportedMessage(2, "HTML"));
        const QString page = readText(html);
        for (const QString &text : {QStringLiteral("<html lang=\"de\">"), planTitle(dailydiary), planTitle(cashbook),
                                    QStringLiteral("TAGEBUCH"), m_typed})
            QVERIFY2(page.contains(text), qPrintable(text + QStringLiteral(" missing in:\n") + page));
        QVERIFY2(!page.contains(QStringLiteral("DIARY")), qPrintable(page));
    }

    // Suchen > Suchen... opens the German Find window, its Schließen letter
    // closes it; Ctrl+F opens it again, a word with an umlaut is found on two
    // days, and a hit opens its page at the cell.
    void findOpensFromTheGermanMenuAndByCtrlF()
    {
        QVERIFY(speak(QStringLiteral("de")));
        QVERIFY(test::savePage(m_env.planFolder(), dailydiary, kDay,
                               {{QPoint(1, 3), QStringLiteral("Zahnärztin um neun")}}));
        QVERIFY(test::savePage(m_env.planFolder(), dailydiary, kDay.addDays(1),
                               {{QPoint(1, 5), QStringLiteral("Termin bei der Zahnärztin absagen")}}));
        QVERIFY(test::savePage(m_env.planFolder(), dailydiary, kDay.addDays(-1),
                               {{QPoint(1, 3), QStringLiteral("Bäckerei")}}));
        MainWindow window(kDay.addDays(2).toString(Qt::ISODate));
        QVERIFY(startedOnDay(window, kDay.addDays(2)));

        chooseByKeys(window, window.actions().find);
        QVERIFY(QTest::qWaitFor([] { return qobject_cast<FindWindow *>(QApplication::activeWindow()); }));
        QPointer<FindWindow> fromMenu = qobject_cast<FindWindow *>(QApplication::activeWindow());
        QCOMPARE(fromMenu->windowTitle(), translated("dayloom::FindWindow", "Find"));
        QCOMPARE(fromMenu->windowTitle(), QStringLiteral("Suchen"));
        auto *close = fromMenu->findChild<QPushButton *>(QStringLiteral("closebutton"));
        QCOMPARE(close->text(), QStringLiteral("Sch&ließen"));
        press(letterKey(close->text()), Qt::AltModifier);
        QVERIFY(QTest::qWaitFor([&] { return !fromMenu || !fromMenu->isVisible(); }));

        press(Qt::Key_F, Qt::ControlModifier);
        QVERIFY(QTest::qWaitFor([&] {
            auto *active = qobject_cast<FindWindow *>(QApplication::activeWindow());
            return active && active != fromMenu;
        }));
        auto *find = qobject_cast<FindWindow *>(QApplication::activeWindow());
        type(QStringLiteral("zahnärztin"));
        press(Qt::Key_Return);
        QVERIFY(QTest::qWaitFor([find] { return !find->isSearching(); }));
        auto *results = find->findChild<QTableWidget *>(QStringLiteral("sg"));
        QCOMPARE(results->rowCount(), 2);
        QStringList headings;
        for (int column = 0; column < results->columnCount(); ++column)
            headings << results->horizontalHeaderItem(column)->text();
        QCOMPARE(headings,
                 (QStringList{translated("dayloom::FindWindow", "Name"), translated("dayloom::FindWindow", "In Folder"),
                              translated("dayloom::FindWindow", "Size"), translated("dayloom::FindWindow", "Modified"),
                              translated("dayloom::FindWindow", "Found")}));
        QCOMPARE(headings.value(1), QStringLiteral("Im Ordner"));
        QCOMPARE(find->findChild<QLabel *>(QStringLiteral("filesfoundlabel"))->text(),
                 translated("dayloom::FileSearch", "%1 matching file(s) found", 2).arg(2));

        // Each file holds the word once: "(1 Treffer)".
        const QString once = QStringLiteral(" (") + translated("dayloom::FindWindow", "%n hit(s)", 1) + u')';
        QVERIFY2(results->item(0, 4)->toolTip().endsWith(once), qPrintable(results->item(0, 4)->toolTip()));
        QCOMPARE(once, QStringLiteral(" (1 Treffer)"));
        int next = -1;
        for (int row = 0; row < results->rowCount(); ++row)
            if (results->item(row, 0)->text().contains(kDay.addDays(1).toString(Qt::ISODate)))
                next = row;
        QVERIFY(next >= 0);
        QTest::mouseClick(results->viewport(), Qt::LeftButton, {},
                          results->visualItemRect(results->item(next, 0)).center());
        QCOMPARE(window.session().page().pagedate, kDay.addDays(1));
        const QModelIndex current = grid(window).currentIndex();
        QCOMPARE(QPoint(current.column(), current.row()), QPoint(1, 5));
        QVERIFY(!window.session().grid().isModified());
        find->close();
    }
};

QTEST_MAIN(TestGermanJourneys)
#include "tst_germanjourneys.moc"
