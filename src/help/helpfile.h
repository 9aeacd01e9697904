#pragma once

#include <planner/language.h>

#include <QString>

namespace dayloom {

// The manual's file name.
inline constexpr char kHelpFileName[] = "dayloom help.html";

// Where the manual in the program's language is (findManual: "de/dayloom
// help.html" for German, the English one where there is no translated one):
// beside the program, else in the installed data folder (share/dayloom), else
// the path beside the program (so that the "File not found." message names
// where it was expected).
QString helpFilePath(const QString &language = currentLanguage());

// Reads a help file: UTF-8 when it starts with the byte-order mark (which is
// dropped), Windows-1252 otherwise. False when it cannot be read.
bool readHelpFile(const QString &fname, QString &text);

} // namespace dayloom
