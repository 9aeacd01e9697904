// The language of the texts: the setting "Language" ("" follows the desktop),
// the catalogue loaded for it, Qt's own, and English whenever a catalogue
// cannot be had, without a crash.
#include <planner/language.h>
#include <planner/settings.h>
#include <support/testenv.h>

#include <QLibraryInfo>
#include <QSettings>
#include <QtTest>

using namespace dayloom;

// cleanup below restores English after every row, so a translator a row installs never affects the
// next row or test.
class TestLanguage : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

    // This is where Qt's own catalogue for a language would lie in this Qt installation. The tests
    // expect it only where the file exists.
    static QString qtCatalogue(const QString &language)
    {
        return QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
            .filePath(QStringLiteral("qtbase_%1.qm").arg(language));
    }

private slots:
    // Runs after each row. It clears the catalogue override and reloads English, in that order, so
    // the reload uses the built-in catalogue.
    void cleanup()
    {
        qunsetenv(kTranslationVariable);
        loadLanguage(QStringLiteral("en"), QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // Three settings ("" for the desktop, "en", "de") are crossed with three desktop locales. A
    // desktop language with no catalogue, fr_FR, falls back to "en". An unknown setting counts as
    // empty, and blanks and case are ignored, so " DE " gives "de".
    void settingAndDesktopChooseTheLanguage_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<QString>("language");
        const QStringList desktops{QStringLiteral("en_GB"), QStringLiteral("de_DE"), QStringLiteral("fr_FR")};
        const QStringList followed{QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("en")};
        for (qsizetype i = 0; i < desktops.size(); ++i) {
            const QByteArray desktop = desktops[i].toLatin1();
            QTest::addRow("as the desktop, %s", desktop.constData()) << "" << desktops[i] << followed[i];
            QTest::addRow("English, %s", desktop.constData()) << "en" << desktops[i] << "en";
            QTest::addRow("Deutsch, %s", desktop.constData()) << "de" << desktops[i] << "de";
        }
        // A setting the program does not know follows the desktop.
        QTest::newRow("unknown, de_DE") << "fr"
                                        << "de_DE"
                                        << "de";
        QTest::newRow("written by hand, en_GB") << " DE "
                                                << "en_GB"
                                                << "de";
    }
    void settingAndDesktopChooseTheLanguage()
    {
        QFETCH(QString, setting);
        QFETCH(QString, desktop);
        QFETCH(QString, language);
        QCOMPARE(chosenLanguage(setting, QLocale(desktop)), language);

        // loadLanguage installs its choice and reports the language, the resource path of the
        // program's catalogue, any problem text and the path of Qt's catalogue. currentLanguage()
        // must then agree with it.
        const LoadedLanguage loaded = loadLanguage(setting, QLocale(desktop));
        QCOMPARE(loaded.language, language);
        QCOMPARE(currentLanguage(), language);
        QCOMPARE(loaded.catalogue, QStringLiteral(":/i18n/dayloom_%1.qm").arg(language));
        QVERIFY2(loaded.problem.isEmpty(), qPrintable(loaded.problem));
        // Qt's own catalogue (its buttons and dialogs) goes with German, where the system has it.
        const bool qtGerman = language == QLatin1String("de") && QFileInfo::exists(qtCatalogue(language));
        QCOMPARE(loaded.qtCatalogue, qtGerman ? qtCatalogue(language) : QString());
        // Counted words take the language's forms: English ones stand under the German catalogue.
        const bool german = language == QLatin1String("de");
        // The fourth argument n picks the plural form, so the same source text must give the
        // singular for 1 and the plural for 2.
        QCOMPARE(QCoreApplication::translate("dayloom::ExportAll", "%1 file(s)", nullptr, 2).arg(2),
                 german ? QStringLiteral("2 Dateien") : QStringLiteral("2 files"));
        QCOMPARE(QCoreApplication::translate("dayloom::ExportAll", "%1 file(s)", nullptr, 1).arg(1),
                 german ? QStringLiteral("1 Datei") : QStringLiteral("1 file"));
    }

    // The cut-short rows come from the real English catalogue in the resources. The QVERIFY checks
    // it was found and is long enough to cut.
    void unusableCatalogueLeavesEnglish_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // empty: no file at all
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("not a catalogue") << QByteArray("<TS>this is a .ts, not a .qm</TS>");
        QTest::newRow("random bytes") << QByteArray::fromHex("3cb8649418ca00000000000000000000ffffffff");
        QByteArray truncated;
        QFile real(QStringLiteral(":/i18n/dayloom_en.qm"));
        if (real.open(QIODevice::ReadOnly))
            truncated = real.readAll();
        QVERIFY(truncated.size() > 20);
        QTest::newRow("a real one, cut short") << truncated.left(truncated.size() / 2);
        QTest::newRow("only its signature") << truncated.left(16);
    }
    void unusableCatalogueLeavesEnglish()
    {
        QFETCH(QByteArray, bytes);
        const QString file = m_env.home() + QStringLiteral("/broken.qm");
        QFile::remove(file);
        if (!bytes.isEmpty())
            QVERIFY(test::writeFile(file, bytes));
        // The variable points loadLanguage at this file instead of the built-in German catalogue.
        // For the "missing" row it points at a file that does not exist.
        qputenv(kTranslationVariable, QFile::encodeName(file));
        const LoadedLanguage loaded = loadLanguage(QStringLiteral("de"), QLocale(QLocale::German, QLocale::Germany));
        // A catalogue that loads is used as it stands; one that does not leaves English, said why.
        if (loaded.catalogue.isEmpty()) {
            QCOMPARE(loaded.language, QStringLiteral("en"));
            QVERIFY(loaded.problem.contains(QStringLiteral("broken.qm")));
        }
        QCOMPARE(QCoreApplication::translate("dayloom::Session", "Saved"), QStringLiteral("Saved"));
        QCOMPARE(QCoreApplication::translate("dayloom::ExportAll", "%1 file(s)", nullptr, 2).arg(2),
                 QStringLiteral("2 files"));
    }

    // Each row first writes "de", so the second write must replace or remove a real value.
    void settingIsStoredAndReadBack_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("read");
        QTest::newRow("as the desktop") << ""
                                        << "";
        QTest::newRow("English") << "en"
                                 << "en";
        QTest::newRow("Deutsch") << "de"
                                 << "de";
    }
    void settingIsStoredAndReadBack()
    {
        QFETCH(QString, stored);
        QFETCH(QString, read);
        auto store = openSettingsStore();
        QVERIFY(store);
        Settings settings;
        settings.language = QStringLiteral("de");
        QVERIFY(writeregistry(settings, *store));
        settings.language = stored;
        QVERIFY(writeregistry(settings, *store));
        QCOMPARE(ReadRegistry(*store).language, read);
        // Nothing is left behind for the desktop's language: the key goes.
        QCOMPARE(store->contains(QLatin1String(kLanguageSetting)), !stored.isEmpty());
    }

    // A hand-edited value the program does not speak is read as "as the desktop".
    void unknownStoredLanguageFollowsTheDesktop()
    {
        auto store = openSettingsStore();
        // A value shaped like a path stands for any text outside the known languages. ReadRegistry
        // must read it as an empty setting even with other keys in the store.
        store->setValue(QLatin1String(kLanguageSetting), QStringLiteral("../../etc"));
        store->setValue(QStringLiteral("StartHour"), 3);
        QCOMPARE(ReadRegistry(*store).language, QString());
    }
};

QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
