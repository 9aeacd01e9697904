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

} // namespace dayloom
