#include "colourcontrast.h"

#include <algorithm>
#include <cmath>

namespace dayloom {

double luminance(const QColor &colour)
{
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

namespace {

// The colour moved `step` in lightness at a time, hue kept, until its contrast with `background` reaches
// `wanted` or it is white or black.
QColor movedToContrast(const QColor &colour, const QColor &background, double wanted, int step)
{
    QColor moved = colour.toHsl();
    while (contrast(moved, background) < wanted) {
        const int lightness = std::clamp(moved.lightness() + step, 0, 255);
        if (lightness == moved.lightness())
            break;
        moved.setHsl(moved.hslHue(), moved.hslSaturation(), lightness);
    }
    return moved.toRgb();
}

} // namespace

QColor lightenedToContrast(const QColor &colour, const QColor &background, double wanted)
{
    return movedToContrast(colour, background, wanted, 16);
}

QColor contrastingColour(const QColor &colour, const QColor &background, double wanted)
{
    const bool towardsWhite = contrast(QColor(Qt::white), background) > contrast(QColor(Qt::black), background);
    return movedToContrast(colour, background, wanted, towardsWhite ? 8 : -8);
}

} // namespace dayloom
