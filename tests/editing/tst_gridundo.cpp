/*
 * Checks that cell edits, cuts and pastes on a fake grid are kept in a CellUndoHistory as single
 * undoable steps. Each test builds a FakeCells grid and attaches a history to it. It then changes
 * cells either through cutCells and pasteCells, or by hand followed by recordEdit, and compares
 * the rows after undo and redo. In these tests undo returns the first cell the step changed, or
 * nothing when no step is left.
 */
#include <editing/cellundohistory.h>
#include <editing/gridclipboard.h>
#include <support/fakecells.h>
#include <support/testenv.h>

#include <QtTest>

using namespace dayloom;

class TestGridUndo : public QObject {
    Q_OBJECT
    dayloom::test::TestEnvironment m_env;

private slots:
    // The heading at column 0 row 0 is copied but not emptied, so the cut clears three cells, and
    // one undo must bring back all of them.
    void cutIsOneStep()
    {
        // (0, 0) is a heading.
        test::FakeCells cells({{"HEAD", "b"}, {"<b>c</b>", "d"}, {"e", "f"}}, {QPoint(0, 0)});
        CellUndoHistory history(cells);
        const CellBlock copied = cutCells(cells, QRect(0, 0, 2, 2), history);
        QCOMPARE(copied, (CellBlock{{"HEAD", "b"}, {"<b>c</b>", "d"}}));
        // The clipboard text drops the bold markup, so "<b>c</b>" becomes "c". Cells are joined by
        // a tab and rows by CRLF, with no line end after the last row.
        QCOMPARE(cellsToClipboardText(copied), QStringLiteral("HEAD\tb\r\nc\td"));
        QCOMPARE(cells.rows(), (QList<QStringList>{{"HEAD", ""}, {"", ""}, {"e", "f"}}));

        // QPoint(1, 0) is column 1 row 0, the "b" cell: the first cell the cut emptied, because
        // the heading before it was left alone.
        QCOMPARE(history.undo(), std::optional<QPoint>(QPoint(1, 0)));
        QCOMPARE(cells.rows(), (QList<QStringList>{{"HEAD", "b"}, {"<b>c</b>", "d"}, {"e", "f"}}));
        QVERIFY(!history.undo());
        QVERIFY(history.redo());
        QCOMPARE(cells.rows(), (QList<QStringList>{{"HEAD", ""}, {"", ""}, {"e", "f"}}));
    }

    void pasteAtTheLastRowIsRecorded()
    {
        test::FakeCells cells({{"a", "b", "c"}, {"d", "e", "f"}});
        CellUndoHistory history(cells);
        // A 3 by 2 block placed at column 1 row 1 of a 3 by 2 grid fits only "1" and "2". The rest
        // falls past the last column and row and is dropped. The call returns true because cells
        // changed.
        QVERIFY(pasteCells(cells, QPoint(1, 1), QSize(3, 2), "1\t2\t3\r\n4\t5\t6", history));
        QCOMPARE(cells.rows(), (QList<QStringList>{{"a", "b", "c"}, {"d", "1", "2"}}));
        QCOMPARE(history.undo(), std::optional<QPoint>(QPoint(1, 1)));
        QCOMPARE(cells.rows(), (QList<QStringList>{{"a", "b", "c"}, {"d", "e", "f"}}));

        // A paste that changes nothing leaves no step behind.
        history.clear();
        // Every pasted value equals the text already in its cell, so pasteCells returns false and
        // pushes no step.
        QVERIFY(!pasteCells(cells, QPoint(0, 0), QSize(3, 2), "a\tb", history));
        QVERIFY(!history.stack().canUndo());
    }

    void stepsUndoInOrder()
    {
        test::FakeCells cells(QList<QStringList>{{"a", "b"}});
        CellUndoHistory history(cells);
        cells.setCellText(0, 0, "A");
        // The text was already set by hand, so recordEdit only records the step and does not write
        // the cell again.
        history.recordEdit(0, 0, "a", "A");
        history.recordEdit(1, 0, "b", "b"); // no change, no step
        // The cut becomes the second step, above the edit, so it is undone first.
        cutCells(cells, QRect(0, 0, 2, 1), history);
        history.undo();
        QCOMPARE(cells.rows(), (QList<QStringList>{{"A", "b"}}));
        history.undo();
        QCOMPARE(cells.rows(), (QList<QStringList>{{"a", "b"}}));
        history.redo();
        history.redo();
        QCOMPARE(cells.rows(), (QList<QStringList>{{"", ""}}));
    }

    void undoAfterAPageChangeDoesNothing()
    {
        test::FakeCells cells(QList<QStringList>{{"a"}});
        CellUndoHistory history(cells);
        cells.setCellText(0, 0, "typed");
        history.recordEdit(0, 0, "a", "typed");
        // Another page is loaded into the same grid.
        history.clear();
        cells.setCellText(0, 0, "other page");
        QVERIFY(!history.undo());
        QVERIFY(!history.redo());
        QCOMPARE(cells.cellText(0, 0), QStringLiteral("other page"));
    }
};

QTEST_GUILESS_MAIN(TestGridUndo)
#include "tst_gridundo.moc"
