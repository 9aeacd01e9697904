// Recalculating a yearly budget with every amount cell filled: the heaviest
// page, recomputed after each finished edit.

#include <pages/finance.h>
#include <pages/money.h>
#include <pages/pagelayout.h>

#include "benchmain.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

using namespace dayloom;

static void recalculateFilledYearlyBudget(benchmark::State &state)
{
    const QLocale locale(QLocale::English, QLocale::UnitedStates);
    LayoutOptions options;
    options.today = QDate(2026, 3, 4);
    PageGrid grid;
    layOutFreshPage(grid, yearlybudget, options.today, options);
    for (int row = 2; row <= 97; ++row) {
        for (int column = 1; column <= 12; ++column) {
            if (grid.kind(column, row) == CellKind::Editable) {
                grid.setText(column, row, QString::number(100 + row * 7 + column));
            }
        }
    }
    for (auto _ : state) {
        Recalculate(grid, yearlybudget, locale);
        // Touch one amount so every round writes new totals, as an edit does.
        grid.setText(1, 2, QString::number(state.iterations() % 1000));
        benchmark::DoNotOptimize(grid.text(12, 96));
    }
}
BENCHMARK(recalculateFilledYearlyBudget);

static void readMoneyTexts(benchmark::State &state)
{
    const QLocale locale(QLocale::French, QLocale::France);
    const QString text = formatMoney(-1234567.89, locale);
    for (auto _ : state) {
        benchmark::DoNotOptimize(readCellNumber(text, locale));
    }
}
BENCHMARK(readMoneyTexts);

DAYLOOM_BENCHMARK_MAIN()
