// The calendar's day drawing: colour mixing and the look of each day.
#include <support/testenv.h>
#include <ui/shell/plancalendar.h>

#include <QSet>
#include <QtTest>

using namespace dayloom;

class TestCalendar : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

private slots:
    void mixInIntegers_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("w");
        QTest::addColumn<QColor>("mixed");
        // Expected channels follow a times w plus b times (1 - w), cut to an integer: 255 × 0.3 =
        // 76.5 gives 76.
        QTest::newRow("white into black") << QColor(255, 255, 255) << QColor(0, 0, 0) << 0.3 << QColor(76, 76, 76);
        // Red is 48 × 0.8 = 38.4, green 128 × 0.2 + 140 × 0.8 = 137.6 and blue 198 × 0.8 = 158.4,
        // each truncated.
        QTest::newRow("division truncates") << QColor(0, 128, 0) << QColor(48, 140, 198) << 0.2 << QColor(38, 137, 158);
        QTest::newRow("all of a") << QColor(10, 20, 30) << QColor(200, 200, 200) << 1.0 << QColor(10, 20, 30);
        // The mixed channels give 127 from 127.5, while the alpha stays at a's 40 instead of being
        // mixed.
        QTest::newRow("alpha of a kept") << QColor(255, 0, 0, 40) << QColor(0, 0, 255, 255) << 0.5
                                         << QColor(127, 0, 127, 40);
    }
    void mixInIntegers()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, w);
        QFETCH(QColor, mixed);
        // rgba() is compared so that the alpha channel is checked too.
        QCOMPARE(mix(a, b, w).rgba(), mixed.rgba());
    }

    void dayLook_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<bool>("bold");
        // Theme colour RGB(0, 0, 200): saved days on mix(white, T, 0.5) = (127, 127, 227);
        // today on mix(green, T, 0.2) = (0, 25, 160).
        const QColor none;
        const QColor black(0, 0, 0);
        // A default QColor stands for a day with no background of its own.
        QTest::newRow("plain weekday") << QDate(2024, 3, 12) << none << black << false;
        QTest::newRow("saved weekday") << QDate(2024, 3, 5) << QColor(127, 127, 227) << black << true;
        // Sundays get red text unless saved, in which case the saved look gives black bold text;
        // Saturdays stay plain.
        QTest::newRow("Sunday") << QDate(2024, 3, 17) << none << QColor(Qt::red) << false;
        QTest::newRow("saved Sunday") << QDate(2024, 3, 10) << QColor(127, 127, 227) << black << true;
        QTest::newRow("Saturday") << QDate(2024, 3, 16) << none << black << false;
        QTest::newRow("today") << QDate(2024, 3, 13) << QColor(0, 25, 160) << black << false;
        // mix((127, 127, 227), today, 0.1)
        QTest::newRow("saved today") << QDate(2024, 3, 14) << QColor(12, 35, 166) << black << true;
    }
    void dayLook()
    {
        QFETCH(QDate, day);
        PlanCalendar calendar;
        calendar.setThemeColour(QColor(0, 0, 200));
        const QSet<QDate> saved{QDate(2024, 3, 5), QDate(2024, 3, 10), QDate(2024, 3, 14)};
        calendar.setEntryTest([&saved](const QDate &d) { return saved.contains(d); });
        // Today is 13 March for every row but the last, which makes the saved 14 March today as
        // well.
        calendar.setToday(day == QDate(2024, 3, 14) ? day : QDate(2024, 3, 13));
        const PlanCalendar::DayLook look = calendar.dayLook(day);
        QTEST(look.background, "background");
        QTEST(look.text, "text");
        QTEST(look.bold, "bold");
    }

    void weeksStartOnMondayWithoutIsoWeekNumbers()
    {
        PlanCalendar calendar;
        QCOMPARE(calendar.firstDayOfWeek(), Qt::Monday);
        // No column of week numbers beside the days.
        QCOMPARE(calendar.verticalHeaderFormat(), QCalendarWidget::NoVerticalHeader);
    }
};

QTEST_MAIN(TestCalendar)
#include "tst_calendar.moc"
