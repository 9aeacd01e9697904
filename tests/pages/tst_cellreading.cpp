/*
 * Tests the words a screen reader gets for page cells. Page lays out a fresh page for one plan
 * kind on a fixed Monday and puts a PageTableModel over its grid. It also gives the model
 * cellPlainText, which takes the grid's own markup out of what is read. Each test writes text
 * straight into the grid and then reads it back through the model's AccessibleTextRole and
 * AccessibleDescriptionRole. The reading names the cell's headings or row label and then its text;
 * the description says "heading" or "read-only" where that applies. Further tests cover an empty
 * grid with the free reading functions, and the time a whole page of readings takes.
 */
#include <editing/markup/markup.h>
#include <pages/pagelayout.h>
#include <pages/pagetablemodel.h>
#include <support/testenv.h>

#include <QAbstractItemModelTester>
#include <QElapsedTimer>
#include <QtTest>

using namespace dayloom;

namespace {
// Monday 14 December 2026.
const QDate kMonday(2026, 12, 14);

// grid is declared before model, so it is constructed first; model is built with grid's address.
struct Page {
    PageGrid grid;
    PageTableModel model{&grid};

    // The default locale is US English, so day headings read in English; germanDiaryReadsGermanDay
    // passes German instead.
    Page(tplantype kind, const QLocale &locale = QLocale(QLocale::English, QLocale::UnitedStates))
    {
        LayoutOptions options;
        options.today = kMonday;
        options.locale = locale;
        layOutFreshPage(grid, kind, kMonday, options);
        model.setPageKind(kind, false);
        // With cellPlainText set, readings drop the grid's markup such as <b> and <i>;
        // htmlLookingTextStaysAsTyped sets it back to empty to show the text unstripped.
        model.setPlainText(&cellPlainText);
    }
    // model.index takes the row first, so these helpers swap the arguments to keep the grid's
    // column, row order used everywhere else here.
    QString reading(int column, int row) const
    {
        return model.data(model.index(row, column), Qt::AccessibleTextRole).toString();
    }
    QString description(int column, int row) const
    {
        return model.data(model.index(row, column), Qt::AccessibleDescriptionRole).toString();
    }
};
} // namespace

class TestCellReading : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

private slots:
    // Each row gives a plan kind, a cell as column,row, text to type, and the reading and
    // description expected. A blank cell reads "empty", and an empty expected description means
    // the cell is neither a heading nor read-only.
    void cellsReadWithTheirHeadings_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QPoint>("cell");
        QTest::addColumn<QString>("text"); // typed into the cell first, unless empty
        QTest::addColumn<QString>("reading");
        QTest::addColumn<QString>("description");

        // The daily diary: days above, hours to the left, the half hour below each hour.
        QTest::newRow("diary hour") << int(dailydiary) << QPoint(1, 1) << "Dentist"
                                    << "MONDAY, 6:00: Dentist"
                                    << "";
        QTest::newRow("diary half hour") << int(dailydiary) << QPoint(1, 2) << ""
                                         << "MONDAY, 6:30: empty"
                                         << "";
        QTest::newRow("diary afternoon") << int(dailydiary) << QPoint(1, 15) << "Walk"
                                         << "MONDAY, 1:00: Walk"
                                         << "";
        // A check cell reads with its column heading "✓ column" and the hour of its row, and says
        // "ticked" when it holds checkMarkText().
        QTest::newRow("diary tick names its row")
            << int(dailydiary) << QPoint(2, 3) << QString(checkMarkText()) << "✓ column, 7:00: ticked"
            << "";
        QTest::newRow("diary heading") << int(dailydiary) << QPoint(1, 0) << ""
                                       << "MONDAY"
                                       << "heading";
        QTest::newRow("diary hour cell") << int(dailydiary) << QPoint(0, 3) << ""
                                         << "Hr: 7:00"
                                         << "read-only";
        // A merged block is read once, at its top-left cell (4,1); a cell that the merge covers,
        // such as (4,2), reads nothing and has no description.
        QTest::newRow("diary merged day once") << int(dailydiary) << QPoint(4, 1) << "Sunny"
                                               << "DIARY: Sunny"
                                               << "";
        QTest::newRow("diary covered") << int(dailydiary) << QPoint(4, 2) << ""
                                       << ""
                                       << "";
        // Grid markup is stripped and the entity is decoded, so "<b>Call</b> &amp; write" reads
        // "Call & write".
        QTest::newRow("diary notes markup read plain") << int(dailydiary) << QPoint(0, 30) << "<b>Call</b> &amp; write"
                                                       << "NOTES: Call & write"
                                                       << "";

        // A finance page: items are the rows' labels, amounts are not.
        QTest::newRow("budget amount") << int(monthlybudget) << QPoint(1, 1) << "12.35"
                                       << "Job 1, Amount: 12.35"
                                       << "";
        QTest::newRow("budget item") << int(monthlybudget) << QPoint(0, 1) << ""
                                     << "INCOME: Job 1"
                                     << "";
        QTest::newRow("budget second block") << int(monthlybudget) << QPoint(4, 2) << ""
                                             << "Entertainment, Amount: empty"
                                             << "";
        QTest::newRow("budget fixed expenses") << int(monthlybudget) << QPoint(0, 15) << "Rent"
                                               << "FIXED EXPENSES: Rent"
                                               << "";
        // A totals cell reads with its row label and heading, and its description is "read-only".
        QTest::newRow("budget total") << int(monthlybudget) << QPoint(4, 22) << ""
                                      << "Income, TOTALS: empty"
                                      << "read-only";

        // A checklist.
        QTest::newRow("to do item") << int(todolist) << QPoint(0, 3) << "Buy milk"
                                    << "TO DO LIST: Buy milk"
                                    << "";
        QTest::newRow("to do tick") << int(todolist) << QPoint(1, 1) << QString(checkMarkText()) << "✓ column: ticked"
                                    << "";
        QTest::newRow("to do empty tick") << int(todolist) << QPoint(2, 1) << ""
                                          << "✓ column: not ticked"
                                          << "";
        QTest::newRow("weekly schedule time") << int(weeklyschedule) << QPoint(2, 4) << "Swim"
                                              << "Monday, 6:30: Swim"
                                              << "";
    }

    void cellsReadWithTheirHeadings()
    {
        QFETCH(int, kind);
        QFETCH(QPoint, cell);
        QFETCH(QString, text);
        QFETCH(QString, reading);
        QFETCH(QString, description);
        Page page{tplantype(kind)};
        // With no text, the laid-out content stays as it is, so rows such as "diary heading" read
        // the page's own headings.
        if (!text.isEmpty())
            page.grid.setText(cell.x(), cell.y(), text);
        QCOMPARE(page.reading(cell.x(), cell.y()), reading);
        QCOMPARE(page.description(cell.x(), cell.y()), description);
    }

    void checkCellNamesTheItemBesideIt()
    {
        Page page(todolist);
        page.grid.setText(0, 2, QStringLiteral("Post <i>letters</i>"));
        // The check cell at (1,2) takes the item text from the cell beside it, with the <i> markup
        // removed, ahead of its column heading.
        QCOMPARE(page.reading(1, 2), QStringLiteral("Post letters, ✓ column: not ticked"));
    }

    void amountsBesideACellAreNotItsLabel()
    {
        Page page(yearlybudget);
        page.grid.setText(4, 3, QStringLiteral("100"));
        page.grid.setText(5, 3, QStringLiteral("20"));
        // Cell (5,3) reads with its row label from column 0 and its heading "May"; the 100 in
        // column 4 next to it does not become its label.
        QCOMPARE(page.reading(5, 3), page.grid.text(0, 3) + QStringLiteral(", May: 20"));
    }

    void htmlLookingTextStaysAsTyped()
    {
        // Only the grid's own markup is taken out; anything else reads as typed, never rendered.
        Page page(todolist);
        // In the expected reading the "<img src=x> " part is gone while the lone "<" in "1 < 2"
        // stays.
        page.grid.setText(0, 4, QStringLiteral("<img src=x> 1 < 2"));
        QCOMPARE(page.reading(0, 4), QStringLiteral("TO DO LIST: 1 < 2"));
        Page raw(todolist);
        // With the plain-text function cleared, tags are read exactly as typed.
        raw.model.setPlainText({});
        raw.grid.setText(0, 4, QStringLiteral("<b>bold</b>"));
        QCOMPARE(raw.reading(0, 4), QStringLiteral("TO DO LIST: <b>bold</b>"));
    }

    void germanDiaryReadsGermanDay()
    {
        // The German locale turns the day heading into MONTAG, while the hour still reads 6:00.
        Page page(dailydiary, QLocale(QLocale::German, QLocale::Germany));
        page.grid.setText(1, 1, QStringLiteral("Zahnarzt"));
        QCOMPARE(page.reading(1, 1), QStringLiteral("MONTAG, 6:00: Zahnarzt"));
    }

    void emptyPageReadsNothing()
    {
        PageGrid grid;
        PageTableModel model(&grid);
        // QAbstractItemModelTester checks the model's consistency over a grid that has no rows.
        // The free functions then give empty strings for any cell, including (3,3), which lies
        // outside the empty grid.
        QAbstractItemModelTester tester(&model);
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(cellReading(grid, 0, 0), QString());
        QCOMPARE(cellReadingDescription(grid, 3, 3), QString());
    }

    void everyCellOfEveryPageReadsQuickly()
    {
        // Readings are made when a screen reader asks; a whole page of them stays cheap.
        for (int kind = 0; kind < kPlanKindCount; ++kind) {
            Page page{tplantype(kind)};
            QAbstractItemModelTester tester(&page.model);
            QElapsedTimer timer;
            timer.start();
            for (int row = 0; row < page.grid.rowCount(); ++row)
                for (int column = 0; column < page.grid.columnCount(); ++column)
                    page.reading(column, row);
            // Each page must be read in under 500 ms; the plan kind number is the failure message.
            QVERIFY2(timer.elapsed() < 500, qPrintable(QString::number(kind)));
        }
    }
};

// QTEST_GUILESS_MAIN runs the tests on a QCoreApplication, since only the model and the grid are
// used.
QTEST_GUILESS_MAIN(TestCellReading)
#include "tst_cellreading.moc"
