#pragma once

// Shared by the layout files only.

#include <pages/pagelayout.h>

#include <QColor>

#include <initializer_list>
#include <iterator>

namespace dayloom::layout {

// The check mark as UTF-8, for heading captions.
inline constexpr const char *kTick = "\xE2\x9C\x93";

inline QColor white()
{
    return QColor(255, 255, 255);
}

// Size, current cell and fractions, in the order every layout sets them.
void setFrame(PageGrid &grid, int columns, int rows, QPoint current, std::initializer_list<double> fractions);

void checkColumn(PageGrid &grid, int column, const QColor &colour = QColor());
void spacerColumn(PageGrid &grid, int column);

// A heading or caption of a layout, marked in the sources with
// QT_TRANSLATE_NOOP("dayloom::PageLayout", ...): in the program's language
// when the page is built for people (options.translated), else as written.
QString text(const LayoutOptions &options, const char *english);
// A pre-filled item (QT_TRANSLATE_NOOP("dayloom::DefaultItems", ...)), the same way.
QString itemText(const LayoutOptions &options, const char *english);

void headings(PageGrid &grid, const LayoutOptions &options, int row, int firstColumn,
              std::initializer_list<const char *> texts);

template <std::size_t N>
void fillColumn(PageGrid &grid, const LayoutOptions &options, int column, int firstRow, const char *const (&items)[N])
{
    for (std::size_t i = 0; i < N; ++i) {
        grid.setText(column, firstRow + int(i), itemText(options, items[i]));
    }
}

void layOutDiaries(PageGrid &grid, tplantype kind, const QDate &pageDate, const LayoutOptions &options);
void layOutHomePages(PageGrid &grid, tplantype kind, const LayoutOptions &options);
void layOutFinancePages(PageGrid &grid, tplantype kind, const LayoutOptions &options);

} // namespace dayloom::layout
