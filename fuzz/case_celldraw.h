#pragma once

// A whole cell drawn as the grid draws it: marked-up text laid out in a one-
// line cell and in a tall wrapped one, links looked up across it, and a rich
// cell (RTF) read for its cell and drawn there.
#include "fuzzsupport.h"

#include <editing/markup/markup.h>
#include <editing/markup/markuplayout.h>
#include <editing/rtf/rtf.h>

#include <QImage>
#include <QPainter>
#include <QTextDocument>

namespace dayloom::fuzz {

inline void celldrawCase(const QByteArray &bytes)
{
    const QString text = QString::fromUtf8(bytes);
    static QImage image(320, 400, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    if (isRtf(text)) {
        const QRectF cell(0, 0, 300, 380);
        QTextDocument document;
        document.setDocumentMargin(0);
        readRtf(QStringView(text), document, RtfDisplay{cell.size(), 1.0, true});
        drawRichCell(painter, cell, document);
        drawRichCell(painter, QRectF(0, 0, 120, 380), document);
        richCellPlainText(text);
        return;
    }
    MarkupLayout layout(parseMarkup(text), QFont());
    for (const auto &[cell, wrap] : {std::pair{QRectF(0, 0, 180, 22), false}, std::pair{QRectF(0, 0, 300, 380), true}}) {
        layout.layout(cell.width(), wrap, Qt::AlignLeft | Qt::AlignTop);
        layout.draw(painter, cell, Qt::AlignLeft | Qt::AlignTop, wrap, Qt::black);
        check(layout.height() >= 0);
        for (int y = 0; y < int(cell.height()); y += 40)
            for (int x = 0; x < int(cell.width()); x += 60)
                layout.linkAt(cell, Qt::AlignLeft | Qt::AlignTop, wrap, QPointF(x, y));
    }
}

} // namespace dayloom::fuzz
