#pragma once

#include <QLocale>
#include <QString>

#include <optional>

namespace dayloom {

// A computed amount as the locale writes money: symbol and its place, thousands
// separators, the locale's currency decimals (or `decimals` when given) and its
// negative form. formatMoney(-1234.5) is "-$1,234.50" in en_US, "-1.234,50 €" in de_DE.
QString formatMoney(double value, const QLocale &locale = QLocale(), int decimals = -1);

// The digits the locale writes after the decimal separator of an amount of
// money: 2 for en_US and de_DE, 0 for ja_JP.
int currencyDecimals(const QLocale &locale = QLocale());

// The cell text without its markup tags ("<b>12</b>" gives "12").
QString withoutMarkup(const QString &text);

// Reads a cell's text as a number: typed amounts and everything formatMoney
// writes in the same locale, with the symbol before or after, parentheses or a
// minus for negatives. Text with nothing numeric in it reads as 0; no value
// when the numeric part does not parse ("1+2", a lone "e").
std::optional<double> readCellNumber(const QString &text, const QLocale &locale = QLocale());

// readCellNumber with the locale's separators and symbols looked up once, for
// pages that read many cells.
class CellNumberReader {
public:
    explicit CellNumberReader(const QLocale &locale = QLocale());
    std::optional<double> read(const QString &text) const;

private:
    char32_t m_group;
    char32_t m_decimal;
    QString m_symbol;
    QString m_isoCode;
    QString m_negativeSign;
};

} // namespace dayloom
