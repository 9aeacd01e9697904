// Pages and what other programs read do not depend on the language: a page
// typed and saved under a German catalogue is byte for byte the file saved in
// English, a page built in German opens in English with English headings, and
// CSV and JSON keep their English column names and keys, while the documents
// for people (Markdown, the text archive) follow the language.
#include <export/exportall.h>
#include <export/structuredexport.h>
#include <pages/pagelayout.h>
#include <planner/language.h>
#include <session/session.h>
#include <support/pagehelpers.h>
#include <support/scriptedfiles.h>
#include <support/scriptedmessages.h>
#include <support/testenv.h>

#include <QtTest>

using namespace dayloom;

namespace {

// A text to type into the grid. The cell holds the column in x and the row in y, in the order
// passed to setText.
struct Typed {
    QPoint cell;
    QString text;
};

} // namespace

// This declaration lets QList<Typed> be a column of the data tables and be fetched with QFETCH.
Q_DECLARE_METATYPE(QList<Typed>)

class TestPageLanguage : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;
    // Scripted message and file services handed to every Session. m_files supplies the name the
    // next save is given, and m_messages records what a session would show.
    test::ScriptedMessages m_messages;
    test::ScriptedFiles m_files;

    // The test catalogue (tests/data/i18n/test_de.ts) in place of the program's German one.
    static void speakGerman()
    {
        // The variable points loading at the test catalogue only for this call and is unset at
        // once, so later loads, such as speakEnglish in cleanup, are not redirected.
        qputenv(kTranslationVariable, DAYLOOM_TEST_CATALOGUE);
        const LoadedLanguage loaded = loadLanguage(QStringLiteral("de"), QLocale(QLocale::German, QLocale::Germany));
        qunsetenv(kTranslationVariable);
        // These checks make sure the test catalogue really loaded; otherwise the German runs would
        // silently repeat the English ones.
        QCOMPARE(loaded.catalogue, QStringLiteral(DAYLOOM_TEST_CATALOGUE));
        QCOMPARE(loaded.language, QStringLiteral("de"));
    }
    static void speakEnglish()
    {
        QCOMPARE(loadLanguage(QStringLiteral("en"), QLocale(QLocale::English, QLocale::UnitedStates)).language,
                 QStringLiteral("en"));
    }

    // A session of 13 March 2024, 10:00, on the test's plan folder.
    std::unique_ptr<Session> session()
    {
        // Each call gives a new Session. The fixed clock gives dated pages the same day in every
        // language, a Wednesday, which is why the diary headings expect WEDNESDAY.
        auto s = std::make_unique<Session>(m_messages, m_files);
        s->setPlanFolder(m_env.planFolder());
        s->setClock([] { return QDateTime(QDate(2024, 3, 13), QTime(10, 0)); });
        return s;
    }

    // The page of `kind` with the texts typed into it, saved (an undated one as
    // `name`): the file's bytes. The file goes again, so the next save starts afresh.
    QByteArray typedAndSaved(tplantype kind, const QList<Typed> &texts, const QString &name, QStringList *headings)
    {
        auto s = session();
        s->SwitchPlan(kind);
        // The texts are set cell by cell, then the grid is marked modified so that save has
        // something to write.
        for (const Typed &typed : texts)
            s->grid().setText(typed.cell.x(), typed.cell.y(), typed.text);
        s->grid().setModified(true);
        // Dated kinds get no name from the test, while undated ones are given name in the plan
        // folder through m_files.
        const QString file = isDated(kind) ? QString() : m_env.planFolder() + u'/' + name;
        if (!file.isEmpty())
            m_files.setNextFileName(file);
        // A failed save returns an empty array, which savedPageIsTheSameInEveryLanguage rejects
        // before comparing bytes.
        if (!s->save())
            return {};
        const QString saved = s->page().currentfile;
        // Row 0's heading cells are collected so the caller can tell which language built the
        // page.
        for (int column = 0; column < s->grid().columnCount(); ++column)
            if (s->grid().kind(column, 0) == CellKind::Heading)
                *headings << s->grid().text(column, 0);
        const QByteArray bytes = test::readFile(saved);
        // Removing the file keeps the second run, under the other language, from meeting the first
        // run's page.
        QFile::remove(saved);
        return bytes;
    }

private slots:
    // Every test ends back in English, with no recorded messages and no plan folder, so a test
    // that called speakGerman cannot leave German loaded for the next one.
    void cleanup()
    {
        speakEnglish();
        m_messages.clear();
        QDir(m_env.planFolder()).removeRecursively();
    }

    void savedPageIsTheSameInEveryLanguage_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<Typed>>("texts");
        QTest::addColumn<QStringList>("englishHeadings");
        QTest::addColumn<QStringList>("germanHeadings");
        // Each row lists the texts typed in and the row-0 headings expected in each language. The
        // diary's Hr and DIARY become Std and TAGEBUCH, while the check-mark columns and the
        // weekday stay the same.
        QTest::newRow("daily diary") << int(dailydiary)
                                     << QList<Typed>{{{1, 3}, QStringLiteral("Dentist")},
                                                     {{4, 1}, QStringLiteral("A long day")},
                                                     {{0, 30}, QStringLiteral("Notes: Zahnärztin")},
                                                     {{2, 3}, checkMarkText()}}
                                     << QStringList{QStringLiteral("Hr"), QStringLiteral("WEDNESDAY"), checkMarkText(),
                                                    checkMarkText(), QStringLiteral("DIARY")}
                                     << QStringList{QStringLiteral("Std"), QStringLiteral("WEDNESDAY"), checkMarkText(),
                                                    checkMarkText(), QStringLiteral("TAGEBUCH")};
        QTest::newRow("savings") << int(savings)
                                 << QList<Typed>{{{0, 1}, QStringLiteral("1/3/2024")},
                                                 {{1, 1}, QStringLiteral("120.50")},
                                                 {{2, 1}, QStringLiteral("bonus")}}
                                 << QStringList{QStringLiteral("DATE"), QStringLiteral("SAVINGS"),
                                                QStringLiteral("COMMENT")}
                                 << QStringList{QStringLiteral("DATUM"), QStringLiteral("ERSPARNISSE"),
                                                QStringLiteral("BEMERKUNG")};
    }
    void savedPageIsTheSameInEveryLanguage()
    {
        QFETCH(int, kind);
        QFETCH(QList<Typed>, texts);
        QFETCH(QStringList, englishHeadings);
        QFETCH(QStringList, germanHeadings);
        QStringList english, german;
        // Both runs type the same texts under the same name, so any byte difference can only come
        // from the language.
        const QByteArray inEnglish = typedAndSaved(tplantype(kind), texts, QStringLiteral("page.txt"), &english);
        speakGerman();
        const QByteArray inGerman = typedAndSaved(tplantype(kind), texts, QStringLiteral("page.txt"), &german);
        // The catalogue reached the page: only then does the comparison say anything.
        QCOMPARE(english, englishHeadings);
        QCOMPARE(german, germanHeadings);
        QVERIFY(!inEnglish.isEmpty());
        // The German save must match the English one byte for byte.
        QCOMPARE(inGerman, inEnglish);
    }

    void pageBuiltInGermanOpensInEnglish()
    {
        speakGerman();
        auto german = session();
        german->SwitchPlan(dailydiary);
        // Row 29's German heading shows the test catalogue built this page.
        QCOMPARE(german->grid().text(0, 29), QStringLiteral("NOTIZEN"));
        german->grid().setText(1, 3, QStringLiteral("Dentist"));
        german->grid().setModified(true);
        QVERIFY(german->save());
        const QString file = german->page().currentfile;
        // The German session is destroyed before switching back to English.
        german.reset();

        speakEnglish();
        auto english = session();
        // Loading the file in English rebuilds the headings and plan title in English, while the
        // typed cell keeps its text. No message may be raised during the load.
        QVERIFY(english->loadplan(file, QDate(2024, 3, 13)));
        QCOMPARE(english->grid().text(0, 0), QStringLiteral("Hr"));
        QCOMPARE(english->grid().text(0, 29), QStringLiteral("NOTES"));
        QCOMPARE(english->grid().text(4, 0), QStringLiteral("DIARY"));
        QCOMPARE(english->grid().text(1, 3), QStringLiteral("Dentist"));
        QCOMPARE(english->page().plantitle, QStringLiteral("Daily Diary"));
        QVERIFY(m_messages.texts().isEmpty());
    }

    // A pre-filled item is the person's text: built in German it is German,
    // and once saved it stays as it was saved whatever the language.
    void preFilledItemFollowsTheLanguageUntilSaved()
    {
        speakGerman();
        auto german = session();
        // Row 14 is a heading and row 15 a pre-filled item, both German in a page built under the
        // test catalogue.
        german->SwitchPlan(monthlybudget);
        QCOMPARE(german->grid().text(0, 14), QStringLiteral("FIXKOSTEN"));
        QCOMPARE(german->grid().text(0, 15), QStringLiteral("Hypothek"));
        german->grid().setText(1, 15, QStringLiteral("900"));
        german->grid().setModified(true);
        m_files.setNextFileName(m_env.planFolder() + QStringLiteral("/budget.txt"));
        QVERIFY(german->save());
        german.reset();

        speakEnglish();
        auto english = session();
        // dateZero is passed for this undated page.
        QVERIFY(english->loadplan(m_env.planFolder() + QStringLiteral("/budget.txt"), dateZero()));
        QCOMPARE(english->grid().text(0, 14), QStringLiteral("FIXED EXPENSES"));
        // The saved item keeps its German text, while the heading above it follows the current
        // language.
        QCOMPARE(english->grid().text(0, 15), QStringLiteral("Hypothek"));
        // Switching to the plan again builds a fresh page, so the pre-filled item is now English.
        english->SwitchPlan(monthlybudget);
        QCOMPARE(english->grid().text(0, 15), QStringLiteral("Mortgage"));
    }

    // Each format lists texts its output must contain and texts it must lack. CSV and JSON keep
    // English names, while Markdown shows the German caption and heading.
    void machineReadableExportsStayEnglish_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QStringList>("contains");
        QTest::addColumn<QStringList>("lacks");
        QTest::newRow("csv") << "csv"
                             << QStringList{QStringLiteral("DATE,SAVINGS,COMMENT,"), QStringLiteral("SAVINGS (number)")}
                             << QStringList{QStringLiteral("DATUM"), QStringLiteral("ERSPARNISSE")};
        QTest::newRow("json") << "json"
                              << QStringList{QStringLiteral("\"caption\": \"Savings\""),
                                             QStringLiteral("\"kind\": \"savings\""),
                                             QStringLiteral("\"text\": \"SAVINGS\""), QStringLiteral("\"cells\"")}
                              << QStringList{QStringLiteral("Ersparnisse"), QStringLiteral("ERSPARNISSE")};
        // A document for people follows the window's language.
        QTest::newRow("markdown") << "markdown"
                                  << QStringList{QStringLiteral("## Ersparnisse - savings"),
                                                 QStringLiteral("ERSPARNISSE")}
                                  << QStringList{QStringLiteral("| SAVINGS")};
    }
    void machineReadableExportsStayEnglish()
    {
        QFETCH(QString, format);
        QFETCH(QStringList, contains);
        QFETCH(QStringList, lacks);
        QStringList headings;
        // The page is built and saved in English. typedAndSaved deletes its file, so the bytes are
        // written back for the export to read.
        const QByteArray page =
            typedAndSaved(savings, {{{0, 1}, QStringLiteral("1/3/2024")}, {{1, 1}, QStringLiteral("120.50")}},
                          QStringLiteral("savings.txt"), &headings);
        QVERIFY(test::writeFile(m_env.planFolder() + QStringLiteral("/savings.txt"), page));

        // German is loaded only for the export, so the only thing that can differ is the language
        // of the output.
        speakGerman();
        StructuredExportRequest request;
        request.sourceFolder = m_env.planFolder();
        request.format = *exportFormatFromName(format);
        // For CSV the output is a folder holding savings.csv; for the other formats it is the file
        // itself, as read below.
        request.output = m_env.home() + QStringLiteral("/export-") + format;
        request.today = QDate(2024, 3, 13);
        const StructuredExportResult result = exportPages(request, m_messages);
        // The export must finish before its output is read.
        QCOMPARE(result.outcome, StructuredExportResult::Completed);
        // The closing message is for people: its counted words are German.
        QVERIFY2(result.message.contains(QStringLiteral("1 Datei")), qPrintable(result.message));
        const QString written = QString::fromUtf8(test::readFile(
            format == QLatin1String("csv") ? request.output + QStringLiteral("/savings.csv") : request.output));
        for (const QString &text : contains)
            QVERIFY2(written.contains(text), qPrintable(text + QStringLiteral(" missing in:\n") + written));
        for (const QString &text : lacks)
            QVERIFY2(!written.contains(text), qPrintable(text + QStringLiteral(" found in:\n") + written));
    }
};

QTEST_MAIN(TestPageLanguage)
#include "tst_pagelanguage.moc"
