#include "windowplacement.h"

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

} // namespace dayloom
