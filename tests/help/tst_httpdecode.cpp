/*
 * Checks httpDecode, which replaces HTML character references with Windows-1252 bytes, and its
 * wide-text form, which must give the same result once both sides are decoded from the code page.
 */
#include <help/httpdecode.h>
#include <planner/cp1252.h>
#include <support/testenv.h>

#include <QSet>
#include <QtTest>

using namespace dayloom;

class TestHttpDecode : public QObject {
    Q_OBJECT
    dayloom::test::TestEnvironment m_env;

private slots:
    void tableHoldsEveryNameOnce()
    {
        QSet<QByteArray> names;
        for (const THTMLSpecialChar &entry : htmlSpecialChars())
            names.insert(entry.name);
        QCOMPARE(names.size(), htmlSpecialChars().size());
        // 241 entries in all, and equal sizes prove no name appears twice.
        QCOMPARE(names.size(), 241);
    }

    void decodes_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("output");
        // One pass only: the "&lt;" made from "&amp;" is not decoded again.
        QTest::newRow("one pass only") << QByteArray("&amp;lt;") << QByteArray("&lt;");
        QTest::newRow("E acute") << QByteArray("&Eacute;") << QByteArray("\xC9");
        QTest::newRow("name in capitals") << QByteArray("&EACUTE;") << QByteArray("&EACUTE;");
        QTest::newRow("no semicolon") << QByteArray("&Eacute x") << QByteArray("&Eacute x");
        QTest::newRow("decimal 65") << QByteArray("&#65;") << QByteArray("A");
        QTest::newRow("hex 65") << QByteArray("&#x41;") << QByteArray("A");
        QTest::newRow("hex 0X and dollar") << QByteArray("&#0X41;&#$41;") << QByteArray("AA");
        QTest::newRow("e acute number") << QByteArray("&#233;") << QByteArray("\xE9");
        // Numbers are reduced modulo 256: 8226 = 32 × 256 + 34, and 34 is 0x22.
        QTest::newRow("modulo 256") << QByteArray("&#8226;") << QByteArray("\x22");
        QTest::newRow("bull") << QByteArray("&bull;") << QByteArray("\x95");
        QTest::newRow("digits then junk") << QByteArray("&#66z;") << QByteArray("B");
        // "&#;" with no digits becomes a zero byte, so the output is three bytes long.
        QTest::newRow("no digits") << QByteArray("a&#;b") << QByteArray("a\0b", 3);
        // The semicolon must fall within ten characters after the "&": "#000000065;" is 11 long
        // and stays as written, while "#00000065;" is 10 and decodes.
        QTest::newRow("window of ten") << QByteArray("&#000000065;") << QByteArray("&#000000065;");
        QTest::newRow("nine inside") << QByteArray("&#00000065;") << QByteArray("A");
        QTest::newRow("nbsp is a blank") << QByteArray("a&nbsp;&nbsp;b") << QByteArray("a  b");
        QTest::newRow("Oslash Ugrave eth")
            << QByteArray("&Oslash;&Ugrave;&eth;&oslash;&thorn;") << QByteArray("\xD8\xD9\xF0\xF8\xFE");
        // Names without a code-page character map to a look-alike byte where one is listed;
        // otherwise they become "?".
        QTest::newRow("look-alikes") << QByteArray("&alpha;&minus;&le;&euro;&trade;") << QByteArray("a-=\x80\x99");
        QTest::newRow("no look-alike") << QByteArray("&larr;") << QByteArray("?");
        QTest::newRow("unknown letter") << QByteArray("&qq; & ;") << QByteArray("&qq; & ;");
        QTest::newRow("ampersand at end") << QByteArray("x&") << QByteArray("x&");
    }
    void decodes()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, output);
        QCOMPARE(httpDecode(QByteArrayView(input)), output);
        // Text outside the code page decodes the same and keeps its characters.
        const QString wide = QStringLiteral("\u0416") + decodeCp1252(input);
        QCOMPARE(httpDecode(QStringView(wide)), QStringLiteral("\u0416") + decodeCp1252(output));
    }
};

QTEST_GUILESS_MAIN(TestHttpDecode)
#include "tst_httpdecode.moc"
