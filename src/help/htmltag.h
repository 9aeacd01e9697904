#pragma once

#include <QLatin1String>
#include <QList>
#include <QString>

namespace dayloom {

struct Attribute {
    QString name;
    QString value;
};

// One tag of a help file, its name in capitals.
struct Tag {
    QString name;
    bool closing = false;
    QList<Attribute> attributes;

    QString attr(QLatin1String wanted) const
    {
        for (const Attribute &a : attributes)
            if (a.name == wanted)
                return a.value;
        return {};
    }
};

// `<a href="x" name=y>` -> name "A", attributes HREF and NAME.

// Parses the text between "<" and ">" (after a closing "/"): the name runs to
// the first blank or "/", a "/" straight after it makes the tag a closing one;
// attributes are NAME=value or NAME="value", double quotes removed.
Tag parseTag(const QString &text, bool closing);

// A property of an inline STYLE attribute: "color" must not match inside
// "background-color", and the value runs to the next ";" or quote.
QString inlineProperty(const QString &style, QLatin1String name);

} // namespace dayloom
