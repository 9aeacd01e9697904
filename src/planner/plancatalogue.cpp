/*
 * Holds one constant table row per plan kind, indexed by the kind's value, and answers every
 * per-kind lookup from it: the file name, the menu and period, and the English caption and title,
 * which are translated on request in the dayloom::PlanCatalogue context. A compile-time check
 * keeps the rows in enum order, so indexing by kind finds that kind's own row. planTypeFromName
 * goes the other way, turning a name read from a file into a kind by a case-insensitive scan over
 * the rows.
 */
#include "plancatalogue.h"

#include <QCoreApplication>

namespace dayloom {

namespace {
using enum PlanMenu;
using enum PlanPeriod;

// QT_TRANSLATE_NOOP only marks the English texts for the translation tools and leaves plain
// literals in the table; planTitle and planMenuCaption translate them at call time with the same
// context string, so the two must agree.
constexpr std::array<PlanInfo, kPlanKindCount> kCatalogue{{
    {dailydiary, "dailydiary", Plans, QT_TRANSLATE_NOOP("dayloom::PlanCatalogue", "&Daily Diary"),
     QT_TRANSLATE_NOOP("dayloom::PlanCatalogue", "Daily Diary"), Day},
    {weeklydiary, "weeklydiary", Plans, QT_TRANSLATE_NOOP("dayloom::PlanCatalogue", "&Weekly Diary"),
     QT_TRANSLATE_NOOP("dayloom::PlanCatalogue", "Weekly Diary"), Week},
    {weeklyschedule, "weeklyschedule", Plans, QT_TRANSLATE_NOOP("dayloom::PlanCatalogue", "Weekly &Schedule"),
     QT_TRANSLATE_NOOP("dayloom::PlanCatalogue", "Weekly Schedule"), Week},
    {quarterlyplanner, "quarterlyplanner", Plans, QT_TRANSLATE_NOOP("dayloom::PlanCatalogue", "&Quarterly Planner"),
     QT_TRANSLATE_NOOP("dayloom::PlanCatalogue", "Quarterly Planner"), Quarter},
    {yearplanner, "yearplanner", Plans, QT_TRANSLATE_NOOP("dayloom::PlanCatalogue", "&Year Planner"),
     QT_TRANSLATE_NOOP("dayloom::PlanCatalogue", "Year Planner"), Year},
    {personalgoals, "personalgoals", Plans, QT_TRANSLATE_NOOP("dayloom::PlanCatalogue", "&Personal Goals"),
     QT_TRANSLATE_NOOP("dayloom::PlanCatalogue", "Personal Goals"), None},
    {classifyroutinetasks, "classifyroutinetasks", Plans,
     QT_TRANSLATE_NOOP("dayloom::PlanCatalogue", "&Classify Routine Tasks"),
     QT_TRANSLATE_NOOP("dayloom::PlanCatalogue", "Classify Routine Tasks"), None},
    {actionplan, "actionplan", Plans, QT_TRANSLATE_NOOP("dayloom::PlanCatalogue", "&Action Plan"),
     QT_TRANSLATE_NOOP("dayloom::PlanCatalogue", "Action Plan"), None},
    {travelchecklist, "travelchecklist", Plans, QT_TRANSLATE_NOOP("dayloom::PlanCatalogue", "&Travel Checklist"),
     QT_TRANSLATE_NOOP("dayloom::PlanCatalogue", "Travel Checklist"), None},
    {familyprofile, "familyprofile", Records, QT_TRANSLATE_NOOP("dayloom::PlanCatalogue", "&Family Profile"),
     QT_TRANSLATE_NOOP("dayloom::PlanCatalogue", "Family Profile"), None},
    {entertainingplanner, "entertainingplanner", PlansHome,
     QT_TRANSLATE_NOOP("dayloom::PlanCatalogue", "&Entertaining planner"),
     QT_TRANSLATE_NOOP("dayloom::PlanCatalogue", "Entertaining planner"), None},
    {shoppinglist, "shoppinglist", PlansHome, QT_TRANSLATE_NOOP("dayloom::PlanCatalogue", "&Shopping List"),
     QT_TRANSLATE_NOOP("dayloom::PlanCatalogue", "Shopping List"), None},
    {cardinfo, "cardinfo", Records, QT_TRANSLATE_NOOP("dayloom::PlanCatalogue", "&Card Information Sheet"),
     QT_TRANSLATE_NOOP("dayloom::PlanCatalogue", "Card Information Sheet"), None},
    {maintenancetasks, "maintenancetasks", PlansHome, QT_TRANSLATE_NOOP("dayloom::PlanCatalogue", "&Maintenance Tasks"),
     QT_TRANSLATE_NOOP("dayloom::PlanCatalogue", "Maintenance Tasks"), None},
    {maintenanceplan, "maintenanceplan", PlansHome, QT_TRANSLATE_NOOP("dayloom::PlanCatalogue", "Maintenance &Plan"),
     QT_TRANSLATE_NOOP("dayloom::PlanCatalogue", "Maintenance Plan"), None},
    {prepareforvisitors, "prepareforvisitors", PlansHome,
     QT_TRANSLATE_NOOP("dayloom::PlanCatalogue", "Preparing for &visitors"),
     QT_TRANSLATE_NOOP("dayloom::PlanCatalogue", "Preparing for visitors"), None},
    {prepareforovernightvisitors, "prepareforovernightvisitors", PlansHome,
     QT_TRANSLATE_NOOP("dayloom::PlanCatalogue", "Preparing for &overnight visitors"),
     QT_TRANSLATE_NOOP("dayloom::PlanCatalogue", "Preparing for overnight visitors"), None},
    {freezerlist, "freezerlist", PlansHome, QT_TRANSLATE_NOOP("dayloom::PlanCatalogue", "&Freezer List"),
     QT_TRANSLATE_NOOP("dayloom::PlanCatalogue", "Freezer List"), None},
    {todolist, "todolist", Records, QT_TRANSLATE_NOOP("dayloom::PlanCatalogue", "&To Do List"),
     QT_TRANSLATE_NOOP("dayloom::PlanCatalogue", "To Do List"), None},
    {notespage, "notespage", Records, QT_TRANSLATE_NOOP("dayloom::PlanCatalogue", "&Notes Page"),
     QT_TRANSLATE_NOOP("dayloom::PlanCatalogue", "Notes Page"), None},
    {cashbook, "cashbook", Finance, QT_TRANSLATE_NOOP("dayloom::PlanCatalogue", "&Cash Book"),
     QT_TRANSLATE_NOOP("dayloom::PlanCatalogue", "Cash Book"), None},
    {monthlybudget, "monthlybudget", Finance, QT_TRANSLATE_NOOP("dayloom::PlanCatalogue", "&Monthly Budget"),
     QT_TRANSLATE_NOOP("dayloom::PlanCatalogue", "Monthly Budget"), None},
    {yearlybudget, "yearlybudget", Finance, QT_TRANSLATE_NOOP("dayloom::PlanCatalogue", "&Yearly Budget"),
     QT_TRANSLATE_NOOP("dayloom::PlanCatalogue", "Yearly Budget"), None},
    {saveforreplacements, "saveforreplacements", Finance,
     QT_TRANSLATE_NOOP("dayloom::PlanCatalogue", "&Save for replacements"),
     QT_TRANSLATE_NOOP("dayloom::PlanCatalogue", "Save for Replacements"), None},
    {personalfinancialprofile, "personalfinancialprofile", Finance,
     QT_TRANSLATE_NOOP("dayloom::PlanCatalogue", "&Personal Financial Profile"),
     QT_TRANSLATE_NOOP("dayloom::PlanCatalogue", "Personal Financial Profile"), None},
    {savings, "savings", Finance, QT_TRANSLATE_NOOP("dayloom::PlanCatalogue", "Sa&vings"),
     QT_TRANSLATE_NOOP("dayloom::PlanCatalogue", "Savings"), None},
}};

// Row i must describe kind i, because planInfo indexes the array by the kind's value; a row put
// out of place stops the build instead of giving one kind another kind's name.
constexpr bool catalogueInOrder()
{
    for (int i = 0; i < kPlanKindCount; ++i)
        if (kCatalogue[i].kind != i)
            return false;
    return true;
}
static_assert(catalogueInOrder(), "catalogue rows must follow tplantype order");

} // namespace

// The whole table in kind order, for code that walks every kind.
const std::array<PlanInfo, kPlanKindCount> &planCatalogue()
{
    return kCatalogue;
}

// std::array::at checks the index, so a kind value of 26 or more, which tplantype can hold, throws
// std::out_of_range instead of reading past the table.
const PlanInfo &planInfo(tplantype kind)
{
    return kCatalogue.at(kind);
}

// The value name as stored in plan files, never translated.
QString planName(tplantype kind)
{
    return QString::fromLatin1(planInfo(kind).name);
}
// Looks the English title up in the installed catalogues; with none loaded or no entry for it, the
// English text comes back.
QString planTitle(tplantype kind)
{
    return QCoreApplication::translate("dayloom::PlanCatalogue", planInfo(kind).title);
}

// The same literal without the translation lookup, so output meant for other programs reads the
// same in every language.
QString planTitleInEnglish(tplantype kind)
{
    return QString::fromLatin1(planInfo(kind).title);
}

// Keeps the '&' accelerator marker that the catalogue texts carry.
QString planMenuCaption(tplantype kind)
{
    return QCoreApplication::translate("dayloom::PlanCatalogue", planInfo(kind).menuCaption);
}

// Linear scan over the rows; the value names are all distinct, so at most one row can match.
std::optional<tplantype> planTypeFromName(QStringView name)
{
    // No value name comes near this length, so the limit only cuts the work done for damaged
    // input.
    if (name.size() > 255)
        return std::nullopt;
    for (const PlanInfo &info : kCatalogue) {
        // Only ASCII letters fold: the names are plain ASCII, and a non-ASCII
        // character must never match one by accident of Unicode case rules.
        const QLatin1StringView candidate(info.name);
        // Names of another length cannot match, so the character loop is skipped; an empty text
        // therefore matches nothing.
        if (candidate.size() != name.size())
            continue;
        bool same = true;
        for (qsizetype i = 0; i < name.size() && same; ++i) {
            // Only 'A' to 'Z' are lowered, so 'DailyDiary' matches 'dailydiary', while a character
            // such as the Kelvin sign, which Unicode folds to 'k', stays unequal.
            char16_t c = name[i].unicode();
            if (c >= u'A' && c <= u'Z')
                c = c - u'A' + u'a';
            // The table character is widened as an unsigned byte, so a non-ASCII input code unit
            // never equals an ASCII letter.
            same = c == static_cast<unsigned char>(candidate[i].toLatin1());
        }
        if (same)
            return info.kind;
    }
    return std::nullopt;
}

} // namespace dayloom
