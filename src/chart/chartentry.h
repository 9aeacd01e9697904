#pragma once

#include <pages/chartdata.h>

class QWidget;

namespace dayloom {

class ChartWindow;

// Shows the savings chart modally: the window is created on first use as a
// child of `mainWindow` and kept, centred vertically with its left edge at half
// the screen's width, and takes its data from `source` each time.
void showSavingsChartWindow(QWidget *mainWindow, const ChartFields &fields, const ChartSource &source);

// The chart window `mainWindow` keeps, if it was created.
ChartWindow *savingsChartWindow(QWidget *mainWindow);

// showSavingsChartWindow as the program finds it in the chart module: the
// module exports a function of this name returning it.
using SavingsChartOpener = void (*)(QWidget *mainWindow, const ChartFields &fields, const ChartSource &source);
inline constexpr char kSavingsChartEntry[] = "dayloomSavingsChartOpener";

} // namespace dayloom
