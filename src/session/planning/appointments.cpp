#include "appointments.h"

#include <editing/markup/markup.h>
#include <pages/pagegrid.h>

namespace dayloom {

QList<Appointment> appointmentsOf(const PageGrid &grid)
{
    QList<Appointment> appointments;
    QString previous;
    for (int row = kFirstSlotRow; row <= kLastSlotRow && row < grid.rowCount(); ++row) {
        const QString text = cellPlainText(grid.text(kSlotColumn, row)).simplified();
        if (!text.isEmpty() && text == previous && !appointments.isEmpty()) {
            appointments.last().end = slotStart(row + 1);
        } else if (!text.isEmpty()) {
            appointments.append({slotStart(row), slotStart(row + 1), text});
        }
        previous = text;
    }
    return appointments;
}

ReminderSchedule::ReminderSchedule(Clock clock, QObject *parent) : QObject(parent), m_clock(std::move(clock))
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &ReminderSchedule::check);
}

void ReminderSchedule::setEnabled(bool on)
{
    m_enabled = on;
    schedule();
}

void ReminderSchedule::setLead(int minutes)
{
    m_lead = std::max(0, minutes);
    // Reminders the new lead puts in the past come now, not as late ones.
    for (const Appointment &appointment : std::as_const(m_appointments))
        m_fresh.insert(keyOf(m_day, appointment));
    check();
}

QString ReminderSchedule::keyOf(const QDate &day, const Appointment &appointment)
{
    return day.toString(Qt::ISODate) + QLatin1Char(' ') + appointment.start.toString(QStringLiteral("HH:mm")) +
           QLatin1Char(' ') + appointment.text;
}

QDateTime ReminderSchedule::dueOf(const Appointment &appointment) const
{
    return QDateTime(m_day, appointment.start).addSecs(-60 * m_lead);
}

void ReminderSchedule::setAppointments(const QDate &day, const QList<Appointment> &appointments)
{
    if (day != m_day)
        m_given.clear();
    QSet<QString> known;
    for (const Appointment &appointment : std::as_const(m_appointments))
        known.insert(keyOf(m_day, appointment));
    m_day = day;
    m_appointments = appointments;
    const QDateTime current = now();
    for (const Appointment &appointment : appointments) {
        const QString key = keyOf(day, appointment);
        // One already begun is past: no reminder for it. One just typed whose
        // reminder time has passed is reminded of at once, not as a late one.
        if (QDateTime(day, appointment.start) <= current)
            m_given.insert(key);
        else if (!known.contains(key))
            m_fresh.insert(key);
    }
    check();
}

void ReminderSchedule::check()
{
    if (m_enabled) {
        const QDateTime current = now();
        for (const Appointment &appointment : std::as_const(m_appointments)) {
            const QDateTime due = dueOf(appointment);
            if (due > current)
                continue;
            const QString key = keyOf(m_day, appointment);
            if (m_given.contains(key))
                continue;
            m_given.insert(key);
            const bool late = !m_fresh.contains(key) && due.secsTo(current) > kLateAfterSeconds;
            emit remind({m_day, appointment, due, late});
        }
    }
    m_fresh.clear();
    schedule();
}

void ReminderSchedule::schedule()
{
    m_timer.stop();
    if (!m_enabled || m_appointments.isEmpty())
        return;
    // At the next reminder, but at least once a minute: a computer that slept
    // does not run timers, and the wall clock may have jumped.
    qint64 wait = 60 * 1000;
    const QDateTime current = now();
    for (const Appointment &appointment : std::as_const(m_appointments)) {
        if (m_given.contains(keyOf(m_day, appointment)))
            continue;
        wait = std::clamp<qint64>(current.msecsTo(dueOf(appointment)), 0, wait);
    }
    m_timer.start(std::chrono::milliseconds(wait));
}

} // namespace dayloom
