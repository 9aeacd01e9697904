/*
 * Finds links in a block's text and marks them, with misspelt words, as a highlighting overlay on
 * the rich editor's document. detectLinks is the one finder: highlightBlock formats the ranges it
 * returns, and linkAt runs it again on the block under a position, so a click hits the ranges that
 * were drawn. misspeltWordAt checks the word at a position as highlightBlock checks every word.
 */
#include "richeditorhighlighter.h"

#include "markup.h"

#include <editing/spellchecker.h>

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>

namespace dayloom {

// Bracketed forms come first: their range covers the brackets, while the target is capture 1
// without them. Web addresses come second and are dropped when they start inside a bracketed link.
QList<DetectedLink> detectLinks(const QString &text)
{
    static const QRegularExpression bracketed(QStringLiteral("<((?:mailto:|file:///)[^<>\\r\\n]+)>"),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression web(QStringLiteral("\\b(?:(?:https?|ftp)://|www\\.)[^\\s<>\"]+"),
                                        QRegularExpression::CaseInsensitiveOption);
    QList<DetectedLink> links;
    for (auto it = bracketed.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        links.append({int(m.capturedStart()), int(m.capturedLength()), m.captured(1)});
    }
    for (auto it = web.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QString target = m.captured();
        // Punctuation that ends a sentence is not part of the address: "see www.x.org."
        while (!target.isEmpty() && QStringLiteral(".,;:!?)'").contains(target.back()))
            target.chop(1);
        const int start = int(m.capturedStart());
        const bool inside = std::any_of(links.begin(), links.end(), [&](const DetectedLink &l) {
            return start >= l.start && start < l.start + l.length;
        });
        if (!inside && target.size() > 4)
            links.append({start, int(target.size()), target});
    }
    // Each pass appends in its own order, so sorting puts the links back in text order.
    std::sort(links.begin(), links.end(),
              [](const DetectedLink &a, const DetectedLink &b) { return a.start < b.start; });
    return links;
}

RichEditorHighlighter::RichEditorHighlighter(QTextDocument *document, std::shared_ptr<const SpellChecker> checker)
    : QSyntaxHighlighter(document), m_checker(std::move(checker))
{
}

void RichEditorHighlighter::setSpellChecking(bool on)
{
    // An unchanged flag returns early, since rehighlight formats every block again.
    if (on == m_spelling)
        return;
    m_spelling = on;
    rehighlight();
}

void RichEditorHighlighter::setShowLinks(bool on)
{
    if (on == m_links)
        return;
    m_links = on;
    rehighlight();
}

void RichEditorHighlighter::highlightBlock(const QString &text)
{
    QList<DetectedLink> links;
    if (m_links) {
        links = detectLinks(text);
        QTextCharFormat link;
        link.setForeground(markupLinkColour);
        link.setFontUnderline(true);
        for (const DetectedLink &l : links)
            setFormat(l.start, l.length, link);
    }
    // Links are formatted before this return, so they show with spell checking off or without a
    // valid checker.
    if (!m_spelling || !m_checker || !m_checker->isValid())
        return;
    QTextCharFormat wrong;
    wrong.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    wrong.setUnderlineColor(Qt::red);
    for (const SpellWord &w : wordsToCheck(text)) {
        // A word starting inside a link keeps the link's format rather than getting the wave over
        // it.
        const bool inLink = std::any_of(links.begin(), links.end(), [&](const DetectedLink &l) {
            return w.start >= l.start && w.start < l.start + l.length;
        });
        if (!inLink && !m_checker->isCorrect(text.mid(w.start, w.length)))
            setFormat(w.start, w.length, wrong);
    }
}

QString RichEditorHighlighter::misspeltWordAt(int position, int *start) const
{
    if (!m_spelling || !m_checker || !document())
        return {};
    const QTextBlock block = document()->findBlock(position);
    if (!block.isValid())
        return {};
    const QString text = block.text();
    const int offset = position - block.position();
    for (const SpellWord &w : wordsToCheck(text)) {
        // The end is inclusive, so a position just after a word's last letter still finds it: a
        // word at 5 of length 4 matches offsets 5 through 9. The first word covering the offset
        // decides.
        if (offset < w.start || offset > w.start + w.length)
            continue;
        const QString word = text.mid(w.start, w.length);
        if (m_checker->isCorrect(word))
            return {};
        if (start)
            *start = block.position() + w.start;
        return word;
    }
    return {};
}

QString RichEditorHighlighter::linkAt(int position) const
{
    if (!m_links || !document())
        return {};
    const QTextBlock block = document()->findBlock(position);
    if (!block.isValid())
        return {};
    const int offset = position - block.position();
    // Links are found again from the block's text; here the end is exclusive, unlike in
    // misspeltWordAt.
    for (const DetectedLink &l : detectLinks(block.text()))
        if (offset >= l.start && offset < l.start + l.length)
            return l.target;
    return {};
}

} // namespace dayloom
