#include "colourcontrast.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

namespace dayloom {

namespace {

double linear(double v)
{
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// A channel of 16 bits made linear, from the fraction QColor::redF() gives.
// The grid asks this of every cell it paints, and nearly every colour has
// 8-bit channels (16-bit values of i * 257): those come from a table made
// with the same arithmetic, the rest are computed.
double fraction(quint16 v)
{
    return double(float(v) / float(USHRT_MAX));
}

double linearChannel(quint16 v)
{
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (int i = 0; i < 256; ++i)
            t[size_t(i)] = linear(fraction(quint16(i * 257)));
        return t;
    }();
    return v % 257 == 0 ? table[v / 257] : linear(fraction(v));
}

} // namespace

double luminance(const QColor &colour)
{
    const QRgba64 c = colour.rgba64();
    return 0.2126 * linearChannel(c.red()) + 0.7152 * linearChannel(c.green()) + 0.0722 * linearChannel(c.blue());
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

QColor colourStandingOut(const QColor &colour, const QList<QColor> &around, bool lighter, double wanted)
{
    const auto weakest = [&](const QColor &candidate) {
        double least = 21;
        for (const QColor &other : around)
            least = std::min(least, contrast(candidate, other));
        return least;
    };
    QColor moved = colour.toHsl();
    while (weakest(moved) < wanted) {
        const int lightness = std::clamp(moved.lightness() + (lighter ? 8 : -8), 0, 255);
        if (lightness == moved.lightness())
            break;
        moved.setHsl(moved.hslHue(), moved.hslSaturation(), lightness);
    }
    return moved.toRgb();
}

QColor darkEquivalent(const QColor &colour, const QColor &base)
{
    if (!colour.isValid())
        return colour;
    const QColor hsl = colour.toHsl();
    // Below the middle a colour is dark enough to carry light text once it is dimmed a little.
    if (hsl.lightness() >= 250 || (hsl.lightness() >= 245 && hsl.hslSaturation() < 24))
        return base;
    constexpr double kDarkest = 0.12;
    int lightness = hsl.lightness();
    if (lightness > 128) {
        // Mirrored about the base: the paler the colour, the closer to the base it lands; a pale tint
        // moves away from the base one and a half times as far as it stood from white.
        lightness = std::min(base.toHsl().lightness() + (255 - lightness) * 3 / 2, 110);
    }
    QColor mapped = QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), lightness);
    while (luminance(mapped) > kDarkest && lightness > 0) {
        lightness = std::max(0, lightness - 4);
        mapped = QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), lightness);
    }
    return mapped.toRgb();
}

} // namespace dayloom
