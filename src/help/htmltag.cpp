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
    if (end < text.size() && text[end] == u'/')
        tag.closing = true;
    QString rest = text.mid(end).trimmed();
    while (!rest.isEmpty()) {
        const qsizetype eq = rest.indexOf(u'=');
        if (eq < 0)
            break;
        Attribute attribute;
        attribute.name = rest.left(eq).trimmed().toUpper();
        rest = rest.mid(eq + 1).trimmed();
        QString value;
        if (rest.startsWith(u'"')) {
            const qsizetype close = rest.indexOf(u'"', 1);
            value = close < 0 ? rest.mid(1) : rest.mid(1, close - 1);
            rest = close < 0 ? QString() : rest.mid(close + 1);
        } else {
            const qsizetype blank = rest.indexOf(u' ');
            value = blank < 0 ? rest : rest.left(blank);
            rest = blank < 0 ? QString() : rest.mid(blank);
        }
        attribute.value = value.trimmed().remove(u'"');
        tag.attributes.append(attribute);
        rest = rest.trimmed();
    }
    return tag;
}

QString inlineProperty(const QString &style, QLatin1String name)
{
    const QString upper = style.toUpper();
    const QString wanted = QString(name).toUpper();
    for (qsizetype at = upper.indexOf(wanted); at >= 0; at = upper.indexOf(wanted, at + 1)) {
        const qsizetype after = at + wanted.size();
        const bool startsWord = at == 0 || !(upper[at - 1].isLetterOrNumber() || upper[at - 1] == u'-');
        const bool endsWord = after >= upper.size() || upper[after] == u' ' || upper[after] == u':';
        if (!startsWord || !endsWord)
            continue;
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
