// The plan file format through the session: what a page writes, and how a
// file lands on the page of its kind.
#include <pages/planfile.h>
#include <planner/plandates.h>
#include <session/session.h>
#include <support/pagehelpers.h>
#include <support/scriptedfiles.h>
#include <support/scriptedmessages.h>
#include <support/testenv.h>

#include <QtTest>

using namespace dayloom;

namespace {

// The check-mark text the pages use, fetched once for all tests.
const QString kCheck = checkMarkText();

// Splits file bytes at LF, drops a CR ending each piece and the empty piece after the last LF, so
// "a\r\nb\r\n" gives "a" and "b".
QList<QByteArray> fileLines(const QByteArray &bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    for (QByteArray &line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The line of a cell in a file of a page with `rows` rows.
int cellLine(int column, int row, int rows) { return 8 + column * rows + row; }

} // namespace

// Every session gets the same scripted message and file objects, so a test can read back the
// messages a session showed.
class TestPlanFile : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;
    test::ScriptedMessages m_messages;
    test::ScriptedFiles m_files;

    // Each session uses the test plan folder and a clock fixed at 10:00 on 13 March 2024, so
    // date-dependent pages come out the same on every run.
    std::unique_ptr<Session> newSession()
    {
        auto session = std::make_unique<Session>(m_messages, m_files);
        session->setPlanFolder(m_env.planFolder());
        session->setClock([] { return QDateTime(QDate(2024, 3, 13), QTime(10, 0)); });
        return session;
    }
    // Scratch files go under the test environment's home folder.
    QString scratch(const QString &name) const { return m_env.home() + QStringLiteral("/") + name; }

private slots:
    // Runs before every test slot, so each starts with no recorded messages.
    void init() { m_messages.clear(); }

    // The first eight lines form the header: signature, an empty line here, the kind name, version
    // 1.33, two empty lines, then column and row counts; cells follow column by column, then one
    // line holding a single NUL.
    void headerAndCellLinesFollowTheFormat()
    {
        auto s = newSession();
        s->SwitchPlan(notespage);
        const PageGrid &g = s->grid();
        s->grid().setText(0, 1, QStringLiteral("Café"));
        const QString path = scratch("notes.txt");
        QVERIFY(s->writeplan(path));
        const QByteArray bytes = test::readFile(path);
        const QList<QByteArray> lines = fileLines(bytes);
        QCOMPARE(lines.mid(0, 8), (QList<QByteArray>{"DL", "", "notespage", "1.33", "", "",
                                                     QByteArray::number(g.columnCount()),
                                                     QByteArray::number(g.rowCount())}));
        QCOMPARE(lines.size(), 8 + g.columnCount() * g.rowCount() + 1);
        // "Café" is written as four bytes, one per character, and the second header line stays
        // empty.
        QCOMPARE(lines.at(cellLine(0, 1, g.rowCount())), QByteArray("Caf\xE9"));
        QCOMPARE(lines.last(), QByteArray(1, '\0'));
        // The file ends with the NUL line's CR LF.
        QVERIFY(bytes.endsWith(QByteArray("\0\r\n", 3)));
        // No bare LF appears: every LF follows a CR.
        QVERIFY(!bytes.contains("\n\n") && bytes.count('\n') == bytes.count("\r\n"));
    }

    // Line breaks inside a cell are written as a marker so each cell keeps to one file line, and
    // loading turns the marker back into CR LF without marking the page modified.
    void notesKeepTheirLineBreaks()
    {
        auto s = newSession();
        s->SwitchPlan(dailydiary);
        const QString notes = QStringLiteral("one\r\ntwo\r\nthree");
        s->grid().setText(kNotesCell.x(), kNotesCell.y(), notes);
        const QString path = scratch("diary.txt");
        QVERIFY(s->writeplan(path));
        QCOMPARE(fileLines(test::readFile(path)).at(cellLine(0, 30, 37)), QByteArray("one-_CRLF_-two-_CRLF_-three"));

        auto t = newSession();
        QVERIFY(t->loadplan(path, QDate(2024, 3, 13)));
        QCOMPARE(t->grid().text(kNotesCell.x(), kNotesCell.y()), notes);
        QVERIFY(!t->grid().isModified());
    }

    void diaryTextFollowsTheMenuOption_data()
    {
        QTest::addColumn<bool>("savedWithMenu");
        QTest::newRow("saved without menu, read with it") << false;
        QTest::newRow("saved with menu, read without it") << true;
    }
    // A diary saved under one menu option is read under the other, in both directions.
    void diaryTextFollowsTheMenuOption()
    {
        QFETCH(bool, savedWithMenu);
        auto s = newSession();
        test::setOption(*s, &SessionOptions::dailydiarymenu, savedWithMenu);
        s->SwitchPlan(dailydiary);
        // diaryAreaCell gives the cell that holds diary text under the given option.
        const QPoint diary = diaryAreaCell(savedWithMenu);
        s->grid().setText(diary.x(), diary.y(), QStringLiteral("Dear diary"));
        if (savedWithMenu)
            s->grid().setText(4, 1, QStringLiteral("Soup"));
        const QString path = scratch("menu.txt");
        QVERIFY(s->writeplan(path));
        const QList<QByteArray> lines = fileLines(test::readFile(path));
        // Under either option the file keeps the diary text at column 4, row 16 and the menu at
        // column 4, row 1.
        QCOMPARE(lines.at(cellLine(4, 16, 37)), QByteArray("Dear diary"));
        QCOMPARE(lines.at(cellLine(4, 1, 37)), savedWithMenu ? QByteArray("Soup") : QByteArray());

        auto t = newSession();
        test::setOption(*t, &SessionOptions::dailydiarymenu, !savedWithMenu);
        QVERIFY(t->loadplan(path, QDate(2024, 3, 13)));
        const QPoint area = diaryAreaCell(!savedWithMenu);
        // Read without the menu, the menu lines and then the diary land in the
        // one diary area, the diary text last.
        QCOMPARE(t->grid().text(area.x(), area.y()), QStringLiteral("Dear diary"));
        // Read with the menu on, a file saved without one leaves the menu cell empty.
        if (!savedWithMenu)
            QCOMPARE(t->grid().text(4, 1), QString());
    }

    // A check mark is written as one byte and read back as the check-mark text, in an editable
    // cell and in the heading above the check columns alike.
    void checkMarksTravelAsOneByte()
    {
        auto s = newSession();
        s->SwitchPlan(dailydiary);
        s->grid().setText(2, 5, kCheck);
        s->grid().setText(1, 5, QStringLiteral("Run"));
        const QString path = scratch("checks.txt");
        QVERIFY(s->writeplan(path));
        const QList<QByteArray> lines = fileLines(test::readFile(path));
        QCOMPARE(lines.at(cellLine(2, 5, 37)), QByteArray("\xDC"));
        // The heading "✓" above the check columns is written the same way.
        QCOMPARE(lines.at(cellLine(2, 0, 37)), QByteArray("\xDC"));
        QCOMPARE(lines.at(cellLine(0, 0, 37)), QByteArray()); // heading text comes from the template

        auto t = newSession();
        QVERIFY(t->loadplan(path, QDate(2024, 3, 13)));
        QCOMPARE(t->grid().text(2, 5), kCheck);
        QCOMPARE(t->grid().text(1, 5), QStringLiteral("Run"));
        // The heading at column 0, row 0 gets its text from the template, although its file line
        // is empty.
        QCOMPARE(t->grid().text(0, 0), QStringLiteral("Hr"));
    }

    // A page holding nothing but check marks counts as empty, and so does one whose only other
    // text is blanks; one visible character makes it non-empty.
    void aPageOfOnlyCheckMarksDeletesItsFile()
    {
        auto s = newSession();
        s->SwitchPlan(dailydiary);
        s->grid().setText(2, 5, kCheck);
        QVERIFY(IsPageEmpty(s->grid()));
        const QString path = scratch("only-checks.txt");
        // An old file is written first so that its removal by writeplan can be seen.
        QVERIFY(test::writeFile(path, "old"));
        s->grid().setModified(true);
        QVERIFY(s->writeplan(path));
        QVERIFY(!QFileInfo::exists(path));
        // Deleting the file still returns true and leaves the page marked modified.
        QVERIFY(s->grid().isModified());
        s->grid().setText(1, 5, QStringLiteral("  "));
        QVERIFY(IsPageEmpty(s->grid()));
        s->grid().setText(1, 5, QStringLiteral("x"));
        QVERIFY(!IsPageEmpty(s->grid()));
    }

    void emptyLinesKeepTheTemplate()
    {
        // Find a page whose template puts a default item into an editable cell.
        auto s = newSession();
        QPoint item(-1, -1);
        tplantype kind = notespage;
        // Kinds are tried from personalgoals onward, and the first editable, uncovered cell
        // holding template text is taken.
        for (int k = personalgoals; k < kPlanKindCount && item.x() < 0; ++k) {
            kind = tplantype(k);
            s->SwitchPlan(kind);
            const PageGrid &g = s->grid();
            for (int c = 0; c < g.columnCount() && item.x() < 0; ++c)
                for (int r = 0; r < g.rowCount() && item.x() < 0; ++r)
                    if (g.kind(c, r) == CellKind::Editable && !g.isCovered(c, r) && !g.text(c, r).isEmpty())
                        item = QPoint(c, r);
        }
        QVERIFY2(item.x() >= 0, "some template holds a default item");
        const QString defaultText = s->grid().text(item.x(), item.y());

        // A file of empty cell lines leaves the default where it is.
        QByteArray file = "DL\r\n\r\n" + planName(kind).toLatin1() + "\r\n1.33\r\n\r\n\r\n1\r\n" +
                          QByteArray::number(s->grid().rowCount()) + "\r\n";
        for (int i = 0; i < (item.x() + 1) * s->grid().rowCount(); ++i)
            file += "\r\n";
        file += QByteArray("\0\r\n", 3);
        QVERIFY(test::writeFile(scratch("defaults.txt"), file));
        // The item is changed first so the check proves the load put the template text back.
        s->grid().setText(item.x(), item.y(), QStringLiteral("changed"));
        QVERIFY(s->loadplan(scratch("defaults.txt"), dateZero()));
        QCOMPARE(s->grid().text(item.x(), item.y()), defaultText);
    }

    void positionsFollowTheFilesRowCount()
    {
        // The header declares 2 columns of 10 rows, followed by 20 cell lines L0 to L19.
        QByteArray file = "DL\r\n\r\nnotespage\r\n1.33\r\n\r\n\r\n2\r\n10\r\n";
        for (int i = 0; i < 20; ++i)
            file += "L" + QByteArray::number(i) + "\r\n";
        // no NUL end line: everything up to the end is read
        QVERIFY(test::writeFile(scratch("ten-rows.txt"), file));
        auto s = newSession();
        QVERIFY(s->loadplan(scratch("ten-rows.txt"), dateZero()));
        const PageGrid &g = s->grid();
        QVERIFY(g.rowCount() > 10);
        QCOMPARE(g.text(0, 9), QStringLiteral("L9"));
        QCOMPARE(g.text(0, 10), QString());
        if (g.columnCount() > 1)
            QCOMPARE(g.text(1, 0), QStringLiteral("L10"));
    }

    // German uses a comma as decimal separator; the version must still be written and read back
    // with a dot, or the cell text would not survive.
    void versionIsReadWithADotInEveryLocale()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        auto s = newSession();
        s->SwitchPlan(notespage);
        s->grid().setText(0, 2, QStringLiteral("kept"));
        QVERIFY(s->writeplan(scratch("de.txt")));
        auto t = newSession();
        QVERIFY(t->loadplan(scratch("de.txt"), dateZero()));
        QCOMPARE(t->grid().text(0, 2), QStringLiteral("kept"));
        // Restores the locale the other tests expect.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // A version 1.20 notes file loads successfully, yet its cell lines A and B do not appear on
    // the page.
    void oldFilesOfOtherKindsShowTheTemplate()
    {
        QVERIFY(test::writeFile(scratch("old.txt"), "DL\r\n\r\nnotespage\r\n1.20\r\n\r\n\r\n1\r\n3\r\nA\r\nB\r\n"));
        auto s = newSession();
        QVERIFY(s->loadplan(scratch("old.txt"), dateZero()));
        QVERIFY(s->grid().text(0, 0) != QStringLiteral("A"));
        QVERIFY(s->grid().text(0, 1) != QStringLiteral("B"));
    }

    void textOutsideWindows1252IsKept()
    {
        auto s = newSession();
        s->SwitchPlan(notespage);
        const QString russian = QStringLiteral("Привет 😀");
        s->grid().setText(0, 1, russian);
        s->grid().setText(0, 2, QStringLiteral("\u00DC")); // a lone Ü must not come back as a check mark
        s->grid().setText(0, 3, kCheck);
        const QString path = scratch("utf8.txt");
        QVERIFY(s->writeplan(path));
        const QList<QByteArray> lines = fileLines(test::readFile(path));
        QCOMPARE(lines.at(1), QByteArray("UTF-8"));
        // The check mark is still written as the single byte, even in a UTF-8 file.
        QCOMPARE(lines.at(cellLine(0, 3, s->grid().rowCount())), QByteArray("\xDC"));

        auto t = newSession();
        QVERIFY(t->loadplan(path, dateZero()));
        QCOMPARE(t->grid().text(0, 1), russian);
        QCOMPARE(t->grid().text(0, 2), QStringLiteral("\u00DC"));
        QCOMPARE(t->grid().text(0, 3), kCheck);
    }

    void loadFailuresShowTheirMessagesInOrder_data()
    {
        // Each row gives file content and the messages expected in order: a specific reason first,
        // then the general "Cannot load file."; empty content means no file is written at all.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("messages");
        const QString cannotLoad = QStringLiteral("Cannot load file.");
        QTest::newRow("missing") << QByteArray() << QStringList{"Cannot find file.", cannotLoad};
        QTest::newRow("no signature") << QByteArray("XX\r\n\r\nnotespage\r\n")
                                      << QStringList{"The file is not a valid Dayloom file.", cannotLoad};
        QTest::newRow("unknown kind") << QByteArray("DL\r\n\r\nnotes\r\n")
                                      << QStringList{"The file is not a valid Dayloom file.", cannotLoad};
        QTest::newRow("bad numbers") << QByteArray("DL\r\n\r\nnotespage\r\n1.33\r\n\r\n\r\nx\r\n3\r\n")
                                     << QStringList{"Error converting numbers while loading file.", cannotLoad};
        // Twelve bytes, starting with a NUL, that are not a plan file.
        QTest::newRow("binary") << QByteArray("\x00\xFF\xFE garbage", 12)
                                << QStringList{"The file is not a valid Dayloom file.", cannotLoad};
    }
    void loadFailuresShowTheirMessagesInOrder()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, messages);
        const QString path = scratch("broken.txt");
        // Removes any file left by an earlier row, so the "missing" row really has no file.
        QFile::remove(path);
        if (!content.isEmpty())
            QVERIFY(test::writeFile(path, content));
        auto s = newSession();
        s->SwitchPlan(cashbook);
        // Messages from switching plans are cleared, so only those of the load are compared.
        m_messages.clear();
        QVERIFY(!s->loadplan(path, dateZero()));
        QCOMPARE(m_messages.texts(), messages);
        // A failed load leaves the page with no current file.
        QCOMPARE(s->page().currentfile, QString());
    }

    // A read-only file in a folder without write permission makes writing fail; the old content
    // must survive and exactly one message be shown.
    void failedWriteLeavesTheOldFile()
    {
        // Skipped for root, since root writes through read-only permissions.
        if (geteuid() == 0)
            QSKIP("root writes through read-only permissions");
        auto s = newSession();
        s->SwitchPlan(notespage);
        s->grid().setText(0, 1, QStringLiteral("new"));
        const QString folder = scratch("locked");
        const QString path = folder + "/page.txt";
        QVERIFY(test::writeFile(path, "previous"));
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        QFile::setPermissions(path, QFile::ReadOwner);
        QVERIFY(!s->writeplan(path));
        // Gives the folder its write permission back so it can be changed again after the test.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(test::readFile(path), QByteArray("previous"));
        QCOMPARE(m_messages.texts(), QStringList{"Cannot create file"});
    }

    // A folder at the file's path is left in place: writeplan fails, shows the page-is-folder
    // message and leaves the page marked modified.
    void aFolderInThePlaceOfTheFileIsNotReplaced()
    {
        auto s = newSession();
        s->SwitchPlan(notespage);
        s->grid().setText(0, 1, QStringLiteral("new"));
        s->grid().setModified(true);
        const QString path = scratch("folder.txt");
        QVERIFY(QDir().mkpath(path));
        QVERIFY(!s->writeplan(path));
        QVERIFY(QFileInfo(path).isDir());
        QCOMPARE(m_messages.texts(), QStringList{DiskGuard::pageFileIsFolderText()});
        QVERIFY(s->grid().isModified());
    }
};

QTEST_GUILESS_MAIN(TestPlanFile)
#include "tst_planfile.moc"
