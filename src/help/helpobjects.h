#pragma once

#include <QObject>
#include <QTextFormat>
#include <QTextObjectInterface>

class QTextDocument;

namespace dayloom {

// Rules and pictures whose size is a share of the view are one object
// character each, sized at every layout against the width the text has then,
// so they follow the window as it is shown and resized, and the character
// positions of the document never depend on the window's size.
enum HelpObjectType : int {
    kHelpRuleObject = QTextFormat::UserObject + 1,
    kHelpPictureObject = QTextFormat::UserObject + 2,
};

enum HelpObjectProperty : int {
    // A rule's width in percent of the line (up to 100), or in pixels.
    kRulePercent = QTextFormat::UserProperty + 1,
    kRulePixels,
    // A picture: the image resource's name, its own size, and the wanted
    // width and height (in percent when the matching flag is set, else pixels;
    // 0 when not given).
    kPictureName,
    kPictureSize,
    kPictureWidth,
    kPictureWidthPercent,
    kPictureHeight,
    kPictureHeightPercent,
    // The line width and view height to size against while the document is
    // not laid out in a view (no text width of its own).
    kFallbackWidth,
    kFallbackHeight,
};

// Document properties: the height of the view showing it, and whether a
// picture's height is a share of it (then a new height needs a new layout).
inline constexpr char kHelpViewHeightProperty[] = "dayloomHelpViewHeight";
inline constexpr char kHelpHeightSharesProperty[] = "dayloomHelpHeightShares";

class HelpObjects final : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    using QObject::QObject;

    QSizeF intrinsicSize(QTextDocument *doc, int posInDocument, const QTextFormat &format) override;
    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *doc, int posInDocument,
                    const QTextFormat &format) override;
};

// Registers the drawing of rules and shared-size pictures with the document's
// layout, once; the handler lives as long as the document.
void installHelpObjects(QTextDocument *document);

} // namespace dayloom
