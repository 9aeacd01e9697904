/*
 * Lays a page grid out on paper and draws it, working in 96-dots-per-inch screen pixels
 * throughout. The constructor measures column widths and the row height, then paginates for A4
 * portrait so page counts exist before any device is known. print() paginates again for the
 * device's real paper and then calls drawPage for each page. drawPage scales to the device, draws
 * the header and footer, then moves and scales the painter for drawGrid, which calls drawCell once
 * per cell or merge. headerText needs pageCount for "2/5", so pagination has to come before any
 * drawing.
 */
#include "pagerenderer.h"

#include <editing/markup/markup.h>
#include <editing/markup/markuplayout.h>
#include <editing/rtf/rtf.h>
#include <pages/cellrules.h>

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QSet>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace dayloom {

namespace {

// Every length below is in these units; drawPage turns them into device dots by scaling with
// dotsPerInch / 96.
constexpr double kScreenDpi = 96.0;
constexpr double kCellPadding = 3.0; // screen pixels between the grid line and the text
const QColor kGridLineColour(160, 160, 160);
const QColor kBorderColour(64, 64, 64);

// For example, 25.4 mm gives 96 px and a 15 mm margin gives about 56.69 px.
double millimetres(double mm)
{
    return mm * kScreenDpi / 25.4;
}

// Each flag only switches its attribute on, so an attribute the base font already has stays on.
QFont styled(const QFont &base, FontStyle style)
{
    QFont font = base;
    if (style & Bold)
        font.setBold(true);
    if (style & Italic)
        font.setItalic(true);
    if (style & Underline)
        font.setUnderline(true);
    if (style & StrikeOut)
        font.setStrikeOut(true);
    return font;
}

bool isTop(PrintPosition p)
{
    return p == PrintPosition::TopLeft || p == PrintPosition::TopCentre || p == PrintPosition::TopRight;
}

// TopCentre and BottomCentre fall to the default and centre, and so does None, which is never
// drawn.
Qt::Alignment horizontalOf(PrintPosition p)
{
    switch (p) {
    case PrintPosition::TopLeft:
    case PrintPosition::BottomLeft:
        return Qt::AlignLeft;
    case PrintPosition::TopRight:
    case PrintPosition::BottomRight:
        return Qt::AlignRight;
    default:
        return Qt::AlignHCenter;
    }
}

} // namespace

// Converts points at 72 to the inch into 96-dpi pixels: 9 pt gives 12 px, and 14 pt gives 18.67,
// rounded to 19. The result is at least 1 px. A font already sized in pixels (pointSizeF ≤ 0) is
// returned unchanged.
QFont screenPixelFont(const QFont &font)
{
    QFont pixel = font;
    if (font.pointSizeF() > 0)
        pixel.setPixelSize(std::max(1, int(std::lround(font.pointSizeF() * kScreenDpi / 72.0))));
    return pixel;
}

PageRenderer::PageRenderer(const PageGrid &grid, const PrintSettings &settings, const PageRenderOptions &options)
    : m_grid(grid), m_settings(settings), m_options(options)
{
    // Fixed once here, so every page of one printout shows the same date and time.
    if (!m_options.printed.isValid())
        m_options.printed = QDateTime::currentDateTime();
    // A gridWidth of 0 or below is raised to 1 before the widths are worked out. Negative widths
    // then count as 0 in the total, as they do in drawGrid.
    m_widths = grid.columnWidths(std::max(1, options.gridWidth));
    m_gridWidth = 0;
    for (int w : m_widths)
        m_gridWidth += std::max(0, w);
    // The grid's own rule: the height of "Ap", a grid line and a little air.
    m_rowHeight = options.rowHeight > 0
                      ? options.rowHeight
                      : int(std::ceil(QFontMetricsF(screenPixelFont(settings.gridFont)).height())) + 1 + 5;
    // A4 portrait in millimetres, so pageCount and rowsOnPage answer before print() paginates for
    // the real paper.
    paginate(QSizeF(210, 297));
}

void PageRenderer::paginate(const QSizeF &paperMillimetres)
{
    // For A4, 210 × 297 mm becomes about 793.7 × 1122.5 px.
    m_paper = QSizeF(millimetres(paperMillimetres.width()), millimetres(paperMillimetres.height()));
    const double bodyWidth =
        std::max(1.0, m_paper.width() - millimetres(m_settings.leftMargin + m_settings.rightMargin));
    // titleSpacing is in tenths of a millimetre. With the defaults on A4: 297 − (15 + 15 + 10 + 10
    // + 1) = 246 mm, about 929.8 px. Both body sizes are at least 1 px.
    const double bodyHeight = std::max(
        1.0, m_paper.height() - millimetres(m_settings.topMargin + m_settings.bottomMargin + m_settings.headerSize +
                                            m_settings.footerSize + m_settings.titleSpacing / 10.0));
    // With 15 mm side margins on A4 the body is about 680.3 px, so an 800 px grid gives 0.85. A
    // 600 px grid gives about 1.13 under Always but stays 1 under ShrinkOnly.
    const double fit = m_gridWidth > 0 ? bodyWidth / m_gridWidth : 1.0;
    switch (m_settings.fit) {
    case PrintFit::Always:
        m_scale = fit;
        break;
    case PrintFit::ShrinkOnly:
        m_scale = std::min(1.0, fit);
        break;
    case PrintFit::Never:
        m_scale = 1.0;
        break;
    }

    m_pages.clear();
    const int rows = m_grid.rowCount();
    const int fixed = std::min(m_grid.fixedRows(), rows);
    // With the body above, a 21 px row at scale 0.85 takes 17.85 px, so floor(929.8 / 17.85) = 52
    // rows fit.
    const int fitting = std::max(1, int(std::floor(bodyHeight / (m_rowHeight * m_scale))));
    // Rows per page after the repeated fixed rows; never fewer than one, so every row is printed.
    const int repeated = m_settings.repeatFixedRows ? fixed : 0;
    const int perPage = std::max(1, fitting - repeated);
    // With repeated fixed rows the first page shows them above its body like every other page.
    int first = m_settings.repeatFixedRows ? fixed : 0;
    // For 120 rows with 2 repeated fixed rows and 50 body rows per page, the pages hold rows 2–51,
    // 52–101 and 102–119. Without repeating, the body starts at row 0, so the fixed rows print
    // once, as ordinary rows.
    while (first < rows) {
        const int last = std::min(rows - 1, first + perPage - 1);
        m_pages.append({first, last});
        first = last + 1;
    }
    // The empty range (first > last) keeps pageCount at 1, so one page with its header, footer and
    // any repeated rows is still printed.
    if (m_pages.isEmpty())
        m_pages.append({first, first - 1}); // nothing below the fixed rows, if any
}

// Fixed rows come first, then the body rows. drawGrid gives rows their y positions in this order.
QVector<int> PageRenderer::visibleRows(int page) const
{
    QVector<int> rows;
    const PrintedRows body = rowsOnPage(page);
    if (m_settings.repeatFixedRows) {
        for (int r = 0; r < std::min(m_grid.fixedRows(), m_grid.rowCount()); ++r)
            rows << r;
    }
    for (int r = body.first; r <= body.last; ++r)
        rows << r;
    return rows;
}

// Items are joined by three spaces in the order title, date, time and page number. For example,
// page index 1 of 5 with separator "/" gives "2/5". The title is added only when it is not empty.
QString PageRenderer::headerText(PrintPosition position, int page) const
{
    QStringList items;
    if (m_settings.titlePosition == position && !m_options.title.isEmpty())
        items << m_options.title;
    if (m_settings.datePosition == position)
        items << m_options.printed.date().toString(m_settings.dateFormat);
    if (m_settings.timePosition == position)
        items << m_options.locale.toString(m_options.printed.time(), QLocale::ShortFormat);
    if (m_settings.pageNumberPosition == position)
        items << QString::number(page + 1) + m_settings.pageNumberSeparator + QString::number(pageCount());
    return items.join(QStringLiteral("   "));
}

// The header band sits just below the top margin and the footer band just above the bottom margin,
// both across the body width.
void PageRenderer::drawHeaderAndFooter(QPainter &painter, int page) const
{
    const double left = millimetres(m_settings.leftMargin);
    const double width = m_paper.width() - left - millimetres(m_settings.rightMargin);
    const QRectF header(left, millimetres(m_settings.topMargin), width, millimetres(m_settings.headerSize));
    const double footerHeight = millimetres(m_settings.footerSize);
    const QRectF footer(left, m_paper.height() - millimetres(m_settings.bottomMargin) - footerHeight, width,
                        footerHeight);
    // This walks the enum values by number, relying on TopLeft to BottomCentre being declared one
    // after another; None is skipped.
    for (int p = int(PrintPosition::TopLeft); p <= int(PrintPosition::BottomCentre); ++p) {
        const auto position = PrintPosition(p);
        const QString text = headerText(position, page);
        if (text.isEmpty())
            continue;
        // The title takes the header font; the other items the footer font.
        const bool title = m_settings.titlePosition == position && !m_options.title.isEmpty();
        // When the date or page number shares the title's position, the whole joined text takes
        // the header font.
        painter.setFont(screenPixelFont(title ? m_settings.headerFont : m_settings.footerFont));
        painter.setPen(Qt::black);
        const QRectF band = isTop(position) ? header : footer;
        // Text taller than its band grows out of it, away from the grid.
        const double height = std::max(band.height(), QFontMetricsF(painter.font()).height());
        const QRectF box = isTop(position) ? QRectF(band.left(), band.bottom() - height, band.width(), height)
                                           : QRectF(band.left(), band.top(), band.width(), height);
        painter.drawText(box, int(horizontalOf(position) | Qt::AlignVCenter | Qt::TextSingleLine), text);
    }
}

// The background is filled even for an empty cell; white is used when no colour is set.
void PageRenderer::drawCell(QPainter &painter, int column, int row, const QRectF &rect) const
{
    const PageCell &cell = m_grid.cell(column, row);
    painter.fillRect(rect, cell.background.isValid() ? cell.background : QColor(Qt::white));
    if (cell.text.isEmpty())
        return;

    // Text keeps 3 px from the vertical grid lines and 1 px from the horizontal ones.
    const QRectF inner = rect.adjusted(kCellPadding, 1, -kCellPadding, -1);
    const QFont font = styled(screenPixelFont(m_settings.gridFont), cell.style);
    const QColor textColour = cell.fontColour.isValid() ? cell.fontColour : QColor(Qt::black);
    if (isRtf(cell.text)) {
        QTextDocument document;
        document.setDefaultFont(font);
        document.setDocumentMargin(0);
        // Pictures in as many pixels as the cell has on the paper (or the preview).
        const QTransform toDevice = painter.combinedTransform();
        const qreal scale = std::max(std::hypot(toDevice.m11(), toDevice.m12()),
                                     std::hypot(toDevice.m21(), toDevice.m22())) *
                            painter.device()->devicePixelRatioF();
        setDocumentFromCellText(document, cell.text, RtfDisplay{inner.size(), scale, true});
        drawRichCell(painter, inner, document);
        return;
    }
    // Plain and markup text takes its wrapping, alignment and shown text from the plan kind and
    // the cell's place, then is laid out in the styled grid font.
    const bool wrap = cellWordWrap(m_grid, m_options.kind, column, row, m_options.dailyDiaryMenu);
    const Qt::Alignment alignment = drawnAlignment(cell, wrap);
    const QString shown = displayText(m_options.kind, column, row, cell.text, m_options.locale);
    MarkupLayout layout(parseMarkup(shown), font);
    layout.draw(painter, inner, alignment, wrap, textColour);
}

// A row's y comes from its index among the visible rows, not from its row number. Column lefts are
// running sums: widths 100 and 200 give lefts 0, 100 and 300.
void PageRenderer::drawGrid(QPainter &painter, int page) const
{
    const QVector<int> rows = visibleRows(page);
    if (rows.isEmpty() || m_widths.isEmpty())
        return;
    QHash<int, double> top; // row -> y on this page
    for (int i = 0; i < rows.size(); ++i)
        top.insert(rows[i], i * double(m_rowHeight));
    const double bottom = rows.size() * double(m_rowHeight);
    QVector<double> left(m_widths.size() + 1, 0.0);
    for (int c = 0; c < m_widths.size(); ++c)
        left[c + 1] = left[c] + std::max(0, m_widths[c]);

    // Each cell, or each merge once, as the part of it that lies on this page.
    QVector<QRectF> outlines;
    // A merge is drawn once per page even though each of its cells is visited. The owner's column
    // goes in the high 32 bits and its row, as unsigned, in the low 32 bits.
    QSet<qint64> done; // merge owners drawn, as column << 32 | row
    for (int row : rows) {
        for (int column = 0; column < m_grid.columnCount(); ++column) {
            const QPoint owner = m_grid.mergeOwner(column, row);
            const qint64 key = (qint64(owner.x()) << 32) | quint32(owner.y());
            if (done.contains(key))
                continue;
            done.insert(key);
            const QSize span = m_grid.span(owner.x(), owner.y());
            // The start values are reversed on purpose: if none of the merge's rows is on this
            // page, the height comes out negative and the merge is skipped below. Otherwise only
            // the part of the merge on this page is drawn.
            double y0 = bottom;
            double y1 = 0;
            for (int r = owner.y(); r < owner.y() + span.height(); ++r) {
                if (!top.contains(r))
                    continue;
                y0 = std::min(y0, top[r]);
                y1 = std::max(y1, top[r] + m_rowHeight);
            }
            // A span reaching past the known columns is cut at the last one.
            const int lastColumn = std::min(int(m_widths.size()), owner.x() + span.width());
            const QRectF rect(left[owner.x()], y0, left[lastColumn] - left[owner.x()], y1 - y0);
            if (rect.width() <= 0 || rect.height() <= 0)
                continue;
            drawCell(painter, owner.x(), owner.y(), rect);
            outlines << rect;
        }
    }
    // Lines are drawn after every fill so no later cell background covers them. The widths are in
    // grid pixels, so they shrink with the scale.
    if (m_settings.gridLines) {
        painter.setPen(QPen(kGridLineColour, 0.75));
        painter.setBrush(Qt::NoBrush);
        for (const QRectF &rect : outlines)
            painter.drawRect(rect);
    }
    // The border surrounds the whole drawn grid, from the origin to the total column width and the
    // height of all visible rows.
    if (m_settings.outerBorder) {
        painter.setPen(QPen(kBorderColour, 1.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(0, 0, left.last(), bottom));
    }
}

// save and restore hand the painter back as it came. The first scale turns everything after it
// into screen pixels, and the header and footer are drawn before the grid scale, so they are not
// shrunk with the grid.
void PageRenderer::drawPage(QPainter &painter, int page, double dotsPerInch) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.scale(dotsPerInch / kScreenDpi, dotsPerInch / kScreenDpi);
    drawHeaderAndFooter(painter, page);

    const double bodyWidth = m_paper.width() - millimetres(m_settings.leftMargin + m_settings.rightMargin);
    double x = millimetres(m_settings.leftMargin);
    // For example, a 600 px grid at scale 1 in a 680.3 px body moves right by about 40.15 px. A
    // grid wider than the body starts at the left margin.
    if (m_settings.centreHorizontally)
        x += std::max(0.0, (bodyWidth - m_gridWidth * m_scale) / 2);
    // The grid starts below the top margin, the header band and the title spacing, the same
    // amounts paginate takes from the height.
    const double y = millimetres(m_settings.topMargin + m_settings.headerSize + m_settings.titleSpacing / 10.0);
    painter.translate(x, y);
    painter.scale(m_scale, m_scale);
    drawGrid(painter, page);
    painter.restore();
}

// Paginates from the layout's full paper rectangle in millimetres, which already follows its
// orientation.
bool PageRenderer::print(QPagedPaintDevice &device)
{
    const QPageLayout layout = device.pageLayout();
    paginate(layout.fullRect(QPageLayout::Millimeter).size());
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // The device's own margins are taken off its paint area; the settings' margins are applied here instead.
    const QRectF paint = layout.paintRectPixels(device.logicalDpiX());
    // The painter starts at the device's paint area. Moving back by its top-left corner puts the
    // origin at the paper's corner, which drawPage expects.
    painter.translate(-paint.topLeft());
    for (int page = 0; page < pageCount(); ++page) {
        // Every page after the first needs a new device page; if that fails, printing stops and
        // returns false.
        if (page > 0 && !device.newPage())
            return false;
        drawPage(painter, page, device.logicalDpiX());
    }
    return painter.end();
}

} // namespace dayloom
