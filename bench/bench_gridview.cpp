// Drawing the largest page, the yearly budget's 14 x 99 = 1,386 cells, offscreen
// into an image: the whole page at once with the markup cache cold (first paint
// after a build) and warm (repaints), and a window-sized view scrolled row by
// row as a user scrolls; and switching between pages with the view attached. Cells carry markup of every kind so
// parsing counts.

#include "benchmain.h"

#include <pages/cellrules.h>
#include <planner/messages.h>
#include <session/session.h>
#include <ui/grid/griddelegate.h>
#include <ui/grid/gridview.h>
#include <ui/platform/desktopstyle.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>

#include <benchmark/benchmark.h>

using namespace dayloom;

namespace {

struct Silent final : Messages {
    void ShowInfo(const QString &, const QString &) override {}
    bool AskVerify(const QString &, const QString &) override { return true; }
    int AskVerifyCancel(const QString &, const QString &) override { return mrNo; }
};

struct NoFiles final : FileChooser {
    QString getSaveFileName(const QString &, const QString &, const QString &) override { return {}; }
    QString getOpenFileName(const QString &, const QString &) override { return {}; }
};

const QStringList kSamples = {
    QStringLiteral("1234"),
    QStringLiteral("<b>2,500</b>"),
    QStringLiteral("<i>rent</i> <u>due</u>"),
    QStringLiteral("<hi>check</hi> <font size=4>this</font>"),
    QStringLiteral("<a href=\"https://example.org\">statement</a>"),
    QStringLiteral("plain words that run past the edge of a narrow cell"),
};

struct Page {
    Silent messages;
    NoFiles files;
    Session session{messages, files};
    GridView view{session};

    explicit Page(QSize size)
    {
        session.setCurrentPlan(yearlybudget);
        session.BuildPage(yearlybudget, QDate(2026, 12, 14), false, false);
        PageGrid &grid = session.grid();
        int n = 0;
        for (int column = 0; column < grid.columnCount(); ++column) {
            for (int row = 0; row < grid.rowCount(); ++row) {
                if (canEditCell(grid, column, row))
                    grid.setText(column, row, kSamples.at(n++ % kSamples.size()));
            }
        }
        view.resize(size);
        view.show();
        QCoreApplication::processEvents();
    }
};

// Tall and wide enough that every row and column is on screen.
QSize wholePage()
{
    return QSize(180 + 12 * 90 + 110 + 40, 99 * 26 + 40);
}

void paintWholePage(benchmark::State &state)
{
    const bool cold = state.range(0) != 0;
    Page page(wholePage());
    QImage image(page.view.size(), QImage::Format_ARGB32_Premultiplied);
    page.view.render(&image);
    for (auto _ : state) {
        if (cold)
            page.view.gridDelegate()->clearCache();
        page.view.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetLabel(cold ? "markup parsed and laid out again" : "markup from the cache");
    state.counters["cells/s"] = benchmark::Counter(1386.0 * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(paintWholePage)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void scrollByRows(benchmark::State &state)
{
    Page page(QSize(1100, 750));
    QImage image(page.view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    QScrollBar *bar = page.view.verticalScrollBar();
    for (auto _ : state) {
        bar->setValue(bar->value() >= bar->maximum() ? 0 : bar->value() + 1);
        page.view.viewport()->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetLabel("one row further, window-sized view");
}
BENCHMARK(scrollByRows)->Unit(benchmark::kMicrosecond);

// A page switch as the view sees it: the build resets the model, then the view
// takes merges, widths, fixed row and button, and paints the window once.
void switchPages(benchmark::State &state)
{
    Page page(QSize(1100, 750));
    QImage image(page.view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    const tplantype kinds[] = {dailydiary, yearlybudget, savings, weeklyschedule, todolist};
    std::size_t next = 0;
    for (auto _ : state) {
        const tplantype kind = kinds[next++ % std::size(kinds)];
        page.session.setCurrentPlan(kind);
        page.session.BuildPage(kind, QDate(2026, 12, 14), false, false);
        page.view.viewport()->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetLabel("build and first paint, five kinds in turn");
}
BENCHMARK(switchPages)->Unit(benchmark::kMillisecond);

// A window maximised on a 3840x2160 screen: the yearly budget's first frame
// after a page switch (the builds are not timed). Every amount differs, as on
// a real budget, so no cached layout of an equal text helps.
void firstPaintOn4K(benchmark::State &state)
{
    Page page(QSize(3840, 2160 - 110));
    QImage image(page.view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        state.PauseTiming();
        page.session.setCurrentPlan(dailydiary);
        page.session.BuildPage(dailydiary, QDate(2026, 12, 14), false, false);
        page.session.setCurrentPlan(yearlybudget);
        page.session.BuildPage(yearlybudget, QDate(2026, 12, 14), false, false);
        PageGrid &grid = page.session.grid();
        for (int column = 1; column < grid.columnCount(); ++column)
            for (int row = 0; row < grid.rowCount(); ++row)
                if (canEditCell(grid, column, row))
                    grid.setText(column, row, QString::number(column * 1000 + row * 7) + QStringLiteral(".50"));
        state.ResumeTiming();
        page.view.viewport()->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetLabel("yearly budget, first frame after a switch, 3840 x 2050 view");
}
BENCHMARK(firstPaintOn4K)->Unit(benchmark::kMillisecond);

} // namespace

// The program's own style, which the view's painting asks on every cell.
DAYLOOM_BENCHMARK_MAIN_SET_UP(QApplication, QApplication::setStyle(new DesktopStyle(QApplication::style()->name())))
