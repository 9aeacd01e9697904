/*
 * Replaces HTML character references in help text, named ones from a fixed table and numeric ones,
 * by single bytes of the code page that decodeCp1252 reads. The table is built once, on first use,
 * from htmlSpecialChars; it gives each name its byte and marks which first characters can start a
 * name. A single template pass serves both a byte string, where each decoded byte is appended as
 * it is, and a QString, where the byte is first turned into a character.
 */
#include "httpdecode.h"

#include <planner/cp1252.h>

#include <QHash>

namespace dayloom {

namespace {

// Latin-1 names in code-point order from 160 (nbsp) to 255 (yuml).
constexpr const char *kLatin1Names[] = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",    "copy",   "ordf",
    "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn", "sup2",   "sup3",   "acute",  "micro",
    "para",   "middot", "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12", "frac34", "iquest", "Agrave",
    "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute", "Ecirc",  "Euml",
    "Igrave", "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",
    "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",  "szlig",  "agrave", "aacute",
    "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil", "egrave", "eacute", "ecirc",  "euml",   "igrave",
    "iacute", "icirc",  "iuml",   "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide",
    "oslash", "ugrave", "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml",
};

// Names beyond Latin-1: the byte of the code page, a look-alike, or "?".
constexpr THTMLSpecialChar kOtherNames[] = {
    {"forall", '?'},  {"part", '?'},    {"exist", '?'},   {"empty", 0xD8},   {"nabla", '?'},   {"isin", '?'},
    {"notin", '?'},   {"ni", '?'},      {"prod", '?'},    {"sum", '?'},      {"minus", '-'},   {"lowast", '*'},
    {"radic", 'v'},   {"prop", '?'},    {"infin", '8'},   {"ang", '?'},      {"and", '?'},     {"or", '?'},
    {"cap", 'n'},     {"cup", '?'},     {"int", '?'},     {"there4", '?'},   {"sim", '~'},     {"cong", '?'},
    {"asymp", 0x98},  {"ne", '?'},      {"equiv", '='},   {"le", '='},       {"ge", '='},      {"sub", '?'},
    {"sup", '?'},     {"nsub", '?'},    {"sube", '?'},    {"supe", '?'},     {"oplus", '?'},   {"otimes", '?'},
    {"perp", '?'},    {"sdot", 0xB7},   {"Alpha", '?'},   {"Beta", '?'},     {"Gamma", 'G'},   {"Delta", '?'},
    {"Epsilon", '?'}, {"Zeta", '?'},    {"Eta", '?'},     {"Theta", 'T'},    {"Iota", '?'},    {"Kappa", '?'},
    {"Lambda", '?'},  {"Mu", '?'},      {"Nu", '?'},      {"Xi", '?'},       {"Omicron", '?'}, {"Pi", '?'},
    {"Rho", '?'},     {"Sigma", 'S'},   {"Tau", '?'},     {"Upsilon", '?'},  {"Phi", 'F'},     {"Chi", '?'},
    {"Psi", '?'},     {"Omega", 'O'},   {"alpha", 'a'},   {"beta", 0xDF},    {"gamma", '?'},   {"delta", 'd'},
    {"epsilon", 'e'}, {"zeta", '?'},    {"eta", '?'},     {"theta", '?'},    {"iota", '?'},    {"kappa", '?'},
    {"lambda", '?'},  {"mu", 0xB5},     {"nu", '?'},      {"xi", '?'},       {"omicron", '?'}, {"pi", 'p'},
    {"rho", '?'},     {"sigmaf", '?'},  {"sigma", 's'},   {"tau", 't'},      {"upsilon", '?'}, {"phi", 'f'},
    {"chi", '?'},     {"psi", '?'},     {"omega", '?'},   {"thetasym", '?'}, {"upsih", '?'},   {"piv", '?'},
    {"OElig", 0x8C},  {"oelig", 0x9C},  {"Scaron", 0x8A}, {"scaron", 0x9A},  {"Yuml", 0x9F},   {"fnof", 0x83},
    {"circ", 0x88},   {"tilde", 0x98},  {"ensp", ' '},    {"emsp", ' '},     {"thinsp", ' '},  {"zwnj", ' '},
    {"zwj", ' '},     {"lrm", '?'},     {"rlm", '?'},     {"ndash", 0x96},   {"mdash", 0x97},  {"lsquo", 0x91},
    {"rsquo", 0x92},  {"sbquo", 0x82},  {"ldquo", 0x93},  {"rdquo", 0x94},   {"bdquo", 0x84},  {"dagger", 0x86},
    {"Dagger", 0x87}, {"bull", 0x95},   {"hellip", 0x85}, {"permil", 0x89},  {"prime", '\''},  {"Prime", 0x22},
    {"lsaquo", 0x8B}, {"rsaquo", 0x9B}, {"oline", '?'},   {"euro", 0x80},    {"trade", 0x99},  {"larr", '?'},
    {"uarr", '?'},    {"rarr", '?'},    {"darr", '?'},    {"harr", '?'},     {"crarr", '?'},   {"lceil", '?'},
    {"rceil", '?'},   {"lfloor", '?'},  {"rfloor", '?'},  {"loz", '?'},      {"spades", '?'},  {"clubs", '?'},
    {"hearts", '?'},  {"diams", '?'},
};

struct Table {
    QHash<QByteArray, unsigned char> bytes;
    bool starts[256] = {};
};

const Table &table()
{
    // A function-local static is initialised once, on the first call, by the language's rules,
    // even when several threads call it.
    static const Table t = [] {
        Table result;
        for (const THTMLSpecialChar &entry : htmlSpecialChars()) {
            result.bytes.insert(QByteArray(entry.name), entry.byte);
            // starts lets the decoder reject an "&" at once when the character after it begins no
            // name.
            result.starts[static_cast<unsigned char>(entry.name[0])] = true;
        }
        return result;
    }();
    return t;
}

// A char is widened through unsigned char so that bytes from 0x80 up do not turn negative.
inline char16_t unitOf(char c)
{
    return static_cast<unsigned char>(c);
}
inline char16_t unitOf(QChar c)
{
    return c.unicode();
}

// Reads like a Pascal integer conversion that keeps what it read before the
// first unfitting character: " 65", "+65", "x41", "0X41", "$41".
qint64 readReferenceNumber(const QString &digits)
{
    // "x41", "$41" and "0X41" give 65, as "65" does; reading stops at the first character that is
    // not a digit of the base, so "65abc" gives 65 and an empty string gives 0.
    qsizetype i = 0;
    while (i < digits.size() && digits[i] == u' ')
        ++i;
    bool negative = false;
    if (i < digits.size() && (digits[i] == u'+' || digits[i] == u'-'))
        negative = digits[i++] == u'-';
    int base = 10;
    if (i < digits.size() && (digits[i] == u'$' || digits[i] == u'x' || digits[i] == u'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < digits.size() && digits[i] == u'0' && (digits[i + 1] == u'x' || digits[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    qint64 value = 0;
    for (; i < digits.size(); ++i) {
        const char16_t ch = digits[i].unicode();
        int digit = -1;
        if (ch >= u'0' && ch <= u'9')
            digit = ch - u'0';
        else if (base == 16 && ch >= u'a' && ch <= u'f')
            digit = ch - u'a' + 10;
        else if (base == 16 && ch >= u'A' && ch <= u'F')
            digit = ch - u'A' + 10;
        if (digit < 0)
            break;
        // Masking keeps the value within 32 bits, so a long run of digits cannot overflow.
        value = (value * base + digit) & 0xFFFFFFFF;
    }
    // The caller keeps only the low byte, so "-1" ends up as 255.
    return negative ? -value : value;
}

// One pass over the text; `put` receives every decoded byte, `copy` every
// character kept as written.
template <typename Text, typename Copy, typename Emit> void decodeReferences(const Text &text, Copy copy, Emit put)
{
    const Table &names = table();
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const char16_t c = unitOf(text[i]);
        if (c != u'&') {
            copy(i++);
            continue;
        }
        qsizetype semicolon = -1;
        // The ";" must come within ten characters after the "&"; otherwise the "&" is kept as
        // written.
        for (qsizetype k = i + 1; k <= i + 10 && k < n; ++k)
            if (unitOf(text[k]) == u';') {
                semicolon = k;
                break;
            }
        const char16_t first = i + 1 < n ? unitOf(text[i + 1]) : 0;
        // A "#" or the first character of some name must follow; otherwise the "&" is copied and
        // scanning resumes at the next character, so what follows is read as plain text.
        const bool plausible = first == u'#' || (first < 256 && names.starts[first]);
        if (!plausible || semicolon < 0) {
            copy(i++);
            continue;
        }
        QString inner;
        for (qsizetype k = i + 1; k < semicolon; ++k)
            inner.append(QChar(unitOf(text[k])));
        if (first == u'#') {
            // Only the low byte of a numeric reference is kept: "&#233;" gives 233, and "&#8364;"
            // gives 8364 & 0xFF, which is 44.
            put(static_cast<unsigned char>(readReferenceNumber(inner.mid(1)) & 0xFF));
            i = semicolon + 1;
            continue;
        }
        const auto found = names.bytes.constFind(inner.toLatin1());
        // The lookup is case-sensitive, so "Auml" and "auml" differ. Comparing the key with the
        // text again rejects text that toLatin1 changed because it held characters outside
        // Latin-1.
        if (found != names.bytes.constEnd() && QString::fromLatin1(found.key()) == inner) {
            put(found.value());
            i = semicolon + 1;
        } else {
            // An unknown name keeps only its "&" as written, and scanning resumes just after it.
            copy(i++);
        }
    }
}

} // namespace

QList<THTMLSpecialChar> htmlSpecialChars()
{
    // The five markup names come first; each Latin-1 name then maps to its own code point, 160 to
    // 255, as the byte.
    QList<THTMLSpecialChar> all = {{"quot", 0x22}, {"amp", 0x26}, {"apos", 0x27}, {"lt", 0x3C}, {"gt", 0x3E}};
    int code = 160;
    for (const char *name : kLatin1Names) {
        // A non-breaking space is shown as an ordinary blank.
        all.append({name, static_cast<unsigned char>(code == 160 ? 0x20 : code)});
        ++code;
    }
    for (const THTMLSpecialChar &entry : kOtherNames)
        all.append(entry);
    return all;
}

QByteArray httpDecode(QByteArrayView text)
{
    QByteArray out;
    // Reserving the input's length covers the common case, since each reference shrinks to a
    // single byte.
    out.reserve(text.size());
    decodeReferences(
        text, [&](qsizetype i) { out.append(text[i]); }, [&](unsigned char b) { out.append(static_cast<char>(b)); });
    return out;
}

QString httpDecode(QStringView text)
{
    QString out;
    out.reserve(text.size());
    decodeReferences(
        text, [&](qsizetype i) { out.append(text[i]); },
        [&](unsigned char b) { out.append(decodeCp1252(QByteArrayView(reinterpret_cast<const char *>(&b), 1))); });
    return out;
}

} // namespace dayloom
