/*
 * Recomputes the derived cells of the finance pages and checks the remaining-life entry of the
 * save-for-replacements page. Recalculate wraps the grid in a Sheet, which reads cells through a
 * CellNumberReader for the locale and writes each value through formatMoney, then runs the routine
 * for the page kind. Routines read their own written totals back from the grid as operands of
 * later ones. A read that fails ends the routine, and the cells after it stay as they were.
 */
#include "finance.h"

#include "money.h"

#include <cmath>
#include <optional>

namespace dayloom {

namespace {

// Lives longer than this are compounded with pow: a year at a time would keep
// the program busy for ever on a life such as 2000000000 loaded from a file.
constexpr int kLongestYearByYearLife = 1000;

// Holds references to the grid and the locale, so it must not outlive either of them.
class Sheet {
public:
    Sheet(PageGrid &grid, const QLocale &locale) : m_grid(grid), m_locale(locale), m_reader(locale) {}

    bool isEmpty(int column, int row) const { return m_grid.text(column, row).isEmpty(); }
    std::optional<double> read(int column, int row) const { return m_reader.read(m_grid.text(column, row)); }
    void write(int column, int row, double value) { m_grid.setText(column, row, formatMoney(value, m_locale)); }
    void clear(int column, int row) { m_grid.setText(column, row, QString()); }

    double sumColumn(int column, int firstRow, int lastRow) const
    {
        double sum = 0;
        for (int row = firstRow; row <= lastRow; ++row) {
            sum += readForSum(column, row);
        }
        return sum;
    }
    double sumRow(int row, int firstColumn, int lastColumn) const
    {
        double sum = 0;
        for (int column = firstColumn; column <= lastColumn; ++column) {
            sum += readForSum(column, row);
        }
        return sum;
    }
    int lastRow() const { return m_grid.rowCount() - 1; }
    const PageGrid &grid() const { return m_grid; }

private:
    // Covered cells and unreadable text count as 0, so a stray word never stops a sum.
    double readForSum(int column, int row) const
    {
        if (m_grid.isCovered(column, row)) {
            return 0;
        }
        return read(column, row).value_or(0.0);
    }

    PageGrid &m_grid;
    const QLocale &m_locale;
    CellNumberReader m_reader;
};

// Each returns early, leaving the rest as it was, when a single reading fails.

void recalculateCashBook(Sheet &sheet)
{
    // Column 3 is income, 4 is expense and 5 is the balance; row 1's income cell holds the opening
    // balance, which is copied into the balance column.
    if (sheet.isEmpty(3, 1)) {
        sheet.clear(5, 1); // an old opening balance would run on below
    } else {
        const auto opening = sheet.read(3, 1);
        if (!opening) {
            return;
        }
        sheet.write(5, 1, *opening);
    }
    for (int row = 2; row <= sheet.lastRow(); ++row) {
        const bool balanceAbove = !sheet.isEmpty(5, row - 1);
        const bool entryHere = !sheet.isEmpty(3, row) || !sheet.isEmpty(4, row);
        const bool entryAbove = !sheet.isEmpty(3, row - 1) || !sheet.isEmpty(4, row - 1);
        if (balanceAbove && (entryHere || entryAbove)) {
            // An entry on this row, or the balance carried one row past the last entry.
            const auto previous = sheet.read(5, row - 1);
            const auto income = sheet.read(3, row);
            const auto expense = sheet.read(4, row);
            if (!previous || !income || !expense) {
                return;
            }
            // For example, a balance of 100 above, income 50 and expense 20 give 130.
            sheet.write(5, row, *previous + *income - *expense);
        } else {
            // Two empty rows end the balance column. Balances left below the
            // end (from a file or an earlier entry) would show stale sums, so
            // they go as well.
            if (balanceAbove) {
                sheet.clear(5, row - 1);
            }
            sheet.clear(5, row);
        }
    }
}

void recalculateMonthlyBudget(Sheet &sheet)
{
    // Each summed range stays clear of the totals in rows 22–28 of column 4, so no total counts
    // itself.
    sheet.write(4, 22, sheet.sumColumn(1, 1, 13));
    sheet.write(4, 23, sheet.sumColumn(1, 15, sheet.lastRow()));
    sheet.write(4, 24, sheet.sumColumn(4, 1, 20));
    const auto fixed = sheet.read(4, 23);
    const auto variable = sheet.read(4, 24);
    if (!fixed || !variable) {
        return;
    }
    sheet.write(4, 26, *fixed + *variable);
    const auto income = sheet.read(4, 22);
    const auto expenses = sheet.read(4, 26);
    if (!income || !expenses) {
        return;
    }
    sheet.write(4, 28, *income - *expenses);
}

void recalculateYearlyBudget(Sheet &sheet)
{
    const PageGrid &grid = sheet.grid();
    // Row totals go to column 13 before the column loop runs, so the TOTALS column sums fresh
    // values. Rows labelled by a heading, or read-only and blank, are skipped.
    for (int row = 1; row <= 88; ++row) {
        const CellKind kind = grid.kind(0, row);
        const bool blankLabel = kind == CellKind::ReadOnly && grid.text(0, row).trimmed().isEmpty();
        if (blankLabel || kind == CellKind::Heading) {
            continue;
        }
        sheet.write(13, row, sheet.sumRow(row, 1, 12));
    }
    // Income rows 2–14 total to row 15, deductible rows 18–34 to row 35, and non-deductible rows
    // 38–88 to row 89.
    for (int column = 1; column <= 13; ++column) {
        sheet.write(column, 15, sheet.sumColumn(column, 2, 14));
        sheet.write(column, 35, sheet.sumColumn(column, 18, 34));
        sheet.write(column, 89, sheet.sumColumn(column, 38, 88));
    }
    for (int column = 1; column <= 13; ++column) {
        const auto deductible = sheet.read(column, 35);
        const auto other = sheet.read(column, 89);
        if (!deductible || !other) {
            return;
        }
        sheet.write(column, 91, *deductible + *other);
    }
    for (int column = 1; column <= 13; ++column) {
        const auto income = sheet.read(column, 15);
        const auto expenses = sheet.read(column, 91);
        if (!income || !expenses) {
            return;
        }
        sheet.write(column, 93, *income - *expenses);
    }
    // Only January's beginning balance (1, 95) is read. Each month adds its net and writes the
    // running balance in row 96; for example, 1000 with nets of 200 and -50 gives 1200, then 1150.
    auto balance = sheet.read(1, 95);
    if (!balance) {
        return;
    }
    for (int column = 1; column <= 12; ++column) {
        const auto net = sheet.read(column, 93);
        if (!net) {
            return;
        }
        *balance += *net;
        sheet.write(column, 96, *balance);
    }
}

// QString::toInt ignores the locale, so "2.5" or a number beyond the int range gives no value.
std::optional<int> readWholeNumber(const QString &text)
{
    bool ok = false;
    const int value = withoutMarkup(text).trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// For example, 1000 at 5% over 2 years gives 1050, then 1102.5; zero or negative years return the
// cost unchanged.
double compound(double cost, double rate, int years)
{
    if (years > kLongestYearByYearLife) {
        return cost * std::pow(1 + rate / 100, years);
    }
    double future = cost;
    for (int year = 0; year < years; ++year) {
        future = future + rate / 100 * future;
    }
    return future;
}

void recalculateReplacements(Sheet &sheet)
{
    for (int row = 2; row <= 28; ++row) {
        // Column 1 is the life in whole years, column 2 the current cost and column 3 the
        // inflation rate; results go to columns 4 and 5.
        if (sheet.isEmpty(1, row) || sheet.isEmpty(2, row) || sheet.isEmpty(3, row)) {
            // Without all three amounts the row has no cost; an old one would
            // still count in the totals.
            sheet.clear(4, row);
            sheet.clear(5, row);
            continue;
        }
        const auto years = readWholeNumber(sheet.grid().text(1, row));
        const auto cost = sheet.read(2, row);
        const auto rate = sheet.read(3, row);
        if (!years || !cost || !rate) {
            return;
        }
        const double future = compound(*cost, *rate, *years);
        sheet.write(4, row, future);
        const auto life = sheet.read(1, row);
        if (!life) {
            return;
        }
        // For example, 3 years give 36 months, and a future cost of 1102.5 sets aside 30.625 a
        // month. A life of 0 gives 0 months, and the cell is cleared instead of dividing.
        const double months = std::nearbyint(*life * 12);
        if (months > 0) {
            sheet.write(5, row, future / months);
        } else {
            sheet.clear(5, row);
        }
    }
    sheet.write(4, 31, sheet.sumColumn(4, 2, 28));
    sheet.write(5, 31, sheet.sumColumn(5, 2, 29));
}

void recalculateFinancialProfile(Sheet &sheet)
{
    // Assets in column 1, rows 2–17, total to (1, 18); debts in column 5, rows 2–16, total to (5,
    // 17).
    sheet.write(1, 18, sheet.sumColumn(1, 2, 17));
    sheet.write(5, 17, sheet.sumColumn(5, 2, 16));
    const auto assets = sheet.read(1, 18);
    const auto debts = sheet.read(5, 17);
    if (!assets || !debts) {
        return;
    }
    sheet.write(5, 18, *assets - *debts);
}

} // namespace

void Recalculate(PageGrid &grid, tplantype kind, const QLocale &locale)
{
    if (grid.isUpdating()) {
        return;
    }
    Sheet sheet(grid, locale);
    // Savings pages have a layout but no computed cells, so they fall to the default case with
    // every other kind.
    switch (kind) {
    case cashbook:
        return recalculateCashBook(sheet);
    case monthlybudget:
        return recalculateMonthlyBudget(sheet);
    case yearlybudget:
        return recalculateYearlyBudget(sheet);
    case saveforreplacements:
        return recalculateReplacements(sheet);
    case personalfinancialprofile:
        return recalculateFinancialProfile(sheet);
    default:
        return;
    }
}

QString validateRemainingLife(const QString &text, const QLocale &locale)
{
    const auto value = readCellNumber(text, locale);
    if (!value || !std::isfinite(*value)) {
        return QString();
    }
    // Rounding is half to even, so "3.5" gives "4"; the result has no decimals.
    const double years = std::nearbyint(*value);
    if (years < 1) {
        return QString();
    }
    return QString::number(years, 'f', 0);
}

QString validatedCellText(tplantype kind, int column, int row, const QString &text, const QLocale &locale)
{
    // Only item rows of the life column are checked; rows 0 and 1 hold its merged heading.
    if (kind == saveforreplacements && column == 1 && row >= 2) {
        return validateRemainingLife(text, locale);
    }
    return text;
}

} // namespace dayloom
