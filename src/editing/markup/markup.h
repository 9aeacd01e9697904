#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QTextLayout>

namespace dayloom {

// Colours the grid draws markup in.
inline const QColor markupLinkColour(0, 0, 255);
inline const QColor markupHighlightBackground(255, 255, 0);
inline const QColor markupHighlightText(0, 0, 0);

struct MarkupLink {
    int start = 0; // in CellMarkup::text
    int length = 0;
    QString target;
};

// What a cell's markup draws: the visible text and its formats, ready for QTextLayout. Parsing is cheap but a
// view should keep the result per cell and drop it when the text changes.
//
// Tags, names in any letter case: <b> <i> <u> <s> <hi> (black on yellow), <font size=N> (1-5 give 8, 10, 12,
// 14, 16 points, other numbers are points), <a href="target"> (blue, underlined). Any other tag ("<" then a
// letter, "/" or "!", up to the next ">") is left out of the drawing. A "<" that opens no tag is text, so
// "1 < 2" and "<3" show as typed. The entities &amp; &lt; &gt; &quot; &apos; &nbsp; and &#N; / &#xN; show as
// their characters.
struct CellMarkup {
    QString text;
    QList<QTextLayout::FormatRange> formats;
    QList<MarkupLink> links;

    // The target of the link drawn at a position of `text`, empty when there is none.
    QString linkAt(int position) const;
};

CellMarkup parseMarkup(const QString &cellText);

// The text a user sees in a cell, tags removed, line breaks as CR LF: for export and the command-line tool. A
// rich cell ("{\rtf...") gives the text of its RTF.
QString cellPlainText(const QString &cellText);

// True when every character a person sees in the cell, blanks and those `ignore` names aside, is struck out
// ("<s>Call the bank</s>"): a done task. False for a cell with nothing else to see.
bool isStruckOut(const QString &cellText, bool (*ignore)(QChar) = nullptr);

// Only the markup removed (entities decoded, line breaks as CR LF), RTF left alone.
QString markupPlainText(const QString &cellText);

// The size of a <font size=N> tag in points: 1-5 map to 8-16, other positive numbers are points; 0 when the
// attribute is missing or not a number.
qreal markupFontPoints(const QString &sizeAttribute);

} // namespace dayloom
