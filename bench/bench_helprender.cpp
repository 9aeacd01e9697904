// Renders the manual into a fresh document, as opening the help window does.
#include <help/helpfile.h>
#include <help/htmlrenderer.h>

#include <QGuiApplication>
#include <QTextCursor>
#include <QTextDocument>

#include <benchmark/benchmark.h>

namespace {

QString manual()
{
    // The copy the build puts beside the program, or the file named in DAYLOOM_MANUAL.
    QString path = qEnvironmentVariable("DAYLOOM_MANUAL");
    if (path.isEmpty())
        path = QCoreApplication::applicationDirPath() + QStringLiteral("/../src/app/dayloom help.html");
    QString text;
    if (!dayloom::readHelpFile(path, text))
        qFatal("cannot read %s", qPrintable(path));
    return text;
}

void renderManual(benchmark::State &state)
{
    const QString html = manual();
    // A manual of `range` copies of the real one.
    QString big;
    for (int i = 0; i < state.range(0); ++i)
        big += html;
    for (auto _ : state) {
        QTextDocument document;
        QTextCursor cursor(&document);
        dayloom::HelpLinkList links;
        dayloom::InputHTML(cursor, big, links, dayloom::HelpRenderSettings());
        benchmark::DoNotOptimize(links.size());
    }
    state.SetBytesProcessed(state.iterations() * big.size() * 2);
}
BENCHMARK(renderManual)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
