#pragma once

#include <QColor>

namespace dayloom {

// Relative luminance, 0 (black) to 1 (white).
double luminance(const QColor &colour);
// Contrast ratio of two colours, 1 (none) to 21 (black on white).
double contrast(const QColor &a, const QColor &b);
// The colour lightened, hue kept, until its contrast with `background` reaches `wanted`.
QColor lightenedToContrast(const QColor &colour, const QColor &background, double wanted);
// The colour made darker or lighter, hue kept, whichever way `background` leaves more room, until its
// contrast with `background` reaches `wanted` (black or white at most).
//   contrastingColour(light blue, white, 3) -> a darker blue; (light blue, black, 3) -> light blue as it is
QColor contrastingColour(const QColor &colour, const QColor &background, double wanted);

} // namespace dayloom
