#pragma once

// A savings page filled from the input (one line a row: DATE, a tab, SAVINGS)
// turned into the chart's series: every point the chart gets can be drawn.
#include "fuzzsupport.h"

#include <pages/pagegrid.h>
#include <pages/pagelayout.h>
#include <pages/savingschart.h>

#include <cmath>

namespace dayloom::fuzz {

inline void chartseriesCase(const QByteArray &bytes)
{
    PageGrid grid;
    LayoutOptions options;
    options.today = QDate(2024, 3, 13);
    layOutFreshPage(grid, savings, options.today, options);
    const QList<QByteArray> lines = bytes.split('\n');
    for (int i = 0; i < lines.size() && i + 1 < grid.rowCount(); ++i) {
        const QList<QByteArray> fields = lines.at(i).split('\t');
        grid.setText(1, i + 1, QString::fromUtf8(fields.value(1, fields.value(0))));
        if (fields.size() > 1)
            grid.setText(0, i + 1, QString::fromUtf8(fields.at(0)));
    }
    const auto fields = savingsChartFields(grid);
    if (!fields)
        return;
    const ChartData data = buildChartData(grid, *fields);
    for (const ChartSeriesData &series : data.series) {
        for (const ChartPoint &point : series.points) {
            check(std::isfinite(point.x) && std::abs(point.x) <= kChartValueLimit);
            if (point.y)
                check(std::isfinite(*point.y) && std::abs(*point.y) <= kChartValueLimit);
        }
    }
    chartStatusText(grid, fields->SelectRect);
}

} // namespace dayloom::fuzz
