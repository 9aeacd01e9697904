#pragma once

#include "appointments.h"

#include <QObject>
#include <QTimer>

namespace dayloom {

class Session;

// Keeps the reminders fed with today's appointments: from the page on show
// while it is today's Daily Diary (as typed, saved or not), else from today's
// saved page, read again when the daily folder changes on disk (a sync tool)
// and when the day turns.
class ReminderFeed final : public QObject {
    Q_OBJECT
public:
    ReminderFeed(Session &session, ReminderSchedule &schedule, QObject *parent = nullptr);

    // Looks again; the feed calls it itself on every change it hears of.
    void refresh();

private:
    bool todayOnShow(const QDate &today) const;
    QList<Appointment> savedAppointments(const QDate &today);

    Session &m_session;
    ReminderSchedule &m_schedule;
    QTimer m_dayTurn;
};

} // namespace dayloom
