/*
 * Builds and toggles the formatting markup of cells and editors. closingTag derives each closing
 * tag. WrapSelection puts a tag pair around an editor's selection. toggleCellTag first strips
 * every copy of the pair with RemoveAllOccurrences and then toggles it on a whole cell. In the
 * rich editor, Bold, Italic and Underline go through hasRichAttribute and toggleRichAttribute,
 * which change the character format rather than the text.
 */
#include "cellmarkup.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace dayloom {

namespace {

// Folds only A-Z, so letters outside ASCII must match exactly.
char16_t asciiLower(char16_t c)
{
    return (c >= 'A' && c <= 'Z') ? char16_t(c + ('a' - 'A')) : c;
}

qsizetype indexOfAsciiInsensitive(QStringView text, QStringView what)
{
    const qsizetype last = text.size() - what.size();
    for (qsizetype i = 0; i <= last; ++i) {
        qsizetype j = 0;
        while (j < what.size() && asciiLower(text[i + j].unicode()) == asciiLower(what[j].unicode()))
            ++j;
        if (j == what.size())
            return i;
    }
    return -1;
}

} // namespace

QString closingTag(const QString &openingTag)
{
    // Font tags are checked first so their attributes never reach the closing tag, which inserting
    // "/" would turn into "</font size=2>".
    if (openingTag.startsWith(QLatin1String("<font"), Qt::CaseInsensitive))
        return tagFontClose;
    if (openingTag.isEmpty())
        return {};
    QString closing = openingTag;
    closing.insert(1, QLatin1Char('/'));
    return closing;
}

void WrapSelection(TextSelection &edit, const QString &openingTag, const QString &closing)
{
    const QString close = closing.isEmpty() ? closingTag(openingTag) : closing;
    // Start and length are clamped into the text, so a stale selection cannot reach past its end.
    edit.start = std::clamp<qsizetype>(edit.start, 0, edit.text.size());
    edit.length = std::clamp<qsizetype>(edit.length, 0, edit.text.size() - edit.start);
    // Example: in "go home " with all 8 characters selected, the length drops to 7, the text
    // becomes "<b>go home</b> " and start becomes 14, just before the kept blank.
    if (edit.length > 0 && edit.text.at(edit.start + edit.length - 1) == QLatin1Char(' '))
        --edit.length;
    const QString selected = edit.selectedText();
    edit.text.replace(edit.start, edit.length, openingTag + selected + close);
    edit.start += openingTag.size() + selected.size() + close.size();
    edit.length = 0;
}

void WrapSelection(QTextCursor &cursor, const QString &openingTag, const QString &closing)
{
    const QString close = closing.isEmpty() ? closingTag(openingTag) : closing;
    const int start = cursor.selectionStart();
    int end = cursor.selectionEnd();
    if (end > start && cursor.document()->characterAt(end - 1) == QLatin1Char(' '))
        --end;
    cursor.beginEditBlock();
    // The closing tag goes in first, so inserting it leaves `start` where it was; inserting the
    // opening tag first would shift `end` by that tag's length.
    cursor.setPosition(end);
    cursor.insertText(close);
    cursor.setPosition(start);
    cursor.insertText(openingTag);
    cursor.endEditBlock();
    // Both tags were inserted at or before `end`, so their combined length puts the caret right
    // after the closing tag.
    cursor.setPosition(end + int(openingTag.size() + close.size()));
}

QString RemoveAllOccurrences(const QString &text, const QString &what)
{
    if (what.isEmpty())
        return text;
    // In one pass: every character goes to the result, and whenever the
    // result ends in `what` that is taken off again, so an occurrence that
    // forms once another is gone ("<<b>b>" -> "<b>" -> "") goes too, as it
    // would by removing and searching again from the start, without the
    // quadratic time that takes on a text of many tags.
    QString result;
    result.reserve(text.size());
    const qsizetype length = what.size();
    for (const QChar c : text) {
        result.append(c);
        // Only the last `length` characters of the result are compared, so each appended character
        // costs one comparison of the pattern's length.
        if (result.size() >= length && indexOfAsciiInsensitive(QStringView(result).last(length), what) == 0)
            result.chop(length);
    }
    return result;
}

QString toggleCellTag(const QString &cellText, const QString &openingTag)
{
    // Presence is judged before cleaning and with exact case. For example, "<B>x</B>" with "<b>"
    // counts as absent, loses both tags in the cleaning, and comes back as "<b>x</b>".
    const bool present = cellText.startsWith(openingTag, Qt::CaseSensitive);
    const QString close = closingTag(openingTag);
    const QString cleaned = RemoveAllOccurrences(RemoveAllOccurrences(cellText, openingTag), close);
    return present ? cleaned : openingTag + cleaned + close;
}

bool applyTagToCells(CellTexts &cells, const QRect &selection, const QString &openingTag)
{
    for (int column = selection.left(); column <= selection.right(); ++column)
        for (int row = selection.top(); row <= selection.bottom(); ++row)
            if (cells.isEditable(column, row))
                cells.setCellText(column, row, toggleCellTag(cells.cellText(column, row), openingTag));
    return true;
}

bool applyTagInPlainEditor(TextSelection &edit, const QString &openingTag)
{
    WrapSelection(edit, openingTag, closingTag(openingTag));
    return true;
}

bool applyTagInRichEditor(QTextCursor &cursor, const QString &openingTag)
{
    if (openingTag == tagHighlight)
        return false;
    WrapSelection(cursor, openingTag, closingTag(openingTag));
    return true;
}

bool hasRichAttribute(const QTextCharFormat &format, RichAttribute attribute)
{
    switch (attribute) {
    case RichAttribute::Bold:
        // Any weight from DemiBold up reads as bold, so the next toggle sets a semi-bold selection
        // to Normal.
        return format.fontWeight() >= QFont::DemiBold;
    case RichAttribute::Italic:
        return format.fontItalic();
    case RichAttribute::Underline:
        return format.fontUnderline();
    }
    return false;
}

void toggleRichAttribute(QTextCursor &cursor, RichAttribute attribute)
{
    QTextCharFormat current = cursor.charFormat();
    if (cursor.hasSelection()) {
        QTextCursor first(cursor.document());
        // charFormat reports the character before the cursor position, so one past the selection
        // start yields the first selected character rather than the one before the selection.
        first.setPosition(cursor.selectionStart() + 1);
        current = first.charFormat();
    }
    const bool on = !hasRichAttribute(current, attribute);
    QTextCharFormat change;
    switch (attribute) {
    case RichAttribute::Bold:
        change.setFontWeight(on ? QFont::Bold : QFont::Normal);
        break;
    case RichAttribute::Italic:
        change.setFontItalic(on);
        break;
    case RichAttribute::Underline:
        change.setFontUnderline(on);
        break;
    }
    // Merging sets only the one property and leaves the rest of the selection's formatting, or of
    // the next typed text, as it was.
    cursor.mergeCharFormat(change);
}

} // namespace dayloom
