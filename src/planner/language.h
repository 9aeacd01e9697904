#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <limits>

namespace dayloom {

// The settings key of the language: "" follows the desktop, "en" or "de" pins one.
inline constexpr char kLanguageSetting[] = "Language";
// The environment variable that names a catalogue (.qm) to load in place of the program's own.
inline constexpr char kTranslationVariable[] = "DAYLOOM_TRANSLATION";

// The languages the program speaks, English (its own texts) first.
QStringList programLanguages();

// "en" or "de": the stored choice when it names a language of the program,
// else the desktop's language when the program speaks it, else English.
//   chosenLanguage("", de_DE) -> "de";  chosenLanguage("en", de_DE) -> "en";  chosenLanguage("", fr_FR) -> "en"
QString chosenLanguage(const QString &setting, const QLocale &system = QLocale::system());

// What loadLanguage() installed.
struct LoadedLanguage {
    QString language;    // the language the texts are in: "en", "de"
    QString catalogue;   // the program's catalogue that was loaded; empty: none (English)
    QString qtCatalogue; // Qt's own catalogue (standard buttons, dialogs); empty: none
    QString problem;     // why a catalogue asked for could not be loaded; empty when none was refused
};

// Installs the program's catalogue (":/i18n/dayloom_<lang>.qm") and Qt's own
// (qtbase_<lang>.qm from Qt's translations folder) for the chosen language on
// the running application; DAYLOOM_TRANSLATION=<file.qm> loads that file in
// place of the program's catalogue. A missing or damaged catalogue leaves the
// texts in English. Called once at start; a second call replaces the first.
LoadedLanguage loadLanguage(const QString &setting, const QLocale &system = QLocale::system());

// The language of the running program's texts: what loadLanguage() chose, "en" before it.
QString currentLanguage();

// Removes the translators loadLanguage() installed: English again (for tests).
void unloadLanguage();

// The number that picks the form of a counted word in tr() ("%n page(s)"): a count beyond an int stays plural.
inline int countForm(qint64 count)
{
    return int(std::clamp<qint64>(count, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace dayloom
