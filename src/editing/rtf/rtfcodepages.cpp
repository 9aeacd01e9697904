/*
 * Turns RTF charset and code page numbers into text. codePageOfCharset maps a font's \fcharset to
 * a Windows code page, and isKnownCodePage limits which pages a document may ask for.
 * CodePageDecoders::decode turns bytes of a page into text through a QStringDecoder that is made
 * on first use and then kept for that page. A page the system cannot decode is read as
 * Windows-1252 instead.
 */
#include "rtfcodepages.h"

#include <planner/cp1252.h>

namespace dayloom::rtf {

namespace {

// The name a decoder knows a Windows code page by.
QByteArray codePageName(int codePage)
{
    // These pages have decoder names that are not "windows-" plus the number; every other page,
    // 1250 to 1258 and 874 included, takes that form.
    switch (codePage) {
    case 932:
        return "Shift_JIS";
    case 936:
        return "GBK";
    case 949:
        return "windows-949";
    case 950:
        return "Big5";
    case 10000:
        return "macintosh";
    case 437:
        return "IBM437";
    default:
        return "windows-" + QByteArray::number(codePage);
    }
}

} // namespace

int codePageOfCharset(int charset)
{
    switch (charset) {
    case 0: // ANSI
    case 2: // Symbol: its glyphs sit on the bytes of the Western code page
        return 1252;
    case 77:
        return 10000;
    case 128:
        return 932;
    case 129:
        return 949;
    case 134:
        return 936;
    case 136:
        return 950;
    case 161:
        return 1253;
    case 162:
        return 1254;
    case 163:
        return 1258;
    case 177:
        return 1255;
    case 178:
        return 1256;
    case 186:
        return 1257;
    case 204:
        return 1251;
    case 222:
        return 874;
    case 238:
        return 1250;
    case 255:
        return 437;
    default:
        // 0 means the charset has no page of its own, and the parser's codePage() then falls back
        // to the document's page.
        return 0;
    }
}

bool isKnownCodePage(int codePage)
{
    return (codePage >= 1250 && codePage <= 1258) || codePage == 874 || codePage == 932 || codePage == 936 ||
           codePage == 949 || codePage == 950 || codePage == 437 || codePage == 10000;
}

QString CodePageDecoders::decode(int codePage, const QByteArray &bytes)
{
    auto it = m_decoders.find(codePage);
    if (it == m_decoders.end())
        it = m_decoders.emplace(codePage, QStringDecoder(codePageName(codePage).constData())).first;
    QStringDecoder &decoder = it->second;
    if (!decoder.isValid())
        return decodeCp1252(bytes); // a system without that code page
    // The kept decoder is reset, so a partial multi-byte sequence left from an earlier call cannot
    // join these bytes.
    decoder.resetState();
    return decoder.decode(bytes);
}

} // namespace dayloom::rtf
