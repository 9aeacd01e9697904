/*
 * Checks decodeCp1252, encodeCp1252 and fitsCp1252 against Windows code page 1252. Every byte
 * decodes to one character and encodes back to itself. The 0x80 to 0x9F range maps to its
 * typographic characters, while its five undefined bytes keep their own code points. Text outside
 * the page encodes to a plain look-alike letter or a question mark, and fitsCp1252 then reports
 * false.
 */
#include <planner/cp1252.h>

#include <QtTest>

using namespace dayloom;

class TestCp1252 : public QObject {
    Q_OBJECT

private slots:
    void everyByteRoundTrips()
    {
        QByteArray all;
        for (int i = 0; i < 256; ++i)
            all.append(char(i));
        // All 256 bytes must give exactly 256 characters, so no byte is dropped or merged.
        // Encoding them must return the same bytes, which means the undefined bytes also
        // round-trip.
        const QString text = decodeCp1252(all);
        QCOMPARE(text.size(), 256);
        QCOMPARE(encodeCp1252(text), all);
        QVERIFY(fitsCp1252(text));
    }

    void decodesTheHighRange_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("unicode");
        QTest::newRow("euro") << 0x80 << 0x20AC;
        QTest::newRow("undefined 81") << 0x81 << 0x81;
        QTest::newRow("undefined 8D") << 0x8D << 0x8D;
        QTest::newRow("undefined 8F") << 0x8F << 0x8F;
        QTest::newRow("undefined 90") << 0x90 << 0x90;
        QTest::newRow("undefined 9D") << 0x9D << 0x9D;
        QTest::newRow("en dash") << 0x96 << 0x2013;
        QTest::newRow("Y diaeresis") << 0x9F << 0x0178;
        QTest::newRow("check byte") << 0xDC << 0x00DC;
    }
    void decodesTheHighRange()
    {
        QFETCH(int, byte);
        QFETCH(int, unicode);
        // Each row decodes a single byte and expects a single character.
        QCOMPARE(decodeCp1252(QByteArray(1, char(byte))), QString(QChar(unicode)));
    }

    void encodesLookAlikesOrQuestionMarks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        // Letters whose mark the page lacks lose it, so Ł becomes L and ő becomes o, while ó,
        // which the page has, keeps its own byte. Characters with no look-alike become one "?"
        // each, and an emoji made of a surrogate pair still gives a single "?".
        QTest::newRow("L stroke") << QStringLiteral("Łódź") << QByteArray("L\xF3" "dz");
        QTest::newRow("o double acute") << QStringLiteral("ő") << QByteArray("o");
        QTest::newRow("cyrillic") << QStringLiteral("Привет") << QByteArray("??????");
        QTest::newRow("emoji") << QString::fromUcs4(U"\U0001F600") << QByteArray("?");
        QTest::newRow("check mark") << QStringLiteral("\u2713") << QByteArray("?");
        QTest::newRow("minus sign") << QStringLiteral("\u2212" "5") << QByteArray("-5");
        QTest::newRow("in the code page") << QStringLiteral("€ – “x”") << QByteArray("\x80 \x96 \x93x\x94");
    }
    void encodesLookAlikesOrQuestionMarks()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(encodeCp1252(text), bytes);
        // fitsCp1252 must be true only for the row tagged "in the code page", so the data tag
        // doubles as the expected answer.
        QCOMPARE(fitsCp1252(text), QByteArray(QTest::currentDataTag()) == "in the code page");
    }
};

QTEST_GUILESS_MAIN(TestCp1252)
#include "tst_cp1252.moc"
