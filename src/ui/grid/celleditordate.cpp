/*
 * Makes the date cell's editor: a frameless line edit with a trailing drop-down action that opens
 * a popup calendar. date() reads the typed text by several formats in turn. showCalendar selects
 * that date in the calendar and places the popup next to the editor on its screen. pick writes the
 * chosen date back in the four-digit short format and hides the popup, and Alt+Down or F4 opens
 * the calendar from the keyboard.
 */
#include "celleditor.h"

#include <QAction>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QVBoxLayout>

namespace dayloom {

namespace {

// The drop-down arrow of a combo box, drawn by the style at the editor's size.
QIcon dropDownIcon(const QWidget &editor)
{
    // The icon is at least 10 pixels, so the arrow stays visible with a tiny font.
    const int side = std::max(10, editor.fontMetrics().height());
    const qreal ratio = editor.devicePixelRatioF();
    // The pixmap is sized in device pixels and tagged with the ratio, so the arrow stays sharp on
    // high-density screens.
    QPixmap pixmap(QSize(side, side) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QStyleOption option;
    option.initFrom(&editor);
    // The arrow fills the middle half of the square: a side of 16 gives an 8×8 rect at (4,4).
    option.rect = QRect(side / 4, side / 4, side / 2, side / 2);
    option.state |= QStyle::State_Enabled;
    editor.style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &option, &painter, &editor);
    return QIcon(pixmap);
}

} // namespace

DateCellEditor::DateCellEditor(QWidget *parent, const QLocale &locale) : QLineEdit(parent), m_locale(locale)
{
    setFrame(false);
    QAction *drop = addAction(dropDownIcon(*this), QLineEdit::TrailingPosition);
    drop->setObjectName(QStringLiteral("dropDownAction"));
    drop->setToolTip(tr("Choose a date"));
    connect(drop, &QAction::triggered, this, &DateCellEditor::showCalendar);

    // A child of the editor, so the item delegate counts focus inside it as focus in the editor.
    m_popup = new QWidget(this, Qt::Popup);
    m_popup->setObjectName(QStringLiteral("calendarPopup"));
    auto *layout = new QVBoxLayout(m_popup);
    layout->setContentsMargins(0, 0, 0, 0);
    m_calendar = new QCalendarWidget(m_popup);
    m_calendar->setLocale(m_locale);
    m_calendar->setFirstDayOfWeek(Qt::Monday);
    m_calendar->setGridVisible(true);
    layout->addWidget(m_calendar);
    // Both a click and an activation pick the date.
    connect(m_calendar, &QCalendarWidget::clicked, this, &DateCellEditor::pick);
    connect(m_calendar, &QCalendarWidget::activated, this, &DateCellEditor::pick);
}

QString DateCellEditor::shortDateFormat(const QLocale &locale)
{
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // Example: "M/d/yy" becomes "M/d/yyyy", while "dd.MM.yyyy" is left as it is.
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

QDate DateCellEditor::date() const
{
    const QString typed = text().trimmed();
    if (typed.isEmpty())
        return {};
    // The four-digit format is tried first, then the locale's own short format, then ISO.
    QDate found = m_locale.toDate(typed, shortDateFormat(m_locale));
    if (!found.isValid())
        found = m_locale.toDate(typed, QLocale::ShortFormat);
    // A two-digit year is read into the 1900s. A year before 1950 that the text does not spell out
    // moves on a century: "3/4/25" read as 1925 becomes 2025, while "3/4/1925" stays.
    if (found.isValid() && found.year() < 1950 && !typed.contains(QString::number(found.year())))
        found = found.addYears(100); // a two-digit year means this century
    // ISO text such as "2025-03-04" is the last resort.
    if (!found.isValid())
        found = QDate::fromString(typed, Qt::ISODate);
    return found;
}

bool DateCellEditor::isCalendarShown() const
{
    return m_popup->isVisible();
}

void DateCellEditor::showCalendar()
{
    const QDate current = date();
    // With no readable date in the text, today is selected.
    m_calendar->setSelectedDate(current.isValid() ? current : QDate::currentDate());
    m_popup->adjustSize();
    QPoint at = mapToGlobal(rect().bottomLeft());
    if (const QScreen *screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        // A popup that would run past the screen's bottom opens above the editor instead.
        if (at.y() + m_popup->height() > area.bottom())
            at.setY(mapToGlobal(rect().topLeft()).y() - m_popup->height());
        // x is clamped so the popup stays between the screen's left and right edges.
        at.setX(std::max(area.left(), std::min(at.x(), area.right() - m_popup->width())));
    }
    m_popup->move(at);
    m_popup->show();
    m_calendar->setFocus(Qt::PopupFocusReason);
}

void DateCellEditor::pick(const QDate &date)
{
    setText(m_locale.toString(date, shortDateFormat(m_locale)));
    m_popup->hide();
    // Focus goes back to the line edit after the popup hides.
    setFocus(Qt::PopupFocusReason);
}

void DateCellEditor::keyPressEvent(QKeyEvent *event)
{
    const bool altDown = event->key() == Qt::Key_Down && event->modifiers().testFlag(Qt::AltModifier);
    // Alt+Down and F4 open the calendar. The event is accepted, so the line edit does not handle
    // the key.
    if (altDown || event->key() == Qt::Key_F4) {
        showCalendar();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace dayloom
