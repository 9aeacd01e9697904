// F6, Shift+F6, Ctrl+Tab and Ctrl+Shift+Tab take the focus from panel to
// panel of the real main window (calendar, entry tree, page), and the panel
// holding the focus is framed, on a light and a dark palette.
#include <planner/settings.h>
#include <support/scriptedfiles.h>
#include <support/scriptedmessages.h>
#include <support/testenv.h>
#include <ui/grid/gridview.h>
#include <ui/platform/colourcontrast.h>
#include <ui/platform/focusring.h>
#include <ui/platform/panelcycle.h>
#include <ui/shell/entrytreeview.h>
#include <ui/shell/mainwindow.h>
#include <ui/shell/plancalendar.h>

#include <QApplication>
#include <QtTest>

using namespace dayloom;

namespace {

// The application's focus widget, which may be null.
QWidget *focused()
{
    return QApplication::focusWidget();
}

// After the key, pending events are processed so that focus moves and repaints are done before the
// next check reads them.
void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(focused(), Qt::Key(key), modifiers);
    QCoreApplication::processEvents();
}

// A child of the panel holding the focus also counts as the panel being focused.
bool inside(const QWidget *panel)
{
    const QWidget *focus = focused();
    return focus && (focus == panel || panel->isAncestorOf(focus));
}

// Only Window, Base and Highlight are set; every other role keeps its default.
QPalette palette(const QColor &window, const QColor &base, const QColor &highlight)
{
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Highlight, highlight);
    return palette;
}

} // namespace

// Each test gets a fresh window from init(), which starts with the focus in the grid, and
// cleanup() destroys it. The scripted messages are cleared in init(), so a test sees only its own
// prompts.
class TestPanelKeys : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;
    test::ScriptedMessages m_messages;
    test::ScriptedFiles m_files;
    std::unique_ptr<MainWindow> m_window;

    MainWindow &window() { return *m_window; }
    GridView *grid() { return window().findChild<GridView *>(QStringLiteral("grid")); }
    PlanCalendar *calendar() { return window().findChild<PlanCalendar *>(); }
    EntryTreeView *tree() { return window().findChild<EntryTreeView *>(); }

private slots:
    void init()
    {
        m_messages.clear();
        m_window = std::make_unique<MainWindow>(QString(), &m_messages, &m_files);
        m_window->resize(1218, 860);
        m_window->show();
        m_window->activateWindow();
        // The window must be active, or the key clicks sent to the focus widget would not reach
        // it.
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        // The test waits until building has finished too, so building the page cannot move the
        // focus after the grid takes it.
        QTRY_VERIFY(!window().session().page().currentfile.isEmpty() && !window().session().page().building);
        grid()->setFocus();
        QTRY_VERIFY(inside(grid()));
    }
    void cleanup() { m_window.reset(); }

    void panelKeysGoRoundThePanels_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("forward");
        QTest::newRow("F6") << int(Qt::Key_F6) << int(Qt::NoModifier) << true;
        QTest::newRow("Shift+F6") << int(Qt::Key_F6) << int(Qt::ShiftModifier) << false;
        QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << int(Qt::ControlModifier) << true;
        QTest::newRow("Ctrl+Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ControlModifier | Qt::ShiftModifier)
                                        << false;
    }
    void panelKeysGoRoundThePanels()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, forward);
        // Starting from the grid, forward goes calendar, tree, grid and backward goes tree,
        // calendar, grid. Both rounds end back on the page after three presses.
        const QList<QWidget *> order =
            forward ? QList<QWidget *>{calendar(), tree(), grid()} : QList<QWidget *>{tree(), calendar(), grid()};
        for (QWidget *panel : order) {
            press(key, Qt::KeyboardModifiers(modifiers));
            QVERIFY2(inside(panel), qPrintable(panel->objectName()));
        }
        // Nothing moved on the page or the calendar on the way.
        QVERIFY(!window().session().grid().isModified());
        QVERIFY(m_messages.texts().isEmpty());
    }

    // Tab still steps through the grid's cells; only Ctrl+Tab leaves it.
    void tabStaysInTheGrid()
    {
        const QModelIndex before = grid()->currentIndex();
        press(Qt::Key_Tab);
        QVERIFY(inside(grid()));
        QVERIFY(grid()->currentIndex() != before);
    }

    // An open cell editor keeps what was typed when F6 takes the focus away.
    void f6FromACellEditorStoresTheText()
    {
        const QModelIndex cell = grid()->currentIndex();
        QVERIFY(cell.flags() & Qt::ItemIsEditable);
        // Return opens the editor on the current cell. The typed text stays in the editor until
        // the focus leaves.
        press(Qt::Key_Return);
        QTRY_VERIFY(grid()->openEditor());
        QTest::keyClicks(focused(), QStringLiteral("Dentist"));
        press(Qt::Key_F6);
        QVERIFY(inside(calendar()));
        QTRY_VERIFY(!grid()->openEditor());
        // The session's text() takes the column first, then the row.
        QCOMPARE(window().session().grid().text(cell.column(), cell.row()), QStringLiteral("Dentist"));
        press(Qt::Key_F6, Qt::ShiftModifier);
        QVERIFY(inside(grid()));
    }

    // An undated page has no calendar or tree: F6 leaves the focus on the page.
    void anUndatedPageIsTheOnlyPanel()
    {
        window().session().SwitchPlan(notespage);
        QTRY_VERIFY(!calendar()->isVisible());
        grid()->setFocus();
        // Neither direction of F6 has anywhere else to go.
        for (const auto modifiers : {Qt::NoModifier, Qt::ShiftModifier}) {
            press(Qt::Key_F6, modifiers);
            QVERIFY(inside(grid()));
        }
        press(Qt::Key_Tab, Qt::ControlModifier);
        QVERIFY(inside(grid()));
        window().session().SwitchPlan(dailydiary);
        QTRY_VERIFY(calendar()->isVisible());
        press(Qt::Key_F6);
        QVERIFY(inside(calendar()));
    }

    // The focused panel, and only it, is framed.
    void theFocusedPanelIsFramed()
    {
        // One ring for each of the three panels.
        const QList<FocusRing *> rings = window().findChildren<FocusRing *>();
        QCOMPARE(rings.size(), 3);
        // Three presses of F6 visit each panel once, checking all rings at every step.
        for (int step = 0; step < 3; ++step) {
            press(Qt::Key_F6);
            for (const FocusRing *ring : rings) {
                QCOMPARE(ring->isVisible(), inside(ring->panel()));
                if (ring->isVisible())
                    QCOMPARE(ring->geometry(), ring->panel()->geometry());
            }
        }
    }

    // Light and dark palettes, each with a strong highlight and with one close to the background,
    // where a ring in the highlight colour alone would hardly show.
    void theFrameStandsOutFromThePanel_data()
    {
        QTest::addColumn<QPalette>("palette");
        const QColor light(239, 239, 239);
        const QColor white(255, 255, 255);
        const QColor dark(45, 45, 45);
        const QColor darkBase(30, 30, 30);
        QTest::newRow("light") << palette(light, white, QColor(48, 140, 198));
        QTest::newRow("light, pale highlight") << palette(light, white, QColor(220, 230, 250));
        QTest::newRow("dark") << palette(dark, darkBase, QColor(42, 130, 218));
        QTest::newRow("dark, dim highlight") << palette(dark, darkBase, QColor(60, 60, 60));
    }
    void theFrameStandsOutFromThePanel()
    {
        QFETCH(QPalette, palette);
        const QColor ring = FocusRing::ringColour(palette);
        // The ring needs a contrast ratio of at least 3.0 against both the window and the base
        // colour, since a panel can show either.
        QVERIFY2(contrast(ring, palette.color(QPalette::Window)) >= 3.0, qPrintable(ring.name()));
        QVERIFY2(contrast(ring, palette.color(QPalette::Base)) >= 3.0, qPrintable(ring.name()));
        // As drawn: the frame's pixels on the panel's edge.
        press(Qt::Key_F6);
        FocusRing *shown = nullptr;
        for (FocusRing *ring : window().findChildren<FocusRing *>())
            if (ring->isVisible())
                shown = ring;
        QVERIFY(shown);
        // The shown ring is given the row's palette, so the grab paints it in the colours just
        // checked.
        shown->setPalette(palette);
        const QImage image = shown->grab().toImage();
        // The middle of the left edge and the middle of the bottom row sample the frame's
        // outermost pixels.
        QCOMPARE(image.pixelColor(0, image.height() / 2).rgb(), ring.rgb());
        QCOMPARE(image.pixelColor(image.width() / 2, image.height() - 1).rgb(), ring.rgb());
    }
};

QTEST_MAIN(TestPanelKeys)
#include "tst_panelkeys.moc"
