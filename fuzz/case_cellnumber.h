#pragma once

// Cell texts read as amounts, in locales that differ in separators, symbol
// place and negative form.
#include "fuzzsupport.h"

#include <pages/money.h>

#include <cmath>

namespace dayloom::fuzz {

inline void cellnumberCase(const QByteArray &bytes)
{
    static const QLocale locales[] = {
        QLocale(QLocale::English, QLocale::UnitedStates),
        QLocale(QLocale::German, QLocale::Germany),
        QLocale(QLocale::French, QLocale::Switzerland),
        QLocale(QLocale::Arabic, QLocale::Egypt),
    };
    const QString text = QString::fromUtf8(bytes);
    withoutMarkup(text);
    for (const QLocale &locale : locales) {
        const std::optional<double> value = readCellNumber(text, locale);
        check(value == CellNumberReader(locale).read(text));
        // What formatMoney writes reads back as itself (to the cent).
        if (value && std::isfinite(*value) && std::fabs(*value) < 1e12) {
            const std::optional<double> back = readCellNumber(formatMoney(*value, locale, 2), locale);
            check(back && std::fabs(*back - std::round(*value * 100) / 100) < 0.011);
        }
    }
}

} // namespace dayloom::fuzz
