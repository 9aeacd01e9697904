/*
 * Splits HTML into quoted Pascal-style literal pieces joined by plus signs.
 */
#include "htmlliterals.h"

namespace dayloom {

QString ConvertLongHTMLStringToStringLiterals(const QString &html)
{
    QString text = html;
    text.remove(u'\n');
    text.replace(u'\r', u' ');
    QString out = QStringLiteral("HTML = \r\n");
    auto piece = [&](QString part, bool last) {
        part.replace(QLatin1String("'"), QLatin1String("''"));
        out += u'\'' + part + u'\'' + (last ? QStringLiteral(";\r\n") : QStringLiteral(" +\r\n"));
    };
    while (text.size() > 200) {
        qsizetype cut = -1;
        // Searches back from index 199 for the last blank or '>', ending the piece just after it.
        // Index 0 is never a cut point, so no piece is empty; with no match the piece is exactly
        // 200.
        for (qsizetype i = 199; i >= 1; --i)
            if (text[i] == u' ' || text[i] == u'>') {
                cut = i + 1;
                break;
            }
        if (cut < 0)
            cut = 200;
        piece(text.left(cut), false);
        text.remove(0, cut);
    }
    if (!text.isEmpty())
        piece(text, true);
    return out;
}

} // namespace dayloom
