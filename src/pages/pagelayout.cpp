/*
 * Provides the helpers that page layouts call to mark heading, check-mark and read-only cells, and
 * the entry points that pick a layout for a plan kind. Each build runs inside an update block, so
 * the many cell writes reach views as a single reset. layOutFreshPage nests resetPage and
 * layOutKind inside one outer block, so only one reset pair is sent. Headings win over later
 * marks: once SetHeading has set a cell's kind, the other helpers skip that cell.
 */
#include "pagelayout.h"

#include <pages/layouts/layoutsupport.h>

#include <QCoreApplication>

namespace dayloom {

int fixedTextWidth(const QString &text)
{
    // Counts UTF-16 units, so "Hr" measures 14 pixels.
    return 7 * int(text.size());
}

void SetHeading(PageGrid &grid, int column, int row, const QString &text, FontStyle style, const QColor &colour)
{
    // The text goes through setText, so on a covered cell the heading text lands on its merge
    // owner, while kind, background and style stay on the addressed cell.
    grid.setKind(column, row, CellKind::Heading);
    grid.setText(column, row, text);
    grid.setBackground(column, row, colour);
    grid.setFontStyle(column, row, style);
}

void MarkCheckCell(PageGrid &grid, int column, int row, const QColor &colour)
{
    if (grid.kind(column, row) == CellKind::Heading) {
        return;
    }
    grid.setKind(column, row, CellKind::Check);
    grid.setBackground(column, row, colour);
}

void MarkReadOnly(PageGrid &grid, int column, int row, const QColor &colour)
{
    if (grid.kind(column, row) == CellKind::Heading) {
        return;
    }
    grid.setKind(column, row, CellKind::ReadOnly);
    grid.setBackground(column, row, colour);
}

void SetReadOnlyText(PageGrid &grid, int column, int row, const QString &text, const QColor &colour,
                     CellAlignment alignment, FontStyle style)
{
    if (grid.kind(column, row) == CellKind::Heading) {
        return;
    }
    grid.setText(column, row, text);
    grid.setKind(column, row, CellKind::ReadOnly);
    grid.setBackground(column, row, colour);
    grid.setFontStyle(column, row, style);
    grid.setAlignment(column, row, alignment);
}

void layOutKind(PageGrid &grid, tplantype kind, const QDate &pageDate, const LayoutOptions &options)
{
    PageGrid::UpdateBlock block(grid);
    // Dated kinds go to the diary layouts, which alone take the page date. Finance kinds and all
    // others get their own layout sets.
    if (isDated(kind)) {
        layout::layOutDiaries(grid, kind, pageDate, options);
    } else if (isFinance(kind)) {
        layout::layOutFinancePages(grid, kind, options);
    } else {
        layout::layOutHomePages(grid, kind, options);
    }
}

void layOutFreshPage(PageGrid &grid, tplantype kind, const QDate &pageDate, const LayoutOptions &options)
{
    PageGrid::UpdateBlock block(grid);
    grid.resetPage();
    layOutKind(grid, kind, pageDate, options);
    // modifiedChanged is sent at once, inside the update that is still open.
    grid.setModified(false);
}

QString hourHeading(bool translated)
{
    LayoutOptions options;
    options.translated = translated;
    return layout::text(options, QT_TRANSLATE_NOOP("dayloom::PageLayout", "Hr"));
}

QString dateLabelText(const QDate &date, const QLocale &locale)
{
    return locale.toString(date, QLocale::LongFormat);
}

namespace layout {

void setFrame(PageGrid &grid, int columns, int rows, QPoint current, std::initializer_list<double> fractions)
{
    // The column count comes first, then the current cell, then the row count. setWidthFractions
    // overwrites only as many fractions as are given.
    grid.setColumnCount(columns);
    grid.setCurrentCell(current.x(), current.y());
    grid.setRowCount(rows);
    grid.setWidthFractions(fractions);
}

void checkColumn(PageGrid &grid, int column, const QColor &colour)
{
    for (int row = 0; row < grid.rowCount(); ++row) {
        MarkCheckCell(grid, column, row, colour);
    }
}

void spacerColumn(PageGrid &grid, int column)
{
    for (int row = 0; row < grid.rowCount(); ++row) {
        MarkReadOnly(grid, column, row);
    }
}

QString text(const LayoutOptions &options, const char *english)
{
    // Translation uses the "dayloom::PageLayout" context; untranslated text is the English read as
    // UTF-8.
    return options.translated ? QCoreApplication::translate("dayloom::PageLayout", english)
                              : QString::fromUtf8(english);
}

QString itemText(const LayoutOptions &options, const char *english)
{
    return options.translated ? QCoreApplication::translate("dayloom::DefaultItems", english)
                              : QString::fromUtf8(english);
}

void headings(PageGrid &grid, const LayoutOptions &options, int row, int firstColumn,
              std::initializer_list<const char *> texts)
{
    // Headings go into consecutive columns of one row from firstColumn on, each bold on the
    // heading colour by SetHeading's defaults.
    int column = firstColumn;
    for (const char *english : texts) {
        SetHeading(grid, column++, row, text(options, english));
    }
}

} // namespace layout
} // namespace dayloom
