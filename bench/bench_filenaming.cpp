// File names are made for every painted calendar day and parsed for every
// entry of the tree, so both must stay cheap.
#include <planner/filenaming.h>
#include <planner/messages.h>

#include <benchmark/benchmark.h>

using namespace dayloom;

static void BM_MakeFname(benchmark::State &state)
{
    QDate date(2024, 1, 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(MakeFname(QStringLiteral("/home/u/Documents/My Plan Files"), weeklydiary, date));
        date = date.addDays(1);
    }
}
BENCHMARK(BM_MakeFname);

static void BM_ParseFname(benchmark::State &state)
{
    TextMessages quiet([](const QString &) {});
    TExtraFileInfo info;
    const QString path = QStringLiteral("/home/u/Documents/My Plan Files/daily/dailydiary 2024-03-13 [-Dentist].txt");
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseFname(path, info, quiet));
}
BENCHMARK(BM_ParseFname);

BENCHMARK_MAIN();
