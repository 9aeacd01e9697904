#include "money.h"

#include <QRegularExpression>

#include <algorithm>

namespace dayloom {

int currencyDecimals(const QLocale &locale)
{
    const QString one = locale.toCurrencyString(1.0, QStringLiteral("\u00A4"));
    const qsizetype point = one.indexOf(locale.decimalPoint());
    if (point < 0)
        return 0;
    int digits = 0;
    for (qsizetype i = point + 1; i < one.size() && one.at(i).isDigit(); ++i)
        ++digits;
    return digits;
}

QString formatMoney(double value, const QLocale &locale, int decimals)
{
    const QString text = locale.toCurrencyString(value, QString(), decimals);
    // An amount that rounds to nothing is shown as zero, not as "-$0.00".
    if (value < 0) {
        const QString zero = locale.toCurrencyString(0.0, QString(), decimals);
        if (locale.toCurrencyString(-value, QString(), decimals) == zero) {
            return zero;
        }
    }
    return text;
}

QString withoutMarkup(const QString &text)
{
    QString plain;
    plain.reserve(text.size());
    int i = 0;
    while (i < text.size()) {
        if (text[i] == u'<') {
            const int end = text.indexOf(u'>', i + 1);
            if (end > i) {
                i = end + 1;
                continue;
            }
            // No ">" after this "<": no tag is left, and no later "<" needs the search again.
            plain += QStringView(text).sliced(i);
            break;
        }
        plain += text[i++];
    }
    return plain;
}

namespace {
// A separator as one code point; the locales' separators are single characters.
char32_t firstCodePoint(const QString &text)
{
    const QList<uint> points = text.toUcs4();
    return points.isEmpty() ? 0 : char32_t(points.first());
}

bool isDigit(char32_t ch)
{
    return QChar::digitValue(ch) >= 0;
}

// Blanks that group digits: the no-break and narrow no-break spaces that
// French-style locales write, the plain blank users type for them, the Swiss
// apostrophes; and the locale's own group separator when it is such a mark.
bool isGroupingMark(char32_t ch, char32_t group)
{
    switch (ch) {
    case U' ':
    case U'\u00a0':
    case U'\u202f':
    case U'\'':
    case U'\u2019':
        return true;
    default:
        return ch == group && ch != U'.' && ch != U',';
    }
}

// A mark that may separate decimals or group thousands: "." and "," in every
// locale, and the locale's own when it writes others (the Arabic "٫" and "٬").
bool isPointMark(char32_t ch, char32_t group, char32_t decimal)
{
    return ch == U'.' || ch == U',' || (ch == decimal && !isGroupingMark(ch, group)) ||
           (ch == group && !isGroupingMark(ch, group));
}

struct PointMark {
    qsizetype at = 0; // index into the number's characters
    char32_t mark = 0;
};

// Which of the marks in `number` is the decimal separator; -1 for none.
// The last mark followed by one or two digits (or any count but three) is the
// decimal separator in every locale: "12.35" and "12,35" are twelve thirty-five
// everywhere, "1,234.50" and "1.234,50" the same amount. Three digits after it
// are a thousands group when the same mark comes before it ("1.234.567"), and
// decimals when another one does ("1,234.567"). A lone mark with three digits
// after it ("1,235") was never typed into an amount cell (they take two decimals
// at most and no grouping), so it is read as this computer always read it:
// a group after the locale's group separator, decimals otherwise.
qsizetype decimalMark(const QString &number, const QList<PointMark> &marks, char32_t group, char32_t decimal)
{
    if (marks.isEmpty())
        return -1;
    const PointMark last = marks.last();
    qsizetype digits = 0;
    for (qsizetype i = last.at + 1; i < number.size() && number.at(i).isDigit(); ++i)
        ++digits;
    if (digits != 3)
        return marks.size() - 1;
    if (marks.size() > 1) {
        const bool sameMark =
            std::all_of(marks.cbegin(), marks.cend() - 1, [&](const PointMark &m) { return m.mark == last.mark; });
        return sameMark ? -1 : marks.size() - 1;
    }
    if (last.mark == decimal)
        return 0;
    return last.mark == group ? -1 : 0;
}
} // namespace

CellNumberReader::CellNumberReader(const QLocale &locale)
    : m_group(firstCodePoint(locale.groupSeparator())), m_decimal(firstCodePoint(locale.decimalPoint())),
      m_symbol(locale.currencySymbol(QLocale::CurrencySymbol)),
      m_isoCode(locale.currencySymbol(QLocale::CurrencyIsoCode)), m_negativeSign(locale.negativeSign())
{
}

std::optional<double> readCellNumber(const QString &cellText, const QLocale &locale)
{
    return CellNumberReader(locale).read(cellText);
}

std::optional<double> readWholeAmount(const QString &cellText, const QLocale &locale)
{
    return CellNumberReader(locale).readWhole(cellText);
}

std::optional<double> CellNumberReader::read(const QString &cellText) const
{
    return parse(cellText, false);
}

std::optional<double> CellNumberReader::readWhole(const QString &cellText) const
{
    return parse(cellText, true);
}

std::optional<double> CellNumberReader::parse(const QString &cellText, bool whole) const
{
    const char32_t group = m_group;
    const char32_t decimal = m_decimal;
    QString plain = withoutMarkup(cellText);
    if (!whole) {
        // The symbol goes first as a whole: symbols such as "ETB", "Afl." or the
        // Arabic dinars hold letters and dots that the scan below would take for the number.
        for (const QString &symbol : {m_symbol, m_isoCode}) {
            if (!symbol.isEmpty()) {
                plain.remove(symbol);
            }
        }
    }
    // Direction marks around right-to-left amounts would hide the parentheses.
    plain.removeIf([](QChar ch) { return ch.category() == QChar::Other_Format; });
    plain.replace(u'\u2212', u'-'); // the typographic minus some locales write
    if (m_negativeSign != QLatin1String("-")) {
        plain.replace(m_negativeSign, QLatin1String("-"));
    }
    // Code points, so that digits beyond the basic plane (Adlam, Chakma) count.
    const QList<uint> text = plain.trimmed().toUcs4();
    bool negative = false;
    qsizetype start = 0;
    if (!whole) {
        negative = !text.isEmpty() && text.first() == U'(' && text.last() == U')';
        // Drop a leading currency symbol and the minus that may come before or after it.
        auto startsNumber = [&](char32_t ch) {
            return isDigit(ch) || isPointMark(ch, group, decimal) || ch == U'e' || ch == U'E';
        };
        while (text.size() - start >= 2 && !startsNumber(text[start])) {
            if (text[start] == U'-') {
                negative = true;
            }
            ++start;
        }
    }

    // The number's characters in the C locale's terms, each mark kept as "."
    // for now and remembered, to be told apart once all are seen.
    QString number;
    QList<PointMark> marks;
    qsizetype end = start;
    for (; end < text.size(); ++end) {
        const char32_t ch = text[end];
        if (isGroupingMark(ch, group)) {
            // Only between digits: "12 kg" ends at the blank.
            const bool between =
                end + 1 < text.size() && isDigit(text[end + 1]) && !number.isEmpty() && number.back().isDigit();
            if (between)
                continue;
            break;
        }
        if (isPointMark(ch, group, decimal)) {
            marks.append({number.size(), ch});
            number += u'.';
        } else if (isDigit(ch)) {
            number += QChar(u'0' + QChar::digitValue(ch)); // locales with their own digits
        } else if (ch == U'+' || ch == U'-' || ch == U'e' || ch == U'E') {
            number += QChar(char16_t(ch));
        } else {
            break;
        }
    }
    if (whole && (end < text.size() || number.isEmpty()))
        return std::nullopt;

    const qsizetype point = decimalMark(number, marks, group, decimal);
    QString resolved;
    resolved.reserve(number.size() + 1);
    qsizetype markIndex = 0;
    for (qsizetype i = 0; i < number.size(); ++i) {
        if (markIndex < marks.size() && marks[markIndex].at == i) {
            // A group mark that is also the decimal one ("1.2.35") is no number.
            if (markIndex != point && point >= 0 && marks[markIndex].mark == marks[point].mark)
                return std::nullopt;
            if (markIndex == point)
                resolved += u'.';
            ++markIndex;
            continue;
        }
        resolved += number.at(i);
    }
    if (negative) {
        resolved.prepend(u'-');
    }
    if (resolved.isEmpty() || resolved == QLatin1String("-")) {
        return 0.0;
    }
    bool ok = false;
    const double value = resolved.toDouble(&ok);
    if (!ok) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> readTypedAmount(const QString &text)
{
    static const QRegularExpression typed(QStringLiteral(R"(^[+-]?\d+([.,]\d{1,2})?$)"));
    const QString trimmed = withoutMarkup(text).trimmed();
    if (!typed.match(trimmed).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = QString(trimmed).replace(u',', u'.').toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

} // namespace dayloom
