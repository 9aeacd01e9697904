// Editing a page as a person does: typing into cells, the keys that end an
// edit, formatting and its undo, messages that take the focus from an open
// editor, and keys on cells that take no typing.
#include "journey.h"

#include <editing/markup/links.h>
#include <editing/rtf/rtf.h>
#include <support/pagehelpers.h>
#include <support/testenv.h>
#include <ui/grid/griddelegate.h>
#include <ui/platform/colourcontrast.h>
#include <ui/platform/desktoplook.h>

#include <QLabel>
#include <QScopeGuard>

using namespace dayloom;
using namespace dayloom::journey;

namespace {

QStringList pageTexts(const PageGrid &grid)
{
    QStringList texts;
    for (int column = 0; column < grid.columnCount(); ++column)
        for (int row = 0; row < grid.rowCount(); ++row)
            texts.append(grid.text(column, row));
    return texts;
}

// The diary's notes cells hold rich text; this is what a person reads in them.
QString shownText(const PageGrid &grid, int column, int row)
{
    return richCellPlainText(grid.text(column, row)).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

class TestEditingJourneys : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

private slots:
    // A message that takes the focus from an open editor: the person answers
    // it and goes on typing in the same editor, the typed text kept.
    void aLinkMessageLeavesTheEditorToGoOn_data()
    {
        QTest::addColumn<bool>("rich");
        QTest::addColumn<bool>("selectFirst");
        QTest::addColumn<QString>("message");
        QTest::newRow("plain, nothing selected") << false << false << msgNoTextSelected();
        QTest::newRow("plain, not a URL") << false << true << msgSelectionNotLinkable();
        QTest::newRow("rich, nothing selected") << true << false << msgNoTextSelected();
        QTest::newRow("rich, not a URL") << true << true << msgSelectionNotLinkable();
    }
    void aLinkMessageLeavesTheEditorToGoOn()
    {
        QFETCH(bool, rich);
        QFETCH(bool, selectFirst);
        QFETCH(QString, message);
        MainWindow window;
        QVERIFY(started(window));
        GridView &view = grid(window);
        const PageGrid &page = window.session().grid();
        const QPoint cell = rich ? QPoint(0, 30) : plainCell(view);
        clickCell(view, cell.x(), cell.y());
        type(QStringLiteral("a b"));
        QVERIFY(view.openEditor());
        if (selectFirst)
            press(Qt::Key_Home, Qt::ShiftModifier);

        Dialogs dialogs;
        dialogs.click(QMessageBox::Ok);
        press(Qt::Key_L, Qt::ControlModifier);
        QVERIFY(dialogs.finished());
        QCOMPARE(dialogs.texts(), QStringList{message});

        press(Qt::Key_Home);
        type(QStringLiteral("x"));
        press(Qt::Key_End);
        type(QStringLiteral("y"));
        clickCell(view, 1, 5); // leaves the cell, as a person does
        QCOMPARE(rich ? shownText(page, cell.x(), cell.y()) : page.text(cell.x(), cell.y()), QStringLiteral("xa by"));
        QVERIFY(page.isModified());
    }

    // A merged cell selected by a click: the commands act on it alone, not on
    // the cells beside it.
    void commandsOnAMergedCellLeaveItsNeighbours()
    {
        MainWindow window;
        QVERIFY(started(window));
        window.actions().plans[entertainingplanner]->trigger();
        GridView &view = grid(window);
        const PageGrid &page = window.session().grid();
        QVERIFY(page.isCovered(1, 5)); // the dish spans four columns
        const std::pair<int, const char *> row[] = {{0, "Lasagne"}, {4, "Blue bowl"}, {5, "40 min"}};
        for (const auto &[column, text] : row) {
            clickCell(view, column, 5);
            type(QString::fromUtf8(text));
            press(Qt::Key_Tab);
        }
        clickCell(view, 0, 5);
        press(Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(page.text(0, 5), QStringLiteral("<b>Lasagne</b>"));
        QCOMPARE(page.text(4, 5), QStringLiteral("Blue bowl"));
        QCOMPARE(page.text(5, 5), QStringLiteral("40 min"));

        press(Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(page.text(0, 5), QString());
        QCOMPARE(page.text(4, 5), QStringLiteral("Blue bowl"));
        QCOMPARE(page.text(5, 5), QStringLiteral("40 min"));
        // The columns the dish covers stay in the copy, so a paste puts it back in place.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Lasagne\t\t\t"));
        window.session().grid().setModified(false);
    }

    // Esc in a multi-line editor ends the edit and keeps the text; in a
    // one-line editor it still cancels.
    void escapeKeepsTheNotesAndCancelsALine_data()
    {
        QTest::addColumn<QPoint>("cell");
        QTest::addColumn<bool>("kept");
        QTest::newRow("diary notes") << QPoint(0, 30) << true;
        QTest::newRow("side notes") << QPoint(4, 1) << true;
        QTest::newRow("one line") << QPoint(-1, -1) << false;
    }
    void escapeKeepsTheNotesAndCancelsALine()
    {
        QFETCH(QPoint, cell);
        QFETCH(bool, kept);
        MainWindow window;
        QVERIFY(started(window));
        GridView &view = grid(window);
        const PageGrid &page = window.session().grid();
        if (cell.x() < 0)
            cell = plainCell(view);
        clickCell(view, cell.x(), cell.y());
        type(QStringLiteral("Dear"));
        press(Qt::Key_Return);
        if (kept) { // Enter is a line break in the notes: the edit goes on
            QVERIFY(view.openEditor());
            type(QStringLiteral("diary"));
        }
        press(Qt::Key_Escape);
        QVERIFY(!view.openEditor());
        if (!kept) {
            // The line was stored by Enter; a new edit cancelled by Esc leaves it so.
            clickCell(view, cell.x(), cell.y());
            type(QStringLiteral("gone"));
            press(Qt::Key_Escape);
            QCOMPARE(page.text(cell.x(), cell.y()), QStringLiteral("Dear"));
            window.session().grid().setModified(false);
            return;
        }
        QCOMPARE(shownText(page, cell.x(), cell.y()), QStringLiteral("Dear\ndiary"));
        QVERIFY(page.isModified());
        // Undo takes the whole edit back, Redo brings it again.
        press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(page.text(cell.x(), cell.y()), QString());
        press(Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(shownText(page, cell.x(), cell.y()), QStringLiteral("Dear\ndiary"));
        window.session().grid().setModified(false);
    }

    // Formatting is a step of the undo history like typing, in the editor and on whole cells.
    void undoAndRedoKeepFormatting_data()
    {
        QTest::addColumn<bool>("inEditor");
        QTest::newRow("in the editor") << true;
        QTest::newRow("on the cell") << false;
    }
    void undoAndRedoKeepFormatting()
    {
        QFETCH(bool, inEditor);
        MainWindow window;
        QVERIFY(started(window));
        GridView &view = grid(window);
        const PageGrid &page = window.session().grid();
        const QPoint cell = plainCell(view);
        clickCell(view, cell.x(), cell.y());
        type(QStringLiteral("abc"));
        if (inEditor) {
            press(Qt::Key_Home, Qt::ShiftModifier);
        } else {
            press(Qt::Key_Return);
            clickCell(view, cell.x(), cell.y());
        }
        press(Qt::Key_B, Qt::ControlModifier);
        press(Qt::Key_Z, Qt::ControlModifier);
        if (!inEditor)
            QCOMPARE(page.text(cell.x(), cell.y()), QStringLiteral("abc"));
        press(Qt::Key_R, Qt::ControlModifier);
        if (inEditor)
            press(Qt::Key_Return);
        QCOMPARE(page.text(cell.x(), cell.y()), QStringLiteral("<b>abc</b>"));
        window.session().grid().setModified(false);
    }

    // Keys typed on a heading go nowhere: no jump to a cell starting with that letter.
    void typingOnAHeadingChangesNothing()
    {
        MainWindow window;
        QVERIFY(started(window));
        window.actions().plans[travelchecklist]->trigger();
        GridView &view = grid(window);
        const PageGrid &page = window.session().grid();
        QCOMPARE(page.text(0, 0), QStringLiteral("CLOTHES"));
        const QStringList before = pageTexts(page);
        clickCell(view, 0, 0);
        type(QStringLiteral("Milk"));
        press(Qt::Key_Return);
        QCOMPARE(pageTexts(page), before);
        QCOMPARE(view.currentIndex(), view.model()->index(0, 0));
        QVERIFY(!page.isModified());
    }

    // Delete on an empty cell that takes no typing changes nothing, so no save prompt follows.
    void deleteOnAnEmptySpacerLeavesThePageUnmodified()
    {
        MainWindow window;
        QVERIFY(started(window));
        GridView &view = grid(window);
        const PageGrid &page = window.session().grid();
        QPoint spacer(-1, -1);
        for (int column = 0; column < page.columnCount() && spacer.x() < 0; ++column)
            for (int row = 0; row < page.rowCount() && spacer.x() < 0; ++row)
                if (page.kind(column, row) == CellKind::ReadOnly && page.text(column, row).isEmpty() &&
                    !page.isCovered(column, row))
                    spacer = QPoint(column, row);
        QVERIFY(spacer.x() >= 0);
        clickCell(view, spacer.x(), spacer.y());
        press(Qt::Key_Delete);
        QVERIFY(!page.isModified());
        window.actions().deleteCell->trigger();
        QVERIFY(!page.isModified());
    }

    // A list typed item by item: Enter stores the item and moves on as Tab does on that page.
    void enterMovesOnAsTabDoes_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<QList<QPoint>>("cells");
        QTest::newRow("shopping list, down the column")
            << int(shoppinglist) << QPoint(0, 1) << QList<QPoint>{{0, 1}, {0, 2}, {0, 3}};
        QTest::newRow("maintenance plan, along the row")
            << int(maintenanceplan) << QPoint(0, 1) << QList<QPoint>{{0, 1}, {1, 1}, {2, 1}};
    }
    void enterMovesOnAsTabDoes()
    {
        QFETCH(int, kind);
        QFETCH(QPoint, start);
        QFETCH(QList<QPoint>, cells);
        MainWindow window;
        QVERIFY(started(window));
        window.actions().plans[kind]->trigger();
        GridView &view = grid(window);
        const PageGrid &page = window.session().grid();
        clickCell(view, start.x(), start.y());
        const QStringList items{"Apples", "Bananas", "Spinach"};
        for (const QString &item : items) {
            type(item);
            press(Qt::Key_Return);
        }
        for (int i = 0; i < items.size(); ++i)
            QCOMPARE(page.text(cells[i].x(), cells[i].y()), items[i]);
        window.session().grid().setModified(false);
    }

    // A shopping list typed item by item with Enter: the Enter after the
    // Frozen section's seventh row once landed on the "Drink" heading and the
    // eighth item vanished. Every item is kept, the eighth goes into the next
    // section, and no heading takes a letter.
    void aListTypedPastTheEndOfASectionKeepsEveryItem()
    {
        MainWindow window;
        QVERIFY(started(window));
        window.actions().plans[shoppinglist]->trigger();
        GridView &view = grid(window);
        const PageGrid &page = window.session().grid();
        QCOMPARE(page.text(2, 0), QStringLiteral("Frozen"));
        QCOMPARE(page.text(2, 8), QStringLiteral("Drink"));
        clickCell(view, 2, 1);
        const QStringList items{"Peas",      "Chips",   "Ice cream", "Fish fingers", "Pizza",
                                "Sweetcorn", "Berries", "Lollies",   "Orange juice"};
        for (const QString &item : items) {
            type(item);
            press(Qt::Key_Return);
        }
        QCOMPARE(page.text(2, 8), QStringLiteral("Drink"));
        QStringList kept;
        for (int row = 1; row <= 10; ++row)
            if (row != 8)
                kept << page.text(2, row);
        QCOMPARE(kept, items);
        QCOMPARE(view.currentIndex(), view.model()->index(11, 2));

        // Tab back from there passes the heading the same way.
        press(Qt::Key_Escape);
        clickCell(view, 2, 9);
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(view.currentIndex(), view.model()->index(7, 2));
        window.session().grid().setModified(false);
    }

    // Typing on a cell that takes no typing says so in the status line and
    // changes nothing; the next click on a cell that takes it goes on as usual.
    void typingOnAHeadingSaysSoAndLosesNothing_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QPoint>("cell");
        QTest::addColumn<QString>("said");
        QTest::newRow("shopping list heading") << int(shoppinglist) << QPoint(2, 8) << "A heading cannot be typed into";
        QTest::newRow("monthly budget total")
            << int(monthlybudget) << QPoint(4, 22) << "This cell cannot be typed into";
        QTest::newRow("action plan check mark") << int(actionplan) << QPoint(1, 2) << "A check-mark cell is ticked";
    }
    void typingOnAHeadingSaysSoAndLosesNothing()
    {
        QFETCH(int, kind);
        QFETCH(QPoint, cell);
        QFETCH(QString, said);
        MainWindow window;
        QVERIFY(started(window));
        window.actions().plans[kind]->trigger();
        GridView &view = grid(window);
        const PageGrid &page = window.session().grid();
        const QStringList before = pageTexts(page);
        const auto *status = window.findChild<QLabel *>(QStringLiteral("statuspanel1"));
        QVERIFY(status);
        view.scrollTo(view.model()->index(cell.y(), cell.x()));
        view.setCurrentIndex(view.model()->index(cell.y(), cell.x()));
        type(QStringLiteral("Milk"));
        QVERIFY2(status->text().contains(said), qPrintable(status->text()));
        QVERIFY(status->text().contains(QStringLiteral("nothing was entered")));
        QCOMPARE(pageTexts(page), before);
        QVERIFY(!page.isModified());
        QCOMPARE(view.currentIndex(), view.model()->index(cell.y(), cell.x()));
    }

    // Del on a block of cells cleared only the current one, and no Undo brought
    // it back. Del and Edit > Delete clear every cell of the block that takes
    // typing, the totals count again, and one Ctrl+Z brings all back.
    void deleteClearsTheBlockAsOneStep_data()
    {
        QTest::addColumn<bool>("menu");
        QTest::newRow("Del key") << false;
        QTest::newRow("Edit > Delete") << true;
    }
    void deleteClearsTheBlockAsOneStep()
    {
        QFETCH(bool, menu);
        MainWindow window;
        QVERIFY(started(window));
        window.actions().plans[monthlybudget]->trigger();
        GridView &view = grid(window);
        const PageGrid &page = window.session().grid();
        const QPoint income(4, 22); // the income total
        clickCell(view, 1, 1);
        for (const QString &amount : {QStringLiteral("100"), QStringLiteral("250")}) {
            type(amount);
            press(Qt::Key_Return);
        }
        press(Qt::Key_Escape);
        QVERIFY(page.text(income.x(), income.y()).contains(QStringLiteral("350")));
        const QString totalBefore = page.text(income.x(), income.y());
        const QStringList names{page.text(0, 1), page.text(0, 2)};
        QVERIFY(!names[0].isEmpty() && !names[1].isEmpty());

        // The names and amounts of two rows, and the heading above them.
        clickCell(view, 0, 0);
        clickCell(view, 1, 2, Qt::ShiftModifier);
        if (menu)
            window.actions().deleteCell->trigger();
        else
            press(Qt::Key_Delete);
        QCOMPARE(page.text(0, 0), QStringLiteral("INCOME"));
        for (int row = 1; row <= 2; ++row) {
            QVERIFY(page.text(0, row).isEmpty());
            QVERIFY(page.text(1, row).isEmpty());
        }
        QVERIFY(!page.text(income.x(), income.y()).contains(QStringLiteral("350")));
        QVERIFY(page.isModified());

        press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE((QStringList{page.text(0, 1), page.text(0, 2)}), names);
        QCOMPARE(page.text(1, 1), QStringLiteral("100"));
        QCOMPARE(page.text(1, 2), QStringLiteral("250"));
        QCOMPARE(page.text(income.x(), income.y()), totalBefore);
        // One step: the next Undo takes back the typing, the last amount first.
        press(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(page.text(1, 2).isEmpty());
        QCOMPARE(page.text(1, 1), QStringLiteral("100"));
        window.session().grid().setModified(false);
    }

    // Underlined, struck-out, highlighted and linked words typed into the
    // diary stay in their cell when the window is drawn again: the lines were
    // once drawn a row lower and far to the right.
    void markedUpWordsStayInTheirCellWhenDrawnAgain()
    {
        MainWindow window;
        QVERIFY(started(window));
        GridView &view = grid(window);
        const QPoint cell =
            typeIntoFirstCell(window, QStringLiteral("Pay <u>rent</u> <s>old</s> <hi>now</hi> <a href=\"x\">bank</a>"));
        press(Qt::Key_Escape);
        QCOMPARE(window.session().grid().text(cell.x(), cell.y()).left(12), QStringLiteral("Pay <u>rent<"));
        const QRect typed = view.visualRect(view.model()->index(cell.y(), cell.x()));
        // Below the cell, as far right as the page goes: rows nobody typed into.
        const QRect below(view.viewport()->mapTo(&window, QPoint(typed.left(), typed.bottom() + 2)),
                          QSize(view.viewport()->width() - typed.left(), 3 * typed.height()));
        const QRect inside(view.viewport()->mapTo(&window, typed.topLeft()), typed.size());
        const auto ink = [](const QImage &image, const QRect &area) {
            int n = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    n += image.pixelColor(x, y).lightness() < 100 ? 1 : 0;
            return n;
        };
        // Drawn twice: the second time from the glyphs the first kept.
        window.grab();
        const QImage shown = window.grab().toImage();
        QVERIFY(ink(shown, inside) > 50);
        QCOMPARE(ink(shown, below), 0);
        window.session().grid().setModified(false);
    }

    // A web address typed into the diary's notes looks like a link once the
    // editor closes (underlined, in the palette's link colour made readable on
    // the cell, light and dark), and the pointer resting on it shows its
    // target in the status line. "Show URLs" off, it is plain text.
    void aLinkInTheNotesShowsAsALinkAndItsTarget_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("formatted");
        QTest::newRow("light") << false << false;
        QTest::newRow("dark") << true << false;
        QTest::newRow("light, formatted") << false << true;
        QTest::newRow("dark, formatted") << true << true;
    }
    void aLinkInTheNotesShowsAsALinkAndItsTarget()
    {
        QFETCH(bool, dark);
        QFETCH(bool, formatted);
        startAfresh(m_env.planFolder()); // "Show URLs" on, as it starts
        const QPalette before = QApplication::palette();
        const auto restore = qScopeGuard([before] { QApplication::setPalette(before); });
        if (dark)
            QApplication::setPalette(darkPalette());
        MainWindow window;
        QVERIFY(started(window));
        GridView &view = grid(window);
        const QString target = QStringLiteral("https://example.org/plan");
        clickCell(view, 4, 1);
        type(QStringLiteral("Agenda at ") + target + QStringLiteral(" today"));
        if (formatted) {
            press(Qt::Key_Home, Qt::ShiftModifier);
            press(Qt::Key_B, Qt::ControlModifier);
        }
        press(Qt::Key_Escape);
        QVERIFY(!view.openEditor());
        QCOMPARE(isRtf(window.session().grid().text(4, 1)), formatted);
        clickCell(view, 1, 5);

        const QRect cell = view.visualRect(view.model()->index(1, 4));
        const auto underline = [&] {
            // The longest run of one colour along a pixel row of the cell's text, off its background.
            const QImage image = view.viewport()->grab().toImage();
            // The cell's background: the colour most of its visible pixels have.
            QHash<QRgb, int> counts;
            const QRect visible = cell & image.rect();
            for (int y = visible.top(); y <= visible.bottom(); ++y)
                for (int x = visible.left(); x <= visible.right(); ++x)
                    ++counts[image.pixel(x, y)];
            const QColor background = QColor::fromRgb(
                std::max_element(counts.keyValueBegin(), counts.keyValueEnd(),
                                 [](const auto &a, const auto &b) { return a.second < b.second; })
                    ->first);
            struct Run {
                int length = 0;
                QPoint middle;
                QColor colour;
                QColor background;
            } best;
            for (int y = cell.top() + 2; y < std::min(cell.top() + 60, cell.bottom()); ++y) {
                int length = 0;
                for (int x = cell.left() + 2; x < cell.right() - 2; ++x) {
                    const QColor here = image.pixelColor(x, y);
                    const bool same = here == image.pixelColor(x - 1, y) && here != background;
                    length = same ? length + 1 : 0;
                    if (length > best.length)
                        best = {length, QPoint(x - length / 2, y), here, background};
                }
            }
            return best;
        };
        const auto shown = underline();
        // The address is some 150 pixels wide; the words around it leave no such line.
        QVERIFY2(shown.length > 80, qPrintable(QString::number(shown.length)));
        QVERIFY2(contrast(shown.colour, shown.background) >= 4.5,
                 qPrintable(shown.colour.name() + QLatin1String(" on ") + shown.background.name()));
        const QColor link = view.palette().color(QPalette::Link);
        QVERIFY2(std::abs(shown.colour.hslHue() - link.hslHue()) <= 12,
                 qPrintable(shown.colour.name() + QLatin1String(" for ") + link.name()));
        QCOMPARE(GridDelegate::isDark(view.palette()), dark);

        auto *status = window.findChild<QLabel *>(QStringLiteral("statuspanel1"));
        QVERIFY(status);
        QTest::mouseMove(view.viewport(), QPoint(cell.left() + 2, cell.bottom() - 2));
        QTest::mouseMove(view.viewport(), shown.middle - QPoint(0, 4));
        QTRY_COMPARE(status->text().trimmed(), target);

        // Without "Show URLs" the address is text like the rest.
        SessionOptions options = window.session().options();
        options.showurls = false;
        window.session().setOptions(options);
        QVERIFY(underline().length < 40);
        QVERIFY(view.linkAt(shown.middle - QPoint(0, 4)).isEmpty());
        options.showurls = true; // the window stores its options as it closes
        window.session().setOptions(options);
        window.session().grid().setModified(false);
    }
};

QTEST_MAIN(TestEditingJourneys)
#include "tst_editingjourneys.moc"
