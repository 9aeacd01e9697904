#pragma once

#include <pages/chartdata.h>

#include <QLocale>

class QChart;

namespace dayloom {

// Fills an emptied chart with the series, axes and legend texts of the data, in the look the fields ask for.
void fillChart(QChart &chart, const ChartData &data, const ChartFields &fields, const QLocale &locale = QLocale());

// The marker of the n-th line series (from 1): circle, star, triangle, rectangle, cross, then again.
QImage chartMarker(int seriesNumber, const QColor &colour, int size);

// Line width and point markers on the line series already in the chart.
void setLineOptions(QChart &chart, int width, bool marks);

} // namespace dayloom
