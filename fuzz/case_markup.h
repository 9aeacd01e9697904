#pragma once

// Cell markup to the formatted text the grid draws, then laid out and drawn
// into a small image as a cell would be.
#include "fuzzsupport.h"

#include <editing/markup/markup.h>
#include <editing/markup/markuplayout.h>

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace dayloom::fuzz {

inline void markupCase(const QByteArray &bytes)
{
    const QString text = QString::fromUtf8(bytes);
    const CellMarkup markup = parseMarkup(text);
    for (const QTextLayout::FormatRange &range : markup.formats)
        check(range.start >= 0 && range.length >= 0 && range.start + range.length <= markup.text.size());
    for (const MarkupLink &link : markup.links)
        check(link.start >= 0 && link.length >= 0 && link.start + link.length <= markup.text.size());
    // Every position of a short text, a few hundred spread over a long one.
    const int step = std::max(1, int(markup.text.size() / 256));
    for (int i = -1; i <= markup.text.size(); i += step)
        markup.linkAt(i);
    cellPlainText(text);
    markupPlainText(text);
    markupFontPoints(text);

    QImage image(64, 32, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    MarkupLayout layout(markup, QFont());
    const QRectF cell(0, 0, 64, 32);
    layout.draw(painter, cell, Qt::AlignLeft | Qt::AlignVCenter, true, Qt::black);
    layout.linkAt(cell, Qt::AlignCenter, false, QPointF(10, 10));
}

} // namespace dayloom::fuzz
