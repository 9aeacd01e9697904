#pragma once

#include "pagegrid.h"

#include <planner/plancatalogue.h>

#include <QLocale>
#include <QString>
#include <Qt>

namespace dayloom {

// The editor a cell gets when an edit starts.
enum class EditorKind {
    None,         // not editable (heading, check mark, read-only, covered)
    Plain,        // one line; Enter ends the edit
    Rich,         // several lines with character formatting; Enter breaks the line
    Date,         // drop-down calendar writing the locale's short date
    WholeNumber,  // digits only
    Amount,       // money: digits, one "." or "," as the decimal separator, at most the locale's currency decimals
    SignedAmount, // an amount with one leading minus
};

// What a number cell takes as it is typed (NumberRule::forKind gives the rule
// of each number editor). Either "." or "," separates the decimals in every
// locale, so an amount reads the same on every computer. Pasted text is not
// checked: whatever a cell holds is read when the page counts.
struct NumberRule {
    bool minus = false; // one leading minus
    int decimals = 0;   // digits after the decimal separator, at most; 0: whole numbers only

    static NumberRule forKind(EditorKind kind, const QLocale &locale = QLocale());

    // The status line's words for typing `typed` at `caret` into `current`
    // (any selection already taken out): empty when the key is taken. Keys
    // without text, and control characters such as Backspace, are taken.
    QString refusal(QStringView typed, QStringView current, int caret) const;
    bool acceptsKey(QStringView typed, QStringView current, int caret) const
    {
        return refusal(typed, current, caret).isEmpty();
    }
};

struct Balloon {
    QString title;
    QString text;
    bool isEmpty() const { return title.isEmpty() && text.isEmpty(); }
};

// Hint of the savings page's "Draw Graph" button.
QString drawGraphHint();

// Only editable cells can be typed into; cells hidden under a merge are reached through their top-left cell.
bool canEditCell(const PageGrid &grid, int column, int row);

// The status line's words for a key typed on a cell that takes no typing, by its kind.
QString typingRefusal(CellKind kind);

// The daily diary's two rich-text areas: the notes cell and the diary cell,
// which moves with the menu option.
bool isRichTextCell(tplantype kind, int column, int row, bool dailyDiaryMenu);

// The editor for an editable cell of a page of `kind` (a cell that cannot be edited gets None).
EditorKind editorFor(const PageGrid &grid, tplantype kind, int column, int row, bool dailyDiaryMenu);
// The same decision by position alone, for a cell known to be editable.
EditorKind editorByPosition(tplantype kind, int column, int row, bool dailyDiaryMenu);

// Whether the cell's text wraps: its own flag, the whole-grid flag, or a rule of the page.
bool cellWordWrap(const PageGrid &grid, tplantype kind, int column, int row, bool dailyDiaryMenu);

// Heading and check-mark cells are drawn centred both ways; other cells use
// their own horizontal alignment, wrapped text from the top, single lines centred vertically.
Qt::Alignment drawnAlignment(const PageCell &cell, bool wrapped);

Balloon cellBalloon(tplantype kind, int column, int row);

// The hint to show for a cell, given the one the view proposes: raw rich text
// is never shown, and the savings button has its own.
QString cellHint(tplantype kind, int column, int row, const QString &proposed);

// The savings column shows amounts as money with the locale's cents; the stored
// text stays as typed. Anything that is not a number as a whole is shown unchanged.
QString displayText(tplantype kind, int column, int row, const QString &text, const QLocale &locale = QLocale());

// A left click on a check-mark cell: "✓" goes, otherwise "✓" comes in black.
// On the routine-tasks page one frequency per row stays marked. Sets the
// modified flag; returns false (and changes nothing) for any other cell.
bool ToggleCheckMark(PageGrid &grid, tplantype kind, int column, int row);

} // namespace dayloom
