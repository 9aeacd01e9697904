/*
 * Splits the inside of one help-file tag into a capitalised name, a closing flag and its
 * attributes, and finds a single property in an inline STYLE value; the renderer reads tags
 * through Tag::attr and style values through inlineProperty.
 */
#include "htmltag.h"

namespace dayloom {

Tag parseTag(const QString &text, bool closing)
{
    Tag tag;
    tag.closing = closing;
    qsizetype end = 0;
    while (end < text.size() && text[end] != u' ' && text[end] != u'/' && text[end] != u'>')
        ++end;
    tag.name = text.left(end).toUpper();
    // A "/" straight after the name, as in "br/", makes the tag a closing one.
    if (end < text.size() && text[end] == u'/')
        tag.closing = true;
    // One pass over the attributes: positions move on, nothing is copied again.
    const QStringView rest = QStringView(text).mid(end).trimmed();
    const auto skipBlanks = [&rest](qsizetype at) {
        while (at < rest.size() && rest[at].isSpace())
            ++at;
        return at;
    };
    qsizetype at = 0;
    // Each round takes everything before the next "=" as the name, so a bare word before it joins
    // the name: "nowrap width=5" gives the name "NOWRAP WIDTH". Text after the last value with no
    // "=" is dropped.
    while (at < rest.size()) {
        const qsizetype eq = rest.indexOf(u'=', at);
        if (eq < 0)
            break;
        Attribute attribute;
        attribute.name = rest.sliced(at, eq - at).trimmed().toString().toUpper();
        at = skipBlanks(eq + 1);
        QStringView value;
        if (at < rest.size() && rest[at] == u'"') {
            const qsizetype close = rest.indexOf(u'"', at + 1);
            // A value whose closing quote is missing runs to the end of the tag.
            value = close < 0 ? rest.sliced(at + 1) : rest.sliced(at + 1, close - at - 1);
            at = close < 0 ? rest.size() : close + 1;
        } else {
            const qsizetype blank = rest.indexOf(u' ', at);
            value = blank < 0 ? rest.sliced(at) : rest.sliced(at, blank - at);
            at = blank < 0 ? rest.size() : blank;
        }
        // Quotes left inside an unquoted value are removed.
        attribute.value = value.trimmed().toString().remove(u'"');
        tag.attributes.append(attribute);
        at = skipBlanks(at);
    }
    return tag;
}

QString inlineProperty(const QString &style, QLatin1String name)
{
    const QString upper = style.toUpper();
    const QString wanted = QString(name).toUpper();
    // The first occurrence standing as a whole word is used: in "background-color: red; color:
    // blue", the search for color passes over the hit after the hyphen and returns "blue".
    for (qsizetype at = upper.indexOf(wanted); at >= 0; at = upper.indexOf(wanted, at + 1)) {
        const qsizetype after = at + wanted.size();
        const bool startsWord = at == 0 || !(upper[at - 1].isLetterOrNumber() || upper[at - 1] == u'-');
        const bool endsWord = after >= upper.size() || upper[after] == u' ' || upper[after] == u':';
        if (!startsWord || !endsWord)
            continue;
        // The value is cut from the original text, so its case is kept.
        qsizetype begin = after;
        while (begin < style.size() && (style[begin] == u' ' || style[begin] == u':'))
            ++begin;
        qsizetype stop = begin;
        while (stop < style.size() && style[stop] != u';' && style[stop] != u'"')
            ++stop;
        return style.mid(begin, stop - begin).trimmed();
    }
    return {};
}

} // namespace dayloom
