// The calendar as a screen reader reads it: through Qt's accessibility
// interfaces, the ones the AT-SPI bridge reads.
#include <support/testenv.h>
#include <ui/shell/calendaraccessible.h>
#include <ui/shell/plancalendar.h>

#include <QAccessible>
#include <QTableView>
#include <QtTest>

using namespace dayloom;

namespace {

QAccessibleInterface *dayGrid(PlanCalendar &calendar)
{
    // The day grid is found by the object name QCalendarWidget gives its internal table view.
    return QAccessible::queryAccessibleInterface(
        calendar.findChild<QTableView *>(QStringLiteral("qt_calendar_calendarview")));
}

// The names of every day cell, as the table interface gives them.
QStringList dayNames(QAccessibleInterface *grid)
{
    QStringList names;
    QAccessibleTableInterface *table = grid->tableInterface();
    // Row 0 holds the weekday headings, so day cells start at row 1.
    for (int row = 1; row < table->rowCount(); ++row)
        for (int column = 0; column < table->columnCount(); ++column)
            names << table->cellAt(row, column)->text(QAccessible::Name);
    return names;
}

} // namespace

class TestCalendarReading : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

private slots:
    void daysReadInFullWithTheirMarks_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("calendarName");
        QTest::addColumn<QString>("firstDay");
        QTest::addColumn<QString>("savedDay");
        QTest::addColumn<QString>("lastDay");
        // Month and weekday names follow the locale, while the "Calendar," prefix and the marks
        // stay in English in both rows.
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "Calendar, December 2026"
                               << "Monday, November 30, 2026"
                               << "Monday, December 14, 2026, today, saved entry"
                               << "Sunday, January 10, 2027";
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << "Calendar, Dezember 2026"
                               << "Montag, 30. November 2026"
                               << "Montag, 14. Dezember 2026, today, saved entry"
                               << "Sonntag, 10. Januar 2027";
    }

    void daysReadInFullWithTheirMarks()
    {
        QFETCH(QLocale, locale);
        PlanCalendar calendar;
        calendar.setLocale(locale);
        calendar.setToday(QDate(2026, 12, 14));
        calendar.setEntryTest([](const QDate &day) { return day == QDate(2026, 12, 14); });
        // Selecting 14 December makes December 2026 the month shown.
        calendar.setSelectedDate(QDate(2026, 12, 14));
        calendar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&calendar));

        QAccessibleInterface *grid = dayGrid(calendar);
        QVERIFY(grid && grid->tableInterface());
        QFETCH(QString, calendarName);
        QCOMPARE(grid->text(QAccessible::Name), calendarName);
        const QStringList names = dayNames(grid);
        // Six weeks of seven days: with Monday first and 1 December 2026 a Tuesday, the grid
        // starts on 30 November.
        QCOMPARE(names.size(), 42);
        QTEST(names.first(), "firstDay");
        // Index 14 is row 2, column 0, that is 30 November plus 14 days, which is 14 December and
        // carries both marks.
        QTEST(names.at(14), "savedDay");
        // The last cell, index 41, is 30 November plus 41 days, which is 10 January 2027.
        QTEST(names.last(), "lastDay");
        // The weekday headings in full, not "Mon".
        QCOMPARE(grid->tableInterface()->cellAt(0, 0)->role(), QAccessible::ColumnHeader);
        // dayName(1) is the locale's full name for Monday, the first column when weeks start on
        // Monday.
        QCOMPARE(grid->tableInterface()->cellAt(0, 0)->text(QAccessible::Name), locale.dayName(1));
    }

    void nameFollowsTheMonthShownAndTheCurrentDayIsFocused()
    {
        PlanCalendar calendar;
        calendar.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        calendar.setSelectedDate(QDate(2026, 12, 14));
        calendar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&calendar));
        // Moving to January without selecting a day there must still update both the grid's name
        // and the widget's accessible name.
        calendar.setCurrentPage(2027, 1);
        QAccessibleInterface *grid = dayGrid(calendar);
        QCOMPARE(grid->text(QAccessible::Name), QStringLiteral("Calendar, January 2027"));
        QCOMPARE(calendar.accessibleName(), QStringLiteral("Calendar, January 2027"));

        // QTableView's focus event names its child by Qt's own numbering, header slots first: it finds the day.
        calendar.setSelectedDate(QDate(2027, 1, 20));
        auto *view = calendar.findChild<QTableView *>(QStringLiteral("qt_calendar_calendarview"));
        view->setFocus();
        QTRY_VERIFY(view->hasFocus());
        const QModelIndex current = view->currentIndex();
        QAccessibleInterface *cell =
            grid->child((current.row() + 1) * (view->model()->columnCount() + 1) + current.column() + 1);
        QVERIFY(cell);
        QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("Wednesday, January 20, 2027"));
        // The cell found this way must report focus, as a screen reader sees it after the focus
        // event.
        QVERIFY(cell->state().focused);
        // indexOfChild must give back the same number, so the mapping holds both ways.
        QCOMPARE(grid->indexOfChild(cell),
                 (current.row() + 1) * (view->model()->columnCount() + 1) + current.column() + 1);
    }

    void arrowsAndMonthButtonsAreNamed()
    {
        PlanCalendar calendar;
        for (const char *name : {"qt_calendar_prevmonth", "qt_calendar_nextmonth"}) {
            // The arrow buttons must carry an accessible name, and the month and year buttons
            // below an accessible description.
            auto *button = calendar.findChild<QWidget *>(QLatin1String(name));
            QVERIFY(button);
            QVERIFY(!button->accessibleName().isEmpty());
        }
        for (const char *name : {"qt_calendar_monthbutton", "qt_calendar_yearbutton"}) {
            auto *button = calendar.findChild<QWidget *>(QLatin1String(name));
            QVERIFY(button);
            QVERIFY(!button->accessibleDescription().isEmpty());
        }
    }
};

QTEST_MAIN(TestCalendarReading)
#include "tst_calendarreading.moc"
