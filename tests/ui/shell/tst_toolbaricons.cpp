// The toolbar's icons at the desktop's scale factors: drawn at the device's
// own pixel size, never a small picture blown up. Set DAYLOOM_SCREENSHOT to a
// file name to keep a picture of the toolbar (run under a real X server with
// QT_SCALE_FACTOR=2 to look at it at 2x; DAYLOOM_COLOUR_SCHEME=dark for the dark look).
#include <support/testenv.h>
#include <ui/platform/desktoplook.h>
#include <ui/platform/inkicon.h>
#include <ui/shell/mainactions.h>

#include <QAction>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>
#include <QSvgRenderer>
#include <QToolBar>
#include <QtTest>

#include <cmath>

using namespace dayloom;

namespace {

// Icons loaded from :/icons/<name>.svg in the tests below.
const QStringList kOwnIcons{"clear", "open", "save",   "cut",       "copy",      "paste",
                            "undo",  "bold", "italic", "underline", "highlight", "link"};

// The share of visible pixels that are only partly covered: edges drawn at
// the device's resolution have few, a picture scaled up has a blurred rim.
double softEdgeShare(const QImage &image)
{
    // Pixels below alpha 16 count as empty, and those from 240 up as solid. Anything between is
    // visible but soft, so alpha 128, for example, adds to both counts.
    int visible = 0;
    int soft = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(image.pixel(x, y));
            if (alpha < 16)
                continue;
            ++visible;
            if (alpha < 240)
                ++soft;
        }
    }
    // An image with nothing visible scores 1.0, the highest share, so it can never beat the
    // scaled-up picture in the 2x check.
    return visible == 0 ? 1.0 : double(soft) / visible;
}

// The largest difference in any one channel over all pixels, walked over a's size, so b must be at
// least as large.
int largestDifference(const QImage &a, const QImage &b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    return largest;
}

} // namespace

class TestToolbarIcons : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

    // Each side is rounded separately: 24 × 24 at 1.25 gives 30 × 30, and at 1.5 gives 36 × 36.
    static QSize deviceSize(const QSize &size, qreal ratio)
    {
        return QSize(int(std::lround(size.width() * ratio)), int(std::lround(size.height() * ratio)));
    }

private slots:
    void toolbarIconsAtEveryScale_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1x") << 1.0;
        QTest::newRow("1.25x") << 1.25;
        QTest::newRow("1.5x") << 1.5;
        QTest::newRow("2x") << 2.0;
    }
    void toolbarIconsAtEveryScale()
    {
        QFETCH(qreal, ratio);
        QMainWindow window;
        MainActions actions(&window);
        QToolBar *toolbar = window.addToolBar(QStringLiteral("tools"));
        actions.buildToolBar(toolbar);
        const QSize size = toolbar->iconSize();
        int shown = 0;
        for (const QAction *action : toolbar->actions()) {
            // Separators, hidden actions and actions without an icon are skipped; the rest must
            // yield a pixmap with the requested ratio.
            if (action->isSeparator() || !action->isVisible() || action->icon().isNull())
                continue;
            ++shown;
            const QPixmap pixmap = action->icon().pixmap(size, ratio);
            QVERIFY2(!pixmap.isNull(), qPrintable(action->objectName()));
            QCOMPARE(pixmap.devicePixelRatio(), ratio);
            QCOMPARE(pixmap.size(), deviceSize(size, ratio));
        }
        // A toolbar with no icons at all would pass the loop, so at least one must be checked.
        QVERIFY(shown > 0);
    }

    void ownIconsAreDrawnAtDeviceResolution_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qreal>("ratio");
        for (const QString &name : kOwnIcons) {
            // Twelve icons at four ratios give 48 rows, named like "save 1.25x".
            for (const qreal ratio : {1.0, 1.25, 1.5, 2.0})
                QTest::addRow("%s %gx", qPrintable(name), ratio) << name << ratio;
        }
    }
    void ownIconsAreDrawnAtDeviceResolution()
    {
        QFETCH(QString, name);
        QFETCH(qreal, ratio);
        const QString path = QStringLiteral(":/icons/%1.svg").arg(name);
        // The size comes from a temporary QToolBar, which has the style's default toolbar icon
        // size.
        const QSize size = QToolBar().iconSize();
        const QIcon icon = paletteInkIcon(path);
        const QImage drawn = icon.pixmap(size, ratio).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(drawn.size(), deviceSize(size, ratio));

        // What the drawing gives when rendered straight at the device size.
        QSvgRenderer renderer(path);
        QVERIFY(renderer.isValid());
        // The reference is the SVG rendered straight onto a transparent image of the device size.
        QImage direct(drawn.size(), QImage::Format_ARGB32_Premultiplied);
        direct.fill(Qt::transparent);
        QPainter painter(&direct);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(direct.size())));
        painter.end();
        // A tolerance of up to 8 of 255 per channel leaves room for small rendering differences
        // between the two pictures.
        QVERIFY2(largestDifference(drawn, direct.convertToFormat(QImage::Format_ARGB32)) <= 8,
                 "the icon is not drawn at the device's resolution");

        if (ratio == 2.0) {
            // A 1x picture blown up would have a wider soft rim than the real 2x drawing.
            const QImage small = icon.pixmap(size, 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
            // The 1x pixmap smoothly scaled to the 2x size stands for a small picture blown up.
            const QImage blownUp = small.scaled(drawn.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            QVERIFY2(softEdgeShare(drawn) < softEdgeShare(blownUp),
                     qPrintable(QStringLiteral("%1 vs %2").arg(softEdgeShare(drawn)).arg(softEdgeShare(blownUp))));
        }
    }

    void inkReadsOnADarkToolbar_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"bold", "italic", "underline", "cut", "undo", "link"})
            QTest::newRow(name) << QString(name);
    }
    void inkReadsOnADarkToolbar()
    {
        QFETCH(QString, name);
        // The palette is restored right after drawing and before any check, so a failing row
        // cannot leave the dark palette for the rest of the run.
        const QPalette original = QApplication::palette();
        QApplication::setPalette(darkPalette());
        const QColor button = darkPalette().color(QPalette::Button);
        // A 24 × 24 icon at 2.0 gives a 48 × 48 image.
        const QImage drawn = paletteInkIcon(QStringLiteral(":/icons/%1.svg").arg(name))
                                 .pixmap(QSize(24, 24), 2.0)
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32);
        QApplication::setPalette(original);
        // The solid ink stands out from the toolbar as much as dark ink does on a light one.
        int solid = 0;
        int faint = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const QRgb pixel = drawn.pixel(x, y);
                // Only nearly opaque pixels are judged, since antialiased edges blend with the
                // background anyway.
                if (qAlpha(pixel) < 250)
                    continue;
                ++solid;
                // A solid pixel within 70 levels of the button's lightness counts as hard to see.
                if (std::abs(QColor(pixel).lightness() - button.lightness()) < 70)
                    ++faint;
            }
        }
        QVERIFY(solid > 0);
        // Fewer than one solid pixel in ten may be faint. Of 400 solid pixels, up to 39 may be.
        QVERIFY2(faint * 10 < solid, qPrintable(QStringLiteral("%1 of %2 pixels hard to see").arg(faint).arg(solid)));
    }

    void inkForBackground()
    {
        const QByteArray glyph = "<path stroke=\"#1f2933\" fill=\"#ffe234\"/>";
        // On a light background, and for markup without colours, the bytes come back unchanged.
        QCOMPARE(dayloom::inkForBackground(glyph, QColor(239, 239, 239)), glyph);
        QCOMPARE(dayloom::inkForBackground("<svg/>", QColor(45, 45, 48)), QByteArray("<svg/>"));
        // On a dark toolbar the dark stroke is lightened in its own hue; the yellow already reads.
        const QByteArray dark = dayloom::inkForBackground(glyph, QColor(45, 45, 48));
        QVERIFY2(dark.startsWith("<path stroke=\"#") && dark.endsWith("\" fill=\"#ffe234\"/>"), dark.constData());
        // The stroke's value starts after the 14 characters of <path stroke=", and #rrggbb is 7
        // characters long.
        const QColor stroke(QString::fromLatin1(dark.mid(14, 7)));
        const QColor before(0x1f, 0x29, 0x33);
        QVERIFY(stroke.isValid());
        QVERIFY2(stroke.lightness() - QColor(45, 45, 48).lightness() > 50, dark.constData());
        // The hue may move by at most 6 degrees, so the stroke keeps its colour while it gains
        // lightness.
        QVERIFY(std::abs(stroke.hslHue() - before.hslHue()) <= 6);
    }

    void toolbarPicture()
    {
        // DesktopLook takes a QApplication, so the test requires a GUI application instance.
        auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
        QVERIFY(app);
        DesktopLook look(*app);
        QMainWindow window;
        MainActions actions(&window);
        QMenu recent;
        // The menus are built with a bare Recent menu and an empty last argument, before the
        // toolbar is built.
        actions.buildMenus(window.menuBar(), &recent, {});
        QToolBar *toolbar = window.addToolBar(QStringLiteral("tools"));
        actions.buildToolBar(toolbar);
        window.resize(640, 120);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QPixmap picture = toolbar->grab();
        const qreal ratio = toolbar->devicePixelRatioF();
        QCOMPARE(picture.devicePixelRatio(), ratio);
        // The grab is at device resolution: its pixel size is the widget's size times the ratio,
        // rounded.
        QCOMPARE(picture.size(), deviceSize(toolbar->size(), ratio));
        const QString keep = qEnvironmentVariable("DAYLOOM_SCREENSHOT");
        if (!keep.isEmpty())
            QVERIFY(picture.save(keep));
    }
};

QTEST_MAIN(TestToolbarIcons)
#include "tst_toolbaricons.moc"
