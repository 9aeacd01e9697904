/*
 * Checks how tag markup is added to and removed from cell text at three levels: a whole cell, a
 * rectangle of cells where locked cells are passed over, and a selection inside an editor. The
 * plain-text selection and the QTextDocument cursor path get the same rows and must give the same
 * text and caret, while the rich-editor path must also keep the character formats already in the
 * text. Most cases are table-driven: a _data slot lists rows and the matching slot applies the
 * tags in order and compares the exact resulting string, so the order of nesting is part of what
 * is checked.
 */
#include <editing/markup/cellmarkup.h>
#include <support/fakecells.h>
#include <support/testenv.h>

#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

using namespace dayloom;

class TestCellMarkup : public QObject {
    Q_OBJECT
    dayloom::test::TestEnvironment m_env;

private slots:
    // Each row applies its tags one after another. A tag at the very start of the text is removed;
    // otherwise every copy of it is removed, ignoring case, and the whole text is wrapped, so a
    // new tag always ends up outermost.
    void wholeCellToggle_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("tags");
        QTest::addColumn<QString>("result");
        QTest::newRow("bold") << "x" << QStringList{"<b>"} << "<b>x</b>";
        QTest::newRow("bold and back") << "x" << QStringList{"<b>", "<b>"} << "x";
        QTest::newRow("bold then italic") << "x" << QStringList{"<b>", "<i>"} << "<i><b>x</b></i>";
        // Trace: x gives <b>x</b>, then <i><b>x</b></i>; bold is not at the start, so the inner
        // pair goes and the text is wrapped again as <b><i>x</i></b>.
        QTest::newRow("bold moves outside") << "x" << QStringList{"<b>", "<i>", "<b>"} << "<b><i>x</i></b>";
        // <B> does not count as present, since the check at the start is case-sensitive, but the
        // removal ignores case, so the result holds only one lower-case pair.
        QTest::newRow("upper-case tags are not present but removed") << "<B>x</B>" << QStringList{"<b>"} << "<b>x</b>";
        QTest::newRow("inner tags absorbed") << "a <b>b</b> c" << QStringList{"<b>"} << "<b>a b c</b>";
        QTest::newRow("grow text") << "x" << QStringList{"<font size=2>"} << "<font size=2>x</font>";
        // The text starts with the tag, so it is removed, together with every </font>, even the
        // one closing the size=4 tag.
        QTest::newRow("grow text off removes every font end")
            << "<font size=2>a</font><font size=4>b</font>" << QStringList{"<font size=2>"} << "a<font size=4>b";
        QTest::newRow("highlight") << "x" << QStringList{"<hi>"} << "<hi>x</hi>";
        // Trace: removing <b> from <<b>b>x leaves <b>x, which holds the tag again and is removed
        // too, leaving x before the wrap.
        QTest::newRow("removal starts again from the start") << "<<b>b>x" << QStringList{"<b>"} << "<b>x</b>";
        // An empty cell still gets the opening and closing tag.
        QTest::newRow("empty cell") << "" << QStringList{"<u>"} << "<u></u>";
    }
    void wholeCellToggle()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, tags);
        QFETCH(QString, result);
        for (const QString &tag : tags)
            text = toggleCellTag(text, tag);
        QCOMPARE(text, result);
    }

    void removeAllOccurrencesIgnoresAsciiCaseOnly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("result");
        QTest::newRow("mixed case") << "a</A>b</a>"
                                    << "</a>"
                                    << "ab";
        // Only ASCII letters are folded: the long s, whose Unicode upper case is S, does not match
        // <s>.
        QTest::newRow("no ascii folding of long s") << "<\u017F>x"
                                                    << "<s>"
                                                    << "<\u017F>x";
        QTest::newRow("nothing to remove") << "abc"
                                           << "<b>"
                                           << "abc";
        QTest::newRow("empty pattern") << "abc"
                                       << ""
                                       << "abc";
        // Removal repeats until no copy is left: <<b>b>x becomes <b>x and then x.
        QTest::newRow("formed again once removed") << "<<b>b>x"
                                                   << "<b>"
                                                   << "x";
        // 1 << 18 is 262144 copies of the four characters "<B>y", over a million characters in
        // all; every upper-case tag must go, leaving 262144 y's.
        QTest::newRow("a megabyte of tags") << QStringLiteral("<B>y").repeated(1 << 18) << "<b>"
                                            << QString(1 << 18, QLatin1Char('y'));
    }
    void removeAllOccurrencesIgnoresAsciiCaseOnly()
    {
        QFETCH(QString, text);
        QFETCH(QString, what);
        QFETCH(QString, result);
        QCOMPARE(RemoveAllOccurrences(text, what), result);
    }

    // The locked set holds the point (0, 0), column 0 of row 0, where the heading sits.
    void wholeCellCommandSkipsLockedCells()
    {
        // Column 0 holds a heading in row 0; the selection covers it and two text cells.
        test::FakeCells cells({{"HEAD", "n"}, {"a", "o"}, {"b", "p"}}, {QPoint(0, 0)});
        // The rectangle spans column 0 of rows 0 to 2: the locked heading stays as it is, the two
        // text cells get bold and column 1 is not touched.
        QVERIFY(applyTagToCells(cells, QRect(QPoint(0, 0), QPoint(0, 2)), tagBold));
        QCOMPARE(cells.rows(), (QList<QStringList>{{"HEAD", "n"}, {"<b>a</b>", "o"}, {"<b>b</b>", "p"}}));
        // A selection of nothing but locked cells still counts as a change of the page.
        QVERIFY(applyTagToCells(cells, QRect(0, 0, 1, 1), tagItalic));
    }

    // Each row gives a selection as start and length, the tag, the expected text and the caret,
    // which always ends after the closing tag.
    void wrapSelection_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("caret");
        // Caret 13 is 2 for "a ", 3 for <u>, 4 for "word" and 4 for </u>.
        QTest::newRow("word") << "a word here" << 2 << 4 << "<u>"
                              << "a <u>word</u> here" << 13;
        QTest::newRow("trailing blank left out") << "a word here" << 2 << 5 << "<u>"
                                                 << "a <u>word</u> here" << 13;
        // Of a run of blanks at the end of the selection only one is left out: "word " is wrapped
        // and the caret lands at 2 + 3 + 5 + 4 = 14.
        QTest::newRow("only one blank left out") << "a word  here" << 2 << 6 << "<b>"
                                                 << "a <b>word </b> here" << 14;
        // Nothing is selected, so an empty pair is inserted at 1 and the caret moves past the
        // seven characters to 8.
        QTest::newRow("empty selection") << "ab" << 1 << 0 << "<b>"
                                         << "a<b></b>b" << 8;
        // A selection of only a blank loses that blank, so the empty pair goes in before it.
        QTest::newRow("a lone blank") << "a b" << 1 << 1 << "<i>"
                                      << "a<i></i> b" << 8;
        // Longer tags move the caret further: 13 for the opening tag, 3 for "big" and 7 for
        // </font> make 23.
        QTest::newRow("grow text") << "big" << 0 << 3 << "<font size=2>"
                                   << "<font size=2>big</font>" << 23;
        QTest::newRow("highlight") << "x" << 0 << 1 << "<hi>"
                                   << "<hi>x</hi>" << 10;
        // Wrapping a selection never toggles: an existing bold pair is nested inside the new one.
        QTest::newRow("twice nests") << "<b>x</b>" << 0 << 8 << "<b>"
                                     << "<b><b>x</b></b>" << 15;
    }
    // The plain TextSelection and the QTextDocument cursor are given the same row and must agree
    // on text and caret and leave nothing selected.
    void wrapSelection()
    {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, tag);
        QFETCH(QString, result);
        QFETCH(int, caret);

        TextSelection edit{text, start, length};
        QVERIFY(applyTagInPlainEditor(edit, tag));
        QCOMPARE(edit.text, result);
        QCOMPARE(edit.caret(), qsizetype(caret));
        QCOMPARE(edit.length, qsizetype(0));

        // The cursor selection is anchored at start and extended to start + length, the same range
        // as the TextSelection.
        QTextDocument doc(text);
        QTextCursor cursor(&doc);
        cursor.setPosition(start);
        cursor.setPosition(start + length, QTextCursor::KeepAnchor);
        WrapSelection(cursor, tag);
        QCOMPARE(doc.toPlainText(), result);
        QCOMPARE(cursor.position(), caret);
        QVERIFY(!cursor.hasSelection());
    }

    // "ab" is bold and " c" plain, and the selection covers "ab".
    void richEditorKeepsFormattingAndIgnoresHighlight()
    {
        QTextDocument doc;
        QTextCursor cursor(&doc);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        cursor.insertText("ab", bold);
        cursor.insertText(" c", QTextCharFormat());
        cursor.setPosition(0);
        cursor.setPosition(2, QTextCursor::KeepAnchor);
        // Highlight is refused in the rich editor: it returns false and the text stays as it was.
        QVERIFY(!applyTagInRichEditor(cursor, tagHighlight));
        QCOMPARE(doc.toPlainText(), QStringLiteral("ab c"));
        QVERIFY(applyTagInRichEditor(cursor, tagStrike));
        QCOMPARE(doc.toPlainText(), QStringLiteral("<s>ab</s> c"));
        QTextCursor inside(&doc);
        inside.setPosition(4);
        // The cursor's format at position 4 is that of the character before it, the "a" after the
        // inserted <s>, which must still be bold.
        QVERIFY(inside.charFormat().fontWeight() >= QFont::Bold);
        // One edit: one undo brings back the text before it.
        doc.undo();
        QCOMPARE(doc.toPlainText(), QStringLiteral("ab c"));
    }

    // "a" is bold and "b" plain; both are selected.
    void richAttributeToggleFollowsTheFirstCharacter()
    {
        QTextDocument doc;
        QTextCursor cursor(&doc);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        cursor.insertText("a", bold);
        cursor.insertText("b", QTextCharFormat());
        cursor.setPosition(0);
        cursor.setPosition(2, QTextCursor::KeepAnchor);
        // The first selected character is bold, so bold is taken off the whole selection;
        // positions 1 and 2 read the formats of "a" and "b".
        toggleRichAttribute(cursor, RichAttribute::Bold);
        for (int pos : {1, 2}) {
            QTextCursor at(&doc);
            at.setPosition(pos);
            QVERIFY(!hasRichAttribute(at.charFormat(), RichAttribute::Bold));
        }
        // The first character has no underline, so underline is added to both, while italic is not
        // touched.
        toggleRichAttribute(cursor, RichAttribute::Underline);
        QTextCursor at(&doc);
        at.setPosition(2);
        QVERIFY(hasRichAttribute(at.charFormat(), RichAttribute::Underline));
        QVERIFY(!hasRichAttribute(at.charFormat(), RichAttribute::Italic));
    }
};

QTEST_GUILESS_MAIN(TestCellMarkup)
#include "tst_cellmarkup.moc"
