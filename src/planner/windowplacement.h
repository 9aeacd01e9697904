#pragma once

#include "settings.h"

#include <QPoint>
#include <QList>
#include <QRect>
#include <QSize>

#include <optional>

namespace dayloom {

// Where the main window goes: its normal (not maximised) rectangle, and whether
// it is shown maximised on top of that.
struct Placement {
    QRect rect;
    bool maximised = false;

    bool operator==(const Placement &) const = default;
};

// Top-left corner that centres a window of `size` on `screen`; each half is
// truncated on its own, as integer division does.
QPoint CenterOnScreen(QSize size, const QRect &screen);

// Pulls a window back so it can be reached: at least 100 pixels inside the
// right and bottom edges, some of it right of the left edge, never above the top.
QRect keepReachable(QRect window, const QRect &screen);

// The placement at start: centred at the designed size, then the stored values
// on top (a stored width equal to the screen's width means maximised), then
// pulled back on screen. A stored size larger than the screen is cut to it.
Placement restorePlacement(const WindowSettings &stored, QSize designed, const QRect &screen);

// What to store at exit from the window's normal rectangle.
WindowSettings capturePlacement(const QRect &normal, bool maximised);

// Where a second window (Find) opens so that the main window stays in sight:
// right of it when the screen has room, else left of it (narrowed down to
// `minimumWidth` where that makes it fit), else wherever on the main window's
// screen it covers least of the main window. `screens` are the screens'
// available rectangles.
QRect placeBesideMainWindow(QSize window, const QRect &mainWindow, const QList<QRect> &screens,
                            int minimumWidth = 0);

// Whether a remembered place can still be reached: enough of its top edge (the
// title bar) lies on one of the screens as they are now.
bool reachableOnScreens(const QRect &place, const QList<QRect> &screens);

// A window's last place in the settings store, under its own group ("FindWindow").
std::optional<QRect> readWindowPlace(const QString &group);
// Kept with the store's other values; false when it could not be written.
bool writeWindowPlace(const QString &group, const QRect &place);

} // namespace dayloom
