// The chart module's one entry: the program resolves it when the chart is
// first opened.
#include "chartentry.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT dayloom::SavingsChartOpener dayloomSavingsChartOpener()
{
    return &dayloom::showSavingsChartWindow;
}
