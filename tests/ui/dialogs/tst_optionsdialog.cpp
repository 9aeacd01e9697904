/*
 * Drives the options dialog through its named child widgets and checks what it shows and what it
 * writes back into a Settings value. Each test builds its own Settings, a Calls recorder and an
 * OptionsDialog, shows it, then clicks or types and reads three things: the settings, the dialog's
 * queries (encryptionSwitched, foodMenuChanged, planFolderChanged) and the recorded callbacks. The
 * font buttons act at once through the callbacks, and their result survives Cancel. Other controls
 * reach settings only on an accepted OK. A refused plan folder keeps the dialog open with every
 * edit still in place.
 */
#include <planner/datapaths.h>
#include <planner/filenaming.h>
#include <support/scriptedmessages.h>
#include <support/testenv.h>
#include <ui/dialogs/optionsdialog.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QtTest>

using namespace dayloom;

namespace {

// Records what the dialog asked of the main window.
struct Calls {
    // Every GridFont the dialog asked the main window to apply, in order, one entry per applied
    // change.
    QList<GridFont> appliedFonts;
    QStringList helpTopics;
    // What the stubbed font dialog returns; left empty it acts as a cancelled font dialog, so
    // nothing gets applied.
    std::optional<QFont> fontToChoose;
    // Folder the stubbed folder dialog returns; left empty it acts as a cancelled browse and the
    // plan folder field keeps its text.
    QString folderToChoose;
    // Start folder passed on each browse, so a test can check that browsing opens at the field's
    // current text.
    QStringList folderDialogStarts;
    // Collects the messages the dialog shows; tests read texts() or shown() to check refusals.
    test::ScriptedMessages messages;

    // The lambdas capture this, so Calls must outlive the dialog; every test declares Calls before
    // the dialog, so the dialog is destroyed first.
    OptionsCallbacks callbacks()
    {
        // The bool passed with the font is ignored; only the font itself is recorded.
        return {[this](const GridFont &font, bool) { appliedFonts << font; },
                [this](const QString &topic) { helpTopics << topic; }, [this](const QFont &) { return fontToChoose; },
                [this](const QString &start) {
                    folderDialogStarts << start;
                    return folderToChoose;
                },
                &messages};
    }
};

// qFatal ends the whole run with the missing name in the message, instead of letting a null
// pointer crash a later line.
template <typename W> W *find(QDialog &dialog, const char *name)
{
    W *widget = dialog.findChild<W *>(QLatin1String(name));
    if (!widget)
        qFatal("no widget %s", name);
    return widget;
}

// A click on the box itself: a check box stretched by its layout ignores clicks right of its text.
void tick(QCheckBox *box)
{
    // Clicks 6 pixels from the left edge at half the height: a 20-pixel-high box is clicked at (6,
    // 10).
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

// Check boxes and push buttons both come through QAbstractButton; any other widget gives an empty
// string, so a caption comparison against it fails.
QString textOf(QWidget *w)
{
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        return b->text();
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->text();
    if (auto *g = qobject_cast<QGroupBox *>(w))
        return g->title();
    return {};
}

} // namespace

// Each slot builds its own settings, recorder and dialog, so no widget state passes from one test
// to the next; m_env supplies the home and plan folder some tests use.
class TestOptionsDialog : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

private slots:
    void controlsStandInOrderWithTheirCaptions()
    {
        Settings settings;
        Calls calls;
        OptionsDialog dialog(settings, calls.callbacks());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Options"));

        // Listed in the expected top-to-bottom order; captions must match exactly, including the &
        // mnemonics and the trailing space of the two group titles.
        const QList<QPair<const char *, QString>> controls = {
            {"hintscheckbox", "Encrypt files with a password"},
            {"lockminuteslabel", "Lock after"},
            {"directeditcb", "Edit on first click"},
            {"savewithoutaskingcb", "Save changes without asking"},
            {"startHourLabel", "Start new entry date after"},
            {"planfolderlabel", "Plan folder"},
            {"fontgb", "Font"},
            {"dailydiarygb", "Daily Diary "},
            {"richedgb", "Rich Editors "},
            {"okbutton", "&OK"},
        };
        // Starting at -1 lets a control at y = 0 pass, and the strict > fails if two listed
        // controls share a row.
        int lastTop = -1;
        for (const auto &[name, caption] : controls) {
            QWidget *w = find<QWidget>(dialog, name);
            QCOMPARE(textOf(w), caption);
            // The top edge is mapped into dialog coordinates, so controls inside group boxes
            // compare on the same scale as the rest.
            const int top = w->mapTo(&dialog, QPoint(0, 0)).y();
            QVERIFY2(top > lastTop, name);
            lastTop = top;
        }
        // These are checked for caption only, not for position.
        QCOMPARE(textOf(find<QWidget>(dialog, "changefontbutton")), QStringLiteral("Change text font"));
        QCOMPARE(textOf(find<QWidget>(dialog, "deffontbutton")), QStringLiteral("Set to default font"));
        QCOMPARE(textOf(find<QWidget>(dialog, "samplelabel")), QStringLiteral("Sample"));
        QCOMPARE(textOf(find<QWidget>(dialog, "foodmenucb")), QStringLiteral("Food menu editor"));
        QCOMPARE(textOf(find<QWidget>(dialog, "showurlscb")), QStringLiteral("Show URLs"));
        QCOMPARE(textOf(find<QWidget>(dialog, "spellcheckingcb")), QStringLiteral("Spell checking"));
        QCOMPARE(textOf(find<QWidget>(dialog, "helpbutton")), QStringLiteral("&Help"));
        QCOMPARE(textOf(find<QWidget>(dialog, "cancelbutton")), QStringLiteral("&Cancel"));

        auto *hints = find<QCheckBox>(dialog, "hintscheckbox");
        QVERIFY(hints->isEnabled());
        QVERIFY(!hints->isChecked());
        // 15 is the lock time an untouched Settings gives; the encryption test expects it back
        // after Cancel.
        QCOMPARE(find<QSpinBox>(dialog, "lockminutesspin")->value(), 15);
        QCOMPARE(find<QCheckBox>(dialog, "foodmenucb")->toolTip(),
                 QStringLiteral("Whether to show section for food menu"));
        QVERIFY(find<QPushButton>(dialog, "okbutton")->isDefault());
        QVERIFY(find<QGroupBox>(dialog, "richedgb")->isEnabled());

        auto *hours = find<QComboBox>(dialog, "newentryaftercombobox");
        // One row per hour in 12-hour form, so the row index equals the hour: row 0 is 12:00 AM,
        // row 13 is 1:00 PM.
        QCOMPARE(hours->count(), 24);
        QCOMPARE(hours->maxVisibleItems(), 7);
        QCOMPARE(hours->itemText(0), QStringLiteral("12:00 AM"));
        QCOMPARE(hours->itemText(13), QStringLiteral("1:00 PM"));
    }

    void encryptionBoxSaysWhatToDoOnOk_data()
    {
        QTest::addColumn<bool>("encrypted");
        QTest::addColumn<bool>("clicks"); // the box is clicked once
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("switched"); // -1 nothing, 0 off, 1 on
        // A Cancel leaves encryptionSwitched empty even after the box was clicked, as does OK on
        // an unclicked box.
        QTest::newRow("turned on") << false << true << true << 1;
        QTest::newRow("turned off") << true << true << true << 0;
        QTest::newRow("left on") << true << false << true << -1;
        QTest::newRow("left off") << false << false << true << -1;
        QTest::newRow("turned on, then Cancel") << false << true << false << -1;
    }
    // The lock spin is set to 0 in every row, so the same run also shows OK storing it and Cancel
    // keeping the default 15.
    void encryptionBoxSaysWhatToDoOnOk()
    {
        QFETCH(bool, encrypted);
        QFETCH(bool, clicks);
        QFETCH(bool, ok);
        QFETCH(int, switched);
        Settings settings;
        Calls calls;
        OptionsDialog dialog(settings, calls.callbacks());
        dialog.setEncrypted(encrypted);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *box = find<QCheckBox>(dialog, "hintscheckbox");
        QCOMPARE(box->isChecked(), encrypted);
        if (clicks)
            tick(box);
        auto *spin = find<QSpinBox>(dialog, "lockminutesspin");
        // Selecting all first makes the typed 0 replace the 15 instead of being added to it as
        // 150.
        spin->selectAll();
        QTest::keyClicks(spin, QStringLiteral("0"));
        QCOMPARE(spin->value(), 0);
        QTest::mouseClick(find<QPushButton>(dialog, ok ? "okbutton" : "cancelbutton"), Qt::LeftButton);
        QCOMPARE(dialog.encryptionSwitched().has_value(), switched >= 0);
        if (switched >= 0)
            QCOMPARE(*dialog.encryptionSwitched(), switched == 1);
        QCOMPARE(settings.lockMinutes, ok ? 0 : 15);
    }

    void okStoresWhatTheDialogShows_data()
    {
        QTest::addColumn<bool>("richEditors");
        QTest::newRow("rich editors available") << true;
        QTest::newRow("rich editors unavailable") << false;
    }
    void okStoresWhatTheDialogShows()
    {
        QFETCH(bool, richEditors);
        Settings settings;
        // Starting values that the clicks below all change, so each stored field proves OK read
        // its widget.
        settings.directedit = true;
        settings.starthour = 2;
        settings.dailydiarymenu = true;
        settings.showurls = false;
        Calls calls;
        // The third argument says whether rich editors are available; without them their group box
        // is disabled.
        OptionsDialog dialog(settings, calls.callbacks(), richEditors);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        auto *directEdit = find<QCheckBox>(dialog, "directeditcb");
        auto *hours = find<QComboBox>(dialog, "newentryaftercombobox");
        auto *foodMenu = find<QCheckBox>(dialog, "foodmenucb");
        auto *showUrls = find<QCheckBox>(dialog, "showurlscb");
        auto *spelling = find<QCheckBox>(dialog, "spellcheckingcb");
        QVERIFY(directEdit->isChecked());
        QCOMPARE(hours->currentText(), QStringLiteral("2:00 AM"));
        QVERIFY(foodMenu->isChecked());
        QVERIFY(!showUrls->isChecked());
        // Spell checking starts ticked without being set here, from Settings' own default.
        QVERIFY(spelling->isChecked());
        QCOMPARE(find<QGroupBox>(dialog, "richedgb")->isEnabled(), richEditors);

        tick(directEdit);
        hours->setCurrentIndex(hours->findText(QStringLiteral("4:00 AM")));
        tick(foodMenu);
        // The rich editor boxes are ticked only when enabled; otherwise showurls stays false and
        // spellchecking stays true, which is why the expected values follow richEditors.
        if (richEditors) {
            tick(showUrls);
            tick(spelling);
        }
        QTest::mouseClick(find<QPushButton>(dialog, "okbutton"), Qt::LeftButton);

        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(settings.directedit, false);
        QCOMPARE(settings.starthour, 4);
        // The food menu box is stored as dailydiarymenu, and its change is also reported by
        // foodMenuChanged.
        QCOMPARE(settings.dailydiarymenu, false);
        QVERIFY(dialog.foodMenuChanged());
        QCOMPARE(settings.showurls, richEditors);
        QCOMPARE(settings.spellchecking, !richEditors);
    }

    void cancelStoresNothingButTheFontChange()
    {
        Settings settings;
        Calls calls;
        // A family this computer has: one it lacks would show as the desktop's font.
        QFont chosen(QFontDatabase::families().last());
        chosen.setPointSize(14);
        chosen.setBold(true);
        chosen.setUnderline(true);
        // The change font button gets this font straight back from the stubbed dialog.
        calls.fontToChoose = chosen;
        OptionsDialog dialog(settings, calls.callbacks());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        tick(find<QCheckBox>(dialog, "foodmenucb"));
        // Row 9 would store starthour 9; Cancel must leave it at 0.
        find<QComboBox>(dialog, "newentryaftercombobox")->setCurrentIndex(9);
        QTest::mouseClick(find<QPushButton>(dialog, "changefontbutton"), Qt::LeftButton);

        // The font acts at once, before OK or Cancel.
        QCOMPARE(calls.appliedFonts.size(), 1);
        const GridFont applied = calls.appliedFonts.first();
        QCOMPARE(applied.name, chosen.family());
        QCOMPARE(applied.size, 14);
        // Style is a bit set: bold plus underline gives fsBold | fsUnderline, with the italic bit
        // clear.
        QCOMPARE(applied.style, uint(fsBold | fsUnderline));
        // The font dialog picks no colour, so the default GridFont colour is kept.
        QCOMPARE(applied.color, GridFont{}.color);
        const QFont sample = find<QLabel>(dialog, "samplelabel")->font();
        QCOMPARE(sample.family(), chosen.family());
        QVERIFY(sample.bold() && sample.underline() && sample.pointSize() == 14);

        QTest::mouseClick(find<QPushButton>(dialog, "cancelbutton"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // After Cancel the applied font stays in settings with deffont false, while the food menu
        // tick and the hour change are dropped.
        QCOMPARE(settings.font, applied);
        QCOMPARE(settings.deffont, false);
        QCOMPARE(settings.dailydiarymenu, false);
        QCOMPARE(settings.starthour, 0);
        QVERIFY(!dialog.foodMenuChanged());
    }

    // "Language:" shows the stored choice, says when another one waits for the next start, and OK stores it;
    // the languages go by their own names.
    void languageIsChosenForTheNextStart_data()
    {
        QTest::addColumn<QString>("stored");
        // Row 0 stores an empty language, row 1 stores "en" and row 2 stores "de".
        QTest::addColumn<int>("picked"); // the combo's row: as the desktop, English, Deutsch
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("desktop to Deutsch") << "" << 2 << "de" << true;
        QTest::newRow("Deutsch to English") << "de" << 1 << "en" << true;
        QTest::newRow("English to the desktop") << "en" << 0 << "" << true;
        // Picking the stored language again keeps the note hidden and stores the same code.
        QTest::newRow("Deutsch kept") << "de" << 2 << "de" << true;
        QTest::newRow("changed, then cancelled") << "en" << 2 << "en" << false;
    }
    void languageIsChosenForTheNextStart()
    {
        QFETCH(QString, stored);
        QFETCH(int, picked);
        QFETCH(QString, expected);
        QFETCH(bool, accepted);
        Settings settings;
        settings.language = stored;
        Calls calls;
        OptionsDialog dialog(settings, calls.callbacks());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *label = find<QLabel>(dialog, "languagelabel");
        auto *languages = find<QComboBox>(dialog, "languagecombo");
        auto *note = find<QLabel>(dialog, "languagenote");
        QCOMPARE(label->text(), QStringLiteral("Language:"));
        // The label is tied to the combo as its buddy.
        QCOMPARE(label->buddy(), languages);
        QCOMPARE(languages->count(), 3);
        QCOMPARE(languages->itemText(0), QStringLiteral("As the desktop"));
        QCOMPARE(languages->itemText(1), QStringLiteral("English"));
        QCOMPARE(languages->itemText(2), QStringLiteral("Deutsch"));
        // The combo opens on the row whose data equals the stored code.
        QCOMPARE(languages->currentData().toString(), stored);
        QVERIFY(!note->isVisible());

        languages->setCurrentIndex(picked);
        // The note shows exactly when the picked row's data differs from what was stored, before
        // OK or Cancel decides.
        QCOMPARE(note->isVisible(), languages->currentData().toString() != stored);
        QCOMPARE(note->text(), QStringLiteral("The language changes at the next start."));
        QTest::mouseClick(find<QPushButton>(dialog, accepted ? "okbutton" : "cancelbutton"), Qt::LeftButton);
        QCOMPARE(settings.language, expected);
    }

    void fontButtonsSwitchBetweenChosenAndDefaultFont()
    {
        Settings settings;
        // A chosen, non-default font: italic, 16 points, red; deffont false marks it as chosen
        // rather than the default.
        settings.font = {0, QStringLiteral("Arial"), 16, QColor(255, 0, 0), fsItalic};
        settings.deffont = false;
        Calls calls;
        OptionsDialog dialog(settings, calls.callbacks());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(find<QLabel>(dialog, "samplelabel")->font().italic());

        // A cancelled font dialog changes nothing.
        QTest::mouseClick(find<QPushButton>(dialog, "changefontbutton"), Qt::LeftButton);
        QVERIFY(calls.appliedFonts.isEmpty());
        QCOMPARE(settings.deffont, false);

        // The default font button applies GridFont{} at once and writes it, with deffont true,
        // into settings without waiting for OK.
        QTest::mouseClick(find<QPushButton>(dialog, "deffontbutton"), Qt::LeftButton);
        QCOMPARE(calls.appliedFonts, QList<GridFont>{GridFont{}});
        QCOMPARE(settings.font, GridFont{});
        QCOMPARE(settings.deffont, true);
        QVERIFY(!find<QLabel>(dialog, "samplelabel")->font().italic());
    }

    void helpOpensTheOptionsTopic()
    {
        Settings settings;
        Calls calls;
        OptionsDialog dialog(settings, calls.callbacks());
        dialog.show();
        // Help must not close or accept the dialog.
        QTest::mouseClick(find<QPushButton>(dialog, "helpbutton"), Qt::LeftButton);
        QCOMPARE(calls.helpTopics, QStringList{QStringLiteral("Options")});
        QVERIFY(dialog.isVisible());
    }

    void planFolderIsBrowsedCreatedAndStored()
    {
        Settings settings;
        Calls calls;
        OptionsDialog dialog(settings, calls.callbacks());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(textOf(find<QWidget>(dialog, "planfolderbutton")), QStringLiteral("Browse..."));
        auto *edit = find<QLineEdit>(dialog, "planfolderedit");
        // With no plan folder stored, the field shows the default folder.
        QCOMPARE(edit->text(), defaultPlanFolder());

        // A cancelled folder dialog leaves the field alone.
        QTest::mouseClick(find<QPushButton>(dialog, "planfolderbutton"), Qt::LeftButton);
        // The browse starts at the field's current text.
        QCOMPARE(calls.folderDialogStarts, QStringList{defaultPlanFolder()});
        QCOMPARE(edit->text(), defaultPlanFolder());

        // A folder that does not exist yet and has a space in its name; OK creates it.
        const QString synced = m_env.home() + QStringLiteral("/Sync/Shared plans");
        calls.folderToChoose = synced;
        QTest::mouseClick(find<QPushButton>(dialog, "planfolderbutton"), Qt::LeftButton);
        QCOMPARE(edit->text(), synced);
        QTest::mouseClick(find<QPushButton>(dialog, "okbutton"), Qt::LeftButton);

        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Creating the folder on OK shows no message.
        QVERIFY(calls.messages.shown().isEmpty());
        QVERIFY(dialog.planFolderChanged());
        QCOMPARE(settings.planFolder, synced);
        QVERIFY(QFileInfo(synced).isDir());

        // What OK stored is what the next start (and the command-line tool) reads back.
        QVERIFY(writeregistry(settings, *openSettingsStore()));
        QCOMPARE(planFolderFor(ReadRegistry(*openSettingsStore())), synced);
    }

    void typedPlanFolderIsStoredOnlyWhenItDiffersFromTheDefault_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("changed");
        // Built from QDir::homePath(), so the "~/Plans" row expands to this same string.
        const QString custom = QDir::homePath() + QStringLiteral("/Plans");
        // The default folder is stored as an empty string; changed is true exactly when the stored
        // value differs from before.
        QTest::newRow("default kept") << "" << defaultPlanFolder() << "" << false;
        QTest::newRow("default typed over a custom folder") << custom << defaultPlanFolder() << "" << true;
        // A field holding only spaces counts as empty, which means the default folder.
        QTest::newRow("emptied field means the default") << custom << "  "
                                                         << "" << true;
        QTest::newRow("home folder shorthand") << ""
                                               << "~/Plans" << custom << true;
        // The trailing slash is dropped before comparing, so the same folder counts as no change.
        QTest::newRow("same folder with a trailing slash") << custom << custom + "/" << custom << false;
    }
    void typedPlanFolderIsStoredOnlyWhenItDiffersFromTheDefault()
    {
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(bool, changed);
        Settings settings;
        settings.planFolder = before;
        Calls calls;
        OptionsDialog dialog(settings, calls.callbacks());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *edit = find<QLineEdit>(dialog, "planfolderedit");
        // Clears the text the field opens with, so the typed keys replace it instead of being
        // appended.
        edit->clear();
        QTest::keyClicks(edit, typed);
        QTest::mouseClick(find<QPushButton>(dialog, "okbutton"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(settings.planFolder, stored);
        QCOMPARE(dialog.planFolderChanged(), changed);
    }

    void unusablePlanFolderIsRefusedAndTheDialogStaysOpen_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        // %default is replaced below with defaultPlanFolder() before comparing.
        QTest::newRow("relative path") << "Plans"
                                       << "The plan folder must be a full path, such as %default.";
        // %home is replaced with the test home, where notes.txt is written as a plain file.
        QTest::newRow("a file") << "%home/notes.txt"
                                << "The plan folder is a file, not a folder.";
        QTest::newRow("below a file") << "%home/notes.txt/Plans"
                                      << "Cannot create folder";
    }
    void unusablePlanFolderIsRefusedAndTheDialogStaysOpen()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        // Every row needs notes.txt as a file: the second row names it, and the third tries to
        // create a folder beneath it.
        QVERIFY(test::writeFile(m_env.home() + "/notes.txt", "not a folder"));
        typed.replace(QStringLiteral("%home"), m_env.home());
        Settings settings;
        Calls calls;
        OptionsDialog dialog(settings, calls.callbacks());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // An edit elsewhere that must not be stored while the folder is refused, yet must survive
        // until the later OK.
        tick(find<QCheckBox>(dialog, "directeditcb"));
        auto *edit = find<QLineEdit>(dialog, "planfolderedit");
        edit->setText(typed);
        QTest::mouseClick(find<QPushButton>(dialog, "okbutton"), Qt::LeftButton);

        QVERIFY(dialog.isVisible());
        // Exactly one message, worded for that case.
        QCOMPARE(calls.messages.texts(), QStringList{message.replace(QStringLiteral("%default"), defaultPlanFolder())});
        // A refused OK writes nothing: settings still equal a default Settings, directedit tick
        // included.
        QCOMPARE(settings, Settings{});
        QVERIFY(!dialog.planFolderChanged());
        QCOMPARE(edit->text(), typed); // kept for the user to correct

        // Corrected, the same dialog accepts.
        edit->setText(m_env.home() + "/Plans");
        QTest::mouseClick(find<QPushButton>(dialog, "okbutton"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(settings.planFolder, m_env.home() + "/Plans");
        // The tick made before the refused OK is stored once OK succeeds.
        QVERIFY(settings.directedit);
    }

    void rowHeightFollowsTheFont()
    {
        // Both fonts share a family and differ only in point size, so size alone drives the first
        // comparison.
        QFont small(QStringLiteral("DejaVu Sans"));
        small.setPointSize(8);
        QFont large = small;
        large.setPointSize(24);
        QVERIFY(gridRowHeight(large, 1, 1.0) > gridRowHeight(small, 1, 1.0));
        // For the 8-point font, going from arguments (1, 1.0) to (2, 1.5) adds exactly 4 pixels to
        // the row height.
        QCOMPARE(gridRowHeight(small, 2, 1.5) - gridRowHeight(small, 1, 1.0), 1 + 3);
    }
};

// Builds the application object and runs each private slot in turn, once per row of its _data
// function.
QTEST_MAIN(TestOptionsDialog)
#include "tst_optionsdialog.moc"
