/*
 * Turns a cell's markup into the text it shows, with format and link ranges for QTextLayout, and
 * derives plain text and a struck-out test from that result. parseMarkup walks the text once: each
 * "<" that reads as a tag goes through readTag to MarkupBuilder::tag, each entity through
 * readEntity, CR and LF become U+2028, and the rest is copied as text. MarkupBuilder keeps nesting
 * counters and stacks of sizes and links. Each tag closes the current run first, so a run is
 * recorded with the format that held while its text was added; finish closes the last run.
 */
#include "markup.h"

#include <editing/rtf/rtf.h>

#include <optional>

#include <algorithm>

namespace dayloom {

namespace {

// The only line break QTextLayout honours; markupPlainText turns it back into CR LF.
constexpr QChar kLineBreak(0x2028);

bool isAsciiLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

// attributes is a view into the text being parsed, so a Tag must not outlive that text.
struct Tag {
    bool closing = false;
    QString name; // lower case
    QStringView attributes;
    qsizetype end = 0; // index after the ">"
};

// "<" then a letter, "/" or "!", up to the next ">" with no "<" in between; anything else is no tag.
std::optional<Tag> readTag(QStringView s, qsizetype at)
{
    // Example: "<b>x" at 0 gives name "b", empty attributes and end 3; "<3" fails because "3" is
    // no letter, and "</!x>" fails because "!" opens only.
    qsizetype i = at + 1;
    Tag tag;
    if (i < s.size() && s[i] == QLatin1Char('/')) {
        tag.closing = true;
        ++i;
    }
    if (i >= s.size() || !(isAsciiLetter(s[i]) || (!tag.closing && s[i] == QLatin1Char('!'))))
        return std::nullopt;
    qsizetype close = -1;
    for (qsizetype j = i; j < s.size(); ++j) {
        if (s[j] == QLatin1Char('>')) {
            close = j;
            break;
        }
        // A second "<" before any ">" makes the first one text, so in "1 < 2 <i>" only "<i>" is a
        // tag.
        if (s[j] == QLatin1Char('<'))
            return std::nullopt;
    }
    if (close < 0)
        return std::nullopt;
    // Letters and digits make up the name ("h1"); everything after it up to ">" is attributes.
    qsizetype nameEnd = i;
    while (nameEnd < close && (isAsciiLetter(s[nameEnd]) || s[nameEnd].isDigit()))
        ++nameEnd;
    tag.name = s.sliced(i, nameEnd - i).toString().toLower();
    tag.attributes = s.sliced(nameEnd, close - nameEnd);
    tag.end = close + 1;
    return tag;
}

// The value of name=value, name="value" or name='value' in a tag's attributes.
QString attribute(QStringView attributes, QLatin1String name)
{
    // Each pass skips to a letter, reads a name of letters and hyphens, then optional spaces and
    // "="; a name with no "=" is passed over. For ` size="3" x` and "size" the result is "3". Only
    // spaces count as blanks; an unquoted value ends at a space, an unclosed quote at the end. The
    // first matching name wins.
    qsizetype i = 0;
    while (i < attributes.size()) {
        while (i < attributes.size() && !isAsciiLetter(attributes[i]))
            ++i;
        const qsizetype nameStart = i;
        while (i < attributes.size() && (isAsciiLetter(attributes[i]) || attributes[i] == QLatin1Char('-')))
            ++i;
        const QStringView found = attributes.sliced(nameStart, i - nameStart);
        while (i < attributes.size() && attributes[i] == QLatin1Char(' '))
            ++i;
        if (i >= attributes.size() || attributes[i] != QLatin1Char('='))
            continue;
        ++i;
        while (i < attributes.size() && attributes[i] == QLatin1Char(' '))
            ++i;
        qsizetype valueStart = i;
        qsizetype valueEnd;
        if (i < attributes.size() && (attributes[i] == QLatin1Char('"') || attributes[i] == QLatin1Char('\''))) {
            const QChar quote = attributes[i];
            valueStart = i + 1;
            valueEnd = attributes.indexOf(quote, valueStart);
            if (valueEnd < 0)
                valueEnd = attributes.size();
            i = valueEnd + 1;
        } else {
            while (i < attributes.size() && attributes[i] != QLatin1Char(' '))
                ++i;
            valueEnd = i;
        }
        if (found.compare(name, Qt::CaseInsensitive) == 0)
            return attributes.sliced(valueStart, valueEnd - valueStart).toString();
    }
    return {};
}

// "&amp;" and its kind at `at`: the character and the length of the entity, or nothing.
std::optional<std::pair<QString, qsizetype>> readEntity(QStringView s, qsizetype at)
{
    // The longest entity is 10 characters: looking further would scan the
    // rest of the text again for every "&" of a text without ";".
    const qsizetype semicolon = s.sliced(0, std::min(s.size(), at + 11)).indexOf(QLatin1Char(';'), at + 1);
    // No ";" within reach means the "&" stays text. Example: "&amp;" at 0 finds ";" at 4, name
    // "amp", length 5.
    if (semicolon < 0)
        return std::nullopt;
    const QStringView name = s.sliced(at + 1, semicolon - at - 1);
    const qsizetype length = semicolon - at + 1;
    static const std::pair<QLatin1String, char16_t> named[] = {
        {QLatin1String("amp"), u'&'},  {QLatin1String("lt"), u'<'},    {QLatin1String("gt"), u'>'},
        {QLatin1String("quot"), u'"'}, {QLatin1String("apos"), u'\''}, {QLatin1String("nbsp"), 0x00A0},
    };
    for (const auto &[entity, ch] : named)
        if (name == entity)
            return std::pair(QString(QChar(ch)), length);
    // "&#x41;" reads hex 0x41 and gives "A" with length 6; "&#65;" reads decimal to the same.
    if (name.size() >= 2 && name[0] == QLatin1Char('#')) {
        bool ok = false;
        const bool hex = name[1] == QLatin1Char('x') || name[1] == QLatin1Char('X');
        const uint code = hex ? name.sliced(2).toUInt(&ok, 16) : name.sliced(1).toUInt(&ok, 10);
        // Zero, surrogate halves and numbers past U+10FFFF are refused, so such an entity shows as
        // typed.
        if (ok && code > 0 && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF)) {
            const char32_t c = code;
            return std::pair(QString::fromUcs4(&c, 1), length);
        }
    }
    return std::nullopt;
}

// Counters rather than flags, so in "<b><b>x</b>y</b>" the "y" stays bold; a stray closing tag
// leaves a counter at zero.
class MarkupBuilder {
public:
    void text(QStringView s) { m_out.text += s; }
    void tag(const Tag &tag);
    CellMarkup finish();

private:
    QTextCharFormat format() const;
    void closeRun();

    CellMarkup m_out;
    int m_bold = 0, m_italic = 0, m_underline = 0, m_strike = 0, m_highlight = 0;
    // A stack per <font>; 0 on it means no size was given at that level.
    QList<qreal> m_sizes;
    QList<QString> m_links;
    // Start in m_out.text of the text not yet given a format.
    int m_runStart = 0;
};

// The link colour is set after the highlight colours, so a link inside <hi> draws in link colour
// on yellow.
QTextCharFormat MarkupBuilder::format() const
{
    QTextCharFormat f;
    if (m_bold)
        f.setFontWeight(QFont::Bold);
    if (m_italic)
        f.setFontItalic(true);
    if (m_underline)
        f.setFontUnderline(true);
    if (m_strike)
        f.setFontStrikeOut(true);
    if (m_highlight) {
        f.setBackground(markupHighlightBackground);
        f.setForeground(markupHighlightText);
    }
    if (!m_sizes.isEmpty() && m_sizes.last() > 0)
        f.setFontPointSize(m_sizes.last());
    if (!m_links.isEmpty()) {
        f.setForeground(markupLinkColour);
        f.setFontUnderline(true);
    }
    return f;
}

// Ends the run of text drawn in the present format; called before every change of it.
void MarkupBuilder::closeRun()
{
    // A run with no properties adds no format range. A link run that directly follows a run of the
    // same target extends it, so "<a href=x>a<b>b</b></a>" gives one link of length 2.
    const int end = int(m_out.text.size());
    if (end > m_runStart) {
        const QTextCharFormat f = format();
        if (!f.properties().isEmpty())
            m_out.formats.append({m_runStart, end - m_runStart, f});
        if (!m_links.isEmpty()) {
            MarkupLink *last = m_out.links.isEmpty() ? nullptr : &m_out.links.last();
            if (last && last->start + last->length == m_runStart && last->target == m_links.last())
                last->length += end - m_runStart;
            else
                m_out.links.append({m_runStart, end - m_runStart, m_links.last()});
        }
    }
    m_runStart = end;
}

void MarkupBuilder::tag(const Tag &tag)
{
    auto step = [&](int &counter) {
        closeRun();
        counter = tag.closing ? std::max(0, counter - 1) : counter + 1;
    };
    if (tag.name == QLatin1String("b"))
        step(m_bold);
    else if (tag.name == QLatin1String("i"))
        step(m_italic);
    else if (tag.name == QLatin1String("u"))
        step(m_underline);
    else if (tag.name == QLatin1String("s"))
        step(m_strike);
    else if (tag.name == QLatin1String("hi"))
        step(m_highlight);
    else if (tag.name == QLatin1String("font")) {
        closeRun();
        if (tag.closing) {
            if (!m_sizes.isEmpty())
                m_sizes.removeLast();
        } else {
            const qreal points = markupFontPoints(attribute(tag.attributes, QLatin1String("size")));
            // A size that reads as 0 repeats the enclosing size, keeping one entry per open tag so
            // each </font> pops its own.
            m_sizes.append(points > 0 ? points : (m_sizes.isEmpty() ? 0 : m_sizes.last()));
        }
    } else if (tag.name == QLatin1String("a")) {
        closeRun();
        if (tag.closing) {
            if (!m_links.isEmpty())
                m_links.removeLast();
        } else {
            // A missing href gives an empty target, which linkAt cannot tell apart from no link.
            m_links.append(attribute(tag.attributes, QLatin1String("href")));
        }
    }
}

CellMarkup MarkupBuilder::finish()
{
    closeRun();
    return std::move(m_out);
}

} // namespace

QString CellMarkup::linkAt(int position) const
{
    // The first range that holds the position wins; the end of a range is outside it.
    for (const MarkupLink &link : links)
        if (position >= link.start && position < link.start + link.length)
            return link.target;
    return {};
}

// " 2 " gives 10 after trimming, "3" gives 12, "20" gives 20, "900" is capped to 400, and "0" or
// "x" give 0.
qreal markupFontPoints(const QString &sizeAttribute)
{
    bool ok = false;
    const int size = sizeAttribute.trimmed().toInt(&ok);
    if (!ok || size <= 0)
        return 0;
    static const qreal mapped[] = {8, 10, 12, 14, 16};
    return size <= 5 ? mapped[size - 1] : std::min(size, 400);
}

CellMarkup parseMarkup(const QString &cellText)
{
    MarkupBuilder builder;
    const QStringView s(cellText);
    // Start of the plain text passed over but not yet handed to the builder; flush sends it before
    // each tag, entity or break.
    qsizetype textStart = 0;
    qsizetype i = 0;
    auto flush = [&](qsizetype end) {
        if (end > textStart)
            builder.text(s.sliced(textStart, end - textStart));
    };
    while (i < s.size()) {
        const QChar c = s[i];
        if (c == QLatin1Char('<')) {
            if (const auto tag = readTag(s, i)) {
                flush(i);
                builder.tag(*tag);
                i = textStart = tag->end;
                continue;
            }
        } else if (c == QLatin1Char('&')) {
            if (const auto entity = readEntity(s, i)) {
                flush(i);
                builder.text(entity->first);
                i = textStart = i + entity->second;
                continue;
            }
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // Line breaks of multi-line cells; QTextLayout breaks lines only at U+2028.
            flush(i);
            builder.text(QStringView(&kLineBreak, 1));
            // CR LF makes one break; a lone CR or LF makes one too.
            i += (c == QLatin1Char('\r') && i + 1 < s.size() && s[i + 1] == QLatin1Char('\n')) ? 2 : 1;
            textStart = i;
            continue;
        }
        // A "<" or "&" that read as nothing reaches here and stays part of the text.
        ++i;
    }
    flush(s.size());
    return builder.finish();
}

QString markupPlainText(const QString &cellText)
{
    QString text = parseMarkup(cellText).text;
    text.replace(kLineBreak, QLatin1String("\r\n"));
    return text;
}

QString cellPlainText(const QString &cellText)
{
    // RTF keeps its own reader; its "\n" breaks are widened to CR LF to match markupPlainText.
    if (!isRtf(cellText))
        return markupPlainText(cellText);
    QString text = rtfToPlainText(cellText);
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

bool isStruckOut(const QString &cellText, bool (*ignore)(QChar))
{
    const CellMarkup markup = parseMarkup(cellText);
    bool any = false;
    // Blanks, the U+2028 breaks among them, and ignored characters are skipped; any other
    // character needs a covering strike-out range. With none checked, any stays false.
    for (qsizetype i = 0; i < markup.text.size(); ++i) {
        const QChar c = markup.text.at(i);
        if (c.isSpace() || (ignore && ignore(c)))
            continue;
        const bool struck = std::any_of(markup.formats.cbegin(), markup.formats.cend(), [i](const auto &range) {
            return range.format.fontStrikeOut() && i >= range.start && i < range.start + range.length;
        });
        if (!struck)
            return false;
        any = true;
    }
    return any;
}

} // namespace dayloom
