#include "cp1252.h"

#include <QList>

#include <array>

namespace dayloom {

namespace {

// 0x80-0x9F; the undefined bytes map to the C1 control of the same number.
constexpr std::array<char16_t, 32> kHigh{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Characters outside the code page whose look-alike is not simply their
// decomposed base letter.
struct BestFit {
    char32_t from;
    char to;
};
constexpr BestFit kBestFit[] = {
    {0x0110, 'D'}, {0x0111, 'd'}, {0x0126, 'H'}, {0x0127, 'h'}, {0x0131, 'i'}, {0x0141, 'L'}, {0x0142, 'l'},
    {0x0166, 'T'}, {0x0167, 't'}, {0x0180, 'b'}, {0x0197, 'I'}, {0x01B5, 'Z'}, {0x01B6, 'z'}, {0x2010, '-'},
    {0x2011, '-'}, {0x2012, '-'}, {0x2015, '-'}, {0x2032, '\''}, {0x2033, '"'}, {0x2044, '/'}, {0x2212, '-'},
    {0x2215, '/'}, {0x2216, '\\'}, {0x2217, '*'}, {0x2223, '|'}, {0x2236, ':'}, {0x223C, '~'}, {0x2000, ' '},
    {0x2001, ' '}, {0x2002, ' '}, {0x2003, ' '}, {0x2004, ' '}, {0x2005, ' '}, {0x2006, ' '}, {0x2007, ' '},
    {0x2008, ' '}, {0x2009, ' '}, {0x200A, ' '}, {0x202F, ' '}, {0x205F, ' '}, {0x3000, ' '},
};

int bestFitByte(char32_t ch)
{
    for (const BestFit &fit : kBestFit)
        if (fit.from == ch)
            return static_cast<unsigned char>(fit.to);
    // A letter with a mark the code page lacks: its base letter, when the
    // decomposition starts with one the code page has ("ő" = "o" + U+030B).
    const QString decomposed = QString::fromUcs4(&ch, 1).normalized(QString::NormalizationForm_KD);
    if (!decomposed.isEmpty() && decomposed != QString::fromUcs4(&ch, 1)) {
        const char32_t base = decomposed.at(0).unicode();
        const int byte = cp1252Byte(base);
        if (byte >= 0x20 && byte != '?')
            return byte;
    }
    return '?';
}

} // namespace

int cp1252Byte(char32_t ch)
{
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF))
        return static_cast<int>(ch);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == ch)
            return 0x80 + i;
    return -1;
}

QString decodeCp1252(QByteArrayView bytes)
{
    QString out;
    out.resize(bytes.size());
    QChar *dst = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        dst[i] = (b >= 0x80 && b < 0xA0) ? QChar(kHigh[b - 0x80]) : QChar(b);
    }
    return out;
}

QByteArray encodeCp1252(QStringView text)
{
    QByteArray out;
    out.reserve(text.size());
    for (char32_t ch : text.toUcs4()) {
        const int byte = cp1252Byte(ch);
        out.append(static_cast<char>(byte >= 0 ? byte : bestFitByte(ch)));
    }
    return out;
}

bool fitsCp1252(QStringView text)
{
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
            continue;
        if (cp1252Byte(u) < 0)
            return false;
    }
    return true;
}

} // namespace dayloom
