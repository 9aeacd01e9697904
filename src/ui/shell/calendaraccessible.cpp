/*
 * Makes a PlanCalendar readable by screen readers. A factory, installed once, gives the calendar's
 * inner day table a table interface whose cells name each day in full, with today, a saved entry
 * or a conflict copy, and name weekday headings in full. Cells are made on first request,
 * registered with QAccessible, cached by child index and deleted with the table.
 * makeCalendarReadable also names the navigation buttons and keeps the calendar's and the grid's
 * names on the month shown, renaming them when the page or the locale changes.
 */
#include "calendaraccessible.h"

#include "plancalendar.h"

#include <pages/pagelayout.h>

#include <QAbstractItemModel>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QHash>
#include <QItemSelectionModel>
#include <QPointer>
#include <QTableView>
#include <QToolButton>

namespace dayloom {

namespace {

const char *const kDayView = "qt_calendar_calendarview";

QTableView *dayView(const QObject *calendar)
{
    // Only a direct child with Qt's internal name counts, so a table nested deeper is never taken
    // for the grid.
    return calendar->findChild<QTableView *>(QLatin1String(kDayView), Qt::FindDirectChildrenOnly);
}

// The date a cell of the day grid shows: its day number in the month shown, the
// month before in the first week row, the month after in the last two.
QDate cellDate(const PlanCalendar &calendar, const QAbstractItemModel &model, int row, int column)
{
    // Cells whose data is not a number, such as the weekday headings, give an invalid date.
    bool isDay = false;
    const int day = model.data(model.index(row, column)).toInt(&isDay);
    if (!isDay)
        return {};
    // Counts week rows from the first of the last six model rows, so a heading row on top does not
    // shift them: with seven rows, row 1 is week row 0.
    const int weekRow = row - (model.rowCount() - 6);
    QDate month(calendar.yearShown(), calendar.monthShown(), 1);
    // The current month's days in the first week row are at most 7 and in the last two past 14, so
    // others belong to a neighbour: 30 in week row 0 is last month, 3 in week row 5 next month.
    if (weekRow == 0 && day > 7)
        month = month.addMonths(-1);
    else if (weekRow >= 4 && day < 15)
        month = month.addMonths(1);
    // A day number the month lacks gives an invalid QDate, which text() turns into an empty name.
    return QDate(month.year(), month.month(), day);
}

// The slots of Qt's own table layout: a hidden header row and column come first,
// so the focus events QTableView sends for its current cell find the right day.
struct Slot {
    int row = -1; // of the model; -1 in the header row
    // A column of -1 is the hidden header column; the slot (-1, -1) is the corner, child 0.
    int column = -1;
};

class CalendarDaysAccessible;

// One cell of the day grid: a day, or a weekday heading of the model's first row.
class CalendarCellAccessible final : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    CalendarCellAccessible(QTableView *view, PlanCalendar *calendar, Slot slot)
        : m_view(view), m_calendar(calendar), m_slot(slot)
    {
    }

    // Both pointers are QPointers, so a cell outliving its view or calendar reports invalid, and
    // text, rect and state fall back to empty or invisible.
    bool isValid() const override { return m_view && m_calendar; }
    QObject *object() const override { return nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_view.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override {}

    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || t != QAccessible::Name || !inModel())
            return {};
        const QAbstractItemModel &model = *m_view->model();
        if (isWeekdayHeading()) {
            // The model's first row holds short day names; the column's weekday in full.
            const int dayOfWeek = (int(m_calendar->firstDayOfWeek()) - 1 + m_slot.column) % 7 + 1;
            return m_calendar->locale().dayName(dayOfWeek, QLocale::LongFormat);
        }
        const QDate date = cellDate(*m_calendar, model, m_slot.row, m_slot.column);
        return date.isValid() ? calendarDayName(*m_calendar, date) : QString();
    }

    QRect rect() const override
    {
        if (!isValid() || !inModel())
            return {};
        const QRect cell = m_view->visualRect(index());
        // visualRect is in viewport coordinates; accessibility wants screen coordinates, hence the
        // mapping through the viewport.
        return QRect(m_view->viewport()->mapToGlobal(cell.topLeft()), cell.size());
    }

    QAccessible::Role role() const override
    {
        // Header slots: the top row is a column header, the corner included, and the left column a
        // row header.
        if (!inModel())
            return m_slot.row < 0 ? QAccessible::ColumnHeader : QAccessible::RowHeader;
        return isWeekdayHeading() ? QAccessible::ColumnHeader : QAccessible::Cell;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid() || !inModel() || m_view->isHidden()) {
            state.invisible = true;
            return state;
        }
        if (isWeekdayHeading())
            return state;
        state.focusable = true;
        state.selectable = true;
        state.selected = isSelected();
        // Focused only while the grid itself has focus and this is its current cell.
        state.focused = m_view->hasFocus() && m_view->currentIndex() == index();
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface *>(this) : nullptr;
    }

    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_slot.column; }
    int rowIndex() const override { return m_slot.row; }
    bool isSelected() const override
    {
        return isValid() && inModel() && m_view->selectionModel() && m_view->selectionModel()->isSelected(index());
    }
    QAccessibleInterface *table() const override { return parent(); }

private:
    bool inModel() const { return m_slot.row >= 0 && m_slot.column >= 0; }
    // Six rows means the heading row is hidden, so row 0 is then a week.
    bool isWeekdayHeading() const { return m_view->model()->rowCount() > 6 && m_slot.row == 0; }
    QModelIndex index() const { return m_view->model()->index(m_slot.row, m_slot.column); }

    QPointer<QTableView> m_view;
    QPointer<PlanCalendar> m_calendar;
    Slot m_slot;
};

// The day grid as a table whose cells are days.
class CalendarDaysAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    CalendarDaysAccessible(QTableView *view, PlanCalendar *calendar)
        : QAccessibleWidget(view, QAccessible::Table), m_calendar(calendar)
    {
    }

    ~CalendarDaysAccessible() override
    {
        // Cells are registered with QAccessible, which holds them; the table removes those it made
        // when it goes.
        for (const QAccessible::Id id : std::as_const(m_cells))
            QAccessible::deleteAccessibleInterface(id);
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // One extra row and column stand for the hidden headers: a 7 by 7 model gives 8 × 8 = 64
    // children.
    int childCount() const override { return (rowCount() + 1) * slotColumns(); }

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Each slot's cell is made once and found again through its registered id, so a screen
        // reader sees the same object on every request.
        if (const auto found = m_cells.constFind(index); found != m_cells.constEnd())
            return QAccessible::accessibleInterface(*found);
        // Decodes slotOf: with 7 columns, slotColumns is 8 and index 19 gives row 19/8-1 = 1,
        // column 19%8-1 = 2.
        const Slot slot{index / slotColumns() - 1, index % slotColumns() - 1};
        auto *cell = new CalendarCellAccessible(view(), m_calendar, slot);
        m_cells.insert(index, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // tableCellInterface is not const, hence the cast; anything without that interface is not
        // a cell here.
        if (const QAccessibleTableCellInterface *cell = const_cast<QAccessibleInterface *>(child)->tableCellInterface())
            return slotOf(cell->rowIndex(), cell->columnIndex());
        return -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        // Points outside any cell, the hidden headers included, give an invalid index and no
        // child.
        const QModelIndex index = view()->indexAt(view()->viewport()->mapFromGlobal(QPoint(x, y)));
        return index.isValid() ? cellAt(index.row(), index.column()) : nullptr;
    }

    QAccessibleInterface *cellAt(int row, int column) const override { return child(slotOf(row, column)); }
    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    int columnCount() const override { return view()->model() ? view()->model()->columnCount() : 0; }
    int rowCount() const override { return view()->model() ? view()->model()->rowCount() : 0; }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedCellCount() const override { return int(selectedCells().size()); }
    QList<QAccessibleInterface *> selectedCells() const override
    {
        QList<QAccessibleInterface *> cells;
        if (view()->selectionModel()) {
            const QModelIndexList selected = view()->selectionModel()->selectedIndexes();
            for (const QModelIndex &index : selected)
                cells.append(cellAt(index.row(), index.column()));
        }
        return cells;
    }
    // Selection is by day only, so whole rows or columns are never reported selected and cannot be
    // selected.
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // The grid keeps its six weeks of seven days; only the texts change with the month.
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

private:
    QTableView *view() const { return static_cast<QTableView *>(widget()); }
    int slotColumns() const { return columnCount() + 1; }
    // Shifts by one both ways for the header slots: model cell (1, 2) with 7 columns is (1+1)×8 +
    // 2+1 = 19.
    int slotOf(int row, int column) const { return (row + 1) * slotColumns() + column + 1; }

    QPointer<PlanCalendar> m_calendar;
    // Slot index to registered id; mutable because the const child() fills it.
    mutable QHash<int, QAccessible::Id> m_cells;
};

QAccessibleInterface *calendarDaysFactory(const QString &, QObject *object)
{
    // The factory is asked about every object that needs an interface; returning null leaves all
    // others to Qt's own factories.
    if (object->objectName() != QLatin1String(kDayView))
        return nullptr;
    auto *view = qobject_cast<QTableView *>(object);
    // The grid must sit directly under a PlanCalendar, from which the cells read dates and looks.
    auto *calendar = qobject_cast<PlanCalendar *>(object->parent());
    return view && calendar ? new CalendarDaysAccessible(view, calendar) : nullptr;
}

void nameButton(PlanCalendar *calendar, const char *objectName, const QString &name, const QString &description = {})
{
    if (auto *button = calendar->findChild<QWidget *>(QLatin1String(objectName))) {
        // An empty name leaves the button's own text as its name; the description is always set,
        // so an empty one clears it.
        if (!name.isEmpty())
            button->setAccessibleName(name);
        button->setAccessibleDescription(description);
    }
}

void nameAfterMonth(PlanCalendar *calendar)
{
    const QString name = calendarName(calendar->yearShown(), calendar->monthShown(), calendar->locale());
    calendar->setAccessibleName(name);
    if (QTableView *view = dayView(calendar))
        view->setAccessibleName(name);
}

// The month's name is the calendar's language: another locale renames it.
class LocaleFollower final : public QObject {
public:
    explicit LocaleFollower(PlanCalendar *calendar) : QObject(calendar), m_calendar(calendar) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_calendar && event->type() == QEvent::LocaleChange)
            nameAfterMonth(m_calendar);
        // Never consumes the event, so the calendar still handles its locale change.
        return false;
    }

private:
    PlanCalendar *m_calendar;
};

} // namespace

QString calendarName(int year, int month, const QLocale &locale)
{
    //: A screen reader's name of the calendar: %1 the month's name, %2 the year ("Calendar, December 2026").
    return PlanCalendar::tr("Calendar, %1 %2")
        .arg(locale.standaloneMonthName(month, QLocale::LongFormat), QString::number(year));
}

QString calendarDayName(const PlanCalendar &calendar, const QDate &date)
{
    QString name = dateLabelText(date, calendar.locale());
    const PlanCalendar::DayLook look = calendar.dayLook(date);
    // The remarks are added in order: a saved today reads "<date>, today, saved entry".
    if (date == calendar.today())
        //: A screen reader's name of a calendar day: %1 the date, said with what the day has.
        name = PlanCalendar::tr("%1, today").arg(name);
    if (look.bold)
        //: %1: the date and what was said of it so far; the day has a saved page.
        name = PlanCalendar::tr("%1, saved entry").arg(name);
    if (look.conflict)
        //: %1: the date and what was said of it so far; a sync tool left a conflict copy of that day's page.
        name = PlanCalendar::tr("%1, conflict copy").arg(name);
    return name;
}

void makeCalendarReadable(PlanCalendar *calendar)
{
    // A function-local static runs its initialiser once per process, so the factory is installed
    // only once however many calendars are made readable.
    static const bool installed = [] {
        QAccessible::installFactory(calendarDaysFactory);
        return true;
    }();
    Q_UNUSED(installed);

    nameButton(calendar, "qt_calendar_prevmonth", PlanCalendar::tr("Previous month"));
    nameButton(calendar, "qt_calendar_nextmonth", PlanCalendar::tr("Next month"));
    // These two show the month and the year: their text is the name, the description says what a press does.
    nameButton(calendar, "qt_calendar_monthbutton", {}, PlanCalendar::tr("Choose the month"));
    nameButton(calendar, "qt_calendar_yearbutton", {}, PlanCalendar::tr("Choose the year"));
    nameButton(calendar, "qt_calendar_yearedit", PlanCalendar::tr("Year"));

    // currentPageChanged fires when the month or year shown changes; the calendar as context ends
    // the connection with it.
    QObject::connect(calendar, &QCalendarWidget::currentPageChanged, calendar,
                     [calendar] { nameAfterMonth(calendar); });
    calendar->installEventFilter(new LocaleFollower(calendar));
    nameAfterMonth(calendar);
}

} // namespace dayloom
