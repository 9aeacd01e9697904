// The keys a GNOME or KDE user tries first, pressed on the focused widget of
// the real window: stepping through days and weeks, today, reading the page
// again from disk, redo, print and quit, each through the save prompt where
// the page holds changes.
#include "journey.h"

#include <pages/pagegrid.h>
#include <pages/pagelayout.h>
#include <pages/planfile.h>
#include <planner/filenaming.h>
#include <planner/plandates.h>
#include <planner/settings.h>
#include <print/pagerenderer.h>
#include <support/pagehelpers.h>
#include <support/testenv.h>
#include <ui/print/printpreviewdialog.h>
#include <ui/print/printsettingsdialog.h>

#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeView>

using namespace dayloom;
using namespace dayloom::journey;

namespace {



QString cellText(MainWindow &window, QPoint cell)
{
    return window.session().grid().text(cell.x(), cell.y());
}

} // namespace

class TestDesktopKeysJourneys : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

private slots:
    void init()
    {
        journey::startAfresh(m_env.planFolder());
    }

    // Ctrl+Page Down and Up step a day on the diary and a week on the weekly
    // diary, asking first when the page holds changes; Alt+Home comes back to
    // today. On an undated page the Go items are off and their buttons gone.
    void theDaysAndWeeksStepUnderTheKeys()
    {
        MainWindow window;
        QVERIFY(started(window));
        const QDate today = window.session().page().pagedate;
        typeIntoFirstCell(window, QStringLiteral("Dentist"));
        {
            Dialogs dialogs;
            dialogs.click(QMessageBox::No);
            press(Qt::Key_PageDown, Qt::ControlModifier);
            QVERIFY(dialogs.finished());
            QCOMPARE(dialogs.texts(), QStringList{kPrompt});
        }
        QCOMPARE(window.session().page().pagedate, today.addDays(1));
        press(Qt::Key_PageUp, Qt::ControlModifier);
        press(Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(window.session().page().pagedate, today.addDays(-1));
        press(Qt::Key_Home, Qt::AltModifier);
        QCOMPARE(window.session().page().pagedate, today);
        QCOMPARE(window.session().calendarDate(), today);

        window.actions().plans[weeklydiary]->trigger();
        press(Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(window.session().page().pagedate, mondayOf(today).addDays(7));
        auto *todayButton = window.findChild<QAction *>(QStringLiteral("Today1Button"));
        QVERIFY(todayButton && todayButton->isVisible());
        QVERIFY(window.actions().nextPeriod->isEnabled());

        window.actions().plans[todolist]->trigger();
        QVERIFY(!window.actions().nextPeriod->isEnabled());
        QVERIFY(!window.actions().today->isEnabled());
        QVERIFY(!todayButton->isVisible());
        press(Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(window.session().page().currentplan, todolist);
    }

    // F5 shows what another program wrote to the page's file; with changes
    // on the page it asks first, and Cancel keeps them.
    void f5ReadsThePageAgain()
    {
        MainWindow window;
        QVERIFY(started(window));
        const QPoint cell = typeIntoFirstCell(window, QStringLiteral("Dentist"));
        press(Qt::Key_S, Qt::ControlModifier);
        const QString file = window.session().page().currentfile;
        QVERIFY(QFileInfo(file).isFile());

        PageGrid other;
        layOutKind(other, dailydiary, window.session().page().pagedate, LayoutOptions{});
        other.setText(cell.x(), cell.y(), QStringLiteral("Swimming"));
        QVERIFY(test::writeFile(file, serializePlan(other, dailydiary, false)));
        press(Qt::Key_F5);
        QCOMPARE(cellText(window, cell), QStringLiteral("Swimming"));
        // The caption names the page, once: no second program name from the desktop.
        QCOMPARE(window.windowTitle(),
                 QStringLiteral("Daily Diary – ") + window.session().dateLabel() + QStringLiteral(" – Dayloom"));

        typeIntoFirstCell(window, QStringLiteral("Tennis"));
        Dialogs dialogs;
        dialogs.click(QMessageBox::Cancel);
        press(Qt::Key_F5);
        QVERIFY(dialogs.finished());
        QCOMPARE(dialogs.texts(), QStringList{kPrompt});
        QCOMPARE(cellText(window, cell), QStringLiteral("Tennis"));
        QVERIFY(window.session().grid().isModified());
    }

    // Ctrl+Z in the editor that Tab opened on the next cell takes back the
    // line just stored; Ctrl+Shift+Z redoes it, as Ctrl+R does.
    void ctrlShiftZRedoes()
    {
        MainWindow window;
        QVERIFY(started(window));
        const QPoint cell = typeIntoFirstCell(window, QStringLiteral("Dentist"));
        press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(cellText(window, cell), QString());
        press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(cellText(window, cell), QStringLiteral("Dentist"));
    }

    // Ctrl+P prints the page, and the printout's header says which week it is.
    void ctrlPPrintsTheWeekOnShow()
    {
        MainWindow window;
        QVERIFY(started(window));
        window.actions().plans[weeklydiary]->trigger();
        const QDate monday = mondayOf(window.session().page().pagedate);
        QString header;
        bool everyTabShown = false;
        Dialogs dialogs;
        dialogs.then([&everyTabShown](QWidget *dialog) {
            // The print settings, every tab in sight; Esc goes on to the preview.
            auto *settings = qobject_cast<PrintSettingsDialog *>(dialog);
            QVERIFY(settings);
            const QTabBar *tabs = settings->pages()->tabBar();
            everyTabShown = tabs->tabRect(tabs->count() - 1).right() <= tabs->width();
            QTest::keyClick(focused(), Qt::Key_Escape);
        });
        dialogs.then([&header](QWidget *dialog) {
            auto *preview = qobject_cast<PrintPreviewDialog *>(dialog);
            QVERIFY(preview);
            header = preview->renderer().headerText(PrintPosition::TopCentre, 0);
            preview->reject();
        });
        press(Qt::Key_P, Qt::ControlModifier);
        QVERIFY(dialogs.finished());
        QVERIFY(everyTabShown);
        QCOMPARE(header, QStringLiteral("Weekly Diary - week of ") + QLocale().toString(monday, QLocale::LongFormat));
    }

    // With "Save changes without asking" on, stepping on and closing save the
    // page without a word. When such a save fails, its message shows and then
    // the save prompt, so the person may stay with the changes or leave them.
    void changesAreSavedWithoutAskingWhenChosen()
    {
        {
            auto store = openSettingsStore();
            Settings settings;
            settings.savewithoutasking = true;
            writeregistry(settings, *store);
        }
        MainWindow window;
        QVERIFY(started(window));
        const QDate today = window.session().page().pagedate;
        const QString todaysFile = window.session().page().currentfile;
        const QPoint cell = typeIntoFirstCell(window, QStringLiteral("Dentist"));
        {
            Dialogs dialogs;
            press(Qt::Key_PageDown, Qt::ControlModifier);
            QVERIFY(dialogs.finished());
            QCOMPARE(dialogs.texts(), QStringList());
        }
        QCOMPARE(window.session().page().pagedate, today.addDays(1));
        QVERIFY(QFileInfo(todaysFile).isFile());

        typeIntoFirstCell(window, QStringLiteral("Tennis"));
        QVERIFY(QDir(m_env.planFolder()).removeRecursively());
        const QString failed = QStringLiteral("Save folder does not exist\n\n") + window.session().page().plandir;
        {
            Dialogs dialogs;
            dialogs.click(QMessageBox::Ok);
            dialogs.click(QMessageBox::Cancel);
            press(Qt::Key_PageDown, Qt::ControlModifier);
            QVERIFY(dialogs.finished());
            QCOMPARE(dialogs.texts(), (QStringList{failed, kPrompt}));
        }
        QCOMPARE(window.session().page().pagedate, today.addDays(1));
        QCOMPARE(cellText(window, cell), QStringLiteral("Tennis"));

        QVERIFY(QDir().mkpath(m_env.planFolder()));
        {
            Dialogs dialogs;
            press(Qt::Key_Q, Qt::ControlModifier);
            QVERIFY(dialogs.finished());
            QCOMPARE(dialogs.texts(), QStringList());
        }
        QVERIFY(!window.isVisible());
        QVERIFY(QFileInfo(MakeFname(window.session().page().plandir, dailydiary, today.addDays(1))).isFile());
    }

    // Ctrl+O's file dialog (Qt's own where the desktop offers none) shows its
    // columns whole, the date last, without scrolling sideways.
    void theOpenDialogShowsItsColumnsWhole()
    {
        MainWindow window;
        QVERIFY(started(window));
        int columns = 0;
        int room = 0;
        QStringList cut;
        Dialogs dialogs;
        dialogs.then([&](QWidget *dialog) {
            auto *files = qobject_cast<QFileDialog *>(dialog);
            QVERIFY(files);
            auto *details = files->findChild<QTreeView *>();
            QVERIFY(details);
            columns = details->header()->length();
            room = details->viewport()->width();
            const QHeaderView *header = details->header();
            for (int column = 0; column < header->count(); ++column)
                if (header->sectionSize(column) < header->sectionSizeHint(column))
                    cut << header->model()->headerData(column, Qt::Horizontal).toString();
            files->reject();
        });
        press(Qt::Key_O, Qt::ControlModifier);
        QVERIFY(dialogs.finished());
        QVERIFY(columns > 0);
        QVERIFY2(columns <= room, qPrintable(QStringLiteral("%1 > %2").arg(columns).arg(room)));
        QCOMPARE(cut, QStringList());
    }

    // Ctrl+Q quits through the save prompt: Cancel stays, No leaves.
    void ctrlQQuitsThroughTheSavePrompt()
    {
        MainWindow window;
        QVERIFY(started(window));
        typeIntoFirstCell(window, QStringLiteral("Dentist"));
        {
            Dialogs dialogs;
            dialogs.click(QMessageBox::Cancel);
            press(Qt::Key_Q, Qt::ControlModifier);
            QVERIFY(dialogs.finished());
            QCOMPARE(dialogs.texts(), QStringList{kPrompt});
        }
        QVERIFY(window.isVisible());
        Dialogs dialogs;
        dialogs.click(QMessageBox::No);
        press(Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(dialogs.finished());
        QVERIFY(!window.isVisible());
        QVERIFY(QDir(m_env.planFolder() + QStringLiteral("/daily")).isEmpty());
    }
};

QTEST_MAIN(TestDesktopKeysJourneys)
#include "tst_desktopkeysjourneys.moc"
