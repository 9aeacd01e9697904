#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

namespace dayloom {

// One named character reference and the Windows-1252 byte it stands for.
struct THTMLSpecialChar {
    const char *name;
    unsigned char byte;
};

// The 241 names the help renderer knows, with their bytes.
QList<THTMLSpecialChar> htmlSpecialChars();

// Replaces "&#number;" and "&name;" by one Windows-1252 byte each and leaves
// everything it does not recognise as written: "&Eacute;" -> 0xC9, "&#65;" and
// "&#x41;" -> "A", "&#8226;" -> 0x22 (only the number modulo 256 is kept).
QByteArray httpDecode(QByteArrayView text);

// The same on text whose characters are not all in the code page (a help file
// written in UTF-8): a reference becomes the character of its byte and every
// other character is kept.
QString httpDecode(QStringView text);

} // namespace dayloom
