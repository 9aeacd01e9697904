/*
 * Finds the words of a text worth checking and checks them against a hunspell dictionary.
 * wordsToCheck walks the word boundaries and gives the offsets of words made of letters that are
 * not glued to an address or a path. The SpellChecker constructor loads the first dictionary it
 * finds for the locale or for en_US. isCorrect and suggestions then convert each word to that
 * dictionary's encoding. With no dictionary loaded, every word passes and there are no
 * suggestions.
 */
#include "spellchecker.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextBoundaryFinder>

#ifdef DAYLOOM_HAVE_HUNSPELL
#include <hunspell.hxx>
#else
#include <string>
#include <vector>

// Built without hunspell: no dictionary is ever loaded, so no word is marked.
class Hunspell {
public:
    bool spell(const std::string &) const { return true; }
    std::vector<std::string> suggest(const std::string &) const { return {}; }
};
#endif

namespace dayloom {

// Tracks start as the previous boundary, so each stretch between two boundaries that ends a word
// item becomes a candidate. Example: in "see x.org/a", the words "x", "org" and "a" each touch a
// '.' before a letter or a '/', so only "see" is kept. In "end. Next" the '.' is followed by a
// space, so both words stay.
QList<SpellWord> wordsToCheck(const QString &text)
{
    QList<SpellWord> words;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text);
    qsizetype start = 0;
    while (finder.toNextBoundary() >= 0) {
        const qsizetype end = finder.position();
        if (finder.boundaryReasons() & QTextBoundaryFinder::EndOfItem) {
            const QStringView word = QStringView(text).sliced(start, end - start);
            const bool letters = std::any_of(word.begin(), word.end(), [](QChar c) { return c.isLetter(); });
            const bool digits = std::any_of(word.begin(), word.end(), [](QChar c) { return c.isDigit(); });
            // Part of "x.org/a", "me@x.org" or "C:\path": not prose.
            auto joined = [&](qsizetype at) {
                // Offsets outside the text count as not joined, so a word at either end of the
                // text is judged by its other side only.
                if (at < 0 || at >= text.size())
                    return false;
                const QChar c = text.at(at);
                return c == QLatin1Char('@') || c == QLatin1Char('/') || c == QLatin1Char('\\') ||
                       c == QLatin1Char(':') || c == QLatin1Char('_') ||
                       (c == QLatin1Char('.') && at + 1 < text.size() && text.at(at + 1).isLetterOrNumber());
            };
            if (letters && !digits && !joined(start - 1) && !joined(end))
                words.append({int(start), int(end - start)});
        }
        start = end;
    }
    return words;
}

SpellChecker::SpellChecker(const QLocale &locale, const QStringList &folders)
{
#ifdef DAYLOOM_HAVE_HUNSPELL
    // The locale's own dictionary is tried before en_US, and for each name the folders are tried
    // in their given order. The first folder holding both the .aff and the .dic file wins and ends
    // the search. When the locale already is en_US, it is not tried twice.
    QStringList names{locale.name()};
    if (!names.contains(QLatin1String("en_US")))
        names.append(QStringLiteral("en_US"));
    for (const QString &name : names) {
        for (const QString &folder : folders) {
            const QString aff = QDir(folder).filePath(name + QStringLiteral(".aff"));
            const QString dic = QDir(folder).filePath(name + QStringLiteral(".dic"));
            if (!QFileInfo::exists(aff) || !QFileInfo::exists(dic))
                continue;
            m_hunspell =
                std::make_unique<Hunspell>(QFile::encodeName(aff).constData(), QFile::encodeName(dic).constData());
            m_language = name;
            const QString encoding = QString::fromStdString(m_hunspell->get_dict_encoding());
            // Decides how encode and decode convert words for this dictionary; any encoding other
            // than UTF-8 is treated as Latin-1.
            m_utf8 = encoding.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) == 0;
            return;
        }
    }
#else
    Q_UNUSED(locale);
    Q_UNUSED(folders);
#endif
}

SpellChecker::~SpellChecker() = default;

QStringList SpellChecker::dictionaryFolders()
{
    QStringList folders;
    // Each generic data location gives three candidate folders in this order. removeDuplicates
    // keeps the first of each repeated path, so the constructor still searches in this order.
    for (const QString &data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        folders.append(data + QStringLiteral("/hunspell"));
        folders.append(data + QStringLiteral("/myspell/dicts"));
        folders.append(data + QStringLiteral("/myspell"));
    }
    folders.append(QStringLiteral("/usr/share/hunspell"));
    folders.removeDuplicates();
    return folders;
}

// Dictionaries other than UTF-8 ones are 8-bit; Latin-1 covers the Western ones closely enough.
QByteArray SpellChecker::encode(const QString &text) const
{
    return m_utf8 ? text.toUtf8() : text.toLatin1();
}

QString SpellChecker::decode(const std::string &text) const
{
    const QByteArray bytes = QByteArray::fromStdString(text);
    return m_utf8 ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
}

bool SpellChecker::isCorrect(const QString &word) const
{
    if (!m_hunspell || word.isEmpty())
        return true;
    QString w = word;
    w.replace(QChar(0x2019), QLatin1Char('\'')); // typographic apostrophe as in "don’t"
    return m_hunspell->spell(encode(w).toStdString());
}

QStringList SpellChecker::suggestions(const QString &word, int max) const
{
    QStringList result;
    if (!m_hunspell)
        return result;
    // Stops once max suggestions are taken, so a max of zero or less gives an empty list; each
    // suggestion is decoded from the dictionary's encoding.
    for (const std::string &s : m_hunspell->suggest(encode(word).toStdString())) {
        if (result.size() >= max)
            break;
        result.append(decode(s));
    }
    return result;
}

} // namespace dayloom
