#pragma once
// A desktop notification service of the tests' own: registered as
// org.freedesktop.Notifications on a private session bus (a dbus-daemon the
// test starts), it records what it receives and can send the signals a real
// one sends when a notification is clicked.

#include <QDBusConnection>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QThread>
#include <QVariantMap>

namespace dayloom::test {

class FakeNotifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Received {
        QString app, summary, body;
        QStringList actions;
    };
    QList<Received> received() const
    {
        QMutexLocker locker(&m_mutex);
        return m_received;
    }

public slots:
    QStringList GetCapabilities() { return {QStringLiteral("body"), QStringLiteral("actions")}; }
    uint Notify(const QString &app, uint, const QString &, const QString &summary, const QString &body,
                const QStringList &actions, const QVariantMap &, int)
    {
        QMutexLocker locker(&m_mutex);
        m_received.append({app, summary, body, actions});
        return uint(m_received.size());
    }
    void CloseNotification(uint) {}

signals:
    void ActionInvoked(uint id, const QString &action);
    void NotificationClosed(uint id, uint reason);

private:
    mutable QMutex m_mutex;
    QList<Received> m_received;
};

// A dbus-daemon of the test's own, and the service on it, answering on a
// thread and a connection of its own as another program would.
class PrivateNotificationBus {
public:
    // False (with the daemon missing) when the test should be skipped.
    bool start()
    {
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        if (!m_daemon.waitForStarted(5000) || !m_daemon.waitForReadyRead(5000))
            return false;
        m_address = QString::fromLatin1(m_daemon.readLine()).trimmed();
        return !m_address.isEmpty();
    }
    QString address() const { return m_address; }
    // Registers the service; false when the bus refused it.
    bool startService()
    {
        m_service = new FakeNotifications;
        m_service->moveToThread(&m_thread);
        m_thread.start();
        bool registered = false;
        QMetaObject::invokeMethod(
            m_service,
            [this, &registered] {
                QDBusConnection bus = QDBusConnection::connectToBus(m_address, QStringLiteral("service"));
                registered = bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), m_service,
                                                QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals) &&
                             bus.registerService(QStringLiteral("org.freedesktop.Notifications"));
            },
            Qt::BlockingQueuedConnection);
        return registered;
    }
    FakeNotifications *service() const { return m_service; }
    // A click on notification `id`, as the desktop reports it.
    void click(uint id)
    {
        QMetaObject::invokeMethod(m_service, [this, id] { emit m_service->ActionInvoked(id, QStringLiteral("default")); });
    }
    ~PrivateNotificationBus()
    {
        if (m_service)
            QMetaObject::invokeMethod(m_service, [this] { delete m_service; }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
        m_daemon.terminate();
        m_daemon.waitForFinished(5000);
    }

private:
    QProcess m_daemon;
    QString m_address;
    QThread m_thread;
    FakeNotifications *m_service = nullptr;
};

} // namespace dayloom::test
