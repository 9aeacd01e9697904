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
void headings(PageGrid &grid, int row, int firstColumn, std::initializer_list<const char *> texts);

template <std::size_t N> void fillColumn(PageGrid &grid, int column, int firstRow, const char *const (&items)[N])
{
    for (std::size_t i = 0; i < N; ++i) {
        grid.setText(column, firstRow + int(i), QString::fromUtf8(items[i]));
    }
}

void layOutDiaries(PageGrid &grid, tplantype kind, const QDate &pageDate, const LayoutOptions &options);
void layOutHomePages(PageGrid &grid, tplantype kind);
void layOutFinancePages(PageGrid &grid, tplantype kind, const LayoutOptions &options);

} // namespace dayloom::layout
