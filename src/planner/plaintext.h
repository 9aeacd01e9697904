#pragma once

#include <QString>

namespace dayloom {

// Text from a file or a file name, made safe for the places where Qt guesses
// whether a text is HTML. A tooltip or label that looks like HTML is drawn as
// rich text: a cell holding `<img src="/dev/zero">` made its tooltip read
// /dev/zero until memory ran out.

// The tooltip form of any text: unchanged when Qt would show it as plain text
// anyway, else rich text that shows it literally, line breaks kept.
// "<b>big</b>" -> "<p>&lt;b&gt;big&lt;/b&gt;</p>"
QString plainToolTip(const QString &text);

// A window title showing a file name: Qt takes "[*]" in a title for the
// modified mark; doubled, it shows as itself.
QString plainWindowTitle(const QString &text);

} // namespace dayloom
