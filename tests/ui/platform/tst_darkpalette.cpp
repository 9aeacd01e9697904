// The grid under a dark desktop palette: plain cells follow the palette,
// and the page's own light colours (headings, the selection) become dark
// ones of the same hue with light text. Checked on the rendered pixels.
#include <support/gridviewfixture.h>
#include <support/testenv.h>
#include <ui/platform/colourcontrast.h>
#include <ui/platform/desktoplook.h>
#include <ui/shell/plancalendar.h>

#include <cmath>

#include <QApplication>
#include <QImage>
#include <QProxyStyle>
#include <QTableView>
#include <QtTest>

using namespace dayloom;

namespace {

// Summary of one cell's pixels as measure fills it. When no pixel is at least 60 away from the
// background, both ink colours stay invalid QColors and inkPixels stays 0.
struct CellPixels {
    QColor background; // the most frequent colour
    QColor darkestInk; // of the pixels that differ from the background
    QColor lightestInk;
    // Counts pixels, not distinct colours, that passed the distance test in measure.
    int inkPixels = 0;
};

CellPixels measure(const QImage &image, const QRect &rect)
{
    QHash<QRgb, int> counts;
    // Shrinks the rectangle by two pixels on each side, which keeps the cell's border pixels (grid
    // lines, frames) out of both the background and the ink.
    const QRect inner = rect.adjusted(2, 2, -2, -2);
    for (int y = inner.top(); y <= inner.bottom(); ++y)
        for (int x = inner.left(); x <= inner.right(); ++x)
            ++counts[image.pixel(x, y)];
    CellPixels result;
    // The most frequent colour becomes the background; on a tie the first key met in hash
    // iteration order wins, and that order is unspecified.
    QRgb most = 0;
    int best = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > best) {
            best = it.value();
            most = it.key();
        }
    }
    result.background = QColor::fromRgb(most);
    const QColor &back = result.background;
    int darkest = 256;
    int lightest = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const QColor colour = QColor::fromRgb(it.key());
        // The distance is the largest single-channel difference. For example, background
        // (30,30,30) and pixel (90,40,35) give 60, which counts as ink, while 59 would be skipped
        // as near-background antialiasing.
        const int distance = std::max({std::abs(colour.red() - back.red()), std::abs(colour.green() - back.green()),
                                       std::abs(colour.blue() - back.blue())});
        if (distance < 60)
            continue;
        result.inkPixels += it.value();
        // HSL lightness runs from 0 to 255, so starting at 256 and -1 lets the first ink pixel set
        // both extremes.
        if (colour.lightness() < darkest) {
            darkest = colour.lightness();
            result.darkestInk = colour;
        }
        if (colour.lightness() > lightest) {
            lightest = colour.lightness();
            result.lightestInk = colour;
        }
    }
    return result;
}

} // namespace

class TestDarkPalette : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;
    // Holds the palette in force when the test case started; cleanup puts it back after every test
    // function.
    QPalette m_original;

    // The first heading cell with text and a background of its own.
    static QPoint headingCell(const PageGrid &grid)
    {
        for (int r = 0; r < grid.rowCount(); ++r)
            for (int c = 0; c < grid.columnCount(); ++c)
                if (grid.kind(c, r) == CellKind::Heading && !grid.isCovered(c, r) && !grid.text(c, r).isEmpty() &&
                    grid.cell(c, r).background.isValid())
                    return {c, r};
        return {-1, -1};
    }
    static QPoint plainCell(const PageGrid &grid)
    {
        // Starts at row 1 and wants an editable, uncovered cell with no background or font colour
        // of its own, so its whole look comes from the palette.
        for (int r = 1; r < grid.rowCount(); ++r)
            for (int c = 0; c < grid.columnCount(); ++c)
                if (grid.kind(c, r) == CellKind::Editable && !grid.isCovered(c, r) &&
                    !grid.cell(c, r).background.isValid() && !grid.cell(c, r).fontColour.isValid())
                    return {c, r};
        return {-1, -1};
    }
    static CellPixels cellPixels(test::GridFixture &f, const QPoint &cell)
    {
        // Scrolling first puts the cell inside the viewport before the view is grabbed.
        f.view->scrollTo(f.index(cell.x(), cell.y()));
        // Converting to RGB32 drops alpha, so equal colours become equal keys in measure's hash
        // and compare equal to palette colours.
        const QImage image = f.view->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // visualRect is in viewport coordinates but grab() covers the whole view, so the rectangle
        // is shifted by the viewport's position inside the view.
        const QRect rect = f.view->visualRect(f.index(cell.x(), cell.y())).translated(f.view->viewport()->pos());
        return measure(image, rect);
    }

private slots:
    // Luminance from its table is the luminance of the contrast formula, for
    // every 8-bit channel and for colours of finer channels.
    void luminanceIsTheFormulas()
    {
        const auto formula = [](const QColor &c) {
            // Linearises an sRGB channel with the 0.03928 threshold used by the WCAG
            // relative-luminance definition.
            const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
        };
        for (int i = 0; i < 256; ++i) {
            // Covers each channel alone (blue counting down), then greys. QCOMPARE on doubles
            // compares fuzzily.
            for (const QColor &c : {QColor(i, 0, 0), QColor(0, i, 0), QColor(0, 0, 255 - i), QColor(i, i, i)})
                QCOMPARE(luminance(c), formula(c));
        }
        // A 16-bit-channel colour and an HSL-built colour give channel values between the 8-bit
        // steps.
        for (const QColor &c : {QColor::fromRgba64(1, 40000, 65534), QColor::fromHslF(0.6f, 0.5f, 0.3f)})
            QCOMPARE(luminance(c), formula(c));
        // Black on white is the top of the scale: (1 + 0.05) / (0 + 0.05) = 21.
        QCOMPARE(contrast(Qt::black, Qt::white), 21.0);
    }

    void initTestCase() { m_original = QApplication::palette(); }
    // Tests set the application palette themselves; restoring it here keeps one test's palette
    // from leaking into the next.
    void cleanup() { QApplication::setPalette(m_original); }

    void cellColoursUnderEitherPalette_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void cellColoursUnderEitherPalette()
    {
        QFETCH(bool, dark);
        // The light row uses the palette in place at start rather than a constructed light
        // palette.
        const QPalette palette = dark ? darkPalette() : m_original;
        QApplication::setPalette(palette);
        test::GridFixture f(m_env.planFolder());
        f.build(todolist);
        // The grabbed pixels mean nothing until the window is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(f.view.get()));
        const QPoint heading = headingCell(f.grid());
        const QPoint plain = plainCell(f.grid());
        QVERIFY(heading.x() >= 0);
        QVERIFY(plain.x() >= 0);
        // Wide letters give enough ink pixels for the lightness checks to rest on.
        f.grid().setText(plain.x(), plain.y(), QStringLiteral("WWWW MMMM"));
        // A cell with a colour of its own on the plain background: still that hue, and readable.
        const QPoint green(plain.x(), plainCell(f.grid()).y() + 1);
        f.grid().setText(green.x(), green.y(), QStringLiteral("WWWW MMMM"));
        f.grid().setFontColour(green.x(), green.y(), QColor(0, 128, 0));
        // A link's blue, likewise.
        const QPoint link(plain.x(), green.y() + 1);
        f.grid().setText(link.x(), link.y(), QStringLiteral("<a href=\"http://x.org\">WWWW MMMM</a>"));
        // Clearing the selection keeps any measured cell from being drawn in the selection colour.
        f.view->selectionModel()->clear();

        const CellPixels headingLook = cellPixels(f, heading);
        const QColor headingColour = f.grid().cell(heading.x(), heading.y()).background;
        QVERIFY(headingLook.inkPixels > 0);
        if (dark) {
            // The heading's dark equivalent: its hue, dark, apart from the plain cells, with light text.
            QVERIFY2(std::abs(headingLook.background.hslHue() - headingColour.hslHue()) <= 12,
                     qPrintable(headingLook.background.name()));
            QVERIFY2(headingLook.background.lightness() < 100, qPrintable(headingLook.background.name()));
            QVERIFY(headingLook.background != palette.color(QPalette::Base));
            QVERIFY2(headingLook.lightestInk.lightness() > 170, qPrintable(headingLook.lightestInk.name()));
        } else {
            // Under the light palette the heading shows its own background exactly, with dark
            // text.
            QCOMPARE(headingLook.background, headingColour);
            QVERIFY2(headingLook.darkestInk.lightness() < 80, qPrintable(headingLook.darkestInk.name()));
        }

        const CellPixels plainLook = cellPixels(f, plain);
        // A plain cell's background is exactly the palette's Base colour, under either palette.
        QCOMPARE(plainLook.background, palette.color(QPalette::Base));
        QVERIFY(plainLook.inkPixels > 0);
        if (dark)
            QVERIFY2(plainLook.lightestInk.lightness() > 170, qPrintable(plainLook.lightestInk.name()));
        else
            QVERIFY2(plainLook.darkestInk.lightness() < 60, qPrintable(plainLook.darkestInk.name()));

        const CellPixels greenLook = cellPixels(f, green);
        QVERIFY(greenLook.inkPixels > 0);
        // The text's own colour is the extreme away from the background: the lightest ink on dark,
        // the darkest on light. The other extreme is antialiasing.
        const QColor ink = dark ? greenLook.lightestInk : greenLook.darkestInk;
        // Green must lead both other channels by more than 40. For example, (0,128,0) passes and a
        // grey (120,120,120) fails.
        QVERIFY2(ink.green() > ink.red() + 40 && ink.green() > ink.blue() + 40, qPrintable(ink.name()));
        if (dark)
            QVERIFY2(ink.value() > 140, qPrintable(ink.name()));
        else
            QVERIFY2(std::abs(ink.green() - 128) <= 2 && ink.red() <= 2 && ink.blue() <= 2, qPrintable(ink.name()));

        const CellPixels linkLook = cellPixels(f, link);
        QVERIFY(linkLook.inkPixels > 0);
        const QColor blue = dark ? linkLook.lightestInk : linkLook.darkestInk;
        QVERIFY2(blue.blue() > blue.red() + 40 && blue.blue() > blue.green() + 40, qPrintable(blue.name()));
        if (dark)
            QVERIFY2(qGray(blue.rgb()) > 90, qPrintable(blue.name()));
        else
            QVERIFY2(blue.blue() > 240 && blue.red() < 10 && blue.green() < 10, qPrintable(blue.name()));
    }

    // On a dark palette the selection is a dark blue with light text, never a glaring white bar.
    void selectionIsDarkWithLightText()
    {
        QApplication::setPalette(darkPalette());
        test::GridFixture f(m_env.planFolder());
        f.build(todolist);
        QVERIFY(QTest::qWaitForWindowExposed(f.view.get()));
        const QPoint plain = plainCell(f.grid());
        f.grid().setText(plain.x(), plain.y(), QStringLiteral("WWWW MMMM"));
        // Making the cell current is what brings the selection colour into the measured pixels.
        f.makeCurrent(plain.x(), plain.y());
        const CellPixels look = cellPixels(f, plain);
        QVERIFY2(look.background.lightness() < 100, qPrintable(look.background.name()));
        // The selection must differ from Base and lean blue, with light text.
        QVERIFY(look.background != darkPalette().color(QPalette::Base));
        QVERIFY2(look.background.blue() > look.background.red(), qPrintable(look.background.name()));
        QVERIFY2(look.lightestInk.lightness() > 170, qPrintable(look.lightestInk.name()));
    }

    void calendarDaysFollowThePalette()
    {
        QApplication::setPalette(darkPalette());
        PlanCalendar calendar;
        // Fixed dates keep the result independent of the day the test runs. Only 5 March has an
        // entry.
        calendar.setToday(QDate(2024, 3, 13));
        calendar.setEntryTest([](const QDate &day) { return day == QDate(2024, 3, 5); });
        // A plain day in the palette's text colour; a marked day dark on its light mark.
        QCOMPARE(calendar.dayLook(QDate(2024, 3, 12)).text, darkPalette().color(QPalette::Text));
        const PlanCalendar::DayLook saved = calendar.dayLook(QDate(2024, 3, 5));
        QVERIFY(saved.background.lightness() > 150);
        // A marked day keeps black text on its light mark, even under the dark palette.
        QCOMPARE(saved.text, QColor(0, 0, 0));
    }

    void schemeNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<ColourScheme>("scheme");
        QTest::newRow("dark") << "dark" << ColourScheme::Dark;
        // Per this row, surrounding spaces and letter case do not matter.
        QTest::newRow("Light, padded") << " Light " << ColourScheme::Light;
        // Unknown names and the empty string both give NoPreference.
        QTest::newRow("other") << "solarized" << ColourScheme::NoPreference;
        QTest::newRow("empty") << "" << ColourScheme::NoPreference;
    }
    void schemeNames()
    {
        QFETCH(QString, name);
        QTEST(colourSchemeFromName(name), "scheme");
    }

    void desktopLookSwitchesAndComesBack()
    {
        auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
        QVERIFY(app);
        // A QProxyStyle wraps the real style, so the name is read from its base style, lowercased
        // for comparison.
        const auto baseName = [app] {
            const auto *proxy = qobject_cast<QProxyStyle *>(app->style());
            return (proxy ? proxy->baseStyle() : app->style())->name().toLower();
        };
        const QString style = baseName();
        const QColor lightWindow = QApplication::palette().color(QPalette::Window);
        // The variable is set before DesktopLook is built. The checks right after show that
        // construction alone brings the dark palette and the fusion style.
        qputenv("DAYLOOM_COLOUR_SCHEME", "dark");
        auto *look = new DesktopLook(*app);
        QVERIFY(isDarkPalette(QApplication::palette()));
        QCOMPARE(baseName(), QStringLiteral("fusion"));
        // Applying Light must restore both the window colour and the style that were in place
        // before the switch.
        look->apply(ColourScheme::Light);
        QVERIFY(!isDarkPalette(QApplication::palette()));
        QCOMPARE(QApplication::palette().color(QPalette::Window), lightWindow);
        QCOMPARE(baseName(), style);
        qunsetenv("DAYLOOM_COLOUR_SCHEME");
        delete look;
    }
};

QTEST_MAIN(TestDarkPalette)
#include "tst_darkpalette.moc"
