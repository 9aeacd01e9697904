#pragma once

#include "settings.h"

#include <QPoint>
#include <QRect>
#include <QSize>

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

} // namespace dayloom
