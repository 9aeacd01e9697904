#pragma once

#include <QRect>
#include <QString>

class QTextCharFormat;
class QTextCursor;

namespace dayloom {

// The opening tags the formatting commands produce. Each closes with closingTag().
inline const QString tagBold = QStringLiteral("<b>");
inline const QString tagItalic = QStringLiteral("<i>");
inline const QString tagUnderline = QStringLiteral("<u>");
inline const QString tagStrike = QStringLiteral("<s>");
inline const QString tagHighlight = QStringLiteral("<hi>");
inline const QString tagGrow = QStringLiteral("<font size=2>"); // Grow text
inline const QString tagFontClose = QStringLiteral("</font>");

// "<b>" -> "</b>", "<hi>" -> "</hi>"; any font tag closes with "</font>".
QString closingTag(const QString &openingTag);

// The text of a one-line editor with its selection; the caret stands at the end of the selection.
struct TextSelection {
    QString text;
    qsizetype start = 0;
    qsizetype length = 0;

    QString selectedText() const { return text.mid(start, length); }
    qsizetype caret() const { return start + length; }
};

// Wraps the selection in the tags (closing tag formed when empty); a single trailing blank is left out of the
// selection so it stays after the closing tag. Afterwards nothing is selected and the caret stands after the
// closing tag. An empty selection gets an empty pair at the caret. No toggling: Bold twice nests two pairs.
void WrapSelection(TextSelection &edit, const QString &openingTag, const QString &closingTag = {});

// The same in a rich editor: the tags go in as literal text around the selection, which keeps its formatting;
// one undo step.
void WrapSelection(QTextCursor &cursor, const QString &openingTag, const QString &closingTag = {});

// Removes every occurrence of `what`, letter case of A-Z ignored, searching again from the start after each
// removal (so "<<b>b>" loses both tags). An empty `what` removes nothing.
QString RemoveAllOccurrences(const QString &text, const QString &what);

// The whole-cell toggle: the tag counts as present only when the text begins with it exactly (letter case
// counts); all its opening and closing tags are removed in any letter case, and when it was not present the
// cleaned text is wrapped in it. "x" -> "<b>x</b>" -> "x"; "<i><b>x</b></i>" + Bold -> "<b><i>x</i></b>".
QString toggleCellTag(const QString &cellText, const QString &openingTag);

// The cells as the whole-cell commands see them; the page grid adapts itself to this.
class CellTexts {
public:
    virtual ~CellTexts() = default;
    virtual QString cellText(int column, int row) const = 0;
    virtual void setCellText(int column, int row, const QString &text) = 0;
    // False for heading, check-mark and read-only cells: no whole-cell command, cut or paste touches them.
    virtual bool isEditable(int column, int row) const = 0;
};

// ApplyTag with no editor open: toggles the tag on every editable cell of the selection, column by column
// and top to bottom within a column. Returns true: the page counts as modified even when no cell changed.
bool applyTagToCells(CellTexts &cells, const QRect &selection, const QString &openingTag);

// ApplyTag with an editor open. Plain editor: wraps the selection and returns true (modified, even for an empty
// selection). Rich editor: "<hi>" does nothing and returns false; any other tag wraps the selection literally.
bool applyTagInPlainEditor(TextSelection &edit, const QString &openingTag);
bool applyTagInRichEditor(QTextCursor &cursor, const QString &openingTag);

// Bold, Italic and Underline in the rich editor change the character format instead of writing tags.
enum class RichAttribute { Bold, Italic, Underline };

// Whether a character format carries the attribute (also the pressed state of the toolbar button).
bool hasRichAttribute(const QTextCharFormat &format, RichAttribute attribute);

// The attribute of the selection's first character decides: present, it is taken off the whole selection;
// absent, it is put on. Without a selection it changes what the user types next.
void toggleRichAttribute(QTextCursor &cursor, RichAttribute attribute);

} // namespace dayloom
