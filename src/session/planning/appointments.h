#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTime>
#include <QTimer>

#include <functional>

namespace dayloom {

class PageGrid;

// An appointment of the Daily Diary: the text of one or more consecutive half
// hours (the same text in each), as a person reads it.
struct Appointment {
    QTime start;
    QTime end;
    QString text;
    friend bool operator==(const Appointment &, const Appointment &) = default;
};

// The half-hour slots of the Daily Diary: column 1, rows 1 to 28, from 6:00.
inline constexpr int kSlotColumn = 1;
inline constexpr int kFirstSlotRow = 1;
inline constexpr int kLastSlotRow = 28;
inline QTime slotStart(int row) { return QTime(6, 0).addSecs((row - kFirstSlotRow) * 30 * 60); }

// The appointments of a Daily Diary page, earliest first.
QList<Appointment> appointmentsOf(const PageGrid &grid);

// A reminder that came due.
struct Reminder {
    QDate day;
    Appointment appointment;
    QDateTime due;
    bool late = false; // its time passed while the computer slept or the program was busy
};

// The reminders of a day's appointments, each given once: `lead` minutes
// before the appointment begins. The schedule looks at the clock when told to
// (check) and at least once a minute, so a reminder whose time passed while
// the computer slept comes on waking, marked late, and only once. An
// appointment already begun when it is learned of gives no reminder; one
// learned of between its reminder's time and its start gives one at once.
class ReminderSchedule final : public QObject {
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;

    explicit ReminderSchedule(Clock clock = {}, QObject *parent = nullptr);

    // The clock the schedule looks at (the real time by default; tests move their own).
    void setClock(Clock clock) { m_clock = std::move(clock); }
    void setEnabled(bool on);
    bool isEnabled() const { return m_enabled; }
    // Minutes before the start: 0, 5, 10, 15 or 30.
    void setLead(int minutes);
    int lead() const { return m_lead; }
    // The day's appointments, all of them, as the page now shows them
    // (typed, changed or cleared; saved or not; or changed on disk).
    void setAppointments(const QDate &day, const QList<Appointment> &appointments);
    const QList<Appointment> &appointments() const { return m_appointments; }
    QDate day() const { return m_day; }

    // Gives every reminder that came due since the last look.
    void check();

    QDateTime now() const { return m_clock ? m_clock() : QDateTime::currentDateTime(); }

    // A reminder given this long after its time counts as late.
    static constexpr int kLateAfterSeconds = 120;

signals:
    void remind(const dayloom::Reminder &reminder);

private:
    QDateTime dueOf(const Appointment &appointment) const;
    static QString keyOf(const QDate &day, const Appointment &appointment);
    void schedule();

    Clock m_clock;
    bool m_enabled = true;
    int m_lead = 10;
    QDate m_day;
    QList<Appointment> m_appointments;
    QSet<QString> m_given; // reminders given (or passed over), by day, start and text
    QSet<QString> m_fresh; // learned of since the last look: never late
    QTimer m_timer;
};

} // namespace dayloom
Q_DECLARE_METATYPE(dayloom::Reminder)
