// A page as an aligned text table: columns in place, merges once, lines of a
// cell stacked, and cutting only where a width is given.
#include <export/pagetable.h>

#include <QtTest>

using namespace dayloom;

class TestPageTable : public QObject {
    Q_OBJECT

private slots:
    // maxWidth 0 leaves every cell whole; 20 caps each line at 20 columns, so "Walk the dog" is
    // cut to "Wa..." and the merged note to its first 17 characters plus "...".
    void formatsAlignedRows_data()
    {
        QTest::addColumn<int>("maxWidth");
        QTest::addColumn<QString>("expected");
        QTest::newRow("whole") << 0
                               << "NAME         | DONE | NOTE\n"
                                  "Walk the dog | ✓\n"
                                  "             |      | after\n"
                                  "             |      | lunch\n"
                                  "A merged note over two\n";
        QTest::newRow("cut to 20") << 20
                                   << "NAME  | DONE | NOTE\n"
                                      "Wa... | ✓\n"
                                      "      |      | after\n"
                                      "      |      | lunch\n"
                                      "A merged note ove...\n";
    }
    // A row's columns are padded to the widest cell, trailing empty cells add no separator, a
    // cell's lines stack with the other columns left blank, and the merged row is written once
    // across the line; "<b>NOTE</b>" comes out as "NOTE".
    void formatsAlignedRows()
    {
        QFETCH(int, maxWidth);
        QFETCH(QString, expected);
        PageGrid grid;
        grid.setSize(4, 5);
        grid.setText(0, 0, QStringLiteral("NAME"));
        grid.setText(1, 0, QStringLiteral("DONE"));
        grid.setText(3, 0, QStringLiteral("<b>NOTE</b>"));
        grid.setText(0, 1, QStringLiteral("Walk the dog"));
        grid.setText(1, 1, QStringLiteral("✓"));
        grid.setText(3, 2, QStringLiteral("after\r\nlunch"));
        grid.mergeCells(0, 4, 4, 1);
        grid.setText(0, 4, QStringLiteral("A merged note over two"));
        // Column 2 and row 3 hold nothing: they are left out.
        const PageTable table = pageTable(grid);
        QCOMPARE(table.columns, QList<int>({0, 1, 3}));
        QCOMPARE(table.rows, QList<int>({0, 1, 2, 4}));
        // The merge spans four grid columns, three of them kept, so its cell counts 3.
        QCOMPARE(table.cells.last().value(0).count, 3);
        QCOMPARE(formatTextTable(table, maxWidth), expected);
    }

    // The check mark is one column, and the emoji's two UTF-16 units count once, so "\U0001F600x"
    // is 2 wide.
    void widthCountsCharactersAsTheTerminalShowsThem()
    {
        QCOMPARE(displayWidth(u"Cafe\u0301"), 4); // a combining accent takes no room
        QCOMPARE(displayWidth(u"\U0001F600x"), 2);
        QCOMPARE(displayWidth(u"✓"), 1);
    }
};

QTEST_GUILESS_MAIN(TestPageTable)
#include "tst_pagetable.moc"
