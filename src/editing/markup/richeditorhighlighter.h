#pragma once

#include <QList>
#include <QString>
#include <QSyntaxHighlighter>

#include <memory>

namespace dayloom {

class SpellChecker;

// A link the rich editor finds in its text by itself: web addresses with a scheme or beginning with "www.",
// and the bracketed forms the Link command writes, "<mailto:...>" and "<file:///...>" (the brackets are not
// part of the target).
struct DetectedLink {
    int start = 0;
    int length = 0;
    QString target;
};

QList<DetectedLink> detectLinks(const QString &text);

// The rich editor's overlay: misspelt words get the spell-check wave ("Spelling checking" on) and detected links
// are drawn blue and underlined ("Show URLs" on). An overlay is not formatting of the document: nothing of it
// is saved.
class RichEditorHighlighter final : public QSyntaxHighlighter {
public:
    RichEditorHighlighter(QTextDocument *document, std::shared_ptr<const SpellChecker> checker);

    void setSpellChecking(bool on);
    void setShowLinks(bool on);
    bool spellChecking() const { return m_spelling; }
    bool showLinks() const { return m_links; }

    // The misspelt word at a document position and where it starts, for the context menu's suggestions;
    // empty when the word there is spelt right or spell checking is off.
    QString misspeltWordAt(int position, int *start = nullptr) const;

    // The target of the detected link at a document position, for a click; empty when none or links are off.
    QString linkAt(int position) const;

protected:
    void highlightBlock(const QString &text) override;

private:
    std::shared_ptr<const SpellChecker> m_checker;
    bool m_spelling = true;
    bool m_links = true;
};

} // namespace dayloom
