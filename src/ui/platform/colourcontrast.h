#pragma once

#include <QColor>

namespace dayloom {

// Relative luminance, 0 (black) to 1 (white).
double luminance(const QColor &colour);
// Contrast ratio of two colours, 1 (none) to 21 (black on white).
double contrast(const QColor &a, const QColor &b);
// The colour lightened, hue kept, until its contrast with `background` reaches `wanted`.
QColor lightenedToContrast(const QColor &colour, const QColor &background, double wanted);

} // namespace dayloom
