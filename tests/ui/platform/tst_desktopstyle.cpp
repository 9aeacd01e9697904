// The frame around the pages in the desktop's look: a real message box, the
// calendar's month arrows and the toolbar's overflow button rendered, and
// none of their pictures is one of the bitmaps Qt's plain styles carry
// (glossy icons, green arrows, coloured balls on Yes and No); a scroll bar
// whose thumb reads as the thumb.
#include <support/testenv.h>
#include <ui/platform/desktoplook.h>
#include <ui/platform/qtmessages.h>
#include <ui/shell/plancalendar.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCommonStyle>
#include <QLabel>
#include <QMap>
#include <QMessageBox>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

using namespace dayloom;

namespace {

QImage imageOf(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Whether the picture is the plain style's own bitmap for that icon, at its size.
bool isPlainStyleBitmap(const QPixmap &shown, QStyle::StandardPixmap icon)
{
    QCommonStyle plain;
    const QSize size = shown.deviceIndependentSize().toSize();
    return imageOf(plain.standardIcon(icon).pixmap(size, shown.devicePixelRatio())) == imageOf(shown);
}

// The darkest channel sum of the picture's opaque pixels: low for dark ink.
int darkestInk(const QImage &image)
{
    int darkest = 255 * 3;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() > 200)
                darkest = std::min(darkest, pixel.red() + pixel.green() + pixel.blue());
        }
    return darkest;
}

} // namespace

class TestDesktopStyle : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

    QApplication &app() { return *qobject_cast<QApplication *>(QCoreApplication::instance()); }

private slots:
    void aQuestionShowsTheDesktopsIconAndPlainButtons()
    {
        DesktopLook look(app());
        QPixmap icon;
        QStringList buttons;
        bool buttonIcons = false;
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            for (const QLabel *label : box->findChildren<QLabel *>())
                if (!label->pixmap().isNull())
                    icon = label->pixmap();
            for (QAbstractButton *button : box->buttons()) {
                buttons << button->text();
                buttonIcons = buttonIcons || !button->icon().isNull();
            }
            box->reject();
        });
        QtMessages messages;
        messages.AskVerifyCancel(QStringLiteral("The current plan has been modified.\rDo you want to save it?"));
        QVERIFY(!icon.isNull());
        QVERIFY(!isPlainStyleBitmap(icon, QStyle::SP_MessageBoxQuestion));
        QVERIFY(!buttonIcons);
        // Each button with its mnemonic, but Cancel, which Esc answers.
        QCOMPARE(buttons.size(), 3);
        for (const QString &text : std::as_const(buttons))
            QVERIFY2(text == QLatin1String("Cancel") || !QKeySequence::mnemonic(text).isEmpty(), qPrintable(text));
    }

    // The calendar's month arrows and the toolbar's button for what does not
    // fit are flat ones whose ink follows the palette.
    void arrowsFollowThePalette_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("plainIcon");
        QTest::newRow("previous month") << "qt_calendar_prevmonth" << int(QStyle::SP_ArrowLeft);
        QTest::newRow("next month") << "qt_calendar_nextmonth" << int(QStyle::SP_ArrowRight);
        QTest::newRow("toolbar overflow") << "qt_toolbar_ext_button" << int(QStyle::SP_ToolBarHorizontalExtensionButton);
    }
    void arrowsFollowThePalette()
    {
        QFETCH(QString, button);
        QFETCH(int, plainIcon);
        DesktopLook look(app());
        look.apply(ColourScheme::Light);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(new PlanCalendar);
        // More buttons than the toolbar has room for.
        auto *toolbar = new QToolBar;
        for (int n = 0; n < 40; ++n)
            toolbar->addAction(QStringLiteral("Action %1").arg(n));
        layout->addWidget(toolbar);
        window.resize(300, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto shown = [&] {
            auto *found = window.findChild<QToolButton *>(button);
            return found ? found->icon().pixmap(found->iconSize(), window.devicePixelRatio()) : QPixmap();
        };
        const QPixmap light = shown();
        QVERIFY(!light.isNull());
        QVERIFY(!isPlainStyleBitmap(light, QStyle::StandardPixmap(plainIcon)));
        const int lightInk = darkestInk(light.toImage());

        look.apply(ColourScheme::Dark);
        QCoreApplication::processEvents();
        const int darkInk = darkestInk(shown().toImage());
        QVERIFY2(darkInk > lightInk + 150, qPrintable(QStringLiteral("%1 %2").arg(lightInk).arg(darkInk)));
        look.apply(ColourScheme::Light);
    }

    // The scroll bar's thumb stands out from its groove, on a light and on a
    // dark palette, and sits where the view is: at the top for the top.
    void theScrollBarsThumbShowsWhereTheViewIs_data()
    {
        QTest::addColumn<int>("scheme");
        QTest::newRow("light") << int(ColourScheme::Light);
        QTest::newRow("dark") << int(ColourScheme::Dark);
    }
    void theScrollBarsThumbShowsWhereTheViewIs()
    {
        QFETCH(int, scheme);
        DesktopLook look(app());
        look.apply(ColourScheme(scheme));
        QScrollBar bar(Qt::Vertical);
        bar.setRange(0, 100);
        bar.setPageStep(60);
        bar.resize(bar.sizeHint().width(), 300);
        // The middle of the run of pixels down the bar's centre that stand out from the groove (the colour
        // most of the track has), between the arrows.
        const auto thumbMiddle = [&bar] {
            const QImage image = bar.grab().toImage();
            const int x = image.width() / 2;
            const int arrows = image.width() + 2;
            QMap<int, int> shades;
            for (int y = arrows; y < image.height() - arrows; ++y)
                ++shades[image.pixelColor(x, y).lightness()];
            const int groove = std::max_element(shades.keyValueBegin(), shades.keyValueEnd(), [](auto a, auto b) {
                                   return a.second < b.second;
                               })->first;
            QList<int> rows;
            for (int y = arrows; y < image.height() - arrows; ++y)
                if (std::abs(image.pixelColor(x, y).lightness() - groove) > 40)
                    rows << y;
            return rows.isEmpty() ? -1 : (rows.first() + rows.last()) / 2;
        };
        bar.setValue(0);
        const int top = thumbMiddle();
        bar.setValue(100);
        const int bottom = thumbMiddle();
        QVERIFY2(top > 0 && top < bar.height() / 2, qPrintable(QString::number(top)));
        QVERIFY2(bottom > bar.height() / 2, qPrintable(QString::number(bottom)));
        look.apply(ColourScheme::Light);
    }
};

QTEST_MAIN(TestDesktopStyle)
#include "tst_desktopstyle.moc"
