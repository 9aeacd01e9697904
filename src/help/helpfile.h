#pragma once

#include <QString>

namespace dayloom {

// The manual's file name.
inline constexpr char kHelpFileName[] = "dayloom help.html";

// Where the manual is: beside the program, else in the installed data folder
// (share/dayloom), else the path beside the program (so that the "File not
// found." message names where it was expected).
QString helpFilePath();

// Reads a help file: UTF-8 when it starts with the byte-order mark (which is
// dropped), Windows-1252 otherwise. False when it cannot be read.
bool readHelpFile(const QString &fname, QString &text);

} // namespace dayloom
