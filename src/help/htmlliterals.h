#pragma once

#include <QString>

namespace dayloom {

// Turns HTML into Pascal-style string literals for pasting into source:
// "HTML = \r\n" then pieces of at most 200 characters cut after a blank or
// ">", each as 'piece' + (quotes doubled), the last one ending in ";".
QString ConvertLongHTMLStringToStringLiterals(const QString &html);

} // namespace dayloom
