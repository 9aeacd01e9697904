// Building a page from scratch, one case per plan kind: the reset plus the
// kind's layout, as every switch of page does it.

#include <pages/pagelayout.h>
#include <planner/plancatalogue.h>

#include "benchmain.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

using namespace dayloom;

static void buildPage(benchmark::State &state)
{
    const auto kind = tplantype(state.range(0));
    LayoutOptions options;
    options.today = QDate(2026, 3, 4);
    options.dailyDiaryMenu = true;
    options.gridWidth = 1200;
    PageGrid grid;
    for (auto _ : state) {
        layOutFreshPage(grid, kind, options.today, options);
        benchmark::DoNotOptimize(grid.text(0, 0));
    }
    state.SetLabel(planName(kind).toStdString());
}
BENCHMARK(buildPage)->DenseRange(0, kPlanKindCount - 1);

DAYLOOM_BENCHMARK_MAIN()
