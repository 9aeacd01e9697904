#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace dayloom {

// The 26 plan kinds. The value names are written into plan files and begin the
// names of dated files, so neither names nor order may change.
enum tplantype : unsigned char {
    dailydiary,
    weeklydiary,
    weeklyschedule,
    quarterlyplanner,
    yearplanner,
    personalgoals,
    classifyroutinetasks,
    actionplan,
    travelchecklist,
    familyprofile,
    entertainingplanner,
    shoppinglist,
    cardinfo,
    maintenancetasks,
    maintenanceplan,
    prepareforvisitors,
    prepareforovernightvisitors,
    freezerlist,
    todolist,
    notespage,
    cashbook,
    monthlybudget,
    yearlybudget,
    saveforreplacements,
    personalfinancialprofile,
    savings,
};

inline constexpr int kPlanKindCount = 26;
// What ReadPlanKind answers for a file that is not a plan file.
inline constexpr int kNoPlanKind = 255;

enum class PlanPeriod { Day, Week, Quarter, Year, None };
enum class PlanMenu { Plans, PlansHome, Records, Finance };

struct PlanInfo {
    tplantype kind;
    const char *name; // value name, as written in files
    PlanMenu menu;
    const char *menuCaption; // with "&" before the accelerator letter; English (planMenuCaption translates)
    const char *title;       // English (planTitle translates)
    PlanPeriod period;
};

const std::array<PlanInfo, kPlanKindCount> &planCatalogue();
const PlanInfo &planInfo(tplantype kind);

QString planName(tplantype kind);
// "Daily Diary" in the program's language, for people.
QString planTitle(tplantype kind);
// "Daily Diary" whatever the language: for other programs (an export's "caption").
QString planTitleInEnglish(tplantype kind);
// "&Daily Diary" in the program's language.
QString planMenuCaption(tplantype kind);

// Looks a value name up, ignoring the case of ASCII letters. Texts longer than
// 255 characters match nothing.
std::optional<tplantype> planTypeFromName(QStringView name);

constexpr bool isDated(tplantype kind)
{
    return kind < personalgoals;
}
constexpr bool isFinance(tplantype kind)
{
    return kind >= cashbook;
}
constexpr bool isValidPlanKind(int value)
{
    return value >= 0 && value < kPlanKindCount;
}

// The plan menus in the order the user sees them.
inline constexpr std::array kPlansMenuTop{dailydiary, weeklydiary, weeklyschedule, quarterlyplanner, yearplanner};
inline constexpr std::array kPlansHomeMenu{entertainingplanner, shoppinglist,       maintenancetasks,
                                           maintenanceplan,     prepareforvisitors, prepareforovernightvisitors,
                                           freezerlist};
inline constexpr std::array kPlansMenuBottom{personalgoals, classifyroutinetasks, actionplan, travelchecklist};
inline constexpr std::array kRecordsMenu{familyprofile, cardinfo, todolist, notespage};
inline constexpr std::array kFinanceMenu{
    cashbook, monthlybudget, yearlybudget, saveforreplacements, personalfinancialprofile, savings};

} // namespace dayloom
