#pragma once

#include <QCalendarWidget>
#include <QColor>
#include <QDate>

#include <functional>

class QKeyEvent;

namespace dayloom {

// Integer colour mixing: with p = round(w x 100) every channel is
// (p x a + (100 - p) x b) div 100; the alpha of `a` is kept.
//   mix(white, black, 0.3) -> RGB(76, 76, 76)
QColor mix(const QColor &a, const QColor &b, double w);

// The month calendar of the left panel. Days with a saved page are bold on a
// light theme colour, Sundays without one are red, today has its own colour.
// The arrow keys, Home, End, Page Up and Page Down move the selected day
// without opening it (isBrowsing() is true while they do): a click opens a
// page at once, but a page on every key press would ask to save the page on
// show at the first press. Enter opens the day reached (dayOpened); leaving
// the calendar without it puts the day opened last back.
class PlanCalendar final : public QCalendarWidget {
    Q_OBJECT
public:
    struct DayLook {
        QColor background; // invalid: the calendar's own
        QColor text;
        bool bold = false;
        bool conflict = false; // the saved page has a sync tool's conflict copy
    };

    explicit PlanCalendar(QWidget *parent = nullptr);

    // Answers whether a day has a saved page; asked for every painted day.
    void setEntryTest(std::function<bool(const QDate &)> hasEntry);
    // Answers whether a day's saved page has a conflict copy; marked with a corner.
    void setConflictTest(std::function<bool(const QDate &)> hasConflict);
    QColor themeColour() const { return m_theme; }
    void setThemeColour(const QColor &colour);
    // Today as the calendar marks it; the system date unless set (tests).
    QDate today() const { return m_today.isValid() ? m_today : QDate::currentDate(); }
    void setToday(const QDate &date);

    DayLook dayLook(const QDate &date) const;
    // True while the keys move the selection: the change is only shown.
    bool isBrowsing() const { return m_browsing; }
    // Paints the day marks again (a page saved or deleted).
    void repaintMarks() { updateCells(); }

signals:
    // Enter (or a double click) on a day.
    void dayOpened(QDate date);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintCell(QPainter *painter, const QRect &rect, QDate date) const override;
    void changeEvent(QEvent *event) override;

private:
    void followPalette();
    // The day a browsing key leads to from the selected one; invalid for other keys.
    QDate browsedDay(const QKeyEvent &key) const;
    void browseTo(const QDate &date);

    std::function<bool(const QDate &)> m_hasEntry;
    std::function<bool(const QDate &)> m_hasConflict;
    QColor m_theme;
    QDate m_today;
    QWidget *m_days = nullptr;
    QDate m_opened; // the day last picked or opened, which the page shows
    bool m_browsing = false;
};

} // namespace dayloom
