// Reminders reach the desktop's notification service: a small service of
// the test's own, registered as org.freedesktop.Notifications on a private
// session bus, records what it receives.
#include <session/planning/appointments.h>
#include <support/fakenotifications.h>
#include <ui/reminders/desktopnotifier.h>

#include <QSignalSpy>
#include <QtTest>

using namespace dayloom;

namespace {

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
    void initTestCase()
    {
        if (!m_bus.start())
            QSKIP("dbus-daemon is not installed");
    }
    void withoutAServiceNothingBlocks();
    void aReminderIsANotificationThatOpensItsDay();

private:
    test::PrivateNotificationBus m_bus;
};

void DesktopNotifierTest::withoutAServiceNothingBlocks()
{
    // Run first: the bus has no notification service yet, and no tray either.
    DesktopNotifier notifier(QDBusConnection::connectToBus(m_bus.address(), QStringLiteral("bare")));
    QVERIFY(!notifier.hasService());
    notifier.show(dentist());
}

void DesktopNotifierTest::aReminderIsANotificationThatOpensItsDay()
{
    QVERIFY(m_bus.startService());
    DesktopNotifier notifier(QDBusConnection::connectToBus(m_bus.address(), QStringLiteral("program")));
    QVERIFY(notifier.hasService());
    QSignalSpy wanted(&notifier, &DesktopNotifier::dayWanted);
    notifier.show(dentist());
    notifier.show(dentist(true));
    test::FakeNotifications &service = *m_bus.service();
    QTRY_COMPARE(service.received().size(), 2);
    const auto first = service.received().at(0);
    QCOMPARE(first.app, QStringLiteral("Dayloom"));
    // The page's text arrives as plain text on one line, markup as typed.
    QCOMPARE(first.summary, QStringLiteral("2:30 PM Dentist <b>Dr May</b>"));
    QCOMPARE(first.body, QStringLiteral("Monday, December 14, 2026, 2:30 PM – 3:00 PM"));
    QVERIFY(first.actions.contains(QStringLiteral("default")));
    QCOMPARE(service.received().at(1).summary, QStringLiteral("2:30 PM Dentist <b>Dr May</b> (late)"));

    // A click on the first notification (id 1) shows its day; one on an unknown id nothing.
    QTest::qWait(50); // the ids come back asynchronously
    m_bus.click(7);
    m_bus.click(1);
    QTRY_COMPARE(wanted.count(), 1);
    QCOMPARE(wanted.at(0).at(0).toDate(), kDay);
}

QTEST_MAIN(DesktopNotifierTest)
#include "tst_desktopnotifier.moc"
