// Every page kind drawn by a real grid view on the light and on the dark
// palette, measured in the drawn pixels: text reads 4.5:1 on its cell, grid
// lines and the current cell's frame stand out 3:1 from the cells beside
// them, and a dark page has no white cells left.
#include <editing/markup/markup.h>
#include <pages/cellrules.h>
#include <planner/plancatalogue.h>
#include <support/gridviewfixture.h>
#include <support/testenv.h>
#include <ui/grid/griddelegate.h>
#include <ui/platform/colourcontrast.h>
#include <ui/platform/desktoplook.h>

#include <QApplication>
#include <QHash>
#include <QScrollBar>
#include <QtTest>

using namespace dayloom;

namespace {

// The colour most of an area's pixels have.
QColor commonColour(const QImage &image, const QRect &area)
{
    // Counts each pixel value in the area clipped to the image; ties go to whichever value the
    // hash yields first, and an empty area gives black.
    QHash<QRgb, int> counts;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    }
    return QColor::fromRgb(best);
}

// The strongest contrast any pixel of the area has with the colour: the core of the glyphs drawn there.
double strongestContrast(const QImage &image, const QRect &area, const QColor &against)
{
    // Starts at 1:1, so an area with no pixels reports no contrast at all.
    double best = 1;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            best = std::max(best, contrast(QColor::fromRgb(image.pixel(x, y)), against));
    return best;
}

bool nearWhite(const QColor &colour)
{
    // All three channels at 240 or more: (245, 245, 245) is near white, (230, 245, 245) is not.
    return colour.red() >= 240 && colour.green() >= 240 && colour.blue() >= 240;
}

QString describe(tplantype kind, int column, int row, const QString &what)
{
    // Failure text naming the page kind and the cell, as "<page name> (3, 21): what".
    return QStringLiteral("%1 (%2, %3): %4").arg(planName(kind)).arg(column).arg(row).arg(what);
}

QString ratio(const QColor &a, const QColor &b)
{
    // Both colours by name and their contrast to two decimals.
    return QStringLiteral("%1 on %2, %3:1").arg(a.name(), b.name()).arg(contrast(a, b), 0, 'f', 2);
}

} // namespace

class TestGridContrast : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;
    // The palette found at start, restored after each data row so a dark row leaves nothing behind
    // for the next.
    QPalette m_startPalette;

    // Gives every empty typing cell a text and every check cell its mark, as a person's page has them; the
    // diary's notes get formatted text in black, as written on a light page.
    static void fillPage(test::GridFixture &f, tplantype kind)
    {
        PageGrid &grid = f.grid();
        for (int row = 0; row < grid.rowCount(); ++row) {
            for (int column = 0; column < grid.columnCount(); ++column) {
                // Covered cells lie under a merged cell and are skipped, as are cells that already
                // hold text.
                if (grid.isCovered(column, row) || !grid.text(column, row).isEmpty())
                    continue;
                if (grid.kind(column, row) == CellKind::Editable && isRichTextCell(kind, column, row, false)) {
                    // The RTF picks black from its colour table, so the notes carry an explicit
                    // black whatever the palette.
                    grid.setText(column, row,
                                 QStringLiteral("{\\rtf1\\ansi{\\colortbl;\\red0\\green0\\blue0;}\\cf1 Wg black\\par}"));
                } else if (grid.kind(column, row) == CellKind::Editable) {
                    grid.setText(column, row, QStringLiteral("Wg 42"));
                } else if (grid.kind(column, row) == CellKind::Check) {
                    // Check cells get an explicit black font colour before their mark, and the
                    // mark must still reach 4.5:1 on the dark palette.
                    grid.setFontColour(column, row, QColor(0, 0, 0));
                    grid.setText(column, row, checkMarkText());
                }
            }
        }
    }

    // The first typing cell below the top rows, made current with the cell under it selected too.
    static QModelIndex chooseCurrent(test::GridFixture &f)
    {
        const QAbstractItemModel &model = *f.view->model();
        // Rows start at 1, past the top row; model.index takes row before column, unlike the
        // grid's calls.
        for (int row = 1; row < model.rowCount(); ++row) {
            for (int column = 0; column < model.columnCount(); ++column) {
                const QModelIndex index = model.index(row, column);
                const QRect rect = f.view->visualRect(index);
                // Only a single, uncovered typing cell larger than 10 by 10 and wholly on screen
                // will do, so the frame can be sampled on every side.
                if (f.grid().kind(column, row) == CellKind::Editable && !f.grid().isCovered(column, row) &&
                    f.grid().span(column, row) == QSize(1, 1) && rect.height() > 10 && rect.width() > 10 &&
                    f.view->viewport()->rect().contains(rect)) {
                    f.view->setCurrentIndex(index);
                    // The cell below joins the selection unless this is the last row.
                    if (row + 1 < model.rowCount())
                        f.view->selectionModel()->select(model.index(row + 1, column), QItemSelectionModel::Select);
                    return index;
                }
            }
        }
        // With no such cell the index is invalid, and measure skips the frame check.
        return {};
    }

    void measure(test::GridFixture &f, tplantype kind, bool dark, const QModelIndex &current)
    {
        GridView &view = *f.view;
        // The grab is converted to RGB32 so every pixel read is an opaque value that can be
        // counted and compared.
        const QImage image = view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect shown = view.viewport()->rect();
        const QAbstractItemModel &model = *view.model();
        const PageGrid &grid = f.grid();
        // Merged cells have no lines through them; a spacer column of a pixel or two is a line itself.
        const auto merged = [&](int column, int row) {
            const QRect rect = view.visualRect(model.index(row, column));
            return grid.isCovered(column, row) || grid.span(column, row) != QSize(1, 1) || rect.width() < 8 ||
                   rect.height() < 8;
        };
        const auto backgroundOf = [&](int column, int row) {
            const QRect rect = view.visualRect(model.index(row, column));
            // Two pixels are trimmed on each side so the grid lines and the current cell's frame
            // stay out of the sample.
            return commonColour(image, rect.adjusted(2, 2, -2, -2));
        };
        int cellsMeasured = 0;
        for (int row = 0; row < model.rowCount(); ++row) {
            for (int column = 0; column < model.columnCount(); ++column) {
                const QModelIndex index = model.index(row, column);
                const QRect rect = view.visualRect(index);
                // Skipped: cells under a merge, hidden rows, slivers, cells not wholly in the
                // viewport, and cells that hold a widget.
                if (grid.isCovered(column, row) || view.isRowHidden(row) || rect.width() < 8 || rect.height() < 8 ||
                    !shown.contains(rect) || view.indexWidget(index))
                    continue;
                ++cellsMeasured;
                const QColor background = backgroundOf(column, row);
                if (dark) {
                    // On the dark palette no cell may be drawn near white.
                    QVERIFY2(!nearWhite(background), qPrintable(describe(kind, column, row, background.name())));
                    // A cell the page colours keeps standing apart from the plain ones.
                    const QVariant fill = index.data(Qt::BackgroundRole);
                    if (fill.canConvert<QBrush>() && !nearWhite(fill.value<QBrush>().color()) &&
                        !view.selectionModel()->isSelected(index))
                        QVERIFY2(background != view.palette().color(QPalette::Base),
                                 qPrintable(describe(kind, column, row, QStringLiteral("coloured cell drawn as base"))));
                }
                // The display text is reduced to its plain characters; a cell with no visible text
                // gets no text check.
                const QString text = cellPlainText(index.data(Qt::DisplayRole).toString()).trimmed();
                if (!text.isEmpty()) {
                    // The text area keeps clear of the current cell's frame by its width plus one
                    // pixel on each side.
                    const QRect textArea = rect.adjusted(GridDelegate::kCurrentFrameWidth + 1,
                                                         GridDelegate::kCurrentFrameWidth + 1,
                                                         -GridDelegate::kCurrentFrameWidth - 1,
                                                         -GridDelegate::kCurrentFrameWidth - 1);
                    const double best = strongestContrast(image, textArea, background);
                    QVERIFY2(best >= 4.5, qPrintable(describe(kind, column, row,
                                                              QStringLiteral("text \"%1\" at most %2:1 on %3")
                                                                  .arg(text.left(20))
                                                                  .arg(best, 0, 'f', 2)
                                                                  .arg(background.name()))));
                }
                // The line right of and below the cell, where a plain cell meets a plain cell.
                if (merged(column, row))
                    continue;
                // The pixel just right of the cell, halfway down, is the grid line; it must stand
                // 3:1 from this cell and from its right neighbour, checked only where that
                // neighbour is no merged cell and the pixel is on screen.
                const QPoint right(rect.right() + 1, rect.center().y());
                if (column + 1 < model.columnCount() && !merged(column + 1, row) && shown.contains(right)) {
                    const QColor line = QColor::fromRgb(image.pixel(right));
                    for (const QColor &cell : {background, backgroundOf(column + 1, row)})
                        QVERIFY2(contrast(line, cell) >= 3.0,
                                 qPrintable(describe(kind, column, row, QStringLiteral("line ") + ratio(line, cell))));
                }
                // Likewise for the line below, which also needs the next row to be shown.
                const QPoint below(rect.center().x(), rect.bottom() + 1);
                if (row + 1 < model.rowCount() && !merged(column, row + 1) && shown.contains(below) &&
                    !view.isRowHidden(row + 1)) {
                    const QColor line = QColor::fromRgb(image.pixel(below));
                    for (const QColor &cell : {background, backgroundOf(column, row + 1)})
                        QVERIFY2(contrast(line, cell) >= 3.0,
                                 qPrintable(describe(kind, column, row, QStringLiteral("line ") + ratio(line, cell))));
                }
            }
        }
        // Fewer than five measured cells fails the row, so a page that drew almost nothing cannot
        // pass.
        QVERIFY2(cellsMeasured > 4, qPrintable(planName(kind)));
        if (!current.isValid() || !shown.contains(view.visualRect(current)))
            return;
        const QRect rect = view.visualRect(current);
        const QColor cell = backgroundOf(current.column(), current.row());
        // The frame is sampled at the middle of its left, top and right edges and one pixel in
        // from the left, each against the cell's background at 3:1.
        for (const QPoint &edge : {QPoint(rect.left(), rect.center().y()), QPoint(rect.center().x(), rect.top()),
                                   QPoint(rect.right(), rect.center().y()), QPoint(rect.left() + 1, rect.center().y())}) {
            const QColor frame = QColor::fromRgb(image.pixel(edge));
            QVERIFY2(contrast(frame, cell) >= 3.0,
                     qPrintable(describe(kind, current.column(), current.row(), QStringLiteral("frame ") + ratio(frame, cell))));
        }
    }

private slots:
    void initTestCase() { m_startPalette = QApplication::palette(); }
    void cleanup() { QApplication::setPalette(m_startPalette); }

    void everyPageReadsOnBothPalettes_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<tplantype>("kind");
        // One row per catalogue page kind on each palette, named "light" or "dark" followed by the
        // page's name.
        for (const bool dark : {false, true})
            for (const PlanInfo &info : planCatalogue())
                QTest::addRow("%s %s", dark ? "dark" : "light", info.name) << dark << info.kind;
    }
    void everyPageReadsOnBothPalettes()
    {
        QFETCH(bool, dark);
        QFETCH(tplantype, kind);
        // As the program puts itself on a dark desktop: the application's palette.
        QApplication::setPalette(dark ? darkPalette() : m_startPalette);
        test::GridFixture f(m_env.planFolder(), QSize(1000, 640));
        f.build(kind);
        QVERIFY2(f.grid().rowCount() > 0 && f.grid().columnCount() > 0, "every kind has a layout");
        // GridDelegate must take the view as dark exactly when the dark palette was set.
        QCOMPARE(GridDelegate::isDark(f.view->palette()), dark);
        fillPage(f, kind);
        // Waits until the view is the active window and gives it focus before the current cell is
        // chosen and measured.
        f.view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.view.get()));
        f.view->setFocus();
        const QModelIndex current = chooseCurrent(f);
        measure(f, kind, dark, current);
        // A failed QVERIFY inside measure returns from measure only; this stops the row before a
        // second pass adds more failures.
        if (QTest::currentTestFailed())
            return;
        // The rows further down, the page scrolled to its end.
        f.view->verticalScrollBar()->setValue(f.view->verticalScrollBar()->maximum());
        // An invalid index skips the frame check on this pass.
        measure(f, kind, dark, QModelIndex());
    }
};

QTEST_MAIN(TestGridContrast)
#include "tst_gridcontrast.moc"
