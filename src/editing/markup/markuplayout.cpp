#include "markuplayout.h"

#include <QPaintEngine>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <vector>

namespace dayloom {

MarkupLayout::MarkupLayout(CellMarkup markup, const QFont &font)
    : m_markup(std::move(markup)), m_layout(m_markup.text, font)
{
    m_layout.setFormats(m_markup.formats);
    m_layout.setCacheEnabled(true);
}

void MarkupLayout::layout(qreal width, bool wordWrap, Qt::Alignment alignment, qreal heightLimit)
{
    const Qt::Alignment horizontal = alignment & Qt::AlignHorizontal_Mask;
    if (width == m_width && wordWrap == m_wrap && horizontal == m_alignment &&
        (!m_cut || heightLimit <= m_heightLimit))
        return;
    m_width = width;
    m_wrap = wordWrap;
    m_alignment = horizontal;
    m_heightLimit = heightLimit;
    m_cut = false;

    QTextOption option(horizontal ? horizontal : Qt::AlignLeft);
    option.setWrapMode(wordWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    m_layout.setTextOption(option);
    m_layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
        line.setLineWidth(std::max<qreal>(0, width));
        line.setPosition(QPointF(0, y));
        y += line.height();
        if (y > heightLimit && line.textStart() + line.textLength() < m_markup.text.size()) {
            m_cut = true;
            break;
        }
    }
    m_layout.endLayout();
    m_height = y;
    m_bounds = m_layout.boundingRect();
    m_drawnOnce = false;
    m_prepared = false;
}

void MarkupLayout::prepareDrawing()
{
    m_prepared = true;
    m_runs.clear();
    const int length = int(m_markup.text.size());
    if (length == 0)
        return;
    // Formats may overlap (addresses found in marked-up text): the text is cut
    // wherever one starts or ends, and each piece takes their merge, later over earlier.
    std::vector<int> cuts{0, length};
    for (const QTextLayout::FormatRange &range : m_markup.formats) {
        cuts.push_back(std::clamp(range.start, 0, length));
        cuts.push_back(std::clamp(range.start + range.length, 0, length));
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        const int from = cuts[i];
        const int to = cuts[i + 1];
        QTextCharFormat format;
        for (const QTextLayout::FormatRange &range : m_markup.formats) {
            if (range.start <= from && to <= range.start + range.length)
                format.merge(range.format);
        }
        const QColor ink = format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color() : QColor();
        const QBrush highlight = format.hasProperty(QTextFormat::BackgroundBrush) ? format.background() : QBrush();
        for (int n = 0; n < m_layout.lineCount(); ++n) {
            const QTextLine line = m_layout.lineAt(n);
            const int start = std::max(from, line.textStart());
            const int end = std::min(to, line.textStart() + line.textLength());
            if (start >= end)
                continue;
            QList<QGlyphRun> runs = line.glyphRuns(start, end - start);
            for (QGlyphRun &glyphs : runs) {
                Run run{glyphs, ink, highlight, {}, {}};
                // A highlight fills the run's stretch of the line, as the text layout fills it.
                const QRectF stretch = glyphs.boundingRect();
                if (highlight.style() != Qt::NoBrush)
                    run.highlightRect = QRectF(stretch.x(), line.y(), stretch.width(), line.height());
                // Qt draws a glyph run's own lines in the wrong place once the
                // painter is moved (as a widget's painter always is): they are
                // drawn here as the text layout draws them.
                const int lines = QGlyphRun::Underline | QGlyphRun::StrikeOut | QGlyphRun::Overline;
                const auto drawnLines = QGlyphRun::GlyphRunFlags::fromInt(glyphs.flags().toInt() & lines);
                if (drawnLines && !glyphs.positions().isEmpty()) {
                    run.lines = {drawnLines, stretch.x(), stretch.width(), glyphs.positions().first().y()};
                    run.glyphs.setFlags(QGlyphRun::GlyphRunFlags::fromInt(glyphs.flags().toInt() & ~lines));
                }
                m_runs.push_back(std::move(run));
            }
        }
    }
}

void MarkupLayout::drawLines(QPainter &painter, const QPointF &at, const QColor &textColour) const
{
    // As the text layout draws them: after the text, underlines first; each
    // line as thick as its font's, from its run's left edge to its right,
    // both rounded down to the pixel.
    const QPen pen = painter.pen();
    for (const QGlyphRun::GlyphRunFlag kind : {QGlyphRun::Underline, QGlyphRun::StrikeOut, QGlyphRun::Overline}) {
        for (const Run &run : m_runs) {
            if (!(run.lines.flags & kind))
                continue;
            const QRawFont font = run.glyphs.rawFont();
            qreal y = at.y() + run.lines.baseline;
            if (kind == QGlyphRun::Underline) {
                // Below the baseline by the font's offset rounded up, yet within the descent.
                qreal offset = std::ceil(font.underlinePosition()) + 0.5;
                if (font.underlinePosition() <= font.descent())
                    offset = std::min(offset, font.descent() - 0.5);
                y += offset;
            } else {
                y -= kind == QGlyphRun::StrikeOut ? font.ascent() / 3 : font.ascent();
            }
            QPen line(run.ink.isValid() ? run.ink : textColour, font.lineThickness());
            line.setCapStyle(Qt::FlatCap);
            painter.setPen(line);
            const qreal left = at.x() + run.lines.left;
            painter.drawLine(QLineF(std::floor(left), y, std::floor(left + run.lines.width), y));
        }
    }
    painter.setPen(pen);
}

QPointF MarkupLayout::origin(const QRectF &rect, Qt::Alignment alignment) const
{
    qreal y = rect.top();
    // A text cut at the cell's foot shows from its first line.
    if (m_cut)
        return QPointF(rect.left(), y);
    if (alignment & Qt::AlignVCenter)
        y += (rect.height() - m_height) / 2;
    else if (alignment & Qt::AlignBottom)
        y += rect.height() - m_height;
    return QPointF(rect.left(), y);
}

void MarkupLayout::draw(QPainter &painter, const QRectF &rect, Qt::Alignment alignment, bool wordWrap,
                        const QColor &textColour)
{
    layout(rect.width(), wordWrap, alignment, rect.height());
    const QPointF at = origin(rect, alignment);
    // Clipping costs more than the drawing of a short text: only a text that
    // runs past the cell is clipped.
    const bool clip = m_cut || !rect.contains(m_bounds.translated(at));
    const QPen pen = painter.pen();
    if (clip) {
        painter.save();
        painter.setClipRect(rect, Qt::IntersectClip);
    }
    // The first draw is Qt's own; the glyphs are kept once a layout is drawn
    // again on the screen (a printer or PDF is given the text with its glyphs).
    const bool onScreen = painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster;
    if (m_drawnOnce && onScreen && !m_prepared)
        prepareDrawing();
    m_drawnOnce = true;
    if (m_prepared && onScreen) {
        QColor inkNow;
        bool lined = false;
        for (const Run &run : m_runs) {
            if (run.highlight.style() != Qt::NoBrush)
                painter.fillRect(run.highlightRect.translated(at).toAlignedRect(), run.highlight);
            const QColor &ink = run.ink.isValid() ? run.ink : textColour;
            if (ink != inkNow) {
                painter.setPen(ink);
                inkNow = ink;
            }
            painter.drawGlyphRun(at, run.glyphs);
            lined = lined || run.lines.flags;
        }
        if (lined)
            drawLines(painter, at, textColour);
    } else {
        painter.setPen(textColour);
        m_layout.draw(&painter, at);
    }
    if (clip)
        painter.restore();
    else
        painter.setPen(pen);
}

QString MarkupLayout::linkAt(const QRectF &rect, Qt::Alignment alignment, bool wordWrap, const QPointF &point)
{
    if (m_markup.links.isEmpty() || !rect.contains(point))
        return {};
    layout(rect.width(), wordWrap, alignment, rect.height());
    const QPointF local = point - origin(rect, alignment);
    for (int i = 0; i < m_layout.lineCount(); ++i) {
        const QTextLine line = m_layout.lineAt(i);
        if (local.y() < line.y() || local.y() >= line.y() + line.height())
            continue;
        const qreal left = line.cursorToX(line.textStart());
        const qreal right = line.cursorToX(line.textStart() + line.textLength());
        if (local.x() < std::min(left, right) || local.x() > std::max(left, right))
            return {};
        // The character under the point: the cursor position left of its middle.
        const int cursor = line.xToCursor(local.x(), QTextLine::CursorOnCharacter);
        return m_markup.linkAt(cursor);
    }
    return {};
}

MarkupLayout &MarkupLayoutCache::layoutFor(const QString &cellText, const QFont &font, qreal width, bool wordWrap,
                                           Qt::Alignment alignment)
{
    const int horizontal = int(alignment & Qt::AlignHorizontal_Mask);
    const QString key =
        QStringLiteral("%1|%2|%3|%4|").arg(font.key()).arg(width).arg(wordWrap).arg(horizontal) + cellText;
    MarkupLayout *layout = m_cache.object(key);
    if (!layout) {
        layout = new MarkupLayout(parseMarkup(cellText), font);
        m_cache.insert(key, layout);
    }
    layout->layout(width, wordWrap, alignment);
    return *layout;
}

namespace {

// The size a picture was stored with, kept on its format before it is first fitted.
constexpr int kStoredPictureSize = QTextFormat::UserProperty + 1;

// Shows every picture at its stored size, or narrowed to `width` when it is wider.
void fitPictures(QTextDocument &document, qreal width)
{
    struct Change {
        int position;
        int length;
        QTextImageFormat format;
    };
    // Changed after the walk: setting a format may merge fragments under the walk's feet.
    std::vector<Change> changes;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            const bool known = format.hasProperty(kStoredPictureSize);
            if (!known)
                format.setProperty(kStoredPictureSize, QSizeF(format.width(), format.height()));
            const QSizeF stored = format.property(kStoredPictureSize).toSizeF();
            const QSizeF shown = stored.width() > width && width > 0 ? stored * (width / stored.width()) : stored;
            if (known && format.width() == shown.width() && format.height() == shown.height())
                continue;
            format.setWidth(shown.width());
            format.setHeight(shown.height());
            changes.push_back({fragment.position(), fragment.length(), format});
        }
    }
    QTextCursor cursor(&document);
    for (const Change &change : changes) {
        cursor.setPosition(change.position);
        cursor.setPosition(change.position + change.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(change.format);
    }
}

} // namespace

void drawRichCell(QPainter &painter, const QRectF &rect, QTextDocument &document)
{
    if (document.textWidth() != rect.width()) {
        document.setTextWidth(rect.width());
        fitPictures(document, rect.width());
    }
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.translate(rect.topLeft());
    document.drawContents(&painter, QRectF(QPointF(0, 0), rect.size()));
    painter.restore();
}

} // namespace dayloom
