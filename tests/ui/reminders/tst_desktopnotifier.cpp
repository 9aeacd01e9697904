// Reminders reach the desktop's notification service: a small service of
// the test's own, registered as org.freedesktop.Notifications on a private
// session bus, records what it receives.
#include <session/planning/appointments.h>
#include <ui/reminders/desktopnotifier.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

using namespace dayloom;

namespace {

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

const QDate kDay(2026, 12, 14);

Reminder dentist(bool late = false)
{
    return {kDay, {QTime(14, 30), QTime(15, 0), QStringLiteral("Dentist <b>Dr\tMay</b>")}, QDateTime(kDay, QTime(14, 20)),
            late};
}

} // namespace

class DesktopNotifierTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void withoutAServiceNothingBlocks();
    void aReminderIsANotificationThatOpensItsDay();

private:
    QProcess m_daemon;
    QString m_address;
    QThread m_serviceThread;
    FakeNotifications *m_service = nullptr;
};

void DesktopNotifierTest::initTestCase()
{
    m_daemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                   QStringLiteral("--print-address=1")});
    if (!m_daemon.waitForStarted(5000))
        QSKIP("dbus-daemon is not installed");
    QVERIFY(m_daemon.waitForReadyRead(5000));
    m_address = QString::fromLatin1(m_daemon.readLine()).trimmed();
    QVERIFY(!m_address.isEmpty());
}

void DesktopNotifierTest::cleanupTestCase()
{
    if (m_service)
        QMetaObject::invokeMethod(m_service, [this] { delete m_service; }, Qt::BlockingQueuedConnection);
    m_serviceThread.quit();
    m_serviceThread.wait();
    m_daemon.terminate();
    m_daemon.waitForFinished(5000);
}

void DesktopNotifierTest::withoutAServiceNothingBlocks()
{
    // Run first: the bus has no notification service yet, and no tray either.
    QDBusConnection bus = QDBusConnection::connectToBus(m_address, QStringLiteral("bare"));
    DesktopNotifier notifier(bus);
    QVERIFY(!notifier.hasService());
    notifier.show(dentist());
}

void DesktopNotifierTest::aReminderIsANotificationThatOpensItsDay()
{
    // The service answers on a thread and a connection of its own, as another program would.
    m_service = new FakeNotifications;
    m_service->moveToThread(&m_serviceThread);
    m_serviceThread.start();
    bool registered = false;
    QMetaObject::invokeMethod(
        m_service,
        [this, &registered] {
            QDBusConnection serviceBus = QDBusConnection::connectToBus(m_address, QStringLiteral("service"));
            registered = serviceBus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), m_service,
                                                   QDBusConnection::ExportAllSlots |
                                                       QDBusConnection::ExportAllSignals) &&
                         serviceBus.registerService(QStringLiteral("org.freedesktop.Notifications"));
        },
        Qt::BlockingQueuedConnection);
    QVERIFY(registered);

    QDBusConnection bus = QDBusConnection::connectToBus(m_address, QStringLiteral("program"));
    DesktopNotifier notifier(bus);
    QVERIFY(notifier.hasService());
    QSignalSpy wanted(&notifier, &DesktopNotifier::dayWanted);
    notifier.show(dentist());
    notifier.show(dentist(true));
    QTRY_COMPARE(m_service->received().size(), 2);
    const auto first = m_service->received().at(0);
    QCOMPARE(first.app, QStringLiteral("Dayloom"));
    // The page's text arrives as plain text on one line, markup as typed.
    QCOMPARE(first.summary, QStringLiteral("2:30 PM Dentist <b>Dr May</b>"));
    QCOMPARE(first.body, QStringLiteral("Monday, December 14, 2026, 2:30 PM – 3:00 PM"));
    QVERIFY(first.actions.contains(QStringLiteral("default")));
    QCOMPARE(m_service->received().at(1).summary, QStringLiteral("2:30 PM Dentist <b>Dr May</b> (late)"));

    // A click on the first notification (id 1) shows its day; one on an unknown id nothing.
    QTest::qWait(50); // the ids come back asynchronously
    QMetaObject::invokeMethod(m_service, [this] { emit m_service->ActionInvoked(7, QStringLiteral("default")); });
    QMetaObject::invokeMethod(m_service, [this] { emit m_service->ActionInvoked(1, QStringLiteral("default")); });
    QTRY_COMPARE(wanted.count(), 1);
    QCOMPARE(wanted.at(0).at(0).toDate(), kDay);
}

QTEST_MAIN(DesktopNotifierTest)
#include "tst_desktopnotifier.moc"
