#include "money.h"

namespace dayloom {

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
        }
        plain += text[i++];
    }
    return plain;
}

namespace {
// Group separators a reader meets besides the locale's own: the no-break and
// narrow no-break spaces that French-style locales write (and the plain blank
// users type for them).
bool isThousandsSeparator(QChar ch, const QString &group)
{
    if (group.contains(ch)) {
        return true;
    }
    const bool spaceGroup = !group.isEmpty() && group.at(0).isSpace();
    return spaceGroup && (ch == u'\u00a0' || ch == u'\u202f' || ch == u' ');
}
} // namespace

std::optional<double> readCellNumber(const QString &cellText, const QLocale &locale)
{
    const QString group = locale.groupSeparator();
    const QString decimal = locale.decimalPoint();
    QString text = withoutMarkup(cellText).trimmed();
    bool negative = text.startsWith(u'(') && text.endsWith(u')');

    // Drop a leading currency symbol and the minus that may come before or after it.
    auto startsNumber = [&](QChar ch) {
        return ch.isDigit() || isThousandsSeparator(ch, group) || decimal.contains(ch) || ch == u'e' || ch == u'E';
    };
    int start = 0;
    while (text.size() - start >= 2 && !startsNumber(text[start])) {
        if (text[start] == u'-') {
            negative = true;
        }
        ++start;
    }

    QString number;
    for (int i = start; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (isThousandsSeparator(ch, group)) {
            continue;
        }
        if (decimal.contains(ch)) {
            number += u'.';
        } else if (ch.digitValue() >= 0) {
            number += QChar(u'0' + ch.digitValue()); // locales with their own digits
        } else if (ch == u'+' || ch == u'-' || ch == u'.' || ch == u'e' || ch == u'E') {
            number += ch;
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
