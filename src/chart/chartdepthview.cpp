/*
 * Gives Qt chart series a drawn depth during the view's background pass, so the faces lie under
 * the chart's own items. For each visible bar, stacked bar, pie and line series, values are mapped
 * through mapToPosition and then mapToScene into the scene coordinates the background is painted
 * in. Darker faces are offset by m_depth pixels: to the upper right for bars and lines, and
 * downwards for pies. The constructor and replaceChart hide the chart's own background, which
 * would otherwise cover the faces. setDepth drops the cached background so that a new depth shows
 * at once.
 */
#include "chartdepthview.h"

#include <QAbstractBarSeries>
#include <QBarSet>
#include <QLineSeries>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QStackedBarSeries>

namespace dayloom {

ChartDepthView::ChartDepthView(QChart *chart, QWidget *parent) : QChartView(chart, parent)
{
    setRenderHint(QPainter::Antialiasing);
    // The white view background takes the place of the chart background hidden below.
    setBackgroundBrush(Qt::white);
    // The depth faces are drawn on the view's background, so the chart's own background stays clear.
    chart->setBackgroundVisible(false);
}

void ChartDepthView::replaceChart(QChart *chart)
{
    chart->setBackgroundVisible(false);
    setChart(chart);
}

void ChartDepthView::setDepth(int pixels)
{
    // The same depth again causes no repaint.
    if (pixels == m_depth)
        return;
    m_depth = pixels;
    // Without dropping the cached background, the faces of the old depth could stay on screen.
    resetCachedContent();
    viewport()->update();
}

void ChartDepthView::drawBackground(QPainter *painter, const QRectF &rect)
{
    // The base background goes first, so the faces are painted over it.
    QChartView::drawBackground(painter, rect);
    // A depth of zero or less, or no chart, leaves the chart flat.
    if (m_depth <= 0 || !chart())
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    for (QAbstractSeries *series : chart()->series()) {
        if (!series->isVisible())
            continue;
        switch (series->type()) {
        case QAbstractSeries::SeriesTypeBar:
        case QAbstractSeries::SeriesTypeStackedBar:
            drawBarDepth(*painter, series);
            break;
        case QAbstractSeries::SeriesTypePie:
            drawPieDepth(*painter, series);
            break;
        case QAbstractSeries::SeriesTypeLine:
            drawLineDepth(*painter, series);
            break;
        default:
            break;
        }
    }
    painter->restore();
}

void ChartDepthView::drawBarDepth(QPainter &painter, QAbstractSeries *series) const
{
    // drawBackground sends only bar and stacked bar series here, and both derive from
    // QAbstractBarSeries.
    auto *bars = static_cast<QAbstractBarSeries *>(series);
    const bool stacked = series->type() == QAbstractSeries::SeriesTypeStackedBar;
    const QList<QBarSet *> sets = bars->barSets();
    const double groupWidth = bars->barWidth();
    // Scene y grows downwards, so a depth of 6 gives (6, -6): right and up.
    const QPointF offset(m_depth, -m_depth);
    for (int s = 0; s < sets.size(); ++s) {
        QBarSet *set = sets[s];
        // Side-by-side sets share a category's width; three sets with bar width 0.6 get 0.2 each.
        const double width = stacked ? groupWidth : groupWidth / sets.size();
        for (int i = 0; i < set->count(); ++i) {
            const double value = set->at(i);
            // A zero value has no height, so no faces are drawn for it.
            if (value == 0)
                continue;
            // Category i is centred on x = i. With width 0.6 and three sets, set 1 at category 2
            // starts at 2 - 0.3 + 0.2 = 1.9 and ends at 2.1.
            const double left = stacked ? i - groupWidth / 2 : i - groupWidth / 2 + s * width;
            const QPointF a = chart()->mapToScene(chart()->mapToPosition(QPointF(left, value), series));
            const QPointF b = chart()->mapToScene(chart()->mapToPosition(QPointF(left + width, 0), series));
            // Normalised because a negative value puts the value corner below the zero corner.
            const QRectF front = QRectF(a, b).normalized();
            const QColor colour = set->color();
            // The top face and the side face of the bar, seen from the upper right.
            QPolygonF top;
            top << front.topLeft() << front.topRight() << front.topRight() + offset << front.topLeft() + offset;
            QPolygonF side;
            side << front.topRight() << front.topRight() + offset << front.bottomRight() + offset
                 << front.bottomRight();
            painter.setBrush(colour.darker(120));
            painter.drawPolygon(top);
            painter.setBrush(colour.darker(160));
            painter.drawPolygon(side);
        }
    }
}

void ChartDepthView::drawPieDepth(QPainter &painter, QAbstractSeries *series) const
{
    auto *pie = static_cast<QPieSeries *>(series);
    const QRectF area = chart()->mapRectToScene(chart()->plotArea());
    // pieSize and the position values are fractions of the plot area. The radius is half the
    // smaller side, scaled by pieSize.
    const double radius = pie->pieSize() * std::min(area.width(), area.height()) / 2;
    const QPointF centre(area.left() + pie->horizontalPosition() * area.width(),
                         area.top() + pie->verticalPosition() * area.height());
    // The rim: the slices again in a darker shade, stacked downwards beneath the pie.
    for (int step = m_depth; step >= 1; --step) {
        const QRectF box(centre.x() - radius, centre.y() - radius + step, 2 * radius, 2 * radius);
        for (const QPieSlice *slice : pie->slices()) {
            painter.setBrush(slice->brush().color().darker(150));
            // Slices run clockwise from twelve o'clock; the painter counts anticlockwise from three.
            const double start = 90 - slice->startAngle() - slice->angleSpan();
            painter.drawPie(box, int(std::lround(start * 16)), int(std::lround(slice->angleSpan() * 16)));
        }
    }
}

void ChartDepthView::drawLineDepth(QPainter &painter, QAbstractSeries *series) const
{
    auto *line = static_cast<QLineSeries *>(series);
    const QList<QPointF> points = line->points();
    const QPointF offset(m_depth, -m_depth);
    painter.setBrush(line->color().darker(140));
    // Each ribbon joins a point to the one before it, so a line with fewer than two points gets no
    // depth.
    for (int i = 1; i < points.size(); ++i) {
        const QPointF a = chart()->mapToScene(chart()->mapToPosition(points[i - 1], series));
        const QPointF b = chart()->mapToScene(chart()->mapToPosition(points[i], series));
        QPolygonF ribbon;
        ribbon << a << b << b + offset << a + offset;
        painter.drawPolygon(ribbon);
    }
}

} // namespace dayloom
