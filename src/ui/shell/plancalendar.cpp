/*
 * A month calendar that paints each day from dayLook, which combines the entry and conflict tests,
 * the theme colour and today. An event filter on the internal day view catches the browsing keys:
 * browsedDay works out the target day and browseTo selects it with m_browsing set, so the
 * selection handler does not treat it as opened. Activation records the day in m_opened and emits
 * dayOpened, and focus leaving for elsewhere brings m_opened back. Every setter repaints the
 * cells.
 */
#include "plancalendar.h"

#include "calendaraccessible.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QTextCharFormat>

#include <algorithm>
#include <cmath>

namespace dayloom {

namespace {

const QColor kWhite(255, 255, 255);
const QColor kGreen(0, 128, 0);
const QColor kBlack(0, 0, 0);

} // namespace

// The weight is rounded to whole percent and each channel is truncated. For example, mix(kWhite,
// RGB(0, 120, 215), 0.5) gives RGB(127, 187, 235).
QColor mix(const QColor &a, const QColor &b, double w)
{
    const int p = int(std::lround(w * 100));
    const auto channel = [p](int x, int y) { return (p * x + (100 - p) * y) / 100; };
    QColor result(channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue()));
    result.setAlpha(a.alpha());
    return result;
}

// The theme colour starts as the palette's highlight until setThemeColour replaces it.
PlanCalendar::PlanCalendar(QWidget *parent) : QCalendarWidget(parent), m_theme(palette().color(QPalette::Highlight))
{
    setObjectName(QStringLiteral("calendar"));
    // Plan weeks run Monday to Sunday; the ISO week numbers of the side
    // header would contradict the week numbers in the weekly file names.
    setFirstDayOfWeek(Qt::Monday);
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    setGridVisible(false);
    followPalette();
    makeCalendarReadable(this);
    m_opened = selectedDate();
    // The first item view child is the calendar's own day table. If none is found, no keys are
    // filtered and the calendar's own keys apply.
    m_days = findChild<QAbstractItemView *>();
    if (m_days)
        m_days->installEventFilter(this);
    // A selection made by a click or by setSelectedDate from outside counts as the opened day; one
    // made inside browseTo does not.
    connect(this, &QCalendarWidget::selectionChanged, this, [this] {
        if (!m_browsing)
            m_opened = selectedDate();
    });
    connect(this, &QCalendarWidget::activated, this, [this](QDate date) {
        m_opened = date;
        emit dayOpened(date);
    });
}

// Any modifier other than the keypad one returns an invalid date, so Shift, Ctrl and the like
// reach the calendar untouched. Right to left swaps Left and Right. addMonths clamps the day, so
// Page Up from 31 March lands on the last day of February.
QDate PlanCalendar::browsedDay(const QKeyEvent &key) const
{
    if (key.modifiers() & ~Qt::KeypadModifier)
        return {};
    const QDate day = selectedDate();
    const int forward = isRightToLeft() ? -1 : 1;
    switch (key.key()) {
    case Qt::Key_Left:
        return day.addDays(-forward);
    case Qt::Key_Right:
        return day.addDays(forward);
    case Qt::Key_Up:
        return day.addDays(-7);
    case Qt::Key_Down:
        return day.addDays(7);
    case Qt::Key_Home:
        return QDate(day.year(), day.month(), 1);
    case Qt::Key_End:
        return QDate(day.year(), day.month(), day.daysInMonth());
    case Qt::Key_PageUp:
        return day.addMonths(-1);
    case Qt::Key_PageDown:
        return day.addMonths(1);
    default:
        return {};
    }
}

void PlanCalendar::browseTo(const QDate &date)
{
    // The rollback resets m_browsing when browseTo returns, so selectionChanged, emitted inside
    // setSelectedDate, sees it set.
    const QScopedValueRollback browsing(m_browsing, true);
    setSelectedDate(date);
}

bool PlanCalendar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_days) {
        if (event->type() == QEvent::KeyPress) {
            const QDate day = browsedDay(*static_cast<QKeyEvent *>(event));
            if (day.isValid()) {
                browseTo(day);
                // Returning true stops the calendar from moving the selection a second time.
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            // A dialog or a menu over the calendar leaves the day reached; moving elsewhere puts it back.
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            // Losing focus because the window was deactivated, or to a popup, keeps the day
            // reached.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && selectedDate() != m_opened)
                browseTo(m_opened);
        }
    }
    return QCalendarWidget::eventFilter(watched, event);
}

void PlanCalendar::followPalette()
{
    // Only Sunday is the weekend colour, as on the days themselves.
    QTextCharFormat saturday = weekdayTextFormat(Qt::Saturday);
    // Saturday takes the ordinary window text colour, and changeEvent applies it again whenever
    // the palette changes.
    saturday.setForeground(palette().color(QPalette::WindowText));
    setWeekdayTextFormat(Qt::Saturday, saturday);
}

void PlanCalendar::changeEvent(QEvent *event)
{
    QCalendarWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        followPalette();
}

void PlanCalendar::setEntryTest(std::function<bool(const QDate &)> hasEntry)
{
    m_hasEntry = std::move(hasEntry);
    // updateCells repaints every day with the new test, since dayLook asks it on each paint.
    updateCells();
}

void PlanCalendar::setConflictTest(std::function<bool(const QDate &)> hasConflict)
{
    m_hasConflict = std::move(hasConflict);
    updateCells();
}

void PlanCalendar::setThemeColour(const QColor &colour)
{
    m_theme = colour;
    updateCells();
}

void PlanCalendar::setToday(const QDate &date)
{
    m_today = date;
    updateCells();
}

PlanCalendar::DayLook PlanCalendar::dayLook(const QDate &date) const
{
    DayLook look;
    const bool has = m_hasEntry && m_hasEntry(date);
    // A day with an entry gets an even mix of white and the theme colour.
    const QColor entryBackground = mix(kWhite, m_theme, 0.5);
    if (has)
        look.background = entryBackground;
    look.bold = has;
    // A conflict mark is shown only on a day that has an entry.
    look.conflict = has && m_hasConflict && m_hasConflict(date);
    // Days on a marked (light) background keep black text; the others follow
    // the palette, so they stay readable on a dark one.
    look.text = has ? kBlack : palette().color(QPalette::Text);
    if (!has && date.dayOfWeek() == Qt::Sunday)
        look.text = weekdayTextFormat(Qt::Sunday).foreground().color();
    if (date == today()) {
        // Today is 20% green and 80% theme. With an entry it becomes 10% entry background and 90%
        // that colour, always with black text.
        const QColor todayColour = mix(kGreen, m_theme, 0.2);
        look.background = has ? mix(entryBackground, todayColour, 0.1) : todayColour;
        look.text = kBlack;
    }
    return look;
}

void PlanCalendar::paintCell(QPainter *painter, const QRect &rect, QDate date) const
{
    const DayLook look = dayLook(date);
    // Days from the neighbouring months shown in the grid count as outside the month.
    const bool inMonth = date.month() == monthShown() && date.year() == yearShown();
    const bool selected = date == selectedDate();
    painter->save();
    // The fill is inset by one pixel, which leaves a gap between neighbouring days.
    const QRect cell = rect.adjusted(1, 1, -1, -1);
    QColor text = look.text;
    // A selected today keeps its own fill and text colour; only the frame shows the selection.
    if (selected && date == today()) {
        // Today stays recognisable while selected: its colour, framed.
        painter->fillRect(cell, look.background);
        painter->setPen(QPen(palette().color(QPalette::Highlight).darker(140), 2));
        painter->drawRect(cell.adjusted(1, 1, -1, -1));
    } else if (selected) {
        painter->fillRect(cell, palette().color(QPalette::Highlight));
        text = palette().color(QPalette::HighlightedText);
    } else if (look.background.isValid()) {
        painter->fillRect(cell, look.background);
    }
    if (!inMonth && !selected)
        text = mix(text, palette().color(QPalette::Base), 0.45);
    QFont font = painter->font();
    font.setBold(look.bold);
    painter->setFont(font);
    painter->setPen(text);
    painter->drawText(rect, Qt::AlignCenter, QString::number(date.day()));
    if (look.conflict) {
        // The tree's conflict sign in little: an orange corner.
        const int side = std::max(4, cell.height() / 3);
        const QPoint corner = cell.topRight();
        const QPolygon triangle{corner, corner - QPoint(side, 0), corner + QPoint(0, side)};
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(0xd9, 0x82, 0x2b));
        painter->drawPolygon(triangle);
    }
    // Restoring the painter keeps the pen, brush and font of this day out of the next cell.
    painter->restore();
}

} // namespace dayloom
