/*
 * Renders HTML snippets through InputHTML into a QTextDocument and checks the plain text,
 * character and paragraph formats, recorded links, rule widths and picture sizes that result. Each
 * test builds a Rendered and fills it through render(), which writes from the start of an empty
 * document with the fixed settings below unless a test passes its own. Formats are read back
 * through at(), which lands on a word's first character. Rule and picture tests also force layout,
 * then change the document width to check the sizes follow it.
 */
#include <help/helptextformat.h>
#include <help/htmlrenderer.h>
#include <support/testenv.h>

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextLayout>
#include <QtTest>

using namespace dayloom;

Q_DECLARE_METATYPE(dayloom::HelpLinkList)

namespace {

// A 600 by 400 view with a 12-point base font; words with no formatting are expected at size 12 in
// formatsText.
HelpRenderSettings settings()
{
    HelpRenderSettings s;
    s.clientWidth = 600;
    s.clientHeight = 400;
    s.ruleMargin = 40;
    s.fontSize = 12;
    return s;
}

// The document and the link list that InputHTML fills, kept together so a test can check both
// after one render.
struct Rendered {
    QTextDocument document;
    HelpLinkList links;
};

// The cursor sits at position 0 of the document, so the rendered text starts the document.
void render(Rendered &out, const QString &html, const HelpRenderSettings &s = settings())
{
    QTextCursor cursor(&out.document);
    InputHTML(cursor, html, out.links, s);
}

// The format of the first character of `word` and the paragraph holding it.
QTextCursor at(QTextDocument &document, const QString &word)
{
    QTextCursor found = document.find(word);
    QTextCursor cursor(&document);
    // charFormat reports the character before the cursor, so stepping one past the match start
    // reads the word's first character rather than whatever precedes it.
    cursor.setPosition(found.selectionStart() + 1);
    return cursor;
}

} // namespace

class TestHtmlRenderer : public QObject {
    Q_OBJECT
    dayloom::test::TestEnvironment m_env;

private slots:
    void rendersText_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("text");
        QTest::newRow("BR opening") << "one<br>two"
                                    << "one\ntwo";
        QTest::newRow("BR with slash") << "one<br/>two"
                                       << "one\ntwo";
        QTest::newRow("BR closing") << "one</br>two"
                                    << "one\ntwo";
        // A bare line break in the source adds nothing, so the words on either side meet.
        QTest::newRow("line break joins words") << "one\r\ntwo"
                                                << "onetwo";
        // Collapsing stops at a tag, so the blank before "<b>" and the one after it both survive
        // and give two blanks before "c".
        QTest::newRow("blanks collapse within a run") << "a  \t b <b> c</b>"
                                                      << "a b  c";
        QTest::newRow("nbsp is not collapsed") << "a&nbsp;&nbsp;b"
                                               << "a  b";
        QTest::newRow("HEAD hidden") << "<head><title>T</title><style>p{}</style></head>body"
                                     << "body";
        QTest::newRow("SCRIPT hidden") << "a<script>var x = 1;</script>b"
                                       << "ab";
        QTest::newRow("comment hidden") << "a<!-- <b>hidden</b> -->b"
                                        << "ab";
        // Without "-->" the "<!--" is read as a tag that ends at the first ">", leaving " y".
        QTest::newRow("comment without end is a tag") << "a<!-- x > y"
                                                      << "a y";
        // Blanks between "<" and the tag name are skipped, so "< /b>" is taken as a tag and shows
        // nothing.
        QTest::newRow("blanks after the <") << "a< /b>b"
                                            << "ab";
        QTest::newRow("P at the start") << "<p>x"
                                        << "\nx";
        // A P after text leaves an empty line, while the closing P gives a single break before
        // "d".
        QTest::newRow("P after a line with text") << "a<br>b<p>c</p>d"
                                                  << "a\nb\n\nc\nd";
        // Named references match only in their given case and need the semicolon; numbers work in
        // decimal and hex.
        QTest::newRow("character references") << "&Eacute;&EACUTE;&#65;&#x41;&bull;&Eacute"
                                              << "\u00C9&EACUTE;AA\u2022&Eacute";
        // Ten digits are too long to be read as a reference, so the whole thing is shown as
        // written (see the window of ten in the decoder tests).
        QTest::newRow("long reference kept") << "&#0000000065;"
                                             << "&#0000000065;";
        // "&#;" decodes to a zero byte, which cuts the run there: "cd" is lost and text resumes
        // after the next tag.
        QTest::newRow("zero byte ends the run") << "ab&#;cd<b>e"
                                                << "abe";
        QTest::newRow("ordered list") << "<ol><li>one<li>two</ol>"
                                      << "\n\n1. one\n\n2. two\n";
        // Closing the items with /LI adds one more break per item than in the ordered list above.
        QTest::newRow("closed items") << "<ul><li>a</li><li>b</li></ul>"
                                      << "\n\n\u2022  a\n\n\n\u2022  b\n\n";
        // A table is flattened to text: a dashed line above and below, one cell per line.
        QTest::newRow("table as text") << "<table><tr><td>a<td>b</table>"
                                       << "\n\n---------\n\na\nb\n---------\n";
        QTest::newRow("PRE keeps blanks") << "<pre>a  b\nc</pre>"
                                          << "\na  b\nc\n";
        QTest::newRow("unknown tags ignored") << "<blink>x</blink><h6>y</h6>"
                                              << "xy";
        // A "<" with no ">" after it hides everything to the end.
        QTest::newRow("< without >") << "kept<b>bold< never shown"
                                     << "keptbold";
        // A PNG is not embedded; a placeholder names its file without the folder.
        QTest::newRow("PNG placeholder") << "<img src=\"pics/p.png\">"
                                         << "[IMAGE: \"p.png\"]";
        // The UTF-8 byte-order mark, here seen as three Latin-1 characters, is dropped at the
        // start of the page.
        QTest::newRow("UTF-8 byte-order mark") << "\u00EF\u00BB\u00BFx"
                                               << "x";
    }
    void rendersText()
    {
        QFETCH(QString, html);
        QFETCH(QString, text);
        Rendered r;
        render(r, html);
        QCOMPARE(r.document.toPlainText(), text);
    }

    // Hand-made pages that once kept the renderer busy for a minute: each is
    // read in one pass, whatever it leaves open.
    void readsLargeHostilePages_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("starts");
        const QString page = QString("<p>Plan <b>the</b> week &amp; rest.</p>\n").repeated(20000);
        // The unclosed comment does not hide the 20000 paragraphs after it: "Plan" still follows
        // "x".
        QTest::newRow("comment never closed") << "<p>x</p><!-- " + page << "\nx\nPlan";
        // Each "<!-- >" ends at its own ">", so the first "y" comes out as text.
        QTest::newRow("comments never closed") << QString("<!-- >y").repeated(100000) << "y";
        QTest::newRow("a tag of many attributes") << "<p " + QString("a=b ").repeated(200000) + ">z"
                                                  << "\nz";
        // An unclosed attribute quote swallows the rest of the page, leaving no text at all.
        QTest::newRow("a quote never closed") << "<p title=\"" + page << "";
        QTest::newRow("opening brackets only") << "w" + QString(500000, u'<') << "w";
        // Only the first three characters are compared; lone ampersands stay as written.
        QTest::newRow("ampersands") << "v" + QString(500000, u'&') << "v&&";
        QTest::newRow("entities never ended") << "u" + QString("&#12").repeated(100000) << "u";
        // Font steps past the end of int saturate, as style-sheet sizes do.
        QTest::newRow("font size far past int") << "<font size=+999999999><h1>big"
                                                << "\n\nbig";
        QTest::newRow("font size far below int") << "<font size=-999999999>small"
                                                 << "small";
        // Each of the 30000 repeats adds one "t"; the check reads the first three.
        QTest::newRow("nested formatting never closed") << QString("<b><i><u>t").repeated(30000) << "ttt";
    }
    void readsLargeHostilePages()
    {
        QFETCH(QString, html);
        QFETCH(QString, starts);
        Rendered r;
        render(r, html);
        // Only the beginning of the text is compared, so a row needs to state just as much as
        // proves the page was read on.
        QCOMPARE(r.document.toPlainText().left(starts.size()), starts);
    }

    void formatsText_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<bool>("underline");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<int>("indent");

        // Size 3 gives 10 points and +2 gives 18, both against the 12-point base; size 9 comes out
        // at 12, the same as unformatted text.
        QTest::newRow("FONT SIZE 3") << "<font size=3>w</font>"
                                     << "w" << 10 << false << false << false << "" << 0;
        QTest::newRow("FONT SIZE +2") << "<font size=\"+2\">w</font>"
                                      << "w" << 18 << false << false << false << "" << 0;
        QTest::newRow("FONT SIZE 9") << "<font size=9>w</font>"
                                     << "w" << 12 << false << false << false << "" << 0;
        // After /FONT both the size and colour set by the tag are gone again.
        QTest::newRow("FONT restored") << "<font size=1 color=red>a</font>w"
                                       << "w" << 12 << false << false << false << "" << 0;
        QTest::newRow("H1") << "<h1>w</h1>"
                            << "w" << 24 << true << false << false << "" << 0;
        QTest::newRow("H2") << "<h2>w</h2>"
                            << "w" << 19 << false << false << false << "" << 0;
        QTest::newRow("H3") << "<h3>w</h3>"
                            << "w" << 17 << true << true << false << "" << 0;
        // The style-sheet rule for H2 adds bold and colour to the heading's own 19 points.
        QTest::newRow("H2 styled") << "<style>h2{font-weight:bold;color:#102030}</style><h2>w</h2>"
                                   << "w" << 19 << true << false << false << "#102030" << 0;
        // Indents are in points: 10 for one list level, 20 for two, 30 for BLOCKQUOTE.
        QTest::newRow("ordered item") << "<ol><li>a<li>w</ol>"
                                      << "w" << 12 << false << false << false << "" << 10;
        // A second list opens at the same 10-point indent as the first, not deeper.
        QTest::newRow("second list") << "<ol><li>a</ol>x<ol><li>w</ol>"
                                     << "w" << 12 << false << false << false << "" << 10;
        QTest::newRow("nested item") << "<ul><li>a<ul><li>w</ul></ul>"
                                     << "w" << 12 << false << false << false << "" << 20;
        // Once both lists close, text after them is back at indent 0.
        QTest::newRow("after nested lists") << "<ol><li>a<ol><li>b</ol><li>c</ol>w"
                                            << "w" << 12 << false << false << false << "" << 0;
        // A class's colour applies only inside the P that names it.
        QTest::newRow("class ends with its P") << "<style>.note{color:red}</style><p class=note>a</p>w"
                                               << "w" << 12 << false << false << false << "" << 0;
        QTest::newRow("class inside its P") << "<style>.note{color:red}</style><p class=note>w</p>"
                                            << "w" << 12 << false << false << false << "#ff0000" << 0;
        // Links are drawn blue and underlined, and the next row checks that this ends with /A.
        QTest::newRow("link") << "<a href=\"#x\">w</a>"
                              << "w" << 12 << false << false << true << "#0000ff" << 0;
        QTest::newRow("after link") << "<a href=\"#x\">a</a>w"
                                    << "w" << 12 << false << false << false << "" << 0;
        // An A with only NAME is an anchor and gets no link look.
        QTest::newRow("anchor not a link") << "<a name=x>w</a>"
                                           << "w" << 12 << false << false << false << "" << 0;
        // A CSS pixel size in an inline style comes out as the same number of points.
        QTest::newRow("inline style") << "<span style=\"color:#00ff00; font-size:20px;font-style:italic\">w</span>"
                                      << "w" << 20 << false << true << false << "#00ff00" << 0;
        QTest::newRow("blockquote") << "<blockquote>w</blockquote>"
                                    << "w" << 12 << false << false << false << "" << 30;
    }
    void formatsText()
    {
        QFETCH(QString, html);
        QFETCH(QString, word);
        QFETCH(int, size);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(bool, underline);
        QFETCH(QString, colour);
        QFETCH(int, indent);
        Rendered r;
        render(r, html);
        const QTextCursor cursor = at(r.document, word);
        const QTextCharFormat format = cursor.charFormat();
        // Sizes are compared rounded, since point sizes are fractional.
        QCOMPARE(qRound(format.fontPointSize()), size);
        QCOMPARE(format.fontWeight() > QFont::Normal, bold);
        QCOMPARE(format.fontItalic(), italic);
        QCOMPARE(format.fontUnderline(), underline);
        // An empty expected colour means the format sets no foreground at all, not that it is
        // black.
        QCOMPARE(format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color().name() : QString(),
                 colour);
        // The margin is stored in pixels; dividing by kPixelsPerPoint and rounding gives the
        // points listed in the data.
        QCOMPARE(qRound(cursor.blockFormat().leftMargin() / kPixelsPerPoint), indent);
    }

    void alignsParagraphs_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("alignment");
        const QString centred = QStringLiteral("before<center>middle</center>after");
        QTest::newRow("CENTER centres its text") << centred << "middle" << int(Qt::AlignHCenter);
        QTest::newRow("text before CENTER") << centred << "before" << int(Qt::AlignLeft);
        QTest::newRow("text after CENTER") << centred << "after" << int(Qt::AlignLeft);
        // ALIGN holds only for its own paragraph; "x" after /P is left-aligned again.
        QTest::newRow("P ALIGN") << "<p align=right>w</p>x"
                                 << "w" << int(Qt::AlignRight);
        QTest::newRow("after P ALIGN") << "<p align=right>w</p>x"
                                       << "x" << int(Qt::AlignLeft);
        // A text-align rule for P in a style sheet still leaves the paragraph left-aligned.
        QTest::newRow("ALIGN beats the style sheet") << "<style>p{text-align:center}</style><p>w"
                                                     << "w" << int(Qt::AlignLeft);
        QTest::newRow("H1 ALIGN") << "<h1 align=center>w</h1>x"
                                  << "w" << int(Qt::AlignHCenter);
        // The rule occupies one object replacement character, so its block's alignment is looked
        // up through that character.
        QTest::newRow("centred rule") << "before<hr align=center>x" << QString(QChar::ObjectReplacementCharacter)
                                      << int(Qt::AlignHCenter);
        QTest::newRow("text before a centred rule") << "before<hr align=center>x"
                                                    << "before" << int(Qt::AlignLeft);
    }
    void alignsParagraphs()
    {
        QFETCH(QString, html);
        QFETCH(QString, word);
        QFETCH(int, alignment);
        Rendered r;
        render(r, html);
        // Only the horizontal bits are compared, so any vertical flag in the format does not
        // matter.
        QCOMPARE(int(at(r.document, word).blockFormat().alignment() & Qt::AlignHorizontal_Mask), alignment);
    }

    void recordsLinks_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("kind");
        QTest::newRow("WWW. gets http://") << "see <a href=\"Www.example.com\">site</a>"
                                           << "http://Www.example.com" << 4 << 4 << int(hlkURL);
        QTest::newRow("jump") << "<a href=\"#top\">up</a>"
                              << "#top" << 0 << 2 << int(hlkURL);
        QTest::newRow("mail") << "<a href=\"mailto:a@b.c\">m</a>"
                              << "mailto:a@b.c" << 0 << 1 << int(hlkURL);
        QTest::newRow("other address schemes are URLs") << "<a href=\"news:x\">f</a>"
                                                        << "news:x" << 0 << 1 << int(hlkURL);
        QTest::newRow("file:/// shown as a file") << "<a href=\"file:///x.txt\">f</a>"
                                                  << "file:///x.txt" << 0 << 8 << int(hlkFile);
        // Only the title after "Contents:" is recorded as the contents entry.
        QTest::newRow("contents marker") << "ab<a name=\"Contents:Getting started\"></a>x"
                                         << "Getting started" << 2 << 1 << int(hlkContents);
        // An anchor marks a place, so its length is 0 even though "x" sits inside it.
        QTest::newRow("anchor") << "ab<a name=top>x</a>"
                                << "top" << 2 << 0 << int(hlkAnchor);
        // Length 14 is that of the placeholder text `[IMAGE: "Pic"]`, naming the ALT text rather
        // than the file.
        QTest::newRow("picture placeholder") << "<img src=\"/pics/p.png\" alt=\"Pic\">"
                                             << "/pics/p.png" << 0 << 14 << int(hlkImage);
    }
    void recordsLinks()
    {
        QFETCH(QString, html);
        QFETCH(QString, target);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(int, kind);
        Rendered r;
        render(r, html);
        // Every row produces exactly one recorded link, so index 0 is the one checked.
        QCOMPARE(r.links.size(), 1);
        QCOMPARE(r.links[0].text, target);
        QCOMPARE(r.links[0].rec.Start, start);
        QCOMPARE(r.links[0].rec.Length, length);
        QCOMPARE(int(r.links[0].rec.Kind), kind);
    }

    void linksAnExistingFile()
    {
        const QString path = m_env.home() + QStringLiteral("/notes.txt");
        QVERIFY(test::writeFile(path, "x"));
        Rendered r;
        HelpRenderSettings s = settings();
        // A relative HREF is looked up in folderForCSS; with the folder holding notes.txt, the
        // link becomes that file's file URL.
        s.folderForCSS = m_env.home() + u'/';
        render(r, QStringLiteral("<a href=\"notes.txt\">notes</a>"), s);
        QCOMPARE(r.document.toPlainText(), QStringLiteral("[FILE] notes"));
        QCOMPARE(r.links.value(0).text, QUrl::fromLocalFile(path).toString());
        // 12 is "[FILE] " (7 characters) plus "notes" (5).
        QCOMPARE(r.links.value(0).rec.Length, 12);
        QCOMPARE(int(r.links.value(0).rec.Kind), int(hlkFile));
    }

    void drawsRules_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<int>("wide");   // on a line of 560 pixels (600 less 40 of margins)
        QTest::addColumn<int>("narrow"); // after the view narrows to a line of 260
        // Without WIDTH the rule takes 60% of the line: 0.6 × 560 = 336 and 0.6 × 260 = 156.
        QTest::newRow("default 60%") << "<hr>" << 336 << 156;
        QTest::newRow("100%") << "<hr width=\"100%\">" << 560 << 260;
        QTest::newRow("over 100%") << "<hr width=250%>" << 560 << 260;
        // A pixel width stays fixed whatever the view's width.
        QTest::newRow("pixels") << "<hr width=100px>" << 100 << 100;
        // Widths past the line, in pixels or percent, are held to the line width.
        QTest::newRow("wider than the view") << "<hr width=2000>" << 560 << 260;
        // An unreadable percentage gives no rule at all: the middle line is empty, and -1 tells
        // the test to stop after the text check.
        QTest::newRow("unreadable percentage") << "<hr width=x%>" << -1 << -1;
    }
    void drawsRules()
    {
        QFETCH(QString, html);
        QFETCH(int, wide);
        QFETCH(int, narrow);
        Rendered r;
        // With a 20-pixel margin on each side, widths of 600 and 300 leave lines of 560 and 260,
        // the numbers in the data.
        r.document.setDocumentMargin(20);
        // Red, size 5 and bold are open around the rule so the test can check the rule takes no
        // colour and the formatting still holds for "b".
        render(r, QStringLiteral("<font color=red size=5><b>a") + html + QStringLiteral("b"));
        const QString rule = wide < 0 ? QString() : QString(QChar::ObjectReplacementCharacter);
        QCOMPARE(r.document.toPlainText().split(u'\n'), QStringList({QStringLiteral("a"), rule, QStringLiteral("b")}));
        // Its width follows the view: the size given to the render before any
        // layout, then the width the document is laid out at.
        const auto ruleWidth = [&r] {
            const QTextLayout *layout = r.document.findBlockByNumber(1).layout();
            // Asking for the block's rectangle makes the layout lay out that block, so the line
            // count and width read next are current.
            r.document.documentLayout()->blockBoundingRect(r.document.findBlockByNumber(1));
            // A block without lines, i.e. not laid out, gives -1.
            return layout->lineCount() ? qRound(layout->lineAt(0).naturalTextWidth()) : -1;
        };
        if (wide < 0)
            return;
        QCOMPARE(ruleWidth(), wide);
        // 600 matches the settings' client width, so the rule keeps the width it had before the
        // first layout.
        r.document.setTextWidth(600);
        QCOMPARE(ruleWidth(), wide);
        r.document.setTextWidth(300);
        QCOMPARE(ruleWidth(), narrow);
        // No colour of its own: drawn in the view's text colour, dark or light.
        QVERIFY(!at(r.document, rule).charFormat().hasProperty(QTextFormat::ForegroundBrush));
        const QTextCharFormat after = at(r.document, QStringLiteral("b")).charFormat();
        QCOMPARE(after.foreground().color(), QColor(Qt::red));
        // FONT SIZE 5 comes out at 14 points.
        QCOMPARE(qRound(after.fontPointSize()), 14);
        QVERIFY(after.fontWeight() > QFont::Normal);
    }

    void embedsJpegAtTheGivenSize()
    {
        // A 40 × 20 picture, twice as wide as high, so a given width fixes the height too.
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        const QString path = m_env.home() + QStringLiteral("/p.jpg");
        QVERIFY(image.save(path, "JPEG"));
        Rendered r;
        render(r, QStringLiteral("<img src=\"%1\" width=20>").arg(path));
        // A JPEG is embedded, not shown as a placeholder, so no link is recorded.
        QVERIFY(r.links.isEmpty());
        QTextCursor cursor(&r.document);
        // The picture is the character at position 0; position 1 reads its format.
        cursor.setPosition(1);
        const QTextImageFormat format = cursor.charFormat().toImageFormat();
        QVERIFY(format.isValid());
        // WIDTH 20 halves the picture, and the height follows the 2:1 shape: 20 × 10.
        QCOMPARE(QSize(int(format.width()), int(format.height())), QSize(20, 10));
        // The picture is stored as a document resource under the format's name; the test checks
        // the stored copy was scaled too.
        const QImage embedded = r.document.resource(QTextDocument::ImageResource, QUrl(format.name())).value<QImage>();
        QCOMPARE(embedded.size(), QSize(20, 10));
    }

    void sizesPicturesInPercentAgainstTheView_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<QSize>("wide");   // a line of 560 pixels, a view 400 high
        QTest::addColumn<QSize>("narrow"); // a line of 260, a view 200 high
        // 50% of a 560 line is 280, and the 2:1 shape gives 140; at 260 that is 130 by 65.
        QTest::newRow("width") << "width=50%" << QSize(280, 140) << QSize(130, 65);
        // A height percentage is taken from the view's height: 50% of 400 is 200 with width 400,
        // then 50% of 200 is 100 with width 200.
        QTest::newRow("height") << "height=50%" << QSize(400, 200) << QSize(200, 100);
        // With both given, the shape is not kept: the width follows the line and the height stays
        // 10.
        QTest::newRow("both") << "width=100% height=10px" << QSize(560, 10) << QSize(260, 10);
    }
    void sizesPicturesInPercentAgainstTheView()
    {
        QFETCH(QString, size);
        QFETCH(QSize, wide);
        QFETCH(QSize, narrow);
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        const QString path = m_env.home() + QStringLiteral("/p.jpg");
        QVERIFY(image.save(path, "JPEG"));
        Rendered r;
        r.document.setDocumentMargin(20);
        render(r, QStringLiteral("<img src=\"%1\" %2>").arg(path, size));
        const auto shown = [&r] {
            const QTextBlock block = r.document.firstBlock();
            // Forces layout of the block before its first line is read.
            r.document.documentLayout()->blockBoundingRect(block);
            const QTextLine line = block.layout()->lineAt(0);
            return QSize(qRound(line.naturalTextWidth()), qRound(line.height()));
        };
        QCOMPARE(shown(), wide);
        // The view height is read from this document property, and changing it along with the
        // width makes the next layout use the narrow sizes.
        r.document.setProperty("dayloomHelpViewHeight", 200);
        r.document.setTextWidth(300);
        QCOMPARE(shown(), narrow);
    }
};

QTEST_MAIN(TestHtmlRenderer)
#include "tst_htmlrenderer.moc"
