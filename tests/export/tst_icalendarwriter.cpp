// The iCalendar export read back by libical and by python-icalendar: diary
// half hours as events, the diary as journal entries, weekly tasks as to-dos,
// in the machine's time zone, with UIDs that stay across exports.
#include <export/structuredexport.h>
#include <pages/pagegrid.h>
#include <pages/pagelayout.h>
#include <pages/planfile.h>
#include <planner/filenaming.h>
#include <planner/plandates.h>
#include <support/scriptedmessages.h>
#include <support/testenv.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTimeZone>
#include <QtTest>

#include <libical/ical.h>

#include <ctime>

using namespace dayloom;

namespace {

// The Monday used as the export's today and as the day and week of most pages; the UIDs checked
// below carry it as "2026-12-14", and because it falls in December Berlin is on its winter offset.
const QDate kMonday(2026, 12, 14);

// An event, journal entry or to-do as libical reads it back.
struct Item {
    // type is the component name libical prints, such as "VEVENT" or "VJOURNAL", which ofType
    // matches; status is the STATUS value as written, such as "COMPLETED"; tzid is the TZID
    // parameter of DTSTART, left empty when the time carries none.
    QString type, uid, summary, description, status, tzid;
    QDateTime start, end; // as instants, for events
    QString wallStart;    // "14:30", as written
    QDate date, due;      // a journal entry's day, a to-do's due day
};

// Turns a libical time into a UTC QDateTime through its epoch seconds; a time with no zone
// attached is taken as UTC.
QDateTime instant(icaltimetype t)
{
    return QDateTime::fromSecsSinceEpoch(
        icaltime_as_timet_with_zone(t, t.zone ? t.zone : icaltimezone_get_utc_timezone()), Qt::UTC);
}

// Parses the whole file with libical and returns each child component other than VTIMEZONE, in the
// order the file holds them; the tests rely on that order when they take the event first and the
// journal second. When the file does not parse, the list is empty and *timeZones keeps the value
// the caller gave it. Every text is copied into a QString before the parsed tree is freed at the
// end.
QList<Item> readBack(const QString &path, int *timeZones = nullptr)
{
    const QByteArray bytes = test::readFile(path);
    QList<Item> items;
    icalcomponent *calendar = icalparser_parse_string(bytes.constData());
    if (!calendar)
        return items;
    // Only the calendar's direct VTIMEZONE children are counted, so 1 means the machine's zone was
    // written once.
    if (timeZones)
        *timeZones = icalcomponent_count_components(calendar, ICAL_VTIMEZONE_COMPONENT);
    for (icalcomponent *c = icalcomponent_get_first_component(calendar, ICAL_ANY_COMPONENT); c;
         c = icalcomponent_get_next_component(calendar, ICAL_ANY_COMPONENT)) {
        const icalcomponent_kind kind = icalcomponent_isa(c);
        if (kind == ICAL_VTIMEZONE_COMPONENT)
            continue;
        Item item;
        item.type = QString::fromLatin1(icalcomponent_kind_to_string(kind));
        item.uid = QString::fromUtf8(icalcomponent_get_uid(c));
        // SUMMARY and DESCRIPTION are read only when present, so an item without them keeps an
        // empty string.
        if (icalcomponent_get_first_property(c, ICAL_SUMMARY_PROPERTY))
            item.summary = QString::fromUtf8(icalcomponent_get_summary(c));
        if (icalcomponent_get_first_property(c, ICAL_DESCRIPTION_PROPERTY))
            item.description = QString::fromUtf8(icalcomponent_get_description(c));
        // The status enum is turned back into its iCalendar spelling, e.g. ICAL_STATUS_NEEDSACTION
        // gives "NEEDS-ACTION".
        if (icalproperty *status = icalcomponent_get_first_property(c, ICAL_STATUS_PROPERTY))
            item.status = QString::fromLatin1(icalproperty_status_to_string(icalproperty_get_status(status)));
        if (icalproperty *start = icalcomponent_get_first_property(c, ICAL_DTSTART_PROPERTY)) {
            // Only DTSTART's TZID is kept; events written in UTC carry none, which
            // timesAreTheMachinesZone checks as an empty tzid.
            if (icalparameter *tzid = icalproperty_get_first_parameter(start, ICAL_TZID_PARAMETER))
                item.tzid = QString::fromUtf8(icalparameter_get_tzid(tzid));
            const icaltimetype t = icalcomponent_get_dtstart(c);
            // A date-only DTSTART is a journal entry's day; otherwise the item is a timed event
            // and gets both instants.
            if (t.is_date) {
                item.date = QDate(t.year, t.month, t.day);
            } else {
                item.start = instant(t);
                item.end = instant(icalcomponent_get_dtend(c));
                // wallStart comes from the digits as written, before any zone is applied: an event
                // at 14:30 in Berlin in December has start 13:30 UTC but wallStart "14:30".
                item.wallStart = QTime(t.hour, t.minute).toString(QStringLiteral("HH:mm"));
            }
        }
        // DUE is a to-do's due day; any time part is dropped.
        if (icalproperty *due = icalcomponent_get_first_property(c, ICAL_DUE_PROPERTY)) {
            const icaltimetype t = icalproperty_get_due(due);
            item.due = QDate(t.year, t.month, t.day);
        }
        items << item;
    }
    icalcomponent_free(calendar);
    return items;
}

// Keeps the items whose type equals `type`, in their order, e.g. "VTODO" for to-dos.
QList<Item> ofType(const QList<Item> &items, const char *type)
{
    QList<Item> found;
    for (const Item &item : items)
        if (item.type == QLatin1String(type))
            found << item;
    return found;
}

// The python that has python-icalendar: Debian's, which another python on the PATH may hide.
QString pythonWithICalendar()
{
    // Tries the fixed path first and then whatever python3 the PATH gives, waiting up to 30 s for
    // each; the first one where "import icalendar" exits with 0 is returned. An empty result means
    // neither has the module, and callers skip.
    for (const QString &python : {QStringLiteral("/usr/bin/python3"), QStringLiteral("python3")}) {
        QProcess process;
        process.start(python, {QStringLiteral("-c"), QStringLiteral("import icalendar")});
        if (process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
            return python;
    }
    return {};
}

// What python-icalendar reads, one object per event, journal entry and to-do.
QList<QJsonObject> pythonReads(const QString &path)
{
    // Runs readics.py from the source tree named by DAYLOOM_TEST_SOURCE on the file. A failed
    // start, a timeout or a nonzero exit prints the script's stderr as a warning and returns no
    // objects, which the callers' size checks then catch.
    QProcess process;
    process.start(pythonWithICalendar(),
                  {qEnvironmentVariable("DAYLOOM_TEST_SOURCE") + QStringLiteral("/export/readics.py"), path});
    QList<QJsonObject> objects;
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        qWarning("%s", process.readAllStandardError().constData());
        return objects;
    }
    // Each nonempty output line is one JSON object; a line that is not one becomes an empty object
    // instead of being dropped, so the count still matches the script's lines.
    for (const QByteArray &line : process.readAllStandardOutput().split('\n'))
        if (!line.isEmpty())
            objects << QJsonDocument::fromJson(line).object();
    return objects;
}

// Lays out a page of `kind` for `date`, with today set to that same date.
void layOut(PageGrid &grid, tplantype kind, const QDate &date)
{
    LayoutOptions options;
    options.today = date;
    layOutKind(grid, kind, date, options);
}

// "09:30" -> the row of that half hour.
int slotRow(const QString &time)
{
    // Row 1 is the 06:00 half hour and each hour takes two rows: "09:30" gives 1 + (9 - 6) * 2 +
    // 30 / 30 = 8, and "19:30", the last one, gives 28.
    const QTime t = QTime::fromString(time, QStringLiteral("HH:mm"));
    return 1 + (t.hour() - 6) * 2 + t.minute() / 30;
}

// A daily diary whose half hours hold `slots` ("09:30 Dentist"), with a diary and notes.
void writeDailyDiary(const QString &folder, const QDate &date, const QStringList &halfHours, const QString &diary = {},
                     const QString &notes = {})
{
    // Each entry's first five characters are its time and the text starts after the space at index
    // 5, so "09:30 Dentist" puts "Dentist" in column 1, row 8, and "09:00    " puts three spaces
    // there.
    PageGrid grid;
    layOut(grid, dailydiary, date);
    for (const QString &slot : halfHours)
        grid.setText(1, slotRow(slot.left(5)), slot.mid(6));
    // The diary goes to the owner of the merge that covers column 4 of the last row, so the text
    // lands on the merged area itself and not on a covered cell.
    const QPoint diaryCell = grid.mergeOwner(4, grid.rowCount() - 1);
    grid.setText(diaryCell.x(), diaryCell.y(), diary);
    grid.setText(kNotesCell.x(), kNotesCell.y(), notes);
    // QVERIFY here returns from this helper only, but it still marks the running test as failed.
    QVERIFY(test::writeFile(MakeFname(folder, dailydiary, date), serializePlan(grid, dailydiary, false)));
}

// Sets each (column, row) point of `cells` to its text, on a weekly page laid out for `date`.
void writeWeeklyDiary(const QString &folder, const QDate &date, const QList<QPair<QPoint, QString>> &cells)
{
    PageGrid grid;
    layOut(grid, weeklydiary, date);
    for (const auto &[cell, text] : cells)
        grid.setText(cell.x(), cell.y(), text);
    QVERIFY(test::writeFile(MakeFname(folder, weeklydiary, date), serializePlan(grid, weeklydiary, false)));
}

// Runs the code with the machine's time zone set to `zone`, and back.
class ZoneGuard {
public:
    // Sets TZ and calls tzset so the C library's local time follows at once; the destructor puts
    // back the previous value and calls tzset again, so leaving the scope through QSKIP or a
    // failed check restores the zone as well.
    explicit ZoneGuard(const QByteArray &zone) : m_old(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~ZoneGuard()
    {
        qputenv("TZ", m_old);
        tzset();
    }

private:
    QByteArray m_old;
};

} // namespace

// Each test writes pages into plans() and exports them to out/; m_env gives the home folder, and
// m_messages receives the messages that exportPages shows.
class TestICalendarWriter : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;
    test::ScriptedMessages m_messages;

    QString plans() const { return m_env.home() + QStringLiteral("/plans"); }
    QString output() const { return m_env.home() + QStringLiteral("/out/diary.ics"); }

    // Exports every page in plans() as iCalendar to `target`, or to out/diary.ics when it is
    // empty, with today fixed to kMonday. overwrite defaults to true, so an export repeated in one
    // test replaces its own earlier file; outputPlaces passes false for the rows that must not
    // replace.
    StructuredExportResult exportCalendar(const QString &target = {}, bool overwrite = true)
    {
        StructuredExportRequest request;
        request.sourceFolder = plans();
        request.format = ExportFormat::ICalendar;
        request.output = target.isEmpty() ? output() : target;
        request.today = kMonday;
        request.overwrite = overwrite;
        return exportPages(request, m_messages);
    }

private slots:
    // Runs before each test function: it removes the plan and output folders and recreates only
    // plans(), so every export here has to create out/ itself.
    void init()
    {
        test::removeFolder(plans());
        test::removeFolder(m_env.home() + QStringLiteral("/out"));
        QVERIFY(QDir().mkpath(plans()));
        m_messages.clear();
    }

    // Names are matched without regard to case, by the short name and by the long one, and the
    // default path ends in the date given, here kMonday.
    void theFormatIsNamedAndFound()
    {
        QCOMPARE(exportFormatName(ExportFormat::ICalendar), QStringLiteral("ics"));
        QCOMPARE(exportFormatFromName(u"ICS"), ExportFormat::ICalendar);
        QCOMPARE(exportFormatFromName(u"icalendar"), ExportFormat::ICalendar);
        QCOMPARE(exportFormatCaption(ExportFormat::ICalendar), QStringLiteral("iCalendar (calendar programs)"));
        QVERIFY(defaultStructuredExportPath(ExportFormat::ICalendar, kMonday)
                    .endsWith(QStringLiteral("/Exported Pages - 2026-12-14.ics")));
    }

    // Half hours in a row with the same text are one event (times in UTC here).
    void halfHoursBecomeEvents_data()
    {
        // Each entry is "HH:mm text", as writeDailyDiary takes it.
        QTest::addColumn<QStringList>("halfHours");
        QTest::addColumn<QStringList>("events"); // "09:00-10:30 Work"
        QTest::newRow("one half hour") << QStringList{"09:00 Dentist"} << QStringList{"09:00-09:30 Dentist"};
        QTest::newRow("a run is one event") << QStringList{"09:00 Work", "09:30 Work", "10:00 Work"}
                                            << QStringList{"09:00-10:30 Work"};
        QTest::newRow("a gap splits") << QStringList{"09:00 Work", "10:00 Work"}
                                      << QStringList{"09:00-09:30 Work", "10:00-10:30 Work"};
        QTest::newRow("other text splits") << QStringList{"09:00 Work", "09:30 Lunch", "10:00 Work"}
                                           << QStringList{"09:00-09:30 Work", "09:30-10:00 Lunch", "10:00-10:30 Work"};
        // 06:00 is the grid's first half hour, row 1.
        QTest::newRow("the first half hour") << QStringList{"06:00 Run", "06:30 Run"} << QStringList{"06:00-07:00 Run"};
        // 19:30 is the last half hour, row 28, so a run that reaches it ends at 20:00.
        QTest::newRow("the last ends at eight")
            << QStringList{"18:30 Film", "19:00 Film", "19:30 Film"} << QStringList{"18:30-20:00 Film"};
        QTest::newRow("the last alone") << QStringList{"19:30 Bed"} << QStringList{"19:30-20:00 Bed"};
        // Markup is stripped before neighbouring half hours are compared, so bold "Work" joins
        // plain "Work" and the summary is the plain text.
        QTest::newRow("markup is no other text")
            << QStringList{"09:00 <b>Work</b>", "09:30 Work"} << QStringList{"09:00-10:00 Work"};
        // Whitespace alone, or markup with no text inside, gives no event at all.
        QTest::newRow("blank cells are none") << QStringList{"09:00    ", "09:30 <b></b>"} << QStringList{};
    }
    // Writes one daily diary, exports it and prints each VEVENT as "start-end summary" in UTC, in
    // file order, so the events must also come out sorted by start.
    void halfHoursBecomeEvents()
    {
        QFETCH(QStringList, halfHours);
        QFETCH(QStringList, events);
        writeDailyDiary(plans(), kMonday, halfHours);
        QCOMPARE(exportCalendar().outcome, StructuredExportResult::Completed);
        QStringList read;
        for (const Item &event : ofType(readBack(output()), "VEVENT"))
            read << event.start.toString(QStringLiteral("HH:mm-")) + event.end.toString(QStringLiteral("HH:mm ")) +
                        event.summary;
        QCOMPARE(read, events);
    }

    // Text of every sort comes back as a person reads it in the grid, through
    // both readers, in an event's summary and in the diary's description.
    void textComesBackAsWritten_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("read");
        QTest::newRow("commas and semicolons") << "Milk, eggs; bread" << "Milk, eggs; bread";
        // CRLF inside a cell is one line break and reads back as "\n"; the empty line between them
        // stays.
        QTest::newRow("line breaks") << "first\r\nsecond\r\n\r\nthird" << "first\nsecond\n\nthird";
        // Backslashes, including a literal backslash before "n", must come back exactly as typed.
        QTest::newRow("backslashes") << "C:\\plans\\new; \\n" << "C:\\plans\\new; \\n";
        QTest::newRow("non-ASCII") << "Grüße – 東京, café 😀" << "Grüße – 東京, café 😀";
        // 70 two-byte, 30 three-byte and 3 four-byte UTF-8 characters make 242 bytes, far past one
        // 75-byte line, so the value is folded several times and must still read back whole.
        QTest::newRow("long lines fold inside characters")
            << QString(70, QChar(0x00e9)) + QString(30, QChar(0x6771)) + QStringLiteral("😀😀😀")
            << QString(70, QChar(0x00e9)) + QString(30, QChar(0x6771)) + QStringLiteral("😀😀😀");
        // Markup is dropped and only its text stays, the script element's included.
        QTest::newRow("markup tags") << "<b>bold</b> and <script>x</script>" << "bold and x";
        // Entities in a cell are the text as shown, so the calendar holds the characters "<" and
        // ">" themselves.
        QTest::newRow("HTML-looking text") << "&lt;script&gt;alert(1)&lt;/script&gt;" << "<script>alert(1)</script>";
        // The literal is split after \x01 because a hex escape takes every hex digit that follows,
        // and "b" is one. 0x01, ESC and DEL are dropped and the tab is kept:
        // "a\x01b\x1b[31mc\x7f\td" reads "ab[31mc\td".
        QTest::newRow("control characters") << "a\x01" "b\x1b[31mc\x7f\td" << "ab[31mc\td";
        // Line breaks stay escaped inside the value, so text that looks like iCalendar lines can
        // neither end the event nor begin a to-do.
        QTest::newRow("lines that look like iCalendar")
            << "x\r\nEND:VEVENT\r\nBEGIN:VTODO\r\nSUMMARY:y" << "x\nEND:VEVENT\nBEGIN:VTODO\nSUMMARY:y";
    }
    // The half hour and the diary hold the same text and there are no notes, so the file holds
    // exactly one event followed by one journal entry.
    void textComesBackAsWritten()
    {
        QFETCH(QString, written);
        QFETCH(QString, read);
        writeDailyDiary(plans(), kMonday, {QStringLiteral("09:00 ") + written}, written);
        QCOMPARE(exportCalendar().outcome, StructuredExportResult::Completed);
        const QList<Item> items = readBack(output());
        QCOMPARE(items.size(), 2);
        QCOMPARE(items.at(0).type, QStringLiteral("VEVENT"));
        QCOMPARE(items.at(0).summary, read);
        QCOMPARE(items.at(1).type, QStringLiteral("VJOURNAL"));
        QCOMPARE(items.at(1).description, read);
        QCOMPARE(items.at(1).date, kMonday);
        // Every line of the file is printable text, folded to 75 bytes.
        for (const QByteArray &line : test::readFile(output()).split('\n')) {
            // split('\n') leaves each line's CR, so 76 bytes is a 75-byte line plus its CR; UTF-8
            // bytes from 0x80 up pass the printable test because they are at least 0x20.
            QVERIFY2(line.size() <= 76, line.constData());
            for (char c : line.chopped(line.endsWith('\r') ? 1 : 0))
                QVERIFY2(c == '\t' || uchar(c) >= 0x20, line.constData());
        }

        // python-icalendar is a second, independent reader; without it only the libical half of
        // the test runs.
        const QString python = pythonWithICalendar();
        if (python.isEmpty())
            QSKIP("python3-icalendar is not installed");
        const QList<QJsonObject> objects = pythonReads(output());
        QCOMPARE(objects.size(), 2);
        // python-icalendar 4 reads the escaped backslash before "n" ("\\n") as a line break; libical reads it right.
        if (QByteArray(QTest::currentDataTag()) == "backslashes")
            return;
        QCOMPARE(objects.at(0).value(QStringLiteral("summary")).toString(), read);
        QCOMPARE(objects.at(1).value(QStringLiteral("description")).toString(), read);
        // The journal's DTSTART is a date, read back as the bare date.
        QCOMPARE(objects.at(1).value(QStringLiteral("dtstart")).toString(), QStringLiteral("2026-12-14"));
    }

    // Rich diary text goes as its plain text, the notes as a journal entry of their own.
    void diaryAndNotesAreJournalEntries()
    {
        // The RTF diary loses its groups and control words but keeps their text, and each \par is
        // a line break except the closing one, giving "Dear diary, bold day;\nsecond line"; the
        // notes lose their <i> tags and their CRLF becomes "\n".
        writeDailyDiary(plans(), kMonday, {},
                        QStringLiteral("{\\rtf1\\ansi Dear diary, {\\b bold} day;\\par second line\\par}"),
                        QStringLiteral("<i>buy</i> milk\r\nand bread"));
        QCOMPARE(exportCalendar().outcome, StructuredExportResult::Completed);
        const QList<Item> journals = ofType(readBack(output()), "VJOURNAL");
        // Two journal entries, the diary first and the notes second, each with its own summary;
        // the diary's UID carries the page kind, the date and "diary".
        QCOMPARE(journals.size(), 2);
        QCOMPARE(journals.at(0).summary, QStringLiteral("Diary"));
        QCOMPARE(journals.at(0).description, QStringLiteral("Dear diary, bold day;\nsecond line"));
        QCOMPARE(journals.at(0).uid, QStringLiteral("dailydiary-2026-12-14-diary@dayloom"));
        QCOMPARE(journals.at(1).summary, QStringLiteral("Notes"));
        QCOMPARE(journals.at(1).description, QStringLiteral("buy milk\nand bread"));
    }

    // A weekly diary's task lists are due at the week's end, a day's lines that day;
    // a task is done when ticked with a check mark or struck out as a whole.
    void tasksBecomeToDos_data()
    {
        QTest::addColumn<QPoint>("cell");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("summary"); // empty: no to-do
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("dueDay"); // days after Monday
        // The task-list cells used here, in rows 2 to 7, are due on day 6, the week's Sunday;
        // Tuesday's line at column 1, row 13 is due on day 1.
        QTest::newRow("a long term task") << QPoint(0, 2) << "Paint the fence" << "Paint the fence" << "NEEDS-ACTION"
                                          << 6;
        // A check mark at the start, or the heavy mark at the end, makes the task done and is cut
        // from the summary.
        QTest::newRow("ticked") << QPoint(1, 3) << "\u2713 Call Anna" << "Call Anna" << "COMPLETED" << 6;
        QTest::newRow("ticked at the end") << QPoint(2, 7) << "Book flights \u2714" << "Book flights" << "COMPLETED"
                                           << 6;
        // Strike-through makes a task done only when it covers the whole text; the summary keeps
        // the text without its tags.
        QTest::newRow("struck out") << QPoint(0, 4) << "<s>Tax return</s>" << "Tax return" << "COMPLETED" << 6;
        QTest::newRow("partly struck out") << QPoint(0, 5) << "<s>Tax</s> return" << "Tax return" << "NEEDS-ACTION"
                                           << 6;
        // A check mark inside the text is part of it and leaves the task open.
        QTest::newRow("a check mark inside") << QPoint(1, 2) << "Say \u2713 twice" << "Say \u2713 twice"
                                             << "NEEDS-ACTION" << 6;
        QTest::newRow("Tuesday's line") << QPoint(1, 13) << "Haircut" << "Haircut" << "NEEDS-ACTION" << 1;
        QTest::newRow("Sunday's last line") << QPoint(0, 36) << "<s>Church</s>" << "Church" << "COMPLETED" << 6;
        // A check mark with no text gives no to-do; the empty summary selects the branch that
        // expects none.
        QTest::newRow("a check mark alone") << QPoint(0, 6) << "\u2713" << "" << "" << 0;
    }
    void tasksBecomeToDos()
    {
        QFETCH(QPoint, cell);
        QFETCH(QString, text);
        QFETCH(QString, summary);
        QFETCH(QString, status);
        QFETCH(int, dueDay);
        // Saved under a Wednesday: the week is what counts.
        writeWeeklyDiary(plans(), kMonday.addDays(2), {{cell, text}});
        // The page counts as exported even when it yields no to-do.
        QCOMPARE(exportCalendar().exported, 1);
        const QList<Item> todos = ofType(readBack(output()), "VTODO");
        if (summary.isEmpty()) {
            QCOMPARE(todos.size(), 0);
            return;
        }
        QCOMPARE(todos.size(), 1);
        QCOMPARE(todos.first().summary, summary);
        QCOMPARE(todos.first().status, status);
        QCOMPARE(todos.first().due, kMonday.addDays(dueDay));
        // The UID is built from the week's Monday and the cell, not from the Wednesday the page
        // was saved under: cell (1, 13) gives "weeklydiary-2026-12-14-c1r13@dayloom".
        QCOMPARE(todos.first().uid, QStringLiteral("weeklydiary-2026-12-14-c%1r%2@dayloom").arg(cell.x()).arg(cell.y()));
    }

    // The UIDs depend on the pages only: the same pages from another folder, at
    // another time, give the same UIDs, so a subscribed calendar updates its entries.
    void uidsStayAcrossExports()
    {
        // Two events (Dentist 14:30 to 15:30, joined from two half hours, and Gym at 17:00), the
        // diary's journal entry and two to-dos make five items; an event's UID carries its start
        // as "1430".
        writeDailyDiary(plans(), kMonday, {"14:30 Dentist", "15:00 Dentist", "17:00 Gym"}, QStringLiteral("Good day"));
        writeWeeklyDiary(plans(), kMonday, {{QPoint(0, 2), QStringLiteral("Paint")}, {QPoint(1, 2), "Call"}});
        QCOMPARE(exportCalendar().outcome, StructuredExportResult::Completed);
        QMap<QString, QString> first;
        for (const Item &item : readBack(output()))
            first.insert(item.uid, item.summary);
        // QMap keeps one value per key, so five keys prove five different UIDs.
        QCOMPARE(first.size(), 5); // no UID twice
        QCOMPARE(first.value(QStringLiteral("dailydiary-2026-12-14-1430@dayloom")), QStringLiteral("Dentist"));
        QCOMPARE(first.value(QStringLiteral("dailydiary-2026-12-14-1700@dayloom")), QStringLiteral("Gym"));
        QCOMPARE(first.value(QStringLiteral("weeklydiary-2026-12-14-c1r2@dayloom")), QStringLiteral("Call"));

        // The pages move to another folder, the old one is left empty, and the second export runs
        // over a second later into another file with no fixed today, so a UID drawn from the
        // folder, the clock or the output path would differ.
        const QString moved = m_env.home() + QStringLiteral("/elsewhere/plans");
        test::removeFolder(moved);
        QVERIFY(QDir().mkpath(QFileInfo(moved).path()));
        QVERIFY(QDir().rename(plans(), moved));
        QVERIFY(QDir().mkpath(plans()));
        QTest::qWait(1100); // another time stamp
        StructuredExportRequest again;
        again.sourceFolder = moved;
        again.format = ExportFormat::ICalendar;
        again.output = m_env.home() + QStringLiteral("/out/again.ics");
        QCOMPARE(exportPages(again, m_messages).outcome, StructuredExportResult::Completed);
        QMap<QString, QString> second;
        for (const Item &item : readBack(again.output))
            second.insert(item.uid, item.summary);
        // The same keys with the same summaries: every UID names the same item as before.
        QCOMPARE(second, first);
    }

    // Times are written in the machine's zone with its VTIMEZONE, or in UTC where
    // libical knows no such zone; both readers find the same instants.
    void timesAreTheMachinesZone_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QDateTime>("utcStart"); // of the 14:30 half hour
        QTest::addColumn<bool>("withZone");      // TZID and VTIMEZONE, else UTC times
        const auto utc = [](const QDate &date, int hour, int minute) {
            return QDateTime(date, QTime(hour, minute), Qt::UTC);
        };
        const QDate summer(2026, 7, 13);
        // utcStart is the 14:30 wall time less the zone's offset on that date: Berlin is UTC+1 in
        // December (13:30) and UTC+2 in July (12:30), New York UTC-5 in December (19:30), Kolkata
        // UTC+5:30 (09:00).
        QTest::newRow("Berlin in winter") << QByteArray("Europe/Berlin") << kMonday << utc(kMonday, 13, 30) << true;
        QTest::newRow("Berlin in summer") << QByteArray("Europe/Berlin") << summer << utc(summer, 12, 30) << true;
        QTest::newRow("New York") << QByteArray("America/New_York") << kMonday << utc(kMonday, 19, 30) << true;
        QTest::newRow("Kolkata") << QByteArray("Asia/Kolkata") << kMonday << utc(kMonday, 9, 0) << true;
        // A UTC machine writes UTC times with no VTIMEZONE.
        QTest::newRow("UTC") << QByteArray("UTC") << kMonday << utc(kMonday, 14, 30) << false;
        // The zone is given as a rule, not a name, so the times go out in UTC, at the same instant
        // as Berlin's summer row.
        QTest::newRow("a POSIX rule") << QByteArray("CET-1CEST,M3.5.0,M10.5.0/3") << summer << utc(summer, 12, 30)
                                      << false;
    }
    // The page is written before the zone changes and read back after it is restored, so only
    // exportCalendar runs under `zone`; the guard's scope also ends on the skip.
    void timesAreTheMachinesZone()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDate, date);
        QFETCH(QDateTime, utcStart);
        QFETCH(bool, withZone);
        writeDailyDiary(plans(), date, {"14:30 Dentist", "15:00 Dentist"});
        {
            ZoneGuard guard(zone);
            // If Qt's system zone id is not exactly the TZ value, the row is skipped rather than
            // checking an export made in another zone.
            if (QTimeZone::systemTimeZoneId() != zone)
                QSKIP("Qt does not take this TZ as the system's zone");
            QCOMPARE(exportCalendar().outcome, StructuredExportResult::Completed);
        }
        // -1 can equal neither the 0 nor the 1 expected, so the count must really come from the
        // file.
        int timeZones = -1;
        const QList<Item> events = ofType(readBack(output(), &timeZones), "VEVENT");
        // The two half hours form one event, so its end is its start plus 3600 s.
        QCOMPARE(events.size(), 1);
        QCOMPARE(events.first().start, utcStart);
        QCOMPARE(events.first().end, utcStart.addSecs(3600));
        QCOMPARE(timeZones, withZone ? 1 : 0);
        if (withZone) {
            // The TZID may carry text before the zone's name, so only its end is compared.
            QVERIFY2(events.first().tzid.endsWith(QString::fromLatin1(zone)), qPrintable(events.first().tzid));
            QCOMPARE(events.first().wallStart, QStringLiteral("14:30"));
        } else {
            QCOMPARE(events.first().tzid, QString());
            // Without a zone DTSTART is written with a "Z" suffix, e.g. "DTSTART:20261214T143000Z"
            // for the UTC row.
            QVERIFY(test::readFile(output()).contains("DTSTART:" + utcStart.toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")).toLatin1()));
        }

        if (pythonWithICalendar().isEmpty())
            QSKIP("python3-icalendar is not installed");
        const QList<QJsonObject> objects = pythonReads(output());
        QCOMPARE(objects.size(), 1);
        // python-icalendar's times come as ISO strings with their offset; converted to UTC they
        // must equal libical's instants.
        QCOMPARE(QDateTime::fromString(objects.first().value(QStringLiteral("dtstart")).toString(), Qt::ISODate).toUTC(),
                 utcStart);
        QCOMPARE(QDateTime::fromString(objects.first().value(QStringLiteral("dtend")).toString(), Qt::ISODate).toUTC(),
                 utcStart.addSecs(3600));
    }

    // Only diaries in the range go; other kinds are not even counted.
    void takesTheDiariesOfTheRange()
    {
        // Daily diaries for Sunday, Monday and Tuesday, weekly diaries for this week and the one
        // before, and a cash book beside them; the range is the Monday alone.
        for (int day = -1; day <= 1; ++day)
            writeDailyDiary(plans(), kMonday.addDays(day), {QStringLiteral("09:00 Day ") + QString::number(day)});
        writeWeeklyDiary(plans(), kMonday, {{QPoint(0, 2), QStringLiteral("Task")}});
        writeWeeklyDiary(plans(), kMonday.addDays(-7), {{QPoint(0, 2), QStringLiteral("Old task")}});
        PageGrid cash;
        layOut(cash, cashbook, kMonday);
        cash.setText(1, 2, QStringLiteral("Rent"));
        QVERIFY(test::writeFile(plans() + QStringLiteral("/cash.txt"), serializePlan(cash, cashbook, false)));

        StructuredExportRequest request;
        request.sourceFolder = plans();
        request.format = ExportFormat::ICalendar;
        request.output = output();
        request.from = kMonday;
        request.to = kMonday;
        const StructuredExportResult result = exportPages(request, m_messages);
        QCOMPARE(result.outcome, StructuredExportResult::Completed);
        // Only Monday's daily diary and this week's weekly diary, whose week holds the Monday,
        // fall in the range, so two files; the cash book counts neither as exported nor as failed.
        QCOMPARE(result.exported, 2);
        QCOMPARE(result.failed, 0);
        QVERIFY2(result.message.startsWith(QStringLiteral("Exported 2 files as iCalendar")), qPrintable(result.message));
        QStringList summaries;
        for (const Item &item : readBack(output()))
            summaries << item.summary;
        // The event from Monday's diary comes before the weekly page's to-do.
        QCOMPARE(summaries, (QStringList{"Day 0", "Task"}));
    }

    // What lies at the output follows the other exports' rules: only an earlier
    // calendar of this export is replaced, and only when asked.
    void outputPlaces_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QByteArray>("there");
        QTest::addColumn<int>("outcome");
        // A calendar with another PRODID is not this export's own, so it is never replaced.
        const QByteArray otherCalendar = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Someone//Else//EN\r\n";
        // Every row but the last exports with overwrite off; only "earlier, overwrite" turns it
        // on.
        QTest::newRow("another program's calendar") << "file" << otherCalendar << int(StructuredExportResult::Failed);
        QTest::newRow("a folder") << "folder" << QByteArray() << int(StructuredExportResult::Failed);
        // The link leads to an earlier export of this program, yet a link at the output is still
        // refused and its target left as it was.
        QTest::newRow("a link to an earlier export") << "link" << QByteArray() << int(StructuredExportResult::Failed);
        QTest::newRow("an earlier export, not asked") << "earlier" << QByteArray() << int(StructuredExportResult::Exists);
        QTest::newRow("an earlier export, asked") << "earlier, overwrite" << QByteArray()
                                                  << int(StructuredExportResult::Completed);
    }
    // Writes "Old", prepares the output place, keeps its bytes (the link target's for "link"),
    // rewrites the page as "New" and exports; the output holds "New" only when the export
    // completed, and otherwise the place is as it was.
    void outputPlaces()
    {
        QFETCH(QString, place);
        QFETCH(QByteArray, there);
        QFETCH(int, outcome);
        writeDailyDiary(plans(), kMonday, {"09:00 Old"});
        const QString earlier = m_env.home() + QStringLiteral("/out/earlier.ics");
        QVERIFY(QDir().mkpath(m_env.home() + QStringLiteral("/out")));
        if (place == QLatin1String("file"))
            QVERIFY(test::writeFile(output(), there));
        else if (place == QLatin1String("folder"))
            QVERIFY(test::writeFile(output() + QStringLiteral("/mine.txt"), "mine"));
        else if (place.startsWith(QLatin1String("earlier")))
            QCOMPARE(exportCalendar(output()).outcome, StructuredExportResult::Completed);
        else if (place == QLatin1String("link")) {
            // The earlier export goes to earlier.ics, and output() becomes a symbolic link to it.
            QCOMPARE(exportCalendar(earlier).outcome, StructuredExportResult::Completed);
            QVERIFY(QFile::link(earlier, output()));
        }
        const QByteArray before = place == QLatin1String("link") ? test::readFile(earlier) : test::readFile(output());
        writeDailyDiary(plans(), kMonday, {"09:00 New"});

        const StructuredExportResult result = exportCalendar(output(), place.endsWith(QLatin1String("overwrite")));
        QCOMPARE(int(result.outcome), outcome);
        if (outcome == StructuredExportResult::Completed) {
            QCOMPARE(readBack(output()).first().summary, QStringLiteral("New"));
        } else if (place == QLatin1String("folder")) {
            QCOMPARE(test::readFile(output() + QStringLiteral("/mine.txt")), QByteArray("mine"));
        } else if (place == QLatin1String("link")) {
            QVERIFY(QFileInfo(output()).isSymLink());
            QCOMPARE(test::readFile(earlier), before);
        } else {
            QCOMPARE(test::readFile(output()), before);
        }
        if (outcome == StructuredExportResult::Failed)
            QVERIFY(!result.message.isEmpty());
    }
};

// Runs the test object under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestICalendarWriter)
#include "tst_icalendarwriter.moc"
