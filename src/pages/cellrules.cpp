/*
 * Decides how each cell of a planner page behaves, keyed by the page kind and the cell's column
 * and row: which editor an edit opens, whether text wraps, how it is aligned, and which balloon
 * and hint it shows. It also decides how the savings column is displayed. editorFor first asks
 * canEditCell whether the grid lets the cell be edited at all, and only then lets editorByPosition
 * pick the editor. NumberRule::forKind turns an amount editor into the rule that refusal checks
 * each typed key against. ToggleCheckMark is the one function here that changes the grid.
 */
#include "cellrules.h"

#include "money.h"

#include <QCoreApplication>

#include <algorithm>

namespace dayloom {

namespace {
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(dayloom::CellRules)
};
} // namespace

QString drawGraphHint()
{
    return Tr::tr("Display a graph showing your savings progress.");
}

bool canEditCell(const PageGrid &grid, int column, int row)
{
    // contains is tested first, so isCovered and kind are only asked about cells inside the grid.
    return grid.contains(column, row) && !grid.isCovered(column, row) && grid.kind(column, row) == CellKind::Editable;
}

QString typingRefusal(CellKind kind)
{
    // Editable and ReadOnly fall through to the general message after the switch.
    switch (kind) {
    case CellKind::Heading:
        return Tr::tr("A heading cannot be typed into: nothing was entered");
    case CellKind::Check:
        return Tr::tr("A check-mark cell is ticked with a click or Space: nothing was entered");
    case CellKind::Editable:
    case CellKind::ReadOnly:
        break;
    }
    return Tr::tr("This cell cannot be typed into: nothing was entered");
}

bool isRichTextCell(tplantype kind, int column, int row, bool dailyDiaryMenu)
{
    if (kind != dailydiary) {
        return false;
    }
    // The notes cell is (0,30). The diary cell is (4,16) when dailyDiaryMenu is set and (4,1)
    // otherwise.
    return (column == 0 && row == 30) || (column == 4 && row == (dailyDiaryMenu ? 16 : 1));
}

EditorKind editorByPosition(tplantype kind, int column, int row, bool dailyDiaryMenu)
{
    switch (kind) {
    case dailydiary:
        return isRichTextCell(kind, column, row, dailyDiaryMenu) ? EditorKind::Rich : EditorKind::Plain;
    case personalgoals:
        return row == 6 || row == 8 || row == 10 ? EditorKind::Date : EditorKind::Plain;
    case familyprofile:
        // This is column 1 on every sixth row from row 1: rows 1, 7, 13 and so on.
        return column == 1 && row % 6 == 1 ? EditorKind::Date : EditorKind::Plain;
    case entertainingplanner:
        return column == 1 && row == 0 ? EditorKind::Date : EditorKind::Plain;
    case cardinfo:
        return column == 1 ? EditorKind::Date : EditorKind::Plain;
    case maintenanceplan:
        return column == 1 || column == 2 ? EditorKind::Date : EditorKind::Plain;
    case cashbook:
        if (column == 0) {
            return EditorKind::Date;
        }
        return column == 3 || column == 4 ? EditorKind::Amount : EditorKind::Plain;
    case monthlybudget:
        return column == 1 || column == 4 ? EditorKind::Amount : EditorKind::Plain;
    case yearlybudget:
        return column >= 1 && column <= 13 && row >= 2 ? EditorKind::Amount : EditorKind::Plain;
    case saveforreplacements:
        // A life in years, then a cost and a rate.
        if (column == 1)
            return EditorKind::WholeNumber;
        return column == 2 || column == 3 ? EditorKind::Amount : EditorKind::Plain;
    case personalfinancialprofile:
        return column == 1 || column == 4 || column == 5 ? EditorKind::Amount : EditorKind::Plain;
    case savings:
        if (column == 0) {
            return EditorKind::Date;
        }
        return column == 1 ? EditorKind::SignedAmount : EditorKind::Plain;
    default:
        return EditorKind::Plain;
    }
}

NumberRule NumberRule::forKind(EditorKind kind, const QLocale &locale)
{
    // Any other editor kind keeps the defaults, no minus and 0 decimals, which leaves WholeNumber
    // with digits only.
    NumberRule rule;
    if (kind == EditorKind::Amount || kind == EditorKind::SignedAmount) {
        rule.minus = kind == EditorKind::SignedAmount;
        rule.decimals = currencyDecimals(locale);
    }
    return rule;
}

QString NumberRule::refusal(QStringView typed, QStringView current, int caret) const
{
    if (typed.isEmpty())
        return {};
    const QChar c = typed.front();
    const bool oneKey = typed.size() == 1;
    // Backspace, Tab, Enter and Esc arrive with their control characters.
    if (oneKey && (c == u'\b' || c == u'\t' || c == u'\r' || c == u'\n' || c == QChar(0x1b)))
        return {};
    const auto isPoint = [](QChar ch) { return ch == u'.' || ch == u','; };
    const auto pointIt = std::find_if(current.begin(), current.end(), isPoint);
    // This is the index of the first "." or "," already typed, or -1. With 0 decimals it stays -1
    // and no separator is taken below. A separator typed into "1234" at caret 2 leaves 2 digits
    // behind it, which 2 decimals allow.
    const qsizetype pointAt = decimals > 0 && pointIt != current.end() ? pointIt - current.begin() : -1;
    const QString tooManyDecimals = decimals == 1 ? Tr::tr("Amounts take one decimal at most")
                                                  : Tr::tr("Amounts take %1 decimals at most").arg(decimals);
    // A digit is refused only after the separator once the decimals are full, counted over the
    // whole tail. "12.35" with 2 decimals at caret 5 gives 5 - 2 - 1 = 2 >= 2, so it is refused;
    // at caret 1 it is taken.
    if (oneKey && c >= u'0' && c <= u'9') {
        const bool afterPoint = pointAt >= 0 && caret > pointAt;
        return afterPoint && current.size() - pointAt - 1 >= decimals ? tooManyDecimals : QString();
    }
    // A minus is taken only at the start, only once, and only when the rule allows one.
    if (oneKey && c == u'-' && minus && caret == 0 && !current.contains(u'-'))
        return {};
    // One separator, after any minus, with no more decimals behind it than the locale writes.
    if (oneKey && decimals > 0 && isPoint(c) && pointAt < 0 && !(caret == 0 && current.startsWith(u'-')))
        return current.size() - caret <= decimals ? QString() : tooManyDecimals;

    // Every branch above needs a single key, so a text of more than one character ends here too.
    // The message depends only on decimals and minus.
    if (decimals == 0)
        return minus ? Tr::tr("Numbers only: digits and a minus in front") : Tr::tr("Whole numbers only: digits");
    return minus ? Tr::tr("Amounts only: a minus in front, digits and one decimal point or comma")
                 : Tr::tr("Amounts only: digits and one decimal point or comma");
}

EditorKind editorFor(const PageGrid &grid, tplantype kind, int column, int row, bool dailyDiaryMenu)
{
    if (!canEditCell(grid, column, row)) {
        return EditorKind::None;
    }
    return editorByPosition(kind, column, row, dailyDiaryMenu);
}

bool cellWordWrap(const PageGrid &grid, tplantype kind, int column, int row, bool dailyDiaryMenu)
{
    // Either wrap flag wins before any page rule is looked at.
    Q_UNUSED(dailyDiaryMenu) // both diary positions wrap whichever holds the diary
    if (grid.wordWrapAll() || grid.cell(column, row).wordWrap) {
        return true;
    }
    switch (kind) {
    case dailydiary:
        return (column == 0 && row == 30) || (column == 4 && row == 16);
    case weeklyschedule:
        // On the weekly schedule, columns 1 to 7 wrap in the top three rows.
        return column >= 1 && column <= 7 && row <= 2;
    case saveforreplacements:
        return row == 0;
    default:
        return false;
    }
}

Qt::Alignment drawnAlignment(const PageCell &cell, bool wrapped)
{
    if (cell.kind == CellKind::Heading || cell.kind == CellKind::Check) {
        return Qt::AlignCenter;
    }
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (cell.alignment == CellAlignment::Right) {
        horizontal = Qt::AlignRight;
    } else if (cell.alignment == CellAlignment::Centre) {
        horizontal = Qt::AlignHCenter;
    }
    return horizontal | (wrapped ? Qt::AlignTop : Qt::AlignVCenter);
}

Balloon cellBalloon(tplantype kind, int column, int row)
{
    if (kind == weeklydiary && column == 1 && row == 1) {
        return {Tr::tr("Tasks begun and finished"), QStringLiteral(" ")};
    }
    if (kind == cashbook && column == 1 && row == 1) {
        return {Tr::tr("Opening balance"),
                Tr::tr("Enter the carry-over or beginning\rbalance into the \"income\" column")};
    }
    if (kind == savings && column == 1 && row == 0) {
        return {Tr::tr("Savings"), Tr::tr("This column is for your total savings available at each date. This number "
                                          "can be negative if you are in debt.")};
    }
    return {};
}

QString cellHint(tplantype kind, int column, int row, const QString &proposed)
{
    // This cell's hint is fixed, whatever the view proposes.
    if (kind == savings && column == 3 && row == 2) {
        return drawGraphHint();
    }
    // A proposed hint that starts as RTF gives no hint at all.
    if (proposed.startsWith(QLatin1String("{\\rtf"))) {
        return QString();
    }
    return proposed;
}

QString displayText(tplantype kind, int column, int row, const QString &text, const QLocale &locale)
{
    // Other cells, row 0 and blank text are returned as given.
    if (kind != savings || column != 1 || row < 1 || text.trimmed().isEmpty()) {
        return text;
    }
    // Only a text that is a number as a whole is shown as money.
    const auto value = readWholeAmount(text, locale);
    return value ? formatMoney(*value, locale) : text;
}

bool ToggleCheckMark(PageGrid &grid, tplantype kind, int column, int row)
{
    if (!grid.contains(column, row) || grid.kind(column, row) != CellKind::Check) {
        return false;
    }
    // Only the exact check-mark text counts as ticked; any other text, even a non-empty one, is
    // replaced by the mark.
    if (grid.text(column, row) == checkMarkText()) {
        grid.setText(column, row, QString());
    } else {
        // The colour is set only when ticking, so the mark is black whatever colour the cell had.
        grid.setFontColour(column, row, QColor(0, 0, 0));
        grid.setText(column, row, checkMarkText());
    }
    // On classifyroutinetasks, columns 2 to 5 are one choice per row. Every other check cell in
    // that range is cleared, on unticking as well as on ticking.
    if (kind == classifyroutinetasks && column >= 2 && column <= 5) {
        for (int c = 2; c <= 5; ++c) {
            if (c != column && grid.kind(c, row) == CellKind::Check) {
                grid.setText(c, row, QString());
            }
        }
    }
    grid.setModified(true);
    return true;
}

} // namespace dayloom
