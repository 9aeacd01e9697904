/*
 * Checks the help style-sheet reader TCSS. A sheet is loaded from a string and then used in four
 * ways: its rules are applied to a HelpTextFormat and a text cursor, single property values are
 * read back, the parsed selectors and declarations are printed into a document, and colour values
 * are turned into RGB numbers. Each test builds its own TCSS and document, so the tests share only
 * the test environment member.
 */
#include <help/tcss.h>
#include <support/testenv.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

using namespace dayloom;

class TestTCSS : public QObject {
    Q_OBJECT
    dayloom::test::TestEnvironment m_env;

private slots:
    // Each row gives a sheet, the class and id passed to DoCSS, then what the format and block
    // should hold afterwards. An empty colour means no valid colour was set, and 12 is the
    // untouched starting size.
    void appliesRules_data()
    {
        QTest::addColumn<QString>("css");
        QTest::addColumn<QString>("classval");
        QTest::addColumn<QString>("idval");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("font");
        QTest::addColumn<int>("alignment");

        // This is the block alignment expected when no text-align applies. It is kept as an int so
        // it compares directly with the masked value in appliesRules.
        const int left = Qt::AlignLeft;
        QTest::newRow("element rule") << "p { color: red; font-weight: bold }"
                                      << ""
                                      << ""
                                      << "#ff0000" << true << 12 << "" << left;
        // The element, class and id rules all set a colour, and the id's blue is expected. The
        // class still supplies the centring, since nothing else sets text-align.
        QTest::newRow("id wins over class and element")
            << "p{color:red} .note{color:green;text-align:center} #x{color:#0000ff}"
            << "note"
            << "x"
            << "#0000ff" << false << 12 << "" << int(Qt::AlignHCenter);
        // There are two blocks for the same element. The expected red and non-bold values show
        // that only the first block is applied.
        QTest::newRow("first of two blocks") << "p{color:red} p{color:blue;font-weight:700}"
                                             << ""
                                             << ""
                                             << "#ff0000" << false << 12 << "" << left;
        // A stray closing marker before h1 and a commented-out p block must both leave the first
        // rule's red in place.
        QTest::newRow("comments removed") << "p{color:red} */ h1{color:lime} /* p{color:blue} */"
                                          << ""
                                          << ""
                                          << "#ff0000" << false << 12 << "" << left;
        QTest::newRow("comment between rules") << "h1{color:lime} /* x */ p{color:navy}"
                                               << ""
                                               << ""
                                               << "#000080" << false << 12 << "" << left;
        // With the comment never closed, the blue rule after it is expected to have no effect.
        QTest::newRow("unclosed comment") << "p{color:red} /* p{color:blue}"
                                          << ""
                                          << ""
                                          << "#ff0000" << false << 12 << "" << left;
        // Only the first family of the list is kept, with its quotes removed and in upper case.
        QTest::newRow("font family list") << "p{font-family: \"Trebuchet MS\", Arial, sans-serif}"
                                          << ""
                                          << ""
                                          << "" << false << 12 << "TREBUCHET MS" << left;
        // A percentage scales the starting size, so 150% of 12 gives 18.
        QTest::newRow("percent size") << "p{font-size:150%}"
                                      << ""
                                      << ""
                                      << "" << false << 18 << "" << left;
        QTest::newRow("pixel size") << "p{font-size:14px}"
                                    << ""
                                    << ""
                                    << "" << false << 14 << "" << left;
        // Units other than percent and px leave the size at its starting 12.
        QTest::newRow("em size ignored") << "p{font-size:1.2em}"
                                         << ""
                                         << ""
                                         << "" << false << 12 << "" << left;
        QTest::newRow("three-digit colour ignored") << "p{color:#f00}"
                                                    << ""
                                                    << ""
                                                    << "" << false << 12 << "" << left;
        // A comma-separated selector is not split, so neither h1 nor p gets the red.
        QTest::newRow("selector list matches nothing") << "h1, p{color:red}"
                                                       << ""
                                                       << ""
                                                       << "" << false << 12 << "" << left;
        QTest::newRow("right alignment") << "p{text-align:right}"
                                         << ""
                                         << ""
                                         << "" << false << 12 << "" << int(Qt::AlignRight);
    }
    void appliesRules()
    {
        QFETCH(QString, css);
        QFETCH(QString, classval);
        QFETCH(QString, idval);
        QFETCH(QString, colour);
        QFETCH(bool, bold);
        QFETCH(int, size);
        QFETCH(QString, font);
        QFETCH(int, alignment);

        TCSS sheet;
        sheet.LoadCSSFromString(css);
        QTextDocument document;
        QTextCursor cursor(&document);
        // Size 12 is the base that percent sizes are taken from. Every other field starts at its
        // default, which the rows expect for anything the sheet leaves alone.
        HelpTextFormat format;
        format.size = 12;
        // P is the element name the rules are matched against, and the cursor carries the block
        // format that text-align changes.
        sheet.DoCSS(format, cursor, classval, idval, QStringLiteral("P"));
        // An invalid colour is compared as an empty string, matching rows that expect no colour.
        QCOMPARE(format.colour.isValid() ? format.colour.name() : QString(), colour);
        QCOMPARE(format.bold, bold);
        QCOMPARE(format.size, size);
        QCOMPARE(format.fontName, font);
        // Only the horizontal bits are compared, so vertical alignment flags in the block format
        // cannot affect the result.
        QCOMPARE(int(cursor.blockFormat().alignment() & Qt::AlignHorizontal_Mask), alignment);
    }

    // Reads single properties back by selector name, optionally with a kind such as CLASS.
    void readsOneProperty()
    {
        TCSS sheet;
        // The second, empty width declaration of img must not override the first one's 50%.
        sheet.LoadCSSFromString(QStringLiteral("img{width:50%; width: ; height:20px} .pic{width:30px} "
                                               "#pic{width:40px} .only{height:'7px'}"));
        QString value;
        QVERIFY(sheet.GetValueFromCSS(QStringLiteral("img"), QStringLiteral("width"), value));
        QCOMPARE(value, QStringLiteral("50%"));
        // With the CLASS kind the property name is given in upper case, and the value comes back
        // upper-cased as 40PX.
        QVERIFY(sheet.GetValueFromCSS(QStringLiteral("pic"), QStringLiteral("WIDTH"), value, QStringLiteral("CLASS")));
        QCOMPARE(value, QStringLiteral("40PX"));
        // The single quotes around '7px' are removed from the value returned.
        QVERIFY(
            sheet.GetValueFromCSS(QStringLiteral("only"), QStringLiteral("HEIGHT"), value, QStringLiteral("CLASS")));
        QCOMPARE(value, QStringLiteral("7PX"));
        // A missing property and an unknown selector both make the lookup return false.
        QVERIFY(!sheet.GetValueFromCSS(QStringLiteral("img"), QStringLiteral("color"), value));
        QVERIFY(!sheet.GetValueFromCSS(QStringLiteral("span"), QStringLiteral("width"), value));
    }

    void listsSelectorsAndDeclarations()
    {
        TCSS sheet;
        sheet.LoadCSSFromString(QStringLiteral("p { color: red } { stray } h1 {} @media print;"));
        QTextDocument document;
        QTextCursor cursor(&document);
        sheet.Debug_OutputAllCSSToRichEdit(cursor);
        // The selector-less block and the empty h1 block add no declarations, so only color: red
        // is listed. The @media print text appears as an element of its own.
        QCOMPARE(document.toPlainText(),
                 QStringLiteral("Elements ------------\n0. P 0\n1. H1 0\n2. @MEDIA PRINT 0\n"
                                "Properties ----------\n0. COLOR: RED 0\n---------------------"));
    }

    // A colour value maps to its 0xRRGGBB number, or to -1 when it is not understood.
    void colourValues_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("rgb");
        // Surrounding spaces and letter case do not matter for keywords.
        QTest::newRow("keyword") << " Red " << 0xFF0000;
        QTest::newRow("hex") << "#FF0000" << 0xFF0000;
        // Only the first six hex digits after # are used, so the trailing 12 is ignored.
        QTest::newRow("hex with tail") << "#00800012" << 0x008000;
        QTest::newRow("fuchsia") << "fuchsia" << 0xFF00FF;
        // Short hex, non-hex digits, the rgb() form, names outside the known set and empty input
        // all give -1.
        QTest::newRow("three digits") << "#f00" << -1;
        QTest::newRow("not hex") << "#12345g" << -1;
        QTest::newRow("rgb form") << "rgb(1,2,3)" << -1;
        QTest::newRow("other name") << "orange" << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void colourValues()
    {
        QFETCH(QString, value);
        QFETCH(int, rgb);
        QCOMPARE(cssColourValue(value), rgb);
    }
};

QTEST_GUILESS_MAIN(TestTCSS)
#include "tst_tcss.moc"
