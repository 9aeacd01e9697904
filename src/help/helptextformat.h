#pragma once

#include <QBrush>
#include <QColor>
#include <QString>
#include <QTextCharFormat>

namespace dayloom {

// The insertion formatting of the help view: what the next inserted text gets.
// An invalid colour is the view's own text colour (so dark mode recolours it);
// a background without a brush style is no highlight.
struct HelpTextFormat {
    QString fontName;
    int size = 12;
    QColor colour;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
    QBrush background;

    bool sameStyle(const HelpTextFormat &other) const
    {
        return bold == other.bold && italic == other.italic && underline == other.underline &&
               strikeout == other.strikeout;
    }
    void setStyle(bool b, bool i, bool u, bool s)
    {
        bold = b;
        italic = i;
        underline = u;
        strikeout = s;
    }
    QTextCharFormat toCharFormat() const;
    static HelpTextFormat fromCharFormat(const QTextCharFormat &format, const HelpTextFormat &fallback);
};

// Indents are kept in points; QTextDocument lays out in pixels of 1/96 inch.
inline constexpr double kPixelsPerPoint = 96.0 / 72.0;

// Rounds halves to even, as every computed pixel size of the help view does.
int roundHalfEven(double value);
// A size changed by `step`, saturating at the ends of int as style-sheet sizes do.
int saturatedSize(int size, qint64 step);

// Reads a whole number: leading blanks, an optional sign, then decimal digits
// only. False for anything else ("1.2", "12pt", "").
bool readWholeNumber(const QString &text, int &value);

} // namespace dayloom
