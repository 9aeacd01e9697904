/*
 * Tests for cell markup: parseMarkup turning tagged cell text into visible text plus format ranges
 * and links, cellPlainText, and MarkupLayout drawing that text into a cell rectangle. Drawing
 * tests paint into white images with one fixed font and count pixels by colour or darkness to
 * check highlight, link colour, alignment and wrapping. They also check that drawing the same
 * layout again gives identical pixels. Further tests cover MarkupLayoutCache reuse, finding the
 * link under a point, laying out long text only as far as the cell shows, and rich cells that
 * scale their pictures to the cell width.
 */
#include <editing/markup/markup.h>
#include <editing/markup/markuplayout.h>
#include <editing/rtf/rtf.h>
#include <support/testenv.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QtTest>

using namespace dayloom;

namespace {

// The formats in force at a position of the visible text, as short words: "b i u s hi 10pt link=target".
QString describe(const CellMarkup &markup, int position)
{
    // Every range covering the position is merged in list order, so a later range overrides an
    // earlier one on the same property.
    QTextCharFormat f;
    for (const QTextLayout::FormatRange &range : markup.formats)
        if (position >= range.start && position < range.start + range.length)
            f.merge(range.format);
    QStringList words;
    if (f.fontWeight() >= QFont::Bold)
        words << "b";
    if (f.fontItalic())
        words << "i";
    if (f.fontUnderline())
        words << "u";
    if (f.fontStrikeOut())
        words << "s";
    if (f.background().color() == markupHighlightBackground)
        words << "hi";
    if (f.fontPointSize() > 0)
        words << QString::number(f.fontPointSize()) + "pt";
    // 'blue' is reported only when a foreground brush is set to markupLinkColour. A default format
    // has no brush, so plain text never reports it.
    if (f.foreground().style() != Qt::NoBrush && f.foreground().color() == markupLinkColour)
        words << "blue";
    const QString link = markup.linkAt(position);
    if (!link.isEmpty())
        words << "link=" + link;
    return words.join(' ');
}

// Counts the pixels in area that match, where a null area means the whole image. A QRect's bottom
// and right are inclusive, so the loops visit exactly width × height pixels.
int countPixels(const QImage &image, const std::function<bool(QColor)> &match, QRect area = {})
{
    if (area.isNull())
        area = image.rect();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += match(image.pixelColor(x, y)) ? 1 : 0;
    return n;
}

bool dark(QColor c)
{
    // Lightness below 128, the middle of the 0 to 255 range, counts as dark. Black glyphs and dark
    // anti-aliased edges match, but the white background does not.
    return c.lightness() < 128;
}

} // namespace

class TestMarkup : public QObject {
    Q_OBJECT
    dayloom::test::TestEnvironment m_env;
    // Every layout in these tests uses this font, so the pixel counts and the metrics in
    // findsTheLinkUnderThePointer rest on it.
    QFont m_font{QStringLiteral("DejaVu Sans"), 10};

    // Draws the parsed cell text in black on a white image of the given size, using the whole
    // image as the cell.
    QImage draw(const QString &cellText, QSize size, Qt::Alignment alignment, bool wrap)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        MarkupLayout layout(parseMarkup(cellText), m_font);
        layout.draw(painter, QRectF(QPointF(0, 0), size), alignment, wrap, Qt::black);
        return image;
    }

    // Draws with a painter moved as a widget's painter is, to where the widget sits in its window.
    static QImage drawMoved(MarkupLayout &layout, QSize size, Qt::Alignment alignment, bool wrap, qreal density = 1)
    {
        // The image is padded by 140 × 90 and scaled by density. The painter is translated by
        // (120, 70) and the cell placed at (10, 10), so the layout lands at (130, 80) in logical
        // pixels. With the pixel ratio set, density 2 doubles the device pixels.
        QImage image((size + QSize(140, 90)) * density, QImage::Format_RGB32);
        image.setDevicePixelRatio(density);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(120, 70);
        layout.draw(painter, QRectF(QPointF(10.0, 10.0), QSizeF(size)), alignment, wrap, QColor(20, 40, 60));
        return image;
    }

private slots:
    // Rows give the cell text, the visible text parseMarkup must produce, one position in it and
    // the describe() words expected there. Font sizes 1, 2 and 5 become 8, 10 and 16 points, while
    // 20 is taken as points. Tags match without regard to case, and links add underline and the
    // link colour. Unknown tags are dropped, but a '<' that opens no tag or is never closed stays
    // as text. Entities are decoded and a bare '&' stays.
    void parsesTags_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("visible");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("formats");
        QTest::newRow("bold") << "a<b>b</b>c"
                              << "abc" << 1 << "b";
        QTest::newRow("after bold") << "a<b>b</b>c"
                                    << "abc" << 2 << "";
        QTest::newRow("upper-case tag names") << "<B><I>x</I></B>"
                                              << "x" << 0 << "b i";
        QTest::newRow("underline and strike") << "<u><s>x</s></u>"
                                              << "x" << 0 << "u s";
        QTest::newRow("highlight") << "<hi>x</hi>"
                                   << "x" << 0 << "hi";
        QTest::newRow("grow text") << "<font size=2>x</font>"
                                   << "x" << 0 << "10pt";
        QTest::newRow("font size 1") << "<font size=\"1\">x</font>"
                                     << "x" << 0 << "8pt";
        QTest::newRow("font size 5") << "<FONT SIZE=5>x</FONT>"
                                     << "x" << 0 << "16pt";
        QTest::newRow("font size in points") << "<font size=20>x</font>"
                                             << "x" << 0 << "20pt";
        // Position 2 is 'c', after the inner size 1 closes, so the outer 16 points is back in
        // force.
        QTest::newRow("nested font sizes") << "<font size=5>a<font size=1>b</font>c</font>"
                                           << "abc" << 2 << "16pt";
        QTest::newRow("link") << "see <a href=\"http://x.org\">x.org</a>"
                              << "see x.org" << 4 << "u blue link=http://x.org";
        QTest::newRow("link tag in capitals") << "<A HREF=\"mailto:a@b.cd\">a</A>"
                                              << "a" << 0 << "u blue link=mailto:a@b.cd";
        QTest::newRow("bold link") << "<b><a href=\"t\">x</a></b>"
                                   << "x" << 0 << "b u blue link=t";
        QTest::newRow("unknown tags not drawn") << "a<blink>b</blink><p class=x>c"
                                                << "abc" << 1 << "";
        QTest::newRow("less-than that opens no tag") << "1 < 2 <3 a<"
                                                     << "1 < 2 <3 a<" << 0 << "";
        QTest::newRow("tag never closed") << "a <b c"
                                          << "a <b c" << 0 << "";
        QTest::newRow("entities") << "R&amp;D &lt;b&gt; &#233;&#x20AC; & co"
                                  << "R&D <b> é€ & co" << 0 << "";
        QTest::newRow("stray closing tags") << "</b></font></a>x<b>y"
                                            << "xy" << 1 << "b";
        // Both CR LF and a lone LF become U+2028, the line separator QTextLayout breaks lines on.
        QTest::newRow("line breaks") << "a\r\nb\nc"
                                     << "a\u2028b\u2028c" << 0 << "";
    }
    void parsesTags()
    {
        QFETCH(QString, cell);
        QFETCH(QString, visible);
        QFETCH(int, position);
        QFETCH(QString, formats);
        const CellMarkup markup = parseMarkup(cell);
        QCOMPARE(markup.text, visible);
        QCOMPARE(describe(markup, position), formats);
    }

    // Rows for cellPlainText. Tags are removed and link texts kept, and CR LF line breaks stay as
    // they are. An RTF cell becomes its text with CR LF between paragraphs, and text that only
    // looks like markup is unchanged.
    void plainTextOfCells_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("plain");
        QTest::newRow("markup") << "<b>x</b> <a href=\"y\">y</a>"
                                << "x y";
        QTest::newRow("line breaks") << "a\r\nb"
                                     << "a\r\nb";
        QTest::newRow("rich cell") << "{\\rtf1 {\\b a}\\par b\\par}"
                                   << "a\r\nb";
        QTest::newRow("plain") << "9:30 x < y"
                               << "9:30 x < y";
        // Hostile files: a megabyte of what starts markup, read in one pass.
        const QString ampersands(1 << 20, QLatin1Char('&'));
        const QString angles(1 << 20, QLatin1Char('<'));
        QTest::newRow("a megabyte of &") << ampersands << ampersands;
        QTest::newRow("a megabyte of <") << angles << angles;
        QTest::newRow("entities without ;") << QStringLiteral("&amp").repeated(1 << 18)
                                            << QStringLiteral("&amp").repeated(1 << 18);
        // 2^17 bold tags, each around a single letter, reduce to 2^17 letters x.
        QTest::newRow("a megabyte of tags") << QStringLiteral("<b>x</b>").repeated(1 << 17)
                                            << QString(1 << 17, QLatin1Char('x'));
    }
    void plainTextOfCells()
    {
        QFETCH(QString, cell);
        QFETCH(QString, plain);
        QCOMPARE(cellPlainText(cell), plain);
    }

    void drawsHighlightAndLinkColours()
    {
        // A highlighted word must paint more than 50 pure yellow pixels. A link must paint more
        // than 10 strongly blue ones and no yellow, so a link is not highlighted.
        const QImage marked = draw("<hi>marked</hi>", QSize(120, 24), Qt::AlignLeft | Qt::AlignVCenter, false);
        QVERIFY(countPixels(marked, [](QColor c) { return c == QColor(255, 255, 0); }) > 50);
        const QImage link = draw("<a href=\"x\">link</a>", QSize(120, 24), Qt::AlignLeft | Qt::AlignVCenter, false);
        QVERIFY(countPixels(link, [](QColor c) { return c.blue() > 200 && c.red() < 100 && c.green() < 100; }) > 10);
        QCOMPARE(countPixels(link, [](QColor c) { return c == QColor(255, 255, 0); }), 0);
    }

    void alignsAndWraps()
    {
        const QSize size(200, 60);
        const QRect left(0, 0, 100, 60), right(100, 0, 100, 60);
        // Left and top: ink only in the left half. Right and bottom: no ink in the left half and
        // none in the top 30 rows.
        const QImage l = draw("<b>x</b>", size, Qt::AlignLeft | Qt::AlignTop, false);
        QVERIFY(countPixels(l, dark, left) > 0);
        QCOMPARE(countPixels(l, dark, right), 0);
        const QImage r = draw("<b>x</b>", size, Qt::AlignRight | Qt::AlignBottom, false);
        QCOMPARE(countPixels(r, dark, left), 0);
        QCOMPARE(countPixels(r, dark, QRect(0, 0, 200, 30)), 0);

        // At width 60 the six words unwrapped make one line; wrapped, they need more than twice
        // that height.
        MarkupLayout layout(parseMarkup("one two three four five six"), m_font);
        layout.layout(60, false, Qt::AlignLeft);
        const qreal oneLine = layout.height();
        layout.layout(60, true, Qt::AlignLeft);
        QVERIFY(layout.height() > 2 * oneLine);
    }

    // Drawn again, a layout paints from the glyphs it kept: every pixel as
    // the text layout's own drawing put it the first time, on a painter moved
    // as a widget's is.
    void drawingAgainPaintsTheSamePixels_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QSize>("size");
        // Alignment travels as an int in the row, and the test slot turns it back with
        // Qt::Alignment::fromInt.
        QTest::addColumn<int>("alignment");
        QTest::addColumn<bool>("wrap");
        const int left = Qt::AlignLeft | Qt::AlignVCenter;
        const QSize cell(90, 26);
        QTest::newRow("plain") << "1234" << cell << left << false;
        QTest::newRow("bold, italic, sizes")
            << "a<b>b</b><i>i</i><font size=5>big</font><font size=1>z</font>" << QSize(300, 30) << left << false;
        QTest::newRow("underline and strike-out") << "a<u>under</u> <s>struck</s> z" << QSize(300, 30) << left << false;
        QTest::newRow("underline over sizes")
            << "<u>small <font size=5>Big</font> <b>small</b></u>" << QSize(300, 30) << left << false;
        QTest::newRow("highlight") << "<hi>check</hi> this" << cell << left << false;
        QTest::newRow("link") << "<a href=\"https://example.org\">statement</a>" << cell << left << false;
        QTest::newRow("right and bottom") << "<b>2,500</b>" << cell << int(Qt::AlignRight | Qt::AlignBottom) << false;
        QTest::newRow("cut at the edge") << "plain words that run past the edge" << cell << left << false;
        QTest::newRow("wrapped highlight") << "one <hi>two three four</hi> five six" << QSize(60, 80) << left << true;
        QTest::newRow("cut at the foot") << "one two <i>three</i> four five six seven" << QSize(50, 30) << left << true;
        QTest::newRow("accents and euro") << "Café – 12,50 €" << QSize(200, 26) << left << false;
        QTest::newRow("right to left") << "<hi>שלום</hi> <b>עולם</b>" << QSize(200, 26) << left << false;
        QTest::newRow("both ways highlighted") << "<hi>pay שלום 12 now</hi>" << QSize(200, 26) << left << false;
        QTest::newRow("italic highlighted") << "<hi><i>fly</i>fy</hi>" << QSize(200, 26) << left << false;
        QTest::newRow("line breaks") << "first<br>second" << QSize(100, 40) << left << false;
    }

    void drawingAgainPaintsTheSamePixels()
    {
        QFETCH(QString, cell);
        QFETCH(QSize, size);
        QFETCH(int, alignment);
        QFETCH(bool, wrap);
        // On a screen of ordinary and of twice the density.
        for (const qreal density : {1.0, 2.0}) {
            // Each density gets a fresh layout, drawn three times. The first image needs more than
            // 20 non-white pixels, so a blank drawing cannot pass by matching itself.
            MarkupLayout layout(parseMarkup(cell), m_font);
            const auto align = Qt::Alignment::fromInt(alignment);
            const QImage first = drawMoved(layout, size, align, wrap, density);
            QVERIFY(countPixels(first, [](QColor c) { return c != Qt::white; }) > 20);
            QCOMPARE(drawMoved(layout, size, align, wrap, density), first);
            QCOMPARE(drawMoved(layout, size, align, wrap, density), first);
        }
    }

    // Formats may overlap (an address found inside marked-up text): the later
    // one wins where they meet. A cell's own font may be struck out.
    void drawingAgainPaintsOverlapsAndTheCellsFontTheSame()
    {
        CellMarkup markup = parseMarkup("see <b>www.example.org</b> <hi>now</hi>");
        QTextCharFormat green;
        green.setForeground(QColor(0, 128, 0));
        markup.formats.append({0, 22, green});
        QTextCharFormat red;
        red.setForeground(QColor(200, 0, 0));
        markup.formats.append({8, 4, red});
        QFont struck = m_font;
        struck.setStrikeOut(true);
        // Each font gets its own layout, which is compared only with itself drawn again.
        for (const QFont &font : {m_font, struck}) {
            MarkupLayout layout(markup, font);
            const QImage first = drawMoved(layout, QSize(250, 30), Qt::AlignLeft | Qt::AlignVCenter, false);
            QCOMPARE(drawMoved(layout, QSize(250, 30), Qt::AlignLeft | Qt::AlignVCenter, false), first);
        }
    }

    void cacheKeepsLayoutsPerTextFontAndWidth()
    {
        // layoutFor returns a reference held by the cache. The same text, font, width, wrap and
        // alignment give the same object, while another text or point size gives another. Asking
        // for width 1000 after width 40 still gives the first height, so the narrower entry did
        // not replace it.
        MarkupLayoutCache cache;
        const Qt::Alignment left = Qt::AlignLeft;
        MarkupLayout *bold = &cache.layoutFor("<b>x</b>", m_font, 100, false, left);
        QCOMPARE(&cache.layoutFor("<b>x</b>", m_font, 100, false, left), bold);
        QCOMPARE(cache.layoutFor("<i>y</i>", m_font, 100, false, left).markup().text, QStringLiteral("y"));
        QFont bigger = m_font;
        bigger.setPointSize(20);
        QVERIFY(&cache.layoutFor("<b>x</b>", bigger, 100, false, left) != bold);
        // A narrower cell gets a layout of its own, wrapped for its width.
        const QString words = "one two three four five six";
        const qreal wide = cache.layoutFor(words, m_font, 1000, true, left).height();
        QVERIFY(cache.layoutFor(words, m_font, 40, true, left).height() > wide);
        QCOMPARE(cache.layoutFor(words, m_font, 1000, true, left).height(), wide);
    }

    void findsTheLinkUnderThePointer()
    {
        const QString cell = "go <a href=\"http://x.org\">here</a> now";
        MarkupLayout layout(parseMarkup(cell), m_font);
        const QRectF rect(10, 10, 300, 30);
        const QFontMetricsF metrics(m_font);
        const qreal y = rect.center().y();
        // The x position lies inside 'here': the rect's left plus the advances of 'go ' and 'he',
        // at the rect's vertical centre. Two pixels inside the left edge falls on 'go', and two
        // inside the right edge falls on blank space, so neither finds a link.
        const qreal hereX = rect.left() + metrics.horizontalAdvance("go ") + metrics.horizontalAdvance("he");
        const Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
        QCOMPARE(layout.linkAt(rect, align, false, QPointF(hereX, y)), QStringLiteral("http://x.org"));
        QCOMPARE(layout.linkAt(rect, align, false, QPointF(rect.left() + 2, y)), QString());
        QCOMPARE(layout.linkAt(rect, align, false, QPointF(rect.right() - 2, y)), QString());
    }

    // A text without blanks is laid out only as far as the cell shows it:
    // all of a megabyte of "&" wrapped in a cell took minutes.
    void aLongTextIsLaidOutOnlyAsFarAsTheCellShows()
    {
        // 5000 '&' with no blanks are drawn wrapped into a 64 × 32 cell. The height laid out for
        // the draw must pass the cell's height by less than three lines.
        MarkupLayout layout(parseMarkup(QString(5000, u'&')), m_font);
        QImage canvas(100, 60, QImage::Format_RGB32);
        QPainter painter(&canvas);
        const QRectF cell(0, 0, 64, 32);
        layout.draw(painter, cell, Qt::AlignLeft | Qt::AlignVCenter, true, Qt::black);
        const qreal shown = layout.height();
        QVERIFY(shown > cell.height());
        QVERIFY(shown < cell.height() + 3 * QFontMetricsF(m_font).height());
        // Asked for everything, it lays everything out.
        layout.layout(cell.width(), true, Qt::AlignLeft);
        QVERIFY(layout.height() > 20 * shown);
        // A megabyte is drawn all the same (in well under a second).
        MarkupLayout huge(parseMarkup(QString(1 << 20, u'&')), m_font);
        huge.draw(painter, cell, Qt::AlignLeft | Qt::AlignTop, true, Qt::black);
        QVERIFY(huge.height() < shown + 3 * QFontMetricsF(m_font).height());
    }

    // A picture wider than its cell is shown at the cell's width, and at its
    // own size again once the cell is wide enough.
    void aRichCellFitsItsPicturesToTheCell()
    {
        QTextDocument document;
        QTextCursor cursor(&document);
        QImage picture(400, 100, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        insertPicture(cursor, picture);
        // Reads the shown size from the picture's image format. A cursor at position 1 gives the
        // format of the character before it, the picture at position 0.
        const auto shownSize = [&document] {
            QTextCursor at(&document);
            at.setPosition(1);
            const QTextImageFormat format = at.charFormat().toImageFormat();
            return QSizeF(format.width(), format.height());
        };
        QImage canvas(500, 200, QImage::Format_RGB32);
        QPainter painter(&canvas);
        // Each draw rescales the picture to the cell width, keeping its 4:1 ratio. Width 200 gives
        // 200 × 50 and width 100 gives 100 × 25. Width 500 gives the picture's own 400 × 100, so
        // it is not enlarged.
        drawRichCell(painter, QRectF(0, 0, 200, 100), document);
        QCOMPARE(shownSize(), QSizeF(200, 50));
        drawRichCell(painter, QRectF(0, 0, 100, 100), document);
        QCOMPARE(shownSize(), QSizeF(100, 25));
        drawRichCell(painter, QRectF(0, 0, 500, 100), document);
        QCOMPARE(shownSize(), QSizeF(400, 100));
    }
};

// QTEST_MAIN creates a GUI application object, which painting text with fonts needs.
QTEST_MAIN(TestMarkup)
#include "tst_markup.moc"
