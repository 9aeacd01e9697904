#include "money.h"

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

// Group separators a reader meets besides the locale's own: the no-break and
// narrow no-break spaces that French-style locales write, and the plain blank
// users type for them.
bool isThousandsSeparator(char32_t ch, char32_t group)
{
    if (ch == group) {
        return true;
    }
    const bool spaceGroup = group == U' ' || group == U'\u00a0' || group == U'\u202f';
    return spaceGroup && (ch == U'\u00a0' || ch == U'\u202f' || ch == U' ');
}

bool isDigit(char32_t ch)
{
    return QChar::digitValue(ch) >= 0;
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

std::optional<double> CellNumberReader::read(const QString &cellText) const
{
    const char32_t group = m_group;
    const char32_t decimal = m_decimal;
    QString plain = withoutMarkup(cellText);
    // The symbol goes first as a whole: symbols such as "ETB", "Afl." or the
    // Arabic dinars hold letters and dots that the scan below would take for the number.
    for (const QString &symbol : {m_symbol, m_isoCode}) {
        if (!symbol.isEmpty()) {
            plain.remove(symbol);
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
    bool negative = !text.isEmpty() && text.first() == U'(' && text.last() == U')';

    // Drop a leading currency symbol and the minus that may come before or after it.
    auto startsNumber = [&](char32_t ch) {
        return isDigit(ch) || isThousandsSeparator(ch, group) || ch == decimal || ch == U'e' || ch == U'E';
    };
    qsizetype start = 0;
    while (text.size() - start >= 2 && !startsNumber(text[start])) {
        if (text[start] == U'-') {
            negative = true;
        }
        ++start;
    }

    QString number;
    for (qsizetype i = start; i < text.size(); ++i) {
        const char32_t ch = text[i];
        if (isThousandsSeparator(ch, group)) {
            continue;
        }
        if (ch == decimal) {
            number += u'.';
        } else if (isDigit(ch)) {
            number += QChar(u'0' + QChar::digitValue(ch)); // locales with their own digits
        } else if (ch == U'+' || ch == U'-' || ch == U'.' || ch == U'e' || ch == U'E') {
            number += QChar(char16_t(ch));
        } else {
            break;
        }
    }
    if (negative) {
        number.prepend(u'-');
    }
    if (number.isEmpty() || number == QLatin1String("-")) {
        return 0.0;
    }
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok) {
        return std::nullopt;
    }
    return value;
}

} // namespace dayloom
