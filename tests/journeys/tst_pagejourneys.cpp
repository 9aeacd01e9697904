// Around the page as a person goes: the save prompt of a first diary, the
// options dialog, the calendar and the entry tree after changes, and the
// questions whose Yes cannot be taken back.
#include "journey.h"

#include <editing/markup/linksafety.h>
#include <editing/rtf/rtf.h>
#include <planner/settings.h>
#include <support/pagehelpers.h>
#include <support/testenv.h>
#include <ui/platform/desktoplook.h>
#include <ui/shell/plancalendar.h>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

using namespace dayloom;
using namespace dayloom::journey;

namespace {

Settings storedSettings()
{
    auto store = openSettingsStore();
    return ReadRegistry(*store);
}

QAbstractButton *button(QWidget *dialog, const char *name)
{
    return dialog->findChild<QAbstractButton *>(QLatin1String(name));
}

// Today's diary saved with a line in it, and the name a copy of it has on `day`.
QString savedDiaryCopyName(MainWindow &window, const QDate &day)
{
    typeIntoFirstCell(window, QStringLiteral("Dentist"));
    press(Qt::Key_S, Qt::ControlModifier);
    const QString saved = window.session().page().currentfile;
    return QString(saved).replace(window.session().page().pagedate.toString(Qt::ISODate), day.toString(Qt::ISODate));
}

// The save prompt as its box shows it.

int entryCount(const EntryTree &tree)
{
    return int(test::dump(tree).filter(QStringLiteral("(")).size());
}

} // namespace

class TestPageJourneys : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

    QString dailyFolder() const { return m_env.planFolder() + QStringLiteral("/daily"); }

private slots:
    void init()
    {
        QDir(dailyFolder()).removeRecursively();
        QDir(m_env.planFolder() + QStringLiteral("/weekly")).removeRecursively();
        storeSettings([](Settings &settings) { settings = Settings{}; });
    }

    // A new user's first diary: the save prompt saves it as Save does, the
    // diary's folder made on the way.
    void theFirstDiarySavesFromTheSavePrompt()
    {
        QVERIFY(!QFileInfo::exists(dailyFolder()));
        MainWindow window;
        QVERIFY(started(window));
        typeIntoFirstCell(window, QStringLiteral("Dentist"));
        Dialogs dialogs;
        dialogs.click(QMessageBox::Yes);
        window.actions().plans[cashbook]->trigger();
        QVERIFY(dialogs.finished());
        QCOMPARE(dialogs.texts(), QStringList{kPrompt});
        QCOMPARE(window.session().page().currentplan, cashbook);
        const QStringList saved = QDir(dailyFolder()).entryList(QDir::Files);
        QCOMPARE(saved.size(), 1);
        QVERIFY(test::readFile(dailyFolder() + QLatin1Char('/') + saved[0]).contains("Dentist"));
    }

    // The diary's scroll bar says the page shows its top, at the window's
    // first size and in a small window; a click on the diary, taller than the
    // view there, leaves the view where it is, and the keys still scroll.
    void theDiaryStaysWhereItIsWhenClicked()
    {
        MainWindow window;
        QVERIFY(started(window));
        GridView &view = grid(window);
        QScrollBar *bar = view.verticalScrollBar();
        QCOMPARE(bar->value(), bar->minimum());

        window.resize(900, 480);
        QVERIFY(QTest::qWaitFor([&] { return view.viewport()->height() < 400; }));
        QCoreApplication::processEvents();
        QVERIFY(bar->maximum() > bar->minimum());
        QCOMPARE(bar->value(), bar->minimum());
        // The tallest area of the page is the diary.
        const PageGrid &page = window.session().grid();
        QPoint diary;
        for (int column = 0; column < page.columnCount(); ++column)
            for (int row = 0; row < page.rowCount(); ++row)
                if (page.cell(column, row).spanRows > page.cell(diary.x(), diary.y()).spanRows)
                    diary = QPoint(column, row);
        // Scrolled down a little, as the wheel does, and the diary clicked there.
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() / 2, bar->height() - 30));
        const int scrolled = bar->value();
        QVERIFY(scrolled > bar->minimum());
        const QRect area = view.visualRect(view.model()->index(diary.y(), diary.x()));
        QVERIFY(area.height() > view.viewport()->height());
        const QRect shown = area.intersected(view.viewport()->rect());
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, shown.center());
        QCoreApplication::processEvents();
        QCOMPARE(bar->value(), scrolled);

        const QPoint line = plainCell(view);
        clickCell(view, line.x(), line.y());
        press(Qt::Key_Escape);
        for (int row = 0; row < page.rowCount(); ++row)
            press(Qt::Key_Down);
        QVERIFY(bar->value() > bar->minimum());
        // Back at the page's first cell, the thumb is back at the top too.
        press(Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(bar->value(), bar->minimum());
        window.resize(1218, 860);
        QVERIFY(QTest::qWaitFor([&] { return view.viewport()->height() > 600; }));
        QCOMPARE(bar->value(), bar->minimum());
    }

    // "Food menu editor" switched while the diary holds unsaved notes: the
    // notes are saved in the layout on show and come back in their new place;
    // Cancel in the save prompt keeps the diary and the option as they were.
    void switchingTheFoodMenuKeepsTheNotes_data()
    {
        QTest::addColumn<bool>("menuBefore");
        QTest::addColumn<int>("answer");
        QTest::newRow("menu switched on") << false << int(QMessageBox::Yes);
        QTest::newRow("menu switched off") << true << int(QMessageBox::Yes);
        QTest::newRow("prompt cancelled") << false << int(QMessageBox::Cancel);
    }
    void switchingTheFoodMenuKeepsTheNotes()
    {
        QFETCH(bool, menuBefore);
        QFETCH(int, answer);
        const bool saved = answer == QMessageBox::Yes;
        storeSettings([menuBefore](Settings &settings) { settings.dailydiarymenu = menuBefore; });
        MainWindow window;
        QVERIFY(started(window));
        const PageGrid &page = window.session().grid();
        const QPoint notes(4, menuBefore ? 16 : 1);
        clickCell(grid(window), notes.x(), notes.y());
        type(QStringLiteral("Dentist at nine")); // the editor stays open

        Dialogs dialogs;
        dialogs.then([](QWidget *options) {
            button(options, "foodmenucb")->click();
            Dialogs::clickLater(button(options, "okbutton"));
        });
        dialogs.click(QMessageBox::StandardButton(answer));
        window.actions().options->trigger();
        QVERIFY(dialogs.finished());
        QCOMPARE(dialogs.texts(), (QStringList{QStringLiteral("Options"), kPrompt}));
        QCOMPARE(window.session().options().dailydiarymenu, saved ? !menuBefore : menuBefore);

        grid(window).endEdit();
        const QPoint shown = saved ? QPoint(4, menuBefore ? 1 : 16) : notes;
        QCOMPARE(richCellPlainText(page.text(shown.x(), shown.y())).trimmed(), QStringLiteral("Dentist at nine"));
        QCOMPARE(page.isModified(), !saved);
        if (saved && menuBefore)
            QVERIFY(page.text(notes.x(), notes.y()).isEmpty());
        else if (saved)
            QVERIFY(!page.text(notes.x(), notes.y()).contains(QLatin1String("Dentist")));
        window.session().grid().setModified(false);
    }

    // A font chosen in Options and then Options cancelled: the grid, the
    // settings and what the next start finds are all as before.
    void cancelledOptionsLeaveTheFontAsItWas()
    {
        const QFont designed = [] {
            MainWindow window;
            return grid(window).font();
        }();
        {
            MainWindow window;
            QVERIFY(started(window));
            Dialogs dialogs;
            dialogs.then([](QWidget *options) { Dialogs::clickLater(button(options, "changefontbutton")); });
            dialogs.then([](QWidget *fonts) {
                auto *dialog = qobject_cast<QFontDialog *>(fonts);
                QVERIFY(dialog);
                dialog->setCurrentFont(QFont(QStringLiteral("DejaVu Serif"), 17));
                auto *buttons = dialog->findChild<QDialogButtonBox *>();
                Dialogs::clickLater(buttons->button(QDialogButtonBox::Ok));
            });
            dialogs.then([](QWidget *options) { Dialogs::clickLater(button(options, "cancelbutton")); });
            window.actions().options->trigger();
            QVERIFY(dialogs.finished());
            QCOMPARE(grid(window).font(), designed);
            QVERIFY(window.close());
        }
        const Settings stored = storedSettings();
        QVERIFY(stored.deffont);
        QCOMPARE(stored.font, GridFont{});
        MainWindow again;
        QCOMPARE(grid(again).font(), designed);
    }

    // Weekly diary and back: the calendar marks the saved days of the daily diary again.
    void theCalendarMarksFollowTheKind()
    {
        MainWindow window;
        QVERIFY(started(window));
        const QDate today = window.session().page().pagedate;
        const QDate marked(today.year(), today.month(), today.day() == 20 ? 21 : 20);
        const QString copy = savedDiaryCopyName(window, marked);
        QVERIFY(QFile::copy(window.session().page().currentfile, copy));

        auto *calendar = window.findChild<PlanCalendar *>();
        QTRY_VERIFY(calendar->dayLook(marked).bold);
        const QColor markedColour = calendar->dayLook(marked).background;
        // What the screen shows of the day, not what a fresh paint would give.
        auto *days = calendar->findChild<QTableView *>();
        const auto shownColour = [&] {
            QTest::qWait(100);
            for (int row = 0; row < days->model()->rowCount(); ++row) {
                for (int column = 0; column < days->model()->columnCount(); ++column) {
                    const QModelIndex day = days->model()->index(row, column);
                    if (day.data().toInt() != marked.day())
                        continue;
                    const QPoint corner =
                        days->viewport()->mapTo(&window, days->visualRect(day).topLeft() + QPoint(3, 3));
                    return window.screen()->grabWindow(window.winId()).toImage().pixelColor(corner);
                }
            }
            return QColor();
        };
        QCOMPARE(shownColour(), markedColour);
        window.actions().plans[weeklydiary]->trigger(); // no week is saved
        QVERIFY(shownColour() != markedColour);
        window.actions().plans[dailydiary]->trigger();
        QCOMPARE(shownColour(), markedColour);
    }

    // A saved day deleted by a file manager or a sync tool leaves the entry tree too.
    void anEntryDeletedOnDiskLeavesTheTree()
    {
        MainWindow window;
        QVERIFY(started(window));
        const QDate today = window.session().page().pagedate;
        const QString copy = savedDiaryCopyName(window, today.day() > 1 ? today.addDays(-1) : today.addDays(1));
        const QString saved = window.session().page().currentfile;
        const EntryTree &tree = window.session().entryTree();
        QCOMPARE(entryCount(tree), 1);
        QVERIFY(QFile::copy(saved, copy));
        QTRY_COMPARE(entryCount(tree), 2);
        QVERIFY(QFile::remove(copy));
        QTRY_COMPARE(entryCount(tree), 1);
        // The page on show keeps its node when its own file goes.
        QVERIFY(QFile::remove(saved));
        QTest::qWait(200);
        QCOMPARE(entryCount(tree), 1);
    }

    // The questions whose Yes cannot be taken back: Enter answers No.
    void enterAnswersNoWhereYesCannotBeUndone()
    {
        MainWindow window;
        QVERIFY(started(window));
        GridView &view = grid(window);
        const PageGrid &page = window.session().grid();

        const QString program = m_env.home() + QStringLiteral("/tidy.sh");
        QVERIFY(test::writeFile(program, "#!/bin/sh\nexit 0\n"));
        QFile(program).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QPoint cell = typeIntoFirstCell(window, program);
        clickCell(view, cell.x(), cell.y());
        press(Qt::Key_L, Qt::ControlModifier); // the whole cell becomes a link

        QList<bool> defaultNo;
        const auto enter = [&defaultNo](QWidget *dialog) {
            auto *box = qobject_cast<QMessageBox *>(dialog);
            defaultNo.append(box->defaultButton() == static_cast<QAbstractButton *>(box->button(QMessageBox::No)));
            if (defaultNo.back())
                QTest::keyClick(focused(), Qt::Key_Return);
            else
                QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
        };
        Dialogs dialogs;
        dialogs.then(enter);
        const QRect rect = view.visualRect(view.model()->index(cell.y(), cell.x()));
        QPoint onLink;
        for (int x = rect.left(); x < rect.right() && onLink.isNull(); ++x)
            if (!view.linkAt(QPoint(x, rect.center().y())).isEmpty())
                onLink = QPoint(x + 2, rect.center().y());
        QVERIFY(!onLink.isNull());
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, onLink);
        QVERIFY(dialogs.finished());

        dialogs.then(enter);
        clickToolButton(window, window.actions().clear);
        QVERIFY(dialogs.finished());

        QCOMPARE(dialogs.texts().value(0).section(QLatin1Char('\n'), 0, 0), msgRunProgram());
        QCOMPARE(dialogs.texts().value(1), QStringLiteral("Are you sure you want to clear everything on this form?"));
        QCOMPARE(defaultNo, (QList<bool>{true, true}));
        QVERIFY(page.text(cell.x(), cell.y()).contains(QLatin1String("tidy.sh")));
        window.session().grid().setModified(false);
    }

    // In a narrow window with large icons on a dark desktop, the toolbar's button for the
    // commands that do not fit is drawn in light ink: the plain style's
    // bitmap was dark on dark. Clicked, it shows the rest of the commands.
    void theToolbarsOverflowButtonReadsOnADarkDesktop()
    {
        auto &app = *qobject_cast<QApplication *>(QCoreApplication::instance());
        DesktopLook look(app);
        look.apply(ColourScheme::Dark);
        const auto light = qScopeGuard([&look] { look.apply(ColourScheme::Light); });
        MainWindow window;
        QVERIFY(started(window));
        // Large icons, as a desktop at twice the scale has them: the commands no longer fit.
        window.findChild<QToolBar *>()->setIconSize(QSize(48, 48));
        window.resize(window.minimumWidth(), 600);
        auto *more = window.findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
        QVERIFY(more);
        QVERIFY(QTest::qWaitFor([more] { return more->isVisible(); }));
        const QImage shown = more->grab().toImage();
        const int ground = more->palette().color(QPalette::Button).lightness();
        int lightest = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                lightest = std::max(lightest, shown.pixelColor(x, y).lightness());
        QVERIFY2(lightest > ground + 60, qPrintable(QStringLiteral("%1 on %2").arg(lightest).arg(ground)));

        // Clicked, the toolbar opens over the page to show the commands that did not fit, Print among them.
        QWidget *print =
            window.findChild<QToolBar *>()->widgetForAction(window.actions().buttonFor(window.actions().print));
        QVERIFY(!print->isVisible());
        QTest::mouseClick(more, Qt::LeftButton);
        QTRY_VERIFY(print->isVisible());
    }
};

QTEST_MAIN(TestPageJourneys)
#include "tst_pagejourneys.moc"
