// "Next saved entry" and "Previous saved entry": which period they find on a
// real plan folder, and that the move takes the page road with its prompt.
#include <pages/planfile.h>
#include <planner/plandates.h>
#include <session/session.h>
#include <support/pagehelpers.h>
#include <support/scriptedfiles.h>
#include <support/scriptedmessages.h>
#include <support/testenv.h>

#include <QSignalSpy>
#include <QtTest>

using namespace dayloom;

namespace {

using test::editableCell;
using test::kModified;

// One page to put on disk before a lookup: its plan kind, the date of its period, and a label that
// savePage passes to withLabel (empty for an unlabelled entry).
struct Saved {
    tplantype kind;
    QDate date;
    QString label;
};

} // namespace

// Lets QTest::addColumn and QFETCH carry a QList<Saved> through a QVariant in the data rows.
Q_DECLARE_METATYPE(QList<Saved>)

class TestNavigationSaved : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;
    test::ScriptedMessages m_messages;
    test::ScriptedFiles m_files;

    // The plan folder and the fixed clock are set before SwitchPlan and showPickedDate, the order
    // each test here keeps. The clock pins "now" to 13 March 2024 at 10:00, so the period on show
    // is the same on every run.
    std::unique_ptr<Session> newSession(tplantype kind, const QDate &date)
    {
        auto session = std::make_unique<Session>(m_messages, m_files);
        session->setPlanFolder(m_env.planFolder());
        session->setClock([] { return QDateTime(QDate(2024, 3, 13), QTime(10, 0)); });
        session->SwitchPlan(kind);
        session->showPickedDate(date);
        return session;
    }

    // Writes one page file straight into the plan folder. The writer Session has its own
    // ScriptedMessages and ScriptedFiles, so nothing it shows reaches m_messages, and it is given
    // no plan folder. Only its grid is built, filled and serialized. The returned path lets a test
    // compare it with the session's currentfile.
    QString savePage(const Saved &saved, const QString &text = QStringLiteral("saved"))
    {
        test::ScriptedMessages quiet;
        test::ScriptedFiles files;
        Session writer(quiet, files);
        writer.BuildPage(saved.kind, saved.date, false, false);
        const QPoint cell = editableCell(writer.grid());
        writer.grid().setText(cell.x(), cell.y(), text);
        // The label goes into the file name through withLabel, so a labelled entry is a
        // differently named file for the same date.
        const QString path = withLabel(MakeFname(m_env.planFolder(), saved.kind, saved.date), {-1, saved.label});
        // qFatal stops the whole run, because a row without its files would test nothing.
        if (!test::writeFile(path, serializePlan(writer.grid(), saved.kind, false)))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    // Reads the cell savePage writes to. A page loaded from disk gives "saved" there, and a page
    // still holding typed text gives "draft".
    static QString pageText(Session &s)
    {
        const QPoint cell = editableCell(s.grid());
        return s.grid().text(cell.x(), cell.y());
    }

private slots:
    // Runs before every row: it drops recorded messages and deletes the plan folder, so one row's
    // files are never found as targets in the next.
    void init()
    {
        m_messages.clear();
        QDir(m_env.planFolder()).removeRecursively();
        m_env.planFolder();
    }

    void findsTheNearestSavedPeriod_data()
    {
        QTest::addColumn<tplantype>("kind");
        QTest::addColumn<QList<Saved>>("saved");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<QDate>("expected");

        const QList<Saved> days{{dailydiary, QDate(2024, 3, 1), {}},
                                {dailydiary, QDate(2024, 3, 10), QStringLiteral("Dentist")},
                                {dailydiary, QDate(2024, 3, 20), {}},
                                {dailydiary, QDate(2023, 12, 31), {}}};
        // From Wednesday 13 March, the first later saved day is 20 March.
        QTest::newRow("day forward") << dailydiary << days << QDate(2024, 3, 13) << true << QDate(2024, 3, 20);
        // Going back finds 10 March even though its file name carries the "Dentist" label.
        QTest::newRow("day back, labelled") << dailydiary << days << QDate(2024, 3, 13) << false << QDate(2024, 3, 10);
        // The day on show, 1 March, is itself saved but is no target, so the step back crosses
        // into 2023 and lands on 31 December.
        QTest::newRow("day back over a year")
            << dailydiary << days << QDate(2024, 3, 1) << false << QDate(2023, 12, 31);
        // An invalid QDate stands for "no saved entry in that direction".
        QTest::newRow("day forward from the last") << dailydiary << days << QDate(2024, 3, 20) << true << QDate();
        QTest::newRow("day back from before all") << dailydiary << days << QDate(2023, 1, 1) << false << QDate();
        QTest::newRow("empty folder") << dailydiary << QList<Saved>{} << QDate(2024, 3, 13) << true << QDate();

        // The week on show is not a target, and the schedule in the same folder is another kind.
        const QList<Saved> weeks{{weeklydiary, QDate(2024, 3, 11), {}},
                                 {weeklyschedule, QDate(2024, 3, 18), {}},
                                 {weeklydiary, QDate(2024, 3, 25), QStringLiteral("Holiday")},
                                 {weeklydiary, QDate(2024, 2, 26), {}}};
        // 13 March 2024 lies in the week of Monday 11 March, which is on show and so skipped. The
        // weekly schedule on 18 March is another kind, so the result is 25 March.
        QTest::newRow("week forward") << weeklydiary << weeks << QDate(2024, 3, 13) << true << QDate(2024, 3, 25);
        QTest::newRow("week back") << weeklydiary << weeks << QDate(2024, 3, 13) << false << QDate(2024, 2, 26);
        // Sunday 31 March belongs to the week of 25 March. Going back therefore skips that week
        // and the schedule, and lands on 11 March.
        QTest::newRow("week back from a Sunday")
            << weeklydiary << weeks << QDate(2024, 3, 31) << false << QDate(2024, 3, 11);
        // Only the one schedule file counts for this kind: the diaries around it are passed over.
        QTest::newRow("schedule") << weeklyschedule << weeks << QDate(2024, 3, 1) << true << QDate(2024, 3, 18);

        const QList<Saved> quarters{{quarterlyplanner, QDate(2023, 8, 1), {}},
                                    {quarterlyplanner, QDate(2025, 2, 1), {}}};
        // The result is the first day of the period that holds the saved date. For example, 1
        // February 2025 gives 1 January 2025, and 1 August 2023 gives 1 July 2023 for the step
        // back.
        QTest::newRow("quarter forward") << quarterlyplanner << quarters << QDate(2024, 3, 13) << true
                                         << QDate(2025, 1, 1);
        QTest::newRow("quarter back") << quarterlyplanner << quarters << QDate(2024, 3, 13) << false
                                      << QDate(2023, 7, 1);

        const QList<Saved> years{{yearplanner, QDate(2020, 5, 5), {}}, {yearplanner, QDate(2022, 1, 1), {}}};
        QTest::newRow("year back") << yearplanner << years << QDate(2024, 3, 13) << false << QDate(2022, 1, 1);
        // The 2020 file is in the year on show, so forward from 13 March 2020 skips it and finds
        // 2022.
        QTest::newRow("year forward") << yearplanner << years << QDate(2020, 3, 13) << true << QDate(2022, 1, 1);
    }

    void findsTheNearestSavedPeriod()
    {
        QFETCH(tplantype, kind);
        QFETCH(QList<Saved>, saved);
        QFETCH(QDate, from);
        QFETCH(bool, forward);
        QFETCH(QDate, expected);
        // Every page is written before the session exists, so the session sees the finished
        // folder.
        for (const Saved &page : saved)
            savePage(page);
        auto s = newSession(kind, from);
        // Checks that the session really starts on "from", so the expected date is measured from
        // that day.
        QCOMPARE(s->calendarDate(), from);
        // savedEntryDate only looks. The move itself is tested through gotoSavedEntry.
        QCOMPARE(s->savedEntryDate(forward), expected);
    }

    void strayNamesAreNoEntries()
    {
        // Files a user or a sync tool left in the folder: neither a target nor a message.
        const QString daily = m_env.planFolder() + QStringLiteral("/daily/");
        // Each of these names fits no dated entry: one has words in place of a date, one has month
        // 13 and day 45, and one lacks the kind prefix.
        QVERIFY(test::writeFile(daily + QStringLiteral("dailydiary notes.txt"), "x"));
        QVERIFY(test::writeFile(daily + QStringLiteral("dailydiary 2024-13-45.txt"), "x"));
        QVERIFY(test::writeFile(daily + QStringLiteral("readme.txt"), "x"));
        savePage({dailydiary, QDate(2024, 3, 14), {}});
        auto s = newSession(dailydiary, QDate(2024, 3, 13));
        // Drops what the session showed while it opened, so only the lookups below are checked for
        // messages.
        m_messages.clear();
        QCOMPARE(s->savedEntryDate(true), QDate(2024, 3, 14));
        // Nothing earlier than 13 March is saved, and the stray files add no target.
        QCOMPARE(s->savedEntryDate(false), QDate());
        QCOMPARE(m_messages.texts(), QStringList());
    }

    void goingLoadsThePage()
    {
        const QString path = savePage({dailydiary, QDate(2024, 3, 20), QStringLiteral("Trip")});
        auto s = newSession(dailydiary, QDate(2024, 3, 13));
        QSignalSpy calendar(s.get(), &Session::calendarDateChanged);
        // The step loads the labelled "Trip" file, not just its date.
        QVERIFY(s->gotoSavedEntry(true));
        QCOMPARE(s->calendarDate(), QDate(2024, 3, 20));
        QCOMPARE(s->page().pagedate, QDate(2024, 3, 20));
        QCOMPARE(s->page().currentfile, path);
        QCOMPARE(pageText(*s), QStringLiteral("saved"));
        // The calendar is told of the move through calendarDateChanged, carrying the new date.
        QVERIFY(!calendar.isEmpty());
        QCOMPARE(calendar.last().at(0).toDate(), QDate(2024, 3, 20));
        QCOMPARE(m_messages.texts(), QStringList());
        // The session's file is now the one found: a second step goes nowhere.
        QSignalSpy status(s.get(), &Session::statusMessage);
        // 20 March is the latest saved day, so a second step returns false, stays on the page and
        // says why in the status line.
        QVERIFY(!s->gotoSavedEntry(true));
        QCOMPARE(s->page().pagedate, QDate(2024, 3, 20));
        QCOMPARE(status.last().at(0).toString(), QStringLiteral("No later saved entry"));
    }

    void modifiedPageAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QDate>("shown");
        QTest::addColumn<bool>("draftSaved");
        // mrYes saves the draft for 13 March and then moves, mrNo moves without writing, and
        // mrCancel keeps 13 March with its draft.
        QTest::newRow("save") << int(mrYes) << QDate(2024, 3, 5) << true;
        QTest::newRow("discard") << int(mrNo) << QDate(2024, 3, 5) << false;
        QTest::newRow("cancel") << int(mrCancel) << QDate(2024, 3, 13) << false;
    }

    void modifiedPageAsksFirst()
    {
        QFETCH(int, answer);
        QFETCH(QDate, shown);
        QFETCH(bool, draftSaved);
        savePage({dailydiary, QDate(2024, 3, 5), {}});
        auto s = newSession(dailydiary, QDate(2024, 3, 13));
        const QPoint cell = editableCell(s->grid());
        s->grid().setText(cell.x(), cell.y(), QStringLiteral("draft"));
        // Marks the grid as modified, so the move has to ask before it leaves the page.
        s->grid().setModified(true);
        m_messages.setNextAnswer(answer);
        // gotoSavedEntry returns true in all three rows, including the one where the question was
        // cancelled.
        QVERIFY(s->gotoSavedEntry(false));
        // The modified-page question is the only message shown.
        QCOMPARE(m_messages.texts(), QStringList{kModified});
        QCOMPARE(s->page().pagedate, shown);
        QCOMPARE(s->calendarDate(), shown);
        QCOMPARE(pageText(*s), shown == QDate(2024, 3, 13) ? QStringLiteral("draft") : QStringLiteral("saved"));
        // No file for 13 March existed before, so one is there only when the answer was to save.
        QCOMPARE(QFile::exists(MakeFname(m_env.planFolder(), dailydiary, QDate(2024, 3, 13))), draftSaved);
    }

    void undatedKindGoesNowhere()
    {
        savePage({dailydiary, QDate(2024, 3, 20), {}});
        auto s = newSession(dailydiary, QDate(2024, 3, 13));
        s->SwitchPlan(todolist);
        QCOMPARE(s->savedEntryDate(true), QDate());
        QVERIFY(!s->gotoSavedEntry(true));
        QCOMPARE(s->page().currentplan, todolist);
    }
};

QTEST_GUILESS_MAIN(TestNavigationSaved)
#include "tst_navigationsaved.moc"
