/*
 * Turns bundled SVG line art into icons whose ink stays visible on the current palette.
 * paletteInkIcon wraps a path in InkIconEngine, which reads the file once. Each request is keyed
 * in QPixmapCache on path, pixel size, mode and the application palette's Button colour. On a
 * miss, render() recolours the SVG text with inkForBackground against that Button colour and draws
 * it at the exact size.
 */
#include "inkicon.h"

#include "colourcontrast.h"

#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QPixmapCache>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

namespace dayloom {

namespace {

class InkIconEngine final : public QIconEngine {
public:
    explicit InkIconEngine(const QString &path) : m_path(path)
    {
        QFile file(path);
        // An unreadable file leaves m_svg empty. isNull() then reports true, and render() gives
        // only a transparent pixmap.
        if (file.open(QIODevice::ReadOnly))
            m_svg = file.readAll();
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // The pixmap is asked for in device pixels and then marked with the ratio. A 16x16 rect at
        // ratio 2 draws a 32x32 pixmap.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap drawn = pixmap(rect.size() * ratio, mode, state);
        drawn.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, drawn);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        // The background is the application palette's Button colour, not the painting widget's.
        // The state argument is ignored.
        const QColor background = QGuiApplication::palette().color(QPalette::Button);
        // A toolbar button asks again on every paint (a pointer passing over
        // it): the drawing is kept for its size, mode and palette.
        const QString key = QStringLiteral("dayloomink:%1:%2x%3:%4:%5")
                                .arg(m_path)
                                .arg(size.width())
                                .arg(size.height())
                                .arg(int(mode))
                                .arg(background.rgba());
        QPixmap result;
        if (QPixmapCache::find(key, &result))
            return result;
        result = render(size, mode, background);
        // A palette change alters the key, so older entries are simply no longer found.
        QPixmapCache::insert(key, result);
        return result;
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }
    QIconEngine *clone() const override { return new InkIconEngine(*this); }
    QString key() const override { return QStringLiteral("dayloomink"); }
    bool isNull() override { return m_svg.isEmpty(); }

private:
    QPixmap render(const QSize &size, QIcon::Mode mode, const QColor &background) const
    {
        QPixmap result(size);
        result.fill(Qt::transparent);
        QSvgRenderer renderer(inkForBackground(m_svg, background));
        // An invalid SVG or an empty size returns the transparent fill.
        if (!renderer.isValid() || size.isEmpty())
            return result;
        {
            // The painter lives in its own scope so it finishes before the pixmap is handed on.
            QPainter painter(&result);
            renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
        }
        if (mode == QIcon::Disabled) {
            // Dimming for Disabled needs a widget style, so in an application without widgets a
            // disabled icon stays undimmed.
            if (const auto *app = qobject_cast<QApplication *>(QCoreApplication::instance())) {
                QStyleOption option;
                option.palette = QGuiApplication::palette();
                return app->style()->generatedIconPixmap(QIcon::Disabled, result, &option);
            }
        }
        return result;
    }

    QString m_path;
    QByteArray m_svg;
};

} // namespace

QByteArray inkForBackground(const QByteArray &svg, const QColor &background)
{
    constexpr double kVisible = 3.0;
    // On a light background dark ink always reads; only a dark one needs lighter ink.
    if (luminance(background) >= 0.5)
        return svg;
    // The trailing \b means only six-digit colours match. "#fff" and an eight-digit "#rrggbbaa"
    // are left as written.
    static const QRegularExpression hexColour(QStringLiteral("#([0-9a-fA-F]{6})\\b"));
    QString text = QString::fromUtf8(svg);
    QString result;
    qsizetype last = 0;
    for (auto it = hexColour.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        result += QStringView(text).mid(last, match.capturedStart() - last);
        QColor colour(match.captured());
        if (contrast(colour, background) < kVisible)
            colour = lightenedToContrast(colour, background, kVisible);
        // name() writes lowercase "#rrggbb", so a colour that already reads is still rewritten, in
        // lowercase.
        result += colour.name();
        last = match.capturedEnd();
    }
    result += QStringView(text).mid(last);
    return result.toUtf8();
}

QIcon paletteInkIcon(const QString &svgPath)
{
    return QIcon(new InkIconEngine(svgPath));
}

} // namespace dayloom
