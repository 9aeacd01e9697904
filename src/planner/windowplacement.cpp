#include "windowplacement.h"

#include <QSettings>

#include <algorithm>

namespace dayloom {

QPoint CenterOnScreen(QSize size, const QRect &screen)
{
    return {screen.left() + screen.width() / 2 - size.width() / 2,
            screen.top() + screen.height() / 2 - size.height() / 2};
}

QRect keepReachable(QRect window, const QRect &screen)
{
    // Checked in this order; a window both too far right and too far left
    // cannot happen once the first rule has run.
    const int rightmost = screen.left() + screen.width() - 100;
    const int lowest = screen.top() + screen.height() - 100;
    if (window.left() > rightmost)
        window.moveLeft(rightmost);
    if (window.top() > lowest)
        window.moveTop(lowest);
    if (window.left() + window.width() < screen.left() + 100)
        window.moveLeft(screen.left());
    if (window.top() < screen.top())
        window.moveTop(screen.top());
    return window;
}

Placement restorePlacement(const WindowSettings &stored, QSize designed, const QRect &screen)
{
    Placement p{QRect(CenterOnScreen(designed, screen), designed), false};
    if (stored.maximised) {
        p.maximised = true;
        return p;
    }
    if (stored.left)
        p.rect.moveLeft(*stored.left);
    if (stored.top)
        p.rect.moveTop(*stored.top);
    // A size of zero or less would leave no window to see.
    if (stored.height && *stored.height > 0)
        p.rect.setHeight(qMin(*stored.height, screen.height()));
    if (stored.width && *stored.width == screen.width())
        p.maximised = true;
    else if (stored.width && *stored.width > 0)
        p.rect.setWidth(qMin(*stored.width, screen.width()));
    p.rect = keepReachable(p.rect, screen);
    return p;
}

WindowSettings capturePlacement(const QRect &normal, bool maximised)
{
    return {maximised, normal.left(), normal.top(), normal.width(), normal.height()};
}

namespace {

qint64 area(const QRect &rect)
{
    return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height();
}

// The screen showing most of the main window; the first when it is on none.
QRect screenOf(const QRect &mainWindow, const QList<QRect> &screens)
{
    QRect best = screens.value(0);
    for (const QRect &screen : screens) {
        if (area(screen & mainWindow) > area(best & mainWindow))
            best = screen;
    }
    return best;
}

QString placeKey(const QString &group, const char *name)
{
    return group + u'/' + QLatin1String(name);
}

} // namespace

QRect placeBesideMainWindow(QSize window, const QRect &mainWindow, const QList<QRect> &screens, int minimumWidth)
{
    const QRect screen = screenOf(mainWindow, screens);
    if (!screen.isValid())
        return {mainWindow.topRight() + QPoint(1, 0), window};
    // Level with the main window's top where the height allows.
    const int top = std::clamp(mainWindow.top(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - window.height()));
    const int rightRoom = screen.right() - mainWindow.right();
    const int leftRoom = mainWindow.left() - screen.left();
    const int least = std::min(window.width(), std::max(minimumWidth, 1));
    if (rightRoom >= least)
        return {QPoint(mainWindow.right() + 1, top), QSize(std::min(window.width(), rightRoom), window.height())};
    if (leftRoom >= least) {
        const int width = std::min(window.width(), leftRoom);
        return {QPoint(mainWindow.left() - width, top), QSize(width, window.height())};
    }
    // No room on either side: the corner or edge of the screen that hides least of the main window.
    const int xs[] = {screen.right() + 1 - window.width(), screen.left()};
    const int ys[] = {top, screen.bottom() + 1 - window.height(), screen.top()};
    QRect best;
    qint64 covered = -1;
    for (int x : xs) {
        for (int y : ys) {
            const QRect candidate(QPoint(std::max(x, screen.left()), std::max(y, screen.top())), window);
            const qint64 hidden = area(candidate & mainWindow);
            if (covered < 0 || hidden < covered) {
                best = candidate;
                covered = hidden;
            }
        }
    }
    return best;
}

bool reachableOnScreens(const QRect &place, const QList<QRect> &screens)
{
    if (place.width() <= 0 || place.height() <= 0)
        return false;
    // The title bar: 30 pixels high, at least 100 wide (or the whole width of a narrower window) on one screen.
    const QRect titleBar(place.topLeft(), QSize(place.width(), std::min(place.height(), 30)));
    const int wanted = std::min(place.width(), 100);
    return std::any_of(screens.cbegin(), screens.cend(), [&](const QRect &screen) {
        const QRect seen = titleBar & screen;
        return seen.width() >= wanted && seen.height() > 0;
    });
}

std::optional<QRect> readWindowPlace(const QString &group)
{
    const auto store = openSettingsStore();
    if (!store)
        return std::nullopt;
    int values[4] = {};
    const char *names[] = {"Left", "Top", "Width", "Height"};
    for (int i = 0; i < 4; ++i) {
        const auto value = readInt(*store, placeKey(group, names[i]).toLatin1().constData());
        if (!value)
            return std::nullopt;
        values[i] = *value;
    }
    if (values[2] <= 0 || values[3] <= 0)
        return std::nullopt;
    return QRect(values[0], values[1], values[2], values[3]);
}

bool writeWindowPlace(const QString &group, const QRect &place)
{
    const auto store = openSettingsStore();
    if (!store || !store->isWritable())
        return false;
    const auto edit = [&](QSettings &ini) {
        ini.setValue(placeKey(group, "Left"), QString::number(place.left()));
        ini.setValue(placeKey(group, "Top"), QString::number(place.top()));
        ini.setValue(placeKey(group, "Width"), QString::number(place.width()));
        ini.setValue(placeKey(group, "Height"), QString::number(place.height()));
    };
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // Written whole or not at all, as the other settings are.
    if (store->format() == QSettings::NativeFormat || store->format() == QSettings::IniFormat)
        return writeSettingsFile(store->fileName(), edit);
#endif
    edit(*store);
    store->sync();
    return store->status() == QSettings::NoError;
}

} // namespace dayloom
