/*
 * Tests the conversion of a block of cells to and from clipboard text, where cells are split by
 * tabs and rows by CR LF, and a cell holding a line break or starting with a quote is wrapped in
 * quotes with its inner quotes doubled. The data-driven slots pair each input with its expected
 * output, and a round trip checks that reading back what was written gives the same cells. Further
 * slots cover placing pasted parts into a grid that skips cells which may not be edited, refusing
 * rich-text pastes with a message, and carrying RTF next to the plain text on copy.
 */
#include <editing/clipboardtext.h>
#include <support/scriptedmessages.h>
#include <support/testenv.h>

#include <QMimeData>
#include <QtTest>

using namespace dayloom;

class TestClipboardText : public QObject {
    Q_OBJECT
    dayloom::test::TestEnvironment m_env;

private slots:
    void copiesCellsAsText_data()
    {
        QTest::addColumn<CellBlock>("cells");
        QTest::addColumn<QString>("text");
        // Cells in a row are joined by tabs and rows by CR LF, with no line end after the last
        // row.
        QTest::newRow("tabs and rows") << CellBlock{{"a", "b"}, {"c", "d"}} << "a\tb\r\nc\td";
        QTest::newRow("empty cells") << CellBlock{{"", ""}, {"", ""}} << "\t\r\n\t";
        // Closed markup is reduced to its text, while an unclosed tag or a bare less-than sign is
        // kept as written.
        QTest::newRow("bold cell gives its text") << CellBlock{{"<b>x</b>"}} << "x";
        QTest::newRow("tags kept without a closing tag") << CellBlock{{"<b>y", "1 < 2"}} << "<b>y\t1 < 2";
        QTest::newRow("link") << CellBlock{{"<a href=\"x.org\">x.org</a>"}} << "x.org";
        // A cell with a line break is wrapped in quotes so that reading it back does not split it
        // into two rows.
        QTest::newRow("line break quoted") << CellBlock{{"a\r\nb", "c"}} << "\"a\r\nb\"\tc";
        QTest::newRow("quotes doubled when quoted") << CellBlock{{"say \"hi\"\r\nok"}} << "\"say \"\"hi\"\"\r\nok\"";
        // Quotes are doubled only when the cell gets wrapped, so a quote inside an unwrapped cell
        // stays single.
        QTest::newRow("quote inside left alone") << CellBlock{{"5\" screen"}} << "5\" screen";
        // A leading quote forces wrapping, which puts three quotes on each side: the wrapping
        // quote plus the doubled inner one.
        QTest::newRow("leading quote quoted") << CellBlock{{"\"hi\""}} << "\"\"\"hi\"\"\"";
        // The RTF cell gives its text with the paragraph break as CR LF, and that break then needs
        // quoting.
        QTest::newRow("rich cell gives its text") << CellBlock{{"{\\rtf1 {\\b a}\\par b\\par}"}} << "\"a\r\nb\"";
    }
    void copiesCellsAsText()
    {
        QFETCH(CellBlock, cells);
        QFETCH(QString, text);
        QCOMPARE(cellsToClipboardText(cells), text);
    }

    void readsClipboardText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<CellBlock>("cells");
        QTest::newRow("tabs and rows") << "a\tb\r\nc\td" << CellBlock{{"a", "b"}, {"c", "d"}};
        // One trailing line end adds no row, but a second one keeps an empty last row, as the next
        // case shows.
        QTest::newRow("one line end at the end") << "a\tb\r\n" << CellBlock{{"a", "b"}};
        QTest::newRow("empty last line kept") << "a\r\n\r\n" << CellBlock{{"a"}, {""}};
        // A bare LF also ends a row.
        QTest::newRow("line feeds") << "a\nb" << CellBlock{{"a"}, {"b"}};
        // Empty text still reads as one row holding one empty cell.
        QTest::newRow("empty text") << "" << CellBlock{{""}};
        QTest::newRow("quoted line break") << "\"a\r\nb\"\tc\r\nd" << CellBlock{{"a\r\nb", "c"}, {"d"}};
        QTest::newRow("doubled quotes") << "\"say \"\"hi\"\"\"" << CellBlock{{"say \"hi\""}};
        // The cell opens with a quote, but that quote is followed by more text before the tab, so
        // the expected cell keeps both quotes as literal text.
        QTest::newRow("quote not ending the cell is text") << "\"5\" screen\tx" << CellBlock{{"\"5\" screen", "x"}};
        // An opening quote that is never closed stays part of the cell, and the tab after it still
        // starts the next cell.
        QTest::newRow("quote never closed") << "\"abc\tx" << CellBlock{{"\"abc", "x"}};
    }
    void readsClipboardText()
    {
        QFETCH(QString, text);
        QFETCH(CellBlock, cells);
        QCOMPARE(clipboardTextToCells(text), cells);
    }

    void plainCellsRoundTrip()
    {
        // Tabs, line breaks, leading quotes and already doubled quotes all survive writing and
        // then reading; the cells hold no markup, because closed markup is reduced to its text on
        // copy.
        const CellBlock cells{
            {"a", "", "tab\there"}, {"line\r\nbreak", "\"quoted\"", "5\" x"}, {"", "say \"\"twice\"\"\r\n", "end"}};
        QCOMPARE(clipboardTextToCells(cellsToClipboardText(cells)), cells);
    }

    void pastesInReplaceMode_data()
    {
        QTest::addColumn<QPoint>("current");
        QTest::addColumn<QList<CellPlacement>>("placements");
        const QString a = "a", b = "b", c = "c", d = "d", e = "e", f = "f";
        // A 3 x 5 grid; cell (1, 1) may not be edited; the parts are two lines of three.
        QTest::newRow("inside") << QPoint(0, 0)
                                << QList<CellPlacement>{{0, 0, a}, {1, 0, b}, {2, 0, c}, {0, 1, d}, {2, 1, f}};
        // From row 4 of the five-row grid only the first line of parts fits, so the second line is
        // dropped.
        QTest::newRow("last row fills only that row")
            << QPoint(0, 4) << QList<CellPlacement>{{0, 4, a}, {1, 4, b}, {2, 4, c}};
        // From column 2 only the first part of each line fits: a goes to (2, 2) and d to (2, 3),
        // while b, c, e and f fall outside the grid.
        QTest::newRow("last column") << QPoint(2, 2) << QList<CellPlacement>{{2, 2, a}, {2, 3, d}};
    }
    void pastesInReplaceMode()
    {
        QFETCH(QPoint, current);
        QFETCH(QList<CellPlacement>, placements);
        // Placements are column, row and text; in the first case e is missing because its target
        // (1, 1) is not editable, while the other parts keep their offsets.
        const CellBlock parts{{"a", "b", "c"}, {"d", "e", "f"}};
        // Only cell (1, 1) refuses edits.
        const auto editable = [](int column, int row) { return !(column == 1 && row == 1); };
        QCOMPARE(pasteInReplaceMode(parts, current, QSize(3, 5), editable), placements);
    }

    void refusesRichTextWithoutAnEditor()
    {
        test::ScriptedMessages messages;
        QMimeData plain;
        plain.setText("x");
        // Plain text alone is not refused and shows no message.
        QVERIFY(!refuseRichTextPaste(plain, messages));
        QVERIFY(messages.shown().isEmpty());

        QMimeData rich;
        rich.setText("x");
        // The added text/rtf data triggers the refusal, even though plain text is present as well.
        rich.setData("text/rtf", "{\\rtf1 x}");
        QVERIFY(refuseRichTextPaste(rich, messages));
        QCOMPARE(messages.texts(), QStringList{msgCannotPasteRich()});
        QCOMPARE(messages.shown().first().detail, msgCannotPasteRichDetail());
    }

    void copyOfARichCellCarriesItsRtf()
    {
        const QString rtf = "{\\rtf1 caf\\'e9\\par}";
        // The first cell holds RTF, so the plain text gets that cell's decoded text and the
        // text/rtf data holds the RTF as Latin-1 bytes.
        std::unique_ptr<QMimeData> data(cellsMimeData({{rtf, "x"}}));
        QCOMPARE(data->text(), QStringLiteral("café\tx"));
        QVERIFY(holdsRichText(*data));
        QCOMPARE(data->data("text/rtf"), rtf.toLatin1());

        // With the RTF only in the second cell, the data is not taken as rich text.
        std::unique_ptr<QMimeData> plain(cellsMimeData({{"x", rtf}}));
        QVERIFY(!holdsRichText(*plain));
    }
};

QTEST_GUILESS_MAIN(TestClipboardText)
#include "tst_clipboardtext.moc"
