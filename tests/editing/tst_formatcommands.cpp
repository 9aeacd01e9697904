/*
 * Tests ApplyTag, which applies a formatting request to whichever target the context marks as
 * open: a plain-text selection, a rich-text cursor, or the grid cells when no editor is open. Each
 * row gives the open editor, the starting text, the request, whether ApplyTag should report a
 * change, the expected text and any message. The slot builds all three targets from the same text
 * and runs the request once. It then reads the result from the target of the open editor and
 * checks that the other targets stayed unchanged.
 */
#include <editing/formatcommands.h>
#include <editing/markup/links.h>
#include <support/fakecells.h>
#include <support/scriptedmessages.h>
#include <support/testenv.h>

#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

using namespace dayloom;

// Registers OpenEditor so it can serve as a test-data column.
Q_DECLARE_METATYPE(OpenEditor)

class TestFormatCommands : public QObject {
    Q_OBJECT
    dayloom::test::TestEnvironment m_env;

private slots:
    void applyTagInEachMode_data()
    {
        QTest::addColumn<OpenEditor>("editor");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("request");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("message");
        const auto none = OpenEditor::None, plain = OpenEditor::Plain, rich = OpenEditor::Rich;
        // With the date editor open, nothing changes and ApplyTag returns false.
        QTest::newRow("date editor open") << OpenEditor::Date << "abc" << tagBold << false << "abc"
                                          << "";
        // A highlight request in the rich editor leaves the text as it was and reports no change.
        QTest::newRow("rich highlight") << rich << "abc" << tagHighlight << false << "abc"
                                        << "";
        QTest::newRow("rich strike-out") << rich << "abc" << tagStrike << true << "<s>abc</s>"
                                         << "";
        QTest::newRow("rich grow text") << rich << "abc" << tagGrow << true << "<font size=2>abc</font>"
                                        << "";
        // In the rich editor a link request returns true while the plain text stays the same.
        QTest::newRow("rich web link left to the editor") << rich << "abc" << linkRequest << true << "abc"
                                                          << "";
        // Text with a space cannot become a link; in both editors the refusal still returns true
        // and shows msgSelectionNotLinkable.
        QTest::newRow("rich link refused")
            << rich << "a b" << linkRequest << true << "a b" << msgSelectionNotLinkable();
        QTest::newRow("plain highlight") << plain << "abc" << tagHighlight << true << "<hi>abc</hi>"
                                         << "";
        QTest::newRow("plain link") << plain << "abc" << linkRequest << true << "<a href=\"abc\">abc</a>"
                                    << "";
        QTest::newRow("plain link refused")
            << plain << "a b" << linkRequest << true << "a b" << msgSelectionNotLinkable();
        // With no editor open the request goes to the cells in the selection, here the single cell
        // (0, 0).
        QTest::newRow("cells bold") << none << "abc" << tagBold << true << "<b>abc</b>"
                                    << "";
        QTest::newRow("cells link") << none << "abc" << linkRequest << true << "<a href=\"abc\">abc</a>"
                                    << "";
        // A time in a cell is left alone with no message and no change, while a cell with a space
        // returns false and shows msgCellNotLinkable.
        QTest::newRow("cells link at a time") << none << "9:30" << linkRequest << false << "9:30"
                                              << "";
        QTest::newRow("cells link refused") << none << "a b" << linkRequest << false << "a b" << msgCellNotLinkable();
    }
    void applyTagInEachMode()
    {
        QFETCH(OpenEditor, editor);
        QFETCH(QString, text);
        QFETCH(QString, request);
        QFETCH(bool, modified);
        QFETCH(QString, result);
        QFETCH(QString, message);

        test::ScriptedMessages messages;
        // The plain selection covers the whole text, from 0 to its length.
        TextSelection plain{text, 0, text.size()};
        QTextDocument doc(text);
        QTextCursor cursor(&doc);
        // The cursor selects the whole document, so the request applies to all of it.
        cursor.select(QTextCursor::Document);
        test::FakeCells cells(QList<QStringList>{{text}});

        FormattingContext context;
        context.editor = editor;
        context.plainEditor = &plain;
        context.richEditor = &cursor;
        context.cells = &cells;
        // A one-cell selection at column 0, row 0.
        context.selection = QRect(0, 0, 1, 1);
        context.messages = &messages;
        QCOMPARE(ApplyTag(context, request), modified);

        // Date and None both read the result from the cell.
        const QString actual = editor == OpenEditor::Plain  ? plain.text
                               : editor == OpenEditor::Rich ? doc.toPlainText()
                                                            : cells.cellText(0, 0);
        QCOMPARE(actual, result);
        // Only the target of the open editor changes.
        if (editor != OpenEditor::None)
            QCOMPARE(cells.cellText(0, 0), text);
        if (editor != OpenEditor::Plain)
            QCOMPARE(plain.text, text);
        // An empty message column means no message may be shown.
        QCOMPARE(messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    }
};

QTEST_GUILESS_MAIN(TestFormatCommands)
#include "tst_formatcommands.moc"
