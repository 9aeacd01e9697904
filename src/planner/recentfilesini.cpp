/*
 * Reads and rewrites one section of an INI-style text held as bytes. Both directions first split
 * the bytes into lines, decoded as UTF-8 or, when that fails, as CP-1252; readIniSection then
 * collects the section's key=value lines, and writeIniValues replaces or adds lines in place, so
 * other sections, comments and unknown keys stay as they were. The output is always UTF-8 with
 * CRLF line ends.
 */
#include "recentfilesini.h"

#include "cp1252.h"

#include <QStringDecoder>
#include <QStringList>

#include <optional>

namespace dayloom {

namespace {

QStringList decodeLines(const QByteArray &content)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(content);
    // A single invalid UTF-8 sequence decodes the whole content as CP-1252 instead of keeping
    // replacement characters.
    if (utf8.hasError())
        text = decodeCp1252(content);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    // A final line break leaves an empty last element; dropping it keeps each rewrite from adding
    // one more blank line.
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

// "[Recent Files]" -> "Recent Files"; nothing for a line that is no section header.
std::optional<QString> sectionName(const QString &line)
{
    const QString t = line.trimmed();
    if (!t.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const qsizetype close = t.indexOf(QLatin1Char(']'));
    if (close < 0)
        return std::nullopt;
    // Text after the ']' is ignored: '[Recent Files] x' still names 'Recent Files'.
    return t.mid(1, close - 1).trimmed();
}

bool isComment(const QString &line)
{
    const QString t = line.trimmed();
    return t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('#'));
}

// The key of a "key=value" line, lower case; null when the line holds none.
QString keyOf(const QString &line)
{
    if (isComment(line))
        return {};
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    // eq of 0 means the line starts with '=', which has no key.
    if (eq <= 0)
        return {};
    const QString key = line.left(eq).trimmed().toLower();
    // A key of blanks only, as in ' =x', also gives null.
    return key.isEmpty() ? QString() : key;
}

QString valueOf(const QString &line)
{
    // Called only for lines keyOf accepted, so an '=' is present.
    QString value = line.mid(line.indexOf(QLatin1Char('=')) + 1).trimmed();
    if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
        value = value.mid(1, value.size() - 2);
    return value;
}

// Index of the first header of `section`, or -1.
qsizetype findSection(const QStringList &lines, const QString &section)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto name = sectionName(lines[i]);
        // Section names compare ignoring case, so '[recent files]' is found too.
        if (name && name->compare(section, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// One past the last line of the section that starts at `header`.
qsizetype sectionEnd(const QStringList &lines, qsizetype header)
{
    qsizetype i = header + 1;
    while (i < lines.size() && !sectionName(lines[i]))
        ++i;
    return i;
}

} // namespace

QHash<QString, QString> readIniSection(const QByteArray &content, const QString &section)
{
    QHash<QString, QString> values;
    const QStringList lines = decodeLines(content);
    const qsizetype header = findSection(lines, section);
    if (header < 0)
        return values;
    const qsizetype end = sectionEnd(lines, header);
    for (qsizetype i = header + 1; i < end; ++i) {
        const QString key = keyOf(lines[i]);
        // Only the first line of a repeated key counts, matching writeIniValues, which also
        // rewrites only the first.
        if (!key.isNull() && !values.contains(key))
            values.insert(key, valueOf(lines[i]));
    }
    return values;
}

QByteArray writeIniValues(const QByteArray &content, const QString &section,
                          const QList<QPair<QString, QString>> &values)
{
    QStringList lines = decodeLines(content);
    qsizetype header = findSection(lines, section);
    if (header < 0) {
        // A missing section is appended at the end, after one blank line unless the text already
        // ends with one.
        if (!lines.isEmpty() && !lines.constLast().trimmed().isEmpty())
            lines << QString();
        lines << QLatin1Char('[') + section + QLatin1Char(']');
        header = lines.size() - 1;
    }
    for (const auto &[key, value] : values) {
        // Readers drop blanks around a value and one pair of quotes: quote a
        // value that would lose either.
        const bool quote = value != value.trimmed() || (value.size() >= 2 && value.startsWith(QLatin1Char('"')) &&
                                                        value.endsWith(QLatin1Char('"')));
        const QString line = key + QLatin1Char('=') + (quote ? QLatin1Char('"') + value + QLatin1Char('"') : value);
        // Recomputed for each value, because an inserted line moves the section's end.
        const qsizetype end = sectionEnd(lines, header);
        qsizetype found = -1;
        for (qsizetype i = header + 1; i < end && found < 0; ++i) {
            // keyOf returns lower case, so the given key is lowered too and matches whatever case
            // the file used.
            if (keyOf(lines[i]) == key.toLower())
                found = i;
        }
        if (found >= 0) {
            lines[found] = line;
            continue;
        }
        // New keys go after the section's last line that is not blank.
        qsizetype at = end;
        // Blank lines at the end of the section stay after the new key, so the gap before the next
        // header is kept.
        while (at > header + 1 && lines[at - 1].trimmed().isEmpty())
            --at;
        lines.insert(at, line);
    }
    QByteArray out;
    for (const QString &line : std::as_const(lines))
        out += line.toUtf8() + "\r\n";
    return out;
}

} // namespace dayloom
