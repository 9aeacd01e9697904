#include "desktopstyle.h"

#include "inkicon.h"

#include <QPainter>
#include <QStyleFactory>
#include <QSvgRenderer>

namespace dayloom {

namespace {

// A coloured icon of our own, drawn from its SVG at the usual sizes.
QIcon colouredIcon(const QString &name)
{
    QSvgRenderer renderer(QStringLiteral(":/icons/%1.svg").arg(name));
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 96, 128}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

QIcon themed(const QString &name, const QIcon &fallback)
{
    return QIcon::hasThemeIcon(name) ? QIcon::fromTheme(name) : fallback;
}

} // namespace

DesktopStyle::DesktopStyle(const QString &baseStyle) : QProxyStyle(QStyleFactory::create(baseStyle)) {}

int DesktopStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                            QStyleHintReturn *returnData) const
{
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

} // namespace dayloom
