#pragma once

#include <chart/chartentry.h>

class QWidget;

namespace dayloom {

class Messages;
class PageGrid;

// The savings page's "Draw Graph": charts column 1 of the page over column 0.
// Says "No data to graph" when the column holds no amount; otherwise shows the
// chart window. The chart is a module loaded on its first use (Qt Charts and
// its OpenGL libraries come with it, not with every start), from beside the
// program or from the library folder it is installed with.
void showSavingsChart(QWidget *mainWindow, const PageGrid &grid, Messages &messages);

// The chart linked into the program instead of loaded (the tests).
void setSavingsChartOpener(SavingsChartOpener opener);

} // namespace dayloom
