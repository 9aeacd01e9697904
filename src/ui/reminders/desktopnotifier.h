#pragma once

#include <session/planning/appointments.h>

#include <QDBusConnection>
#include <QHash>
#include <QObject>
#include <QPointer>

class QSystemTrayIcon;

namespace dayloom {

// Shows reminders as desktop notifications: through the desktop's
// notification service (org.freedesktop.Notifications on the session bus)
// where there is one, else as the tray icon's message. Never a modal box.
// Clicking a notification asks for its day to be shown.
class DesktopNotifier final : public QObject {
    Q_OBJECT
public:
    explicit DesktopNotifier(QDBusConnection bus = QDBusConnection::sessionBus(), QObject *parent = nullptr);

    // The tray icon for desktops without a notification service; may be null.
    void setTrayIcon(QSystemTrayIcon *tray);
    // True when the notification service answers on the bus.
    bool hasService() const;

    void show(const Reminder &reminder);

    // The notification's lines, plain text: "2:30 PM Dentist" (" (late)" after
    // a late one) and the day with the appointment's times.
    static QString summaryOf(const Reminder &reminder, const QLocale &locale = QLocale());
    static QString bodyOf(const Reminder &reminder, const QLocale &locale = QLocale());

signals:
    // The person clicked the notification of a reminder of `day`.
    void dayWanted(const QDate &day);

private slots:
    void onActionInvoked(uint id, const QString &action);
    void onClosed(uint id, uint reason);

private:
    void showInTray(const Reminder &reminder);

    QDBusConnection m_bus;
    QPointer<QSystemTrayIcon> m_tray;
    QHash<uint, QDate> m_shown; // notification id -> day
    QDate m_trayDay;            // the day of the tray's last message
};

} // namespace dayloom
