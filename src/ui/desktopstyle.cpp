/*
 * A proxy style over a named base style that repaints scroll bars, supplies message-box and
 * navigation-arrow icons, and takes icons off dialog button boxes. Message-box icons come from the
 * icon theme when it has them, else from bundled SVGs rendered at several sizes; arrows fall back
 * to line art inked from the palette. Scroll bars are painted here in full: a faint track, end
 * buttons whose arrows go through the proxy's own primitives, and a rounded thumb shaded by state.
 * Every other control, hint and icon passes to the base style.
 */
#include "desktopstyle.h"

#include "inkicon.h"
#include "plancalendar.h"

#include <QPainter>
#include <QStyleFactory>
#include <QSvgRenderer>

namespace dayloom {

namespace {

// A coloured icon of our own, drawn from its SVG at the usual sizes.
QIcon colouredIcon(const QString &name)
{
    // render() with no target rectangle fills the whole pixmap, so the same SVG is scaled to each
    // size in the loop.
    QSvgRenderer renderer(QStringLiteral(":/icons/%1.svg").arg(name));
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 96, 128}) {
        QPixmap pixmap(size, size);
        // A new pixmap holds undefined pixels; filling it transparent keeps whatever the SVG
        // leaves undrawn see-through.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        // Painting must end before the pixmap is handed to the icon.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

QIcon themed(const QString &name, const QIcon &fallback)
{
    // The theme's icon wins whenever the theme has one under that name; otherwise the bundled
    // fallback is used.
    return QIcon::hasThemeIcon(name) ? QIcon::fromTheme(name) : fallback;
}

} // namespace

DesktopStyle::DesktopStyle(const QString &baseStyle) : QProxyStyle(QStyleFactory::create(baseStyle)) {}

int DesktopStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                            QStyleHintReturn *returnData) const
{
    // Returning 0 keeps dialog button boxes text-only whatever the base style would choose.
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QIcon DesktopStyle::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    const auto message = [](const char *name) {
        const QString key = QString::fromLatin1(name);
        return themed(key, colouredIcon(key));
    };
    // Arrows are line art: their ink follows the palette.
    const auto arrow = [](const char *name) {
        const QString key = QString::fromLatin1(name);
        return themed(key, paletteInkIcon(QStringLiteral(":/icons/%1.svg").arg(key)));
    };
    switch (icon) {
    case SP_MessageBoxQuestion:
        return message("dialog-question");
    case SP_MessageBoxInformation:
        return message("dialog-information");
    case SP_MessageBoxWarning:
        return message("dialog-warning");
    case SP_MessageBoxCritical:
        return message("dialog-error");
    case SP_ArrowLeft:
    case SP_ArrowBack:
        return arrow("go-previous");
    case SP_ArrowRight:
    case SP_ArrowForward:
        return arrow("go-next");
    default:
        return QProxyStyle::standardIcon(icon, option, widget);
    }
}

void DesktopStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                      const QWidget *widget) const
{
    const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
    if (control == CC_ScrollBar && bar) {
        drawScrollBar(*bar, painter, widget);
        return;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

void DesktopStyle::drawScrollBar(const QStyleOptionSlider &bar, QPainter *painter, const QWidget *widget) const
{
    const QColor ground = bar.palette.color(QPalette::Window);
    const QColor ink = bar.palette.color(QPalette::WindowText);
    // Each shade mixes the palette's text colour with its window colour by the given share, so the
    // bar follows light and dark palettes alike.
    const auto shade = [&](double share) { return mix(ink, ground, share); };
    const bool horizontal = bar.orientation == Qt::Horizontal;
    painter->save();
    painter->fillRect(bar.rect, shade(0.05));
    // The end buttons; a base style that has none gives empty rectangles, which are skipped.
    for (const SubControl part : {SC_ScrollBarSubLine, SC_ScrollBarAddLine}) {
        const QRect area = subControlRect(CC_ScrollBar, &bar, part, widget);
        if (area.isEmpty())
            continue;
        // Only the button under a press gets the darker fill.
        if ((bar.activeSubControls & part) && (bar.state & State_Sunken))
            painter->fillRect(area, shade(0.18));
        QStyleOption arrow(bar);
        // The arrow is inset 2 pixels from the button's edges and drawn in the ButtonText colour
        // set on this copy of the option.
        arrow.rect = area.adjusted(2, 2, -2, -2);
        arrow.palette.setColor(QPalette::ButtonText, shade(0.7));
        const bool back = part == SC_ScrollBarSubLine;
        const PrimitiveElement element = horizontal ? (back ? PE_IndicatorArrowLeft : PE_IndicatorArrowRight)
                                                    : (back ? PE_IndicatorArrowUp : PE_IndicatorArrowDown);
        // Going through proxy() lets a style that wraps this one draw the arrows its own way.
        proxy()->drawPrimitive(element, &arrow, painter, widget);
    }
    // Nothing to scroll: no thumb, as on the desktops.
    if (bar.maximum > bar.minimum) {
        QRect thumb = subControlRect(CC_ScrollBar, &bar, SC_ScrollBarSlider, widget);
        // The thumb is narrowed by 3 pixels on each long side and 1 on each end, so a
        // 16-pixel-wide vertical thumb is drawn 10 wide.
        thumb = horizontal ? thumb.adjusted(1, 3, -1, -3) : thumb.adjusted(3, 1, -3, -1);
        const bool held = (bar.activeSubControls & SC_ScrollBarSlider) && (bar.state & (State_MouseOver | State_Sunken));
        const bool enabled = bar.state & State_Enabled;
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        // Disabled takes 0.2, hovered or pressed 0.55, otherwise 0.38.
        painter->setBrush(shade(!enabled ? 0.2 : held ? 0.55 : 0.38));
        // Half the shorter side gives fully round ends: a 10 by 40 thumb gets radius 5.
        const double radius = std::min(thumb.width(), thumb.height()) / 2.0;
        painter->drawRoundedRect(QRectF(thumb), radius, radius);
    }
    painter->restore();
}

} // namespace dayloom
