#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace dayloom {

// Windows-1252, the code page of plan files, the export and the help file.
// Every byte decodes; the five bytes the code page leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) become the control characters of the same number, so a
// decode/encode round trip keeps every byte.
QString decodeCp1252(QByteArrayView bytes);

// Encodes text; a character the code page lacks is written as a similar one
// where there is one ("Ł" -> "L", "ő" -> "o", "–" stays as 0x96) and "?" else.
QByteArray encodeCp1252(QStringView text);

// True when every character of the text has a byte of its own in the code page.
bool fitsCp1252(QStringView text);

// The byte of one character, or -1 when the code page has none.
int cp1252Byte(char32_t ch);

} // namespace dayloom
