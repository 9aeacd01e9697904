// Layouts of the finance pages; their computed cells are filled by Recalculate.

#include "defaultitems.h"
#include "layoutsupport.h"

#include <pages/cellrules.h>

namespace dayloom {

using namespace layout;

namespace {

void rightAlign(PageGrid &grid, int column, int firstRow, int lastRow)
{
    // The row range is inclusive; nothing happens when firstRow is past lastRow.
    for (int row = firstRow; row <= lastRow; ++row) {
        grid.setAlignment(column, row, CellAlignment::Right);
    }
}

void layOutCashBook(PageGrid &grid, const LayoutOptions &options)
{
    setFrame(grid, 6, 37, {3, 1}, {0.12, 0.32, 0.15, 0.1, 0.1, 0.2});
    // Tab moves across each row.
    grid.setTabDirection(TabDirection::Across);
    headings(grid, options, 0, 0,
             {QT_TRANSLATE_NOOP("dayloom::PageLayout", "DATE"), QT_TRANSLATE_NOOP("dayloom::PageLayout", "PARTICULARS"),
              QT_TRANSLATE_NOOP("dayloom::PageLayout", "TO"), QT_TRANSLATE_NOOP("dayloom::PageLayout", "INCOME"),
              QT_TRANSLATE_NOOP("dayloom::PageLayout", "EXPENSE"),
              QT_TRANSLATE_NOOP("dayloom::PageLayout", "BALANCE")});
    // Row 1 is the opening balance: the caption sits in PARTICULARS and TO and EXPENSE are locked,
    // so its only amount is the INCOME that Recalculate copies to BALANCE.
    SetReadOnlyText(grid, 1, 1, text(options, QT_TRANSLATE_NOOP("dayloom::PageLayout", "Opening Balance (as income)")),
                    white());
    MarkReadOnly(grid, 2, 1);
    MarkReadOnly(grid, 4, 1);
    // BALANCE is locked on every row, heading included; its values come from Recalculate.
    for (int row = 0; row < grid.rowCount(); ++row) {
        MarkReadOnly(grid, 5, row, white());
    }
    for (int column = 3; column <= 5; ++column) {
        // Income, expense and balance are right-aligned from the heading down.
        rightAlign(grid, column, 0, grid.rowCount() - 1);
    }
}

void layOutMonthlyBudget(PageGrid &grid, const LayoutOptions &options)
{
    // Income and fixed expenses fill columns 0–1 and variable expenses columns 3–4, with the
    // narrow spacer column 2 between them.
    setFrame(grid, 5, 37, {1, 1}, {0.34, 0.15, 0.005, 0.34, 0.15});
    headings(grid, options, 0, 0,
             {QT_TRANSLATE_NOOP("dayloom::PageLayout", "INCOME"), QT_TRANSLATE_NOOP("dayloom::PageLayout", "Amount"),
              "", QT_TRANSLATE_NOOP("dayloom::PageLayout", "VARIABLE EXPENSES"),
              QT_TRANSLATE_NOOP("dayloom::PageLayout", "Amount")});
    fillColumn(grid, options, 0, 1, items::kMonthlyIncome);
    SetHeading(grid, 0, 14, text(options, QT_TRANSLATE_NOOP("dayloom::PageLayout", "FIXED EXPENSES")));
    // Row 14 carries the FIXED EXPENSES heading. The rest of the row is locked, as its amount cell
    // falls between the income sum (rows 1–13) and the fixed sum (row 15 on).
    for (int column = 1; column <= 4; ++column) {
        MarkReadOnly(grid, column, 14);
    }
    fillColumn(grid, options, 0, 15, items::kMonthlyFixed);
    // Variable amounts count only on rows 1–20, above the TOTALS heading at row 21.
    fillColumn(grid, options, 3, 1, items::kMonthlyVariable);

    SetHeading(grid, 3, 21, text(options, QT_TRANSLATE_NOOP("dayloom::PageLayout", "TOTALS")));
    grid.mergeCells(3, 21, 2, 1);
    // Rows 22–28 of both total columns are locked; rows 25 and 27 get no caption and stay blank
    // between the totals Recalculate writes.
    for (int row = 22; row <= 28; ++row) {
        MarkReadOnly(grid, 3, row, white());
        MarkReadOnly(grid, 4, row, white());
    }
    const std::pair<int, const char *> totals[] = {{22, QT_TRANSLATE_NOOP("dayloom::PageLayout", "Income")},
                                                   {23, QT_TRANSLATE_NOOP("dayloom::PageLayout", "Fixed Expenses")},
                                                   {24, QT_TRANSLATE_NOOP("dayloom::PageLayout", "Variable Expenses")},
                                                   {26, QT_TRANSLATE_NOOP("dayloom::PageLayout", "Total Expenses")},
                                                   {28, QT_TRANSLATE_NOOP("dayloom::PageLayout", "Disposable Income")}};
    for (const auto &[row, caption] : totals) {
        SetReadOnlyText(grid, 3, row, text(options, caption), white());
    }
    // Disposable income, the final result, is bold in both its caption and its amount.
    grid.setFontStyle(3, 28, Bold);
    grid.setFontStyle(4, 28, Bold);
    spacerColumn(grid, 2);
    // Amounts in both amount columns are right-aligned down to row 36, the last.
    rightAlign(grid, 1, 1, 36);
    rightAlign(grid, 4, 1, 36);
}

// A labelled row of the yearly budget: read-only caption, read-only month cells.
void yearlyReadOnlyRow(PageGrid &grid, const LayoutOptions &options, int row, const char *caption, FontStyle style,
                       int lastColumn = 13)
{
    // With an empty caption this makes a blank spacer row, which keeps rows 16 and 36 out of
    // Recalculate's row totals.
    SetReadOnlyText(grid, 0, row, text(options, caption), white(), CellAlignment::Left, style);
    for (int column = 1; column <= lastColumn; ++column) {
        MarkReadOnly(grid, column, row, white());
    }
}

// The items' column at its designed width, or wider where its longest text
// ("Total Non-deductible Expenses", "Doctor/Dentist/Optometrist") needs more in
// the grid's font: no item is cut. Only the width changes, never the file.
void fitItemColumn(PageGrid &grid, const LayoutOptions &options)
{
    constexpr int kDesigned = 180;
    constexpr int kCellRoom = 8; // the cell's text margins and its grid line
    const TextWidthFunction measure = options.textWidth ? options.textWidth : TextWidthFunction(fixedTextWidth);
    int widest = 0;
    for (int row = 0; row < grid.rowCount(); ++row)
        widest = std::max(widest, measure(grid.text(0, row)));
    // For example, a widest text of 200 gives 208, while 150 keeps the designed 180.
    grid.setPixelWidth(0, std::max(kDesigned, widest + kCellRoom));
}

void layOutYearlyBudget(PageGrid &grid, const LayoutOptions &options)
{
    // Built by hand rather than with setFrame: 14 columns (items, twelve months, TOTALS) and 99
    // rows, 0–98.
    grid.setColumnCount(14);
    // The cursor starts on January's first income amount.
    grid.setCurrentCell(1, 2);
    grid.setRowCount(99);
    grid.setAutoWidths(false);
    grid.setPixelWidth(0, 180);
    for (int column = 1; column <= 12; ++column) {
        grid.setPixelWidth(column, 90);
    }
    grid.setPixelWidth(13, 110);
    grid.setFixedRows(1);

    SetHeading(grid, 0, 0, QString());
    for (int month = 1; month <= 12; ++month) {
        // Short month names are bold; with a theme active, an invalid QColor is passed instead of
        // the heading colour.
        SetHeading(grid, month, 0, options.locale.standaloneMonthName(month, QLocale::ShortFormat), Bold,
                   options.themeActive ? QColor() : headingColour());
    }
    SetHeading(grid, 13, 0, text(options, QT_TRANSLATE_NOOP("dayloom::PageLayout", "TOTALS")));

    SetHeading(grid, 0, 1, text(options, QT_TRANSLATE_NOOP("dayloom::PageLayout", "INCOME")));
    SetHeading(grid, 0, 17, text(options, QT_TRANSLATE_NOOP("dayloom::PageLayout", "DEDUCTIBLE EXPENSES")));
    SetHeading(grid, 0, 37, text(options, QT_TRANSLATE_NOOP("dayloom::PageLayout", "NON-DEDUCTIBLE EXPENSES")));
    // The section heading rows 1, 17 and 37 are locked across the months; Recalculate skips them
    // as headings.
    for (int column = 1; column <= 12; ++column) {
        MarkReadOnly(grid, column, 1, white());
        MarkReadOnly(grid, column, 17, white());
        MarkReadOnly(grid, column, 37, white());
    }
    // Item rows must stay within the ranges Recalculate sums: income 2–14, deductible 18–34 and
    // non-deductible 38–88.
    fillColumn(grid, options, 0, 2, items::kYearlyIncome);
    fillColumn(grid, options, 0, 18, items::kYearlyDeductible);
    fillColumn(grid, options, 0, 38, items::kYearlyNonDeductible);

    // Column 13 holds the computed row totals, so it is locked over every item row.
    for (int row = 1; row <= 88; ++row) {
        MarkReadOnly(grid, 13, row, white());
    }
    yearlyReadOnlyRow(grid, options, 15, QT_TRANSLATE_NOOP("dayloom::PageLayout", "TOTAL INCOME"), Bold);
    yearlyReadOnlyRow(grid, options, 35, QT_TRANSLATE_NOOP("dayloom::PageLayout", "Total Deductible Expenses"), Bold);
    yearlyReadOnlyRow(grid, options, 89, QT_TRANSLATE_NOOP("dayloom::PageLayout", "Total Non-deductible Expenses"),
                      Bold);
    yearlyReadOnlyRow(grid, options, 91, QT_TRANSLATE_NOOP("dayloom::PageLayout", "TOTAL EXPENSES"), Bold);
    yearlyReadOnlyRow(grid, options, 93, QT_TRANSLATE_NOOP("dayloom::PageLayout", "Income Minus Expenses"), Bold);
    // Blank locked rows separate the totals.
    for (int row : {16, 36, 90, 92, 94, 98}) {
        yearlyReadOnlyRow(grid, options, row, "", NoStyle);
    }
    // Only January's beginning balance is typed in.
    SetReadOnlyText(grid, 0, 95, text(options, QT_TRANSLATE_NOOP("dayloom::PageLayout", "Beginning Balance")), white(),
                    CellAlignment::Left, Bold);
    // Recalculate reads (1, 95), January's cell, as the start of the running balance in row 96.
    for (int column = 2; column <= 13; ++column) {
        MarkReadOnly(grid, column, 95, white());
    }
    yearlyReadOnlyRow(grid, options, 96, QT_TRANSLATE_NOOP("dayloom::PageLayout", "Predicted Ending Balance"), NoStyle);
    // Actual Ending Balance leaves the months editable; only its TOTALS cell is locked.
    SetReadOnlyText(grid, 0, 97, text(options, QT_TRANSLATE_NOOP("dayloom::PageLayout", "Actual Ending Balance")),
                    white());
    MarkReadOnly(grid, 13, 97, white());

    for (int column = 1; column <= 13; ++column) {
        rightAlign(grid, column, 2, 98);
    }
    // This runs last, once every caption is in column 0, so the widest one is measured.
    fitItemColumn(grid, options);
}

void layOutSaveForReplacements(PageGrid &grid, const LayoutOptions &options)
{
    // Rows 0–1 carry the captions and rows 2–28 the items, with the totals below.
    setFrame(grid, 6, 37, {1, 2}, {0.3, 0.11, 0.18, 0.14, 0.13, 0.13});
    const char *const captions[] = {QT_TRANSLATE_NOOP("dayloom::PageLayout", "Item"),
                                    QT_TRANSLATE_NOOP("dayloom::PageLayout", "Remaining\rLife (Years)"),
                                    QT_TRANSLATE_NOOP("dayloom::PageLayout", "Current\rReplacement Cost"),
                                    QT_TRANSLATE_NOOP("dayloom::PageLayout", "Avg Inflation\rRate (%)"),
                                    QT_TRANSLATE_NOOP("dayloom::PageLayout", "Future\rCost"),
                                    QT_TRANSLATE_NOOP("dayloom::PageLayout", "Monthly\rSet-Aside")};
    // Each caption spans header rows 0 and 1.
    for (int column = 0; column < 6; ++column) {
        SetHeading(grid, column, 0, text(options, captions[column]));
        grid.mergeCells(column, 0, 1, 2);
    }
    fillColumn(grid, options, 0, 2, items::kReplacementItems);
    // Life, cost and rate are centred on item rows 2–28, the rows Recalculate reads.
    for (int column = 1; column <= 3; ++column) {
        for (int row = 2; row <= 28; ++row) {
            grid.setAlignment(column, row, CellAlignment::Centre);
        }
    }
    // The Totals heading spans columns 4–5 over row 29.
    SetHeading(grid, 4, 29, text(options, QT_TRANSLATE_NOOP("dayloom::PageLayout", "Totals")));
    grid.mergeCells(4, 29, 2, 1);
    for (int row = 1; row <= 36; ++row) {
        for (int column = 0; column < 6; ++column) {
            // Future cost and set-aside are locked on rows 1–36. Every column is also locked from
            // row 29 down, which holds the Totals heading and row 31's totals.
            if ((column == 4 || column == 5) || row >= 29) {
                MarkReadOnly(grid, column, row, white());
                grid.setAlignment(column, row, CellAlignment::Right);
            }
        }
    }
}

void layOutPersonalFinancialProfile(PageGrid &grid, const LayoutOptions &options)
{
    // The page has 19 rows: assets in columns 0–1, a narrow spacer column 2, and debts in columns
    // 3–5 as name, rate and balance.
    setFrame(grid, 6, 19, {1, 2}, {0.24, 0.22, 0.002, 0.24, 0.08, 0.21});
    SetHeading(grid, 0, 0, text(options, QT_TRANSLATE_NOOP("dayloom::PageLayout", "WHAT I OWN")));
    // WHAT I OWN spans the two asset columns; WHAT I OWE spans the three debt columns.
    grid.mergeCells(0, 0, 2, 1);
    SetHeading(grid, 3, 0, text(options, QT_TRANSLATE_NOOP("dayloom::PageLayout", "WHAT I OWE")));
    grid.mergeCells(3, 0, 3, 1);
    headings(grid, options, 1, 0,
             {QT_TRANSLATE_NOOP("dayloom::PageLayout", "Asset Name"),
              QT_TRANSLATE_NOOP("dayloom::PageLayout", "Current Value")});
    headings(grid, options, 1, 3,
             {QT_TRANSLATE_NOOP("dayloom::PageLayout", "Debt Name"), QT_TRANSLATE_NOOP("dayloom::PageLayout", "% Rate"),
              QT_TRANSLATE_NOOP("dayloom::PageLayout", "Current Balance")});
    fillColumn(grid, options, 0, 2, items::kAssets);
    // Default debts are editable text; Credit Cards (row 7) and Other Debts (row 13) are locked
    // bold captions merged across the debt columns.
    grid.setText(3, 2, itemText(options, QT_TRANSLATE_NOOP("dayloom::DefaultItems", "Mortgage")));
    grid.setText(3, 3, itemText(options, QT_TRANSLATE_NOOP("dayloom::DefaultItems", "Additional Real Estate Loan")));
    grid.setText(3, 4, itemText(options, QT_TRANSLATE_NOOP("dayloom::DefaultItems", "Car Loans")));
    SetReadOnlyText(grid, 3, 7, text(options, QT_TRANSLATE_NOOP("dayloom::PageLayout", "Credit Cards")), white(),
                    CellAlignment::Left, Bold);
    grid.mergeCells(3, 7, 3, 1);
    grid.setText(3, 8, itemText(options, QT_TRANSLATE_NOOP("dayloom::DefaultItems", "Visa card")));
    SetReadOnlyText(grid, 3, 13,
                    text(options, QT_TRANSLATE_NOOP("dayloom::PageLayout",
                                                    "Other Debts (student, personal, medical, legal, IRS, etc")),
                    white(), CellAlignment::Left, Bold);
    grid.mergeCells(3, 13, 3, 1);
    grid.setText(3, 14, itemText(options, QT_TRANSLATE_NOOP("dayloom::DefaultItems", "Student debt")));

    // Total Debts sits on row 17, one row above Total Assets and Net Worth on row 18, matching the
    // sums Recalculate takes.
    SetHeading(grid, 3, 17, text(options, QT_TRANSLATE_NOOP("dayloom::PageLayout", "Total Debts")));
    grid.mergeCells(3, 17, 2, 1);
    SetHeading(grid, 0, 18, text(options, QT_TRANSLATE_NOOP("dayloom::PageLayout", "Total Assets")));
    SetHeading(grid, 3, 18, text(options, QT_TRANSLATE_NOOP("dayloom::PageLayout", "Net Worth  (Assets less Debts)")));
    grid.mergeCells(3, 18, 2, 1);
    // The three computed cells are total debts, total assets and net worth, all locked and bold on
    // the heading colour.
    for (const QPoint computed : {QPoint(5, 17), QPoint(1, 18), QPoint(5, 18)}) {
        SetReadOnlyText(grid, computed.x(), computed.y(), QString(), headingColour(), CellAlignment::Right, Bold);
    }
    // Assets are right-aligned through their total in row 18, balances through row 17 and rates
    // through row 16.
    rightAlign(grid, 1, 2, 18);
    rightAlign(grid, 5, 2, 17);
    rightAlign(grid, 4, 2, 16);
}

void layOutSavings(PageGrid &grid, const LayoutOptions &options)
{
    // Rows 1–69 take DATE, SAVINGS and COMMENT in columns 0–2; the wide column 3 carries the Draw
    // Graph button at row 2.
    setFrame(grid, 4, 70, {0, 1}, {0.1, 0.1, 0.2, 0.4});
    headings(grid, options, 0, 0,
             {QT_TRANSLATE_NOOP("dayloom::PageLayout", "DATE"), QT_TRANSLATE_NOOP("dayloom::PageLayout", "SAVINGS"),
              QT_TRANSLATE_NOOP("dayloom::PageLayout", "COMMENT")});
    // Dates and amounts are right-aligned on data rows 1–69.
    rightAlign(grid, 0, 1, 69);
    rightAlign(grid, 1, 1, 69);
    grid.setCellButton(
        {3, 2, text(options, QT_TRANSLATE_NOOP("dayloom::PageLayout", "Draw Graph")), QSize(160, 20), drawGraphHint()});
}

} // namespace

namespace layout {

void layOutFinancePages(PageGrid &grid, tplantype kind, const LayoutOptions &options)
{
    // Other kinds leave the grid untouched here.
    switch (kind) {
    case cashbook:
        return layOutCashBook(grid, options);
    case monthlybudget:
        return layOutMonthlyBudget(grid, options);
    case yearlybudget:
        return layOutYearlyBudget(grid, options);
    case saveforreplacements:
        return layOutSaveForReplacements(grid, options);
    case personalfinancialprofile:
        return layOutPersonalFinancialProfile(grid, options);
    case savings:
        return layOutSavings(grid, options);
    default:
        return;
    }
}

} // namespace layout
} // namespace dayloom
