/*
 * Writes text through escapedText: characters a terminal could act on become backslash escapes,
 * while all other text passes through unchanged, depending on the Escape mode.
 */
#include "clisupport.h"

namespace dayloom::cli {

namespace {

// Characters that draw nothing but change how a terminal shows what follows:
// line and paragraph separators and the bidirectional overrides and isolates.
bool isLayoutControl(char16_t c)
{
    return c == 0x2028 || c == 0x2029 || c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

} // namespace

QString escapedText(QStringView text, Escape how)
{
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        // C0 controls, DEL and the C1 range 0x80 to 0x9F.
        const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
        // A backslash is escaped only in Field mode, so only there is a literal "\t" kept apart
        // from an escaped tab.
        if (!control && !isLayoutControl(c) && !(c == u'\\' && how == Escape::Field)) {
            out += ch;
            continue;
        }
        // CellLines still escapes carriage returns and every other control character.
        if (how == Escape::CellLines && (c == u'\n' || c == u'\t')) {
            out += ch;
            continue;
        }
        switch (c) {
        case u'\\':
            out += QLatin1String("\\\\");
            break;
        case u'\t':
            out += QLatin1String("\\t");
            break;
        case u'\n':
            out += QLatin1String("\\n");
            break;
        case u'\r':
            out += QLatin1String("\\r");
            break;
        default:
            out += c <= 0xFF ? QStringLiteral("\\x%1").arg(int(c), 2, 16, QLatin1Char('0'))
                             : QStringLiteral("\\u%1").arg(int(c), 4, 16, QLatin1Char('0'));
        }
    }
    return out;
}

} // namespace dayloom::cli
