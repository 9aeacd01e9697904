#include <editing/spellchecker.h>
#include <support/testenv.h>

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

using namespace dayloom;

namespace {

// The words the highlighter marks in the first block.
QStringList marked(const QTextDocument &doc)
{
    QStringList words;
    const QTextBlock block = doc.firstBlock();
    for (const QTextLayout::FormatRange &range : block.layout()->formats())
        if (range.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
            words.append(block.text().mid(range.start, range.length));
    return words;
}

} // namespace

class TestSpellChecker : public QObject {
    Q_OBJECT
    dayloom::test::TestEnvironment m_env;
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
        QVERIFY(m_checker->isCorrect("don’t"));
        QVERIFY(!m_checker->isCorrect("helo"));
        QVERIFY(m_checker->suggestions("helo").contains("hello"));
    }

    void fallsBackToEnglish()
    {
        // No dictionary for this locale here: the English one is used.
        const SpellChecker checker(QLocale(QLocale::Zulu, QLocale::SouthAfrica));
        QCOMPARE(checker.language(), QStringLiteral("en_US"));
        const SpellChecker none(QLocale(QLocale::Zulu, QLocale::SouthAfrica), {m_env.home()});
        QVERIFY(!none.isValid());
        QVERIFY(none.isCorrect("helo"));
    }

    void underlinesMisspeltWordsOnly()
    {
        QTextDocument doc(QStringLiteral("A mispelt word near www.exampel.org and me@exampel.org or B2B2 wrods."));
        SpellHighlighter highlighter(&doc, m_checker);
        highlighter.rehighlight(); // otherwise it comes with the event loop
        QCOMPARE(marked(doc), (QStringList{"mispelt", "wrods"}));
        int start = -1;
        QCOMPARE(highlighter.misspeltWordAt(5, &start), QStringLiteral("mispelt"));
        QCOMPARE(start, 2);
        QCOMPARE(highlighter.misspeltWordAt(12, &start), QString());
        // The underline is no formatting of the document: switched off, it is gone.
        highlighter.setEnabled(false);
        QVERIFY(marked(doc).isEmpty());
    }
};

QTEST_MAIN(TestSpellChecker)
#include "tst_spellchecker.moc"
