#pragma once

#include "helptextformat.h"

#include <QList>
#include <QString>

class QTextCursor;

namespace dayloom {

// The style sheet of one help render: rules for an element, a ".class" or an
// "#id" with a few font and alignment properties. Two flat lists, no cascade:
// a selector is looked up by equality and the first rule of a name wins.
class TCSS final {
public:
    void LoadCSSFromString(const QString &css);
    // A missing or unreadable file changes nothing.
    void LoadCSSFromFile(const QString &fname);

    // Applies the rules of the element, then the class, then the id (each when
    // not empty) to the insertion format and the paragraph at the cursor.
    void DoCSS(HelpTextFormat &format, QTextCursor &cursor, const QString &classval, const QString &idval,
               const QString &fromelement) const;

    // The value of the last non-empty `prop` declaration of the selector;
    // `tagtype` "CLASS" asks for ".element", or "#element" when that exists.
    bool GetValueFromCSS(const QString &element, const QString &prop, QString &value,
                         const QString &tagtype = {}) const;

    // Appends a listing of both lists at the cursor, one line each.
    void Debug_OutputAllCSSToRichEdit(QTextCursor &cursor) const;

    int NumElements() const { return int(m_elements.size()); }
    int NumProperties() const { return int(m_properties.size()); }

private:
    struct Entry {
        QString text;
        int object;
    };
    int findSelector(const QString &selector) const;

    // Selectors; object = index of the rule's first declaration.
    QList<Entry> m_elements;
    // Declarations "NAME:VALUE"; object = index of their selector (-1 none).
    QList<Entry> m_properties;
};

// A colour value as 0xRRGGBB: one of the sixteen HTML 4 names or "#rrggbb";
// -1 for anything else ("#f00", "rgb(...)", "").
int cssColourValue(const QString &value);

// A font-size value: "14px" -> 14, "150%" of 12 -> 18, "16" -> 16. False, and
// `size` untouched, for values that are not whole numbers ("1.2em", "large").
bool cssFontSizeValue(const QString &value, int &size);

// "NAME: 'Value, other'" -> name "NAME", value "Value".
void splitDeclaration(const QString &declaration, QString &name, QString &value);

// Trims blanks and control characters at both ends.
QString trimControls(const QString &text);

} // namespace dayloom
