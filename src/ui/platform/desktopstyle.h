#pragma once

#include <QProxyStyle>
#include <QStyleOptionSlider>

namespace dayloom {

// The desktop's own look for the frame around the pages. Qt's plain styles
// fall back to bitmaps of their own where no icon theme answers: glossy
// message-box icons, glossy green arrows on the calendar, and coloured balls
// on the Yes and No buttons. This style takes the icon theme's icons
// (dialog-question, go-previous...) and otherwise flat ones of our own that
// follow the palette (the toolbar's overflow button's too), and leaves icons
// off dialog buttons, as GNOME and KDE programs show them. Scroll bars are
// flat: a thumb clearly darker than its groove (the plain style's light thumb
// on a grey groove reads the wrong way round, as a small thumb where the
// groove is left). The page grid's cells paint their whole area themselves,
// so no panel is drawn under them first.
class DesktopStyle final : public QProxyStyle {
    Q_OBJECT
public:
    // Wraps the style of that name (QStyleFactory's keys).
    explicit DesktopStyle(const QString &baseStyle);

    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;

private:
    void drawScrollBar(const QStyleOptionSlider &bar, QPainter *painter, const QWidget *widget) const;
};

} // namespace dayloom
