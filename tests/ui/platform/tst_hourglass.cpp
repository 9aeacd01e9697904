/*
 * Checks THourglass's nesting of the application's override cursor. Each On adds one to Count and
 * shows the wait cursor, and each Off takes one away. The cursor disappears only when Count
 * reaches zero. ForceOff, destroying the object, and the Busy scope guard each leave no override
 * cursor behind.
 */
#include <support/testenv.h>
#include <ui/platform/hourglass.h>

#include <QGuiApplication>
#include <QtTest>

using namespace dayloom;

namespace {
bool busyShown()
{
    return QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
}
} // namespace

class TestHourglass : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

private slots:
    void nestedOnsNeedAsManyOffs()
    {
        THourglass hourglass;
        hourglass.On();
        hourglass.On();
        QVERIFY(busyShown());
        hourglass.Off();
        QCOMPARE(hourglass.Count(), 1);
        QVERIFY(busyShown());
        hourglass.Off();
        QCOMPARE(hourglass.Count(), 0);
        QVERIFY(!QGuiApplication::overrideCursor());
        // An Off at zero keeps the count at 0 and does not remove any cursor.
        hourglass.Off();
        QCOMPARE(hourglass.Count(), 0);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void forceOffAndTheEndOfTheObjectRestoreThePointer()
    {
        {
            THourglass hourglass;
            hourglass.On();
            hourglass.On();
            hourglass.ForceOff();
            QCOMPARE(hourglass.Count(), 0);
            QVERIFY(!QGuiApplication::overrideCursor());
            // This On is left unmatched, so the end of the block alone must remove the cursor.
            hourglass.On();
        }
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void busyScopesNest()
    {
        THourglass hourglass;
        {
            THourglass::Busy outer(hourglass);
            {
                // Each live Busy adds one to the count, and leaving its scope takes that one away.
                THourglass::Busy inner(hourglass);
                QCOMPARE(hourglass.Count(), 2);
            }
            QVERIFY(busyShown());
        }
        QCOMPARE(hourglass.Count(), 0);
        QVERIFY(!QGuiApplication::overrideCursor());
    }
};

QTEST_MAIN(TestHourglass)
#include "tst_hourglass.moc"
