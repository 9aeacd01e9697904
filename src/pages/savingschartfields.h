#pragma once

#include <QCoreApplication>
#include <QRect>
#include <QString>

namespace dayloom {

// What the chart window draws and how; the caller fills it before showing the window. Kept apart from the
// page grid so window headers can hold the fields without the grid's declarations.
struct ChartFields {
    int TeeChartType = 0; // 0 line, 1 bar, 2 pie
    bool TeeChartMarks = true;
    int TeeChartLineWidth = 2; // 1 to 20
    bool TeeChart3D = false;
    bool TeeChartDrawArea = false;
    bool docols = true; // one series per column of SelectRect
    QString maintitle = QCoreApplication::translate("dayloom::SavingsChart", "Savings");
    QString XRangetitle = QCoreApplication::translate("dayloom::SavingsChart", "Date"); // empty: no x values
    QString xaxistitle = QCoreApplication::translate("dayloom::SavingsChart", "Date");
    QString yaxistitle = QCoreApplication::translate("dayloom::SavingsChart", "Amount");
    QRect SelectRect; // the values: columns left..right, rows top..bottom
    QRect XAxisRect;  // the x values, same rows
};

enum ChartType { chartLine = 0, chartBar = 1, chartPie = 2 };

} // namespace dayloom
