// Layouts of the home, goals and records pages.

#include "defaultitems.h"
#include "layoutsupport.h"

namespace dayloom {

using namespace layout;

namespace {

// Lays out one column of 37 rows with the cursor starting on row 1; the five captions are stacked
// in that column at rows 0, 5, 7, 9 and 11, since SetHeading takes the column first and then the
// row.
void layOutPersonalGoals(PageGrid &grid, const LayoutOptions &options)
{
    setFrame(grid, 1, 37, {0, 1}, {0.99});
    SetHeading(grid, 0, 0, text(options, QT_TRANSLATE_NOOP("dayloom::PageLayout", "GOAL")));
    SetHeading(grid, 0, 5, text(options, QT_TRANSLATE_NOOP("dayloom::PageLayout", "DATE BEGUN")));
    SetHeading(grid, 0, 7, text(options, QT_TRANSLATE_NOOP("dayloom::PageLayout", "TARGET DATE")));
    SetHeading(grid, 0, 9, text(options, QT_TRANSLATE_NOOP("dayloom::PageLayout", "ACTUAL DATE")));
    SetHeading(grid, 0, 11, text(options, QT_TRANSLATE_NOOP("dayloom::PageLayout", "STEPS")));
}

void layOutClassifyRoutineTasks(PageGrid &grid, const LayoutOptions &options)
{
    // The six fractions add up to 0.99: two wide task columns, then four narrow period columns of
    // 0.05 each.
    setFrame(grid, 6, 37, {0, 1}, {0.34, 0.45, 0.05, 0.05, 0.05, 0.05});
    // headings takes the row before the first column, the reverse of SetHeading. Here it fills row
    // 0 from column 0 across all six columns, one caption to a column.
    headings(grid, options, 0, 0,
             {QT_TRANSLATE_NOOP("dayloom::PageLayout", "DAILY TASKS"),
              QT_TRANSLATE_NOOP("dayloom::PageLayout", "LONG TERM TASKS"),
              QT_TRANSLATE_NOOP("dayloom::PageLayout", "1M"), QT_TRANSLATE_NOOP("dayloom::PageLayout", "2M"),
              QT_TRANSLATE_NOOP("dayloom::PageLayout", "6M"), QT_TRANSLATE_NOOP("dayloom::PageLayout", "12M")});
    // Puts a second caption in column 0 at row 14, so the daily list above it has rows 1 to 13.
    SetHeading(grid, 0, 14, text(options, QT_TRANSLATE_NOOP("dayloom::PageLayout", "WEEKLY TASKS")));
    // Columns 2 to 5 are exactly the 1M, 2M, 6M and 12M columns, so each period column takes check
    // marks.
    for (int column = 2; column <= 5; ++column) {
        checkColumn(grid, column);
    }
}

void layOutActionPlan(PageGrid &grid, const LayoutOptions &options)
{
    setFrame(grid, 2, 37, {0, 1}, {0.94, 0.05});
    headings(grid, options, 0, 0, {QT_TRANSLATE_NOOP("dayloom::PageLayout", "ACTIVITY"), kTick});
    checkColumn(grid, 1);
}

void layOutTravelChecklist(PageGrid &grid, const LayoutOptions &options)
{
    // There are two list pairs, columns 0–1 and 3–4, with column 2 as the spacer between them.
    // Each pair is an item column followed by a tick column.
    setFrame(grid, 5, 37, {0, 1}, {0.42, 0.05, 0.05, 0.42, 0.05});
    headings(grid, options, 0, 0, {QT_TRANSLATE_NOOP("dayloom::PageLayout", "CLOTHES"), kTick});
    headings(grid, options, 0, 3, {QT_TRANSLATE_NOOP("dayloom::PageLayout", "OTHER"), kTick});
    // The toiletries list starts lower in the left pair, so kTravelClothes must fit in rows 1 to
    // 20. fillColumn runs after the headings, so any extra items would overwrite this caption.
    headings(grid, options, 21, 0, {QT_TRANSLATE_NOOP("dayloom::PageLayout", "TOILETRIES"), kTick});
    headings(grid, options, 26, 3, {QT_TRANSLATE_NOOP("dayloom::PageLayout", "TRAVEL"), kTick});
    checkColumn(grid, 1);
    checkColumn(grid, 4);
    spacerColumn(grid, 2);
    // Each list starts one row below its caption: clothes at row 1 below row 0, toiletries at row
    // 22 below 21, travel items at row 27 below 26.
    fillColumn(grid, options, 0, 1, items::kTravelClothes);
    fillColumn(grid, options, 3, 1, items::kTravelOther);
    fillColumn(grid, options, 0, 22, items::kTravelToiletries);
    fillColumn(grid, options, 3, 27, items::kTravelTravel);
}

void layOutFamilyProfile(PageGrid &grid, const LayoutOptions &options)
{
    // Two columns of 74 rows, with the cursor starting in column 1 of row 0, the first Name value
    // cell.
    setFrame(grid, 2, 74, {1, 0}, {0.2, 0.79});
    // There are twelve blocks of six rows, covering rows 0 to 71. Block 3, for example, starts at
    // row 18: Name is on row 18, Date of Birth on 19, and rows 20 to 23 are merged.
    for (int block = 0; block < 12; ++block) {
        const int row = 6 * block;
        SetReadOnlyText(grid, 0, row, text(options, QT_TRANSLATE_NOOP("dayloom::PageLayout", "Name")), white());
        // Only the Name value cell is whitened, so it matches the label beside it; the Date of
        // Birth value cell keeps the default background.
        grid.setBackground(1, row, white());
        SetReadOnlyText(grid, 0, row + 1, text(options, QT_TRANSLATE_NOOP("dayloom::PageLayout", "Date of Birth")),
                        white());
        // The last four rows of each block are each merged across both columns, giving wide
        // free-text lines.
        for (int r = row + 2; r <= row + 5; ++r) {
            grid.mergeCells(0, r, 2, 1);
        }
    }
    // The last row of the grid is merged the same way. It lies outside the twelve blocks.
    grid.mergeCells(0, 73, 2, 1);
}

void layOutEntertainingPlanner(PageGrid &grid, const LayoutOptions &options)
{
    // Six columns with the cursor starting in column 1 of row 0, which is the value cell next to
    // the "Date:" label.
    setFrame(grid, 6, 37, {1, 0}, {0.15, 0.17, 0.15, 0.15, 0.2, 0.15});
    const char *const labels[] = {QT_TRANSLATE_NOOP("dayloom::PageLayout", "Date:"),
                                  QT_TRANSLATE_NOOP("dayloom::PageLayout", "Time:"),
                                  QT_TRANSLATE_NOOP("dayloom::PageLayout", "Total Number:"),
                                  QT_TRANSLATE_NOOP("dayloom::PageLayout", "Special Diets:")};
    // Rows 0 to 3 each get one label in column 0, in the order of the array.
    for (int row = 0; row < 4; ++row) {
        SetReadOnlyText(grid, 0, row, text(options, labels[row]), white());
    }
    SetReadOnlyText(grid, 2, 0, text(options, QT_TRANSLATE_NOOP("dayloom::PageLayout", "Visitors")), white());
    // Columns 3 to 5 of row 0 are merged into one entry cell after the "Visitors" label in column
    // 2.
    grid.mergeCells(3, 0, 3, 1);
    // On rows 1 to 3, columns 2 to 5 are merged into one cell. Those rows therefore have a label,
    // a value cell and a wide remainder.
    for (int row = 1; row <= 3; ++row) {
        grid.mergeCells(2, row, 4, 1);
    }
    // From row 4 down, columns 0 to 3 are merged. Captions written into column 0 then span the
    // dish name area, and columns 4 and 5 stay separate for serving dish and cook time.
    for (int row = 4; row <= 36; ++row) {
        grid.mergeCells(0, row, 4, 1);
    }
    // Row 4 carries both column captions and the first course caption, which makes it the header
    // row of the menu.
    SetReadOnlyText(grid, 4, 4, text(options, QT_TRANSLATE_NOOP("dayloom::PageLayout", "Serving Dish")), white());
    SetReadOnlyText(grid, 5, 4, text(options, QT_TRANSLATE_NOOP("dayloom::PageLayout", "Cook Time")), white());
    // Each pair holds the row of a course caption. Rows between captions are left empty for
    // dishes; for example, rows 10 to 24 are for main courses.
    const std::pair<int, const char *> courses[] = {{4, QT_TRANSLATE_NOOP("dayloom::PageLayout", "SNACK TRAY/STARTER")},
                                                    {9, QT_TRANSLATE_NOOP("dayloom::PageLayout", "MAIN COURSE")},
                                                    {25, QT_TRANSLATE_NOOP("dayloom::PageLayout", "DESSERT")},
                                                    {31, QT_TRANSLATE_NOOP("dayloom::PageLayout", "EXTRAS")}};
    for (const auto &[row, caption] : courses) {
        SetReadOnlyText(grid, 0, row, text(options, caption), white(), CellAlignment::Left, Bold);
    }
}

void layOutShoppingList(PageGrid &grid, const LayoutOptions &options)
{
    // Three columns of 39 rows. Each column holds several categories stacked top to bottom, and
    // the rows between captions are for entries.
    setFrame(grid, 3, 39, {0, 1}, {0.33, 0.33, 0.32});
    const struct {
        int column;
        int row;
        const char *text;
    } categories[] = {
        {0, 0, QT_TRANSLATE_NOOP("dayloom::PageLayout", "Fresh Fruit & Veg")},
        {0, 16, QT_TRANSLATE_NOOP("dayloom::PageLayout", "Dairy, Eggs & Chilled")},
        {0, 28, QT_TRANSLATE_NOOP("dayloom::PageLayout", "Fresh Meat & Fish")},
        {1, 0, QT_TRANSLATE_NOOP("dayloom::PageLayout", "Food Cupboard")},
        {1, 14, QT_TRANSLATE_NOOP("dayloom::PageLayout", "Baking Ingredients")},
        {1, 22, QT_TRANSLATE_NOOP("dayloom::PageLayout", "Biscuits & Cereal")},
        {1, 29, QT_TRANSLATE_NOOP("dayloom::PageLayout", "Bakery")},
        {1, 34, QT_TRANSLATE_NOOP("dayloom::PageLayout", "Garden")},
        {2, 0, QT_TRANSLATE_NOOP("dayloom::PageLayout", "Frozen")},
        {2, 8, QT_TRANSLATE_NOOP("dayloom::PageLayout", "Drink")},
        {2, 16, QT_TRANSLATE_NOOP("dayloom::PageLayout", "Laundry & Cleaning")},
        {2, 22, QT_TRANSLATE_NOOP("dayloom::PageLayout", "Toiletries")},
        {2, 28, QT_TRANSLATE_NOOP("dayloom::PageLayout", "Home")},
        {2, 34, QT_TRANSLATE_NOOP("dayloom::PageLayout", "Medicines")},
    };
    // Each category caption is written at its own column and row. The struct keeps the column
    // before the row, matching SetHeading.
    for (const auto &category : categories) {
        SetHeading(grid, category.column, category.row, text(options, category.text));
    }
}

void layOutCardInfo(PageGrid &grid, const LayoutOptions &options)
{
    setFrame(grid, 8, 100, {0, 1}, {0.14, 0.11, 0.12, 0.11, 0.14, 0.15, 0.11, 0.11});
    // Tab moves across a row instead of down a column, so one card's fields are filled in left to
    // right.
    grid.setLinkDisplay(true);
    grid.setTabDirection(TabDirection::Across);
    headings(grid, options, 0, 0,
             {QT_TRANSLATE_NOOP("dayloom::PageLayout", "Card Number"),
              QT_TRANSLATE_NOOP("dayloom::PageLayout", "Expiry Date"),
              QT_TRANSLATE_NOOP("dayloom::PageLayout", "Account Number"),
              QT_TRANSLATE_NOOP("dayloom::PageLayout", "Routing Number"),
              QT_TRANSLATE_NOOP("dayloom::PageLayout", "Account Holder"),
              QT_TRANSLATE_NOOP("dayloom::PageLayout", "Address"), QT_TRANSLATE_NOOP("dayloom::PageLayout", "Website"),
              QT_TRANSLATE_NOOP("dayloom::PageLayout", "Contact Phone #")});
    // Row 1 holds a sample card. Only the address goes through itemText, so it is the only sample
    // value translated when options.translated is set. Columns 2 and 3 stay empty.
    grid.setText(0, 1, QStringLiteral("1234 567890 12345"));
    grid.setText(1, 1, QStringLiteral("01-01-2030"));
    grid.setText(4, 1, QStringLiteral("Chase MasterCard"));
    grid.setText(5, 1,
                 itemText(options, QT_TRANSLATE_NOOP("dayloom::DefaultItems", "123 Main St, The City, The Country")));
    grid.setText(6, 1, QStringLiteral("https://www.chase.com"));
    grid.setText(7, 1, QStringLiteral("1-234-567-8901"));
}

void layOutMaintenanceTasks(PageGrid &grid, const LayoutOptions &options)
{
    setFrame(grid, 3, 37, {0, 1}, {0.6, 0.34, 0.05});
    // Tab moves across, so a task, what to buy for it and its tick are entered in sequence.
    grid.setTabDirection(TabDirection::Across);
    headings(
        grid, options, 0, 0,
        {QT_TRANSLATE_NOOP("dayloom::PageLayout", "TASK"), QT_TRANSLATE_NOOP("dayloom::PageLayout", "TO BUY"), kTick});
    checkColumn(grid, 2);
}

void layOutMaintenancePlan(PageGrid &grid, const LayoutOptions &options)
{
    setFrame(grid, 3, 63, {0, 1}, {0.69, 0.15, 0.15});
    grid.setTabDirection(TabDirection::Across);
    headings(grid, options, 0, 0,
             {QT_TRANSLATE_NOOP("dayloom::PageLayout", "Monthly or As Needed"),
              QT_TRANSLATE_NOOP("dayloom::PageLayout", "Last Done Date"),
              QT_TRANSLATE_NOOP("dayloom::PageLayout", "Scheduled Date")});
    // Each pair holds the row of a section caption. The monthly block above them starts with the
    // column headings on row 0.
    const std::pair<int, const char *> sections[] = {{20, QT_TRANSLATE_NOOP("dayloom::PageLayout", "Every 6 Months")},
                                                     {32, QT_TRANSLATE_NOOP("dayloom::PageLayout", "Every Spring")},
                                                     {42, QT_TRANSLATE_NOOP("dayloom::PageLayout", "Every Fall")},
                                                     {55, QT_TRANSLATE_NOOP("dayloom::PageLayout", "Annually")}};
    for (const auto &[row, caption] : sections) {
        // The two empty captions go to columns 1 and 2, so the section row spans all three columns
        // the way the top heading row does.
        headings(grid, options, row, 0, {caption, "", ""});
    }
    // Each list starts at a fixed row, and later calls overwrite earlier ones. kMaintenanceFall1
    // must therefore hold at most two items, because kMaintenanceFall2 starts at row 45.
    fillColumn(grid, options, 0, 1, items::kMaintenanceMonthly1);
    fillColumn(grid, options, 0, 5, items::kMaintenanceMonthly2);
    fillColumn(grid, options, 0, 9, items::kMaintenanceMonthly3);
    fillColumn(grid, options, 0, 21, items::kMaintenanceSixMonths1);
    fillColumn(grid, options, 0, 27, items::kMaintenanceSixMonths2);
    fillColumn(grid, options, 0, 33, items::kMaintenanceSpring);
    fillColumn(grid, options, 0, 43, items::kMaintenanceFall1);
    fillColumn(grid, options, 0, 45, items::kMaintenanceFall2);
    fillColumn(grid, options, 0, 56, items::kMaintenanceAnnually);
}

void layOutVisitors(PageGrid &grid, const LayoutOptions &options, bool overnight)
{
    // The spacer column 2 gets only 0.002 of the width, so the two list pairs nearly touch. Each
    // pair is an item column plus a 0.05 tick column.
    setFrame(grid, 5, 37, {0, 1}, {0.445, 0.05, 0.002, 0.445, 0.05});
    headings(grid, options, 0, 0, {QT_TRANSLATE_NOOP("dayloom::PageLayout", "CLEANING"), kTick});
    SetHeading(grid, 3, 0,
               overnight ? text(options, QT_TRANSLATE_NOOP("dayloom::PageLayout", "BEDROOM PREPARATION"))
                         : text(options, QT_TRANSLATE_NOOP("dayloom::PageLayout", "MEAL PREPARATION")));
    // The tick caption is passed as UTF-8 directly instead of through text(), so it is the same in
    // every language.
    SetHeading(grid, 4, 0, QString::fromUtf8(kTick));
    headings(grid, options, 24, 3, {QT_TRANSLATE_NOOP("dayloom::PageLayout", "OTHER"), kTick});
    checkColumn(grid, 1);
    checkColumn(grid, 4);
    spacerColumn(grid, 2);
    fillColumn(grid, options, 0, 1, items::kCleaningList);
    // The flag switches only the column 3 lists and caption. The cleaning list and the OTHER
    // caption at row 24 are the same for both kinds, and both OTHER lists start at row 25 below
    // that caption.
    if (overnight) {
        fillColumn(grid, options, 3, 1, items::kBedroomPreparation);
        fillColumn(grid, options, 3, 25, items::kOvernightOther);
    } else {
        fillColumn(grid, options, 3, 1, items::kMealPreparation);
        fillColumn(grid, options, 3, 25, items::kVisitorsOther);
    }
}

void layOutFreezerList(PageGrid &grid, const LayoutOptions &options)
{
    // Two groups of three columns each (item, amount, date), separated by the narrow spacer at
    // column 3.
    setFrame(grid, 7, 37, {0, 1}, {0.33, 0.08, 0.08, 0.002, 0.33, 0.08, 0.08});
    headings(grid, options, 0, 0,
             {QT_TRANSLATE_NOOP("dayloom::PageLayout", "MEAT (Entertaining)"),
              QT_TRANSLATE_NOOP("dayloom::PageLayout", "Weight"), QT_TRANSLATE_NOOP("dayloom::PageLayout", "Date")});
    headings(grid, options, 0, 4,
             {QT_TRANSLATE_NOOP("dayloom::PageLayout", "EVERYDAY FOOD"),
              QT_TRANSLATE_NOOP("dayloom::PageLayout", "Size"), QT_TRANSLATE_NOOP("dayloom::PageLayout", "Date")});
    // The savoury and sweet sections start lower in the left group, at rows 10 and 21. The right
    // group holds a single section from row 0.
    headings(grid, options, 10, 0,
             {QT_TRANSLATE_NOOP("dayloom::PageLayout", "SAVOURY (Entertaining)"),
              QT_TRANSLATE_NOOP("dayloom::PageLayout", "Size"), QT_TRANSLATE_NOOP("dayloom::PageLayout", "Date")});
    headings(grid, options, 21, 0,
             {QT_TRANSLATE_NOOP("dayloom::PageLayout", "SWEET (Entertaining)"),
              QT_TRANSLATE_NOOP("dayloom::PageLayout", "Size"), QT_TRANSLATE_NOOP("dayloom::PageLayout", "Date")});
    spacerColumn(grid, 3);
}

void layOutToDoList(PageGrid &grid, const LayoutOptions &options)
{
    setFrame(grid, 3, 37, {0, 1}, {0.89, 0.05, 0.05});
    // Two tick columns follow the task column, and each takes check marks.
    headings(grid, options, 0, 0, {QT_TRANSLATE_NOOP("dayloom::PageLayout", "TO DO LIST"), kTick, kTick});
    checkColumn(grid, 1);
    checkColumn(grid, 2);
}

void layOutNotesPage(PageGrid &grid, const LayoutOptions &options)
{
    setFrame(grid, 2, 37, {0, 1}, {0.94, 0.05});
    headings(grid, options, 0, 0, {QT_TRANSLATE_NOOP("dayloom::PageLayout", "NOTES"), kTick});
    checkColumn(grid, 1);
}

} // namespace

namespace layout {

// Picks the layout function for kind. The two visitor kinds share one function and differ only by
// the overnight flag. Any other kind returns without touching the grid, so the grid stays as the
// caller left it.
void layOutHomePages(PageGrid &grid, tplantype kind, const LayoutOptions &options)
{
    switch (kind) {
    case personalgoals:
        return layOutPersonalGoals(grid, options);
    case classifyroutinetasks:
        return layOutClassifyRoutineTasks(grid, options);
    case actionplan:
        return layOutActionPlan(grid, options);
    case travelchecklist:
        return layOutTravelChecklist(grid, options);
    case familyprofile:
        return layOutFamilyProfile(grid, options);
    case entertainingplanner:
        return layOutEntertainingPlanner(grid, options);
    case shoppinglist:
        return layOutShoppingList(grid, options);
    case cardinfo:
        return layOutCardInfo(grid, options);
    case maintenancetasks:
        return layOutMaintenanceTasks(grid, options);
    case maintenanceplan:
        return layOutMaintenancePlan(grid, options);
    case prepareforvisitors:
        return layOutVisitors(grid, options, false);
    case prepareforovernightvisitors:
        return layOutVisitors(grid, options, true);
    case freezerlist:
        return layOutFreezerList(grid, options);
    case todolist:
        return layOutToDoList(grid, options);
    case notespage:
        return layOutNotesPage(grid, options);
    default:
        return;
    }
}

} // namespace layout
} // namespace dayloom
