#pragma once

#include <QColor>
#include <QList>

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
// The colour moved darker (or lighter, `lighter`), hue kept, until it stands out `wanted` from every one of
// `around`, or is black (white) at that.
QColor colourStandingOut(const QColor &colour, const QList<QColor> &around, bool lighter, double wanted);

// A page's own light colour as a dark palette shows it: the same hue, as dark as the colour was light, so a
// heading stays a heading and a weekend stays a weekend. White becomes `base` itself; colours that are dark
// already stay as they are. Light text reads on every result (at most luminance 0.12).
//   darkEquivalent(white, base) -> base; (pale blue, base) -> a dark blue a little lighter than base
QColor darkEquivalent(const QColor &colour, const QColor &base);

} // namespace dayloom
