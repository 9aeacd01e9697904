#pragma once
// A savings page to chart, for the chart's model and window tests.

#include <pages/pagelayout.h>

#include <QStringList>

namespace dayloom::test {

inline void buildSavings(PageGrid &grid)
{
    LayoutOptions options;
    options.today = QDate(2024, 3, 13);
    layOutFreshPage(grid, savings, options.today, options);
}

// Amounts in column 1 from `firstRow` down; an x text per row in column 0 when given.
inline void fillSavings(PageGrid &grid, int firstRow, const QStringList &amounts, const QStringList &xs = {})
{
    for (int i = 0; i < amounts.size(); ++i) {
        grid.setText(1, firstRow + i, amounts[i]);
        if (i < xs.size())
            grid.setText(0, firstRow + i, xs[i]);
    }
}

} // namespace dayloom::test
