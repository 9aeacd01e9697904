/*
 * Parses a small style sheet into two flat lists and applies a few font and alignment properties
 * from it to help text. LoadCSSFromString strips comments, then walks the text once. It appends
 * each selector to m_elements and each declaration inside that selector's braces to m_properties,
 * tagged with the selector's index, so a rule's declarations sit side by side and the rule points
 * at its first one. DoCSS and GetValueFromCSS find a selector by exact match and walk that run,
 * splitting each declaration into a name and a value. Loading appends without clearing, so a
 * second load adds rules and the first rule of a name keeps winning.
 */
#include "tcss.h"

#include <planner/cp1252.h>
#include <planner/regularfile.h>

#include <QFile>
#include <QTextBlock>
#include <QTextCursor>

namespace dayloom {

namespace {

QString removeComments(QString text)
{
    for (;;) {
        const qsizetype open = text.indexOf(QLatin1String("/*"));
        if (open < 0)
            return text;
        const qsizetype close = text.indexOf(QLatin1String("*/"), open + 2);
        if (close < 0)
            return text.left(open);
        text.remove(open, close + 2 - open);
    }
}

void setAlignment(QTextCursor &cursor, Qt::Alignment alignment)
{
    QTextBlockFormat block = cursor.blockFormat();
    block.setAlignment(alignment);
    cursor.setBlockFormat(block);
}

} // namespace

// Code points up to 32 count as blanks, so tabs, line breaks and NUL go with spaces while inner
// ones stay: "\t A B\r\n" -> "A B".
QString trimControls(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start].unicode() <= 32)
        ++start;
    while (end > start && text[end - 1].unicode() <= 32)
        --end;
    return text.mid(start, end - start);
}

// Everything is upper-cased first, so selectors, names and values are stored in capitals ("Arial"
// becomes "ARIAL"). Example: "P { color: red; font-size: 12px }" gives element 0 "P", and
// properties 0 "COLOR: RED" and 1 "FONT-SIZE: 12PX", both owned by 0.
void TCSS::LoadCSSFromString(const QString &css)
{
    const QString text = removeComments(css).toUpper();
    const qsizetype n = text.size();
    bool insideBraces = false;
    bool firstPending = true;

    // Reads up to the next ";", "{" or "}"; a brace that does not fit the
    // current state reads nothing and leaves the position where it was.
    auto readToken = [&](qsizetype &pos) -> QString {
        qsizetype k = pos;
        while (k < n && text[k] != u';' && text[k] != u'{' && text[k] != u'}')
            ++k;
        if (k < n && text[k] == u'{') {
            if (insideBraces)
                return {};
            insideBraces = true;
        } else if (k < n && text[k] == u'}') {
            if (!insideBraces)
                return {};
            insideBraces = false;
        }
        // pos is left on the delimiter, and the caller's ++pos steps past it; a refused brace
        // leaves pos unmoved, so only one character is skipped.
        const QString token = trimControls(text.mid(pos, k - pos));
        pos = k;
        return token;
    };

    for (qsizetype pos = 0; pos < n; ++pos) {
        if (insideBraces) {
            const QString token = readToken(pos);
            if (token.isEmpty())
                continue;
            // Declarations belong to the latest selector. The owner is -1 when a block opens
            // before any selector, which happens when only control characters stand before its
            // "{".
            const int owner = int(m_elements.size()) - 1;
            m_properties.append({token, owner});
            // Only the first declaration after a selector sets the rule's object. A rule with no
            // declarations keeps the 0 it was created with.
            if (firstPending && owner >= 0)
                m_elements[owner].object = int(m_properties.size()) - 1;
            firstPending = false;
        } else {
            const QChar c = text[pos];
            if (c == u' ' || c == u':' || c == u';' || c == u'{' || c == u'}')
                continue;
            const QString token = readToken(pos);
            // A run ending at ";" outside braces is also stored as a selector with no
            // declarations. A grouped selector such as "H1, H2" stays one entry and matches only
            // that exact text.
            if (!token.isEmpty())
                m_elements.append({token, 0});
            firstPending = true;
        }
    }
}

// The parsed rules are added after any already loaded; they do not replace them.
void TCSS::LoadCSSFromFile(const QString &fname)
{
    if (const std::optional<QByteArray> bytes = readRegularFile(fname, kHelpFileLimit))
        LoadCSSFromString(decodeCp1252(*bytes));
}

// Stored selectors are already upper case, so upper-casing the request is all the case folding
// needed. The first equal selector is returned, so a later rule with the same text is never
// reached.
int TCSS::findSelector(const QString &selector) const
{
    const QString wanted = selector.toUpper();
    for (int i = 0; i < m_elements.size(); ++i)
        if (m_elements[i].text == wanted)
            return i;
    return -1;
}

// With no colon the name is empty and the whole text becomes the value. "FONT-FAMILY: 'ARIAL',
// SANS" -> "ARIAL": the value is cut at its first comma, trimmed, and loses one leading and one
// trailing quote.
void splitDeclaration(const QString &declaration, QString &name, QString &value)
{
    const qsizetype colon = declaration.indexOf(u':');
    name = colon < 0 ? QString() : declaration.left(colon).trimmed();
    value = declaration.mid(colon + 1);
    const qsizetype comma = value.indexOf(u',');
    if (comma >= 0)
        value.truncate(comma);
    value = value.trimmed();
    if (value.startsWith(u'"') || value.startsWith(u'\''))
        value.remove(0, 1);
    if (value.endsWith(u'"') || value.endsWith(u'\''))
        value.chop(1);
}

void TCSS::DoCSS(HelpTextFormat &format, QTextCursor &cursor, const QString &classval, const QString &idval,
                 const QString &fromelement) const
{
    // The rules are applied in this order, so where several set a property, the id's value is the
    // one left, then the class's.
    const QString selectors[] = {
        fromelement,
        classval.isEmpty() ? QString() : QLatin1Char('.') + classval,
        idval.isEmpty() ? QString() : QLatin1Char('#') + idval,
    };
    for (const QString &selector : selectors) {
        if (selector.isEmpty())
            continue;
        const int rule = findSelector(selector);
        if (rule < 0)
            continue;
        // A rule's declarations are consecutive, so the walk stops at the first declaration owned
        // by another rule or at the end of the list.
        for (int i = m_elements[rule].object; i >= 0 && i < m_properties.size() && m_properties[i].object == rule;
             ++i) {
            QString name;
            QString value;
            splitDeclaration(m_properties[i].text, name, value);
            if (name == QLatin1String("COLOR")) {
                const int colour = cssColourValue(value);
                if (colour >= 0)
                    format.colour = QColor::fromRgb(QRgb(colour));
            } else if (name == QLatin1String("FONT-FAMILY")) {
                format.fontName = value;
            } else if (name == QLatin1String("FONT-WEIGHT")) {
                if (value == QLatin1String("NORMAL") || value == QLatin1String("400"))
                    format.bold = false;
                else if (value == QLatin1String("BOLD") || value == QLatin1String("700"))
                    format.bold = true;
            } else if (name == QLatin1String("FONT-STYLE")) {
                if (value == QLatin1String("NORMAL"))
                    format.setStyle(false, false, false, false);
                else if (value == QLatin1String("BOLD"))
                    format.bold = true;
                else if (value == QLatin1String("ITALIC") || value == QLatin1String("OBLIQUE"))
                    format.italic = true;
                else if (value == QLatin1String("UNDERLINE"))
                    format.underline = true;
                else if (value == QLatin1String("STRIKEOUT"))
                    format.strikeout = true;
            } else if (name == QLatin1String("FONT-SIZE")) {
                // The size changes in place, so a percentage scales the size the format already
                // has, including one set by an earlier selector.
                cssFontSizeValue(value, format.size);
            } else if (name == QLatin1String("TEXT-ALIGN")) {
                if (value == QLatin1String("LEFT"))
                    setAlignment(cursor, Qt::AlignLeft);
                else if (value == QLatin1String("RIGHT"))
                    setAlignment(cursor, Qt::AlignRight);
                else if (value == QLatin1String("CENTER"))
                    setAlignment(cursor, Qt::AlignHCenter);
            }
        }
    }
}

bool TCSS::GetValueFromCSS(const QString &element, const QString &prop, QString &value, const QString &tagtype) const
{
    value.clear();
    int rule = -1;
    // For a class, a "#" rule is tried before a "." rule of the same name.
    if (tagtype.compare(QLatin1String("CLASS"), Qt::CaseInsensitive) == 0) {
        rule = findSelector(QLatin1Char('#') + element);
        if (rule < 0)
            rule = findSelector(QLatin1Char('.') + element);
    } else {
        rule = findSelector(element);
    }
    if (rule < 0)
        return false;
    const QString wanted = prop.toUpper();
    // The loop does not stop at a match, so the last non-empty declaration of the property wins.
    for (int i = m_elements[rule].object; i >= 0 && i < m_properties.size() && m_properties[i].object == rule; ++i) {
        QString name;
        QString found;
        splitDeclaration(m_properties[i].text, name, found);
        if (name == wanted && !found.isEmpty())
            value = found;
    }
    return !value.isEmpty();
}

void TCSS::Debug_OutputAllCSSToRichEdit(QTextCursor &cursor) const
{
    // A new block is started only when the current one holds text, so the listing never begins
    // with an empty line.
    cursor.movePosition(QTextCursor::End);
    auto line = [&](const QString &text) {
        if (!cursor.block().text().isEmpty())
            cursor.insertBlock();
        cursor.insertText(text);
    };
    line(QStringLiteral("Elements ------------"));
    for (int i = 0; i < m_elements.size(); ++i)
        line(QStringLiteral("%1. %2 %3").arg(i).arg(m_elements[i].text).arg(m_elements[i].object));
    line(QStringLiteral("Properties ----------"));
    for (int i = 0; i < m_properties.size(); ++i)
        line(QStringLiteral("%1. %2 %3").arg(i).arg(m_properties[i].text).arg(m_properties[i].object));
    line(QStringLiteral("---------------------"));
}

int cssColourValue(const QString &value)
{
    static const struct {
        const char *name;
        int rgb;
    } kNames[] = {
        {"black", 0x000000},  {"maroon", 0x800000},  {"green", 0x008000}, {"olive", 0x808000},
        {"navy", 0x000080},   {"purple", 0x800080},  {"teal", 0x008080},  {"gray", 0x808080},
        {"silver", 0xC0C0C0}, {"red", 0xFF0000},     {"lime", 0x00FF00},  {"yellow", 0xFFFF00},
        {"blue", 0x0000FF},   {"fuchsia", 0xFF00FF}, {"aqua", 0x00FFFF},  {"white", 0xFFFFFF},
    };
    // The names are compared in lower case because DoCSS passes upper-cased values.
    const QString text = value.trimmed().toLower();
    for (const auto &entry : kNames)
        if (text == QLatin1String(entry.name))
            return entry.rgb;
    // Only the six characters after "#" are read, so "#FF0000FF" -> 0xFF0000. Each of them must
    // also be a hex digit, whatever toInt accepts.
    if (text.size() >= 7 && text.startsWith(u'#')) {
        bool ok = false;
        const int rgb = text.mid(1, 6).toInt(&ok, 16);
        for (int i = 1; i <= 6; ++i)
            if (!isxdigit(text[i].toLatin1()))
                ok = false;
        return ok ? rgb : -1;
    }
    return -1;
}

bool cssFontSizeValue(const QString &value, int &size)
{
    QString text = value.toUpper();
    int n = 0;
    if (text.contains(QLatin1String("PX"))) {
        text.remove(text.indexOf(QLatin1String("PX")), 2);
        if (!readWholeNumber(text, n))
            return false;
        size = n;
        return true;
    }
    if (text.contains(u'%')) {
        text.remove(text.indexOf(u'%'), 1);
        if (!readWholeNumber(text, n))
            return false;
        // The new size is relative to the current one: 12 at "150%" -> 12 * 150 / 100 = 18.
        size = roundHalfEven(double(size) * n / 100.0);
        return true;
    }
    // A bare number replaces the size; a failed read returns false before size is touched.
    if (!readWholeNumber(text, n))
        return false;
    size = n;
    return true;
}

} // namespace dayloom
