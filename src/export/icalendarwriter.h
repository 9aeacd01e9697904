#pragma once

#include "documentwriter.h"

#include <QDateTime>
#include <QSet>
#include <QTimeZone>

struct icalcomponent_impl;
struct _icaltimezone;

namespace dayloom {

// iCalendar (RFC 5545) for calendar programs, written through libical:
// - a daily diary's half hours as events, a run of the same text one event;
// - its diary (and notes) as journal entries of the day;
// - a weekly diary's tasks as to-dos, completed when ticked or struck out.
// Times are in the machine's time zone, with its VTIMEZONE; where libical knows
// no such zone, in UTC. UIDs come from the page and the cell only, so a calendar
// that subscribes to the file updates its entries when it is exported again.
class ICalendarWriter final : public DocumentWriter {
public:
    explicit ICalendarWriter(const WriterSetup &setup, const QTimeZone &zone = QTimeZone::systemTimeZone(),
                             const QDateTime &stamp = QDateTime::currentDateTimeUtc());
    ~ICalendarWriter() override;

    void page(const ExportedPage &page) override;
    bool finish(QString &error) override;

    // True when a file beginning with `head` is one this writer wrote.
    static bool isFileStart(QByteArrayView head);

    // A cell's text as a calendar shows it: markup and rich text as their plain
    // text, line breaks as "\n", control characters left out.
    static QString calendarText(const QString &cellText);

private:
    void dailyDiary(const ExportedPage &page);
    void weeklyDiary(const ExportedPage &page);
    void addComponent(icalcomponent_impl *component, const QString &uid);
    icalcomponent_impl *timeZoneComponent() const;

    QTimeZone m_zone;
    _icaltimezone *m_icalZone = nullptr; // null: times in UTC
    QDateTime m_stamp;
    icalcomponent_impl *m_items = nullptr; // the events, entries and to-dos, until the calendar is put together
    QDate m_earliest, m_latest;              // of the pages written: the time zone's rules cover their years
    QSet<QString> m_uids;
};

} // namespace dayloom
