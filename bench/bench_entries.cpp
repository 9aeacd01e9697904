// Thirty years of daily pages (10,958 files in one folder): what the left
// panel costs with them. The calendar asks for 42 days on every paint, the
// tree is filled on every page build, and a page switch does both. The
// listing-per-day figure is the same question answered from the disk, as it
// would be without the index.

#include <pages/planfile.h>
#include <planner/filenaming.h>
#include <planner/messages.h>
#include <session/session.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace dayloom;

namespace {

class NoFiles final : public FileChooser {
public:
    QString getSaveFileName(const QString &, const QString &, const QString &) override { return {}; }
    QString getOpenFileName(const QString &, const QString &) override { return {}; }
};

TextMessages g_quiet([](const QString &) {});
NoFiles g_files;
const QDate kFirst(2000, 1, 1);
const QDate kLast(2029, 12, 31);

// The plan folder, made once for the whole run.
QString planFolder()
{
    static QTemporaryDir dir;
    static const bool made = [] {
        Session writer(g_quiet, g_files);
        writer.BuildPage(dailydiary, kFirst, false, false);
        writer.grid().setText(1, 3, QStringLiteral("Dentist at 9"));
        writer.grid().setText(4, 2, QStringLiteral("Call the <b>plumber</b>"));
        const QByteArray bytes = serializePlan(writer.grid(), dailydiary, false);
        QDir().mkpath(dir.path() + QStringLiteral("/daily"));
        int n = 0;
        for (QDate d = kFirst; d <= kLast; d = d.addDays(1), ++n) {
            // Every tenth entry carries a name, as users give them.
            const TExtraFileInfo label{-1, n % 10 == 0 ? QStringLiteral("Named") : QString()};
            QFile file(withLabel(MakeFname(dir.path(), dailydiary, d), label));
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                qFatal("cannot write the plan folder");
        }
        return true;
    }();
    Q_UNUSED(made);
    return dir.path();
}

std::unique_ptr<Session> diary(const QDate &date)
{
    auto session = std::make_unique<Session>(g_quiet, g_files);
    session->setPlanFolder(planFolder());
    session->setCurrentPlan(dailydiary);
    session->setCalendarDate(date);
    return session;
}

} // namespace

static void BM_MonthMarks(benchmark::State &state)
{
    auto session = diary(QDate(2024, 3, 13));
    const QDate first(2024, 2, 26); // the calendar's first cell for March 2024
    session->EntryExists(first);
    for (auto _ : state) {
        int marked = 0;
        for (int i = 0; i < 42; ++i)
            marked += session->EntryExists(first.addDays(i));
        benchmark::DoNotOptimize(marked);
    }
    state.SetLabel("42 days from the index");
}
BENCHMARK(BM_MonthMarks)->Unit(benchmark::kMicrosecond);

static void BM_DayMarkByListing(benchmark::State &state)
{
    const QString folder = planFolder();
    for (auto _ : state)
        benchmark::DoNotOptimize(EntryExists(folder, dailydiary, QDate(2024, 3, 13)));
    state.SetLabel("one day, folder listed (a month's paint is 42 of these)");
}
BENCHMARK(BM_DayMarkByListing)->Unit(benchmark::kMillisecond);

static void BM_FillTreeCold(benchmark::State &state)
{
    planFolder();
    for (auto _ : state) {
        state.PauseTiming();
        auto session = diary(QDate(2024, 3, 13));
        state.ResumeTiming();
        session->FillTree();
        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
    state.SetLabel("listing + 10,958 nodes");
}
BENCHMARK(BM_FillTreeCold)->Unit(benchmark::kMillisecond);

static void BM_FillTreeWarm(benchmark::State &state)
{
    auto session = diary(QDate(2024, 3, 13));
    session->FillTree();
    for (auto _ : state)
        session->FillTree();
    state.SetLabel("every node found again");
}
BENCHMARK(BM_FillTreeWarm)->Unit(benchmark::kMillisecond);

static void BM_PageSwitch(benchmark::State &state)
{
    auto session = diary(QDate(2024, 3, 13));
    session->BuildPage(dailydiary, QDate(2024, 3, 13), false, true);
    QDate date(2024, 3, 13);
    for (auto _ : state) {
        date = date.addDays(1);
        session->showPickedDate(date);
    }
    benchmark::DoNotOptimize(session->page().currentfile);
    state.SetLabel("calendar pick: build, load, tree fill");
}
BENCHMARK(BM_PageSwitch)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
