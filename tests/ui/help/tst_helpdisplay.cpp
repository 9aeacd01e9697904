/*
 * Qt Test cases for THelpDisplay, the view showing a help page: link hover and clicks, jumps with
 * their position history, opening files and addresses, relative paths, contents markers, margins,
 * colours on a dark palette and loading a UTF-8 file. init gives each case a fresh, shown 500 by
 * 300 view wired to a status bar for hover text, a ScriptedMessages for errors and a URL opener
 * that only records. Positions are character indexes in the document; indexOf and pointOf turn a
 * word into a screen point for simulated mouse events.
 */
#include <support/scriptedmessages.h>
#include <support/testenv.h>
#include <ui/help/helpdisplay.h>
#include <ui/platform/colourcontrast.h>

#include <QStatusBar>
#include <QTextBlock>
#include <QTextFrame>
#include <QtTest>

using namespace dayloom;

namespace {

// Two screens of filler so that a jump has somewhere to scroll.
QString filler()
{
    QString text;
    for (int i = 0; i < 60; ++i)
        text += QStringLiteral("line %1<br>").arg(i);
    return text;
}

} // namespace

class TestHelpDisplay : public QObject {
    Q_OBJECT
    dayloom::test::TestEnvironment m_env;
    QStatusBar m_bar;
    std::unique_ptr<THelpDisplay> m_view;
    test::ScriptedMessages m_messages;
    // Every URL handed to the opener, in order.
    QList<QUrl> m_opened;

    int indexOf(const QString &text) const { return m_view->document()->find(text).selectionStart(); }
    // Moves the caret rectangle's centre 3 pixels right, so the mouse lands on the character after
    // index, not the gap before it; callers pass a word's start plus one to land inside the word.
    QPoint pointOf(int index) const
    {
        QTextCursor cursor(m_view->document());
        cursor.setPosition(index);
        return m_view->cursorRect(cursor).center() + QPoint(3, 0);
    }

private slots:
    void init()
    {
        m_view = std::make_unique<THelpDisplay>();
        m_view->resize(500, 300);
        m_view->setStatusBar(&m_bar);
        m_view->setMessages(&m_messages);
        // Recording and reporting success means nothing is really opened and no failure message
        // follows.
        m_view->setUrlOpener([this](const QUrl &url) {
            m_opened.append(url);
            return true;
        });
        m_messages.clear();
        m_opened.clear();
        // Shown and exposed so cursor rectangles and mouse positions match the laid-out page.
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    }

    // Each row hovers a word: links, however nested or styled, show their target with a hand; a
    // picture that failed to load, drawn as IMAGE, shows its source; plain text shows nothing,
    // with an arrow.
    void hoverShowsTheTarget_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("hand");
        QTest::newRow("link") << "there"
                              << "http://x.org/" << true;
        QTest::newRow("bold link") << "strong"
                                   << "#end" << true;
        QTest::newRow("picture placeholder") << "IMAGE"
                                             << "/gone/p.png" << true;
        QTest::newRow("plain text") << "plain"
                                    << "" << false;
        QTest::newRow("link in a nested list") << "deep"
                                               << "#end" << true;
        QTest::newRow("centred link") << "middle"
                                      << "#end" << true;
    }
    void hoverShowsTheTarget()
    {
        QFETCH(QString, word);
        QFETCH(QString, status);
        QFETCH(bool, hand);
        m_view->setHTML(
            QStringLiteral("Go <a href=\"http://x.org/\">there</a> plain <b><a href=\"#end\">strong</a></b> "
                           "<img src=\"/gone/p.png\"><ul><li>x<ul><li>a <a href=#end>deep</a></ul></ul>"
                           "<center>c <a href=#end>middle</a></center><a name=end></a>"));
        // The stale message lets the plain-text row prove that hovering clears the bar.
        m_bar.showMessage(QStringLiteral("stale"));
        QTest::mouseMove(m_view->viewport(), pointOf(indexOf(word) + 1));
        QCOMPARE(m_bar.currentMessage(), status);
        QCOMPARE(m_view->viewport()->cursor().shape(), hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }

    void anchorJumpAddsOriginAndTarget()
    {
        // The link asks for #Far while the anchor is named far, so matching ignores case; the
        // anchor lies past the filler, so the jump must scroll.
        m_view->setHTML(QStringLiteral("one<br>two<br>go <a href=\"#Far\">jump</a>") + filler() +
                        QStringLiteral("<a name=far></a>Far away"));
        // Clicking at pointOf(origin - 1) puts the caret at origin, which history keeps as where
        // the jump came from; target is the start of the last link record, the anchor.
        const int origin = indexOf(QStringLiteral("jump")) + 2;
        const int target = m_view->links().last().rec.Start;
        QTest::mouseClick(m_view->viewport(), Qt::LeftButton, {}, pointOf(origin - 1));
        QCOMPARE(m_view->textCursor().position(), target);
        QVERIFY(m_view->ScrollLine() > 0);
        // Newest first from index 1: target, origin, then the starting position 0.
        QCOMPARE(m_view->historyCount(), 3);
        QCOMPARE(m_view->historyAt(1), target);
        QCOMPARE(m_view->historyAt(2), origin);
        // Going back shows the origin's line at the top, the caret at its start.
        m_view->HistoryGoBack();
        // The origin is on the third line (one, two, go jump), numbered 2 from 0.
        QCOMPARE(m_view->textCursor().position(), m_view->lineStart(2));
        QCOMPARE(m_view->ScrollLine(), 2);
        m_view->HistoryGoBack();
        QCOMPARE(m_view->textCursor().position(), 0);
        m_view->HistoryGoBack(); // the oldest entry stays
        QCOMPARE(m_view->textCursor().position(), 0);
        m_view->HistoryGoForwards();
        QCOMPARE(m_view->ScrollLine(), 2);
    }

    // The link sits in bold, italic or both; the click must still follow it, leaving start, origin
    // and target in history.
    void linksInBoldOrItalicAreFollowed_data()
    {
        QTest::addColumn<QString>("html");
        QTest::newRow("bold link") << "<b><a href=\"#far\">link</a></b>";
        QTest::newRow("link in an italic paragraph") << "<p><i>Dayloom - <a href=\"#far\">link</a></i></p>";
        QTest::newRow("bold italic link") << "<b><i>x <a href=\"#far\">link</a></i></b>";
    }
    void linksInBoldOrItalicAreFollowed()
    {
        QFETCH(QString, html);
        m_view->setHTML(html + filler() + QStringLiteral("<a name=far>x</a>"));
        QTest::mouseClick(m_view->viewport(), Qt::LeftButton, {}, pointOf(indexOf(QStringLiteral("link")) + 1));
        QCOMPARE(m_view->historyCount(), 3);
        QCOMPARE(m_view->textCursor().position(), m_view->links().last().rec.Start);
        QVERIFY(m_view->ScrollLine() > 0);
    }

    void historyKeepsTenPositions()
    {
        // Clear leaves one entry, 0; the 5 makes two, 6 to 14 add nine, and the eleventh pushes 0
        // out, leaving 14 at index 1 back to 5 at index 10.
        m_view->Clear();
        QCOMPARE(m_view->historyCount(), 1);
        m_view->AddToHistory(5);
        m_view->AddToHistory(5); // the same place twice is one entry
        QCOMPARE(m_view->historyCount(), 2);
        for (int position = 6; position <= 14; ++position)
            m_view->AddToHistory(position);
        QCOMPARE(m_view->historyCount(), 10);
        QCOMPARE(m_view->historyAt(10), 5); // 0 fell out with the eleventh entry
        QCOMPARE(m_view->historyAt(1), 14);
        QCOMPARE(m_view->historyPointer(), 1);
    }

    void clickOpensOrReports_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("message");
        QTest::newRow("web address") << "<a href=\"www.example.org\">site</a>"
                                     << "http://www.example.org"
                                     << "";
        QTest::newRow("mail") << "<a href=\"mailto:me@example.org\">mail</a>"
                              << "mailto:me@example.org"
                              << "";
        QTest::newRow("missing picture") << "<img src=\"/nowhere/p.png\">"
                                         << ""
                                         << "File (image) not found:\n\n/nowhere/p.png";
        QTest::newRow("missing file") << "<a href=\"file:///no/such.txt\">f</a>"
                                      << ""
                                      << "File not found:\n\n/no/such.txt";
        QTest::newRow("missing anchor") << "<a href=\"#nowhere\">x</a>"
                                        << ""
                                        << "";
    }
    void clickOpensOrReports()
    {
        QFETCH(QString, html);
        QFETCH(QString, opened);
        QFETCH(QString, message);
        m_view->setHTML(html);
        // Each row's link or picture starts the text, so pointOf(1) hits it.
        QTest::mouseClick(m_view->viewport(), Qt::LeftButton, {}, pointOf(1));
        QCOMPARE(m_opened.isEmpty() ? QString() : m_opened.first().toString(), opened);
        QCOMPARE(m_messages.texts().join(u'|'), message);
    }

    void existingFileLinkOpensTheFile()
    {
        const QString path = m_env.home() + QStringLiteral("/notes.txt");
        QVERIFY(test::writeFile(path, "x"));
        // A bare absolute path as href reaches the opener as a local file URL.
        m_view->setHTML(QStringLiteral("<a href=\"%1\">notes</a>").arg(path));
        QTest::mouseClick(m_view->viewport(), Qt::LeftButton, {}, pointOf(2));
        QCOMPARE(m_opened, QList<QUrl>{QUrl::fromLocalFile(path)});
    }

    // Relative paths lie beside the help file, never in the program's current
    // folder; the status line and the messages give the full path.
    void relativePathsLieBesideTheHelpFile_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("opens");
        QTest::newRow("file: link") << "notes"
                                    << "notes.txt" << true;
        QTest::newRow("plain relative link") << "sub"
                                             << "sub/a b.txt" << true;
        QTest::newRow("missing file") << "gone"
                                      << "gone.txt" << false;
        QTest::newRow("missing picture") << "IMAGE"
                                         << "pics/p.png" << false;
    }
    void relativePathsLieBesideTheHelpFile()
    {
        QFETCH(QString, word);
        QFETCH(QString, path);
        QFETCH(bool, opens);
        // Home, made current below, also holds notes.txt and gone.txt, so resolving against the
        // current folder would find the wrong notes and a gone.txt that must count as missing.
        const QString folder = m_env.home() + QStringLiteral("/manual/");
        QVERIFY(test::writeFile(folder + QStringLiteral("notes.txt"), "x"));
        QVERIFY(test::writeFile(folder + QStringLiteral("sub/a b.txt"), "x"));
        // The same names in the current folder are not taken.
        QVERIFY(test::writeFile(m_env.home() + QStringLiteral("/notes.txt"), "x"));
        QVERIFY(test::writeFile(m_env.home() + QStringLiteral("/gone.txt"), "x"));
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_env.home()));
        // A file: link, a relative path whose %20 must become a blank, a missing file and a
        // missing picture.
        QVERIFY(test::writeFile(folder + QStringLiteral("help.html"),
                                "<a href=\"file:notes.txt\">notes</a><br><a href=\"sub/a%20b.txt\">sub</a><br>"
                                "<a href=\"gone.txt\">gone</a><br><img src=\"pics/p.png\">"));
        QVERIFY(m_view->LoadHTMLFromFile(folder + QStringLiteral("help.html")));
        const QString full = folder + path;
        QTest::mouseMove(m_view->viewport(), pointOf(indexOf(word) + 1));
        QVERIFY2(m_bar.currentMessage().endsWith(full), qPrintable(m_bar.currentMessage()));
        QTest::mouseClick(m_view->viewport(), Qt::LeftButton, {}, pointOf(indexOf(word) + 1));
        // The old current folder is restored before the click's results are checked.
        QVERIFY(QDir::setCurrent(before));
        if (opens) {
            QCOMPARE(m_opened, QList<QUrl>{QUrl::fromLocalFile(full)});
        } else {
            QCOMPARE(m_opened, QList<QUrl>{});
            QCOMPARE(m_messages.texts().size(), 1);
            QVERIFY2(m_messages.texts().first().endsWith(QStringLiteral("\n\n") + full),
                     qPrintable(m_messages.texts().first()));
        }
    }

    void contentsMarkersAndMissingFile()
    {
        m_view->setHTML(QStringLiteral("Intro"));
        // Markers go at the end of the text, position 5 after Intro, with the title trimmed; a
        // title holding a double quote adds no entry.
        m_view->AddContentsMarker(QStringLiteral("Later "));
        m_view->AddContentsMarker(QStringLiteral("Say \"hi\""));
        QCOMPARE(m_view->Contents().size(), 1);
        QCOMPARE(m_view->Contents().first().title, QStringLiteral("Later"));
        QCOMPARE(m_view->Contents().first().position, 5);

        // A missing file returns false, records one message naming its path and keeps the text
        // already shown.
        QVERIFY(!m_view->LoadHTMLFromFile(m_env.home() + QStringLiteral("/none.html")));
        QCOMPARE(m_messages.texts(),
                 QStringList{QStringLiteral("File not found.\n\n") + m_env.home() + QStringLiteral("/none.html")});
        QVERIFY(m_view->toPlainText().startsWith(QStringLiteral("Intro")));
    }

    void marginsFrameTheText_data()
    {
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("right");
        QTest::addColumn<double>("rightUsed");
        QTest::newRow("defaults") << 0.3 << 0.9 << 0.9;
        QTest::newRow("-1 repeats the left margin") << 0.5 << -1.0 << 0.5;
    }
    void marginsFrameTheText()
    {
        QFETCH(double, left);
        QFETCH(double, right);
        QFETCH(double, rightUsed);
        // Margins in centimetres become root-frame pixels, rounded: at 96 dpi, 0.3 cm is 96 * 0.3
        // / 2.54 = 11.3, so 11. A right margin of -1 takes the left's value; the top margin is a
        // fixed 2.
        m_view->setMargins(left, right);
        m_view->setHTML(QStringLiteral("text"));
        const QTextFrameFormat frame = m_view->document()->rootFrame()->frameFormat();
        const double dpi = m_view->logicalDpiX();
        QCOMPARE(frame.leftMargin(), std::nearbyint(dpi * left / 2.54));
        QCOMPARE(frame.rightMargin(), std::nearbyint(dpi * rightUsed / 2.54));
        QCOMPARE(frame.topMargin(), 2.0);
    }

    // Colours meant for a light page are lightened on a dark one until they
    // read, and are the page's own again on a light one.
    void coloursReadOnADarkPalette()
    {
        const QColor navy(0, 0, 128);
        m_view->setHTML(QStringLiteral("<font color=#000080>heading</font> <a href=\"#x\">link</a> "
                                       "<span style=\"background-color:#ffff80\">note</span> plain"));
        // charFormat gives the format of the character before the cursor, so index + 1 reads the
        // word's first letter.
        const auto colourOf = [this](const QString &word) {
            QTextCursor cursor(m_view->document());
            cursor.setPosition(indexOf(word) + 1);
            return cursor.charFormat().foreground().color();
        };
        // Before the palette changes, the navy is shown as written.
        QCOMPARE(colourOf(QStringLiteral("heading")), navy);
        QPalette dark = m_view->palette();
        dark.setColor(QPalette::Base, QColor(30, 30, 30));
        dark.setColor(QPalette::Text, QColor(220, 220, 220));
        // Changing the palette alone must refit the page already shown, with no reload.
        m_view->setPalette(dark);
        const QColor page(30, 30, 30);
        for (const QString &word : {QStringLiteral("heading"), QStringLiteral("link")}) {
            const QColor shown = colourOf(word);
            const QColor light = shown.toHsl();
            // Each refitted colour must reach a contrast of at least 4.5 with the dark page and
            // keep its hue; the link, with no colour of its own, is compared with blue's hue.
            QVERIFY2(contrast(shown, page) >= 4.5, qPrintable(word));
            QCOMPARE(light.hslHue(), QColor(word == QStringLiteral("link") ? Qt::blue : navy).toHsl().hslHue());
        }
        // Text on a light background of its own reads dark, as on a light page.
        QVERIFY(contrast(colourOf(QStringLiteral("note")), QColor(0xff, 0xff, 0x80)) >= 4.5);
        // A page rendered while the palette is dark is fitted too.
        m_view->setHTML(QStringLiteral("<font color=#000080>again</font>"));
        QVERIFY(contrast(colourOf(QStringLiteral("again")), page) >= 4.5);
        // Back on the default palette the written navy returns.
        m_view->setPalette(QPalette());
        QCOMPARE(colourOf(QStringLiteral("again")), navy);
    }

    void utf8FileWithByteOrderMark()
    {
        const QString path = m_env.home() + QStringLiteral("/u.html");
        // The bytes start with a byte order mark; the plain text must equal the expected string
        // exactly, so the mark must not survive as a character and the entity must be resolved.
        QVERIFY(test::writeFile(path, "\xEF\xBB\xBF"
                                      "Gr\xC3\xBC\xC3\x9F Gott &euro;"));
        QVERIFY(m_view->LoadHTMLFromFile(path));
        QCOMPARE(m_view->toPlainText(), QStringLiteral("Gr\u00FC\u00DF Gott \u20AC"));
    }
};

QTEST_MAIN(TestHelpDisplay)
#include "tst_helpdisplay.moc"
