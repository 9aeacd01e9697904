#pragma once

#include <QByteArray>
#include <QColor>
#include <QIcon>
#include <QString>

namespace dayloom {

// The SVG text with every "#rrggbb" colour that would be hard to see on
// `background` lightened, hue kept, until it reads there. Colours that
// already read are left alone, so on a light background nothing changes.
QByteArray inkForBackground(const QByteArray &svg, const QColor &background);

// An icon drawn from our own SVG at the exact device size, its line-art ink
// lightened while the application's palette is dark (the toolbar's bold,
// italic and underline glyphs would vanish on a dark toolbar otherwise).
QIcon paletteInkIcon(const QString &svgPath);

} // namespace dayloom
