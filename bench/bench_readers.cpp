// Every reader of outside text at 10 KB, 100 KB and 1 MB of repetitive input.
// The "per_kB" column is the time per kilobyte: it stays flat for a linear
// reader and grows with the size for one that rescans what it has read.
// Run: build/bench/bench_readers  (offscreen; no display needed)
#include "benchmain.h"

#include <editing/markup/markup.h>
#include <editing/markup/markuplayout.h>
#include <editing/rtf/rtf.h>
#include <help/htmlrenderer.h>
#include <pages/pagegrid.h>
#include <pages/pagelayout.h>
#include <pages/planfile.h>
#include <planner/messages.h>
#include <session/session.h>
#include <session/sessioninterfaces.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>

#include <benchmark/benchmark.h>

using namespace dayloom;

namespace {

// `unit` repeated to `kilobytes` KB (as UTF-16 characters counted in bytes of the file).
QString repeated(QStringView unit, qint64 kilobytes)
{
    QString text;
    text.reserve(kilobytes * 1024 + unit.size());
    while (text.size() < kilobytes * 1024)
        text.append(unit);
    return text;
}

void perKilobyte(benchmark::State &state)
{
    state.counters["per_kB"] =
        benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}

void sizes(benchmark::internal::Benchmark *b)
{
    b->Arg(10)->Arg(100)->Arg(1024)->Unit(benchmark::kMillisecond);
}

// Cell markup: tags, entities and the stray '&' and '<' a hand-made file holds.
void markupCell(benchmark::State &state)
{
    const QString text = repeated(u"<b>Rent</b> &amp; <font color=red>bills</font> & < 12 ", state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(parseMarkup(text));
    perKilobyte(state);
}
BENCHMARK(markupCell)->Apply(sizes);

// A cell of `unit` repeated, laid out and drawn wrapped, as the grid shows it.
void drawCell(benchmark::State &state, QStringView unit)
{
    const QString text = repeated(unit, state.range(0));
    QImage image(400, 200, QImage::Format_RGB32);
    const QFont font(QStringLiteral("DejaVu Sans"), 9);
    for (auto _ : state) {
        QPainter painter(&image);
        MarkupLayout layout(parseMarkup(text), font);
        layout.draw(painter, QRectF(0, 0, 300, 200), Qt::AlignLeft | Qt::AlignTop, true, Qt::black);
    }
    perKilobyte(state);
}

void markupDraw(benchmark::State &state)
{
    drawCell(state, u"<b>Rent</b> &amp; <i>bills</i> & ");
}
BENCHMARK(markupDraw)->Apply(sizes);

// A text without a blank: every line looks for the end of the word.
void markupDrawNoBlanks(benchmark::State &state)
{
    drawCell(state, u"&");
}
BENCHMARK(markupDrawNoBlanks)->Apply(sizes);

// A diary cell of RTF: bold runs switched on and off in one paragraph.
void rtfToDocument(benchmark::State &state)
{
    const QString rtf = QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 ") +
                        repeated(u"{\\b bold}plain ", state.range(0)) + QStringLiteral("}");
    for (auto _ : state) {
        QTextDocument doc;
        readRtf(QStringView(rtf), doc);
        benchmark::DoNotOptimize(doc.characterCount());
    }
    perKilobyte(state);
}
BENCHMARK(rtfToDocument)->Apply(sizes);

class NoFiles final : public FileChooser {
public:
    QString getSaveFileName(const QString &, const QString &, const QString &) override { return {}; }
    QString getOpenFileName(const QString &, const QString &) override { return {}; }
};

// A daily page whose diary holds the text, loaded as the Open command does.
void planFileLoad(benchmark::State &state)
{
    QTemporaryDir folder;
    PageGrid grid;
    LayoutOptions options;
    options.today = QDate(2026, 3, 14);
    layOutKind(grid, dailydiary, options.today, options);
    grid.setText(kStoredDiaryCell.x(), kStoredDiaryCell.y(), repeated(u"Walked the dog & <b>fed</b> the cat. ",
                                                                      state.range(0)));
    const QString path = folder.path() + QStringLiteral("/plan.txt");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(serializePlan(grid, dailydiary, false)) <= 0)
        state.SkipWithError("cannot write the plan file");
    file.close();
    TextMessages messages([](const QString &) {});
    NoFiles files;
    for (auto _ : state) {
        Session session(messages, files);
        session.setPlanFolder(folder.path());
        benchmark::DoNotOptimize(session.loadplan(path, options.today));
    }
    perKilobyte(state);
}
BENCHMARK(planFileLoad)->Apply(sizes);

// The help renderer: paragraphs, formatting, comments and entities.
void helpRender(benchmark::State &state)
{
    const QString html = repeated(u"<p>Plan <b>the</b> week &amp; <!-- note --> <i>rest</i>.</p>\n", state.range(0));
    for (auto _ : state) {
        QTextDocument document;
        QTextCursor cursor(&document);
        HelpLinkList links;
        InputHTML(cursor, html, links, HelpRenderSettings());
        benchmark::DoNotOptimize(links.size());
    }
    perKilobyte(state);
}
BENCHMARK(helpRender)->Apply(sizes);

} // namespace

DAYLOOM_BENCHMARK_MAIN_IN(QGuiApplication)
