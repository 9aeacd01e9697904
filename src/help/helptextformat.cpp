/*
 * Converts the help view's insertion formatting to and from Qt character formats, and supplies the
 * number helpers its sizes rely on. toCharFormat always sets size, weight, italic, underline and
 * strike-out, but sets font, colour and background only when they are given. fromCharFormat reads
 * the parts the format has over a fallback. roundHalfEven and saturatedSize keep computed sizes
 * within int, and readWholeNumber accepts only plain signed decimals.
 */
#include "helptextformat.h"

#include <QFont>

#include <algorithm>
#include <cmath>
#include <limits>

namespace dayloom {

QTextCharFormat HelpTextFormat::toCharFormat() const
{
    QTextCharFormat format;
    if (!fontName.isEmpty()) {
        QStringList families{fontName};
        // Fonts named by a Windows help file may be missing here.
        if (fontName.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0)
            families << QStringLiteral("Liberation Mono") << QStringLiteral("DejaVu Sans Mono")
                     << QStringLiteral("Monospace");
        format.setFontFamilies(families);
        // Only Courier New gets substitute families, so only it gets the typewriter hint.
        if (families.size() > 1)
            format.setFontStyleHint(QFont::TypeWriter);
    }
    // A point size must be positive, so 0 or a negative size becomes 1.
    format.setFontPointSize(size > 0 ? size : 1);
    if (colour.isValid())
        format.setForeground(colour);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(italic);
    format.setFontUnderline(underline);
    format.setFontStrikeOut(strikeout);
    if (background.style() != Qt::NoBrush)
        format.setBackground(background);
    return format;
}

HelpTextFormat HelpTextFormat::fromCharFormat(const QTextCharFormat &format, const HelpTextFormat &fallback)
{
    HelpTextFormat result = fallback;
    // Only the first family is kept, so substitutes added by toCharFormat are dropped on the way
    // back.
    const QStringList families = format.fontFamilies().toStringList();
    if (!families.isEmpty())
        result.fontName = families.first();
    if (format.hasProperty(QTextFormat::FontPointSize))
        result.size = roundHalfEven(format.fontPointSize());
    if (format.hasProperty(QTextFormat::ForegroundBrush))
        result.colour = format.foreground().color();
    // The style flags are always taken from the format, so an unset weight reads as not bold.
    result.setStyle(format.fontWeight() > QFont::Normal, format.fontItalic(), format.fontUnderline(),
                    format.fontStrikeOut());
    // Unlike the other parts, a background the format lacks clears the fallback's highlight
    // instead of keeping it.
    result.background = format.hasProperty(QTextFormat::BackgroundBrush) ? format.background() : QBrush();
    return result;
}

int saturatedSize(int size, qint64 step)
{
    // Both fit in 64 bits: |step| stays below 2^34 for any int count of font steps.
    return int(std::clamp<qint64>(qint64(size) + step, std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::max()));
}

int roundHalfEven(double value)
{
    // Sizes come from style sheets ("55555150%"): beyond int they saturate.
    if (std::isnan(value))
        return 0;
    const double rounded = std::nearbyint(value);
    // The comparison is done in double, where INT_MAX converts exactly, so anything at or beyond
    // either end saturates before the cast.
    if (rounded >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (rounded <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(rounded);
}

bool readWholeNumber(const QString &text, int &value)
{
    qsizetype i = 0;
    // Only spaces are skipped, not tabs, and a trailing blank makes the text invalid.
    while (i < text.size() && text[i] == u' ')
        ++i;
    const qsizetype start = i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    // Empty text or a lone sign has no digits.
    if (i == text.size())
        return false;
    for (qsizetype k = i; k < text.size(); ++k)
        if (text[k] < u'0' || text[k] > u'9')
            return false;
    bool ok = false;
    const qint64 read = text.mid(start).toLongLong(&ok);
    // A digit run too long for qint64 fails toLongLong and is refused as well.
    if (!ok || read > INT_MAX || read < INT_MIN)
        return false;
    value = static_cast<int>(read);
    return true;
}

} // namespace dayloom
