// A day's diary kept without a mouse: every key goes to the widget that has
// the focus, F6 reaches the calendar and the entry tree, and the dialogs that
// show are answered from the keyboard too.
#include "journey.h"

#include <planner/filenaming.h>
#include <planner/settings.h>
#include <support/testenv.h>
#include <ui/shell/entrytreeview.h>
#include <ui/shell/plancalendar.h>
#include <ui/shell/renameentry.h>

#include <QDir>
#include <QLineEdit>

using namespace dayloom;
using namespace dayloom::journey;

namespace {

const QDate kMonday(2026, 12, 14);

// Where the next key goes, once the window a dialog came from is active again.
bool focusIn(const QWidget *panel)
{
    const QWidget *focus = keyTarget();
    return focus && (focus == panel || panel->isAncestorOf(focus));
}

// A dialog's button pressed by its accelerator, as a person does with Alt+Y.
void pressAccelerator(Dialogs &dialogs, Qt::Key key)
{
    dialogs.then([key](QWidget *dialog) { QTest::keyClick(focused() ? focused() : dialog, key, Qt::AltModifier); });
}

} // namespace

class TestKeyboardJourneys : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

    QString dailyFile(const QDate &date, const QString &name = {}) const
    {
        const QString plain = MakeFname(m_env.planFolder(), dailydiary, date);
        return name.isEmpty() ? plain : withLabel(plain, {-1, name});
    }
    static PlanCalendar &calendar(MainWindow &window) { return *window.findChild<PlanCalendar *>(); }
    static EntryTreeView &tree(MainWindow &window) { return *window.findChild<EntryTreeView *>(); }

    // From the page: F6 until the focus is in `panel`, at most once round.
    static bool reach(const QWidget *panel)
    {
        for (int step = 0; step < 3 && !focusIn(panel); ++step)
            press(Qt::Key_F6);
        return focusIn(panel);
    }

    // Starts on Monday 14 December 2026 with the focus on the page, as a person opening the program finds it.
    static bool startedOnMonday(MainWindow &window)
    {
        if (!started(window))
            return false;
        return QTest::qWaitFor([&] { return window.session().page().pagedate == kMonday; }) && reach(&grid(window));
    }

    // Types a line into the next cell that takes typing and stores it with Tab; the cell it went into.
    static QPoint typeLine(MainWindow &window, const QString &text)
    {
        press(Qt::Key_Tab);
        const QModelIndex cell = grid(window).currentIndex();
        type(text);
        press(Qt::Key_Tab);
        return {cell.column(), cell.row()};
    }

private slots:
    void init() { journey::startAfresh(m_env.planFolder()); }

    // Written, saved with Ctrl+S, the next day opened from the calendar, the first day's entry renamed
    // with F2 and deleted with Delete: all from the keyboard.
    void aDiaryKeptWithoutAMouse()
    {
        MainWindow window(kMonday.toString(Qt::ISODate));
        QVERIFY(startedOnMonday(window));
        Dialogs dialogs;

        const QPoint cell = typeLine(window, QStringLiteral("Dentist at nine"));
        QCOMPARE(window.session().grid().text(cell.x(), cell.y()), QStringLiteral("Dentist at nine"));
        press(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(QFileInfo::exists(dailyFile(kMonday)));
        QVERIFY(!window.session().grid().isModified());

        // The calendar: F6, an arrow, Enter.
        QVERIFY(reach(&calendar(window)));
        press(Qt::Key_Right);
        QCOMPARE(window.session().page().pagedate, kMonday); // moved to, not yet opened
        press(Qt::Key_Return);
        QCOMPARE(window.session().page().pagedate, kMonday.addDays(1));
        QCOMPARE(calendar(window).selectedDate(), kMonday.addDays(1));

        // The tree: F6, the day typed to find its entry, F2, the name typed into the dialog.
        QVERIFY(reach(&tree(window)));
        type(QStringLiteral("14"));
        QCOMPARE(tree(window).currentIndex().data().toString(), QStringLiteral("14 (Mon)"));
        dialogs.then([](QWidget *dialog) {
            auto *rename = qobject_cast<RenameEntry *>(dialog);
            QVERIFY(rename);
            QCOMPARE(focused(), rename->edit());
            // Into the dialog's focused field, key by key (type() and press() wait for the main window).
            QTest::keyClicks(focused(), QStringLiteral("Dentist"));
            QTest::keyClick(focused(), Qt::Key_Return);
        });
        press(Qt::Key_F2);
        QVERIFY(dialogs.finished());
        QVERIFY(QFileInfo::exists(dailyFile(kMonday, QStringLiteral("Dentist"))));
        QVERIFY(!QFileInfo::exists(dailyFile(kMonday)));
        QCOMPARE(window.session().page().pagedate, kMonday); // F2 showed the entry it renamed
        QVERIFY(focusIn(&tree(window)));
        QCOMPARE(tree(window).currentIndex().data().toString(), QStringLiteral("14 (Mon) - Dentist"));

        // Delete, answered by its accelerator.
        pressAccelerator(dialogs, Qt::Key_D);
        press(Qt::Key_Delete);
        QVERIFY(dialogs.finished());
        QCOMPARE(dialogs.texts(), (QStringList{QStringLiteral("Rename Entry"),
                                               QStringLiteral("Are you sure you want to delete this entry?\n\n\"") +
                                                   QLocale().toString(kMonday, QLocale::ShortFormat) + u'"'}));
        QVERIFY(!QFileInfo::exists(dailyFile(kMonday, QStringLiteral("Dentist"))));
        QVERIFY(QDir(QFileInfo(dailyFile(kMonday)).path()).entryList(QDir::Files).isEmpty());
        QVERIFY(focusIn(&tree(window)));
    }

    // Delete in an open cell editor deletes a letter, never the day's entry.
    void deleteInACellEditorStaysInTheCell()
    {
        MainWindow window(kMonday.toString(Qt::ISODate));
        QVERIFY(startedOnMonday(window));
        Dialogs dialogs;
        const QPoint cell = typeLine(window, QStringLiteral("Dentist"));
        press(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(QFileInfo::exists(dailyFile(kMonday)));
        // Back to the cell, its editor opened with Enter, the caret at the start.
        press(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(grid(window).currentIndex(), grid(window).model()->index(cell.y(), cell.x()));
        press(Qt::Key_Return);
        QVERIFY(grid(window).openEditor());
        press(Qt::Key_Home);
        press(Qt::Key_Delete);
        press(Qt::Key_Tab);
        QCOMPARE(window.session().grid().text(cell.x(), cell.y()), QStringLiteral("entist"));
        QVERIFY(QFileInfo::exists(dailyFile(kMonday)));
        QVERIFY(dialogs.texts().isEmpty());
    }

    // Enter on the tree goes through the save prompt as a click does; Save by its accelerator saves first.
    void enterOnTheTreeAsksToSaveAModifiedPage()
    {
        MainWindow window(kMonday.toString(Qt::ISODate));
        QVERIFY(startedOnMonday(window));
        typeLine(window, QStringLiteral("Dentist"));
        press(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(reach(&calendar(window)));
        press(Qt::Key_Down);
        press(Qt::Key_Return);
        QCOMPARE(window.session().page().pagedate, kMonday.addDays(7));
        QVERIFY(reach(&grid(window)));
        typeLine(window, QStringLiteral("Plumber"));
        QVERIFY(window.session().grid().isModified());

        QVERIFY(reach(&tree(window)));
        type(QStringLiteral("14"));
        QCOMPARE(tree(window).currentIndex().data().toString(), QStringLiteral("14 (Mon)"));
        Dialogs dialogs;
        pressAccelerator(dialogs, Qt::Key_S);
        press(Qt::Key_Return);
        QVERIFY(dialogs.finished());
        QCOMPARE(dialogs.texts(), QStringList{kPrompt});
        QCOMPARE(window.session().page().pagedate, kMonday);
        QVERIFY(QFileInfo::exists(dailyFile(kMonday.addDays(7))));
    }
};

QTEST_MAIN(TestKeyboardJourneys)
#include "tst_keyboardjourneys.moc"
