// A reminder through the real window: an appointment typed into today's
// diary reaches the desktop's notification service (one of the test's own on
// a private bus) when the program's clock comes to its time, and a click on
// it shows the day.
#include "journey.h"

#include <support/fakenotifications.h>
#include <support/testenv.h>

using namespace dayloom;
using namespace dayloom::journey;

class ReminderJourneys : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;
    test::PrivateNotificationBus m_bus;

private slots:
    void initTestCase()
    {
        // Before any window: the program's session bus is this one.
        if (!m_bus.start() || !m_bus.startService())
            QSKIP("dbus-daemon is not installed");
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus.address().toUtf8());
    }
    void init() { startAfresh(m_env.planFolder()); }

    void aTypedAppointmentIsRemindedOfOnceAtItsTime()
    {
        const QDate today = QDate::currentDate();
        QDateTime now(today, QTime(9, 0));
        MainWindow window;
        window.reminders().setClock([&now] { return now; });
        QVERIFY(started(window));
        QCOMPARE(window.session().page().pagedate, today);

        // 14:30 is the half hour on row 18; typed, not saved.
        clickCell(grid(window), 1, 18);
        type(QStringLiteral("Dentist"));
        press(Qt::Key_Return);
        QCOMPARE(window.session().grid().text(1, 18), QStringLiteral("Dentist"));

        now = QDateTime(today, QTime(14, 19));
        window.reminders().check();
        now = QDateTime(today, QTime(14, 20));
        window.reminders().check();
        window.reminders().check();
        test::FakeNotifications &service = *m_bus.service();
        QTRY_COMPARE(service.received().size(), 1);
        QVERIFY2(service.received().first().summary.endsWith(QStringLiteral(" Dentist")),
                 qPrintable(service.received().first().summary));

        // Elsewhere in the program (the typed line left unsaved), a click on
        // the notification brings today's diary back.
        Dialogs dialogs;
        dialogs.click(QMessageBox::No);
        window.actions().plans[notespage]->trigger();
        QVERIFY(dialogs.finished());
        QCOMPARE(dialogs.texts(), QStringList{kPrompt});
        QCOMPARE(window.session().page().currentplan, notespage);
        QTest::qWait(50); // the notification's id comes back asynchronously
        m_bus.click(1);
        QTRY_COMPARE(window.session().page().currentplan, dailydiary);
        QCOMPARE(window.session().page().pagedate, today);
    }
};

QTEST_MAIN(ReminderJourneys)
#include "tst_reminderjourneys.moc"
