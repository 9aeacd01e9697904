#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QSyntaxHighlighter>

#include <memory>

class Hunspell;

namespace dayloom {

// Spelling through hunspell with the dictionary of the user's locale, falling back to en_US.
class SpellChecker final {
public:
    // Looks for "<locale name>.aff/.dic" (de_DE, en_GB...) in the folders, then for en_US.
    explicit SpellChecker(const QLocale &locale = QLocale(), const QStringList &folders = dictionaryFolders());
    ~SpellChecker();
    SpellChecker(const SpellChecker &) = delete;
    SpellChecker &operator=(const SpellChecker &) = delete;

    // False when no dictionary was found: then every word counts as correct.
    bool isValid() const { return m_hunspell != nullptr; }
    // The dictionary in use, "en_US" and the like; empty when none.
    QString language() const { return m_language; }

    bool isCorrect(const QString &word) const;
    QStringList suggestions(const QString &word, int max = 8) const;

    // Where the system and the user keep hunspell dictionaries.
    static QStringList dictionaryFolders();

private:
    QByteArray encode(const QString &text) const;
    QString decode(const std::string &text) const;

    std::unique_ptr<Hunspell> m_hunspell;
    QString m_language;
    bool m_utf8 = true;
};

// Underlines misspelt words in a rich editor's document with the spell-check wave, as an overlay that is not
// part of the document's formatting (nothing of it is saved). Words with digits and web or e-mail addresses are
// not checked.
class SpellHighlighter final : public QSyntaxHighlighter {
public:
    SpellHighlighter(QTextDocument *document, std::shared_ptr<const SpellChecker> checker);

    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }

    // The misspelt word at a document position and its start, for the editor's context menu; empty when the
    // word there is spelt right.
    QString misspeltWordAt(int position, int *start = nullptr) const;

protected:
    void highlightBlock(const QString &text) override;

private:
    std::shared_ptr<const SpellChecker> m_checker;
    bool m_enabled = true;
};

} // namespace dayloom
