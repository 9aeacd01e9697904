#include "reminderfeed.h"

#include <pages/pagegrid.h>
#include <pages/planfile.h>
#include <planner/filenaming.h>
#include <planner/helpers.h>
#include <session/session.h>

#include <QDir>
#include <QFileInfo>

namespace dayloom {

ReminderFeed::ReminderFeed(Session &session, ReminderSchedule &schedule, QObject *parent)
    : QObject(parent), m_session(session), m_schedule(schedule)
{
    PageGrid &grid = session.grid();
    connect(&grid, &PageGrid::cellChanged, this, [this](int column, int) {
        if (column == kSlotColumn && todayOnShow(m_schedule.now().date()))
            refresh();
    });
    connect(&session, &Session::pageReady, this, &ReminderFeed::refresh);
    connect(&session.entryIndex(), &EntryIndex::folderChanged, this, [this](const QString &folder) {
        if (QDir::cleanPath(folder) == QDir::cleanPath(JoinPath(m_session.page().plandir, planSubFolder(dailydiary))))
            refresh();
    });
    m_dayTurn.setInterval(60 * 1000);
    connect(&m_dayTurn, &QTimer::timeout, this, [this] {
        if (m_schedule.now().date() != m_schedule.day())
            refresh();
    });
    m_dayTurn.start();
}

bool ReminderFeed::todayOnShow(const QDate &today) const
{
    const PageState &page = m_session.page();
    return page.currentplan == dailydiary && m_session.pageKind() == dailydiary && page.pagedate == today &&
           !page.loading;
}

QList<Appointment> ReminderFeed::savedAppointments(const QDate &today)
{
    const QString plain = MakeFname(m_session.page().plandir, dailydiary, today);
    // The watcher tells of a change: the listing it keeps is fresh enough here.
    const QString file = m_session.entryIndex().findEntryFile(plain, EntryIndex::Freshness::Watched);
    if (file.isEmpty())
        return {};
    // Read again only when the file changed: a page switch elsewhere reads nothing.
    const QFileInfo info(file);
    const SavedDay seen{file, info.lastModified(), info.size()};
    if (seen == m_saved)
        return m_savedAppointments;
    m_saved = seen;
    m_savedAppointments.clear();
    PageGrid grid;
    LayoutOptions options;
    options.today = today;
    // A locked or damaged page gives no appointments: nothing to remind of.
    if (readPageFile(file, grid, today, options))
        m_savedAppointments = appointmentsOf(grid);
    else
        m_saved = {}; // locked or damaged now: looked at again next time
    return m_savedAppointments;
}

void ReminderFeed::refresh()
{
    const QDate today = m_schedule.now().date();
    if (m_session.page().loading)
        return; // the page is half built; it says when it is ready
    m_schedule.setAppointments(today, todayOnShow(today) ? appointmentsOf(m_session.grid()) : savedAppointments(today));
}

} // namespace dayloom
