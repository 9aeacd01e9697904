// The structured exports on a small plan folder that holds every kind of page
// (tests/data/export/plans, written by the program's own writer): each format
// against its golden file, and each read back by a reader made for it.
//
// DAYLOOM_UPDATE_GOLDEN=1 writes the plan folder and the golden files anew.
#include <editing/rtf/rtf.h>
#include <export/exportall.h>
#include <export/htmlwriter.h>
#include <export/pagetable.h>
#include <export/structuredexport.h>
#include <pages/pagegrid.h>
#include <pages/pagelayout.h>
#include <pages/planfile.h>
#include <planner/filenaming.h>
#include <planner/language.h>
#include <planner/plancatalogue.h>
#include <planner/syncfiles.h>
#include <support/scriptedmessages.h>
#include <support/smallfilesystem.h>
#include <support/testenv.h>

#include <QBuffer>
#include <QDirIterator>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

using namespace dayloom;

namespace {

// The Wednesday that every dated page here uses; two pages carry 2024-03-11, its week's Monday, in
// the JSON order check.
const QDate kToday(2024, 3, 13);

QString dataFolder()
{
    // Golden files and the plan fixture live under data/export in the source tree that
    // DAYLOOM_TEST_SOURCE names.
    return qEnvironmentVariable("DAYLOOM_TEST_SOURCE") + QStringLiteral("/data/export");
}

bool updating()
{
    // Only the exact value 1 turns updating on; any other value, or none, compares against the
    // files as they are.
    return qEnvironmentVariableIntValue("DAYLOOM_UPDATE_GOLDEN") == 1;
}

// The n-th empty editable cell of a page, row by row below its headings.
QPoint freeCell(const PageGrid &grid, int n)
{
    for (int row = grid.fixedRows(); row < grid.rowCount(); ++row)
        for (int column = 0; column < grid.columnCount(); ++column)
            if (grid.kind(column, row) == CellKind::Editable && grid.text(column, row).isEmpty() &&
                !grid.isCovered(column, row) && grid.span(column, row).height() == 1 && n-- == 0)
                return {column, row};
    return {-1, -1};
}

// The first cell, row by row with headings included, whose stored text is exactly `text`; (-1, -1)
// when there is none.
QPoint cellWith(const PageGrid &grid, const QString &text)
{
    for (int row = 0; row < grid.rowCount(); ++row)
        for (int column = 0; column < grid.columnCount(); ++column)
            if (grid.text(column, row) == text)
                return {column, row};
    return {-1, -1};
}

// RTF for "A good day." with "good" bold, a two-item bullet list, and after it a block with a
// default format holding a 4 x 3 dark green picture, which the Markdown export writes as a PNG
// beside the document.
QString richDiary()
{
    QTextDocument doc;
    QTextCursor cursor(&doc);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText(QStringLiteral("A "));
    cursor.insertText(QStringLiteral("good"), bold);
    cursor.insertText(QStringLiteral(" day."), QTextCharFormat());
    cursor.insertList(QTextListFormat::ListDisc);
    cursor.insertText(QStringLiteral("walked"));
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("read"));
    cursor.insertBlock(QTextBlockFormat());
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    insertPicture(cursor, picture);
    return writeRtf(doc);
}

// One page of every kind, with formatted text, a check mark and amounts where the page takes them.
void writePlans(const QString &folder)
{
    // One page per catalogue kind, dated kToday when the kind is dated; undated kinds are still
    // laid out as of kToday. The cash book gets 100.50 income and 3.99 expense, a balance of
    // 100.50 - 3.99 = 96.51 that the tests find as "$96.51".
    for (const PlanInfo &info : planCatalogue()) {
        const tplantype kind = info.kind;
        const QDate date = isDated(kind) ? kToday : QDate();
        PageGrid grid;
        LayoutOptions options;
        options.today = kToday;
        layOutKind(grid, kind, isDated(kind) ? date : kToday, options);
        if (kind == dailydiary) {
            grid.setText(kNotesCell.x(), kNotesCell.y(), QStringLiteral("line one\r\nline two"));
            grid.setText(kStoredDiaryCell.x(), kStoredDiaryCell.y(), richDiary());
        } else if (kind == cashbook) {
            // Amounts go one and two rows below the INCOME and EXPENSE headings, and beside the
            // budget's "Job 1" and "Food" labels.
            const QPoint income = cellWith(grid, QStringLiteral("INCOME"));
            const QPoint expense = cellWith(grid, QStringLiteral("EXPENSE"));
            grid.setText(income.x(), income.y() + 1, QStringLiteral("100.50"));
            grid.setText(expense.x(), expense.y() + 2, QStringLiteral("3.99"));
        } else if (kind == monthlybudget) {
            const QPoint job = cellWith(grid, QStringLiteral("Job 1"));
            grid.setText(job.x() + 1, job.y(), QStringLiteral("2000"));
            const QPoint food = cellWith(grid, QStringLiteral("Food"));
            grid.setText(food.x() + 1, food.y(), QStringLiteral("310.25"));
        }
        // Texts in the first two free cells; the cash book's beside its second amount.
        const QPoint first = kind == cashbook ? QPoint(1, 2) : freeCell(grid, 0);
        const QPoint second = kind == cashbook ? QPoint(2, 2) : freeCell(grid, 1);
        // The two texts carry markup, a pipe inside a table cell, a link, and quotes and commas
        // that CSV has to quote.
        grid.setText(first.x(), first.y(), QStringLiteral("<b>Bold</b> and <i>italic</i>, <s>gone</s> | a pipe"));
        grid.setText(second.x(), second.y(),
                     QStringLiteral("<a href=\"https://example.org/?a=1\">site</a>, \"quoted\", comma"));
        // Only the first uncovered check cell gets a mark; setting row to rowCount and breaking
        // leaves both loops.
        for (int row = 0; row < grid.rowCount(); ++row)
            for (int column = 0; column < grid.columnCount(); ++column)
                if (grid.kind(column, row) == CellKind::Check && !grid.isCovered(column, row)) {
                    grid.setText(column, row, checkMarkText());
                    row = grid.rowCount();
                    break;
                }
        // Undated pages are named "<kind name> sample.txt", which the CSV test finds as "cashbook
        // sample.csv".
        const QString path = isDated(kind) ? MakeFname(folder, kind, date)
                                           : folder + u'/' + planName(kind) + QStringLiteral(" sample.txt");
        QVERIFY(test::writeFile(path, serializePlan(grid, kind, false)));
    }
}

void copyFolder(const QString &from, const QString &to)
{
    // Copies every file under `from`, subfolders included, to the same relative path under `to`.
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QVERIFY(test::writeFile(to + path.mid(from.size()), test::readFile(path)));
    }
}

// RFC 4180 records of a CSV file.
QList<QStringList> readCsv(const QString &text)
{
    QList<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"')
                field += c, ++i;
            else if (c == u'"')
                quoted = false;
            else
                field += c;
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            record << field, field.clear();
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            record << field, field.clear();
            records << record, record.clear();
            ++i;
        } else {
            field += c;
        }
    }
    return records;
}

QByteArray pngOf(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Rich text holding the pictures' bytes as an RTF writer stores them.
QString rtfWithPictures(const QList<QByteArray> &pictures)
{
    QString rtf = QStringLiteral("{\\rtf1\\ansi Pictures:");
    for (const QByteArray &bytes : pictures)
        rtf += QStringLiteral("{\\pict\\pngblip ") + QString::fromLatin1(bytes.toHex()) + u'}';
    return rtf + QStringLiteral("\\par}");
}

// A plan folder of one daily diary with the diary text and the cells given.
void writeDiary(const QString &folder, const QString &diaryText, const QStringList &cells = {})
{
    PageGrid grid;
    LayoutOptions options;
    options.today = kToday;
    layOutKind(grid, dailydiary, kToday, options);
    grid.setText(kStoredDiaryCell.x(), kStoredDiaryCell.y(), diaryText);
    for (int i = 0; i < cells.size(); ++i) {
        const QPoint cell = freeCell(grid, i);
        grid.setText(cell.x(), cell.y(), cells.at(i));
    }
    QVERIFY(test::writeFile(MakeFname(folder, dailydiary, kToday), serializePlan(grid, dailydiary, false)));
}

// What Python's own readers make of a file: `kind` "html" prints every tag and
// attribute and the text, "csv" every field, one a line.
QStringList pythonReads(const QString &kind, const QString &file)
{
    // For HTML, each tag prints as "tag name", each attribute as "attr tag name value" with the
    // value in Python's repr, and text as "text" and its repr; character references are decoded
    // first, so "&lt;b&gt;" in a file reads as "<b>" in a text line.
    static const char script[] = R"(
import csv, sys, html.parser
kind, path = sys.argv[1], sys.argv[2]
out = []
if kind == 'csv':
    with open(path, newline='', encoding='utf-8') as f:
        for record in csv.reader(f):
            out += ['field ' + repr(v) for v in record]
else:
    class P(html.parser.HTMLParser):
        def handle_starttag(self, tag, attrs):
            out.append('tag ' + tag)
            out.extend('attr %s %s %s' % (tag, k, repr(v)) for k, v in attrs)
        def handle_data(self, data):
            out.append('text ' + repr(data))
    P(convert_charrefs=True).feed(open(path, encoding='utf-8').read())
print('\n'.join(out))
)";
    QProcess process;
    process.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(script), kind, file});
    // A failure comes back as one line starting "python3 failed: ", which verifyNothingLive
    // rejects on its first check.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {QStringLiteral("python3 failed: ") + QString::fromUtf8(process.readAllStandardError())};
    return QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

// Every live part of an HTML reading: no script, no handler, links only to the schemes allowed.
void verifyNothingLive(const QStringList &reading)
{
    QVERIFY(!reading.isEmpty());
    QVERIFY2(!reading.first().startsWith(QLatin1String("python3 failed")), qPrintable(reading.first()));
    // Captures the tag, the attribute name and a value in single quotes, as repr writes most
    // values.
    static const QRegularExpression attr(QStringLiteral("^attr (\\w+) (\\S+) '(.*)'$"));
    for (const QString &line : reading) {
        // A script element anywhere in the reading fails.
        QVERIFY2(line != QLatin1String("tag script"), qPrintable(line));
        const QRegularExpressionMatch m = attr.match(line);
        if (!m.hasMatch())
            continue;
        // Any attribute whose name starts with "on", such as onerror, fails.
        QVERIFY2(!m.captured(2).startsWith(QLatin1String("on")), qPrintable(line));
        if (m.captured(2) == QLatin1String("href") || m.captured(2) == QLatin1String("src")) {
            const QString scheme = QUrl(m.captured(3)).scheme().toLower();
            // A src may be a PNG data URL or a path with no scheme, such as a picture beside the
            // document; every other href or src needs https, mailto or file.
            const bool picture =
                m.captured(2) == QLatin1String("src") &&
                (m.captured(3).startsWith(QLatin1String("data:image/png;base64,")) || scheme.isEmpty());
            QVERIFY2(picture || scheme == QLatin1String("https") || scheme == QLatin1String("mailto") ||
                         scheme == QLatin1String("file"),
                     qPrintable(line));
        }
    }
}
} // namespace

class TestStructuredExport : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;
    test::ScriptedMessages m_messages;

    // The plan folder the test environment gives; init refills it from the fixture before each
    // test.
    QString plans() const { return m_env.planFolder(); }

    // Exports the whole plan folder with today fixed to kToday; overwrite is off unless asked, so
    // a second run to the same output reports Exists.
    StructuredExportResult run(ExportFormat format, const QString &output, bool overwrite = false)
    {
        StructuredExportRequest request;
        request.sourceFolder = plans();
        request.format = format;
        request.output = output;
        request.today = kToday;
        request.overwrite = overwrite;
        return exportPages(request, m_messages);
    }

    // The output with the plan folder's place written as "PLANS", as the golden files hold it.
    QByteArray portable(const QString &path) const { return test::readFile(path).replace(plans().toUtf8(), "PLANS"); }

    // When updating, the golden file is first written from the output, so the comparison that
    // follows passes; otherwise the output must equal it as text.
    void compareWithGolden(const QString &output, const QString &golden)
    {
        const QString path = dataFolder() + u'/' + golden;
        if (updating())
            QVERIFY(test::writeFile(path, portable(output)));
        QCOMPARE(QString::fromUtf8(portable(output)), QString::fromUtf8(test::readFile(path)));
    }

public:
    // QtTest calls initMain before the application object is built.
    static void initMain() { test::enterPrivateMountNamespace(); }

private slots:
    // Runs once before all tests; only with updating on is the fixture folder deleted and written
    // anew by writePlans.
    void initTestCase()
    {
        if (updating()) {
            test::removeFolder(dataFolder() + QStringLiteral("/plans"));
            writePlans(dataFolder() + QStringLiteral("/plans"));
        }
    }

    // Each test starts from a fresh copy of the fixture, so what one test writes into the plan
    // folder cannot reach the next.
    void init()
    {
        test::removeFolder(plans());
        copyFolder(dataFolder() + QStringLiteral("/plans"), plans());
        m_messages.clear();
    }

    void markdownKeepsRowsColumnsAndFormatting()
    {
        const QString output = m_env.home() + QStringLiteral("/out/pages.md");
        const StructuredExportResult result = run(ExportFormat::Markdown, output);
        QCOMPARE(result.outcome, StructuredExportResult::Completed);
        // The fixture holds one page per kind, so every kind is exported once.
        QCOMPARE(result.exported, kPlanKindCount);
        QCOMPARE(result.failed, 0);
        compareWithGolden(output, QStringLiteral("golden.md"));
        // The diary's picture lies beside the document.
        QVERIFY(QFileInfo::exists(m_env.home() + QStringLiteral("/out/pages files/dailydiary-2024-03-13-1.png")));

        // A real Markdown reader finds the tables' cells where the pages have them.
        const QString cmark = QStandardPaths::findExecutable(QStringLiteral("cmark-gfm"));
        if (cmark.isEmpty())
            QSKIP("cmark-gfm is not installed");
        QProcess process;
        // cmark-gfm renders the Markdown to HTML with tables and strikethrough on.
        process.start(cmark, {QStringLiteral("--extension"), QStringLiteral("table"), QStringLiteral("--extension"),
                              QStringLiteral("strikethrough"), output});
        QVERIFY(process.waitForFinished());
        const QString html = QString::fromUtf8(process.readAllStandardOutput());
        // The pipe stays inside its cell, and the formatting comes out as strong, em and del.
        QVERIFY(html.contains(
            QStringLiteral("<td><strong>Bold</strong> and <em>italic</em>, <del>gone</del> | a pipe</td>")));
        QVERIFY(
            html.contains(QStringLiteral("<a href=\"https://example.org/?a=1\">site</a>, &quot;quoted&quot;, comma")));
        QVERIFY(html.contains(QStringLiteral("<th>INCOME</th>")));
        // 100.50 - 3.99 gives the cash book's $96.51.
        QVERIFY(html.contains(QStringLiteral("<td>$96.51</td>"))); // the cash book's balance
        QVERIFY(html.contains(QStringLiteral("line one<br />\nline two")));
        QVERIFY(html.contains(QStringLiteral("A <strong>good</strong> day.")));
        // The picture folder's name has a space, written %20 in the link.
        QVERIFY(html.contains(QStringLiteral("<img src=\"pages%20files/dailydiary-2024-03-13-1.png\"")));
        // Every row of a table has as many cells as its header.
        static const QRegularExpression table(QStringLiteral("<table>(.*?)</table>"),
                                              QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression row(QStringLiteral("<tr>(.*?)</tr>"),
                                            QRegularExpression::DotMatchesEverythingOption);
        // Counting "<td" and "<th" in each row covers header and body rows alike; a row with
        // another count would hold a misplaced cell, and one table per kind is expected.
        int tables = 0;
        for (const QRegularExpressionMatch &t : table.globalMatch(html)) {
            ++tables;
            QList<int> widths;
            for (const QRegularExpressionMatch &r : row.globalMatch(t.captured(1)))
                widths << int(r.captured(1).count(QStringLiteral("<td")) + r.captured(1).count(QStringLiteral("<th")));
            QVERIFY(std::all_of(widths.begin(), widths.end(), [&](int w) { return w == widths.first(); }));
        }
        QCOMPARE(tables, kPlanKindCount);
    }

    void csvGivesEveryPageItsFile()
    {
        const QString output = m_env.home() + QStringLiteral("/out/pages");
        const StructuredExportResult result = run(ExportFormat::Csv, output);
        QCOMPARE(result.outcome, StructuredExportResult::Completed);
        // Every page has its own CSV file in the output folder, each compared with its golden file
        // under csv/.
        const QStringList files = QDir(output).entryList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name);
        QCOMPARE(files.size(), kPlanKindCount);
        for (const QString &file : files)
            compareWithGolden(QDir(output).filePath(file), QStringLiteral("csv/") + file);
        // Read back: the grid's cells in place, the computed balance also as a number.
        const QList<QStringList> book =
            readCsv(QString::fromUtf8(test::readFile(output + QStringLiteral("/cashbook sample.csv"))));
        QVERIFY(book.size() >= 3);
        // Every record has as many fields as the header; the BALANCE column lies after the first
        // and row 2 shows "$96.51" there, while the last column gives the same amount as the
        // number 96.51.
        const int width = int(book.first().size());
        QVERIFY(std::all_of(book.begin(), book.end(), [width](const QStringList &r) { return r.size() == width; }));
        const qsizetype balance = book.first().indexOf(QStringLiteral("BALANCE"));
        QVERIFY(balance > 0);
        QCOMPARE(book.at(2).at(balance), QStringLiteral("$96.51"));
        QCOMPARE(book.at(2).last(), QStringLiteral("96.51"));
        QVERIFY(std::any_of(book.begin(), book.end(), [](const QStringList &record) {
            return record.contains(QStringLiteral("site, \"quoted\", comma"));
        }));
        // Only amounts give numbers: the budget's labels ("Job 1") stay text.
        const QList<QStringList> budget =
            readCsv(QString::fromUtf8(test::readFile(output + QStringLiteral("/monthlybudget sample.csv"))));
        // The budget's header has no "INCOME (number)" column, its label "Job 1" is not turned
        // into "1.00", and the amount 2000 comes out as "2000.00".
        QVERIFY(!budget.first().contains(QStringLiteral("INCOME (number)")));
        QCOMPARE(budget.at(1).first(), QStringLiteral("Job 1"));
        QVERIFY(budget.at(1).contains(QStringLiteral("2000.00")));
        QVERIFY(!budget.at(1).contains(QStringLiteral("1.00")));
    }

    void htmlAndJsonReadBack()
    {
        const QString html = m_env.home() + QStringLiteral("/out/pages.html");
        QCOMPARE(run(ExportFormat::Html, html).outcome, StructuredExportResult::Completed);
        compareWithGolden(html, QStringLiteral("golden.html"));
        QTextDocument doc;
        doc.setHtml(QString::fromUtf8(test::readFile(html)));
        const QString text = doc.toPlainText();
        // The page as QTextDocument shows its plain text: the heading, the formatting gone, the
        // check mark and the balance.
        QVERIFY(text.contains(QStringLiteral("Daily Diary - Wednesday, March 13, 2024")));
        QVERIFY(text.contains(QStringLiteral("Bold and italic, gone | a pipe")));
        QVERIFY(text.contains(QChar(kCheckMark)));
        QVERIFY(text.contains(QStringLiteral("$96.51")));

        const QString json = m_env.home() + QStringLiteral("/out/pages.json");
        QCOMPARE(run(ExportFormat::Json, json).outcome, StructuredExportResult::Completed);
        compareWithGolden(json, QStringLiteral("golden.json"));
        QJsonParseError error;
        const QJsonDocument parsed = QJsonDocument::fromJson(test::readFile(json), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        const QJsonArray pages = parsed.array();
        QCOMPARE(pages.size(), kPlanKindCount);
        // Dated pages by date (a quarter and a year are dated by their first day), then the others.
        QStringList order;
        for (const QJsonValue &page : pages)
            order << page.toObject().value(QStringLiteral("date")).toString();
        // The first five are the quarter and the year on 2024-01-01, two pages on the week's
        // Monday 2024-03-11, then the daily diary on 2024-03-13 at index 4.
        QCOMPARE(order.mid(0, 5), QStringList({"2024-01-01", "2024-01-01", "2024-03-11", "2024-03-11", "2024-03-13"}));
        // An undated page ends the list with a null date.
        QVERIFY(pages.last().toObject().value(QStringLiteral("date")).isNull());
        const QJsonObject diary = pages.at(4).toObject();
        QCOMPARE(diary.value(QStringLiteral("kind")).toString(), QStringLiteral("dailydiary"));
        const QJsonArray cells = diary.value(QStringLiteral("cells")).toArray();
        // Each cell carries its plain text and its markup separately.
        QVERIFY(std::any_of(cells.begin(), cells.end(), [](const QJsonValue &cell) {
            const QJsonObject c = cell.toObject();
            return c.value(QStringLiteral("text")).toString() == QStringLiteral("Bold and italic, gone | a pipe") &&
                   c.value(QStringLiteral("markup")).toString().startsWith(QStringLiteral("<b>Bold</b>"));
        }));
    }

    void selectsByDateAndKindAndNeverOverwritesUnasked()
    {
        const QString output = m_env.home() + QStringLiteral("/selected/some.json");
        StructuredExportRequest request;
        request.sourceFolder = plans();
        request.format = ExportFormat::Json;
        request.output = output;
        request.today = kToday;
        // Only weekly diaries and cash books; a start with no end takes everything from March 1
        // on, so the week of March 11 and the undated cash book make 2.
        request.kinds = {weeklydiary, cashbook};
        request.from = QDate(2024, 3, 1);
        QCOMPARE(exportPages(request, m_messages).exported, 2);
        // The range applies to dated pages only; a range before the week leaves it out.
        request.to = QDate(2024, 3, 10);
        request.overwrite = false;
        // The output exists and overwrite is off, so nothing is written and the result is Exists.
        QCOMPARE(exportPages(request, m_messages).outcome, StructuredExportResult::Exists);
        request.overwrite = true;
        // With overwrite on, the file is replaced and holds only the cash book.
        QCOMPARE(exportPages(request, m_messages).exported, 1);
        const QJsonArray pages = QJsonDocument::fromJson(test::readFile(output)).array();
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.first().toObject().value(QStringLiteral("kind")).toString(), QStringLiteral("cashbook"));
        // No temporary file or folder is left beside the output.
        QCOMPARE(QDir(m_env.home() + QStringLiteral("/selected"))
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("some.json")});
    }

    // A document for people is written in the window's language; the next
    // export replaces it whichever language each was written in.
    void anEarlierExportInAnotherLanguageIsReplaced_data()
    {
        // The formats go in as int and come back through an ExportFormat cast.
        QTest::addColumn<int>("format");
        QTest::addColumn<QByteArray>("english");
        QTest::addColumn<QByteArray>("german");
        QTest::newRow("html") << int(ExportFormat::Html) << QByteArray("<html lang=\"en\">")
                              << QByteArray("<html lang=\"de\">");
        QTest::newRow("markdown") << int(ExportFormat::Markdown) << QByteArray("## Daily Diary")
                                  << QByteArray("## Tageskalender");
    }
    void anEarlierExportInAnotherLanguageIsReplaced()
    {
        QFETCH(int, format);
        QFETCH(QByteArray, english);
        QFETCH(QByteArray, german);
        // speak loads a language and is true only when that language actually took effect.
        const auto speak = [](const char *language, QLocale::Language locale) {
            return loadLanguage(QString::fromLatin1(language), QLocale(locale)).language == QLatin1String(language);
        };
        // English is loaded again when the test leaves, whether it passes or not, so later tests
        // see English text.
        const auto inEnglish = qScopeGuard([&] { speak("en", QLocale::English); });
        const QString output =
            m_env.home() + QStringLiteral("/languages/") + QString::fromLatin1(QTest::currentDataTag());
        // The English export comes first; the German one without overwrite is refused as Exists
        // and with overwrite replaces it; English again replaces the German file, so an earlier
        // export is known in either language.
        QCOMPARE(run(ExportFormat(format), output).outcome, StructuredExportResult::Completed);
        QVERIFY(test::readFile(output).contains(english));
        QVERIFY(speak("de", QLocale::German));
        QCOMPARE(run(ExportFormat(format), output).outcome, StructuredExportResult::Exists);
        QCOMPARE(run(ExportFormat(format), output, true).outcome, StructuredExportResult::Completed);
        QVERIFY(test::readFile(output).contains(german));
        QVERIFY(!test::readFile(output).contains(english));
        QVERIFY(speak("en", QLocale::English));
        QCOMPARE(run(ExportFormat(format), output, true).outcome, StructuredExportResult::Completed);
        QVERIFY(test::readFile(output).contains(english));
    }

    // A conflict copy whose page is gone is exported as that page, under the page's date.
    // An earlier HTML export is known by its head whatever language its
    // headings were in; a page of someone else's is not.
    void anEarlierHtmlExportIsKnownInAnyLanguage_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<bool>("earlier");
        // rest is what follows the html tag in the head: charset, the "Dayloom" title and the
        // start of the style.
        const QByteArray rest = "\n<head>\n<meta charset=\"utf-8\">\n<title>Dayloom</title>\n<style>\nbody {";
        QTest::newRow("english") << "<!DOCTYPE html>\n<html lang=\"en\">" + rest << true;
        QTest::newRow("german") << "<!DOCTYPE html>\n<html lang=\"de\">" + rest << true;
        // A language with a region counts; an empty lang, another title, or a head cut off inside
        // the html tag does not.
        QTest::newRow("region") << "<!DOCTYPE html>\n<html lang=\"pt-BR\">" + rest << true;
        QTest::newRow("no language") << "<!DOCTYPE html>\n<html lang=\"\">" + rest << false;
        QTest::newRow("another title") << QByteArray("<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<title>Mine</title>")
                                       << false;
        QTest::newRow("cut short") << QByteArray("<!DOCTYPE html>\n<html lang=\"de") << false;
    }
    void anEarlierHtmlExportIsKnownInAnyLanguage()
    {
        QFETCH(QByteArray, head);
        QFETCH(bool, earlier);
        // Only the head's bytes are judged; no file is involved.
        QCOMPARE(HtmlWriter::isFileStart(head), earlier);
    }

    void aCopyWithoutItsPageIsExportedAsThePage()
    {
        // The page is renamed to its conflict copy's name for 18:15 on kToday, so the folder holds
        // the copy and no page.
        const QString folder = m_env.home() + QStringLiteral("/orphan");
        writeDiary(folder, QStringLiteral("only in the copy"));
        const QString page = MakeFname(folder, dailydiary, kToday);
        const QString copy = makeConflictCopyName(page, QDateTime(kToday, QTime(18, 15)));
        QVERIFY(QFile::rename(page, copy));
        StructuredExportRequest request;
        request.sourceFolder = folder;
        request.format = ExportFormat::Json;
        request.output = m_env.home() + QStringLiteral("/orphan.json");
        request.today = kToday;
        const StructuredExportResult result = exportPages(request, m_messages);
        // The copy is exported as a page in its own right, not counted among conflict copies,
        // dated kToday and with the copy's text; "sync-conflict" appears nowhere in the output.
        QCOMPARE(result.exported, 1);
        QCOMPARE(result.conflictCopies, 0);
        const QJsonObject exported = QJsonDocument::fromJson(test::readFile(request.output)).array().first().toObject();
        QCOMPARE(exported.value(QStringLiteral("date")).toString(), kToday.toString(Qt::ISODate));
        QVERIFY(test::readFile(request.output).contains("only in the copy"));
        QVERIFY(!test::readFile(request.output).contains("sync-conflict"));
    }

    // Hostile text in a diary and its cells: every format writes it as text.
    // Links keep only web, mail and plan-folder file addresses; CSV fields that
    // a spreadsheet would run as formulas start with an apostrophe.
    void everyFormatWritesTextAsText()
    {
        const QString folder = m_env.home() + QStringLiteral("/hostile");
        test::removeFolder(folder);
        // Four links made as RTF fields, to javascript:, data:, https and a file outside the plan
        // folder, then raw HTML and a Markdown link typed as plain text.
        const QString rich = QStringLiteral(
            "{\\rtf1\\ansi {\\field{\\*\\fldinst HYPERLINK \"javascript:alert(1)\"}{\\fldrslt script link}} "
            "{\\field{\\*\\fldinst HYPERLINK \"data:text/html,<b>x</b>\"}{\\fldrslt data link}} "
            "{\\field{\\*\\fldinst HYPERLINK \"https://example.org/?a=1&b=2\"}{\\fldrslt web link}} "
            "{\\field{\\*\\fldinst HYPERLINK \"file:///etc/passwd\"}{\\fldrslt outside file}} "
            "<script>alert(3)</script> <img src=x onerror=alert(4)> [md](javascript:alert(5))\\par}");
        // Formula-like texts, a javascript link, and a mail link beside an escaped script tag, one
        // per free cell.
        writeDiary(folder, rich,
                   {QStringLiteral("=SUM(1+1)"), QStringLiteral("+1"), QStringLiteral("-2 cm"), QStringLiteral("@home"),
                    QStringLiteral("<a href=\"javascript:alert(6)\">cell link</a>"),
                    QStringLiteral("<a href=\"mailto:me@example.org\">mail me</a> &lt;script&gt;")});
        const auto exportAs = [&](ExportFormat format, const QString &output) {
            StructuredExportRequest request;
            request.sourceFolder = folder;
            request.format = format;
            request.output = output;
            request.today = kToday;
            return exportPages(request, m_messages).outcome;
        };
        // Every format below is checked through python3, so without it nothing is exported here.
        if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
            QSKIP("python3 is not installed");

        const QString html = m_env.home() + QStringLiteral("/hostile-out/pages.html");
        QCOMPARE(exportAs(ExportFormat::Html, html), StructuredExportResult::Completed);
        // The web and mail links stay, "&" intact, nothing live is found, and the typed "<script>"
        // comes back inside the text.
        const QStringList htmlReading = pythonReads(QStringLiteral("html"), html);
        verifyNothingLive(htmlReading);
        QVERIFY(htmlReading.contains(QStringLiteral("attr a href 'https://example.org/?a=1&b=2'")));
        QVERIFY(htmlReading.contains(QStringLiteral("attr a href 'mailto:me@example.org'")));
        QVERIFY2(htmlReading.join(u'\n').contains(QStringLiteral("<script>alert(3)</script>")),
                 qPrintable(htmlReading.join(u'\n')));

        const QString markdown = m_env.home() + QStringLiteral("/hostile-out/pages.md");
        QCOMPARE(exportAs(ExportFormat::Markdown, markdown), StructuredExportResult::Completed);
        const QString cmark = QStandardPaths::findExecutable(QStringLiteral("cmark-gfm"));
        // The Markdown check runs only when cmark-gfm is found; the rendered HTML goes through the
        // same Python reading.
        if (!cmark.isEmpty()) {
            QProcess process;
            // --unsafe: cmark passes raw HTML on as it is, so whatever the export let through would show here.
            process.start(cmark, {QStringLiteral("--unsafe"), QStringLiteral("--extension"), QStringLiteral("table"),
                                  QStringLiteral("--extension"), QStringLiteral("autolink"), markdown});
            QVERIFY(process.waitForFinished());
            const QString rendered = m_env.home() + QStringLiteral("/hostile-out/rendered.html");
            QVERIFY(test::writeFile(rendered, process.readAllStandardOutput()));
            const QStringList reading = pythonReads(QStringLiteral("html"), rendered);
            verifyNothingLive(reading);
            QVERIFY(reading.contains(QStringLiteral("attr a href 'https://example.org/?a=1&b=2'")));
            // The img tag typed in the diary comes back as text, not as an element.
            QVERIFY2(reading.join(u'\n').contains(QStringLiteral("<img src=x onerror=alert(4)>")),
                     qPrintable(reading.join(u'\n')));
        }

        const QString csv = m_env.home() + QStringLiteral("/hostile-out/pages");
        QCOMPARE(exportAs(ExportFormat::Csv, csv), StructuredExportResult::Completed);
        const QStringList fields =
            pythonReads(QStringLiteral("csv"), csv + QStringLiteral("/dailydiary 2024-03-13.csv"));
        // A field starting with =, +, - or @ is written with an apostrophe first; repr then quotes
        // it with double quotes, giving lines such as field "'=SUM(1+1)".
        for (const QString &formula : {"=SUM(1+1)", "+1", "-2 cm", "@home"})
            QVERIFY2(fields.contains(QStringLiteral("field \"'") + formula + u'"'), qPrintable(fields.join(u'\n')));
        // "field " is six characters and mid(7, 1) skips the quote repr put at index 6, so it is
        // the field's first character; none may start a formula or be a tab or CR.
        for (const QString &field : fields)
            QVERIFY2(!QStringLiteral("=+-@\t\r").contains(field.mid(7, 1)), qPrintable(field));
    }

    // Another program puts a file where the export is about to go: it is kept,
    // and the export fails instead.
    void whatAppearsAtTheOutputMeanwhileIsKept_data()
    {
        QTest::addColumn<ExportFormat>("format");
        QTest::addColumn<QString>("mine"); // under the output
        QTest::newRow("markdown") << ExportFormat::Markdown << "";
        QTest::newRow("json") << ExportFormat::Json << "";
        // Single-file formats meet the foreign file at the output's own name; CSV writes a folder,
        // so it goes inside as mine.txt.
        QTest::newRow("csv") << ExportFormat::Csv << "/mine.txt";
    }
    void whatAppearsAtTheOutputMeanwhileIsKept()
    {
        QFETCH(ExportFormat, format);
        QFETCH(QString, mine);
        const QString output = m_env.home() + QStringLiteral("/meanwhile/pages");
        test::removeFolder(m_env.home() + QStringLiteral("/meanwhile"));
        StructuredExportRequest request;
        request.sourceFolder = plans();
        request.format = format;
        request.output = output;
        request.today = kToday;
        // On the first progress call, with 1, the foreign file is written at the output while the
        // export runs; later calls return true without writing.
        request.processed = [&](int processed) { return processed > 1 || test::writeFile(output + mine, "mine"); };
        // The export fails instead of replacing the file, keeps its bytes, and leaves only "pages"
        // in the folder, no temporary file.
        QCOMPARE(exportPages(request, m_messages).outcome, StructuredExportResult::Failed);
        QCOMPARE(test::readFile(output + mine), QByteArray("mine"));
        QCOMPARE(QDir(m_env.home() + QStringLiteral("/meanwhile"))
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("pages")});
    }

    // Pictures go out at a bounded size, the small one as its own bytes; one
    // that cannot be read is counted and named in the closing message.
    void picturesAreBoundedOrNamed()
    {
        const QString folder = m_env.home() + QStringLiteral("/pictures");
        test::removeFolder(folder);
        // A 7000 x 7000 picture is over the 2048 bound on both sides, 40 x 30 is within it, and
        // the third starts like a PNG but cannot be decoded.
        QImage huge(7000, 7000, QImage::Format_Mono);
        huge.fill(1);
        QImage small(40, 30, QImage::Format_RGB32);
        small.fill(Qt::darkGreen);
        const QByteArray smallPng = pngOf(small);
        const QByteArray broken = QByteArray("\x89PNG\r\n\x1a\n") + QByteArray(64, 'x');
        writeDiary(folder, rtfWithPictures({pngOf(huge), smallPng, broken}));
        const QString diary = MakeFname(folder, dailydiary, kToday);
        // A picture counts as bounded when it is readable and at most 2048 on each side.
        const auto bounded = [](const QSize &size) {
            return size.isValid() && size.width() <= 2048 && size.height() <= 2048;
        };
        for (const ExportFormat format : {ExportFormat::Markdown, ExportFormat::Html}) {
            const QString output = m_env.home() + QStringLiteral("/pictures-out/pages") +
                                   (format == ExportFormat::Html ? QStringLiteral(".html") : QStringLiteral(".md"));
            StructuredExportRequest request;
            request.sourceFolder = folder;
            request.format = format;
            request.output = output;
            request.today = kToday;
            const StructuredExportResult result = exportPages(request, m_messages);
            QCOMPARE(result.outcome, StructuredExportResult::Completed);
            QCOMPARE(result.failedPictures.size(), 1);
            // The broken picture is the third in the diary, so its entry reads "(picture 3: "
            // after the page's path.
            QVERIFY2(result.failedPictures.first().startsWith(diary + QStringLiteral(" (picture 3: ")),
                     qPrintable(result.failedPictures.first()));
            QVERIFY2(result.message.endsWith(QStringLiteral("\r\n (1 picture failed)")), qPrintable(result.message));
            QVERIFY(result.detail.contains(QStringLiteral("Pictures not exported:\r\n") + diary));
            QList<QByteArray> written;
            // Markdown keeps pictures as PNG files in "pages files"; HTML embeds them as base64
            // data URLs, which the pattern collects.
            if (format == ExportFormat::Markdown) {
                const QDir pictures(m_env.home() + QStringLiteral("/pictures-out/pages files"));
                for (const QString &name : pictures.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name))
                    written << test::readFile(pictures.filePath(name));
            } else {
                static const QRegularExpression data(QStringLiteral("data:image/png;base64,([A-Za-z0-9+/=]+)"));
                for (const QRegularExpressionMatch &m : data.globalMatch(QString::fromUtf8(test::readFile(output))))
                    written << QByteArray::fromBase64(m.captured(1).toLatin1());
            }
            // Two pictures are written and the broken one is not; each decodes within the bound,
            // and the small one keeps its original bytes.
            QCOMPARE(written.size(), 2);
            for (const QByteArray &bytes : written) {
                QImage image;
                QVERIFY(image.loadFromData(bytes));
                QVERIFY2(bounded(image.size()),
                         qPrintable(QStringLiteral("%1 x %2").arg(image.width()).arg(image.height())));
            }
            QVERIFY(written.contains(smallPng));
        }
    }

    // On a full disk every format fails, says why, and leaves nothing behind:
    // no output that looks complete, no temporary file or folder.
    void fullDiskFailsEveryFormatAndLeavesNothing_data()
    {
        QTest::addColumn<ExportFormat>("format");
        QTest::addColumn<QString>("output");
        QTest::newRow("text") << ExportFormat::Text << "pages.txt";
        QTest::newRow("markdown") << ExportFormat::Markdown << "pages.md";
        QTest::newRow("csv") << ExportFormat::Csv << "pages";
        QTest::newRow("html") << ExportFormat::Html << "pages.html";
        QTest::newRow("json") << ExportFormat::Json << "pages.json";
    }
    void fullDiskFailsEveryFormatAndLeavesNothing()
    {
        QFETCH(ExportFormat, format);
        QFETCH(QString, output);
        test::SmallFileSystem fs(256 * 1024);
        DAYLOOM_REQUIRE_SMALL_FILESYSTEM(fs);
        // Lists every entry under the small file system, hidden and system ones too, so comparing
        // before and after shows anything the export leaves behind.
        const auto entries = [&fs] {
            QStringList all;
            QDirIterator it(fs.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
            while (it.hasNext())
                all << it.next();
            return all;
        };
        QVERIFY(fs.fill(12 * 1024));
        const QStringList before = entries();
        const QString path = fs.path() + u'/' + output;
        // The text export goes through exportAllToText with no question and no announcement; the
        // other formats go through run.
        if (format == ExportFormat::Text) {
            ExportRequest request;
            request.sourceFolder = plans();
            request.outputPath = path;
            request.askToProceed = false;
            request.announce = false;
            QCOMPARE(exportAllToText(request, m_messages).outcome, ExportResult::Failed);
        } else {
            QCOMPARE(run(format, path).outcome, StructuredExportResult::Failed);
        }
        QCOMPARE(entries(), before);
        QVERIFY(!m_messages.shown().isEmpty());
        // The last message shown explains the full disk first and names the output path at the
        // end.
        const test::ScriptedMessages::Shown last = m_messages.shown().last();
        QVERIFY2(last.detail.startsWith(QStringLiteral("The disk is full.\r\n")), qPrintable(last.detail));
        QVERIFY(last.detail.endsWith(path));
    }
};

QTEST_MAIN(TestStructuredExport)
#include "tst_structuredexport.moc"
