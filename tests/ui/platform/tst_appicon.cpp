/*
 * Renders the application's SVG icon at 16, 32 and 48 pixels and checks every pixel. Each pixel
 * must be either fully transparent or, fully opaque, one of a fixed set of five colours. Every
 * colour of that set must appear at each size.
 */
#include <support/testenv.h>

#include <QImage>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <QtTest>

using namespace dayloom;

class TestAppIcon : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

private slots:
    // Every pixel is either empty or one of the icon's own colours: no blurred
    // edges at the sizes launchers and panels use most.
    void iconIsSharpAtWholeMultiplesOfItsGrid_data()
    {
        // Each size is a whole multiple of the SVG's 16-pixel default size checked below. For
        // example, 48 maps each unit of the icon to exactly 3 pixels.
        QTest::addColumn<int>("size");
        QTest::newRow("16") << 16;
        QTest::newRow("32") << 32;
        QTest::newRow("48") << 48;
    }
    void iconIsSharpAtWholeMultiplesOfItsGrid()
    {
        QFETCH(int, size);
        QSvgRenderer renderer(QStringLiteral(":/app/dayloom.svg"));
        QVERIFY(renderer.isValid());
        // This pins the grid: the data rows are whole multiples only while the default size stays
        // 16 by 16.
        QCOMPARE(renderer.defaultSize(), QSize(16, 16));
        QImage image(size, size, QImage::Format_ARGB32);
        // Filling with transparent first gives unpainted pixels alpha 0, so the loop skips them
        // instead of checking them against the palette.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();

        const QSet<QRgb> palette = {qRgb(0x26, 0x46, 0x53), qRgb(0xfd, 0xfa, 0xf3), qRgb(0xe9, 0xec, 0xef),
                                    qRgb(0x2a, 0x9d, 0x8f), qRgb(0xe7, 0x6f, 0x51)};
        QSet<QRgb> seen;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (qAlpha(pixel) == 0)
                    continue;
                // A partly transparent pixel fails here just as a mixed colour does. In the
                // message, %3 prints the pixel as eight hex digits, alpha first.
                QVERIFY2(qAlpha(pixel) == 255 && palette.contains(pixel | 0xff000000),
                         qPrintable(QStringLiteral("blended pixel %1,%2: %3").arg(x).arg(y).arg(pixel, 8, 16)));
                seen << pixel;
            }
        }
        // This is equality, not a subset test, so a palette colour that never shows up at this
        // size fails as well.
        QCOMPARE(seen, palette);
    }
};

QTEST_MAIN(TestAppIcon)
#include "tst_appicon.moc"
