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

QColor lightenedToContrast(const QColor &colour, const QColor &background, double wanted)
{
    QColor lighter = colour.toHsl();
    while (lighter.lightness() < 255 && contrast(lighter, background) < wanted)
        lighter.setHsl(lighter.hslHue(), lighter.hslSaturation(), std::min(255, lighter.lightness() + 16));
    return lighter.toRgb();
}

QColor contrastingColour(const QColor &colour, const QColor &background, double wanted)
{
    if (contrast(colour, background) >= wanted)
        return colour;
    const bool towardsWhite = contrast(QColor(Qt::white), background) > contrast(QColor(Qt::black), background);
    QColor moved = colour.toHsl();
    const int step = towardsWhite ? 8 : -8;
    while (contrast(moved, background) < wanted) {
        const int lightness = std::clamp(moved.lightness() + step, 0, 255);
        moved.setHsl(moved.hslHue(), moved.hslSaturation(), lightness);
        if (lightness == 0 || lightness == 255)
            break;
    }
    return moved.toRgb();
}

} // namespace dayloom
