#include "plancatalogue.h"

namespace dayloom {

namespace {
using enum PlanMenu;
using enum PlanPeriod;

constexpr std::array<PlanInfo, kPlanKindCount> kCatalogue{{
    {dailydiary, "dailydiary", Plans, "&Daily Diary", "Daily Diary", Day},
    {weeklydiary, "weeklydiary", Plans, "&Weekly Diary", "Weekly Diary", Week},
    {weeklyschedule, "weeklyschedule", Plans, "Weekly &Schedule", "Weekly Schedule", Week},
    {quarterlyplanner, "quarterlyplanner", Plans, "&Quarterly Planner", "Quarterly Planner", Quarter},
    {yearplanner, "yearplanner", Plans, "&Year Planner", "Year Planner", Year},
    {personalgoals, "personalgoals", Plans, "&Personal Goals", "Personal Goals", None},
    {classifyroutinetasks, "classifyroutinetasks", Plans, "&Classify Routine Tasks", "Classify Routine Tasks", None},
    {actionplan, "actionplan", Plans, "&Action Plan", "Action Plan", None},
    {travelchecklist, "travelchecklist", Plans, "&Travel Checklist", "Travel Checklist", None},
    {familyprofile, "familyprofile", Records, "&Family Profile", "Family Profile", None},
    {entertainingplanner, "entertainingplanner", PlansHome, "&Entertaining planner", "Entertaining planner", None},
    {shoppinglist, "shoppinglist", PlansHome, "&Shopping List", "Shopping List", None},
    {cardinfo, "cardinfo", Records, "&Card Information Sheet", "Card Information Sheet", None},
    {maintenancetasks, "maintenancetasks", PlansHome, "&Maintenance Tasks", "Maintenance Tasks", None},
    {maintenanceplan, "maintenanceplan", PlansHome, "Maintenance &Plan", "Maintenance Plan", None},
    {prepareforvisitors, "prepareforvisitors", PlansHome, "Preparing for &visitors", "Preparing for visitors", None},
    {prepareforovernightvisitors, "prepareforovernightvisitors", PlansHome, "Preparing for &overnight visitors",
     "Preparing for overnight visitors", None},
    {freezerlist, "freezerlist", PlansHome, "&Freezer List", "Freezer List", None},
    {todolist, "todolist", Records, "&To Do List", "To Do List", None},
    {notespage, "notespage", Records, "&Notes Page", "Notes Page", None},
    {cashbook, "cashbook", Finance, "&Cash Book", "Cash Book", None},
    {monthlybudget, "monthlybudget", Finance, "&Monthly Budget", "Monthly Budget", None},
    {yearlybudget, "yearlybudget", Finance, "&Yearly Budget", "Yearly Budget", None},
    {saveforreplacements, "saveforreplacements", Finance, "&Save for replacements", "Save for Replacements", None},
    {personalfinancialprofile, "personalfinancialprofile", Finance, "&Personal Financial Profile",
     "Personal Financial Profile", None},
    {savings, "savings", Finance, "Sa&vings", "Savings", None},
}};

constexpr bool catalogueInOrder()
{
    for (int i = 0; i < kPlanKindCount; ++i)
        if (kCatalogue[i].kind != i)
            return false;
    return true;
}
static_assert(catalogueInOrder(), "catalogue rows must follow tplantype order");

} // namespace

const std::array<PlanInfo, kPlanKindCount> &planCatalogue() { return kCatalogue; }

const PlanInfo &planInfo(tplantype kind) { return kCatalogue.at(kind); }

QString planName(tplantype kind) { return QString::fromLatin1(planInfo(kind).name); }
QString planTitle(tplantype kind) { return QString::fromLatin1(planInfo(kind).title); }
QString planMenuCaption(tplantype kind) { return QString::fromLatin1(planInfo(kind).menuCaption); }

std::optional<tplantype> planTypeFromName(QStringView name)
{
    if (name.size() > 255)
        return std::nullopt;
    for (const PlanInfo &info : kCatalogue) {
        // Only ASCII letters fold: the names are plain ASCII, and a non-ASCII
        // character must never match one by accident of Unicode case rules.
        const QLatin1StringView candidate(info.name);
        if (candidate.size() != name.size())
            continue;
        bool same = true;
        for (qsizetype i = 0; i < name.size() && same; ++i) {
            char16_t c = name[i].unicode();
            if (c >= u'A' && c <= u'Z')
                c = c - u'A' + u'a';
            same = c == static_cast<unsigned char>(candidate[i].toLatin1());
        }
        if (same)
            return info.kind;
    }
    return std::nullopt;
}

} // namespace dayloom
