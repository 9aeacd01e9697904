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

// Reads a cell's text as a number, the same on every computer: typed amounts
// ("12.35" and "12,35" are both twelve thirty-five, whatever the locale) and the
// money texts formatMoney writes, with the symbol before or after, parentheses
// or a minus for negatives, and thousands grouped by ".", ",", or blanks.
// Only a lone separator before three digits ("1,235") is read the locale's way
// (a thousands group in en_US, decimals in de_DE), as it always was. Text with
// nothing numeric in it reads as 0; no value when the numeric part does not
// parse ("1+2", a lone "e", "1.2.35").
std::optional<double> readCellNumber(const QString &text, const QLocale &locale = QLocale());

// The same reading for a text that is a number as a whole, with no symbol or
// words around it: "1350.50", "-20,5", "1,234.50"; "about 50" and "$5" are none.
std::optional<double> readWholeAmount(const QString &text, const QLocale &locale = QLocale());

// An amount exactly as an amount cell takes it: digits with an optional sign,
// and one "." or "," followed by one or two decimals. "1,000" is none.
std::optional<double> readTypedAmount(const QString &text);

// readCellNumber with the locale's separators and symbols looked up once, for
// pages that read many cells.
class CellNumberReader {
public:
    explicit CellNumberReader(const QLocale &locale = QLocale());
    std::optional<double> read(const QString &text) const;
    std::optional<double> readWhole(const QString &text) const;

private:
    std::optional<double> parse(const QString &text, bool whole) const;

    char32_t m_group;
    char32_t m_decimal;
    QString m_symbol;
    QString m_isoCode;
    QString m_negativeSign;
};

} // namespace dayloom
