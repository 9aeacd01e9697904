// Page switches on a plan folder of 30 years of daily pages: a menu switch to
// another kind and back, and moving the diary to another saved date.
#include "plangen.h"

#include <planner/messages.h>
#include <session/session.h>

#include "benchmain.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

using namespace dayloom;

namespace {

class NoFiles final : public FileChooser {
public:
    QString getSaveFileName(const QString &, const QString &, const QString &) override { return {}; }
    QString getOpenFileName(const QString &, const QString &) override { return {}; }
};

struct Fixture {
    QTemporaryDir dir;
    TextMessages messages{[](const QString &) {}};
    NoFiles files;
    Session session{messages, files};
    Fixture()
    {
        session.setPlanFolder(dir.path());
        generateDailyFolder(dir.path(), 30);
    }
    static Fixture &get()
    {
        static Fixture fixture;
        return fixture;
    }
    static int generateDailyFolder(const QString &path, int years) { return bench::generateDailyFolder(path, years); }
};

void BM_SwitchKindAndBack(benchmark::State &state)
{
    Session &s = Fixture::get().session;
    for (auto _ : state) {
        s.SwitchPlan(yearlybudget);
        s.SwitchPlan(dailydiary);
    }
    state.SetLabel("two switches per iteration, the diary loading today's file");
}
BENCHMARK(BM_SwitchKindAndBack)->Unit(benchmark::kMillisecond);

void BM_CalendarDateWithSavedPage(benchmark::State &state)
{
    Session &s = Fixture::get().session;
    QDate date = QDate::currentDate().addYears(-10);
    for (auto _ : state) {
        s.BuildPage(dailydiary, date, false, true);
        date = date.addDays(1);
    }
}
BENCHMARK(BM_CalendarDateWithSavedPage)->Unit(benchmark::kMillisecond);

} // namespace

DAYLOOM_BENCHMARK_MAIN()
