// The reminders follow today's Daily Diary: typed on the page on show, saved
// or not, or read from today's saved page while another page is on show.
#include <session/planning/reminderfeed.h>
#include <session/session.h>
#include <support/pagehelpers.h>
#include <support/scriptedfiles.h>
#include <support/scriptedmessages.h>
#include <support/testenv.h>

#include <QtTest>

using namespace dayloom;

namespace {

const QDate kToday(2026, 12, 14);

QStringList texts(const ReminderSchedule &schedule)
{
    QStringList list;
    for (const Appointment &a : schedule.appointments())
        list.append(a.start.toString(QStringLiteral("HH:mm")) + QLatin1Char(' ') + a.text);
    return list;
}

} // namespace

class ReminderFeedTest : public QObject {
    Q_OBJECT

private slots:
    void followsTodaysDiary();
};

void ReminderFeedTest::followsTodaysDiary()
{
    test::TestEnvironment env;
    test::ScriptedMessages messages;
    test::ScriptedFiles files;
    Session session(messages, files);
    session.setPlanFolder(env.planFolder());
    const auto clock = [] { return QDateTime(kToday, QTime(10, 0)); };
    session.setClock(clock);
    ReminderSchedule schedule(clock);
    ReminderFeed feed(session, schedule);

    session.SwitchPlan(dailydiary);
    QCOMPARE(session.page().pagedate, kToday);
    // Typed and not saved: the reminder is there at once, and moves with the text.
    session.grid().setText(kSlotColumn, 18, QStringLiteral("Dentist")); // 14:30
    QCOMPARE(texts(schedule), QStringList{QStringLiteral("14:30 Dentist")});
    session.grid().setText(kSlotColumn, 18, QString());
    session.grid().setText(kSlotColumn, 20, QStringLiteral("Dentist"));
    QCOMPARE(texts(schedule), QStringList{QStringLiteral("15:30 Dentist")});
    session.grid().setModified(true);
    QVERIFY(session.save());

    // Another page on show: today's saved page still gives the reminders.
    session.SwitchPlan(weeklydiary);
    QCOMPARE(texts(schedule), QStringList{QStringLiteral("15:30 Dentist")});

    // Another computer changed today's page: read again when the folder says so.
    const QString file = MakeFname(env.planFolder(), dailydiary, kToday);
    QVERIFY(test::savePage(env.planFolder(), dailydiary, kToday, {{{kSlotColumn, 22}, QStringLiteral("Yoga")}}));
    emit session.entryIndex().folderChanged(QFileInfo(file).path());
    QCOMPARE(texts(schedule), QStringList{QStringLiteral("16:30 Yoga")});

    // Another day's diary on show: still today's reminders.
    session.SwitchPlan(dailydiary);
    session.stepPeriod(1);
    QCOMPARE(session.page().pagedate, kToday.addDays(1));
    session.grid().setText(kSlotColumn, 2, QStringLiteral("Tomorrow's run"));
    QCOMPARE(texts(schedule), QStringList{QStringLiteral("16:30 Yoga")});
}

QTEST_MAIN(ReminderFeedTest)
#include "tst_reminderfeed.moc"
