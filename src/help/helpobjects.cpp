/*
 * Sizes and paints the help view's rule and picture objects for Qt's text layout. intrinsicSize
 * picks a sizing by object type. A rule gets a width from a percentage or a pixel count, capped at
 * the line width, and the height of one font line. A picture gets its width and height from pixels
 * or from percentages of the line width and view height, filling a missing side from the image's
 * own proportions. drawObject then draws a rule as a line at the underline position, or scales the
 * named image resource into the laid-out rectangle. installHelpObjects registers one handler,
 * parented to the document, for both object types.
 */
#include "helpobjects.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace dayloom {

namespace {

// A numeric property, whether stored as a whole number or not.
double number(const QTextFormat &format, int property)
{
    return format.property(property).toDouble();
}

// The width a line of the object's paragraph offers: the text width less the
// page's margins and the paragraph's indents.
double lineWidth(const QTextDocument *doc, int position, const QTextFormat &format)
{
    const double textWidth = doc->textWidth();
    if (textWidth <= 0)
        return number(format, kFallbackWidth);
    const QTextFrameFormat frame = doc->rootFrame()->frameFormat();
    const QTextBlockFormat block = doc->findBlock(position).blockFormat();
    // Frame border and padding count on both sides. Example: text width 600, frame margins 4 and
    // 4, border 1, padding 2, and block margins 20 and 0 take 34, leaving floor(566) = 566.
    const double taken = frame.leftMargin() + frame.rightMargin() + 2 * (frame.border() + frame.padding()) +
                         block.leftMargin() + block.rightMargin();
    return std::max(0.0, std::floor(textWidth - taken));
}

double viewHeight(const QTextDocument *doc, const QTextFormat &format)
{
    const QVariant height = doc->property(kHelpViewHeightProperty);
    // The view stores its height as a document property; without it, the fallback height in the
    // format is used.
    return height.isValid() ? height.toDouble() : number(format, kFallbackHeight);
}

double share(double whole, double percent)
{
    // Rounds to nearest under the default rounding mode, halves going to even: 50% of 333 is
    // 166.5, which gives 166.
    return std::nearbyint(whole * percent / 100.0);
}

QSizeF pictureSize(const QTextDocument *doc, int position, const QTextFormat &format)
{
    const QSizeF own = format.property(kPictureSize).toSizeF();
    double width = number(format, kPictureWidth);
    double height = number(format, kPictureHeight);
    // The percent flags only scale a positive wanted size; 0 means not given and stays 0.
    if (width > 0 && format.boolProperty(kPictureWidthPercent))
        width = share(lineWidth(doc, position, format), width);
    if (height > 0 && format.boolProperty(kPictureHeightPercent))
        height = share(viewHeight(doc, format), height);
    // Without a known image size nothing can be derived, so the wanted sizes are returned with
    // negatives clamped to 0.
    if (own.isEmpty())
        return {std::max(width, 0.0), std::max(height, 0.0)};
    // One size given: the other follows from the picture's proportions.
    if (width > 0 && height <= 0)
        height = std::nearbyint(width * own.height() / own.width());
    else if (height > 0 && width <= 0)
        width = std::nearbyint(height * own.width() / own.height());
    else if (width <= 0 && height <= 0)
        return own;
    return {width, height};
}

QSizeF ruleSize(const QTextDocument *doc, int position, const QTextFormat &format)
{
    const double line = lineWidth(doc, position, format);
    double width = 0;
    // A percentage wins over a pixel width. Either way the rule is no wider than the line, and a
    // negative result is clamped to 0 below.
    if (format.hasProperty(kRulePercent))
        width = share(line, std::min(number(format, kRulePercent), 100.0));
    else
        width = std::min(number(format, kRulePixels), line);
    // The height is one line of the rule's font, so the rule takes the space of a text line.
    const QFontMetricsF metrics(format.toCharFormat().font());
    return {std::max(width, 0.0), metrics.height()};
}

} // namespace

QSizeF HelpObjects::intrinsicSize(QTextDocument *doc, int posInDocument, const QTextFormat &format)
{
    // Every object type other than a rule is treated as a picture.
    if (format.objectType() == kHelpRuleObject)
        return ruleSize(doc, posInDocument, format);
    return pictureSize(doc, posInDocument, format);
}

void HelpObjects::drawObject(QPainter *painter, const QRectF &rect, QTextDocument *doc, int /*posInDocument*/,
                             const QTextFormat &format)
{
    if (format.objectType() == kHelpRuleObject) {
        // Where an underscore would sit, in the text colour of the view.
        const QFontMetricsF metrics(format.toCharFormat().font());
        // The baseline sits one descent above the rect's bottom. Adding 0.5 after rounding centres
        // a one-pixel line on a pixel row.
        const double y = std::round(rect.bottom() - metrics.descent() + metrics.underlinePos()) + 0.5;
        QPen pen = painter->pen();
        // The pen keeps the painter's colour and is at least one pixel wide.
        pen.setWidthF(std::max(1.0, std::round(metrics.lineWidth())));
        painter->save();
        painter->setPen(pen);
        painter->drawLine(QPointF(rect.left(), y), QPointF(rect.right(), y));
        painter->restore();
        return;
    }
    const QImage image =
        doc->resource(QTextDocument::ImageResource, QUrl(format.stringProperty(kPictureName))).value<QImage>();
    // A missing or unloadable resource draws nothing, leaving the reserved space blank.
    if (image.isNull())
        return;
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(rect, image);
    painter->restore();
}

void installHelpObjects(QTextDocument *document)
{
    QAbstractTextDocumentLayout *layout = document->documentLayout();
    // A handler already registered for rules means this document was set up before, so a repeated
    // call adds nothing.
    if (layout->handlerForObject(kHelpRuleObject))
        return;
    auto *handler = new HelpObjects(document);
    layout->registerHandler(kHelpRuleObject, handler);
    layout->registerHandler(kHelpPictureObject, handler);
}

} // namespace dayloom
