/*
 * Recognises link targets and writes the Link command's markup. ClassifyLinkTarget sorts a trimmed
 * text into e-mail address, existing file or web address. linkMarkup and richLinkText turn that
 * kind into cell or rich-editor text, and the per-mode entry points show a message through
 * Messages when nothing fits. On whole cells, RemoveAnchorTags and isTimeOfDay decide what a cell
 * loses and where the command stops. linkTargetUrl goes the other way and turns a stored target
 * into the URL a click opens.
 */
#include "links.h"

#include <planner/messages.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTime>

namespace dayloom {

namespace {
// Gives the message functions a tr() with the translation context "dayloom::Links".
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(dayloom::Links)
};
} // namespace

QString msgNoTextSelected()
{
    return Tr::tr("No text selected.");
}

QString msgSelectionNotLinkable()
{
    return Tr::tr("Selected text is not a valid URL, email address, or file path.");
}

QString msgCellNotLinkable()
{
    return Tr::tr("This is not a valid URL, file on disk, or email address.");
}

namespace {

bool isEmailCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-' || u == '.' ||
           u == '_';
}

bool allEmailCharacters(QStringView s)
{
    return std::all_of(s.begin(), s.end(), isEmailCharacter);
}

bool startsWithAsciiInsensitive(QStringView s, qsizetype at, QLatin1String what)
{
    return at + what.size() <= s.size() && s.sliced(at, what.size()).compare(what, Qt::CaseInsensitive) == 0;
}

// The characters between the hour and the minute fields of a time format: ":" in "h:mm AP", "." in "H.mm".
QString timeSeparator(const QLocale &locale)
{
    const QString format = locale.timeFormat(QLocale::ShortFormat);
    // For "h:mm AP" the first minute letter is at 2 and the last hour letter before it at 0,
    // leaving ":" between them; a format with no hour before its minutes falls back to ":".
    const qsizetype minute = format.indexOf(QLatin1Char('m'));
    qsizetype hour = -1;
    for (qsizetype i = 0; i < minute; ++i)
        if (format[i] == QLatin1Char('h') || format[i] == QLatin1Char('H'))
            hour = i;
    if (hour < 0 || minute < 0)
        return QStringLiteral(":");
    QString separator = format.mid(hour + 1, minute - hour - 1);
    // Quotes mark literal text in a Qt time format, and people do not type them.
    separator.remove(QLatin1Char('\''));
    return separator.isEmpty() ? QStringLiteral(":") : separator;
}

} // namespace

QString trimLinkText(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    // Every character up to U+0020 counts, so tabs, line breaks and other control characters go as
    // well as blanks.
    while (start < end && text.at(start).unicode() <= 0x20)
        ++start;
    while (end > start && text.at(end - 1).unicode() <= 0x20)
        --end;
    return text.mid(start, end - start);
}

bool IsEmailAddress(const QString &text)
{
    const qsizetype at = text.indexOf(QLatin1Char('@'));
    if (at < 0)
        return false;
    const QStringView local = QStringView(text).left(at);
    const QStringView domain = QStringView(text).sliced(at + 1);
    if (local.isEmpty() || domain.size() < 5)
        return false;
    const qsizetype dot = domain.indexOf(QLatin1Char('.'));
    if (dot < 0 || domain.size() - dot - 1 < 2)
        return false;
    return allEmailCharacters(local) && allEmailCharacters(domain);
}

LinkKind ClassifyLinkTarget(const QString &text)
{
    if (text.size() < 2)
        return LinkKind::Invalid;
    // The order matters, because an e-mail address or an existing file name without blanks would
    // also pass the web test below.
    if (IsEmailAddress(text))
        return LinkKind::Email;
    if (QFileInfo(text).isFile())
        return LinkKind::File;
    // A line feed counts like a carriage return: a text of several lines names no web address.
    if (!text.contains(QLatin1Char(' ')) && !text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')))
        return text.endsWith(QLatin1Char('.')) ? LinkKind::Invalid : LinkKind::Web;
    return LinkKind::Invalid;
}

QString RemoveAnchorTags(const QString &text)
{
    // Built in one pass: removing in place would move the rest of the text for every anchor.
    QString result;
    result.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        if (text.at(i) != QLatin1Char('<')) {
            result.append(text.at(i++));
            continue;
        }
        qsizetype j = i + 1;
        while (j < text.size() && text.at(j) == QLatin1Char(' '))
            ++j;
        // The "a" is optional and case is ignored, so "<href=...>" and "< A HREF=...>" are removed
        // as well.
        if (j < text.size() && (text.at(j) == QLatin1Char('a') || text.at(j) == QLatin1Char('A')))
            ++j;
        while (j < text.size() && text.at(j) == QLatin1Char(' '))
            ++j;
        if (!startsWithAsciiInsensitive(text, j, QLatin1String("href"))) {
            result.append(text.at(i++)); // not an anchor: left as it is
            continue;
        }
        const qsizetype close = text.indexOf(QLatin1Char('>'), j);
        if (close < 0) {
            // An anchor without its ">": it and all after it stay, and no later one can close either.
            result.append(QStringView(text).sliced(i));
            break;
        }
        // The whole opening tag up to its ">" is skipped; closing "</a>" tags are not touched
        // here.
        i = close + 1;
    }
    return result;
}

QString linkMarkup(LinkKind kind, const QString &target)
{
    switch (kind) {
    case LinkKind::Web:
    case LinkKind::File:
        return QStringLiteral("<a href=\"%1\">%1</a>").arg(target);
    case LinkKind::Email:
        return QStringLiteral("<a href=\"mailto:%1\">%1</a>").arg(target);
    case LinkKind::Invalid:
        break;
    }
    return {};
}

QString richLinkText(LinkKind kind, const QString &target)
{
    switch (kind) {
    case LinkKind::File:
        return QStringLiteral("<file:///") + target + QLatin1Char('>');
    case LinkKind::Email:
        return QStringLiteral("<mailto:") + target + QLatin1Char('>');
    case LinkKind::Web:
    case LinkKind::Invalid:
        break;
    }
    return {};
}

QUrl linkTargetUrl(const QString &target)
{
    const QString t = trimLinkText(target);
    // An empty URL is what openLinkTarget treats as nothing to open.
    if (t.isEmpty() || t.startsWith(QLatin1String("CELL://"), Qt::CaseInsensitive))
        return {};
    if (QFileInfo::exists(t) || t.startsWith(QLatin1Char('/')))
        return QUrl::fromLocalFile(t);
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    static const QRegularExpression drive(QStringLiteral(R"(^[A-Za-z]:[\\/])"));
    if (drive.match(t).hasMatch())
        return QUrl::fromLocalFile(t);
    if (t.contains(QLatin1String("://")) || t.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
        return QUrl(t, QUrl::TolerantMode);
    if (IsEmailAddress(t))
        return QUrl(QStringLiteral("mailto:") + t, QUrl::TolerantMode);
    // "localhost:8080" and "x.org:81/a" have something like a scheme but are web addresses; known schemes stay.
    if (const auto m = scheme.match(t); m.hasMatch()) {
        const QString name = m.captured().chopped(1).toLower();
        static const QStringList known{"tel", "news", "callto", "sms", "magnet", "urn"};
        if (known.contains(name))
            return QUrl(t, QUrl::TolerantMode);
    }
    return QUrl(QStringLiteral("http://") + t, QUrl::TolerantMode);
}

bool isTimeOfDay(const QString &text, const QLocale &locale)
{
    const QString s = text.trimmed();
    if (s.isEmpty())
        return false;
    for (const QLocale::FormatType format : {QLocale::ShortFormat, QLocale::LongFormat, QLocale::NarrowFormat})
        if (locale.toTime(s, format).isValid())
            return true;
    // The locale's formats are strict ("h:mm AP" wants the AM/PM); people write "9:30" or "17:45:10" as well.
    const QString sep = QRegularExpression::escape(timeSeparator(locale));
    // %1 is the escaped separator, used between hours and minutes and again before the optional
    // seconds; the last group takes any non-blank suffix so it can be checked against AM/PM below.
    const QRegularExpression pattern(QStringLiteral("^(\\d{1,2})%1(\\d{2})(?:%1(\\d{2}))?\\s*(\\S*)$").arg(sep));
    const QRegularExpressionMatch m = pattern.match(s);
    if (!m.hasMatch())
        return false;
    const int hours = m.captured(1).toInt();
    const int minutes = m.captured(2).toInt();
    const int seconds = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
    // The pattern lets hours up to 99 through, so the ranges are checked here: "24:00" fails,
    // "12:30 PM" passes, and "0:30 AM" fails on its hour.
    if (minutes > 59 || seconds > 59)
        return false;
    const QString suffix = m.captured(4);
    if (suffix.isEmpty())
        return hours <= 23;
    const bool meridiem = suffix.compare(locale.amText(), Qt::CaseInsensitive) == 0 ||
                          suffix.compare(locale.pmText(), Qt::CaseInsensitive) == 0 ||
                          suffix.compare(QLatin1String("AM"), Qt::CaseInsensitive) == 0 ||
                          suffix.compare(QLatin1String("PM"), Qt::CaseInsensitive) == 0;
    return meridiem && hours >= 1 && hours <= 12;
}

bool linkInPlainEditor(TextSelection &edit, Messages &messages)
{
    if (edit.length <= 0) {
        messages.ShowInfo(msgNoTextSelected());
        return true;
    }
    const QString target = trimLinkText(edit.selectedText());
    const LinkKind kind = ClassifyLinkTarget(target);
    if (kind == LinkKind::Invalid) {
        messages.ShowInfo(msgSelectionNotLinkable());
        return true;
    }
    const QString markup = linkMarkup(kind, target);
    // The whole selection is replaced, blanks around the target included, and the caret moves to
    // just after the markup.
    edit.text.replace(edit.start, edit.length, markup);
    edit.start += markup.size();
    edit.length = 0;
    return true;
}

bool linkInRichEditor(QTextCursor &cursor, Messages &messages)
{
    if (!cursor.hasSelection()) {
        messages.ShowInfo(msgNoTextSelected());
        return true;
    }
    const QString target = trimLinkText(cursor.selectedText());
    const LinkKind kind = ClassifyLinkTarget(target);
    if (kind == LinkKind::Invalid) {
        messages.ShowInfo(msgSelectionNotLinkable());
        return true;
    }
    // For a file or e-mail address the selection is replaced by the bracketed target; for a web
    // address the text stays as it is.
    if (kind != LinkKind::Web)
        cursor.insertText(richLinkText(kind, target));
    return true;
}

bool linkCells(CellTexts &cells, const QRect &selection, Messages &messages, const QLocale &locale)
{
    bool changed = false;
    const bool singleCell = selection.width() == 1 && selection.height() == 1;
    for (int column = selection.left(); column <= selection.right(); ++column) {
        for (int row = selection.top(); row <= selection.bottom(); ++row) {
            if (!cells.isEditable(column, row))
                continue;
            const QString old = cells.cellText(column, row);
            const QString target = trimLinkText(old);
            // A time of day ends the command before this cell is touched; cells already done keep
            // their changes.
            if (isTimeOfDay(target, locale))
                return changed;
            // Anchor opening tags and every "</a>" are removed, so a cell that already holds a
            // link is left with its plain text.
            const QString unlinked = RemoveAllOccurrences(RemoveAnchorTags(old), QStringLiteral("</a>"));
            const LinkKind kind = ClassifyLinkTarget(target);
            const QString result = kind == LinkKind::Invalid ? unlinked : linkMarkup(kind, target);
            // The cell is written only when its text differs, so `changed` reports only real
            // edits.
            if (result != old) {
                cells.setCellText(column, row, result);
                changed = true;
            }
            if (kind == LinkKind::Invalid) {
                if (singleCell)
                    messages.ShowInfo(msgCellNotLinkable());
                return changed;
            }
        }
    }
    // Reaching the end returns true even when no selected cell was editable and nothing changed.
    return true;
}

} // namespace dayloom
