#pragma once

#include "appointments.h"

#include <QDateTime>
#include <QList>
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

    // Today's saved page as last read, and what it gave.
    struct SavedDay {
        QString file;
        QDateTime modified;
        qint64 size = -1;
        bool operator==(const SavedDay &) const = default;
    };

    Session &m_session;
    SavedDay m_saved;
    QList<Appointment> m_savedAppointments;
    ReminderSchedule &m_schedule;
    QTimer m_dayTurn;
};

} // namespace dayloom
