/*
 * Checks exportAllToText, which walks a plan folder and writes each readable page as a plain text
 * block into one output file between START and END banners. planFile builds pages with the fixed
 * header lines, a kind and a row count before the cells. addPage stamps each page with one fixed
 * modification time, so the "Last written" line in header can be predicted. ScriptedMessages hands
 * out the queued yes or no answers in order and records every message shown, so tests check both
 * the written file and the summary counts. init empties the plan folder and removes the output
 * before each test.
 */
#include <export/exportall.h>
#include <support/scriptedmessages.h>
#include <support/testenv.h>

#include <QtTest>

using namespace dayloom;

namespace {

// The lines are joined by CRLF: "DL", the reserved line, the kind, "1.33", two empty lines, "5",
// the row count, then the cells. The page ends with a NUL byte and CRLF. A damaged page can be
// made by changing any of these.
QByteArray planFile(const QByteArray &kind, int rows, const QByteArray &cells, const QByteArray &reserved = {})
{
    return "DL\r\n" + reserved + "\r\n" + kind + "\r\n1.33\r\n\r\n\r\n5\r\n" + QByteArray::number(rows) + "\r\n" +
           cells + QByteArray("\0\r\n", 3);
}

// Cells of a daily diary page: `at` maps (column, row) to a stored line.
QByteArray dailyCells(const QMap<QPair<int, int>, QByteArray> &at)
{
    // The cells are stored column by column: 5 columns of 37 rows, 185 lines. A (column, row) pair
    // not in the map gives an empty line.
    QByteArray cells;
    for (int column = 0; column < 5; ++column)
        for (int row = 0; row < 37; ++row)
            cells += at.value({column, row}) + "\r\n";
    return cells;
}

// header expects this time written as "3/13/24 9:30:05 AM".
const QDateTime kWritten(QDate(2024, 3, 13), QTime(9, 30, 5));

const QString kNoFilesMessage = QStringLiteral("Exported 0 files as a single plain text file\r\n (0 files failed)");

} // namespace

class TestExportAll : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;
    QString m_plans;
    QString m_output;
    test::ScriptedMessages m_messages;

    // The file must be open for setFileTime to work, hence the extra ReadWrite open after writing.
    void addPage(const QString &relative, const QByteArray &content)
    {
        const QString path = m_plans + QLatin1Char('/') + relative;
        QVERIFY(test::writeFile(path, content));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(kWritten, QFileDevice::FileModificationTime));
    }

    // A default ExportFeedback gives no status output and no way to cancel.
    ExportResult exportAll(const ExportFeedback &feedback = {})
    {
        ExportRequest request;
        request.sourceFolder = m_plans;
        request.outputPath = m_output;
        return exportAllToText(request, m_messages, feedback);
    }

    // The Filename line joins the plan folder and the relative name with "/".
    QString header(const QString &relative, const QString &forDate, const QString &title)
    {
        return QStringLiteral("-------------------------------------\r\nFilename: %1/%2\r\nFor date: %3\r\n"
                              "Plan title: %4\r\nLast written: 3/13/24 9:30:05 AM\r\n"
                              "-------------------------------------\r\n")
            .arg(m_plans, relative, forDate, title);
    }

private slots:
    void init()
    {
        m_plans = m_env.planFolder();
        // Names that are no valid text too, which QDir leaves behind.
        test::removeFolder(m_plans);
        QDir().mkpath(m_plans);
        // Built from the date alone, so defaultOutputPath can check it against the Documents
        // folder.
        m_output = defaultExportPath(QDate(2024, 3, 13));
        QFile::remove(m_output);
        m_messages.clear();
    }

    void defaultOutputPath()
    {
        QCOMPARE(m_output, m_env.home() + QStringLiteral("/Documents/Exported Text - 2024-03-13.txt"));
    }

    void emptyFolderGivesEmptyFile()
    {
        m_messages.setNextAnswer(true);
        const ExportResult result = exportAll();
        QCOMPARE(result.outcome, ExportResult::Completed);
        QVERIFY(QFileInfo::exists(m_output));
        // With no files found the output stays zero bytes long, with no banners, unlike a folder
        // whose files all fail.
        QCOMPARE(test::readFile(m_output), QByteArray());
        QCOMPARE(m_messages.texts(),
                 QStringList({QStringLiteral("This function will export all data as plain text, into a single "
                                             "file.\r\n\r\nDo you want to proceed?"),
                              kNoFilesMessage}));
        QCOMPARE(m_messages.shown().last().detail, QStringLiteral("Exported to:\r\n") + m_output);
    }

    void pagesInDateOrderWithBlocksAsStored()
    {
        // Undated page, two daily pages in reversed name order, a stray text file.
        addPage(QStringLiteral("My list.txt"), planFile("todolist", 2, "Buy milk\r\n\xDC\r\n\r\nCall Bob\r\n"));
        QMap<QPair<int, int>, QByteArray> later;
        // For the cells at column 0 row 30 and column 4 row 16, each "-_CRLF_-" becomes a line
        // break. The one at column 3 row 0 of the earlier page is written as stored.
        later[{0, 30}] = "First line-_CRLF_-second line-_CRLF_-third";
        later[{1, 2}] = "\xDC";
        later[{2, 3}] = "Lunch <b>caf\xe9</b>";
        later[{4, 16}] = "Dear diary-_CRLF_-today";
        addPage(QStringLiteral("daily/dailydiary 2024-03-14.txt"), planFile("dailydiary", 37, dailyCells(later)));
        QMap<QPair<int, int>, QByteArray> earlier;
        earlier[{3, 0}] = "Dentist-_CRLF_-kept as stored";
        addPage(QStringLiteral("a/dailydiary 2024-03-01 [-Dentist].txt"),
                planFile("dailydiary", 37, dailyCells(earlier)));
        // Neither readme.txt nor Notes.doc appears in the output, and the single failure counted
        // below comes from these two.
        addPage(QStringLiteral("readme.txt"), "Just some notes\r\n");
        addPage(QStringLiteral("Notes.doc"), "DL\r\n");

        m_messages.setNextAnswer(true);
        const ExportResult result = exportAll();
        QCOMPARE(result.exported, 3);
        QCOMPARE(result.failed, 1);
        QCOMPARE(m_messages.texts().last(),
                 QStringLiteral("Exported 3 files as a single plain text file\r\n (1 file failed)"));

        // The undated page comes first, then the dated pages by date: 3/1 before 3/14. Each block
        // is a header, the page's lines, then one empty line.
        const QString expected =
            QStringLiteral("\r\n------------------- START OF EXPORT -------------------\r\n\r\n\r\n") +
            header(QStringLiteral("My list.txt"), QStringLiteral("-"), QStringLiteral("To Do List")) +
            QStringLiteral("Buy milk\r\nCall Bob\r\n\r\n") +
            header(QStringLiteral("a/dailydiary 2024-03-01 [-Dentist].txt"), QStringLiteral("3/1/24"),
                   QStringLiteral("Daily Diary")) +
            QStringLiteral("Dentist-_CRLF_-kept as stored\r\n\r\n") +
            header(QStringLiteral("daily/dailydiary 2024-03-14.txt"), QStringLiteral("3/14/24"),
                   QStringLiteral("Daily Diary")) +
            QStringLiteral(
                "First line\r\nsecond line\r\nthird\r\nLunch <b>caf\u00e9</b>\r\nDear diary\r\ntoday\r\n\r\n") +
            QStringLiteral("\r\n------------------- END OF EXPORT -------------------\r\n\r\n");
        // The output is read as Latin-1, so é written as the single byte 0xE9 compares equal. No
        // byte order mark is expected in this case.
        QCOMPARE(QString::fromLatin1(test::readFile(m_output)), expected);
    }

    void budgetTitleCarriesFileName()
    {
        // For a monthly budget the title is the kind's title, " : " and the file name without
        // ".txt".
        addPage(QStringLiteral("March 2024.txt"), planFile("monthlybudget", 1, "Rent\r\n"));
        m_messages.setNextAnswer(true);
        exportAll();
        QVERIFY(test::readFile(m_output).contains("Plan title: Monthly Budget : March 2024\r\n"));
    }

    void richDiaryTextAsPlainText()
    {
        QMap<QPair<int, int>, QByteArray> cells;
        // The RTF control words are dropped, and \par starts a new line, so the block holds just
        // "Dear" and "diary".
        cells[{4, 16}] = "{\\rtf1\\ansi-_CRLF_-{\\b Dear}\\par diary}";
        addPage(QStringLiteral("dailydiary 2024-03-13.txt"), planFile("dailydiary", 37, dailyCells(cells)));
        m_messages.setNextAnswer(true);
        exportAll();
        QVERIFY(test::readFile(m_output).contains("-------------------------------------\r\nDear\r\ndiary\r\n\r\n"));
    }

    // The date comes from the name whatever its first word is, while the kind in the header
    // decides whether a page is dated at all. A year planner is dated 1 January. A name with an
    // impossible date gives "-" and one failure message.
    void pageDateFromNameWithKindFromHeader_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<QString>("forDate");
        QTest::addColumn<QStringList>("messages");
        const QStringList none;
        const QStringList failure{QStringLiteral("Failed to correctly obtain plan date from filename.")};
        QTest::newRow("daily") << "dailydiary 2024-03-13.txt" << QByteArray("dailydiary") << "3/13/24" << none;
        QTest::newRow("label") << "weeklydiary 2024-03-11 Wk11 [-Trip].txt" << QByteArray("weeklydiary") << "3/11/24"
                               << none;
        QTest::newRow("year") << "yearplanner 2024.txt" << QByteArray("yearplanner") << "1/1/24" << none;
        QTest::newRow("other first word") << "notes 2024-03-13.txt" << QByteArray("dailydiary") << "3/13/24" << none;
        QTest::newRow("undated header") << "dailydiary 2024-03-13.txt" << QByteArray("todolist") << "-" << none;
        QTest::newRow("no such day") << "dailydiary 2024-02-30.txt" << QByteArray("dailydiary") << "-" << failure;
    }
    void pageDateFromNameWithKindFromHeader()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, kind);
        QFETCH(QString, forDate);
        QFETCH(QStringList, messages);
        addPage(name, planFile(kind, 1, "x\r\n"));
        m_messages.setNextAnswer(true);
        exportAll();
        QVERIFY(QString::fromLatin1(test::readFile(m_output))
                    .contains(QStringLiteral("\r\nFor date: ") + forDate + QStringLiteral("\r\n")));
        // Dropping the first message (the opening question) and the last (the summary) leaves only
        // the messages shown during the export.
        QCOMPARE(m_messages.texts().mid(1, m_messages.texts().size() - 2), messages);
    }

    void damagedFilesFail_data()
    {
        QTest::addColumn<QByteArray>("content");
        // The signature must match in case, so "dl" fails.
        QTest::newRow("no signature") << QByteArray("dl\r\n\r\ntodolist\r\n");
        QTest::newRow("unknown kind") << planFile("shoppinglists", 1, "x\r\n");
        QTest::newRow("row count not a number")
            << QByteArray("DL\r\n\r\ntodolist\r\n1.33\r\n\r\n\r\n5\r\nmany\r\nx\r\n");
        QTest::newRow("header cut short") << QByteArray("DL\r\n\r\ntodolist\r\n");
    }
    void damagedFilesFail()
    {
        QFETCH(QByteArray, content);
        addPage(QStringLiteral("page.txt"), content);
        m_messages.setNextAnswer(true);
        const ExportResult result = exportAll();
        QCOMPARE(result.failed, 1);
        QCOMPARE(result.exported, 0);
        // A file was found, so the banners are written around no blocks.
        QCOMPARE(test::readFile(m_output),
                 QByteArray("\r\n------------------- START OF EXPORT -------------------\r\n\r\n\r\n"
                            "\r\n------------------- END OF EXPORT -------------------\r\n\r\n"));
    }

    // A text file larger than memory (sparse here) that begins like a page: counted as failed by name, not read
    // whole, and the other pages are exported.
    void aFileTooLargeToBeAPageFailsByName()
    {
        addPage(QStringLiteral("todo.txt"), planFile("todolist", 1, "Pay rent\r\n"));
        const QString huge = m_plans + QStringLiteral("/huge.txt");
        QVERIFY(test::writeFile(huge, "DL\r\n\r\ntodolist\r\n"));
        QFile file(huge);
        // qint64(80) << 30 is 85,899,345,920 bytes, 80 GiB. Where the file system cannot make such
        // a sparse file, the test is skipped.
        if (!file.resize(qint64(80) << 30))
            QSKIP("no sparse files here");
        m_messages.setNextAnswer(true);
        const ExportResult result = exportAll();
        // Removed before the checks: a failing QCOMPARE returns from the function and would
        // otherwise leave 80 GiB behind.
        QFile::remove(huge);
        QCOMPARE(result.exported, 1);
        QCOMPARE(result.failed, 1);
        // The summary detail ends with the list of pages that were not exported, here only the
        // huge file.
        QVERIFY(m_messages.shown().last().detail.endsWith(QStringLiteral("Not exported:\r\n") + huge));
    }

    // Linux allows names that are no valid text; such a file is named as not
    // exported, never counted as exported with its text left out.
    void aNameThatIsNoTextFailsByName()
    {
        addPage(QStringLiteral("todo.txt"), planFile("todolist", 1, "Pay rent\r\n"));
        // The name holds byte 0xE9, which is not valid UTF-8. The helper returns the resulting
        // path, or an empty string if the file could not be made.
        const QString lossy = test::writeFileNamedByBytes(m_plans, "caf\xe9.txt", planFile("todolist", 1, "Tea\r\n"));
        QVERIFY(!lossy.isEmpty());
        m_messages.setNextAnswer(true);
        const ExportResult result = exportAll();
        QCOMPARE(result.exported, 1);
        QCOMPARE(result.failed, 1);
        QVERIFY(m_messages.shown().last().detail.endsWith(QStringLiteral("Not exported:\r\n") + lossy));
    }

    void pageOutsideWindows1252IsExportedAsUtf8_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("line");
        // The reserved header line carries "UTF-8", so the page's bytes are read as UTF-8, which
        // Windows-1252 cannot hold.
        QTest::newRow("page stored as UTF-8")
            << QStringLiteral("notes.txt")
            << planFile("notespage", 1, "\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82 \xf0\x9f\x98\x80\r\n",
                        "UTF-8")
            << QStringLiteral("\r\nПривет 😀\r\n");
        // Known only once the rich text is read, after earlier pages were written.
        QMap<QPair<int, int>, QByteArray> cells;
        cells[{4, 16}] = "{\\rtf1\\ansi \\u1055?\\u1088?\\u1080?}";
        QTest::newRow("rich text of a Windows-1252 page")
            << QStringLiteral("dailydiary 2024-03-13.txt") << planFile("dailydiary", 37, dailyCells(cells))
            << QStringLiteral("\r\nПри\r\n");
    }
    void pageOutsideWindows1252IsExportedAsUtf8()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, page);
        QFETCH(QString, line);
        // In Windows-1252, bytes 0xE9 and 0x80 are é and €. The checks below expect this page
        // exactly once in the UTF-8 output.
        addPage(QStringLiteral("cafe.txt"), planFile("todolist", 1, "caf\xe9 \x80\r\n"));
        addPage(name, page);
        m_messages.setNextAnswer(true);
        const ExportResult result = exportAll();
        QCOMPARE(result.exported, 2);
        const QByteArray bytes = test::readFile(m_output);
        // The output begins with the UTF-8 byte order mark once any page needs UTF-8.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        const QString text = QString::fromUtf8(bytes);
        QVERIFY(text.contains(line));
        QCOMPARE(text.count(QStringLiteral("\r\ncafé €\r\n")), 1);
        // A single START banner and a single copy of the first page show the output was written
        // once over, not appended to after the switch.
        QCOMPARE(text.count(QStringLiteral("START OF EXPORT")), 1);
        QVERIFY(text.endsWith(QStringLiteral("END OF EXPORT -------------------\r\n\r\n")));
    }

    void conflictCopiesAreCountedNotExported()
    {
        addPage(QStringLiteral("dailydiary 2024-03-13.txt"), planFile("dailydiary", 37, dailyCells({})));
        // A name with ".sync-conflict-" is a conflict copy. It is counted in conflictCopies, and
        // the summary gets a third line for it.
        addPage(QStringLiteral("dailydiary 2024-03-13.sync-conflict-20240313-101500-ABCDEFG.txt"),
                planFile("dailydiary", 37, dailyCells({})));
        m_messages.setNextAnswer(true);
        const ExportResult result = exportAll();
        QCOMPARE(result.exported, 1);
        QCOMPARE(result.conflictCopies, 1);
        QCOMPARE(result.message, QStringLiteral("Exported 1 file as a single plain text file\r\n (0 files failed)"
                                                "\r\n (1 conflict copy left out)"));
        QVERIFY(!test::readFile(m_output).contains("sync-conflict"));
    }

    // A copy whose page was deleted, or renamed with the copy left behind, is
    // all that is left of that page: the newest such copy is exported.
    void aCopyWithoutItsPageIsExported()
    {
        // The 03-13 copy is left out because a page for that date exists under a labelled name.
        // The 03-14 copies have no page. All files share one modification time, so "newest"
        // follows the timestamp in the name: 20240315 over 20240314.
        addPage(QStringLiteral("dailydiary 2024-03-13 [-Dentist].txt"), planFile("dailydiary", 37, dailyCells({})));
        addPage(QStringLiteral("dailydiary 2024-03-13.sync-conflict-20240313-101500-ABCDEFG.txt"),
                planFile("dailydiary", 37, dailyCells({})));
        addPage(QStringLiteral("dailydiary 2024-03-14.sync-conflict-20240314-101500-ABCDEFG.txt"),
                planFile("dailydiary", 37, dailyCells({{{2, 3}, "older"}})));
        addPage(QStringLiteral("dailydiary 2024-03-14.sync-conflict-20240315-101500-ABCDEFG.txt"),
                planFile("dailydiary", 37, dailyCells({{{2, 3}, "newest"}})));
        m_messages.setNextAnswer(true);
        const ExportResult result = exportAll();
        // Exported are the labelled page and the newest 03-14 copy. Left out are the 03-13 copy
        // and the older 03-14 copy.
        QCOMPARE(result.exported, 2);
        QCOMPARE(result.conflictCopies, 2);
        const QByteArray text = test::readFile(m_output);
        QVERIFY(text.contains("newest"));
        QVERIFY(!text.contains("older"));
    }

    void questionsAndRefusals()
    {
        // A file no export wrote is refused without a question and kept.
        QVERIFY(test::writeFile(m_output, "my own notes"));
        m_messages.setNextAnswer(true);
        QCOMPARE(exportAll().outcome, ExportResult::Failed);
        QCOMPARE(m_messages.texts().last(),
                 QStringLiteral("That file was not written by an export; an export replaces only an earlier export. "
                                "Nothing was changed."));
        // The refusal comes before the opening question, so the queued yes is never used.
        QCOMPARE(m_messages.unansweredQuestions(), 0);
        QCOMPARE(test::readFile(m_output), QByteArray("my own notes"));

        // A file that begins with the START banner counts as an earlier export that may be
        // replaced.
        const QByteArray earlier =
            "\r\n------------------- START OF EXPORT -------------------\r\n\r\n\r\nearlier export";
        QVERIFY(test::writeFile(m_output, earlier));
        m_messages.clear();
        // No to the opening question: nothing asked further, nothing written.
        m_messages.setNextAnswer(false);
        QCOMPARE(exportAll().outcome, ExportResult::NotStarted);
        QCOMPARE(m_messages.texts().size(), 1);
        // No to the overwrite question keeps the first output.
        m_messages.clear();
        m_messages.setNextAnswer(true);
        // The first answer goes to the opening question and the second to the overwrite question.
        m_messages.setNextAnswer(false);
        QCOMPARE(exportAll().outcome, ExportResult::NotStarted);
        QCOMPARE(m_messages.shown().last().message,
                 QStringLiteral("Output file already exists. Are you sure you want to overwrite it?"));
        QCOMPARE(m_messages.shown().last().detail, m_output);
        QCOMPARE(test::readFile(m_output), earlier);
        // Cancelled half way: the earlier output stays.
        addPage(QStringLiteral("a.txt"), planFile("todolist", 1, "x\r\n"));
        addPage(QStringLiteral("b.txt"), planFile("todolist", 1, "y\r\n"));
        m_messages.clear();
        m_messages.setNextAnswer(true);
        m_messages.setNextAnswer(true);
        QStringList status;
        const ExportResult cancelled =
            exportAll({[&](const QString &text) { status << text; }, [](int processed) { return processed < 1; }});
        QCOMPARE(cancelled.outcome, ExportResult::Cancelled);
        QCOMPARE(cancelled.processed, 1);
        // The only status shown is the cancel notice. The earlier output bytes are left exactly as
        // they were.
        QCOMPARE(status, QStringList{QStringLiteral("Export cancelled")});
        QCOMPARE(test::readFile(m_output), earlier);
        // Yes replaces it.
        m_messages.clear();
        m_messages.setNextAnswer(true);
        m_messages.setNextAnswer(true);
        QCOMPARE(exportAll().outcome, ExportResult::Completed);
        QVERIFY(test::readFile(m_output).contains("START OF EXPORT"));
    }

    void missingFolderOrOutput()
    {
        // A missing plan folder is reported before any question, with the folder path as the
        // message detail.
        m_plans = m_env.home() + QStringLiteral("/nowhere");
        QCOMPARE(exportAll().outcome, ExportResult::NotStarted);
        QCOMPARE(m_messages.texts(), QStringList{QStringLiteral("Folder not found")});
        QCOMPARE(m_messages.shown().first().detail, m_plans);

        m_plans = m_env.planFolder();
        // The output folder does not exist, so the file cannot be created, and the export fails
        // after the yes answer.
        m_output = m_env.home() + QStringLiteral("/no such folder/out.txt");
        m_messages.clear();
        m_messages.setNextAnswer(true);
        QCOMPARE(exportAll().outcome, ExportResult::Failed);
        QCOMPARE(m_messages.texts().last(), QStringLiteral("Cannot create output file"));
    }
};

QTEST_GUILESS_MAIN(TestExportAll)
#include "tst_exportall.moc"
