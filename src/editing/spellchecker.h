#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <memory>

class Hunspell;

namespace dayloom {

struct SpellWord {
    int start = 0;
    int length = 0;
};

// The words of a text worth checking: words with letters and no digits that are not part of a web or e-mail
// address or a path.
QList<SpellWord> wordsToCheck(const QString &text);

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

} // namespace dayloom
