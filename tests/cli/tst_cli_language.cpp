// dayloom-cli speaks the language of the settings or the desktop: its help and
// messages come from the catalogue (here the test catalogue of
// tests/data/i18n/test_de.ts standing in for the German one), the manual it
// names is the German one where there is one, and what other programs read
// (show --tsv, list, CSV and JSON) stays English.
#include <planner/language.h>
#include <planner/settings.h>
#include <support/clirun.h>
#include <support/pagehelpers.h>
#include <support/testenv.h>

#include <QtTest>

using namespace dayloom;

// Runs the built command-line program as a child process, with an environment chosen per test;
// m_env supplies the home and plan folders that every path helper below builds on.
class TestCliLanguage : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

    QString plans() const { return m_env.planFolder(); }
    // The manuals are written here by init; the help text ends by naming one of them, so tests
    // compare its last line against paths under this folder.
    QString dataFolder() const { return m_env.home() + QStringLiteral("/.local/share/dayloom"); }

    // Builds the NAME=value list handed to the child: LANG and LC_ALL both carry the locale and
    // LANGUAGE is given an empty value rather than left out. DAYLOOM_TRANSLATION is the test
    // catalogue when asked for and an empty value otherwise, which is how
    // germanDesktopWithTheShippedCatalogue gets the program's own catalogue.
    static QStringList desktop(const char *locale, bool testCatalogue)
    {
        QStringList environment{QStringLiteral("LANG=") + QLatin1String(locale),
                                QStringLiteral("LC_ALL=") + QLatin1String(locale), QStringLiteral("LANGUAGE=")};
        environment << QStringLiteral("DAYLOOM_TRANSLATION=") +
                           (testCatalogue ? QStringLiteral(DAYLOOM_TEST_CATALOGUE) : QString());
        return environment;
    }
    // DAYLOOM_CLI_PATH is a build-time define; the result carries exitCode, out and err for the
    // checks.
    test::CliRun cli(const QStringList &args, const QStringList &environment)
    {
        return test::runProgram(QStringLiteral(DAYLOOM_CLI_PATH), args, {}, environment);
    }
    // Reads the stored settings, changes only the language and writes them back, so other stored
    // fields stay as they were; an empty string means no language was chosen. A failed write marks
    // the calling test failed through QVERIFY.
    static void storeLanguage(const QString &language)
    {
        auto store = openSettingsStore();
        Settings settings = ReadRegistry(*store);
        settings.language = language;
        QVERIFY(writeregistry(settings, *store));
    }

private slots:
    // Runs before every test: resetting the stored language keeps a row of
    // storedLanguageWinsOverTheDesktop from leaking into the next test, and both manuals are
    // rewritten so the help can name either.
    void init()
    {
        test::removeFolder(plans());
        storeLanguage(QString());
        // The English manual sits at the top of the data folder and the German one under de/; no
        // other language folder is written.
        QVERIFY(test::writeFile(dataFolder() + QStringLiteral("/dayloom help.html"), "<p>manual"));
        QVERIFY(test::writeFile(dataFolder() + QStringLiteral("/de/dayloom help.html"), "<p>Handbuch"));
    }

    void helpOnAGermanDesktopComesFromTheCatalogue()
    {
        // German locale with the test catalogue, so translated strings are exactly the ones that
        // catalogue holds.
        const test::CliRun help = cli({"--help"}, desktop("de_DE.UTF-8", true));
        QCOMPARE(help.exitCode, 0);
        QVERIFY2(help.err.isEmpty(), qPrintable(help.err));
        QVERIFY2(help.out.contains(QStringLiteral("Seitenarten (KIND) mit ihren Menünamen:\n")), qPrintable(help.out));
        // One line mixes the translated menu name with the untranslated "by date", so each string
        // is looked up on its own.
        QVERIFY(help.out.contains(QStringLiteral("  dailydiary                   Tagebuch, by date\n")));
        // Texts the catalogue lacks stay English.
        QVERIFY(help.out.startsWith(QStringLiteral("Usage:\n  dayloom-cli [--plan-folder DIR] show FILE")));
        // Both the label and the path are German: the de/ manual exists because init wrote it, so
        // the help names it instead of the English one.
        QVERIFY2(help.out.endsWith(QStringLiteral("\nHandbuch: ") + dataFolder() +
                                   QStringLiteral("/de/dayloom help.html\n")),
                 qPrintable(help.out));
    }

    // The program's own German catalogue, as it ships now, loads and breaks nothing.
    void germanDesktopWithTheShippedCatalogue()
    {
        // Only checks that do not depend on what the shipped catalogue translates: the kind name,
        // which stays as written, and the German manual, which follows the language rather than
        // the catalogue.
        const test::CliRun help = cli({"--help"}, desktop("de_DE.UTF-8", false));
        QCOMPARE(help.exitCode, 0);
        QVERIFY2(help.err.isEmpty(), qPrintable(help.err));
        QVERIFY(help.out.contains(QStringLiteral("  dailydiary ")));
        QVERIFY(help.out.contains(QStringLiteral("/de/dayloom help.html\n")));
    }

    // Options' "English" holds on a German desktop too: English texts, the English manual.
    void storedLanguageWinsOverTheDesktop_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QString>("manual");
        QTest::newRow("English on a German desktop") << "en" << QByteArray("de_DE.UTF-8") << "/dayloom help.html";
        // The stored choice also works the other way round: German texts and the de/ manual under
        // an English locale.
        QTest::newRow("Deutsch on an English desktop") << "de" << QByteArray("en_GB.UTF-8") << "/de/dayloom help.html";
        // An empty stored language leaves the locale to decide; French has no manual folder, so
        // the English manual is named.
        QTest::newRow("as a French desktop") << "" << QByteArray("fr_FR.UTF-8") << "/dayloom help.html";
    }
    void storedLanguageWinsOverTheDesktop()
    {
        QFETCH(QString, stored);
        QFETCH(QByteArray, locale);
        QFETCH(QString, manual);
        storeLanguage(stored);
        const test::CliRun help = cli({"--help"}, desktop(locale.constData(), false));
        QCOMPARE(help.exitCode, 0);
        // Only the end of the help is compared, because the label before the path changes with the
        // language.
        QVERIFY2(help.out.endsWith(dataFolder() + manual + u'\n'), qPrintable(help.out));
    }

    void errorsComeFromTheCatalogue()
    {
        // The date does not exist, as February 2024 has only 29 days, so the program stops with
        // exit code 2 and a translated message whose format hint is translated too.
        const test::CliRun run =
            cli({"--plan-folder", plans(), "show", "dailydiary", "2024-02-30"}, desktop("de_DE.UTF-8", true));
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.err, QStringLiteral("Kein Datum: 2024-02-30 (JJJJ-MM-TT oder JJJJMMTT)\n"));
    }

    void whatOtherProgramsReadStaysEnglish()
    {
        // One saved diary page for 13 March 2024 gives show, list and export something to print.
        QVERIFY(test::savePage(plans(), dailydiary, QDate(2024, 3, 13), {{QPoint(1, 3), QStringLiteral("Dentist")}}));
        const QStringList german = desktop("de_DE.UTF-8", true);

        // The table is for people: German headings.
        const test::CliRun table = cli({"--plan-folder", plans(), "show", "dailydiary", "2024-03-13"}, german);
        QCOMPARE(table.exitCode, 0);
        QVERIFY2(table.out.startsWith(QStringLiteral("Tagebuch\n")), qPrintable(table.out));
        QVERIFY2(table.out.contains(QStringLiteral("TAGEBUCH")), qPrintable(table.out));

        // With --tsv each line is tab-separated, and the headings keep their English texts even
        // under the German locale.
        const test::CliRun tsv = cli({"--plan-folder", plans(), "show", "dailydiary", "2024-03-13", "--tsv"}, german);
        QCOMPARE(tsv.exitCode, 0);
        QVERIFY2(tsv.out.startsWith(QStringLiteral("0\t0\theading\tHr\n")), qPrintable(tsv.out));
        QVERIFY(tsv.out.contains(QStringLiteral("\theading\tNOTES\n")));
        QVERIFY(tsv.out.contains(QStringLiteral("\theading\tDIARY\n")));
        QVERIFY(!tsv.out.contains(QStringLiteral("TAGEBUCH")));

        // A list line is the ISO date, an empty field and then the file path, the same shape the
        // plan-folder test checks in full.
        const test::CliRun list = cli({"--plan-folder", plans(), "list", "dailydiary"}, german);
        QVERIFY(list.out.startsWith(QStringLiteral("2024-03-13\t\t")));

        const QString json = m_env.home() + QStringLiteral("/pages.json");
        const test::CliRun exported =
            cli({"--plan-folder", plans(), "export", "--format", "json", "--output", json}, german);
        QCOMPARE(exported.exitCode, 0);
        const QString written = QString::fromUtf8(test::readFile(json));
        // The export keeps the English page caption and cell heading; neither German form may
        // appear in the file.
        QVERIFY2(written.contains(QStringLiteral("\"caption\": \"Daily Diary\"")), qPrintable(written));
        QVERIFY(written.contains(QStringLiteral("\"text\": \"NOTES\"")));
        QVERIFY(!written.contains(QStringLiteral("Tagebuch")) && !written.contains(QStringLiteral("NOTIZEN")));
        // Its closing message is for people.
        QVERIFY2(exported.out.startsWith(QStringLiteral("Exported 1 Datei as JSON")), qPrintable(exported.out));
    }
};

QTEST_GUILESS_MAIN(TestCliLanguage)
#include "tst_cli_language.moc"
