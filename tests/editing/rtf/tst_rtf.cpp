/*
 * Tests for the RTF reader and writer: readRtf into a QTextDocument, rtfToPlainText and
 * richCellPlainText for plain text, writeRtf, insertRtf for pasting, and insertPicture. A sample
 * file checks the formats, alignment and picture read from it. Data rows pin down plain-text
 * rules, from paragraph marks, Unicode fallbacks and code pages to skipped destinations.
 * Round-trip tests write a document, read it back, compare text, formats and pictures, then write
 * again to check the output does not change. Other tests cover pictures decoded for the size they
 * are shown at, a placeholder for huge pictures, and hostile or random input.
 */
#include <editing/rtf/rtf.h>
#include <planner/cp1252.h>
#include <support/testenv.h>

#include <QBuffer>
#include <QImage>
#include <QRandomGenerator>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QtTest>

using namespace dayloom;

namespace {

QString dataFile(const QString &name)
{
    // Test data lives under the directory named by DAYLOOM_TEST_SOURCE. When the variable is
    // unset, the path starts at '/data/'.
    return qEnvironmentVariable("DAYLOOM_TEST_SOURCE") + QStringLiteral("/data/") + name;
}

// The format of the character at the start of the first occurrence of `word`.
QTextCharFormat formatOf(const QTextDocument &doc, const QString &word)
{
    // Finds the word as a whole word, case-sensitively. The cursor moves one past its start
    // because charFormat gives the format of the character before the position, here the word's
    // first letter. A word not found gives a default format.
    const QTextCursor found = doc.find(word, 0, QTextDocument::FindWholeWords | QTextDocument::FindCaseSensitively);
    if (found.isNull())
        return {};
    QTextCursor c(found);
    c.setPosition(found.selectionStart() + 1);
    return c.charFormat();
}

// The picture's file bytes in the format given ("PNG", "JPG").
QByteArray encoded(const QImage &image, const char *format)
{
    // Encodes the image into a byte array through an in-memory buffer. A failed save leaves the
    // array empty, which callers check.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QList<QTextImageFormat> pictures(const QTextDocument &doc)
{
    QList<QTextImageFormat> result;
    // Walks every fragment of every block and adds one format per character of an image fragment,
    // since neighbouring pictures with the same format share one fragment.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                for (int i = 0; i < it.fragment().length(); ++i)
                    result.append(it.fragment().charFormat().toImageFormat());
    return result;
}

QImage pictureImage(const QTextDocument &doc, const QTextImageFormat &format)
{
    // The picture's pixels are kept as a document resource under the URL held in the format's
    // name.
    return doc.resource(QTextDocument::ImageResource, QUrl(format.name())).value<QImage>();
}

QString effectiveFamily(const QTextDocument &doc, const QTextCharFormat &f)
{
    const QStringList families = f.fontFamilies().toStringList();
    // The family the text is shown in: the format's first family, or the document's default when
    // the format sets none.
    return families.isEmpty() ? doc.defaultFont().family() : families.first();
}

qreal effectiveSize(const QTextDocument &doc, const QTextCharFormat &f)
{
    // The point size used to compare two documents: the format's own size if set, otherwise the
    // default font's size but never below 12. An unset size therefore reads the same in both
    // documents.
    return f.fontPointSize() > 0 ? f.fontPointSize() : std::max<qreal>(12, doc.defaultFont().pointSizeF());
}

} // namespace

class TestRtf : public QObject {
    Q_OBJECT
    dayloom::test::TestEnvironment m_env;

private slots:
    void readsWhatAWordProcessorWrites()
    {
        QFile file(dataFile(QStringLiteral("wordpad-sample.rtf")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The same bytes go through both readers: readRtf takes the raw bytes, and rtfToPlainText
        // takes the text decoded as Windows-1252.
        const QByteArray bytes = file.readAll();
        QTextDocument doc;
        readRtf(bytes, doc);

        const QString smile = QString::fromUcs4(U"\U0001F600");
        QCOMPARE(rtfToPlainText(decodeCp1252(bytes)), QStringLiteral("Plain bold italic under struck\n"
                                                                     "Centred red marked\n"
                                                                     "Café €5 ") +
                                                          smile +
                                                          QStringLiteral(" line\nnext\ttab\n"
                                                                         "example and code\n"
                                                                         "Picture: "));
        // One picture: the PNG; its metafile stand-in is not shown twice.
        QVERIFY(doc.toRawText().endsWith(QStringLiteral("Picture: \uFFFC")));

        // Each word in the sample carries the format its name says. 'struck' also checks that the
        // underline from the word before it does not carry over.
        QVERIFY(formatOf(doc, "bold").fontWeight() >= QFont::Bold);
        QVERIFY(formatOf(doc, "Plain").fontWeight() < QFont::Bold);
        QVERIFY(formatOf(doc, "italic").fontItalic());
        QVERIFY(formatOf(doc, "under").fontUnderline());
        QVERIFY(formatOf(doc, "struck").fontStrikeOut());
        QVERIFY(!formatOf(doc, "struck").fontUnderline());
        // Each word's family and point size come from the sample's font table and size controls.
        QCOMPARE(formatOf(doc, "Centred").fontFamilies().toStringList(), QStringList{"Arial"});
        QCOMPARE(formatOf(doc, "Centred").fontPointSize(), 16.0);
        QCOMPARE(formatOf(doc, "Plain").fontPointSize(), 11.0);
        QCOMPARE(formatOf(doc, "Plain").fontFamilies().toStringList(), QStringList{"Calibri"});
        QCOMPARE(formatOf(doc, "code").fontFamilies().toStringList(), QStringList{"Courier New"});
        QCOMPARE(formatOf(doc, "red").foreground().color(), QColor(255, 0, 0));
        QCOMPARE(formatOf(doc, "marked").background().color(), QColor(255, 255, 0));
        // The marked word has a yellow background but no foreground brush of its own.
        QCOMPARE(formatOf(doc, "marked").foreground().style(), Qt::NoBrush);
        // 'example' carries the hyperlink's target; 'and', right after it, carries none.
        QCOMPARE(formatOf(doc, "example").anchorHref(), QStringLiteral("https://example.org/"));
        QVERIFY(formatOf(doc, "and").anchorHref().isEmpty());
        // Block 1 is the 'Centred' line and block 2 the line after it.
        QCOMPARE(doc.findBlockByNumber(1).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(doc.findBlockByNumber(2).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);

        const QList<QTextImageFormat> pics = pictures(doc);
        QCOMPARE(pics.size(), 1);
        const QImage image = pictureImage(doc, pics.first());
        // The picture decodes to 3 × 2 pixels, red at the top left and yellow at the bottom right.
        QCOMPARE(image.size(), QSize(3, 2));
        QCOMPARE(image.pixelColor(0, 0), QColor(255, 0, 0));
        QCOMPARE(image.pixelColor(2, 1), QColor(255, 255, 0));
        // 45 x 30 twips shown: 3 x 2 pixels at 96 dots per inch.
        QCOMPARE(pics.first().width(), 3.0);
        QCOMPARE(pics.first().height(), 2.0);
    }

    void plainText_data()
    {
        QTest::addColumn<QString>("rtf");
        QTest::addColumn<QString>("text");
        QTest::newRow("last paragraph mark adds no line") << "{\\rtf1 abc\\par}"
                                                          << "abc";
        QTest::newRow("empty last paragraph kept") << "{\\rtf1 abc\\par\\par}"
                                                   << "abc\n";
        QTest::newRow("line break") << "{\\rtf1 a\\line b}"
                                    << "a\nb";
        QTest::newRow("backslash before line end is a paragraph") << "{\\rtf1 a\\\r\nb}"
                                                                  << "a\nb";
        QTest::newRow("raw line ends are not text") << "{\\rtf1 a\r\nb}"
                                                    << "ab";
        QTest::newRow("unicode with fallback") << "{\\rtf1 \\u8364?x}"
                                               << "€x";
        QTest::newRow("fallback of two escapes") << "{\\rtf1\\uc2 \\u8364\\'80\\'80x}"
                                                 << "€x";
        QTest::newRow("no fallback") << "{\\rtf1\\uc0 \\u8364 x}"
                                     << "€x";
        QTest::newRow("fallback cut by group end") << "{\\rtf1\\uc3 {\\u8364 a}b}"
                                                   << "€b";
        QTest::newRow("fallback count is per group") << "{\\rtf1 {\\uc2 \\u8364 ab}\\u8364 ab}"
                                                     << "€€b";
        QTest::newRow("surrogate pair") << "{\\rtf1 \\u-10179?\\u-8704?}" << QString::fromUcs4(U"\U0001F600");
        QTest::newRow("windows-1252 escapes") << "{\\rtf1 \\'93q\\'94 \\'e9}"
                                              << "“q” é";
        // \ansicpg sets the code page for \' escapes.
        QTest::newRow("document code page") << "{\\rtf1\\ansi\\ansicpg1251 \\'cf\\'f0\\'e8\\'e2\\'e5\\'f2}"
                                            << "\u041f\u0440\u0438\u0432\u0435\u0442";
        // \fcharset on a font in the table overrides the document code page, but only for text in
        // that font.
        QTest::newRow("code page of a font") << "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset161 "
                                                "Arial Greek;}}caf\\'e9 {\\f1 \\'e1}\\'e1}"
                                             << "caf\u00e9 \u03b1\u00e1";
        // In code page 932 two escaped bytes make one character, and the raw line end between the
        // two pairs is not text.
        QTest::newRow("two bytes a character") << "{\\rtf1\\ansi\\ansicpg932 \\'93\\'fa\r\n\\'96\\'7b!}"
                                               << "\u65e5\u672c!";
        // A code page the reader does not know is read as Windows-1252.
        QTest::newRow("unknown code page as Windows-1252") << "{\\rtf1\\ansi\\ansicpg99999 \\'e9}"
                                                           << "\u00e9";
        QTest::newRow("escaped specials") << "{\\rtf1 \\{x\\}\\\\}"
                                          << "{x}\\";
        QTest::newRow("tab and fixed space") << "{\\rtf1 a\\tab b\\~c}"
                                             << "a\tb\u00A0c";
        QTest::newRow("unknown optional destination") << "{\\rtf1 a{\\*\\foo b{c}}d}"
                                                      << "ad";
        QTest::newRow("unknown control word") << "{\\rtf1 a\\foo b}"
                                              << "ab";
        // Font, colour and style tables are destinations whose content is never text.
        QTest::newRow("tables are not text")
            << "{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red1\\green2\\blue3;}{\\stylesheet{Normal;}}x}"
            << "x";
        QTest::newRow("hidden text") << "{\\rtf1 a{\\v b}c}"
                                     << "ac";
        // \bin3 takes the three bytes after its delimiting blank, '}{}', as binary data, so they
        // count as neither text nor group marks.
        QTest::newRow("binary data") << "{\\rtf1 a\\bin3 }{}b}"
                                     << "ab";
        // A field gives only its result, not its instruction.
        QTest::newRow("field shows its result") << "{\\rtf1{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt y}}}"
                                                << "y";
        QTest::newRow("bullet text of a list") << "{\\rtf1{\\pntext\\'B7\\tab}item}"
                                               << "·\titem";
        // Anything after the brace that closes the document is ignored.
        QTest::newRow("bytes after the document") << "{\\rtf1 a}b\r\n"
                                                  << "a";
        QTest::newRow("paragraph mark in a table is not text") << "{\\rtf1{\\fonttbl\\par}a}"
                                                               << "a";
    }
    // Both plain-text readers must agree on every row.
    void plainText()
    {
        QFETCH(QString, rtf);
        QFETCH(QString, text);
        QCOMPARE(rtfToPlainText(rtf), text);
        QCOMPARE(richCellPlainText(rtf), text);
    }

    void cellTextsAndDocuments()
    {
        // An empty document gives an empty cell text, and one with text gives RTF, as isRtf
        // reports.
        QTextDocument empty;
        QCOMPARE(cellTextFromDocument(empty), QString());
        QVERIFY(isRtf(cellTextFromDocument(QTextDocument(QStringLiteral("x")))));

        // Text that does not start with an RTF header is returned as it is, even when a header
        // appears later.
        QCOMPARE(richCellPlainText(QStringLiteral("a {\\rtf1 b}")), QStringLiteral("a {\\rtf1 b}"));
        QTextDocument doc;
        // Plain cell text with CR LF becomes two blocks.
        setDocumentFromCellText(doc, QStringLiteral("one\r\ntwo"));
        QCOMPARE(doc.toPlainText(), QStringLiteral("one\ntwo"));
        QCOMPARE(doc.blockCount(), 2);
    }

    void formattedTextRoundTrips()
    {
        // Builds a document with one run per format, then a centred, a right-aligned and an empty
        // block, to check what writeRtf keeps.
        QTextDocument doc;
        QTextCursor c(&doc);
        auto put = [&](const QString &text, const std::function<void(QTextCharFormat &)> &setup) {
            QTextCharFormat f;
            setup(f);
            c.insertText(text, f);
        };
        put("plain ", [](QTextCharFormat &) {});
        put("bold ", [](QTextCharFormat &f) { f.setFontWeight(QFont::Bold); });
        put("both ", [](QTextCharFormat &f) {
            f.setFontWeight(QFont::Bold);
            f.setFontItalic(true);
        });
        put("under ", [](QTextCharFormat &f) { f.setFontUnderline(true); });
        put("struck ", [](QTextCharFormat &f) { f.setFontStrikeOut(true); });
        // This family name holds ';', the character that ends a name in an RTF font table. The
        // comparison below expects it to be dropped on reading back.
        put("mono ", [](QTextCharFormat &f) { f.setFontFamilies({"Courier;New"}); });
        put("big ", [](QTextCharFormat &f) { f.setFontPointSize(18); });
        put("red ", [](QTextCharFormat &f) { f.setForeground(QColor(200, 10, 20)); });
        put("marked ", [](QTextCharFormat &f) { f.setBackground(QColor(255, 255, 0)); });
        put("link", [](QTextCharFormat &f) {
            f.setAnchor(true);
            f.setAnchorHref("https://example.org/a?b=1");
            f.setFontUnderline(true);
        });
        // Non-Latin letters, a character outside the BMP, the RTF specials '{', '}' and '\', a tab
        // and a U+2028 line separator, which the writer has to express in 7-bit text.
        put(QStringLiteral(" Ωπ") + QString::fromUcs4(U"\U0001F600") + QStringLiteral(" é€ {}\\\ttab\u2028next"),
            [](QTextCharFormat &) {});
        QTextBlockFormat centred;
        centred.setAlignment(Qt::AlignHCenter);
        c.insertBlock(centred);
        put("centred", [](QTextCharFormat &f) { f.setFontItalic(true); });
        QTextBlockFormat right;
        right.setAlignment(Qt::AlignRight);
        c.insertBlock(right);
        c.insertBlock(QTextBlockFormat());

        const QString rtf = writeRtf(doc);
        QVERIFY(isRtf(rtf));
        for (QChar ch : rtf)
            QVERIFY2(ch.unicode() < 0x80, "RTF is 7-bit text");

        QTextDocument back;
        readRtf(QStringView(rtf), back);
        QCOMPARE(back.toRawText(), doc.toRawText());
        QCOMPARE(back.blockCount(), doc.blockCount());
        for (int i = 0; i < doc.blockCount(); ++i)
            QCOMPARE(back.findBlockByNumber(i).blockFormat().alignment() & Qt::AlignHorizontal_Mask,
                     doc.findBlockByNumber(i).blockFormat().alignment() & Qt::AlignHorizontal_Mask);
        // Positions start at 1 because charFormat at a position is that of the character before
        // it, so position 1 checks the first character.
        for (int pos = 1; pos < doc.characterCount(); ++pos) {
            QTextCursor a(&doc), b(&back);
            a.setPosition(pos);
            b.setPosition(pos);
            const QTextCharFormat fa = a.charFormat(), fb = b.charFormat();
            const QByteArray where = QByteArray::number(pos);
            QVERIFY2((fa.fontWeight() >= QFont::Bold) == (fb.fontWeight() >= QFont::Bold), where);
            QVERIFY2(fa.fontItalic() == fb.fontItalic(), where);
            QVERIFY2(fa.fontUnderline() == fb.fontUnderline(), where);
            QVERIFY2(fa.fontStrikeOut() == fb.fontStrikeOut(), where);
            QVERIFY2(fa.anchorHref() == fb.anchorHref(), where);
            // A foreground is compared only where the source sets one. Where the source has no
            // brush, the read-back format may have any.
            QVERIFY2(fa.foreground() == fb.foreground() || fa.foreground().style() == Qt::NoBrush, where);
            QVERIFY2(fa.background() == fb.background(), where);
            // Sizes are compared through effectiveSize, so an unset size matches the default.
            QVERIFY2(effectiveSize(doc, fa) == effectiveSize(back, fb), where);
            if (!fa.fontFamilies().toStringList().isEmpty())
                QVERIFY2(effectiveFamily(doc, fa).remove(';') == effectiveFamily(back, fb), where);
        }
        // Writing what was read gives the same RTF: nothing drifts over repeated saves.
        QCOMPARE(writeRtf(back), rtf);
    }

    void picturesRoundTrip()
    {
        // A 4 × 3 semi-transparent image with one red pixel, inserted from its pixels alone.
        QImage png(4, 3, QImage::Format_ARGB32);
        png.fill(QColor(10, 20, 30, 128));
        png.setPixelColor(3, 2, QColor(250, 0, 0));
        QImage photo(16, 8, QImage::Format_RGB32);
        photo.fill(QColor(0, 128, 255));
        // The JPEG is inserted with its encoded bytes as well as the decoded image.
        const QByteArray jpeg = encoded(photo, "JPG");
        QVERIFY(!jpeg.isEmpty());

        QTextDocument doc;
        QTextCursor c(&doc);
        c.insertText("a");
        insertPicture(c, png);
        c.insertText("b");
        insertPicture(c, QImage::fromData(jpeg), jpeg);
        // Shown smaller than its pixels.
        QTextImageFormat smaller = c.charFormat().toImageFormat();
        c.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor);
        smaller.setWidth(8);
        smaller.setHeight(4);
        c.setCharFormat(smaller);

        QTextDocument back;
        readRtf(QStringView(writeRtf(doc)), back);
        QCOMPARE(back.toRawText(), QStringLiteral("a\uFFFCb\uFFFC"));
        const QList<QTextImageFormat> pics = pictures(back);
        QCOMPARE(pics.size(), 2);
        // The first picture must come back pixel for pixel, and at its own 4 × 3 size since no
        // shown size was set.
        QCOMPARE(pictureImage(back, pics[0]).convertToFormat(QImage::Format_ARGB32), png);
        QCOMPARE(QSizeF(pics[0].width(), pics[0].height()), QSizeF(4, 3));
        // The photo's own bytes are written back, not a re-encoding of them.
        QVERIFY(writeRtf(back).remove(QStringLiteral("\r\n")).contains(QString::fromLatin1(jpeg.toHex())));
        QCOMPARE(pictureImage(back, pics[1]).size(), QSize(16, 8));
        QCOMPARE(QSizeF(pics[1].width(), pics[1].height()), QSizeF(8, 4));
    }

    // A view decodes no more pixels than it shows; the file keeps the whole picture.
    void picturesAreDecodedForTheirView_data()
    {
        // Rows give the view size and device pixel ratio passed in RtfDisplay, and the pixel size
        // the 3000 × 2000 picture must be decoded at. The picture is fitted inside the view,
        // keeping its ratio. 300 × 400 allows 300 wide, giving 300 × 200, and ratio 2 doubles that
        // to 600 × 400. 300 × 50 is limited by height (50 / 2000 of full size), giving 75 × 50. An
        // empty or larger view decodes the picture whole.
        QTest::addColumn<QSizeF>("view");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QSize>("decoded");
        QTest::newRow("whole, for printing") << QSizeF() << 1.0 << QSize(3000, 2000);
        QTest::newRow("a cell") << QSizeF(300, 400) << 1.0 << QSize(300, 200);
        QTest::newRow("a cell on a fine screen") << QSizeF(300, 400) << 2.0 << QSize(600, 400);
        QTest::newRow("a short cell") << QSizeF(300, 50) << 1.0 << QSize(75, 50);
        QTest::newRow("a view larger than the picture") << QSizeF(4000, 4000) << 1.0 << QSize(3000, 2000);
    }
    void picturesAreDecodedForTheirView()
    {
        QFETCH(QSizeF, view);
        QFETCH(qreal, ratio);
        QFETCH(QSize, decoded);
        QImage big(3000, 2000, QImage::Format_RGB32);
        big.fill(QColor(0, 128, 255));
        const QByteArray png = encoded(big, "PNG");
        QVERIFY(!png.isEmpty());
        QTextDocument doc;
        QTextCursor c(&doc);
        insertPicture(c, big, png);
        const QString rtf = writeRtf(doc);

        QTextDocument shown;
        // The shown size stays 3000 × 2000 whatever was decoded. Writing gives the same RTF, so
        // the file keeps the original bytes.
        readRtf(QStringView(rtf), shown, RtfDisplay{view, ratio});
        const QList<QTextImageFormat> pics = pictures(shown);
        QCOMPARE(pics.size(), 1);
        QCOMPARE(pictureImage(shown, pics.first()).size(), decoded);
        QCOMPARE(QSizeF(pics.first().width(), pics.first().height()), QSizeF(3000, 2000));
        QCOMPARE(writeRtf(shown), rtf);
    }

    // A picture that is no PNG or JPEG is written back from its image: it is
    // decoded whole even for a small view, or saving would keep the thumbnail.
    void aPictureWrittenFromItsImageIsDecodedWhole()
    {
        QImage bitmap(600, 400, QImage::Format_RGB32);
        bitmap.fill(QColor(200, 40, 40));
        // A \pict with no picture-type control, holding BMP bytes as hex.
        const QString rtf = QStringLiteral("{\\rtf1 {\\pict ") + QString::fromLatin1(encoded(bitmap, "BMP").toHex()) +
                            QStringLiteral("}}");
        QTextDocument shown;
        readRtf(QStringView(rtf), shown, RtfDisplay{QSizeF(60, 40), 1.0});
        const QList<QTextImageFormat> pics = pictures(shown);
        QCOMPARE(pics.size(), 1);
        // Decoded at 600 × 400 despite the 60 × 40 view.
        QCOMPARE(pictureImage(shown, pics.first()).size(), QSize(600, 400));
        QTextDocument back;
        readRtf(QStringView(writeRtf(shown)), back);
        QCOMPARE(pictureImage(back, pictures(back).value(0)).size(), QSize(600, 400));
    }

    // A copy that is only drawn gets break opportunities in endless words
    // (laying out one took minutes); an editor's copy keeps the text exactly.
    void aDrawnCopyBreaksEndlessWords()
    {
        // 150 copies of '{\b x}y' make one 300-character word with no blanks, followed by ' a-b'.
        const QString rtf = "{\\rtf1 " + QString("{\\b x}y").repeated(150) + " a-b}";
        QTextDocument drawn;
        // The third RtfDisplay field asks for a drawn copy. It gets three U+200B zero-width
        // spaces, and removing them gives back the text exactly.
        readRtf(QStringView(rtf), drawn, RtfDisplay{QSizeF(), 1.0, true});
        QCOMPARE(drawn.toPlainText().count(QChar(0x200B)), 3);
        QCOMPARE(drawn.toPlainText().remove(QChar(0x200B)), QString("xy").repeated(150) + " a-b");
        QTextDocument edited;
        readRtf(QStringView(rtf), edited);
        // Without that field the text is read with no breaks added.
        QCOMPARE(edited.toPlainText(), QString("xy").repeated(150) + " a-b");
    }

    // Past 50 megapixels a picture is not decoded at all: a placeholder stands
    // in for it on the screen, and its bytes go back to the file unchanged.
    void aHugePictureIsAPlaceholder()
    {
        // 8000 × 7000 is 56 million pixels, above the limit. The image is one-bit and filled with
        // a single value, and its pixels are released once it is encoded.
        QImage huge(8000, 7000, QImage::Format_Mono);
        huge.fill(0);
        const QByteArray png = encoded(huge, "PNG");
        QVERIFY(!png.isEmpty());
        huge = QImage();
        const QString rtf = QStringLiteral("{\\rtf1 a{\\pict\\pngblip ") + QString::fromLatin1(png.toHex()) +
                            QStringLiteral("}b}");
        QTextDocument doc;
        readRtf(QStringView(rtf), doc, RtfDisplay{QSizeF(300, 200), 1.0});
        const QList<QTextImageFormat> pics = pictures(doc);
        QCOMPARE(pics.size(), 1);
        const QImage shown = pictureImage(doc, pics.first());
        QVERIFY(!shown.isNull());
        // The placeholder is a real image, at most 480 × 360.
        QVERIFY(shown.width() <= 480 && shown.height() <= 360);
        QVERIFY(writeRtf(doc).remove(QStringLiteral("\r\n")).contains(QString::fromLatin1(png.toHex())));
        // The written picture keeps the original pixel width and height.
        QVERIFY(writeRtf(doc).contains(QStringLiteral("\\picw8000\\pich7000")));
    }

    void pastedRtfBringsItsPictures()
    {
        QTextDocument source;
        QTextCursor c(&source);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        c.insertText("big", bold);
        QImage red(2, 2, QImage::Format_RGB32);
        red.fill(Qt::red);
        insertPicture(c, red);
        // The clipboard RTF is bytes, here Latin-1 with a trailing NUL, and insertRtf takes it as
        // such.
        const QByteArray clipboard = writeRtf(source).toLatin1() + '\0';

        QTextDocument target(QStringLiteral("a-b"));
        QTextCursor at(&target);
        // Selects the '-', so the pasted content replaces it.
        at.setPosition(1);
        at.setPosition(2, QTextCursor::KeepAnchor);
        insertRtf(at, clipboard);
        QCOMPARE(target.toRawText(), QStringLiteral("abig\uFFFCb"));
        // formatOf gives the format of 'a', which stays plain. Position 2 gives the 'b' of 'big',
        // which the paste brought in bold.
        QVERIFY(formatOf(target, "abig").fontWeight() < QFont::Bold);
        QTextCursor inside(&target);
        inside.setPosition(2);
        QVERIFY(inside.charFormat().fontWeight() >= QFont::Bold);
        const QList<QTextImageFormat> pics = pictures(target);
        QCOMPARE(pics.size(), 1);
        QCOMPARE(pictureImage(target, pics.first()).pixelColor(1, 1), QColor(Qt::red));
    }

    // Rows of malformed or extreme RTF and the text each must give. They cover nesting 100000
    // deep, groups never closed or closed too often, input cut inside an escape or after a
    // backslash, and numbers too large for any integer. They also cover a control word of 100000
    // letters, pictures of garbage or never closed, and NUL and control characters, which are
    // dropped.
    void hostileInputIsReadSafely_data()
    {
        QTest::addColumn<QString>("rtf");
        QTest::addColumn<QString>("text");
        QTest::newRow("deep nesting") << QString(100000, '{') + "x" + QString(100000, '}') << "x";
        QTest::newRow("deep nesting never closed") << QString(100000, '{') + "\\b x"
                                                   << "x";
        QTest::newRow("unclosed groups") << "{\\rtf1{{{\\b x"
                                         << "x";
        QTest::newRow("stray closing braces") << "}}}}{\\rtf1 y}"
                                              << "y";
        QTest::newRow("cut in an escape") << "{\\rtf1 a\\'"
                                          << "a";
        QTest::newRow("bad escape") << "{\\rtf1 a\\'zq}"
                                    << "azq";
        QTest::newRow("cut after a backslash") << "{\\rtf1 a\\"
                                               << "a";
        // The huge \bin takes everything after it, so no text is left.
        QTest::newRow("huge numbers") << "{\\rtf1\\uc99999999999 \\u99999999999999999999 \\bin99999999999999 x}"
                                      << "";
        // A size far out of range does not stop the text from being read.
        QTest::newRow("huge negative") << "{\\rtf1 \\fs-99999999999999 x\\par}"
                                       << "x";
        QTest::newRow("long control word") << "{\\rtf1 \\" + QString(100000, 'a') + " x}"
                                           << "x";
        QTest::newRow("picture of garbage") << "{\\rtf1{\\pict\\pngblip zz0102}x}"
                                            << "x";
        QTest::newRow("picture never closed") << "{\\rtf1 x{\\pict\\pngblip 89504e47"
                                              << "x";
        QTest::newRow("nul and controls") << QStringLiteral("{\\rtf1 a\u0000\u0001b}") << "ab";
        // Twenty thousand bold runs in one paragraph (a 180 KB cell) once took a minute to read.
        QTest::newRow("many runs in one paragraph") << "{\\rtf1 " + QString("{\\b x}y").repeated(20000) + "}"
                                                    << QString("xy").repeated(20000);
    }
    void hostileInputIsReadSafely()
    {
        QFETCH(QString, rtf);
        QFETCH(QString, text);
        QCOMPARE(rtfToPlainText(rtf), text);
        QTextDocument doc;
        readRtf(QStringView(rtf), doc);
        QCOMPARE(doc.toPlainText(), text);
        // The runs keep their formats: one fragment each.
        if (QByteArrayView(QTest::currentDataTag()) == "many runs in one paragraph") {
            int fragments = 0;
            for (auto it = doc.begin().begin(); !it.atEnd(); ++it)
                ++fragments;
            // 20000 bold 'x' runs and 20000 plain 'y' runs make 40000 fragments in the one block.
            QCOMPARE(fragments, 40000);
        }
    }

    void randomBytesNeverBreakTheReader()
    {
        // Weighted towards the characters that steer the parser.
        const QByteArray alphabet = "{}{}\\\\\\'*0123456789abcdefuicpardlntbpngblipfs- ;\r\n\x80\xff";
        // A fixed seed gives every run the same bytes, so a failure can be repeated.
        QRandomGenerator random(20240313);
        for (int round = 0; round < 300; ++round) {
            QByteArray bytes = "{\\rtf1 ";
            // 300 documents of 1 to 2999 bytes after the header. One byte in eight is any byte
            // value, and the rest come from the alphabet.
            const int length = random.bounded(1, 3000);
            for (int i = 0; i < length; ++i)
                bytes.append(random.bounded(8) == 0 ? char(random.bounded(256))
                                                    : alphabet.at(random.bounded(int(alphabet.size()))));
            QTextDocument doc;
            // Both readers must get through the bytes; only the round trip below has its result
            // checked.
            readRtf(bytes, doc);
            rtfToPlainText(decodeCp1252(bytes));
            // Whatever was read writes out as RTF that reads back to the same text.
            QTextDocument again;
            readRtf(QStringView(writeRtf(doc)), again);
            QCOMPARE(again.toRawText(), doc.toRawText());
        }
    }
};

// Runs the tests without creating a GUI application.
QTEST_GUILESS_MAIN(TestRtf)
#include "tst_rtf.moc"
