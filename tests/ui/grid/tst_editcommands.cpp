// The Edit commands on a live page: formatting in each mode, the clipboard, Delete, undo and redo, and rich
// diary notes across save and load.
#include <editing/cellundohistory.h>
#include <editing/clipboardtext.h>
#include <editing/markup/links.h>
#include <editing/rtf/rtf.h>
#include <pages/pagetablemodel.h>
#include <planner/plandates.h>
#include <support/gridviewfixture.h>
#include <support/pagehelpers.h>
#include <support/testenv.h>
#include <ui/grid/celleditor.h>
#include <ui/grid/editcommands.h>
#include <ui/grid/griddelegate.h>
#include <ui/shell/mainactions.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextImageFormat>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace dayloom;

namespace {

// A grid fixture with its own EditCommands; the base is constructed before this member, so the
// view, session and messages the commands bind to already exist.
struct Page : test::GridFixture {
    explicit Page(const QString &folder) : GridFixture(folder), commands(*view, *session, messages) {}
    EditCommands commands;

    // Makes the cell current, starts editing it and returns the open editor as a line edit;
    // qobject_cast yields null when the cell opens another kind of editor, so callers check the
    // result.
    QLineEdit *openLine(int column, int row)
    {
        makeCurrent(column, row);
        view->edit(index(column, row));
        return qobject_cast<QLineEdit *>(view->openEditor());
    }
    // Like openLine, for the rich notes editor; null when the cell does not open a RichCellEditor.
    RichCellEditor *openRich(int column, int row)
    {
        makeCurrent(column, row);
        view->edit(index(column, row));
        return qobject_cast<RichCellEditor *>(view->openEditor());
    }
    // Takes column before row; the current cell is set first, then ClearAndSelect replaces any
    // earlier selection with the rectangle between the two corners, both included.
    void select(int left, int top, int right, int bottom)
    {
        makeCurrent(left, top);
        view->selectionModel()->select(QItemSelection(index(left, top), index(right, bottom)),
                                       QItemSelectionModel::ClearAndSelect);
    }
    // A plain edit finished the way a user finishes it.
    void typeInto(int column, int row, const QString &text)
    {
        QLineEdit *line = openLine(column, row);
        // A failed QVERIFY returns from this helper only; the failure still counts against the
        // calling test.
        QVERIFY(line);
        // Selecting first makes the typed text replace whatever the cell held.
        line->selectAll();
        QTest::keyClicks(line, text);
        QTest::keyClick(line, Qt::Key_Tab);
        // Tab stored the text and opened the next cell's editor; leave that one untouched.
        QTRY_VERIFY(view->openEditor() && view->openEditor() != line);
        // Escape closes that next editor without storing anything, so each call leaves exactly one
        // edit behind.
        QTest::keyClick(view->openEditor(), Qt::Key_Escape);
        QVERIFY(!view->openEditor());
    }
};

// Messages during which the cell editor goes away, as when the page is built again meanwhile.
class ClosingMessages final : public Messages {
public:
    // Every info message also closes the grid's editors and destroys them before returning, and
    // every question is declined.
    explicit ClosingMessages(GridView &view) : m_view(view) {}
    void ShowInfo(const QString &message, const QString & = {}) override
    {
        shown.append(message);
        m_view.hideEditors();
        // DeferredDelete events are the pending deleteLater calls; sending them now destroys the
        // editor widget inside ShowInfo instead of at the next turn of the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    bool AskVerify(const QString &, const QString & = {}) override { return false; }
    // Questions answer no, or cancel where cancel is offered.
    int AskVerifyCancel(const QString &, const QString & = {}) override { return mrCancel; }
    QStringList shown;

private:
    GridView &m_view;
};

// QTextCursor::charFormat gives the format of the character before the cursor, so the cursor goes
// one past the position to read the character at it; in "one two", position 4 reads the "t".
bool isBoldAt(const QTextDocument &doc, int position)
{
    // The cursor only reads, but its constructor takes a non-const document.
    QTextCursor cursor(const_cast<QTextDocument *>(&doc));
    cursor.setPosition(position + 1);
    return cursor.charFormat().fontWeight() >= QFont::Bold;
}

} // namespace

class TestEditCommands : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

    // Each test gets a page of its own, built as the given kind in the environment's plan folder.
    std::unique_ptr<Page> page(tplantype kind)
    {
        auto p = std::make_unique<Page>(m_env.planFolder());
        p->build(kind);
        return p;
    }

private slots:
    void wholeCellFormattingSkipsHeadingsAndIsAnUndoStep()
    {
        auto p = page(todolist);
        const QString heading = p->grid().text(0, 0);
        QCOMPARE(p->grid().kind(0, 0), CellKind::Heading);
        p->grid().setText(0, 1, QStringLiteral("x"));
        p->grid().setText(0, 2, QStringLiteral("a <b>b</b> c"));
        // Cleared so the check below proves the command itself marked the page.
        p->grid().setModified(false);
        p->select(0, 0, 0, 2);
        p->commands.bold();
        QCOMPARE(p->grid().text(0, 0), heading);
        QCOMPARE(p->grid().text(0, 1), QStringLiteral("<b>x</b>"));
        // Whole-cell bold drops tags already inside the cell and wraps all of it once: "a <b>b</b>
        // c" becomes "<b>a b c</b>".
        QCOMPARE(p->grid().text(0, 2), QStringLiteral("<b>a b c</b>"));
        QVERIFY(p->grid().isModified());
        // One step for the whole selection, undone and redone as a whole.
        QCOMPARE(p->commands.undoHistory().stack().count(), 1);
        p->commands.undo();
        QCOMPARE(p->grid().text(0, 1), QStringLiteral("x"));
        QCOMPARE(p->grid().text(0, 2), QStringLiteral("a <b>b</b> c"));
        p->commands.redo();
        QCOMPARE(p->grid().text(0, 2), QStringLiteral("<b>a b c</b>"));
        // Bold on a cell that is already wholly bold takes the tags off again: "<b>x</b>" goes
        // back to "x".
        p->select(0, 1, 0, 1);
        p->commands.bold();
        QCOMPARE(p->grid().text(0, 1), QStringLiteral("x"));
    }

    void aMessageThatOutlivesItsEditorIsSurvived_data()
    {
        QTest::addColumn<bool>("rich");
        QTest::newRow("plain") << false;
        QTest::newRow("rich") << true;
    }
    void aMessageThatOutlivesItsEditorIsSurvived()
    {
        QFETCH(bool, rich);
        auto p = page(dailydiary);
        ClosingMessages closing(*p->view);
        EditCommands commands(*p->view, *p->session, closing);
        if (rich)
            QVERIFY(p->openRich(0, 30));
        else
            QVERIFY(p->openLine(1, 1));
        commands.insertLink(); // nothing selected: a message, and the editor is gone after it
        QCOMPARE(closing.shown, QStringList{msgNoTextSelected()});
        // The row passes when the command returns normally after its editor was destroyed during
        // the message and no editor is left open.
        QVERIFY(!p->view->openEditor());
    }

    void wholeCellTagsLeaveRichNotesAlone()
    {
        auto p = page(dailydiary);
        const QString rtf = QStringLiteral("{\\rtf1\\ansi {\\b notes}\\par}");
        p->grid().setText(0, 30, rtf);
        p->select(0, 30, 0, 30);
        p->commands.bold();
        p->commands.growText();
        // An RTF cell is skipped by whole-cell tagging, so it keeps every byte after both bold and
        // grow.
        QCOMPARE(p->grid().text(0, 30), rtf);
    }

    void plainEditorWrapsTheSelection_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("result");
        // Selections are on "word next": start and length pick characters, and length 0 only
        // places the cursor. Underline over "word " (0, 5) wraps "word" and leaves the blank after
        // the closing tag.
        QTest::newRow("underline leaves the blank outside") << "underline" << 0 << 5 << "<u>word</u> next";
        // With no selection an empty pair goes in at the cursor, here position 4.
        QTest::newRow("nothing selected: an empty pair") << "bold" << 4 << 0 << "word<b></b> next";
        QTest::newRow("grow text") << "grow" << 5 << 4 << "word <font size=2>next</font>";
        QTest::newRow("highlight") << "highlight" << 5 << 4 << "word <hi>next</hi>";
        // The link takes the selected text as its own address.
        QTest::newRow("link") << "link" << 5 << 4 << "word <a href=\"next\">next</a>";
    }
    void plainEditorWrapsTheSelection()
    {
        QFETCH(QString, command);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, result);
        auto p = page(todolist);
        p->grid().setText(0, 1, QStringLiteral("word next"));
        // Cleared so the modified check proves that editing inside the open editor marks the page.
        p->grid().setModified(false);
        QLineEdit *line = p->openLine(0, 1);
        QVERIFY(line);
        if (length > 0)
            line->setSelection(start, length);
        else
            line->setCursorPosition(start);
        // Maps each row's command name to the EditCommands member to call; the next line calls it
        // through the member pointer on the page's commands.
        const QHash<QString, void (EditCommands::*)()> commands{{QStringLiteral("underline"), &EditCommands::underline},
                                                                {QStringLiteral("bold"), &EditCommands::bold},
                                                                {QStringLiteral("grow"), &EditCommands::growText},
                                                                {QStringLiteral("highlight"), &EditCommands::highlight},
                                                                {QStringLiteral("link"), &EditCommands::insertLink}};
        (p->commands.*commands.value(command))();
        QCOMPARE(line->text(), result);
        // The selection is gone once the tags are written.
        QVERIFY(!line->hasSelectedText());
        QVERIFY(p->grid().isModified());
        // The editor's own undo takes the change back.
        line->undo();
        QCOMPARE(line->text(), QStringLiteral("word next"));
    }

    // A ShortcutOverride the line edit accepts would keep the key for itself; left unaccepted, the
    // key goes on to the window's shortcuts, checked here for Ctrl+U, Ctrl+K and Ctrl+B.
    void formattingShortcutsReachTheWindowFromAnEditor()
    {
        // On X11 desktops a line editor takes Ctrl+U (delete the line) and Ctrl+K (delete to its end) itself.
        auto p = page(todolist);
        QLineEdit *line = p->openLine(0, 1);
        QVERIFY(line);
        for (const int key : {Qt::Key_U, Qt::Key_K, Qt::Key_B}) {
            QKeyEvent shortcut(QEvent::ShortcutOverride, key, Qt::ControlModifier);
            QApplication::sendEvent(line, &shortcut);
            QVERIFY(!shortcut.isAccepted());
        }
    }

    void richEditorFormatsByAttributesAndLiteralTags()
    {
        auto p = page(dailydiary);
        p->grid().setText(0, 30, QStringLiteral("one two"));
        p->grid().setModified(false);
        RichCellEditor *rich = p->openRich(0, 30);
        QVERIFY(rich);
        // A cursor on the editor's document selects positions 4 to 7, the word "two", and
        // setTextCursor makes it the editor's selection.
        QTextCursor cursor(rich->document());
        cursor.setPosition(4);
        cursor.setPosition(7, QTextCursor::KeepAnchor);
        rich->setTextCursor(cursor);

        // Highlight does nothing there, not even mark the page.
        p->commands.highlight();
        QCOMPARE(rich->toPlainText(), QStringLiteral("one two"));
        QVERIFY(!p->grid().isModified());

        QSignalSpy pressed(&p->commands, &EditCommands::richStyleChanged);
        // In the rich editor bold sets the character format, so only "two" from position 4 on
        // becomes bold and the text gains no tags.
        p->commands.bold();
        QVERIFY(isBoldAt(*rich->document(), 4));
        QVERIFY(!isBoldAt(*rich->document(), 0));
        QVERIFY(p->grid().isModified());
        QVERIFY(!pressed.isEmpty());
        // The latest richStyleChanged carries true as its first argument: the selection is now
        // bold.
        QCOMPARE(pressed.last().at(0).toBool(), true);

        cursor = rich->textCursor();
        cursor.setPosition(0);
        cursor.setPosition(3, QTextCursor::KeepAnchor);
        rich->setTextCursor(cursor);
        // Strike-out sets no attribute here: its tags are put into the text literally around
        // "one".
        p->commands.strikeOut();
        QCOMPARE(rich->toPlainText(), QStringLiteral("<s>one</s> two"));
        // Ending the edit stores the document in the cell as RTF.
        p->view->endEdit();
        QVERIFY(isRtf(p->grid().text(0, 30)));
    }

    void dateEditorTakesNoFormatting()
    {
        auto p = page(personalgoals);
        QModelIndex date;
        // Scans row by row for the first cell whose EditorRole says Date; break leaves the column
        // loop, and the row loop stops once the index is valid.
        for (int row = 0; row < p->grid().rowCount() && !date.isValid(); ++row) {
            for (int column = 0; column < p->grid().columnCount(); ++column) {
                if (p->index(column, row).data(EditorRole).toInt() == int(EditorKind::Date)) {
                    date = p->index(column, row);
                    break;
                }
            }
        }
        QVERIFY(date.isValid());
        p->grid().setModified(false);
        p->openLine(date.column(), date.row())->setText(QStringLiteral("1/2/2027"));
        // openEditor reports which kind of editor is open, here the date editor.
        QCOMPARE(p->commands.openEditor(), OpenEditor::Date);
        p->commands.bold();
        p->commands.insertLink();
        QCOMPARE(qobject_cast<QLineEdit *>(p->view->openEditor())->text(), QStringLiteral("1/2/2027"));
        QVERIFY(!p->grid().isModified());
        // Neither command changes the text, marks the page or shows a message, not even the one
        // for an empty selection.
        QVERIFY(p->messages.shown().isEmpty());
    }

    void pressedStateFollowsTheRichSelectionOnTheToolbarOnly()
    {
        auto p = page(dailydiary);
        QObject owner;
        // The actions are parented to a local owner, so they live exactly as long as this test.
        MainActions actions(&owner);
        QToolBar toolbar;
        actions.buildToolBar(&toolbar);
        toolbar.show();
        p->commands.connectActions(actions);
        // connectActions ties the window's actions to these commands; buttonFor gives the toolbar
        // entry standing for the bold action.
        auto *boldButton = qobject_cast<QToolButton *>(toolbar.widgetForAction(actions.buttonFor(actions.bold)));
        QVERIFY(boldButton);

        p->grid().setText(0, 30, QStringLiteral("{\\rtf1\\ansi plain {\\b strong}\\par}"));
        RichCellEditor *rich = p->openRich(0, 30);
        QVERIFY(rich);
        QTextCursor cursor(rich->document());
        // Positions 6 to 12 select "strong", which the RTF set in bold.
        cursor.setPosition(6);
        cursor.setPosition(12, QTextCursor::KeepAnchor);
        rich->setTextCursor(cursor);
        QVERIFY(boldButton->isChecked());
        // The pressed state shows on the toolbar button only; the bold action itself stays
        // unchecked.
        QVERIFY(!actions.bold->isChecked());

        // One click on the button takes bold off once (a second toggle would put it back).
        QTest::mouseClick(boldButton, Qt::LeftButton);
        QVERIFY(p->view->openEditor());
        QVERIFY(!isBoldAt(*rich->document(), 6));
        QVERIFY(!boldButton->isChecked());
    }

    void copyGivesTheVisibleTextAndRefusesRichPaste()
    {
        auto p = page(todolist);
        p->grid().setText(0, 1, QStringLiteral("<b>x</b>"));
        p->grid().setText(0, 2, QStringLiteral("y"));
        p->select(0, 1, 0, 2);
        p->commands.copy();
        // Markup is dropped, so "<b>x</b>" copies as "x", and the cells are joined by CRLF.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("x\r\ny"));

        auto *data = new QMimeData;
        data->setData(QStringLiteral("text/rtf"), "{\\rtf1\\ansi {\\b rich}\\par}");
        data->setText(QStringLiteral("rich"));
        // QClipboard takes ownership of the mime data, which is why it is created with new and
        // never deleted here.
        QGuiApplication::clipboard()->setMimeData(data);
        p->grid().setModified(false);
        p->makeCurrent(0, 3);
        // With RTF on offer, paste into the grid is refused: one message with its detail, the cell
        // stays empty and the page unmarked.
        p->commands.paste();
        QCOMPARE(p->messages.shown().size(), 1);
        QCOMPARE(p->messages.shown().first().message, msgCannotPasteRich());
        QCOMPARE(p->messages.shown().first().detail, msgCannotPasteRichDetail());
        QVERIFY(p->grid().text(0, 3).isEmpty());
        QVERIFY(!p->grid().isModified());

        // An open editor takes the same clipboard.
        QLineEdit *line = p->openLine(0, 3);
        QVERIFY(line);
        // Pasting into an open line editor uses the plain text and adds no message.
        p->commands.paste();
        QCOMPARE(line->text(), QStringLiteral("rich"));
        QCOMPARE(p->messages.shown().size(), 1);
    }

    void pasteAtTheLastRowNeverGrowsThePage()
    {
        auto p = page(todolist);
        const int last = p->grid().rowCount() - 1;
        const int columns = p->grid().columnCount();
        // Two rows of three tab-separated values; at the last row only "a" lands, since the second
        // row falls below the page.
        QGuiApplication::clipboard()->setText(QStringLiteral("a\tb\tc\r\nd\te\tf"));
        p->makeCurrent(0, last);
        p->commands.paste();
        QCOMPARE(p->grid().text(0, last), QStringLiteral("a"));
        // The check-mark columns beside it take nothing, and no row or column was added.
        QVERIFY(p->grid().text(1, last).isEmpty());
        QVERIFY(p->grid().text(2, last).isEmpty());
        QCOMPARE(p->grid().rowCount(), last + 1);
        QCOMPARE(p->grid().columnCount(), columns);
        QVERIFY(p->grid().isModified());
        // One step takes the paste back.
        p->commands.undo();
        QVERIFY(p->grid().text(0, last).isEmpty());
    }

    void undoAndRedoTakeWholeSteps()
    {
        auto p = page(todolist);
        // Two finished edits make two undo steps, and the cut below makes a third.
        p->typeInto(0, 1, QStringLiteral("first"));
        p->typeInto(0, 2, QStringLiteral("second"));
        QCOMPARE(p->grid().text(0, 2), QStringLiteral("second"));

        // A cut of both cells is one step.
        p->select(0, 1, 0, 2);
        p->commands.cut();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("first\r\nsecond"));
        QVERIFY(p->grid().text(0, 1).isEmpty() && p->grid().text(0, 2).isEmpty());
        p->commands.undo();
        QCOMPARE(p->grid().text(0, 1), QStringLiteral("first"));
        QCOMPARE(p->grid().text(0, 2), QStringLiteral("second"));
        QCOMPARE(p->grid().currentCell(), QPoint(0, 1)); // the last cell restored

        // Then the edits, one by one; Redo gives them back, even with an editor open.
        p->commands.undo();
        QVERIFY(p->grid().text(0, 2).isEmpty());
        QCOMPARE(p->grid().text(0, 1), QStringLiteral("first"));
        p->commands.undo();
        QVERIFY(p->grid().text(0, 1).isEmpty());
        // Undo steps were the cut, the second edit and the first; after those three the history is
        // empty.
        p->commands.undo(); // nothing left: nothing happens
        // An editor is left open to show that Redo still reaches the grid.
        p->openLine(0, 5);
        p->commands.redo();
        QCOMPARE(p->grid().text(0, 1), QStringLiteral("first"));

        p->commands.redo();
        QCOMPARE(p->grid().text(0, 2), QStringLiteral("second"));

        // Delete clears every selected cell, as one step.
        p->select(0, 1, 0, 2);
        p->commands.deleteCells();
        QVERIFY(p->grid().text(0, 1).isEmpty());
        QVERIFY(p->grid().text(0, 2).isEmpty());
        p->commands.undo();
        QCOMPARE(p->grid().text(0, 1), QStringLiteral("first"));
        QCOMPARE(p->grid().text(0, 2), QStringLiteral("second"));
    }

    // Delete on a block clears every cell in it that takes typing or a check
    // mark, a merged cell once, and keeps headings and read-only cells; one
    // Undo brings every cell back as it was, rich notes included.
    void deleteClearsTheBlockByKindAsOneStep_data()
    {
        // Rows: the page kind, a block given by its corners, both included, the cells that must
        // end empty and the cells that must keep their text.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QRect>("block");
        QTest::addColumn<QList<QPoint>>("cleared");
        QTest::addColumn<QList<QPoint>>("kept");
        QTest::newRow("check marks") << int(actionplan) << QRect(QPoint(0, 0), QPoint(1, 2))
                                     << QList<QPoint>{{0, 1}, {0, 2}, {1, 1}, {1, 2}} << QList<QPoint>{{0, 0}, {1, 0}};
        QTest::newRow("rich diary notes") << int(dailydiary) << QRect(QPoint(0, 29), QPoint(0, 30))
                                          << QList<QPoint>{{0, 30}} << QList<QPoint>{{0, 29}};
        // The block crosses a merged cell; it appears once in the cleared list however many
        // columns it covers.
        QTest::newRow("merged dish") << int(entertainingplanner) << QRect(QPoint(0, 5), QPoint(5, 6))
                                     << QList<QPoint>{{0, 5}, {4, 5}, {5, 5}, {0, 6}} << QList<QPoint>{};
        // No cell in this block takes typing or a mark, so nothing is cleared, the page stays
        // unmarked and no undo step is pushed.
        QTest::newRow("budget totals stay")
            << int(monthlybudget) << QRect(QPoint(3, 21), QPoint(4, 23)) << QList<QPoint>{}
            << QList<QPoint>{{3, 21}, {3, 22}, {4, 22}, {3, 23}, {4, 23}};
    }
    void deleteClearsTheBlockByKindAsOneStep()
    {
        QFETCH(int, kind);
        QFETCH(QRect, block);
        QFETCH(QList<QPoint>, cleared);
        QFETCH(QList<QPoint>, kept);
        auto p = page(tplantype(kind));
        // Gives each cell to be cleared a value for its kind, a check mark, RTF notes or "text"
        // with its row, after asserting it is a cell Delete may clear.
        for (const QPoint &cell : std::as_const(cleared)) {
            const CellKind cellKind = p->grid().kind(cell.x(), cell.y());
            QVERIFY(cellKind == CellKind::Editable || cellKind == CellKind::Check);
            p->grid().setText(cell.x(), cell.y(),
                              cellKind == CellKind::Check ? checkMarkText()
                              : isRichTextCell(tplantype(kind), cell.x(), cell.y(), false)
                                  ? test::richText(QStringLiteral("notes\nkept"))
                                  : QStringLiteral("text %1").arg(cell.y()));
        }
        // Takes every cell's text, column by column, so the whole page can be compared after Undo.
        const auto texts = [&p] {
            QStringList all;
            for (int column = 0; column < p->grid().columnCount(); ++column)
                for (int row = 0; row < p->grid().rowCount(); ++row)
                    all << p->grid().text(column, row);
            return all;
        };
        const QStringList before = texts();
        QStringList keptTexts;
        for (const QPoint &cell : std::as_const(kept))
            keptTexts << p->grid().text(cell.x(), cell.y());
        p->grid().setModified(false);

        p->select(block.left(), block.top(), block.right(), block.bottom());
        p->commands.deleteCells();
        for (const QPoint &cell : std::as_const(cleared))
            QVERIFY2(p->grid().text(cell.x(), cell.y()).isEmpty(),
                     qPrintable(QStringLiteral("%1,%2").arg(cell.x()).arg(cell.y())));
        QStringList keptAfter;
        for (const QPoint &cell : std::as_const(kept))
            keptAfter << p->grid().text(cell.x(), cell.y());
        QCOMPARE(keptAfter, keptTexts);
        // The page counts as modified only when the delete cleared something.
        QCOMPARE(p->grid().isModified(), !cleared.isEmpty());
        QCOMPARE(p->commands.undoHistory().stack().count(), cleared.isEmpty() ? 0 : 1);

        // When no step was pushed this undo does nothing, and the snapshot still matches.
        p->commands.undo();
        QCOMPARE(texts(), before);
    }

    void undoAfterAPageChangeDoesNothing()
    {
        auto p = page(todolist);
        p->typeInto(0, 1, QStringLiteral("todo page"));
        QVERIFY(p->commands.undoHistory().stack().canUndo());
        p->build(notespage);
        p->grid().setText(0, 1, QStringLiteral("notes page"));
        p->commands.undo();
        QCOMPARE(p->grid().text(0, 1), QStringLiteral("notes page"));
        QVERIFY(!p->commands.undoHistory().stack().canUndo());
    }

    void selectAllTakesTheWholeGrid()
    {
        auto p = page(todolist);
        p->makeCurrent(0, 3);
        p->commands.selectAll();
        // QRect takes x, y, width and height, so this is every column and row, whatever cell was
        // current.
        QCOMPARE(p->commands.selectedCells(), QRect(0, 0, p->grid().columnCount(), p->grid().rowCount()));
    }

    void theGridDrawsRichNotesWithTheirPictures()
    {
        auto p = page(dailydiary);
        QTextDocument doc;
        QTextCursor cursor(&doc);
        // A 40 by 12 red picture, written into the diary cell as RTF.
        QImage red(40, 12, QImage::Format_RGB32);
        red.fill(Qt::red);
        insertPicture(cursor, red);
        p->grid().setText(0, 30, writeRtf(doc));
        p->view->scrollTo(p->index(0, 30));
        const QRect cell = p->view->visualRect(p->index(0, 30));
        const QImage shown = p->view->viewport()->grab().toImage();
        // The point lies 20 pixels past the text margin, half the picture's 40, and 1 + 6 down,
        // about half its 12 rows; the grab is in device pixels, hence the scaling by
        // devicePixelRatio.
        const QPoint inPicture = cell.topLeft() + QPoint(GridDelegate::kTextMargin + 20, 1 + 6);
        QCOMPARE(shown.pixelColor(inPicture * shown.devicePixelRatio()), QColor(Qt::red));
    }

    void diaryNotesKeepFormattingAndPicturesAcrossSaveAndLoad()
    {
        QTemporaryDir dir;
        const QString png = dir.filePath(QStringLiteral("sun.png"));
        QImage image(24, 16, QImage::Format_RGB32);
        image.fill(QColor(250, 200, 0));
        // A 24 by 16 picture in one colour, saved as PNG in a temporary folder that QTemporaryDir
        // removes afterwards.
        QVERIFY(image.save(png));

        auto p = page(dailydiary);
        RichCellEditor *rich = p->openRich(0, 30);
        QVERIFY(rich);
        QTest::keyClicks(rich, QStringLiteral("Sunny day"));
        QTextCursor cursor(rich->document());
        cursor.setPosition(0);
        cursor.setPosition(5, QTextCursor::KeepAnchor);
        rich->setTextCursor(cursor);
        // Only "Sunny", positions 0 to 5, is made bold; the picture then goes in at the end of the
        // text.
        p->commands.bold();
        cursor.movePosition(QTextCursor::End);
        rich->setTextCursor(cursor);
        QVERIFY(rich->insertImageFile(png));
        const QString file = dir.filePath(QStringLiteral("diary.txt"));
        // Writing the plan stores the open editor's content in the cell as RTF, as the next check
        // shows.
        QVERIFY(p->session->writeplan(file));
        QVERIFY(isRtf(p->grid().text(0, 30)));

        // A fresh build empties the cell, so whatever is there after loading came from the file.
        p->build(dailydiary);
        QVERIFY(p->grid().text(0, 30).isEmpty());
        QVERIFY(p->session->loadplan(file, dateZero()));
        QVERIFY(isRtf(p->grid().text(0, 30)));
        rich = p->openRich(0, 30);
        QVERIFY(rich);
        QCOMPARE(rich->toPlainText().left(9), QStringLiteral("Sunny day"));
        QVERIFY(isBoldAt(*rich->document(), 0));
        // Position 6 is the "d" of "day", which was never bold.
        QVERIFY(!isBoldAt(*rich->document(), 6));
        QTextImageFormat picture;
        // Walks the fragments of the first paragraph and keeps the image format found there.
        for (auto it = rich->document()->begin().begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isImageFormat())
                picture = it.fragment().charFormat().toImageFormat();
        }
        QVERIFY(picture.isValid());
        // The document holds the picture as a resource under the format's name; its size and a
        // pixel's colour must match the saved PNG exactly.
        const QImage back =
            rich->document()->resource(QTextDocument::ImageResource, QUrl(picture.name())).value<QImage>();
        QCOMPARE(back.size(), QSize(24, 16));
        QCOMPARE(back.pixelColor(3, 3), QColor(250, 200, 0));
    }
};

QTEST_MAIN(TestEditCommands)
#include "tst_editcommands.moc"
