#pragma once

#include "filesearch.h"

namespace dayloom {

class PageGrid;

// One place where a found text stands on a page: the cell, and the hit within
// the cell's text as the page shows it (markup removed, rich text as plain text).
struct PageHit {
    QPoint cell;
    qsizetype start = 0;
    qsizetype length = 0;
};

// Every hit on the page, column by column, top to bottom, then left to right within a cell.
QList<PageHit> findOnPage(const PageGrid &grid, const TextFinder &finder);

// Where a found text stands in a plan file. The cells are read as the page
// shows them (markup removed, rich text as plain text), column by column: the
// first cell holding the text gives the line around its first hit and the cell
// to go to, and every cell's hits are counted. When no cell holds it (it was
// found in a tag or a header line), the file's own first line holding it gives
// the snippet. At most `width` characters of the line are kept, the hit in
// view and "..." where the line was cut.
FindSnippet findSnippet(const QString &path, const TextFinder &finder, int width = 80);

// The line of `text` around the hit at `start`, cut to `width` characters.
FindSnippet snippetAround(const QString &text, qsizetype start, qsizetype length, int width);

} // namespace dayloom
