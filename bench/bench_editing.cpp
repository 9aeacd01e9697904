// Speed of what the grid does with cell texts on every paint and of rich cells on load and save.
// Run: build/bench/bench_editing  (offscreen; no display needed)
#include "benchmain.h"

#include <editing/markup/markup.h>
#include <editing/markup/markuplayout.h>
#include <editing/rtf/rtf.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

using namespace dayloom;

namespace {

// The largest page has 1,386 cells; a mix of plain and marked-up texts as users leave them.
QStringList pageTexts()
{
    // Seven kinds of text, cycled over the page; 1,386 is exactly 7 x 198, so each kind fills 198
    // cells.
    const QStringList kinds{
        QStringLiteral("Groceries"),
        QStringLiteral("<b>Pay rent</b>"),
        QStringLiteral("<i><b>Dentist</b></i> at 9:30"),
        QStringLiteral("<a href=\"https://example.org/booking\">https://example.org/booking</a>"),
        QStringLiteral("<hi>Call mum</hi> and <font size=2>plan the week</font>"),
        QStringLiteral(""),
        QStringLiteral("A longer note that will need wrapping inside its cell because it goes on"),
    };
    QStringList texts;
    for (int i = 0; i < 1386; ++i)
        texts.append(kinds.at(i % kinds.size()));
    return texts;
}

QRectF cellRect(int i)
{
    // Seven columns 180 wide, which fill the 1,260-pixel image; rows are 22 high and their y wraps
    // modulo 1060 to stay inside the 1,080-pixel height. For example, i = 350 gives column 0 and
    // row 50, so 50 x 22 = 1100 becomes y = 40.
    return QRectF((i % 7) * 180, (i / 7) * 22 % 1060, 180, 22);
}

void BM_ParseMarkupPage(benchmark::State &state)
{
    const QStringList texts = pageTexts();
    // Only parsing is timed here; DoNotOptimize keeps each result from being discarded.
    for (auto _ : state)
        for (const QString &t : texts)
            benchmark::DoNotOptimize(parseMarkup(t));
}
BENCHMARK(BM_ParseMarkupPage)->Unit(benchmark::kMillisecond);

void BM_DrawPageUncached(benchmark::State &state)
{
    const QStringList texts = pageTexts();
    QImage image(1260, 1080, QImage::Format_RGB32);
    const QFont font(QStringLiteral("DejaVu Sans"), 9);
    for (auto _ : state) {
        QPainter painter(&image);
        for (int i = 0; i < texts.size(); ++i) {
            // A fresh layout is built for every cell in every round, so each round pays for
            // parsing and layout in full.
            MarkupLayout layout(parseMarkup(texts.at(i)), font);
            layout.draw(painter, cellRect(i), Qt::AlignLeft | Qt::AlignVCenter, i % 2 == 0, Qt::black);
        }
    }
}
BENCHMARK(BM_DrawPageUncached)->Unit(benchmark::kMillisecond);

void BM_DrawPageCached(benchmark::State &state)
{
    const QStringList texts = pageTexts();
    QImage image(1260, 1080, QImage::Format_RGB32);
    const QFont font(QStringLiteral("DejaVu Sans"), 9);
    // The cache is made outside the timed loop, so its contents carry over from one round to the
    // next.
    MarkupLayoutCache cache;
    for (auto _ : state) {
        QPainter painter(&image);
        for (int i = 0; i < texts.size(); ++i) {
            const QRectF rect = cellRect(i);
            const Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
            // Wrapping alternates with the cell's parity, as in the uncached case, so both draw
            // the same cells.
            const bool wrap = i % 2 == 0;
            cache.layoutFor(texts.at(i), font, rect.width(), wrap, align).draw(painter, rect, align, wrap, Qt::black);
        }
    }
}
BENCHMARK(BM_DrawPageCached)->Unit(benchmark::kMillisecond);

// A diary notes cell: a few screens of formatted text and one photo.
QString notesRtf()
{
    // Sixty paragraphs, each of three runs with the middle one bold, followed by a 320 x 240
    // picture, then written out as RTF.
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    for (int i = 0; i < 60; ++i) {
        c.insertText(QStringLiteral("Morning walk by the river, "), QTextCharFormat());
        c.insertText(QStringLiteral("met Anna"), bold);
        c.insertText(QStringLiteral(" and talked about the café — plans for the weekend."), QTextCharFormat());
        c.insertBlock();
    }
    QImage photo(320, 240, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    insertPicture(c, photo);
    return writeRtf(doc);
}

void BM_ReadNotesRtf(benchmark::State &state)
{
    const QString rtf = notesRtf();
    for (auto _ : state) {
        // A new document each round, so every read starts from an empty one.
        QTextDocument doc;
        readRtf(QStringView(rtf), doc);
    }
    // QString::size counts UTF-16 characters, so the figure is in units of 1,024 characters.
    state.counters["rtf_kB"] = rtf.size() / 1024.0;
}
BENCHMARK(BM_ReadNotesRtf)->Unit(benchmark::kMillisecond);

void BM_NotesPlainText(benchmark::State &state)
{
    const QString rtf = notesRtf();
    for (auto _ : state)
        benchmark::DoNotOptimize(rtfToPlainText(rtf));
}
BENCHMARK(BM_NotesPlainText)->Unit(benchmark::kMillisecond);

void BM_WriteNotesRtf(benchmark::State &state)
{
    // The document is read once before the loop, so only writing is timed.
    QTextDocument doc;
    readRtf(QStringView(notesRtf()), doc);
    for (auto _ : state)
        benchmark::DoNotOptimize(writeRtf(doc));
}
BENCHMARK(BM_WriteNotesRtf)->Unit(benchmark::kMillisecond);

} // namespace

DAYLOOM_BENCHMARK_MAIN_IN(QGuiApplication)
