#pragma once

#include <editing/markup/cellmarkup.h>

#include <QLocale>
#include <QRect>
#include <QString>

class QTextCursor;

namespace dayloom {

class Messages;

// Which cell editor is open decides what a formatting command acts on.
enum class OpenEditor { None, Plain, Rich, Date };

// What ApplyTag acts on; only the part for the open editor needs to be set.
struct FormattingContext {
    OpenEditor editor = OpenEditor::None;
    TextSelection *plainEditor = nullptr; // the plain editor's text and selection, written back by the caller
    QTextCursor *richEditor = nullptr;    // the rich editor's cursor
    CellTexts *cells = nullptr;           // the page, with no editor open
    QRect selection;                      // the grid's selected cells
    Messages *messages = nullptr;
    QLocale locale;
};

// Passed to ApplyTag instead of an opening tag by the Link command.
inline const QString linkRequest = QStringLiteral("link");

// The formatting commands (Bold, Italic, Underline, Strike-out, Highlight, Grow text with their opening tag; Link
// with linkRequest) in the mode of the open editor. Returns whether the page is to be marked modified:
// - date editor: nothing happens (false);
// - rich editor: Highlight does nothing (false); Link writes richLinkText or explains why not; other tags wrap
//   the selection literally; true otherwise, also after a message;
// - plain editor: the tag wraps the selection, Link writes linkMarkup or explains why not; always true;
// - no editor: the whole-cell toggle on the editable selected cells (true), or the whole-cell Link (see
//   linkCells for when it is false).
// Bold, Italic and Underline in the rich editor are attributes instead (toggleRichAttribute), not this.
bool ApplyTag(FormattingContext &context, const QString &request);

} // namespace dayloom
