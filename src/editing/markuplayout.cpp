/*
 * Lays out and draws a cell's parsed markup with QTextLayout, finds the link under a point, and
 * draws rich cells from a QTextDocument. layout() remembers width, wrap, horizontal alignment and
 * height limit and lays out again only when they change; draw() and linkAt() both call it with the
 * rect's size and place it through origin(), so a hit test lines up with the drawing. drawRichCell
 * fits a document's pictures to the cell whenever its width changes.
 */
#include "markuplayout.h"

#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextOption>

#include <vector>

namespace dayloom {

// m_layout is built from m_markup.text, which works because m_markup is declared, and so
// initialised, before m_layout; the parameter itself has been moved from.
MarkupLayout::MarkupLayout(CellMarkup markup, const QFont &font)
    : m_markup(std::move(markup)), m_layout(m_markup.text, font)
{
    m_layout.setFormats(m_markup.formats);
    m_layout.setCacheEnabled(true);
}

void MarkupLayout::layout(qreal width, bool wordWrap, Qt::Alignment alignment, qreal heightLimit)
{
    const Qt::Alignment horizontal = alignment & Qt::AlignHorizontal_Mask;
    // A cut text is reused for an equal or smaller limit, as its first lines would be the same; an
    // uncut text is reused whatever the limit. Example: cut at limit 40, asked for 30 reuses it,
    // asked for 60 lays out again.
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
}

QPointF MarkupLayout::origin(const QRectF &rect, Qt::Alignment alignment) const
{
    qreal y = rect.top();
    // A text cut at the cell's foot shows from its first line.
    if (m_cut)
        return QPointF(rect.left(), y);
    // An uncut text whose last line passed the rect's height gets a negative offset here: height
    // 30, m_height 42, centred, moves up 6.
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
    if (!m_cut && rect.contains(m_layout.boundingRect().translated(at))) {
        // The pen gives textColour to runs without a foreground of their own; putting the old pen
        // back is cheaper than save and restore.
        const QPen pen = painter.pen();
        painter.setPen(textColour);
        m_layout.draw(&painter, at);
        painter.setPen(pen);
        return;
    }
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.setPen(textColour);
    m_layout.draw(&painter, at);
    painter.restore();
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
        // min and max cover right-to-left lines; a point beside the text on its line gets no link
        // rather than the nearest character.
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
    // Only the horizontal alignment enters the key, since layout() ignores the vertical flags.
    const int horizontal = int(alignment & Qt::AlignHorizontal_Mask);
    const QString key =
        QStringLiteral("%1|%2|%3|%4|").arg(font.key()).arg(width).arg(wordWrap).arg(horizontal) + cellText;
    // QCache owns the layout and may delete the least recently used ones on later insertions,
    // which is why a returned reference lasts only until the next call.
    MarkupLayout *layout = m_cache.object(key);
    if (!layout) {
        layout = new MarkupLayout(parseMarkup(cellText), font);
        m_cache.insert(key, layout);
    }
    // Laid out with no height limit, so the layout is never cut, and a later draw at the same
    // width reuses it.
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
            // The size before the first fitting is kept, so each later width scales from it and
            // not from an already narrowed size.
            const bool known = format.hasProperty(kStoredPictureSize);
            if (!known)
                format.setProperty(kStoredPictureSize, QSizeF(format.width(), format.height()));
            const QSizeF stored = format.property(kStoredPictureSize).toSizeF();
            // Example: stored 800x600 at width 400 shows 400x300; a width of zero or less keeps
            // the stored size.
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
    // A new document's text width is never equal to a real cell width at first, so its pictures
    // are fitted on the first draw; equal widths skip the edits.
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
