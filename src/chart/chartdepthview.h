#pragma once

#include <QChartView>

namespace dayloom {

// A chart view that can give bars, pie slices and lines a depth: a darker face set off to the side (bars, lines)
// or below (pies), drawn behind the chart's own items. Qt Charts has no 3D view of its own.
class ChartDepthView final : public QChartView {
    Q_OBJECT
public:
    explicit ChartDepthView(QChart *chart, QWidget *parent = nullptr);

    // Shows another chart; the one shown before is the caller's to delete.
    void replaceChart(QChart *chart);

    // The depth in pixels; 0 draws the chart flat.
    int depth() const { return m_depth; }
    void setDepth(int pixels);

protected:
    void drawBackground(QPainter *painter, const QRectF &rect) override;

private:
    void drawBarDepth(QPainter &painter, QAbstractSeries *series) const;
    void drawPieDepth(QPainter &painter, QAbstractSeries *series) const;
    void drawLineDepth(QPainter &painter, QAbstractSeries *series) const;

    int m_depth = 0;
};

} // namespace dayloom
