/*
 * Parses any bytes as a help-file style sheet. For BODY, P and H1 in turn, it applies the sheet to
 * a format and cursor, looks up colour and font size, and feeds the result to the value parsers.
 * The same helpers then get the raw text. Nothing is checked: the case only has to run to its end.
 */
#pragma once

// Style sheets of the help file parsed and applied to a paragraph.
#include "fuzzsupport.h"

#include <help/tcss.h>

#include <QTextCursor>
#include <QTextDocument>

namespace dayloom::fuzz {

inline void tcssCase(const QByteArray &bytes)
{
    const QString css = QString::fromUtf8(bytes);
    TCSS sheet;
    sheet.LoadCSSFromString(css);

    QTextDocument doc;
    QTextCursor cursor(&doc);
    HelpTextFormat format;
    for (const QString &element : {QStringLiteral("BODY"), QStringLiteral("P"), QStringLiteral("H1")}) {
        sheet.DoCSS(format, cursor, QStringLiteral("note"), QStringLiteral("top"), element);
        // One string serves both lookups, so the parsers below see what the second lookup left in
        // it.
        QString value;
        sheet.GetValueFromCSS(element, QStringLiteral("COLOR"), value);
        sheet.GetValueFromCSS(element, QStringLiteral("FONT-SIZE"), value, QStringLiteral("CLASS"));
        cssColourValue(value);
        int points = 12;
        cssFontSizeValue(value, points);
    }
    sheet.Debug_OutputAllCSSToRichEdit(cursor);

    QString name, value;
    splitDeclaration(css, name, value);
    trimControls(css);
    cssColourValue(css);
    int points = 12;
    cssFontSizeValue(css, points);
}

} // namespace dayloom::fuzz
