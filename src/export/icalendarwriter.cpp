#include "icalendarwriter.h"

#include <editing/markup/markup.h>
#include <pages/pagegrid.h>
#include <planner/plandates.h>

#include <libical/ical.h>

namespace dayloom {

namespace {

constexpr int kFirstSlotRow = 1; // 6.00
constexpr int kLastSlotRow = 28; // 19.30, ending at 20.00
constexpr int kSlotColumn = 1;
const QTime kFirstSlot(6, 0);

// A task ticked by hand carries a check mark at its start or end: "✓ call Anna", "call Anna ✔".
bool isCheckMark(QChar c)
{
    return c == QChar(kCheckMark) || c == QChar(0x2714) || c == QChar(0x2611) || c == QChar(0x2705);
}

// The text without the check marks at its ends; `ticked` tells whether there were any.
QString withoutCheckMarks(QString text, bool &ticked)
{
    ticked = false;
    while (!text.isEmpty() && (isCheckMark(text.front()) || text.front().isSpace())) {
        ticked = ticked || isCheckMark(text.front());
        text.remove(0, 1);
    }
    while (!text.isEmpty() && (isCheckMark(text.back()) || text.back().isSpace())) {
        ticked = ticked || isCheckMark(text.back());
        text.chop(1);
    }
    return text;
}

QByteArray utf8(const QString &text)
{
    return text.toUtf8();
}

icaltimetype icalDate(const QDate &date)
{
    icaltimetype t = icaltime_null_date();
    t.year = date.year();
    t.month = date.month();
    t.day = date.day();
    return t;
}

// "dailydiary-2026-12-14-1430@dayloom": the page and the place on it, nothing of the folder.
QString uidOf(const char *kind, const QDate &date, const QString &place)
{
    return QStringLiteral("%1-%2-%3@dayloom").arg(QLatin1String(kind), date.toString(Qt::ISODate), place);
}

} // namespace

ICalendarWriter::ICalendarWriter(const WriterSetup &setup, const QTimeZone &zone, const QDateTime &stamp)
    : DocumentWriter(setup, QString()), m_zone(zone.isValid() ? zone : QTimeZone::utc()), m_stamp(stamp.toUTC())
{
    // libical's zones come from the system's database under their IANA names;
    // a zone it does not know (a POSIX TZ rule, say) is written as UTC times.
    icaltimezone *known = icaltimezone_get_builtin_timezone(m_zone.id().constData());
    if (known && known != icaltimezone_get_utc_timezone() && icaltimezone_get_component(known))
        m_icalZone = known;

    m_items = icalcomponent_new_vcalendar();
}

ICalendarWriter::~ICalendarWriter()
{
    icalcomponent_free(m_items);
}

QString ICalendarWriter::calendarText(const QString &cellText)
{
    QString text = cellPlainText(cellText);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    // RFC 5545 text takes no control characters but the tab; a line feed is written as "\n".
    text.removeIf([](QChar c) {
        return (c.category() == QChar::Other_Control && c != u'\n' && c != u'\t') || c == QChar::LineSeparator ||
               c == QChar::ParagraphSeparator;
    });
    return text.trimmed();
}

void ICalendarWriter::page(const ExportedPage &page)
{
    if (!page.date.isValid() || !page.grid)
        return;
    if (!m_earliest.isValid() || page.date < m_earliest)
        m_earliest = page.date;
    if (!m_latest.isValid() || page.date > m_latest)
        m_latest = page.date;
    if (page.kind == dailydiary)
        dailyDiary(page);
    else if (page.kind == weeklydiary)
        weeklyDiary(page);
}

void ICalendarWriter::addComponent(icalcomponent *component, const QString &uid)
{
    // One page per day or week: a second page of the same day (a copy beside
    // it) would repeat the UIDs; the first one stands.
    if (m_uids.contains(uid)) {
        icalcomponent_free(component);
        return;
    }
    m_uids.insert(uid);
    icalcomponent_add_property(component, icalproperty_new_uid(utf8(uid).constData()));
    icaltimetype stamp = icaltime_null_time();
    stamp.year = m_stamp.date().year();
    stamp.month = m_stamp.date().month();
    stamp.day = m_stamp.date().day();
    stamp.hour = m_stamp.time().hour();
    stamp.minute = m_stamp.time().minute();
    stamp.second = m_stamp.time().second();
    stamp = icaltime_set_timezone(&stamp, icaltimezone_get_utc_timezone());
    icalcomponent_add_property(component, icalproperty_new_dtstamp(stamp));
    icalcomponent_add_component(m_items, component);
}

void ICalendarWriter::dailyDiary(const ExportedPage &page)
{
    const PageGrid &grid = *page.grid;
    // A time of the day as the machine's zone has it, with TZID, or the same moment in UTC.
    const auto timeProperty = [this, &page](icalproperty *(*make)(icaltimetype), const QTime &time) {
        icaltimetype t = icaltime_null_time();
        QDateTime moment(page.date, time, m_zone);
        if (!m_icalZone)
            moment = moment.toUTC();
        t.year = moment.date().year();
        t.month = moment.date().month();
        t.day = moment.date().day();
        t.hour = moment.time().hour();
        t.minute = moment.time().minute();
        t = icaltime_set_timezone(&t, m_icalZone ? m_icalZone : icaltimezone_get_utc_timezone());
        icalproperty *property = make(t);
        if (m_icalZone)
            icalproperty_add_parameter(property, icalparameter_new_tzid(m_zone.id().constData()));
        return property;
    };
    const auto slotTime = [](int row) { return kFirstSlot.addSecs(30 * 60 * (row - kFirstSlotRow)); };

    // Half hours in a row with the same text are one event.
    for (int row = kFirstSlotRow; row <= kLastSlotRow;) {
        const QString text = calendarText(grid.text(kSlotColumn, row));
        int end = row + 1;
        while (!text.isEmpty() && end <= kLastSlotRow && calendarText(grid.text(kSlotColumn, end)) == text)
            ++end;
        if (!text.isEmpty()) {
            const QTime start = slotTime(row);
            icalcomponent *event = icalcomponent_new_vevent();
            icalcomponent_add_property(event, timeProperty(icalproperty_new_dtstart, start));
            icalcomponent_add_property(event, timeProperty(icalproperty_new_dtend, slotTime(end)));
            icalcomponent_add_property(event, icalproperty_new_summary(utf8(text).constData()));
            addComponent(event, uidOf("dailydiary", page.date, start.toString(QStringLiteral("HHmm"))));
        }
        row = end;
    }

    // The diary is the tall area of the right-hand column, under the menu or not.
    const QPoint diary = grid.mergeOwner(4, grid.rowCount() - 1);
    const struct {
        QPoint cell;
        const char *title;
        QString place;
    } journals[] = {{diary, "Diary", QStringLiteral("diary")},
                    {grid.mergeOwner(0, grid.rowCount() - 1), "Notes", QStringLiteral("notes")}};
    for (const auto &journal : journals) {
        const QString text = calendarText(grid.text(journal.cell.x(), journal.cell.y()));
        if (text.isEmpty())
            continue;
        icalcomponent *entry = icalcomponent_new_vjournal();
        icalcomponent_add_property(entry, icalproperty_new_dtstart(icalDate(page.date)));
        icalcomponent_add_property(entry, icalproperty_new_summary(journal.title));
        icalcomponent_add_property(entry, icalproperty_new_description(utf8(text).constData()));
        addComponent(entry, uidOf("dailydiary", page.date, journal.place));
    }
}

void ICalendarWriter::weeklyDiary(const ExportedPage &page)
{
    const PageGrid &grid = *page.grid;
    const QDate monday = mondayOf(page.date);
    const auto task = [&](int column, int row, const QDate &due) {
        if (grid.isCovered(column, row))
            return;
        const QString raw = grid.text(column, row);
        bool ticked = false;
        const QString text = withoutCheckMarks(calendarText(raw), ticked);
        if (text.isEmpty())
            return;
        const bool done = ticked || isStruckOut(raw, isCheckMark);
        icalcomponent *todo = icalcomponent_new_vtodo();
        icalcomponent_add_property(todo, icalproperty_new_summary(utf8(text).constData()));
        icalcomponent_add_property(todo, icalproperty_new_due(icalDate(due)));
        icalcomponent_add_property(todo,
                                   icalproperty_new_status(done ? ICAL_STATUS_COMPLETED : ICAL_STATUS_NEEDSACTION));
        if (done)
            icalcomponent_add_property(todo, icalproperty_new_percentcomplete(100));
        addComponent(todo, uidOf("weeklydiary", monday, QStringLiteral("c%1r%2").arg(column).arg(row)));
    };
    // The three task lists, due at the week's end.
    for (int row = 2; row <= 7; ++row)
        for (int column = 0; column < 3; ++column)
            task(column, row, monday.addDays(6));
    // The lines of each day, due that day: beside its label, then the three below.
    for (int d = 0; d < 7; ++d) {
        const int row = 9 + 4 * d;
        task(1, row, monday.addDays(d));
        for (int line = row + 1; line <= row + 3; ++line)
            task(0, line, monday.addDays(d));
    }
}

// The machine's zone from the first page's year to the year after the last,
// each change of offset on its own: libical's own VTIMEZONE carries the zone's
// whole history and rules with UNTIL, which some readers fail on.
icalcomponent *ICalendarWriter::timeZoneComponent() const
{
    const QDate first = m_earliest.isValid() ? m_earliest : m_stamp.date();
    const QDate last = m_latest.isValid() ? m_latest : m_stamp.date();
    const QDateTime from(QDate(first.year(), 1, 1).addDays(-1), QTime(0, 0), Qt::UTC);
    const QDateTime to(QDate(last.year() + 2, 1, 1), QTime(0, 0), Qt::UTC);
    const auto localTime = [](const QDateTime &utc, int offset) {
        const QDateTime local = utc.addSecs(offset);
        icaltimetype t = icaltime_null_time();
        t.year = local.date().year();
        t.month = local.date().month();
        t.day = local.date().day();
        t.hour = local.time().hour();
        t.minute = local.time().minute();
        t.second = local.time().second();
        return t;
    };
    const auto observance = [&](const QTimeZone::OffsetData &data, int offsetBefore) {
        icalcomponent *part = data.daylightTimeOffset != 0 ? icalcomponent_new_xdaylight() : icalcomponent_new_xstandard();
        icalcomponent_add_property(part, icalproperty_new_dtstart(localTime(data.atUtc, offsetBefore)));
        icalcomponent_add_property(part, icalproperty_new_tzoffsetfrom(offsetBefore));
        icalcomponent_add_property(part, icalproperty_new_tzoffsetto(data.offsetFromUtc));
        if (!data.abbreviation.isEmpty())
            icalcomponent_add_property(part, icalproperty_new_tzname(utf8(data.abbreviation).constData()));
        return part;
    };

    icalcomponent *zone = icalcomponent_new_vtimezone();
    icalcomponent_add_property(zone, icalproperty_new_tzid(m_zone.id().constData()));
    // The offset in force at the start, then every change.
    QTimeZone::OffsetData start = m_zone.offsetData(from);
    start.atUtc = from;
    icalcomponent_add_component(zone, observance(start, start.offsetFromUtc));
    int offset = start.offsetFromUtc;
    for (const QTimeZone::OffsetData &change : m_zone.transitions(from, to)) {
        icalcomponent_add_component(zone, observance(change, offset));
        offset = change.offsetFromUtc;
    }
    return zone;
}

bool ICalendarWriter::finish(QString &error)
{
    if (m_error.isEmpty()) {
        icalcomponent *calendar = icalcomponent_new_vcalendar();
        icalcomponent_add_property(calendar, icalproperty_new_version("2.0"));
        icalcomponent_add_property(calendar, icalproperty_new_prodid("-//Dayloom//Dayloom Planner//EN"));
        icalcomponent_add_property(calendar, icalproperty_new_calscale("GREGORIAN"));
        icalcomponent_add_property(calendar, icalproperty_new_method(ICAL_METHOD_PUBLISH));
        // The name a calendar program gives the subscription.
        icalproperty *name = icalproperty_new_x("Dayloom");
        icalproperty_set_x_name(name, "X-WR-CALNAME");
        icalcomponent_add_property(calendar, name);
        if (m_icalZone)
            icalcomponent_add_component(calendar, timeZoneComponent());
        // The time zone first, then what uses it.
        while (icalcomponent *item = icalcomponent_get_first_component(m_items, ICAL_ANY_COMPONENT)) {
            icalcomponent_remove_component(m_items, item);
            icalcomponent_add_component(calendar, item);
        }
        char *text = icalcomponent_as_ical_string_r(calendar);
        write(QString::fromUtf8(text));
        icalmemory_free_buffer(text);
        icalcomponent_free(calendar);
    }
    return DocumentWriter::finish(error);
}

bool ICalendarWriter::isFileStart(QByteArrayView head)
{
    return head.startsWith("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Dayloom//");
}

} // namespace dayloom
