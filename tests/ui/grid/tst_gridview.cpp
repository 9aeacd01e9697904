// The page grid on screen: typing, editors per cell, check marks, Delete,
// Tab and Enter, widths, links and hints, driven as a user would.
#include <pages/finance.h>
#include <support/gridviewfixture.h>
#include <support/pagehelpers.h>
#include <support/testenv.h>
#include <ui/grid/celleditor.h>
#include <ui/grid/griddelegate.h>

#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextDocument>
#include <QtTest>

using namespace dayloom;

Q_DECLARE_METATYPE(dayloom::tplantype)
Q_DECLARE_METATYPE(dayloom::EditorKind)
Q_DECLARE_METATYPE(dayloom::CellKind)

class TestGridView : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

    // Types into the current cell: the first key opens the editor, the rest goes to it.
    static void type(test::GridFixture &f, const QString &text)
    {
        // The first character is sent to the view, not to an editor: typing into a cell that has
        // no editor yet is what opens one. The checks in the tests expect that key to reach the
        // editor too.
        QTest::keyClicks(f.view.get(), text.left(1));
        QWidget *editor = f.view->openEditor();
        // QVERIFY returns only from this helper when it fails; the failure is still recorded, but
        // the calling test goes on with its next line.
        QVERIFY(editor);
        // The rest goes straight to the editor. For a one-character text mid(1) is empty, so
        // nothing more is sent.
        QTest::keyClicks(editor, text.mid(1));
    }

    // Counts pixels exactly equal to the colour. Pixels blended with a neighbour's colour or
    // antialiased do not count.
    static int countColour(const QImage &image, const QColor &colour, const QRect &area)
    {
        int n = 0;
        // A visual rect may reach past the viewport, above or beside it, once the view is
        // scrolled. Clipping to the image keeps every pixelColor read inside it.
        const QRect inside = area & image.rect();
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                n += image.pixelColor(x, y) == colour ? 1 : 0;
        return n;
    }

    // Each test makes its own fixture on the heap, so no page, session or view state carries over
    // between tests; only the plan folder of m_env is shared. Tests that need scrolling pass a
    // smaller size.
    std::unique_ptr<test::GridFixture> fixture(QSize size = QSize(900, 600))
    {
        auto f = std::make_unique<test::GridFixture>(m_env.planFolder(), size);
        return f;
    }

private slots:
    void typingIntoAnEditableCellStoresTextAndMarksModified()
    {
        auto f = fixture();
        f->build(todolist);
        // The tests treat a negative row as "no such cell on this column", hence the check right
        // after.
        const int row = f->rowOfKind(0, CellKind::Editable);
        QVERIFY(row >= 0);
        // The spies are made before any key is typed, so each catches the single emission that the
        // Return below causes.
        QSignalSpy finished(f->view.get(), &GridView::editFinished);
        QSignalSpy edited(f->view.get(), &GridView::cellTextEdited);
        f->makeCurrent(0, row);
        QVERIFY(!f->grid().isModified());
        // The tags are typed as literal characters. The plain editor must store them as they are,
        // as the comparison further down requires.
        type(*f, QStringLiteral("Pay <b>rent</b>"));
        QCOMPARE(f->view->openEditorKind(), EditorKind::Plain);
        // While the editor is open and not yet committed, the view already reports an unsaved
        // edit. The session relies on this, as openEditorsAnswerTheSession shows.
        QVERIFY(f->view->hasUnsavedEdit());
        QTest::keyClick(f->view->openEditor(), Qt::Key_Return);
        // The commit may land after the key event has returned, so the comparison is polled until
        // it holds or times out.
        QTRY_COMPARE(f->grid().text(0, row), QStringLiteral("Pay <b>rent</b>"));
        QVERIFY(f->grid().isModified());
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first(), (QVariantList{0, row}));
        QCOMPARE(edited.count(), 1);
        // cellTextEdited carries column, row, the old text (empty here) and the new one.
        QCOMPARE(edited.first(), (QVariantList{0, row, QString(), QStringLiteral("Pay <b>rent</b>")}));
        // Enter ends the edit and moves on as Tab does: down the column, into the next cell's editor.
        QCOMPARE(f->view->currentIndex(), f->index(0, row + 1));
        QCOMPARE(f->view->openEditorKind(), EditorKind::Plain);
    }

    void headingsAndComputedCellsRefuseEditing_data()
    {
        QTest::addColumn<tplantype>("kind");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        // Each row gives a page, a column and a row: a heading, a computed balance in the cash
        // book's sixth column, and a check-mark cell.
        QTest::newRow("to-do heading") << todolist << 0 << 0;
        QTest::newRow("cash book balance") << cashbook << 5 << 4;
        QTest::newRow("check cell") << actionplan << 1 << 3;
    }
    void headingsAndComputedCellsRefuseEditing()
    {
        QFETCH(tplantype, kind);
        QFETCH(int, column);
        QFETCH(int, row);
        auto f = fixture();
        f->build(kind);
        const QString before = f->grid().text(column, row);
        f->makeCurrent(column, row);
        // Three ways to start an edit are tried in turn: typing a key, F2, and a double-click.
        // None of them may open an editor.
        QTest::keyClicks(f->view.get(), QStringLiteral("x"));
        QTest::keyClick(f->view.get(), Qt::Key_F2);
        QTest::mouseDClick(f->view->viewport(), Qt::LeftButton, {}, f->centre(column, row));
        QVERIFY(!f->view->openEditor());
        // A check cell toggles on the press of the double-click, so its text and modified flag may
        // change. Only other kinds must stay untouched.
        if (f->grid().kind(column, row) != CellKind::Check) {
            QCOMPARE(f->grid().text(column, row), before);
            QVERIFY(!f->grid().isModified());
        }
    }

    void eachCellGetsItsEditor_data()
    {
        QTest::addColumn<tplantype>("kind");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("menu");
        QTest::addColumn<EditorKind>("editor");
        // The bool column is the diary menu option. With the menu off, the diary's area in column
        // 4 is a rich cell as well.
        QTest::newRow("diary notes") << dailydiary << 0 << false << EditorKind::Rich;
        QTest::newRow("diary area without menu") << dailydiary << 4 << false << EditorKind::Rich;
        QTest::newRow("cash book date") << cashbook << 0 << false << EditorKind::Date;
        QTest::newRow("cash book income") << cashbook << 3 << false << EditorKind::Amount;
        QTest::newRow("cash book particulars") << cashbook << 1 << false << EditorKind::Plain;
        QTest::newRow("savings amount") << savings << 1 << false << EditorKind::SignedAmount;
        QTest::newRow("card expiry") << cardinfo << 1 << false << EditorKind::Date;
    }
    void eachCellGetsItsEditor()
    {
        QFETCH(tplantype, kind);
        QFETCH(int, column);
        QFETCH(bool, menu);
        QFETCH(EditorKind, editor);
        auto f = fixture();
        // The option is set before build, because the page takes its editors from it when it is
        // built.
        test::setOption(*f->session, &SessionOptions::dailydiarymenu, menu);
        f->build(kind);
        // The diary's rich cells: notes (0, 30), diary (4, 1) without the menu.
        const int row = kind == dailydiary ? (column == 0 ? 30 : 1) : f->rowOfKind(column, CellKind::Editable, 2);
        QVERIFY(row >= 0);
        // edit() opens the editor directly, with no key typed, so the editor's kind alone is
        // checked.
        f->view->edit(f->index(column, row));
        QCOMPARE(f->view->openEditorKind(), editor);
    }

    void richEditorBreaksLinesOnEnter()
    {
        auto f = fixture();
        f->build(dailydiary);
        f->grid().setText(0, 30, QStringLiteral("first"));
        f->view->edit(f->index(0, 30));
        auto *rich = qobject_cast<RichCellEditor *>(f->view->openEditor());
        QVERIFY(rich);
        // 5 is the length of "first": the editor opens with its caret at the end of the existing
        // text.
        QCOMPARE(rich->textCursor().position(), 5); // the caret starts after the text
        QTest::keyClick(rich, Qt::Key_Return);
        QTest::keyClicks(rich, QStringLiteral("second"));
        QVERIFY(f->view->openEditor());
        f->view->endEdit();
        // Return inside the rich editor inserts a line break, not a commit. The break is stored as
        // CR LF between the two lines.
        QCOMPARE(f->grid().text(0, 30), QStringLiteral("first\r\nsecond"));
        QVERIFY(f->grid().isModified());
    }

    void richCellIsNotRewrittenWhenLeftUnchanged()
    {
        auto f = fixture();
        f->build(dailydiary);
        // The RTF source is stored as given. Opening and closing the editor without a change must
        // keep this exact string rather than write it out again.
        const QString rtf = QStringLiteral("{\\rtf1\\ansi {\\b bold} words\\par}");
        f->grid().setText(0, 30, rtf);
        // Clearing the flag after setText means the check at the end sees only what the edit
        // itself did.
        f->grid().setModified(false);
        f->view->edit(f->index(0, 30));
        QVERIFY(!f->view->hasUnsavedEdit());
        f->view->endEdit();
        QCOMPARE(f->grid().text(0, 30), rtf);
        QVERIFY(!f->grid().isModified());
    }

    void checkMarksToggleOnTheMouseDown()
    {
        auto f = fixture();
        f->build(actionplan);
        const int row = f->rowOfKind(1, CellKind::Check, 1);
        // A non-default font colour is set first, to show that a toggle puts the colour back to
        // black.
        f->grid().setFontColour(1, row, QColor(0, 128, 0));
        // Only the press is sent here. The mark must already be there before the release.
        QTest::mousePress(f->view->viewport(), Qt::LeftButton, {}, f->centre(1, row));
        QCOMPARE(f->grid().text(1, row), checkMarkText());
        QCOMPARE(f->grid().cell(1, row).fontColour, QColor(0, 0, 0));
        QVERIFY(f->grid().isModified());
        QTest::mouseRelease(f->view->viewport(), Qt::LeftButton, {}, f->centre(1, row));
        // The flag is cleared again so that the second click's change can be seen on its own.
        f->grid().setModified(false);
        f->click(1, row);
        QVERIFY(f->grid().text(1, row).isEmpty());
        QVERIFY(f->grid().isModified());
        // A check cell toggles and never opens an editor.
        QVERIFY(!f->view->openEditor());
        // The heading at the top of the column stays as it is.
        const QString heading = f->grid().text(1, 0);
        // Row 0 of the column is its heading; a click on it toggles nothing.
        f->click(1, 0);
        QCOMPARE(f->grid().text(1, 0), heading);
    }

    void routineTaskFrequenciesExcludeEachOther()
    {
        auto f = fixture();
        f->build(classifyroutinetasks);
        // In one row the frequency columns 2 to 5 are exclusive: ticking column 4 clears 2, 3 and
        // 5.
        f->click(2, 3);
        QCOMPARE(f->grid().text(2, 3), checkMarkText());
        f->click(4, 3);
        QCOMPARE(f->grid().text(4, 3), checkMarkText());
        QVERIFY(f->grid().text(2, 3).isEmpty());
        QVERIFY(f->grid().text(3, 3).isEmpty());
        QVERIFY(f->grid().text(5, 3).isEmpty());
        // A tick in row 4 leaves row 3's mark in column 4 where it was.
        f->click(2, 4); // another row keeps its own
        QCOMPARE(f->grid().text(4, 3), checkMarkText());
    }

    void rightButtonMovesTheCurrentCellOnly()
    {
        auto f = fixture();
        f->build(actionplan);
        const int row = f->rowOfKind(1, CellKind::Check, 1);
        // A right click moves the current cell in both the view and the grid, but does not toggle
        // the check mark.
        f->click(1, row, Qt::RightButton);
        QCOMPARE(f->view->currentIndex(), f->index(1, row));
        QVERIFY(f->grid().text(1, row).isEmpty());
        // The grid's current cell is a QPoint of (column, row), the same order as the grid's own
        // calls.
        QCOMPARE(f->grid().currentCell(), QPoint(1, row));
    }

    void deleteKeyClearsByCellKind_data()
    {
        QTest::addColumn<tplantype>("kind");
        QTest::addColumn<int>("column");
        QTest::addColumn<CellKind>("cellKind");
        QTest::addColumn<bool>("cleared");
        // Each row gives a page, a column, the kind of cell to look for in it, and whether Delete
        // empties it.
        QTest::newRow("heading stays") << actionplan << 0 << CellKind::Heading << false;
        QTest::newRow("check mark goes") << actionplan << 1 << CellKind::Check << true;
        QTest::newRow("read-only label stays") << cashbook << 1 << CellKind::ReadOnly << false;
        QTest::newRow("typed text goes") << todolist << 0 << CellKind::Editable << true;
    }
    void deleteKeyClearsByCellKind()
    {
        QFETCH(tplantype, kind);
        QFETCH(int, column);
        QFETCH(CellKind, cellKind);
        QFETCH(bool, cleared);
        auto f = fixture();
        f->build(kind);
        const int row = f->rowOfKind(column, cellKind);
        QVERIFY(row >= 0);
        // Only check and editable cells are given a text here. Headings and read-only labels are
        // found with the page's own text, and the QVERIFY below makes sure they are not empty.
        if (cellKind == CellKind::Check || cellKind == CellKind::Editable)
            f->grid().setText(column, row, cellKind == CellKind::Check ? checkMarkText() : QStringLiteral("x"));
        const QString before = f->grid().text(column, row);
        QVERIFY(!before.isEmpty());
        // Two cells selected: each is cleared by its own kind; a text the
        // page's own code wrote beside them stays.
        const CellKind belowKind = f->grid().kind(column, row + 1);
        const bool belowCleared = belowKind == CellKind::Editable || belowKind == CellKind::Check;
        // setText writes the grid directly, whatever the cell's kind. That is how "below" stands
        // in for text the page itself wrote.
        f->grid().setText(column, row + 1, QStringLiteral("below"));
        f->grid().setModified(false);
        f->makeCurrent(column, row);
        // Both cells are selected before Delete, so the key acts on the whole selection, not only
        // on the current cell.
        f->view->selectionModel()->select(QItemSelection(f->index(column, row), f->index(column, row + 1)),
                                          QItemSelectionModel::Select);
        QTest::keyClick(f->view.get(), Qt::Key_Delete);
        QCOMPARE(f->grid().text(column, row), cleared ? QString() : before);
        QCOMPARE(f->grid().text(column, row + 1), belowCleared ? QString() : QStringLiteral("below"));
        // The grid counts as modified only if at least one of the two cells was actually emptied.
        QCOMPARE(f->grid().isModified(), cleared || belowCleared);
    }

    void deleteKeyInsideAnEditorEditsTheText()
    {
        auto f = fixture();
        f->build(todolist);
        const int row = f->rowOfKind(0, CellKind::Editable);
        f->grid().setText(0, row, QStringLiteral("abc"));
        f->view->edit(f->index(0, row));
        auto *line = qobject_cast<QLineEdit *>(f->view->openEditor());
        QVERIFY(line);
        line->setCursorPosition(0);
        // Inside an open editor, Delete removes the character after the caret. The grid keeps
        // "abc" until the edit is committed.
        QTest::keyClick(line, Qt::Key_Delete);
        QCOMPARE(line->text(), QStringLiteral("bc"));
        QCOMPARE(f->grid().text(0, row), QStringLiteral("abc"));
    }

    void numberEditorsRefuseWhatIsNoAmount_data()
    {
        QTest::addColumn<tplantype>("kind");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("refused");
        // The last column counts refusals. For "1.2,5" the comma after the point is refused,
        // leaving "1.25"; for "3.999" the third decimal is refused, leaving "3.99".
        QTest::newRow("income takes digits") << cashbook << 3 << "1234"
                                             << "1234" << 0;
        QTest::newRow("income takes a comma for its cents") << cashbook << 3 << "12,50"
                                                            << "12,50" << 0;
        QTest::newRow("income refuses a second separator") << cashbook << 3 << "1.2,5"
                                                           << "1.25" << 1;
        QTest::newRow("income refuses a minus") << cashbook << 3 << "-5"
                                                << "5" << 1;
        // The savings amount takes a sign, but only one, and only in front.
        QTest::newRow("savings takes a leading minus") << savings << 1 << "-500"
                                                       << "-500" << 0;
        QTest::newRow("savings refuses a second minus") << savings << 1 << "--5"
                                                        << "-5" << 1;
        QTest::newRow("savings refuses a minus after digits") << savings << 1 << "5-"
                                                              << "5" << 1;
        QTest::newRow("budget refuses letters") << monthlybudget << 1 << "1a2"
                                                << "12" << 1;
        QTest::newRow("budget takes cents") << monthlybudget << 1 << "2450.35"
                                            << "2450.35" << 0;
        QTest::newRow("cash book refuses a third decimal") << cashbook << 3 << "3.999"
                                                           << "3.99" << 1;
    }
    void numberEditorsRefuseWhatIsNoAmount()
    {
        QFETCH(tplantype, kind);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(int, refused);
        auto f = fixture();
        f->build(kind);
        const int row = f->rowOfKind(column, CellKind::Editable, 2);
        QVERIFY(row >= 0);
        f->makeCurrent(column, row);
        // The first key opens the editor and reaches it, as typing into a cell does.
        QTest::keyClick(f->view.get(), typed.at(0).toLatin1());
        auto *editor = qobject_cast<NumberCellEditor *>(f->view->openEditor());
        QVERIFY(editor);
        QSignalSpy refusals(editor, &NumberCellEditor::keyRefused);
        // The spy cannot see the first key, because that key came through the view. Its refusal is
        // worked out by asking the editor's rule, with an empty text and the caret at 0. For "-5"
        // in income the minus is refused (1) and "5" is taken, giving 1 in all.
        const int firstRefused = editor->rule().acceptsKey(typed.left(1), QString(), 0) ? 0 : 1;
        // The remaining characters go straight to the editor, where the spy counts each refusal.
        QTest::keyClicks(editor, typed.mid(1));
        QCOMPARE(refusals.count() + firstRefused, refused);
        QTest::keyClick(editor, Qt::Key_Return);
        // The stored text is what is left once the refused keys are dropped.
        QTRY_COMPARE(f->grid().text(column, row), stored);
    }

    void tabFollowsThePageDirection_data()
    {
        QTest::addColumn<tplantype>("kind");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::newRow("down the column") << todolist << QPoint(0, 3) << QPoint(0, 4);
        // Tab goes on to the next cell that takes typing: headings, check marks and spacers are passed over.
        QTest::newRow("bottom to the next column, past its heading") << shoppinglist << QPoint(0, 38) << QPoint(1, 1);
        QTest::newRow("past check marks and a spacer") << travelchecklist << QPoint(0, 36) << QPoint(3, 1);
        QTest::newRow("past the last check mark to the top") << actionplan << QPoint(0, 36) << QPoint(0, 1);
        QTest::newRow("past a heading within the column") << shoppinglist << QPoint(2, 7) << QPoint(2, 9);
        QTest::newRow("along the row in the cash book") << cashbook << QPoint(1, 3) << QPoint(2, 3);
    }
    void tabFollowsThePageDirection()
    {
        QFETCH(tplantype, kind);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        auto f = fixture();
        f->build(kind);
        f->makeCurrent(from.x(), from.y());
        QTest::keyClick(f->view.get(), Qt::Key_Tab);
        QCOMPARE(f->view->currentIndex(), f->index(to.x(), to.y()));
        // From inside an editor the text is kept and the same way is taken.
        if (!canEditCell(f->grid(), from.x(), from.y()))
            return;
        // The view is put back on the starting cell, since the first Tab moved it away.
        f->makeCurrent(from.x(), from.y());
        type(*f, QStringLiteral("x"));
        QTest::keyClick(f->view->openEditor(), Qt::Key_Tab);
        // Polled, because leaving the editor and moving on may finish after the key event returns.
        QTRY_COMPARE(f->view->currentIndex(), f->index(to.x(), to.y()));
        QCOMPARE(f->grid().text(from.x(), from.y()), QStringLiteral("x"));
    }

    void enterOpensTheEditorAndAgainMovesOn()
    {
        auto f = fixture();
        f->build(todolist);
        f->makeCurrent(0, 3);
        // On a cell with no editor, Enter opens the editor and stays on the same cell.
        QTest::keyClick(f->view.get(), Qt::Key_Return);
        QVERIFY(f->view->openEditor());
        QCOMPARE(f->view->currentIndex(), f->index(0, 3));
        QTest::keyClick(f->view->openEditor(), Qt::Key_Return);
        // A second Enter, inside the editor, commits and moves one row down, where the next editor
        // opens.
        QTRY_COMPARE(f->view->currentIndex(), f->index(0, 4));
        // Esc in a one-line editor cancels and leaves the cell as it was.
        QTest::keyClick(f->view->openEditor(), Qt::Key_A);
        // Esc closes the new row's editor without committing the 'a' typed into it.
        QTest::keyClick(f->view->openEditor(), Qt::Key_Escape);
        QVERIFY(!f->view->openEditor());
        QVERIFY(f->grid().text(0, 4).isEmpty());
    }

    void directEditOpensOnTheFirstClick()
    {
        auto f = fixture();
        f->build(todolist);
        // By default a single click on a cell that is not current only makes it current.
        f->click(0, 5);
        QVERIFY(!f->view->openEditor());
        // With direct edit on, the first click on another cell already opens its editor.
        f->view->setDirectEdit(true);
        f->click(0, 6);
        QVERIFY(f->view->openEditor());
        QCOMPARE(f->view->currentIndex(), f->index(0, 6));
    }

    void typingRightAfterAClickOnTheCurrentCellKeepsEveryKey_data()
    {
        QTest::addColumn<bool>("directEdit");
        QTest::newRow("edit on second click") << false;
        QTest::newRow("edit on first click") << true;
    }
    void typingRightAfterAClickOnTheCurrentCellKeepsEveryKey()
    {
        // A click on the current cell opens its editor only after the double-click
        // time; keys typed before then must not be wiped when that time runs out.
        QFETCH(bool, directEdit);
        auto f = fixture();
        f->build(todolist);
        f->view->setDirectEdit(directEdit);
        f->makeCurrent(0, 3);
        // The cell is made current first, so this click lands on the current cell; that is the
        // case that opens the editor after a delay.
        f->click(0, 3);
        // Each key goes where the focus is: the open editor, else the grid.
        auto typeKeys = [&](const QString &keys) {
            for (const QChar key : keys) {
                QWidget *editor = f->view->openEditor();
                QTest::keyClick(editor ? editor : f->view.get(), key.toLatin1());
            }
        };
        typeKeys(QStringLiteral("Den"));
        // The wait passes the double-click time with a 100 ms margin, so the delayed opening has
        // fired between "Den" and "tist".
        QTest::qWait(QApplication::doubleClickInterval() + 100);
        typeKeys(QStringLiteral("tist"));
        QWidget *editor = f->view->openEditor();
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_Return);
        // All seven letters must survive. A delayed opening that reset the editor would lose
        // "Den".
        QTRY_COMPARE(f->grid().text(0, 3), QStringLiteral("Dentist"));
    }

    void columnsFollowTheWidth_data()
    {
        QTest::addColumn<tplantype>("kind");
        QTest::newRow("to-do list") << todolist;
        QTest::newRow("cash book") << cashbook;
        QTest::newRow("yearly budget") << yearlybudget;
    }
    void columnsFollowTheWidth()
    {
        QFETCH(tplantype, kind);
        auto f = fixture();
        f->build(kind);
        // Two widths are tried, one narrow and one wide. At each, the view's widths must match
        // what the grid works out for the viewport's width.
        for (const int width : {700, 1300}) {
            f->view->resize(width, 500);
            // The resize is laid out through the event loop before the widths are read.
            QCoreApplication::processEvents();
            const QVector<int> expected = f->grid().columnWidths(f->view->viewport()->width());
            for (int column = 0; column < f->grid().columnCount(); ++column) {
                QCOMPARE(f->view->columnWidth(column), expected.at(column));
            }
        }
        if (kind == yearlybudget) {
            // Every item shows whole in the grid's font (measured bold, the wider), "Doctor/Dentist/Optometrist" too.
            QVERIFY(f->view->columnWidth(0) >= 180);
            QFont bold = f->view->font();
            bold.setBold(true);
            for (int row = 0; row < f->grid().rowCount(); ++row) {
                const QString text = f->grid().text(0, row);
                // Each item must fit inside the column minus the text margin on both sides and one
                // more pixel. It is measured in bold, the wider of the two weights.
                QVERIFY2(QFontMetrics(bold).horizontalAdvance(text) <=
                             f->view->columnWidth(0) - 2 * GridDelegate::kTextMargin - 1,
                         qPrintable(text));
            }
            // After the last resize these columns have fixed widths, 90 and 110, instead of
            // following the view's width.
            QCOMPARE(f->view->columnWidth(5), 90);
            QCOMPARE(f->view->columnWidth(13), 110);
            // The month row stays above the scrolling cells.
            QVERIFY(f->view->fixedRowView()->isVisible());
            // Row 0 is hidden in the main view because the fixed row view above it shows the
            // months.
            QVERIFY(f->view->isRowHidden(0));
            f->view->verticalScrollBar()->setValue(f->view->verticalScrollBar()->maximum());
            QVERIFY(f->view->fixedRowView()->isVisible());
            // Scrolled sideways, the month captions stay above their columns.
            f->view->horizontalScrollBar()->setValue(f->view->horizontalScrollBar()->maximum());
            QVERIFY(f->view->horizontalScrollBar()->value() > 0);
            // After scrolling sideways, the fixed row view's column 5 must stand at the same x as
            // the main view's, so each caption stays over its column.
            QCOMPARE(f->view->fixedRowView()->columnViewportPosition(5), f->view->columnViewportPosition(5));
        }
        // Leaving the page brings back fractions, row 0 and no fixed row.
        f->build(todolist);
        QVERIFY(!f->view->fixedRowView()->isVisible());
        QVERIFY(!f->view->isRowHidden(0));
        const QVector<int> expected = f->grid().columnWidths(f->view->viewport()->width());
        QCOMPARE(f->view->columnWidth(0), expected.at(0));
    }

    void mergesFollowThePage()
    {
        auto f = fixture();
        f->build(dailydiary);
        const QSize notes = f->grid().span(0, 30);
        QVERIFY(notes.width() > 1 || notes.height() > 1);
        // The grid takes (column, row) and the view takes (row, column), so the arguments swap
        // order between the two calls.
        QCOMPARE(f->view->columnSpan(30, 0), notes.width());
        QCOMPARE(f->view->rowSpan(30, 0), notes.height());
        // Spans left by the diary must be cleared when a page without merges is built.
        f->build(notespage);
        QCOMPARE(f->view->columnSpan(30, 0), 1);
        QCOMPARE(f->view->rowSpan(30, 0), 1);
    }

    // The view draws its grid lines itself where the table view would draw
    // them, none across merged cells.
    void gridLinesAreTheTableViewsOwn_data()
    {
        QTest::addColumn<tplantype>("kind");
        QTest::addColumn<int>("scrolled");
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("diary, merged notes") << dailydiary << 0 << false;
        QTest::newRow("diary scrolled") << dailydiary << 37 << false;
        QTest::newRow("diary right to left") << dailydiary << 0 << true;
        QTest::newRow("budget under its fixed months") << yearlybudget << 11 << false;
        QTest::newRow("to-do list") << todolist << 0 << false;
    }
    void gridLinesAreTheTableViewsOwn()
    {
        QFETCH(tplantype, kind);
        QFETCH(int, scrolled);
        QFETCH(bool, rightToLeft);
        // The smaller viewport makes the pages taller than the view, so the scrolled rows in the
        // data can be reached.
        auto f = fixture(QSize(700, 500));
        if (rightToLeft)
            f->view->setLayoutDirection(Qt::RightToLeft);
        f->build(kind);
        f->view->verticalScrollBar()->setValue(scrolled);
        QWidget *viewport = f->view->viewport();
        const QImage own = viewport->grab().toImage();
        const QColor line = f->view->gridLineColour();
        // More than 1000 pixels in the view's own line colour show that its grid lines were drawn
        // at all.
        QVERIFY(countColour(own, line, own.rect()) > 1000);
        // Drawn over the table view's own lines (the style's colour), they cover them all and add none.
        QStyleOptionViewItem option;
        option.initFrom(f->view.get());
        // The colour the style gives the table view's own grid lines. The check below requires it
        // to differ from the view's, or the comparison would prove nothing.
        const QColor pen =
            QColor::fromRgba(QRgb(f->view->style()->styleHint(QStyle::SH_Table_GridLineColor, &option, f->view.get())));
        QVERIFY(pen != line);
        // Turning the table view's grid on and grabbing again must give the same image: each of
        // its lines lies under one of the view's own. The grid is then turned back off.
        f->view->setGridStyle(Qt::SolidLine);
        const QImage both = viewport->grab().toImage();
        f->view->setGridStyle(Qt::NoPen);
        QCOMPARE(both, own);
        for (int row = 0; row < f->grid().rowCount(); ++row) {
            for (int column = 0; column < f->grid().columnCount(); ++column) {
                const QSize span = f->grid().span(column, row);
                // This rect covers the whole merged block for the cell at the top-left of a span.
                QRect cells = f->view->visualRect(f->index(column, row));
                // Rows scrolled under the pinned heading row show its lines instead.
                if (f->view->headingPinned() && scrolled > 0 && row > 0)
                    cells.setTop(std::max(cells.top(), f->view->rowHeight(0)));
                // Inside a merged block of more than one cell, no pixel may be in the line colour.
                if (span.width() * span.height() > 1)
                    QCOMPARE(countColour(own, line, cells), 0);
            }
        }
    }

    // The diary's MONDAY / check / DIARY row stays at the top while its hours
    // scroll; the cells under it and the headings themselves still take clicks,
    // keys and editors where they are drawn.
    void headingRowStaysInSightWhileTheRowsScroll()
    {
        // A short viewport makes the diary's hours scroll well past the heading row.
        auto f = fixture(QSize(700, 300));
        f->build(yearlybudget);
        QVERIFY(!f->view->headingPinned()); // its months are fixed rows of their own
        f->build(yearplanner);
        QVERIFY(!f->view->headingPinned()); // each quarter starts with headings of its own
        f->build(dailydiary);
        QVERIFY(f->view->headingPinned());
        f->view->activateWindow();
        // The window must be active so that the key presses and focus later in the test reach the
        // view.
        QVERIFY(QTest::qWaitForWindowActive(f->view.get()));
        f->view->setFocus();
        f->makeCurrent(1, 6);
        QWidget *viewport = f->view->viewport();
        const int headingHeight = f->view->rowHeight(0);
        const QRect band(0, 0, viewport->width(), headingHeight);
        f->view->verticalScrollBar()->setValue(0);
        // The heading band as drawn at the top. It must look the same after scrolling to the
        // bottom.
        const QImage atTop = viewport->grab().toImage().copy(band);
        QScrollBar *bar = f->view->verticalScrollBar();
        // The page must scroll more than four heading heights, so the band comparison happens with
        // rows really moved under it.
        QVERIFY(bar->maximum() > 4 * headingHeight);
        bar->setValue(bar->maximum());
        QCOMPARE(viewport->grab().toImage().copy(band), atTop);

        // A click just below the headings lands on the row drawn there, not on one hidden under them.
        const int x = f->centre(1, 1).x();
        const QPoint belowHeadings(x, headingHeight + 2);
        // The row drawn just below the headings; being past row 1 shows the rows scrolled.
        const int shownRow = f->view->rowAt(belowHeadings.y());
        QVERIFY(shownRow > 1);
        QTest::mouseClick(viewport, Qt::LeftButton, {}, belowHeadings);
        QCOMPARE(f->view->currentIndex(), f->index(1, shownRow));
        // Up brings the row above out from under the headings, and its editor opens there.
        QTest::keyClick(f->view.get(), Qt::Key_Up);
        QCOMPARE(f->view->currentIndex(), f->index(1, shownRow - 1));
        // Up scrolls just enough to bring the row out from under the headings, so its rect starts
        // below them.
        QVERIFY(f->view->visualRect(f->view->currentIndex()).top() >= headingHeight);
        QTest::keyClicks(f->view.get(), QStringLiteral("x"));
        QWidget *editor = f->view->openEditor();
        QVERIFY(editor);
        // The editor opens where its row is drawn, not behind the headings.
        QVERIFY(editor->geometry().top() >= headingHeight);
        QTest::keyClick(editor, Qt::Key_Escape);
        QVERIFY(!f->view->openEditor());

        // The headings take a click where they are drawn, and show it, with nothing scrolled.
        const int scrolled = bar->value();
        QVERIFY(scrolled > 0);
        // A click on the heading band selects the heading cell of row 0 without scrolling back to
        // the top.
        QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(x, headingHeight / 2));
        QCOMPARE(f->view->currentIndex(), f->index(1, 0));
        QCOMPARE(bar->value(), scrolled);
        // The band now differs from the one grabbed at the top, because the heading cell is drawn
        // as current.
        QVERIFY(viewport->grab().toImage().copy(band) != atTop);
        QCOMPARE(f->view->indexAt(QPoint(x, headingHeight / 2)), f->index(1, 0));
        // The heading cell's visual rect starts at 0 even while the view is scrolled, matching
        // where it is drawn.
        QCOMPARE(f->view->visualRect(f->index(1, 0)).top(), 0);
    }

    void linksOpenUnlessTheyPointIntoThePlan()
    {
        auto f = fixture();
        f->build(todolist);
        QStringList opened;
        // The opener only records each target, so the test sees what would be opened.
        f->view->setLinkOpener([&opened](const QString &target) { opened << target; });
        // The tags are in upper case; the link is still found.
        f->grid().setText(0, 3, QStringLiteral("<A HREF=\"https://example.org\">site</A>"));
        f->grid().setText(0, 4, QStringLiteral("<a href=\"CELL://2,3\">there</a>"));
        const QRect cell = f->view->visualRect(f->index(0, 3));
        // Just inside the text margin, four pixels into the text, is on the link. The right edge
        // of the cell lies past the short text and carries no link.
        const QPoint onText(cell.left() + GridDelegate::kTextMargin + 4, cell.center().y());
        QCOMPARE(f->view->linkAt(onText), QStringLiteral("https://example.org"));
        QCOMPARE(f->view->toolTipAt(onText), QStringLiteral("https://example.org"));
        QVERIFY(f->view->linkAt(QPoint(cell.right() - 2, cell.center().y())).isEmpty());
        // A target that looks like HTML shows in the hint as it is written.
        f->grid().setText(0, 5, QStringLiteral("<a href=\"https://example.org/&lt;b&gt;big\">odd</a>"));
        const QRect odd = f->view->visualRect(f->index(0, 5));
        const QPoint onOdd(odd.left() + GridDelegate::kTextMargin + 4, odd.center().y());
        const QString target = f->view->linkAt(onOdd);
        QVERIFY(target.endsWith(QStringLiteral("big")));
        QTextDocument hint;
        hint.setHtml(f->view->toolTipAt(onOdd));
        QVERIFY(Qt::mightBeRichText(f->view->toolTipAt(onOdd)));
        QCOMPARE(hint.toPlainText(), target);
        QTest::mouseClick(f->view->viewport(), Qt::LeftButton, {}, onText);
        const QRect other = f->view->visualRect(f->index(0, 4));
        QTest::mouseClick(f->view->viewport(), Qt::LeftButton, {},
                          QPoint(other.left() + GridDelegate::kTextMargin + 4, other.center().y()));
        // Of the two clicks on links, only the external one reached the opener.
        QCOMPARE(opened, QStringList{QStringLiteral("https://example.org")});
        // A second click on the link of the current cell opens it again, not the editor.
        f->makeCurrent(0, 3);
        QTest::mouseClick(f->view->viewport(), Qt::LeftButton, {}, onText);
        // Waiting past the double-click time gives a delayed editor the chance to open; none may
        // open, and the link is opened a second time instead.
        QTest::qWait(QApplication::doubleClickInterval() + 100);
        QVERIFY(!f->view->openEditor());
        QCOMPARE(opened.size(), 2);
    }

    void addressesShowAsLinksOnlyWhereThePageSaysSo_data()
    {
        QTest::addColumn<tplantype>("kind");
        QTest::addColumn<QString>("link");
        QTest::newRow("card information") << cardinfo << "www.example.org";
        QTest::newRow("to-do list") << todolist << "";
    }
    void addressesShowAsLinksOnlyWhereThePageSaysSo()
    {
        QFETCH(tplantype, kind);
        QFETCH(QString, link);
        auto f = fixture();
        f->build(kind);
        const int row = f->rowOfKind(0, CellKind::Editable, 1);
        // The trailing full stop is dropped from the link found on the page that turns addresses
        // into links. On the to-do list no link is found at all.
        f->grid().setText(0, row, QStringLiteral("www.example.org."));
        const QRect cell = f->view->visualRect(f->index(0, row));
        QCOMPARE(f->view->linkAt(QPoint(cell.left() + GridDelegate::kTextMargin + 4, cell.center().y())), link);
    }

    void hintsShowBalloonsAndCutOffText()
    {
        auto f = fixture();
        f->build(cashbook);
        const QString balloon = f->view->toolTipAt(f->centre(1, 1));
        // The hint of the cash book's opening-balance label is a balloon with a bold title and a
        // line break in its text.
        QVERIFY(balloon.contains(QStringLiteral("<b>Opening balance</b>")));
        QVERIFY(balloon.contains(QStringLiteral("beginning<br>balance")));
        f->grid().setText(1, 5, QStringLiteral("<b>short</b>"));
        // Short text that fits its cell gets no hint, even with markup in it.
        QVERIFY(f->view->toolTipAt(f->centre(1, 5)).isEmpty());
        const QString longText = QStringLiteral("a very long text ").repeated(20);
        f->grid().setText(1, 6, longText);
        // The long text is cut off at the cell's edge, so the hint shows it.
        QVERIFY(f->view->toolTipAt(f->centre(1, 6)).contains(QStringLiteral("a very long text")));
        f->grid().setText(1, 7, QStringLiteral("{\\rtf1 ") + longText + QStringLiteral("}"));
        // A cut-off cell stored as RTF gets no hint.
        QVERIFY(f->view->toolTipAt(f->centre(1, 7)).isEmpty());
    }

    // On every page, a text cut off at its cell's edge shows whole in the hint:
    // labels, card numbers, links and wrapped cells alike.
    void everyCutTextShowsWholeInItsHint_data()
    {
        // The kind is carried as an int and cast back with tplantype(kind), so every kind up to
        // kPlanKindCount can be looped over.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        for (int kind = 0; kind < kPlanKindCount; ++kind) {
            const QByteArray name = planName(tplantype(kind)).toLatin1();
            // Three texts far longer than any cell: words that wrap, one unbroken run of digits,
            // and a long link.
            QTest::newRow(name + " words") << kind << QStringLiteral("Pay the gas and the water bill ").repeated(8);
            QTest::newRow(name + " number") << kind << QStringLiteral("4111111111111111").repeated(20);
            QTest::newRow(name + " link") << kind << QStringLiteral("https://example.org/") + QString(150, u'x');
        }
    }
    void everyCutTextShowsWholeInItsHint()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        auto f = fixture();
        f->build(tplantype(kind));
        int checked = 0;
        for (int column = 0; column < f->grid().columnCount(); ++column) {
            const int row = f->rowOfKind(column, CellKind::Editable);
            // Rich-text cells and cells whose editor is not the plain one are skipped. Only plain
            // cells must show the cut-off text whole.
            if (row < 0 || isRichTextCell(tplantype(kind), column, row, false) ||
                editorByPosition(tplantype(kind), column, row, false) != EditorKind::Plain)
                continue;
            f->grid().setText(column, row, text);
            const QString tip = f->view->toolTipAt(f->centre(column, row));
            // Matching the first 40 characters of the text is enough to show the hint carries it.
            QVERIFY2(tip.contains(text.left(40)), qPrintable(QStringLiteral("column %1 row %2: %3").arg(column).arg(row).arg(tip)));
            ++checked;
        }
        // A page with no plain editable cell checks nothing, and is reported as skipped rather
        // than passed.
        if (checked == 0)
            QSKIP("no plain cell on this page");
    }

    void weeklyTitleIsPaddedToFitItsRow()
    {
        // The wider view gives the padded title the room it needs to draw whole.
        auto f = fixture(QSize(1100, 600));
        f->build(weeklydiary);
        const QString title = f->grid().text(0, 0);
        QVERIFY(title.contains(QStringLiteral("THIS WEEK")));
        // The title holds a run of spaces, padding it out to fill its row.
        QVERIFY(title.contains(QStringLiteral("      "))); // padded
        // Drawn whole: no hint offers the rest of it.
        QVERIFY(f->view->toolTipAt(f->centre(0, 0)).isEmpty());
    }

    void drawGraphButtonLivesOnTheSavingsPage()
    {
        auto f = fixture();
        f->build(savings);
        // The button is found by its object name, "cellButton", among the view's children.
        auto *button = f->view->findChild<QPushButton *>(QStringLiteral("cellButton"));
        QVERIFY(button);
        QCOMPARE(button->text(), QStringLiteral("Draw Graph"));
        QCOMPARE(button->toolTip(), drawGraphHint());
        QSignalSpy requested(f->view.get(), &GridView::drawGraphRequested);
        // The button may become visible only after the event loop has run, so the check is polled.
        QTRY_VERIFY(button->isVisible());
        // Centred in its cell.
        const QRect cell = f->view->visualRect(f->index(3, 2));
        const QPoint middle = button->mapTo(f->view->viewport(), button->rect().center());
        // Centred within two pixels of the cell's centre, in viewport coordinates.
        QVERIFY(std::abs(middle.x() - cell.center().x()) <= 2);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(requested.count(), 1);
        f->build(notespage);
        // After another page is built, the button must go; its removal is polled for, since it may
        // not be immediate.
        QTRY_VERIFY(!f->view->findChild<QPushButton *>(QStringLiteral("cellButton")));
    }

    // The page gives the button its width; a caption that needs more (another
    // language, a larger font) widens it rather than being cut.
    void aCellButtonIsAsWideAsItsCaptionNeeds()
    {
        auto f = fixture();
        f->build(savings);
        // The button replaced goes later: the one wanted is the one with the caption.
        const auto buttonSaying = [&f](const QString &caption) -> QPushButton * {
            for (QPushButton *button : f->view->findChildren<QPushButton *>(QStringLiteral("cellButton")))
                if (button->text() == caption)
                    return button;
            return nullptr;
        };
        const CellButton designed = f->grid().cellButton();
        const QString longer = QStringLiteral("Diagramm der Ersparnisse zeichnen");
        // The same button one row down with a longer caption, keeping the designed size.
        f->grid().setCellButton({designed.column, designed.row + 1, longer, designed.size, designed.hint});
        QTRY_VERIFY(buttonSaying(longer));
        QVERIFY(buttonSaying(longer)->sizeHint().width() > designed.size.width());
        // The caption needs more than the designed width, so the button takes the width its size
        // hint asks for.
        QCOMPARE(buttonSaying(longer)->width(), buttonSaying(longer)->sizeHint().width());
        f->grid().setCellButton(designed);
        QTRY_VERIFY(buttonSaying(designed.caption));
        // With the designed caption back, the button has the page's width again.
        QCOMPARE(buttonSaying(designed.caption)->width(), designed.size.width());
    }

    void openEditorsAnswerTheSession()
    {
        auto f = fixture();
        f->build(todolist);
        QVERIFY(!f->view->hasUnsavedEdit());
        f->makeCurrent(0, 3);
        type(*f, QStringLiteral("kept"));
        QVERIFY(f->view->hasUnsavedEdit());
        // The save prompt sees the open edit as a change.
        f->messages.setNextAnswer(mrNo);
        QCOMPARE(f->session->checksave(QString()), mrNo);
        // hideEditors closes the editor without committing, so the cell stays empty.
        f->view->hideEditors();
        QVERIFY(!f->view->openEditor());
        QVERIFY(f->grid().text(0, 3).isEmpty());
        type(*f, QStringLiteral("kept"));
        // endEdit commits the open edit, so the typed text is stored.
        f->view->endEdit();
        QCOMPARE(f->grid().text(0, 3), QStringLiteral("kept"));
    }

    void financePagesRecalculateAfterEachEditAndDelete()
    {
        auto f = fixture();
        f->build(cashbook);
        // The wiring the main window does.
        QObject::connect(f->view.get(), &GridView::editFinished, f->view.get(), [&f] {
            if (isFinance(f->session->page().currentplan))
                Recalculate(f->grid(), f->session->page().currentplan);
        });
        const int row = 1; // the opening balance
        f->makeCurrent(3, row);
        type(*f, QStringLiteral("1234"));
        QTest::keyClick(f->view->openEditor(), Qt::Key_Return);
        QTRY_VERIFY(!f->grid().text(5, row).isEmpty());
        const QString balance = f->grid().text(5, row);
        // The balance shows the amount with its thousands separator.
        QVERIFY(balance.contains(QStringLiteral("1,234")));
        // Enter moved on into the next cell's editor, and Esc closes that editor so the view is
        // free again.
        QTest::keyClick(f->view->openEditor(), Qt::Key_Escape); // Enter moved on into the next cell
        f->makeCurrent(3, row);
        QTest::keyClick(f->view.get(), Qt::Key_Delete);
        QVERIFY(f->grid().text(3, row).isEmpty());
        // The balance differs from the one before Delete, so the recalculation also followed the
        // Delete.
        QVERIFY(f->grid().text(5, row) != balance);
    }

    void aBuildFollowsTheKindItAnnounces()
    {
        auto f = fixture();
        f->build(todolist);
        // A caller that did not store the kind first still gets the page's own rules.
        f->session->BuildPage(cashbook, QDate(2026, 12, 14), false, false);
        f->view->edit(f->index(3, 2));
        QCOMPARE(f->view->openEditorKind(), EditorKind::Amount);
        QVERIFY(f->view->toolTipAt(f->centre(1, 1)).contains(QStringLiteral("Opening balance")));
    }

    void aWindowMayEndItsSessionBeforeTheView()
    {
        test::ScriptedMessages messages;
        test::ScriptedFiles files;
        auto session = std::make_unique<Session>(messages, files);
        session->setPlanFolder(m_env.planFolder());
        auto view = std::make_unique<GridView>(*session);
        session->setCurrentPlan(todolist);
        session->BuildPage(todolist, QDate(2026, 12, 14), false, false);
        // The session is destroyed while the view built on it still exists. The test passes if
        // this order runs through.
        session.reset();
        view.reset();
    }

    void validatorRewritesFinishedEdits()
    {
        auto f = fixture();
        f->build(saveforreplacements);
        // The validator rewrites a finished "0" in column 1, from row 2 down, on this page, to an
        // empty text; any other text passes unchanged.
        f->view->setCellValidator([](tplantype kind, int column, int row, const QString &text) {
            return kind == saveforreplacements && column == 1 && row >= 2 && text == QStringLiteral("0") ? QString()
                                                                                                         : text;
        });
        const int row = f->rowOfKind(1, CellKind::Editable, 2);
        f->grid().setText(1, row, QStringLiteral("7"));
        f->makeCurrent(1, row);
        // The first key opens the editor and replaces the "7" with "0". Return commits "0", and
        // the validator empties it.
        QTest::keyClick(f->view.get(), Qt::Key_0);
        QTest::keyClick(f->view->openEditor(), Qt::Key_Return);
        QTRY_VERIFY(f->grid().text(1, row).isEmpty());
    }
};

// QTEST_MAIN builds the application and runs each private slot in turn. The .moc include is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestGridView)
#include "tst_gridview.moc"
