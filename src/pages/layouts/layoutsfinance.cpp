// Layouts of the finance pages; their computed cells are filled by Recalculate.

#include "defaultitems.h"
#include "layoutsupport.h"

#include <pages/cellrules.h>

namespace dayloom {

using namespace layout;

namespace {

void rightAlign(PageGrid &grid, int column, int firstRow, int lastRow)
{
    for (int row = firstRow; row <= lastRow; ++row) {
        grid.setAlignment(column, row, CellAlignment::Right);
    }
}

void layOutCashBook(PageGrid &grid)
{
    setFrame(grid, 6, 37, {3, 1}, {0.12, 0.32, 0.15, 0.1, 0.1, 0.2});
    grid.setTabDirection(TabDirection::Across);
    headings(grid, 0, 0, {"DATE", "PARTICULARS", "TO", "INCOME", "EXPENSE", "BALANCE"});
    SetReadOnlyText(grid, 1, 1, QStringLiteral("Opening Balance (as income)"), white());
    MarkReadOnly(grid, 2, 1);
    MarkReadOnly(grid, 4, 1);
    for (int row = 0; row < grid.rowCount(); ++row) {
        MarkReadOnly(grid, 5, row, white());
    }
    for (int column = 3; column <= 5; ++column) {
        rightAlign(grid, column, 0, grid.rowCount() - 1);
    }
}

void layOutMonthlyBudget(PageGrid &grid)
{
    setFrame(grid, 5, 37, {1, 1}, {0.34, 0.15, 0.005, 0.34, 0.15});
    headings(grid, 0, 0, {"INCOME", "Amount", "", "VARIABLE EXPENSES", "Amount"});
    fillColumn(grid, 0, 1, items::kMonthlyIncome);
    SetHeading(grid, 0, 14, QStringLiteral("FIXED EXPENSES"));
    for (int column = 1; column <= 4; ++column) {
        MarkReadOnly(grid, column, 14);
    }
    fillColumn(grid, 0, 15, items::kMonthlyFixed);
    fillColumn(grid, 3, 1, items::kMonthlyVariable);

    SetHeading(grid, 3, 21, QStringLiteral("TOTALS"));
    grid.mergeCells(3, 21, 2, 1);
    for (int row = 22; row <= 28; ++row) {
        MarkReadOnly(grid, 3, row, white());
        MarkReadOnly(grid, 4, row, white());
    }
    const std::pair<int, const char *> totals[] = {{22, "Income"},
                                                   {23, "Fixed Expenses"},
                                                   {24, "Variable Expenses"},
                                                   {26, "Total Expenses"},
                                                   {28, "Disposable Income"}};
    for (const auto &[row, caption] : totals) {
        SetReadOnlyText(grid, 3, row, QString::fromUtf8(caption), white());
    }
    grid.setFontStyle(3, 28, Bold);
    grid.setFontStyle(4, 28, Bold);
    spacerColumn(grid, 2);
    rightAlign(grid, 1, 1, 36);
    rightAlign(grid, 4, 1, 36);
}

// A labelled row of the yearly budget: read-only caption, read-only month cells.
void yearlyReadOnlyRow(PageGrid &grid, int row, const char *caption, FontStyle style, int lastColumn = 13)
{
    SetReadOnlyText(grid, 0, row, QString::fromUtf8(caption), white(), CellAlignment::Left, style);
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
    grid.setPixelWidth(0, std::max(kDesigned, widest + kCellRoom));
}

void layOutYearlyBudget(PageGrid &grid, const LayoutOptions &options)
{
    grid.setColumnCount(14);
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
        SetHeading(grid, month, 0, options.locale.standaloneMonthName(month, QLocale::ShortFormat), Bold,
                   options.themeActive ? QColor() : headingColour());
    }
    SetHeading(grid, 13, 0, QStringLiteral("TOTALS"));

    SetHeading(grid, 0, 1, QStringLiteral("INCOME"));
    SetHeading(grid, 0, 17, QStringLiteral("DEDUCTIBLE EXPENSES"));
    SetHeading(grid, 0, 37, QStringLiteral("NON-DEDUCTIBLE EXPENSES"));
    for (int column = 1; column <= 12; ++column) {
        MarkReadOnly(grid, column, 1, white());
        MarkReadOnly(grid, column, 17, white());
        MarkReadOnly(grid, column, 37, white());
    }
    fillColumn(grid, 0, 2, items::kYearlyIncome);
    fillColumn(grid, 0, 18, items::kYearlyDeductible);
    fillColumn(grid, 0, 38, items::kYearlyNonDeductible);

    for (int row = 1; row <= 88; ++row) {
        MarkReadOnly(grid, 13, row, white());
    }
    yearlyReadOnlyRow(grid, 15, "TOTAL INCOME", Bold);
    yearlyReadOnlyRow(grid, 35, "Total Deductible Expenses", Bold);
    yearlyReadOnlyRow(grid, 89, "Total Non-deductible Expenses", Bold);
    yearlyReadOnlyRow(grid, 91, "TOTAL EXPENSES", Bold);
    yearlyReadOnlyRow(grid, 93, "Income Minus Expenses", Bold);
    for (int row : {16, 36, 90, 92, 94, 98}) {
        yearlyReadOnlyRow(grid, row, "", NoStyle);
    }
    // Only January's beginning balance is typed in.
    SetReadOnlyText(grid, 0, 95, QStringLiteral("Beginning Balance"), white(), CellAlignment::Left, Bold);
    for (int column = 2; column <= 13; ++column) {
        MarkReadOnly(grid, column, 95, white());
    }
    yearlyReadOnlyRow(grid, 96, "Predicted Ending Balance", NoStyle);
    SetReadOnlyText(grid, 0, 97, QStringLiteral("Actual Ending Balance"), white());
    MarkReadOnly(grid, 13, 97, white());

    for (int column = 1; column <= 13; ++column) {
        rightAlign(grid, column, 2, 98);
    }
    fitItemColumn(grid, options);
}

void layOutSaveForReplacements(PageGrid &grid)
{
    setFrame(grid, 6, 37, {1, 2}, {0.3, 0.11, 0.18, 0.14, 0.13, 0.13});
    const char *const captions[] = {
        "Item",         "Remaining\rLife (Years)", "Current\rReplacement Cost", "Avg Inflation\rRate (%)",
        "Future\rCost", "Monthly\rSet-Aside"};
    for (int column = 0; column < 6; ++column) {
        SetHeading(grid, column, 0, QString::fromUtf8(captions[column]));
        grid.mergeCells(column, 0, 1, 2);
    }
    fillColumn(grid, 0, 2, items::kReplacementItems);
    for (int column = 1; column <= 3; ++column) {
        for (int row = 2; row <= 28; ++row) {
            grid.setAlignment(column, row, CellAlignment::Centre);
        }
    }
    SetHeading(grid, 4, 29, QStringLiteral("Totals"));
    grid.mergeCells(4, 29, 2, 1);
    for (int row = 1; row <= 36; ++row) {
        for (int column = 0; column < 6; ++column) {
            if ((column == 4 || column == 5) || row >= 29) {
                MarkReadOnly(grid, column, row, white());
                grid.setAlignment(column, row, CellAlignment::Right);
            }
        }
    }
}

void layOutPersonalFinancialProfile(PageGrid &grid)
{
    setFrame(grid, 6, 19, {1, 2}, {0.24, 0.22, 0.002, 0.24, 0.08, 0.21});
    SetHeading(grid, 0, 0, QStringLiteral("WHAT I OWN"));
    grid.mergeCells(0, 0, 2, 1);
    SetHeading(grid, 3, 0, QStringLiteral("WHAT I OWE"));
    grid.mergeCells(3, 0, 3, 1);
    headings(grid, 1, 0, {"Asset Name", "Current Value"});
    headings(grid, 1, 3, {"Debt Name", "% Rate", "Current Balance"});
    fillColumn(grid, 0, 2, items::kAssets);
    grid.setText(3, 2, QStringLiteral("Mortgage"));
    grid.setText(3, 3, QStringLiteral("Additional Real Estate Loan"));
    grid.setText(3, 4, QStringLiteral("Car Loans"));
    SetReadOnlyText(grid, 3, 7, QStringLiteral("Credit Cards"), white(), CellAlignment::Left, Bold);
    grid.mergeCells(3, 7, 3, 1);
    grid.setText(3, 8, QStringLiteral("Visa card"));
    SetReadOnlyText(grid, 3, 13, QStringLiteral("Other Debts (student, personal, medical, legal, IRS, etc"), white(),
                    CellAlignment::Left, Bold);
    grid.mergeCells(3, 13, 3, 1);
    grid.setText(3, 14, QStringLiteral("Student debt"));

    SetHeading(grid, 3, 17, QStringLiteral("Total Debts"));
    grid.mergeCells(3, 17, 2, 1);
    SetHeading(grid, 0, 18, QStringLiteral("Total Assets"));
    SetHeading(grid, 3, 18, QStringLiteral("Net Worth  (Assets less Debts)"));
    grid.mergeCells(3, 18, 2, 1);
    for (const QPoint computed : {QPoint(5, 17), QPoint(1, 18), QPoint(5, 18)}) {
        SetReadOnlyText(grid, computed.x(), computed.y(), QString(), headingColour(), CellAlignment::Right, Bold);
    }
    rightAlign(grid, 1, 2, 18);
    rightAlign(grid, 5, 2, 17);
    rightAlign(grid, 4, 2, 16);
}

void layOutSavings(PageGrid &grid)
{
    setFrame(grid, 4, 70, {0, 1}, {0.1, 0.1, 0.2, 0.4});
    headings(grid, 0, 0, {"DATE", "SAVINGS", "COMMENT"});
    rightAlign(grid, 0, 1, 69);
    rightAlign(grid, 1, 1, 69);
    grid.setCellButton({3, 2, QStringLiteral("Draw Graph"), QSize(160, 20), drawGraphHint()});
}

} // namespace

namespace layout {

void layOutFinancePages(PageGrid &grid, tplantype kind, const LayoutOptions &options)
{
    switch (kind) {
    case cashbook:
        return layOutCashBook(grid);
    case monthlybudget:
        return layOutMonthlyBudget(grid);
    case yearlybudget:
        return layOutYearlyBudget(grid, options);
    case saveforreplacements:
        return layOutSaveForReplacements(grid);
    case personalfinancialprofile:
        return layOutPersonalFinancialProfile(grid);
    case savings:
        return layOutSavings(grid);
    default:
        return;
    }
}

} // namespace layout
} // namespace dayloom
