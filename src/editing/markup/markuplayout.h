#pragma once

#include "markup.h"

#include <QCache>
#include <QFont>
#include <QGlyphRun>
#include <QRectF>
#include <QTextLayout>

#include <limits>
#include <vector>

class QPainter;
class QTextDocument;

namespace dayloom {

// A cell's markup laid out for drawing. Laying out is the costly part, so the view keeps one per visible cell
// and lays it out again only when the cell's width, wrap or alignment changes (layout() checks that itself).
class MarkupLayout final {
public:
    MarkupLayout(CellMarkup markup, const QFont &font);
    MarkupLayout(const MarkupLayout &) = delete;
    MarkupLayout &operator=(const MarkupLayout &) = delete;

    const CellMarkup &markup() const { return m_markup; }

    // Breaks the text into lines for the width; without word wrap only line breaks in the text start lines.
    // Lines stop once they pass `heightLimit` (a cell shows no more): Qt looks for the end of a word at every
    // line, so laying out all of a long text without blanks would take time quadratic in its length.
    void layout(qreal width, bool wordWrap, Qt::Alignment alignment, qreal heightLimit = kNoHeightLimit);
    // The height the lines take (after layout()); past the limit when the text was cut there.
    qreal height() const { return m_height; }
    static constexpr qreal kNoHeightLimit = std::numeric_limits<qreal>::max();

    // Draws into the rect, aligned in it (vertical alignment from the flags too) and clipped to it; text
    // without a colour of its own is drawn in textColour. Lays out first when needed.
    void draw(QPainter &painter, const QRectF &rect, Qt::Alignment alignment, bool wordWrap, const QColor &textColour);

    // The target of the link under a point, for the pointer's hint and for clicks; empty when none.
    QString linkAt(const QRectF &rect, Qt::Alignment alignment, bool wordWrap, const QPointF &point);

private:
    QPointF origin(const QRectF &rect, Qt::Alignment alignment) const;
    void prepareDrawing();

    // What a draw puts on the page, taken from the laid-out lines at the
    // second draw (many layouts are drawn once, for a page that is left): the
    // glyphs of each run of one format and the highlight behind it. Drawing
    // them again skips Qt's walk through items, formats and fonts, which costs
    // more than the glyphs' own drawing.
    struct Lines {
        QGlyphRun::GlyphRunFlags flags; // underline, strike-out, overline
        qreal left = 0;
        qreal width = 0;
        qreal baseline = 0;
    };
    struct Run {
        QGlyphRun glyphs;
        QColor ink; // none: the text colour the draw is given
        QBrush highlight;
        QRectF highlightRect;
        Lines lines;
    };
    void drawLines(QPainter &painter, const QPointF &at, const QColor &textColour) const;
    std::vector<Run> m_runs;
    QRectF m_bounds;
    bool m_drawnOnce = false; // since the last layout
    bool m_prepared = false;

    CellMarkup m_markup;
    QTextLayout m_layout;
    qreal m_width = -1;
    bool m_wrap = false;
    Qt::Alignment m_alignment;
    qreal m_heightLimit = 0;
    bool m_cut = false; // lines stopped at the limit: the text goes on below
    qreal m_height = 0;
};

// The layouts of the cells a view draws, kept by text, font, width, wrap and alignment, so scrolling and
// repainting lay nothing out again. A returned layout is laid out for the width and stays valid until the next
// call.
class MarkupLayoutCache final {
public:
    explicit MarkupLayoutCache(int maxCells = 5000) : m_cache(maxCells) {}

    MarkupLayout &layoutFor(const QString &cellText, const QFont &font, qreal width, bool wordWrap,
                            Qt::Alignment alignment);
    void clear() { m_cache.clear(); }

private:
    QCache<QString, MarkupLayout> m_cache;
};

// Draws a rich cell's document into the rect, clipped, at the rect's width.
// Pictures wider than the rect are shown at its width; the document is a copy
// for showing, whose picture sizes this changes (never write it back).
void drawRichCell(QPainter &painter, const QRectF &rect, QTextDocument &document);

} // namespace dayloom
