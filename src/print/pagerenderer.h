#pragma once

#include "printsettings.h"

#include <pages/pagegrid.h>
#include <planner/plancatalogue.h>

#include <QDateTime>
#include <QLocale>
#include <QSizeF>
#include <QString>
#include <QVector>

class QPainter;
class QPagedPaintDevice;

namespace dayloom {

// What a printout shows besides the cells.
struct PageRenderOptions {
    tplantype kind = dailydiary;
    bool dailyDiaryMenu = false;
    QString title;       // the plan title of the page on show, printed at the title position
    QDateTime printed;   // the date (and time) printed in the header or footer; now when invalid
    int gridWidth = 800; // the grid's usable width on screen: columns set by fractions take their share of it
    int rowHeight = 0;   // the grid's row height in screen pixels; 0 derives it from the grid font
    QLocale locale;
};

// The body rows of one printed page (fixed rows repeat above them when the settings say so).
struct PrintedRows {
    int first = 0;
    int last = -1;
};

// Draws a page grid as it is shown, onto paper: cell colours, fonts, merges, markup and rich cells, grid lines;
// scaled to the page width and split over pages by rows, with the title, date and page numbers around it.
// Geometry works in screen pixels (1/96 inch) so the printout keeps the proportions of the screen.
class PageRenderer final {
public:
    PageRenderer(const PageGrid &grid, const PrintSettings &settings, const PageRenderOptions &options);

    // Splits the rows over pages of this paper size (orientation already applied).
    void paginate(const QSizeF &paperMillimetres);
    int pageCount() const { return int(m_pages.size()); }
    PrintedRows rowsOnPage(int page) const { return m_pages.value(page); }
    // The factor by which the grid is drawn on paper (1 = screen size).
    double scale() const { return m_scale; }

    // Draws page `page` (from 0) with the painter's origin at the paper's top-left corner and
    // `dotsPerInch` device dots to the inch.
    void drawPage(QPainter &painter, int page, double dotsPerInch) const;

    // Paginates for the device's paper and draws every page; false when the device could not be painted on.
    // The device's page margins should be 0: the settings' margins are applied here.
    bool print(QPagedPaintDevice &device);

    // What a page shows at a header or footer position: the title, date, time and "2/5" that stand there.
    QString headerText(PrintPosition position, int page) const;

    int rowHeight() const { return m_rowHeight; }
    const QVector<int> &columnWidths() const { return m_widths; }

private:
    void drawHeaderAndFooter(QPainter &painter, int page) const;
    void drawGrid(QPainter &painter, int page) const;
    void drawCell(QPainter &painter, int column, int row, const QRectF &rect) const;
    QVector<int> visibleRows(int page) const;

    const PageGrid &m_grid;
    PrintSettings m_settings;
    PageRenderOptions m_options;
    QVector<int> m_widths;
    int m_gridWidth = 0;
    int m_rowHeight = 20;
    QSizeF m_paper; // in screen pixels
    double m_scale = 1;
    QVector<PrintedRows> m_pages;
};

// The font of a size in points as pixels of a 96-dots-per-inch screen, so it draws the same on every device.
QFont screenPixelFont(const QFont &font);

} // namespace dayloom
