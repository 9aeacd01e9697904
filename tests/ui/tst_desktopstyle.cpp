// The frame around the pages in the desktop's look: a real message box and
// the calendar's month arrows rendered, and none of their pictures is one of
// the bitmaps Qt's plain styles carry (glossy icons, green arrows, coloured
// balls on Yes and No).
#include <support/testenv.h>
#include <ui/desktoplook.h>
#include <ui/plancalendar.h>
#include <ui/qtmessages.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCommonStyle>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QToolButton>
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

    // The month arrows are flat ones whose ink follows the palette.
    void theCalendarArrowsFollowThePalette()
    {
        DesktopLook look(app());
        look.apply(ColourScheme::Light);
        PlanCalendar calendar;
        calendar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&calendar));
        const auto arrow = [&calendar](const char *name) {
            auto *button = calendar.findChild<QToolButton *>(QLatin1String(name));
            return button ? button->icon().pixmap(button->iconSize(), calendar.devicePixelRatio()) : QPixmap();
        };
        const QPixmap previous = arrow("qt_calendar_prevmonth");
        QVERIFY(!previous.isNull());
        QVERIFY(!isPlainStyleBitmap(previous, QStyle::SP_ArrowLeft));
        QVERIFY(!isPlainStyleBitmap(arrow("qt_calendar_nextmonth"), QStyle::SP_ArrowRight));
        const int lightInk = darkestInk(previous.toImage());

        look.apply(ColourScheme::Dark);
        QCoreApplication::processEvents();
        const int darkInk = darkestInk(arrow("qt_calendar_prevmonth").toImage());
        QVERIFY2(darkInk > lightInk + 150, qPrintable(QStringLiteral("%1 %2").arg(lightInk).arg(darkInk)));
        look.apply(ColourScheme::Light);
    }
};

QTEST_MAIN(TestDesktopStyle)
#include "tst_desktopstyle.moc"
