/*
 * Implements DesktopStyle, a QProxyStyle over a style that QStyleFactory builds from a key. It
 * overrides four QStyle entry points and passes everything else to the wrapped style. Message-box
 * and arrow icons come from the icon theme, with bundled SVGs as fallback. The arrows and the
 * toolbar overflow glyphs go through paletteInkIcon, so their ink follows the palette. Scroll bars
 * are painted entirely by drawScrollBar, from shades mixed between the palette's WindowText and
 * Window colours. The item-row panel is skipped for views that use a GridDelegate.
 */
#include "desktopstyle.h"

#include "inkicon.h"

#include <ui/grid/griddelegate.h>
#include <ui/shell/plancalendar.h>

#include <QAbstractItemView>
#include <QGuiApplication>
#include <QPainter>
#include <QStyleFactory>

namespace dayloom {

// QProxyStyle takes ownership of the style the factory creates.
DesktopStyle::DesktopStyle(const QString &baseStyle) : QProxyStyle(QStyleFactory::create(baseStyle)) {}

int DesktopStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                            QStyleHintReturn *returnData) const
{
    // Zero makes dialog button boxes show text only.
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QIcon DesktopStyle::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    // The icon theme's icon of that name, else our own SVG of that name.
    const auto message = [](const QString &name) {
        // For example, SP_MessageBoxWarning looks up "dialog-warning" in the theme, else
        // ":/icons/dialog-warning.svg".
        return QIcon::fromTheme(name, QIcon(QStringLiteral(":/icons/%1.svg").arg(name)));
    };
    // Arrows are line art: their ink follows the palette.
    const auto arrow = [](const QString &name) {
        // Only the bundled fallback is recoloured. A theme's arrow icon is used as it comes.
        return QIcon::fromTheme(name, paletteInkIcon(QStringLiteral(":/icons/%1.svg").arg(name)));
    };
    switch (icon) {
    case SP_MessageBoxQuestion:
        return message(QStringLiteral("dialog-question"));
    case SP_MessageBoxInformation:
        return message(QStringLiteral("dialog-information"));
    case SP_MessageBoxWarning:
        return message(QStringLiteral("dialog-warning"));
    case SP_MessageBoxCritical:
        return message(QStringLiteral("dialog-error"));
    // Left and back share one icon, as do right and forward below.
    case SP_ArrowLeft:
    case SP_ArrowBack:
        return arrow(QStringLiteral("go-previous"));
    case SP_ArrowRight:
    case SP_ArrowForward:
        return arrow(QStringLiteral("go-next"));
    // The toolbar's button for what does not fit. The plain style's bitmaps
    // are dark on any palette, and reading them loads every image format
    // plugin, which every start paid for in the toolbar's constructor.
    case SP_ToolBarHorizontalExtensionButton: {
        // The option's direction wins when an option is given. Otherwise the application's layout
        // direction picks between the mirrored and plain SVG.
        const bool rightToLeft =
            (option ? option->direction : QGuiApplication::layoutDirection()) == Qt::RightToLeft;
        return paletteInkIcon(rightToLeft ? QStringLiteral(":/icons/more-horizontal-rtl.svg")
                                          : QStringLiteral(":/icons/more-horizontal.svg"));
    }
    case SP_ToolBarVerticalExtensionButton:
        return paletteInkIcon(QStringLiteral(":/icons/more-vertical.svg"));
    // Every other pixmap comes from the wrapped style.
    default:
        return QProxyStyle::standardIcon(icon, option, widget);
    }
}

void DesktopStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                 const QWidget *widget) const
{
    // Asked for every cell of a page on every paint, and only ever painted over.
    if (element == PE_PanelItemViewRow) {
        // Only views whose delegate is a GridDelegate skip the panel. Other views, and calls with
        // no widget, get the usual drawing.
        const auto *view = qobject_cast<const QAbstractItemView *>(widget);
        if (view && qobject_cast<const GridDelegate *>(view->itemDelegate()))
            return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void DesktopStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                      const QWidget *widget) const
{
    // The cast gives null unless the option really is a slider option, so any other scroll-bar
    // option falls through to the wrapped style.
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
    // Each shade mixes text into window colour by the given share. The shares here rise from 0.05
    // for the groove to 0.7 for the arrows.
    const auto shade = [&](double share) { return mix(ink, ground, share); };
    const bool horizontal = bar.orientation == Qt::Horizontal;
    // Painter state is saved because the thumb changes the render hint, pen and brush. The restore
    // at the end undoes this for the caller.
    painter->save();
    painter->fillRect(bar.rect, shade(0.05));
    for (const SubControl part : {SC_ScrollBarSubLine, SC_ScrollBarAddLine}) {
        const QRect area = subControlRect(CC_ScrollBar, &bar, part, widget);
        // A wrapped style that draws no arrow buttons gives empty rectangles, and those are
        // skipped.
        if (area.isEmpty())
            continue;
        // Only the arrow button being pressed gets the darker tint.
        if ((bar.activeSubControls & part) && (bar.state & State_Sunken))
            painter->fillRect(area, shade(0.18));
        QStyleOption arrow(bar);
        // The arrow is inset 2 px on each side, so a 16x16 button gets a 12x12 arrow.
        arrow.rect = area.adjusted(2, 2, -2, -2);
        arrow.palette.setColor(QPalette::ButtonText, shade(0.7));
        const bool back = part == SC_ScrollBarSubLine;
        const PrimitiveElement element = horizontal ? (back ? PE_IndicatorArrowLeft : PE_IndicatorArrowRight)
                                                    : (back ? PE_IndicatorArrowUp : PE_IndicatorArrowDown);
        // Going through proxy() lets this style's own overrides take part in drawing the arrow.
        proxy()->drawPrimitive(element, &arrow, painter, widget);
    }
    // Nothing to scroll: no thumb, as on the desktops.
    if (bar.maximum > bar.minimum) {
        QRect thumb = subControlRect(CC_ScrollBar, &bar, SC_ScrollBarSlider, widget);
        // The thumb is thinned 3 px across the bar and 1 px along it. A vertical 15x100 slider
        // becomes 9x98.
        thumb = horizontal ? thumb.adjusted(1, 3, -1, -3) : thumb.adjusted(3, 1, -3, -1);
        // A thumb counts as held when it is the active part and is hovered or pressed.
        const bool held = (bar.activeSubControls & SC_ScrollBarSlider) && (bar.state & (State_MouseOver | State_Sunken));
        const bool enabled = bar.state & State_Enabled;
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        // Disabled takes precedence over held, which takes precedence over resting.
        painter->setBrush(shade(!enabled ? 0.2 : held ? 0.55 : 0.38));
        // A radius of half the shorter side gives round ends. A 9 px wide thumb gets 4.5.
        const double radius = std::min(thumb.width(), thumb.height()) / 2.0;
        painter->drawRoundedRect(QRectF(thumb), radius, radius);
    }
    painter->restore();
}

} // namespace dayloom
