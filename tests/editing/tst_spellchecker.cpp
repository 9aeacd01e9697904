/*
 * Checks the hunspell-backed SpellChecker and the RichEditorHighlighter. The highlighter puts a
 * wave underline under misspelt words and a single underline under links, as overlays on a
 * QTextDocument. One checker is made in initTestCase and shared by the tests, and the whole class
 * is skipped when the en_US dictionary is missing. The marked helper reads the overlays from the
 * first block's layout, which is apart from the document's own character formats. detectLinks is
 * checked on its own against a table of texts and expected targets.
 */
#include <editing/markup/richeditorhighlighter.h>
#include <editing/spellchecker.h>
#include <support/testenv.h>

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

using namespace dayloom;

namespace {

// The words the highlighter marks in the first block, with the wave or as links.
QStringList marked(const QTextDocument &doc, QTextCharFormat::UnderlineStyle style)
{
    // The layout's format ranges hold the overlays the highlighter set. Each range whose underline
    // style matches adds its slice of the block text, in layout order.
    QStringList words;
    const QTextBlock block = doc.firstBlock();
    for (const QTextLayout::FormatRange &range : block.layout()->formats())
        if (range.format.underlineStyle() == style)
            words.append(block.text().mid(range.start, range.length));
    return words;
}

// The wave marks misspelt words and the single line marks links, as the highlighter test expects.
const auto wave = QTextCharFormat::SpellCheckUnderline;
const auto line = QTextCharFormat::SingleUnderline;

} // namespace

class TestSpellChecker : public QObject {
    Q_OBJECT
    dayloom::test::TestEnvironment m_env;
    // Held by shared_ptr because the highlighter is given a share of the same checker.
    std::shared_ptr<SpellChecker> m_checker;

private slots:
    void initTestCase()
    {
        m_checker = std::make_shared<SpellChecker>(QLocale(QLocale::English, QLocale::UnitedStates));
        if (!m_checker->isValid())
            QSKIP("the en_US hunspell dictionary (hunspell-en-us) is not installed");
    }

    void checksWordsAndSuggests()
    {
        QVERIFY(m_checker->isCorrect("hello"));
        // The apostrophe here is the typographic one, not the ASCII quote.
        QVERIFY(m_checker->isCorrect("don’t"));
        QVERIFY(!m_checker->isCorrect("helo"));
        QVERIFY(m_checker->suggestions("helo").contains("hello"));
    }

    void fallsBackToEnglish()
    {
        // No dictionary for this locale here: the English one is used.
        const SpellChecker checker(QLocale(QLocale::Zulu, QLocale::SouthAfrica));
        QCOMPARE(checker.language(), QStringLiteral("en_US"));
        // The second argument limits the dictionary search to the empty home folder. No dictionary
        // is found, so the checker is invalid and accepts every word, even "helo".
        const SpellChecker none(QLocale(QLocale::Zulu, QLocale::SouthAfrica), {m_env.home()});
        QVERIFY(!none.isValid());
        QVERIFY(none.isCorrect("helo"));
    }

    void underlinesMisspeltWordsAndLinks()
    {
        QTextDocument doc(QStringLiteral("A mispelt word near www.exampel.org, <mailto:me@exampel.org> and "
                                         "me@exampel.org or B2B2 wrods."));
        RichEditorHighlighter highlighter(&doc, m_checker);
        // Without this call the highlighting would only run later from the event loop, and marked
        // would find nothing yet.
        highlighter.rehighlight(); // otherwise it comes with the event loop
        // "B2B2" is not marked, and neither is "exampel" inside the links, so only plain misspelt
        // words get the wave.
        QCOMPARE(marked(doc, wave), (QStringList{"mispelt", "wrods"}));
        QCOMPARE(marked(doc, line), (QStringList{"www.exampel.org", "<mailto:me@exampel.org>"}));
        int start = -1;
        // "A " takes positions 0 and 1, so "mispelt" starts at 2 and position 5 falls inside it.
        // Position 12 lies in "word", a correct word, so the result there is empty.
        QCOMPARE(highlighter.misspeltWordAt(5, &start), QStringLiteral("mispelt"));
        QCOMPARE(start, 2);
        QCOMPARE(highlighter.misspeltWordAt(12, &start), QString());
        QCOMPARE(highlighter.linkAt(int(doc.toPlainText().indexOf("exampel.org,"))), QStringLiteral("www.exampel.org"));
        // The target drops the angle brackets that the underline covers.
        QCOMPARE(highlighter.linkAt(int(doc.toPlainText().indexOf("me@"))), QStringLiteral("mailto:me@exampel.org"));
        QCOMPARE(highlighter.linkAt(0), QString());

        // Switched off, the overlays are gone: they were never formatting of the document.
        highlighter.setSpellChecking(false);
        highlighter.setShowLinks(false);
        QVERIFY(marked(doc, wave).isEmpty());
        QVERIFY(marked(doc, line).isEmpty());
        QCOMPARE(highlighter.linkAt(int(doc.toPlainText().indexOf("exampel.org,"))), QString());
    }

    void detectsLinks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("targets");
        // The trailing period is not part of the target, while the query string is.
        QTest::newRow("scheme") << "go to https://x.org/a?b=1." << QStringList{"https://x.org/a?b=1"};
        QTest::newRow("www in brackets") << "(www.x.org)" << QStringList{"www.x.org"};
        // Inside angle brackets a space stays part of the file target.
        QTest::newRow("file form") << "<file:///home/me/a b.txt>" << QStringList{"file:///home/me/a b.txt"};
        QTest::newRow("plain words") << "no links here. www" << QStringList{};
        QTest::newRow("bare e-mail not detected") << "me@example.org" << QStringList{};
    }
    void detectsLinks()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, targets);
        QStringList found;
        for (const DetectedLink &l : detectLinks(text))
            found.append(l.target);
        QCOMPARE(found, targets);
    }
};

QTEST_MAIN(TestSpellChecker)
#include "tst_spellchecker.moc"
