/*
 * Data-driven Qt tests for the window-placement helpers, measured against one 1920 by 1080 screen
 * and a designed window size of 1218 by 860. Pure geometry functions are checked first: centring a
 * size, pulling a window back so part of it stays visible, and turning stored settings into a
 * rectangle plus a maximised flag. Then a capture, write and read round trip goes through an INI
 * file. The rest covers placing a second window beside the main one on one or two screens, and a
 * per-window rectangle kept in the user's settings beside other values.
 */
#include <planner/settings.h>
#include <planner/windowplacement.h>
#include <support/testenv.h>

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace dayloom;

namespace {
const QRect kScreen(0, 0, 1920, 1080);
const QSize kDesigned(1218, 860);
// kCentred is kDesigned centred on kScreen: (1920 - 1218) / 2 = 351 and (1080 - 860) / 2 = 110;
// later rows expect it whenever nothing usable is stored.
const QRect kCentred(QPoint(351, 110), kDesigned);
} // namespace

class TestWindowPlacement : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

private slots:
    void centreTruncatesEachHalf_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QPoint>("topLeft");
        QTest::newRow("designed size") << kDesigned << kScreen << QPoint(351, 110);
        // Each half is truncated before subtracting: 1366 / 2 = 683 minus 1001 / 2 = 500 gives
        // 183, where halving the 365 px gap would give 182.5; vertically 384 - 250 = 134.
        QTest::newRow("odd sizes") << QSize(1001, 501) << QRect(0, 0, 1366, 769) << QPoint(183, 134);
        // A window larger than the screen gets a negative origin: 400 - 500 = -100 and 300 - 350 =
        // -50, so it overhangs both edges equally.
        QTest::newRow("larger than the screen") << QSize(1001, 701) << QRect(0, 0, 800, 600) << QPoint(-100, -50);
        // The screen's own origin is added: 1920 + 640 - 50 = 2510 and 0 + 512 - 50 = 462.
        QTest::newRow("screen not at the origin") << QSize(100, 100) << QRect(1920, 0, 1280, 1024) << QPoint(2510, 462);
    }
    void centreTruncatesEachHalf()
    {
        QFETCH(QSize, size);
        QFETCH(QRect, screen);
        QFETCH(QPoint, topLeft);
        QCOMPARE(CenterOnScreen(size, screen), topLeft);
    }

    void windowIsPulledBackOnScreen_data()
    {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QPoint>("topLeft");
        QTest::newRow("on screen: unchanged") << QRect(10, 20, 800, 600) << QPoint(10, 20);
        // A window may overhang the right and bottom edges as long as 100 px stay on screen: x is
        // capped at 1920 - 100 = 1820 and y at 1080 - 100 = 980.
        QTest::newRow("far right") << QRect(5000, 20, 800, 600) << QPoint(1820, 20);
        QTest::newRow("far below") << QRect(10, 3000, 800, 600) << QPoint(10, 980);
        QTest::newRow("just 100 px visible at right") << QRect(1820, 980, 800, 600) << QPoint(1820, 980);
        // The left edge is handled differently: with fewer than 100 px showing, the window moves
        // to x = 0 rather than to -700; at -700 its right edge is exactly 100 px in, so it stays.
        QTest::newRow("far left") << QRect(-900, 20, 800, 600) << QPoint(0, 20);
        QTest::newRow("99 px visible at left") << QRect(-701, 20, 800, 600) << QPoint(0, 20);
        QTest::newRow("100 px visible at left") << QRect(-700, 20, 800, 600) << QPoint(-700, 20);
        // The top edge may not go above the screen at all, not even by one pixel.
        QTest::newRow("above the top") << QRect(10, -1, 800, 600) << QPoint(10, 0);
        QTest::newRow("off every edge") << QRect(-5000, -5000, 800, 600) << QPoint(0, 0);
    }
    void windowIsPulledBackOnScreen()
    {
        QFETCH(QRect, window);
        QFETCH(QPoint, topLeft);
        const QRect result = keepReachable(window, kScreen);
        QCOMPARE(result.topLeft(), topLeft);
        // Only the position may change; the size must come back untouched.
        QCOMPARE(result.size(), window.size());
    }

    void restoredPlacement_data()
    {
        QTest::addColumn<WindowSettings>("stored");
        QTest::addColumn<Placement>("placement");
        // When maximised is stored the stored rectangle is ignored, and the centred designed
        // rectangle becomes the normal geometry.
        QTest::newRow("nothing stored: centred") << WindowSettings{} << Placement{kCentred, false};
        QTest::newRow("maximised") << WindowSettings{true, 5, 5, 300, 300} << Placement{kCentred, true};
        QTest::newRow("stored rectangle")
            << WindowSettings{false, 40, 50, 900, 700} << Placement{QRect(40, 50, 900, 700), false};
        // A lone width keeps the designed-size centre point (351, 110), not one recentred for 1000
        // px, and takes the designed height 860.
        QTest::newRow("only a width") << WindowSettings{false, {}, {}, 1000, {}}
                                      << Placement{QRect(QPoint(351, 110), QSize(1000, 860)), false};
        // A stored width equal to the screen width is read as maximised: the normal width falls
        // back to the designed 1218, and the position and height are kept.
        QTest::newRow("width of the screen maximises")
            << WindowSettings{false, 40, 50, 1920, 700} << Placement{QRect(40, 50, 1218, 700), true};
        // Restoring goes through the same reachability clamp: x 4000 becomes 1820 and y -300
        // becomes 0.
        QTest::newRow("far off screen") << WindowSettings{false, 4000, -300, 900, 700}
                                        << Placement{QRect(1820, 0, 900, 700), false};
        // A stored size bigger than the screen is cut down to the screen size.
        QTest::newRow("larger than the screen")
            << WindowSettings{false, 0, 0, 2500, 1500} << Placement{QRect(0, 0, 1920, 1080), false};
        // Zero or negative dimensions fall back to the whole designed size at the stored position.
        QTest::newRow("no size left") << WindowSettings{false, 40, 50, 0, -5}
                                      << Placement{QRect(QPoint(40, 50), kDesigned), false};
    }
    void restoredPlacement()
    {
        QFETCH(WindowSettings, stored);
        QFETCH(Placement, placement);
        QCOMPARE(restorePlacement(stored, kDesigned, kScreen), placement);
    }

    void placementSurvivesARestart_data()
    {
        QTest::addColumn<QRect>("normal");
        QTest::addColumn<bool>("maximised");
        QTest::newRow("normal") << QRect(120, 80, 1000, 700) << false;
        QTest::newRow("maximised") << QRect(120, 80, 1000, 700) << true;
    }
    void placementSurvivesARestart()
    {
        QFETCH(QRect, normal);
        QFETCH(bool, maximised);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("store.ini"));
        {
            // The store lives in its own scope, so it is destroyed and its contents written out
            // before a second QSettings reads the same file.
            QSettings store(path, QSettings::IniFormat);
            Settings s;
            s.window = capturePlacement(normal, maximised);
            QVERIFY(writeregistry(s, store));
        }
        QSettings store(path, QSettings::IniFormat);
        const Placement p = restorePlacement(ReadRegistry(store).window, kDesigned, kScreen);
        QCOMPARE(p.maximised, maximised);
        // A maximised window does not bring its normal rectangle back; it restores centred at the
        // designed size.
        QCOMPARE(p.rect, maximised ? kCentred : normal);
    }

    // A second window opens beside the main one: right, else left, else where it hides least of it.
    void secondWindowOpensBesideTheMainWindow_data()
    {
        QTest::addColumn<QRect>("mainWindow");
        QTest::addColumn<QRect>("expected");
        const QSize find(600, 400);
        // The main window spans x 100 to 1000, leaving 920 px on its right, so the 600 by 400
        // window sits at x 1000, level with the main window's top.
        QTest::newRow("room on the right") << QRect(100, 100, 900, 700) << QRect(QPoint(1000, 100), find);
        // Ending at 1800 leaves only 120 px on the right, so the window goes left at 800 - 600 =
        // 200.
        QTest::newRow("room on the left only") << QRect(800, 50, 1000, 700) << QRect(QPoint(200, 50), find);
        // Level with a top of 900 it would end at 1300, so y is pulled up to 1080 - 400 = 680.
        QTest::newRow("kept above the bottom edge") << QRect(100, 900, 900, 150) << QRect(QPoint(1000, 680), find);
        // Neither side has room: the bottom-right corner hides only the main window's corner.
        QTest::newRow("no room on either side")
            << QRect(200, 100, 1500, 800) << QRect(QPoint(1320, 680), find);
        // With the main window filling the screen, the expected place is the top-right corner, x
        // 1920 - 600 = 1320.
        QTest::newRow("main window maximised") << kScreen << QRect(QPoint(1320, 0), find);
        // Narrowed down to its least rather than laid over the main window.
        QTest::newRow("narrowed on the right") << QRect(0, 100, 1500, 700) << QRect(1500, 100, 420, 400);
        // The last argument, 400, is the floor for narrowing: 450 px to the left of a main window
        // starting at 450 gives a 450-wide window at x 0, and 420 px to the right of one ending at
        // 1500 gives width 420.
        QTest::newRow("narrowed on the left") << QRect(450, 100, 1470, 700) << QRect(0, 100, 450, 400);
        // Each side has only 300 px, below 400, so the window keeps its full size and goes to the
        // bottom-right corner (1320, 680).
        QTest::newRow("too narrow either side") << QRect(300, 100, 1320, 700) << QRect(QPoint(1320, 680), find);
    }
    void secondWindowOpensBesideTheMainWindow()
    {
        QFETCH(QRect, mainWindow);
        QFETCH(QRect, expected);
        const QRect placed = placeBesideMainWindow(QSize(600, 400), mainWindow, {kScreen}, 400);
        QCOMPARE(placed, expected);
        // Every expected rectangle also lies wholly within the screen.
        QVERIFY(kScreen.contains(placed));
    }

    void theMainWindowsOwnScreenIsUsed()
    {
        // The main window on the right-hand screen of two: the Find window stays on that screen.
        const QRect second(1920, 0, 1280, 1024);
        // The main window spans 2000 to 2500 on the second screen (1920 to 3200); the window goes
        // to its right and ends at 3100, inside that screen.
        const QRect placed = placeBesideMainWindow(QSize(600, 400), QRect(2000, 100, 500, 600), {kScreen, second});
        QCOMPARE(placed, QRect(2500, 100, 600, 400));
    }

    void aRememberedPlaceMustBeReachable_data()
    {
        QTest::addColumn<QRect>("place");
        QTest::addColumn<bool>("reachable");
        QTest::newRow("on the screen") << QRect(300, 200, 600, 400) << true;
        // Overhanging is allowed; a rectangle from 1700 to 2300 still shows 220 px of the
        // 1920-wide screen.
        QTest::newRow("partly off the right edge") << QRect(1700, 200, 600, 400) << true;
        QTest::newRow("on a screen now gone") << QRect(2200, 200, 600, 400) << false;
        // It ends at y -100, so the whole window is above the screen.
        QTest::newRow("title bar above the top") << QRect(300, -500, 600, 400) << false;
        // Only 20 px of the 600 px width remain on screen, which is too few.
        QTest::newRow("only a sliver left") << QRect(-580, 200, 600, 400) << false;
        QTest::newRow("no size") << QRect(300, 200, 0, 0) << false;
    }
    void aRememberedPlaceMustBeReachable()
    {
        QFETCH(QRect, place);
        QFETCH(bool, reachable);
        QCOMPARE(reachableOnScreens(place, {kScreen}), reachable);
    }

    // The place is kept in the user's settings beside the other values, which stay as they were.
    void aWindowsPlaceSurvivesARestart()
    {
        // No place is stored for this name at the start, so readWindowPlace yields an empty
        // optional.
        QVERIFY(!readWindowPlace(QStringLiteral("FindWindow")));
        Settings s;
        s.planFolder = QStringLiteral("/plans");
        {
            const auto store = openSettingsStore();
            QVERIFY(store && writeregistry(s, *store));
        }
        // A negative x is stored and returned as it was written, with no clamping on write or
        // read.
        QVERIFY(writeWindowPlace(QStringLiteral("FindWindow"), QRect(-40, 30, 700, 450)));
        QCOMPARE(readWindowPlace(QStringLiteral("FindWindow")), std::optional<QRect>(QRect(-40, 30, 700, 450)));
        QCOMPARE(readStoredSettings().planFolder, s.planFolder);
        // The main window's settings written at exit keep the place.
        {
            const auto store = openSettingsStore();
            // Writing the main settings again over the same store must not drop the window place
            // written in between.
            QVERIFY(store && writeregistry(s, *store));
        }
        QCOMPARE(readWindowPlace(QStringLiteral("FindWindow")), std::optional<QRect>(QRect(-40, 30, 700, 450)));
        QVERIFY(!readWindowPlace(QStringLiteral("HelpWindow")));
    }
};

QTEST_GUILESS_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
