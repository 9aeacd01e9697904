// Going to another period: the next or previous one, today's, the nearest saved page.
#include "session.h"

#include <planner/messages.h>
#include <planner/plandates.h>

#include <QFileInfo>

namespace dayloom {

bool Session::stepPeriod(int steps)
{
    if (m_page.loading || m_page.building || !isDated(m_page.currentplan) || !m_calendarDate.isValid())
        return false;
    moveCalendar(periodAfter(m_page.currentplan, m_calendarDate, steps));
    return true;
}

bool Session::gotoToday()
{
    if (m_page.loading || m_page.building || !isDated(m_page.currentplan))
        return false;
    moveCalendar(openingDate(m_page.currentplan));
    return true;
}

bool Session::reloadPage()
{
    if (m_page.loading || m_page.building)
        return false;
    endEdit();
    if (checksave(m_page.currentfile) == mrCancel)
        return false;
    // A file that arrived or went since the folder was last listed counts too.
    m_entryIndex.invalidate();
    if (!isDated(m_page.currentplan) && QFileInfo(m_page.currentfile).isFile())
        return loadplan(m_page.currentfile, dateZero());
    BuildPage(m_page.currentplan, m_page.pagedate, true, true);
    if (isDated(m_page.currentplan))
        SelectDateNode(m_page.pagedate);
    emit statusMessage(tr("Reloaded"));
    return true;
}

QDate Session::savedEntryDate(bool forward)
{
    if (!isDated(m_page.currentplan) || !m_calendarDate.isValid())
        return {};
    const QString plain = MakeFname(m_page.plandir, m_page.currentplan, m_calendarDate);
    const QString folder = plain.left(plain.lastIndexOf(QLatin1Char('/')));
    // The weekly diary and the weekly schedule share a folder: only names of
    // the kind on show count.
    const QString prefix = planName(m_page.currentplan) + QLatin1Char(' ');
    const QDate here = PeriodStart(m_page.currentplan, m_calendarDate);
    TextMessages quiet([](const QString &) {});
    QDate best;
    for (const QString &name : m_entryIndex.planFiles(folder)) {
        if (!name.startsWith(prefix))
            continue;
        TExtraFileInfo label;
        const QDate parsed = ParseFname(name, label, quiet);
        // A name that does not read as a date is no entry to go to.
        if (!parsed.isValid() || parsed == dateZero())
            continue;
        const QDate start = PeriodStart(m_page.currentplan, parsed);
        if (forward ? start <= here : start >= here)
            continue;
        if (!best.isValid() || (forward ? start < best : start > best))
            best = start;
    }
    return best;
}

bool Session::gotoSavedEntry(bool forward)
{
    if (m_page.loading || m_page.building || !isDated(m_page.currentplan))
        return false;
    const QDate target = savedEntryDate(forward);
    if (!target.isValid()) {
        emit statusMessage(forward ? tr("No later saved entry") : tr("No earlier saved entry"));
        return false;
    }
    moveCalendar(target);
    return true;
}

} // namespace dayloom
