// Page switches on a plan folder of 30 years of daily pages: a menu switch to
// another kind and back, and moving the diary to another saved date.
#include "plangen.h"

#include <planner/messages.h>
#include <planner/filenaming.h>
#include <planner/helpers.h>
#include <session/planning/onthisday.h>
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

// The same switch with what the Daily Diary's "On this day" list adds to it:
// the earlier years of the date, from the names of the 11,000 days (the first
// words are read later, after the page is drawn, and only for the lines in view).
void BM_CalendarDateWithOnThisDay(benchmark::State &state)
{
    Session &s = Fixture::get().session;
    const QString folder = JoinPath(s.page().plandir, planSubFolder(dailydiary));
    QDate date = QDate::currentDate().addYears(-10);
    qsizetype listed = 0;
    for (auto _ : state) {
        s.BuildPage(dailydiary, date, false, true);
        listed += earlierYears(folder, s.entryIndex().planFiles(folder), date).size();
        date = date.addDays(1);
    }
    benchmark::DoNotOptimize(listed);
}
BENCHMARK(BM_CalendarDateWithOnThisDay)->Unit(benchmark::kMillisecond);

// The list alone.
void BM_OnThisDay(benchmark::State &state)
{
    Session &s = Fixture::get().session;
    const QString folder = JoinPath(s.page().plandir, planSubFolder(dailydiary));
    const QStringList names = s.entryIndex().planFiles(folder);
    QDate date = QDate::currentDate();
    for (auto _ : state) {
        benchmark::DoNotOptimize(earlierYears(folder, names, date));
        date = date.addDays(1);
    }
    state.SetLabel(QStringLiteral("%1 names").arg(names.size()).toStdString());
}
BENCHMARK(BM_OnThisDay)->Unit(benchmark::kMicrosecond);

} // namespace

DAYLOOM_BENCHMARK_MAIN()
