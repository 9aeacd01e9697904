/*
 * Builds a one-line snippet around a found text for a result list. findSnippet loads the file as a
 * page and searches each cell's plain text through findOnPage, then cuts the first hit's cell text
 * with snippetAround. When the page cannot be loaded, or no cell holds the text, rawSnippet
 * searches the file's own search text and cuts around the first hit there. The two paths share
 * snippetAround, so both follow the same width and "..." rules.
 */
#include "findsnippet.h"

#include <editing/markup/markup.h>
#include <pages/pagegrid.h>
#include <pages/planfile.h>
#include <planner/filenaming.h>
#include <planner/messages.h>
#include <vault/pagefiles.h>

#include <QFile>

namespace dayloom {

namespace {

const QString kCut = QStringLiteral("...");
// A found file is read whole for its snippet only up to this size.
constexpr qint64 kLargestRawFile = 8 * 1024 * 1024;

// The snippet from the file's own lines, for a text found outside the cells.
FindSnippet rawSnippet(const QString &path, const TextFinder &finder, int width)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // At most kLargestRawFile bytes are read, so a huge file cannot fill memory for a snippet.
    QByteArray bytes = file.read(kLargestRawFile);
    // An encrypted page is opened in memory, as the search opened it.
    if (isEncryptedPage(bytes)) {
        PageBytes page = readPageBytes(path);
        wipe(bytes);
        if (page.status != PageRead::Ok)
            return {};
        bytes = std::move(page.bytes);
        bytes.truncate(kLargestRawFile);
    }
    // The text as the search read it: rich cells as their text, not their RTF.
    QString text = planFileSearchText(bytes);
    wipe(bytes);
    text.replace(QChar(0), QLatin1Char(' '));
    const QList<TextFinder::Hit> hits = finder.findAll(text);
    if (hits.isEmpty())
        return {};
    FindSnippet snippet = snippetAround(text, hits.first().first, hits.first().second, width);
    // The count covers every hit in the text, not only the one shown.
    snippet.hits = int(hits.size());
    return snippet;
}

} // namespace

FindSnippet snippetAround(const QString &text, qsizetype start, qsizetype length, int width)
{
    const auto isBreak = [](QChar c) { return c == QLatin1Char('\n') || c == QLatin1Char('\r'); };
    qsizetype lineStart = start;
    while (lineStart > 0 && !isBreak(text[lineStart - 1]))
        --lineStart;
    qsizetype lineEnd = start + length;
    while (lineEnd < text.size() && !isBreak(text[lineEnd]))
        ++lineEnd;

    // As much before the hit as after it, the hit always whole.
    qsizetype from = lineStart;
    qsizetype to = lineEnd;
    // Example: width 80, a 200-character line and a 10-character hit at 100. room is 70, from
    // becomes 65 and to becomes 145, so the snippet is "..." + 80 characters + "..." and hitStart
    // is 3 + 35 = 38.
    const qsizetype room = std::max<qsizetype>(width - length, 0);
    if (lineEnd - lineStart > width) {
        from = std::max(lineStart, start - room / 2);
        to = std::min(lineEnd, from + std::max<qsizetype>(width, length));
        // Slides the window back when it hit the line's end. For a hit at 190, from starts at 155,
        // to stops at 200, and from moves back to 120, so the snippet still shows 80 characters.
        from = std::max(lineStart, std::min(from, to - width));
    }
    FindSnippet snippet;
    const QString head = from > lineStart ? kCut : QString();
    snippet.text = head + text.mid(from, to - from) + (to < lineEnd ? kCut : QString());
    snippet.text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    // Counts the leading "..." so the hit's offset points into the finished text.
    snippet.hitStart = head.size() + start - from;
    snippet.hitLength = length;
    return snippet;
}

QList<PageHit> findOnPage(const PageGrid &grid, const TextFinder &finder)
{
    QList<PageHit> hits;
    if (finder.isEmpty())
        return hits;
    for (int column = 0; column < grid.columnCount(); ++column) {
        for (int row = 0; row < grid.rowCount(); ++row) {
            // Only the owner of a merged area is searched, so a merged region counts once.
            if (grid.mergeOwner(column, row) != QPoint(column, row))
                continue;
            for (const auto &[start, length] : finder.findAll(cellPlainText(grid.text(column, row))))
                hits.append(PageHit{QPoint(column, row), start, length});
        }
    }
    return hits;
}

FindSnippet findSnippet(const QString &path, const TextFinder &finder, int width)
{
    if (finder.isEmpty())
        return {};
    // The date parser's messages are dropped: a file name without a date is not an error here.
    TextMessages quiet([](const QString &) {});
    LayoutOptions options;
    options.today = QDate::currentDate();
    const QDate date = GetDateFromFilename(path, quiet);
    PageGrid grid;
    // A page whose name holds no date is loaded as if dated today.
    if (!readPageFile(path, grid, date.isValid() ? date : options.today, options))
        return rawSnippet(path, finder, width);
    const QList<PageHit> hits = findOnPage(grid, finder);
    if (hits.isEmpty())
        return rawSnippet(path, finder, width);
    const PageHit &first = hits.first();
    FindSnippet snippet =
        snippetAround(cellPlainText(grid.text(first.cell.x(), first.cell.y())), first.start, first.length, width);
    snippet.cell = first.cell;
    snippet.hits = int(hits.size());
    return snippet;
}

} // namespace dayloom
