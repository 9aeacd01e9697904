/*
 * Exercises PageGrid on its own and through PageTableModel: how merges cover cells and send typed
 * text to their owner, which changes emit signals and how an UpdateBlock folds a batch into one
 * reset, how resetPage clears every cell and page setting, how widths come from fractions or
 * pixels, and what the model reports and accepts. Grid calls take (column, row) while model
 * indexes take (row, column), so model.index(3, 2) is grid cell (2, 3). The model tests attach
 * QAbstractItemModelTester before touching the grid, so every later resize and reset is checked
 * for consistency.
 */
#include <pages/cellrules.h>
#include <pages/pagegrid.h>
#include <pages/pagelayout.h>
#include <pages/pagetablemodel.h>
#include <support/testenv.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using namespace dayloom;

// m_env is a member, so the test environment exists for the whole life of the test object, before
// any slot runs.
class TestPageGrid : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

private slots:
    // setSize takes columns then rows, so this grid is 5 columns by 10 rows; the merge at (1, 3)
    // spanning 3x2 covers columns 1 to 3 and rows 3 to 4.
    void coveredCellsPassTextToTheMergeOwner()
    {
        PageGrid grid;
        grid.setSize(5, 10);
        grid.setText(2, 4, QStringLiteral("old"));
        // The merge covers (2, 4), so the "old" text set just before is expected to be gone.
        grid.mergeCells(1, 3, 3, 2);

        QVERIFY(grid.isCovered(2, 4));
        QVERIFY(!grid.isCovered(1, 3));
        QCOMPARE(grid.text(2, 4), QString()); // a covered cell takes no text
        QCOMPARE(grid.span(1, 3), QSize(3, 2));
        QCOMPARE(grid.mergeOwner(3, 4), QPoint(1, 3));

        // Text set on a covered cell is stored on the merge owner (1, 3), and the covered cell
        // itself stays empty.
        grid.setText(3, 4, QStringLiteral("typed"));
        QCOMPARE(grid.text(1, 3), QStringLiteral("typed"));
        QCOMPARE(grid.text(3, 4), QString());

        // A merge running past the grid is clipped to it.
        grid.mergeCells(4, 8, 3, 5);
        // From column 4, a width of 3 clips to 1 in a five-column grid; from row 8, a height of 5
        // clips to 2 in ten rows, giving 1x2.
        QCOMPARE(grid.span(4, 8), QSize(1, 2));
        // A new merge over an old one replaces it.
        grid.mergeCells(0, 3, 2, 1);
        // The new 2x1 merge at (0, 3) overlaps the old owner (1, 3), so the whole old 3x2 merge
        // goes and (2, 4) is uncovered again.
        QVERIFY(!grid.isCovered(2, 4));
        QCOMPARE(grid.mergeOwner(1, 3), QPoint(0, 3));
    }

    // A real change emits one cellChanged carrying column and row, and setting identical text
    // emits nothing; inside an UpdateBlock edits and a resize emit no cellChanged, only a single
    // pageReset once the block ends.
    void singleChangesSignalOneCellAndUpdatesOneReset()
    {
        PageGrid grid;
        grid.setSize(3, 3);
        QSignalSpy cells(&grid, &PageGrid::cellChanged);
        QSignalSpy resets(&grid, &PageGrid::pageReset);

        grid.setText(1, 2, QStringLiteral("x"));
        QCOMPARE(cells.count(), 1);
        QCOMPARE(cells.first(), (QList<QVariant>{1, 2}));
        grid.setText(1, 2, QStringLiteral("x")); // no change, no signal
        QCOMPARE(cells.count(), 1);

        {
            // The block sits in its own scope so its destructor runs, and sends the reset, before
            // the counts are checked.
            PageGrid::UpdateBlock block(grid);
            grid.setText(0, 0, QStringLiteral("a"));
            grid.setBackground(0, 1, Qt::white);
            grid.setSize(4, 4);
        }
        QCOMPARE(cells.count(), 1);
        QCOMPARE(resets.count(), 1);
    }

    // Sets every cell attribute, a merge, the cell button and each page setting, then checks that
    // resetPage returns all of them to their defaults.
    void resetLeavesNothingOfThePage()
    {
        PageGrid grid;
        grid.setSize(4, 6);
        grid.setText(0, 0, QStringLiteral("t"));
        grid.setKind(0, 0, CellKind::Heading);
        grid.setBackground(1, 1, headingColour());
        grid.setFontColour(1, 1, Qt::green);
        grid.setFontStyle(1, 1, Bold | Italic);
        grid.setAlignment(1, 1, CellAlignment::Right);
        grid.setWordWrap(2, 2, true);
        grid.mergeCells(0, 3, 4, 3);
        grid.setCellButton({3, 2, QStringLiteral("Draw Graph"), QSize(160, 20), QString()});
        grid.setFixedRows(1);
        grid.setAutoWidths(false);
        grid.setPixelWidth(0, 180);
        grid.setLinkDisplay(true);
        grid.setTabDirection(TabDirection::Across);
        grid.setWordWrapAll(true);

        grid.resetPage();

        // Every cell of the grid as it stands after the reset is checked, including those the 4x3
        // merge covered.
        for (int c = 0; c < grid.columnCount(); ++c) {
            for (int r = 0; r < grid.rowCount(); ++r) {
                const PageCell &cell = grid.cell(c, r);
                QVERIFY(cell.text.isEmpty());
                QCOMPARE(cell.kind, CellKind::Editable);
                QVERIFY(!cell.background.isValid() && !cell.fontColour.isValid());
                QVERIFY(!cell.style && !cell.wordWrap);
                QCOMPARE(cell.alignment, CellAlignment::Left);
                QCOMPARE(grid.span(c, r), QSize(1, 1));
            }
        }
        QVERIFY(!grid.hasMerges());
        QVERIFY(!grid.cellButton().isSet());
        QCOMPARE(grid.fixedRows(), 0);
        QVERIFY(grid.autoWidths() && !grid.linkDisplay() && !grid.wordWrapAll());
        QCOMPARE(grid.tabDirection(), TabDirection::Down);
        // Once the per-column width of 180 is cleared, column 0 has the same width as column 1.
        QCOMPARE(grid.pixelWidth(0), grid.pixelWidth(1));
    }

    void columnWidthsFollowFractionsOrPixels()
    {
        PageGrid grid;
        grid.setSize(3, 2);
        // Fractions are multiplied by the available width and rounded, as the next comment's
        // numbers show.
        grid.setWidthFractions({0.5, 0.25, 0.125});
        // 0.125 x 20 = 2.5 rounds to the even 2; 0.5 x 21 = 10.5 rounds to 10.
        QCOMPARE(grid.columnWidths(20), (QVector<int>{10, 5, 2}));
        QCOMPARE(grid.columnWidths(21).first(), 10);
        // With auto widths off, the pixel widths set here come back unchanged however much width
        // is available.
        grid.setAutoWidths(false);
        grid.setPixelWidth(0, 180);
        grid.setPixelWidth(1, 90);
        grid.setPixelWidth(2, 110);
        QCOMPARE(grid.columnWidths(1000), (QVector<int>{180, 90, 110}));
    }

    // The model is created over an empty grid, so the tester also checks the resize from nothing
    // to 3x4.
    void modelShowsTheGridAndPassesTheTester()
    {
        PageGrid grid;
        PageTableModel model(&grid);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

        grid.setSize(3, 4);
        grid.setText(0, 0, QStringLiteral("HEAD"));
        grid.setKind(0, 0, CellKind::Heading);
        grid.setFontStyle(0, 0, Bold);
        grid.setBackground(0, 0, headingColour());
        grid.mergeCells(1, 1, 2, 2);
        // setSize(3, 4) is three columns and four rows, so the model reports 4 rows and 3 columns.
        QCOMPARE(model.rowCount(), 4);
        QCOMPARE(model.columnCount(), 3);

        const QModelIndex heading = model.index(0, 0);
        QCOMPARE(model.data(heading).toString(), QStringLiteral("HEAD"));
        QCOMPARE(model.data(heading, CellKindRole).toInt(), int(CellKind::Heading));
        QCOMPARE(model.data(heading, Qt::BackgroundRole).value<QBrush>().color(), headingColour());
        QCOMPARE(model.data(heading, FontStyleRole).toInt(), int(Bold));
        // The heading reads as centred although no alignment was set on it, and headings cannot be
        // edited.
        QCOMPARE(Qt::Alignment(model.data(heading, Qt::TextAlignmentRole).toInt()), Qt::Alignment(Qt::AlignCenter));
        QVERIFY(!(model.flags(heading) & Qt::ItemIsEditable));
        QCOMPARE(model.span(model.index(1, 1)), QSize(2, 2));
        // Model (2, 2) is grid (2, 2), covered by the 2x2 merge at (1, 1), so it reports
        // CoveredRole and is not editable.
        QVERIFY(model.data(model.index(2, 2), CoveredRole).toBool());
        QVERIFY(!(model.flags(model.index(2, 2)) & Qt::ItemIsEditable));

        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        // Model row 3, column 2 is grid column 2, row 3; the edit must mark the grid modified and
        // emit exactly one dataChanged for that index.
        QVERIFY(model.setData(model.index(3, 2), QStringLiteral("typed")));
        QCOMPARE(grid.text(2, 3), QStringLiteral("typed"));
        QVERIFY(grid.isModified());
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.first().first().toModelIndex(), model.index(3, 2));
        // setData returns false for a heading cell, which is not editable.
        QVERIFY(!model.setData(heading, QStringLiteral("no")));

        // A reset and resize after the edits must still reach the model, which then reports two
        // rows.
        grid.resetPage();
        grid.setSize(2, 2);
        QCOMPARE(model.rowCount(), 2);
    }

    // For each plan kind in turn the model is told the kind and the same grid is laid out fresh;
    // the model must match each new size, with at least one modelReset per build.
    void modelFollowsEveryPageBuild()
    {
        PageGrid grid;
        PageTableModel model(&grid);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        LayoutOptions options;
        options.today = QDate(2024, 3, 13);
        for (int kind = 0; kind < kPlanKindCount; ++kind) {
            model.setPageKind(tplantype(kind), false);
            layOutFreshPage(grid, tplantype(kind), options.today, options);
            QCOMPARE(model.rowCount(), grid.rowCount());
            QCOMPARE(model.columnCount(), grid.columnCount());
        }
        QVERIFY(resets.count() >= kPlanKindCount);
    }

    // On the savings-for-replacements page, the cell at model row 4, column 1 takes whole numbers,
    // as EditorRole reports.
    void editsThroughTheModelAreValidated()
    {
        PageGrid grid;
        PageTableModel model(&grid);
        LayoutOptions options;
        layOutFreshPage(grid, saveforreplacements, QDate(2024, 3, 13), options);
        model.setPageKind(saveforreplacements, false);
        QSignalSpy edits(&model, &PageTableModel::cellEdited);
        // setData accepts "0" yet the stored text stays empty; both this edit and the next count
        // as cellEdited.
        QVERIFY(model.setData(model.index(4, 1), QStringLiteral("0")));
        QCOMPARE(grid.text(1, 4), QString());
        QVERIFY(model.setData(model.index(4, 1), QStringLiteral("7")));
        QCOMPARE(grid.text(1, 4), QStringLiteral("7"));
        QCOMPARE(edits.count(), 2);
        QCOMPARE(model.data(model.index(4, 1), EditorRole).toInt(), int(EditorKind::WholeNumber));
    }
};

QTEST_GUILESS_MAIN(TestPageGrid)
#include "tst_pagegrid.moc"
