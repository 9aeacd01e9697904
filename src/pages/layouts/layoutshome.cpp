// Layouts of the home, goals and records pages.

#include "defaultitems.h"
#include "layoutsupport.h"

namespace dayloom {

using namespace layout;

namespace {

void layOutPersonalGoals(PageGrid &grid)
{
    setFrame(grid, 1, 37, {0, 1}, {0.99});
    SetHeading(grid, 0, 0, QStringLiteral("GOAL"));
    SetHeading(grid, 0, 5, QStringLiteral("DATE BEGUN"));
    SetHeading(grid, 0, 7, QStringLiteral("TARGET DATE"));
    SetHeading(grid, 0, 9, QStringLiteral("ACTUAL DATE"));
    SetHeading(grid, 0, 11, QStringLiteral("STEPS"));
}

void layOutClassifyRoutineTasks(PageGrid &grid)
{
    setFrame(grid, 6, 37, {0, 1}, {0.34, 0.45, 0.05, 0.05, 0.05, 0.05});
    headings(grid, 0, 0, {"DAILY TASKS", "LONG TERM TASKS", "1M", "2M", "6M", "12M"});
    SetHeading(grid, 0, 14, QStringLiteral("WEEKLY TASKS"));
    for (int column = 2; column <= 5; ++column) {
        checkColumn(grid, column);
    }
}

void layOutActionPlan(PageGrid &grid)
{
    setFrame(grid, 2, 37, {0, 1}, {0.94, 0.05});
    headings(grid, 0, 0, {"ACTIVITY", kTick});
    checkColumn(grid, 1);
}

void layOutTravelChecklist(PageGrid &grid)
{
    setFrame(grid, 5, 37, {0, 1}, {0.42, 0.05, 0.05, 0.42, 0.05});
    headings(grid, 0, 0, {"CLOTHES", kTick});
    headings(grid, 0, 3, {"OTHER", kTick});
    headings(grid, 21, 0, {"TOILETRIES", kTick});
    headings(grid, 26, 3, {"TRAVEL", kTick});
    checkColumn(grid, 1);
    checkColumn(grid, 4);
    spacerColumn(grid, 2);
    fillColumn(grid, 0, 1, items::kTravelClothes);
    fillColumn(grid, 3, 1, items::kTravelOther);
    fillColumn(grid, 0, 22, items::kTravelToiletries);
    fillColumn(grid, 3, 27, items::kTravelTravel);
}

void layOutFamilyProfile(PageGrid &grid)
{
    setFrame(grid, 2, 74, {1, 0}, {0.2, 0.79});
    for (int block = 0; block < 12; ++block) {
        const int row = 6 * block;
        SetReadOnlyText(grid, 0, row, QStringLiteral("Name"), white());
        grid.setBackground(1, row, white());
        SetReadOnlyText(grid, 0, row + 1, QStringLiteral("Date of Birth"), white());
        for (int r = row + 2; r <= row + 5; ++r) {
            grid.mergeCells(0, r, 2, 1);
        }
    }
    grid.mergeCells(0, 73, 2, 1);
}

void layOutEntertainingPlanner(PageGrid &grid)
{
    setFrame(grid, 6, 37, {1, 0}, {0.15, 0.17, 0.15, 0.15, 0.2, 0.15});
    const char *const labels[] = {"Date:", "Time:", "Total Number:", "Special Diets:"};
    for (int row = 0; row < 4; ++row) {
        SetReadOnlyText(grid, 0, row, QString::fromUtf8(labels[row]), white());
    }
    SetReadOnlyText(grid, 2, 0, QStringLiteral("Visitors"), white());
    grid.mergeCells(3, 0, 3, 1);
    for (int row = 1; row <= 3; ++row) {
        grid.mergeCells(2, row, 4, 1);
    }
    for (int row = 4; row <= 36; ++row) {
        grid.mergeCells(0, row, 4, 1);
    }
    SetReadOnlyText(grid, 4, 4, QStringLiteral("Serving Dish"), white());
    SetReadOnlyText(grid, 5, 4, QStringLiteral("Cook Time"), white());
    const std::pair<int, const char *> courses[] = {
        {4, "SNACK TRAY/STARTER"}, {9, "MAIN COURSE"}, {25, "DESSERT"}, {31, "EXTRAS"}};
    for (const auto &[row, caption] : courses) {
        SetReadOnlyText(grid, 0, row, QString::fromUtf8(caption), white(), CellAlignment::Left, Bold);
    }
}

void layOutShoppingList(PageGrid &grid)
{
    setFrame(grid, 3, 39, {0, 1}, {0.33, 0.33, 0.32});
    const struct {
        int column;
        int row;
        const char *text;
    } categories[] = {
        {0, 0, "Fresh Fruit & Veg"},
        {0, 16, "Dairy, Eggs & Chilled"},
        {0, 28, "Fresh Meat & Fish"},
        {1, 0, "Food Cupboard"},
        {1, 14, "Baking Ingredients"},
        {1, 22, "Biscuits & Cereal"},
        {1, 29, "Bakery"},
        {1, 34, "Garden"},
        {2, 0, "Frozen"},
        {2, 8, "Drink"},
        {2, 16, "Laundry & Cleaning"},
        {2, 22, "Toiletries"},
        {2, 28, "Home"},
        {2, 34, "Medicines"},
    };
    for (const auto &category : categories) {
        SetHeading(grid, category.column, category.row, QString::fromUtf8(category.text));
    }
}

void layOutCardInfo(PageGrid &grid)
{
    setFrame(grid, 8, 100, {0, 1}, {0.14, 0.11, 0.12, 0.11, 0.14, 0.15, 0.11, 0.11});
    grid.setLinkDisplay(true);
    grid.setTabDirection(TabDirection::Across);
    headings(grid, 0, 0,
             {"Card Number", "Expiry Date", "Account Number", "Routing Number", "Account Holder", "Address", "Website",
              "Contact Phone #"});
    grid.setText(0, 1, QStringLiteral("1234 567890 12345"));
    grid.setText(1, 1, QStringLiteral("01-01-2030"));
    grid.setText(4, 1, QStringLiteral("Chase MasterCard"));
    grid.setText(5, 1, QStringLiteral("123 Main St, The City, The Country"));
    grid.setText(6, 1, QStringLiteral("https://www.chase.com"));
    grid.setText(7, 1, QStringLiteral("1-234-567-8901"));
}

void layOutMaintenanceTasks(PageGrid &grid)
{
    setFrame(grid, 3, 37, {0, 1}, {0.6, 0.34, 0.05});
    grid.setTabDirection(TabDirection::Across);
    headings(grid, 0, 0, {"TASK", "TO BUY", kTick});
    checkColumn(grid, 2);
}

void layOutMaintenancePlan(PageGrid &grid)
{
    setFrame(grid, 3, 63, {0, 1}, {0.69, 0.15, 0.15});
    grid.setTabDirection(TabDirection::Across);
    headings(grid, 0, 0, {"Monthly or As Needed", "Last Done Date", "Scheduled Date"});
    const std::pair<int, const char *> sections[] = {
        {20, "Every 6 Months"}, {32, "Every Spring"}, {42, "Every Fall"}, {55, "Annually"}};
    for (const auto &[row, caption] : sections) {
        headings(grid, row, 0, {caption, "", ""});
    }
    fillColumn(grid, 0, 1, items::kMaintenanceMonthly1);
    fillColumn(grid, 0, 5, items::kMaintenanceMonthly2);
    fillColumn(grid, 0, 9, items::kMaintenanceMonthly3);
    fillColumn(grid, 0, 21, items::kMaintenanceSixMonths1);
    fillColumn(grid, 0, 27, items::kMaintenanceSixMonths2);
    fillColumn(grid, 0, 33, items::kMaintenanceSpring);
    fillColumn(grid, 0, 43, items::kMaintenanceFall1);
    fillColumn(grid, 0, 45, items::kMaintenanceFall2);
    fillColumn(grid, 0, 56, items::kMaintenanceAnnually);
}

void layOutVisitors(PageGrid &grid, bool overnight)
{
    setFrame(grid, 5, 37, {0, 1}, {0.445, 0.05, 0.002, 0.445, 0.05});
    headings(grid, 0, 0, {"CLEANING", kTick});
    SetHeading(grid, 3, 0, overnight ? QStringLiteral("BEDROOM PREPARATION") : QStringLiteral("MEAL PREPARATION"));
    SetHeading(grid, 4, 0, QString::fromUtf8(kTick));
    headings(grid, 24, 3, {"OTHER", kTick});
    checkColumn(grid, 1);
    checkColumn(grid, 4);
    spacerColumn(grid, 2);
    fillColumn(grid, 0, 1, items::kCleaningList);
    if (overnight) {
        fillColumn(grid, 3, 1, items::kBedroomPreparation);
        fillColumn(grid, 3, 25, items::kOvernightOther);
    } else {
        fillColumn(grid, 3, 1, items::kMealPreparation);
        fillColumn(grid, 3, 25, items::kVisitorsOther);
    }
}

void layOutFreezerList(PageGrid &grid)
{
    setFrame(grid, 7, 37, {0, 1}, {0.33, 0.08, 0.08, 0.002, 0.33, 0.08, 0.08});
    headings(grid, 0, 0, {"MEAT (Entertaining)", "Weight", "Date"});
    headings(grid, 0, 4, {"EVERYDAY FOOD", "Size", "Date"});
    headings(grid, 10, 0, {"SAVOURY (Entertaining)", "Size", "Date"});
    headings(grid, 21, 0, {"SWEET (Entertaining)", "Size", "Date"});
    spacerColumn(grid, 3);
}

void layOutToDoList(PageGrid &grid)
{
    setFrame(grid, 3, 37, {0, 1}, {0.89, 0.05, 0.05});
    headings(grid, 0, 0, {"TO DO LIST", kTick, kTick});
    checkColumn(grid, 1);
    checkColumn(grid, 2);
}

void layOutNotesPage(PageGrid &grid)
{
    setFrame(grid, 2, 37, {0, 1}, {0.94, 0.05});
    headings(grid, 0, 0, {"NOTES", kTick});
    checkColumn(grid, 1);
}

} // namespace

namespace layout {

void layOutHomePages(PageGrid &grid, tplantype kind)
{
    switch (kind) {
    case personalgoals:
        return layOutPersonalGoals(grid);
    case classifyroutinetasks:
        return layOutClassifyRoutineTasks(grid);
    case actionplan:
        return layOutActionPlan(grid);
    case travelchecklist:
        return layOutTravelChecklist(grid);
    case familyprofile:
        return layOutFamilyProfile(grid);
    case entertainingplanner:
        return layOutEntertainingPlanner(grid);
    case shoppinglist:
        return layOutShoppingList(grid);
    case cardinfo:
        return layOutCardInfo(grid);
    case maintenancetasks:
        return layOutMaintenanceTasks(grid);
    case maintenanceplan:
        return layOutMaintenancePlan(grid);
    case prepareforvisitors:
        return layOutVisitors(grid, false);
    case prepareforovernightvisitors:
        return layOutVisitors(grid, true);
    case freezerlist:
        return layOutFreezerList(grid);
    case todolist:
        return layOutToDoList(grid);
    case notespage:
        return layOutNotesPage(grid);
    default:
        return;
    }
}

} // namespace layout
} // namespace dayloom
