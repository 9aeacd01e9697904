/*
 * Checks where the program finds and writes its data files, using a temporary root that holds a
 * build tree (build/src/app), an install prefix (prefix/bin beside prefix/share/dayloom), a system
 * data folder named through XDG_DATA_DIRS, and the test home's .local/share/dayloom. findDataFile
 * returns the first folder's copy in search order, and dataFilePath reports it, or the path beside
 * the program when there is none. findManual prefers a language subfolder over the English manual,
 * writableDataFile hands back a copy the user can write, and planFolderFor resolves the configured
 * plan folder. init rebuilds the folders before every data row, so no row sees files written by
 * another.
 */
#include <planner/datapaths.h>
#include <planner/filenaming.h>
#include <planner/settings.h>
#include <support/testenv.h>

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace dayloom;

class TestDataPaths : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;
    // The temporary root and everything written under it are removed when the test object is
    // destroyed.
    QTemporaryDir m_root;

    // A program run from its build tree, and one installed under a prefix.
    QString buildProgram() const { return m_root.filePath(QStringLiteral("build/src/app")); }
    // Both paths are folders, standing for the directory the program runs from. init creates them,
    // and folderOf("beside") returns this folder itself.
    QString installedProgram() const { return m_root.filePath(QStringLiteral("prefix/bin")); }

    // Maps the place names used in the data rows to folders. Any other name gives an empty string.
    QString folderOf(const QString &place, const QString &program) const
    {
        if (place == QLatin1String("beside"))
            return program;
        if (place == QLatin1String("prefix"))
            return m_root.filePath(QStringLiteral("prefix/share/dayloom"));
        if (place == QLatin1String("user"))
            return m_env.home() + QStringLiteral("/.local/share/dayloom");
        // This is the dayloom folder inside the path that init puts into XDG_DATA_DIRS.
        if (place == QLatin1String("system"))
            return m_root.filePath(QStringLiteral("system/dayloom"));
        return {};
    }

private slots:
    void init()
    {
        // Only the folders made here count, never a Dayloom installed on this machine.
        qputenv("XDG_DATA_DIRS", m_root.filePath(QStringLiteral("system")).toUtf8());
        // Removing these folders clears every file a previous row wrote, the user's copy included.
        // The program folders and the prefix share folder are made again just below.
        for (const QString &folder :
             {m_root.filePath(QStringLiteral("build")), m_root.filePath(QStringLiteral("prefix")),
              m_root.filePath(QStringLiteral("system")), m_env.home() + "/.local/share/dayloom"})
            QDir(folder).removeRecursively();
        QDir().mkpath(buildProgram());
        QDir().mkpath(installedProgram());
        QDir().mkpath(m_root.filePath(QStringLiteral("prefix/share/dayloom")));
    }

    void dataFileIsFoundInTheFirstFolderThatHasIt_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QStringList>("placedIn");
        QTest::addColumn<QString>("expected");
        // Every file holds its place name as its contents, so reading the file found shows which
        // copy won. The rows fix this order: beside the program, then prefix/share/dayloom, then
        // the user's folder. The user's and the system folder are each found when they are the
        // only copy.
        QTest::newRow("build tree: beside the program") << false << QStringList{"beside"} << "beside";
        QTest::newRow("installed: share/dayloom") << true << QStringList{"prefix"} << "prefix";
        QTest::newRow("a copy beside the program wins") << true << QStringList{"beside", "prefix"} << "beside";
        QTest::newRow("the prefix wins over the user's data") << true << QStringList{"user", "prefix"} << "prefix";
        QTest::newRow("user data folder") << false << QStringList{"user"} << "user";
        QTest::newRow("system data folder") << false << QStringList{"system"} << "system";
        QTest::newRow("nowhere") << true << QStringList{} << "";
    }
    void dataFileIsFoundInTheFirstFolderThatHasIt()
    {
        QFETCH(bool, installed);
        QFETCH(QStringList, placedIn);
        QFETCH(QString, expected);
        const QString program = installed ? installedProgram() : buildProgram();
        const QString name = QStringLiteral("dayloom help.html");
        for (const QString &place : placedIn)
            QVERIFY(test::writeFile(QDir(folderOf(place, program)).filePath(name), place.toUtf8()));

        const QString found = findDataFile(name, program);
        if (expected.isEmpty()) {
            QVERIFY(found.isEmpty());
            // Not found anywhere: the message names the place beside the program.
            QCOMPARE(dataFilePath(name, program), QDir(program).filePath(name));
        } else {
            QCOMPARE(QString::fromUtf8(test::readFile(found)), expected);
            QCOMPARE(dataFilePath(name, program), found);
        }
        // A file that exists nowhere gives an empty path, whatever this row placed.
        QVERIFY(findDataFile(QStringLiteral("no such file.ini"), program).isEmpty());
    }

    // The manual in the program's language where there is one, else the English
    // one; the manuals that came with the program (beside it, its prefix) first.
    void manualInTheLanguageElseEnglish_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("manuals"); // "place:language", "en" the English one
        QTest::addColumn<QString>("expected");    // "place:language", empty: none
        QTest::newRow("build tree, German there")
            << false << "de" << QStringList{"beside:en", "beside:de"} << "beside:de";
        QTest::newRow("build tree, German missing") << false << "de" << QStringList{"beside:en"} << "beside:en";
        QTest::newRow("English asked, German there")
            << false << "en" << QStringList{"beside:en", "beside:de"} << "beside:en";
        QTest::newRow("installed, German") << true << "de" << QStringList{"prefix:en", "prefix:de"} << "prefix:de";
        QTest::newRow("installed, German missing") << true << "de" << QStringList{"prefix:en"} << "prefix:en";
        // A German manual somewhere else does not take the place of the program's own English one.
        QTest::newRow("installed, German only in the user's folder")
            << true << "de" << QStringList{"prefix:en", "user:de"} << "prefix:en";
        QTest::newRow("only a German one") << true << "de" << QStringList{"prefix:de"} << "prefix:de";
        // With English asked for and only a German manual present, no manual is found, because a
        // language subfolder is used only for its own language.
        QTest::newRow("only a German one, English asked") << true << "en" << QStringList{"prefix:de"} << "";
        QTest::newRow("no manual at all") << true << "de" << QStringList{} << "";
        // A language that is no plain code never leads into another folder.
        QTest::newRow("a path as the language")
            << true << "../dayloom/de" << QStringList{"prefix:en", "prefix:de"} << "prefix:en";
    }
    void manualInTheLanguageElseEnglish()
    {
        QFETCH(bool, installed);
        QFETCH(QString, language);
        QFETCH(QStringList, manuals);
        QFETCH(QString, expected);
        const QString program = installed ? installedProgram() : buildProgram();
        const auto path = [&](const QString &manual) {
            const QString place = manual.section(u':', 0, 0);
            const QString in = manual.section(u':', 1, 1);
            const QString name = QString::fromLatin1(kManualFileName);
            // The English manual lies directly in the folder under kManualFileName, and any other
            // language's manual lies in a subfolder named by its code.
            return QDir(folderOf(place, program)).filePath(in == QLatin1String("en") ? name : in + u'/' + name);
        };
        for (const QString &manual : manuals)
            QVERIFY(test::writeFile(path(manual), manual.toUtf8()));
        const QString found = findManual(language, program);
        QCOMPARE(found.isEmpty() ? QString() : QString::fromUtf8(test::readFile(found)), expected);
        if (!expected.isEmpty())
            QCOMPARE(QFileInfo(found).canonicalFilePath(), QFileInfo(path(expected)).canonicalFilePath());
    }

    void writableFileStaysBesideABuildButMovesToTheUserForAnInstall()
    {
        const QString name = QStringLiteral("Print settings.ini");
        // In a build tree the writable file is the path beside the program, even though no file
        // exists there yet.
        QCOMPARE(writableDataFile(name, buildProgram()), QDir(buildProgram()).filePath(name));

        // Installed with shipped defaults: the user gets a writable copy of them, once.
        const QString shipped = QDir(folderOf("prefix", installedProgram())).filePath(name);
        QVERIFY(test::writeFile(shipped, "[defaults]\n"));
        // The shipped defaults are read-only for everyone, so the user's copy must get its own
        // write permission, as checked below.
        QFile::setPermissions(shipped, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        const QString own = writableDataFile(name, installedProgram());
        QCOMPARE(own, QDir(folderOf("user", installedProgram())).filePath(name));
        QCOMPARE(test::readFile(own), QByteArray("[defaults]\n"));
        QVERIFY(QFileInfo(own).isWritable());

        // Once the user's copy exists it is returned as it stands and not refreshed from the
        // shipped defaults, which stay untouched.
        QVERIFY(test::writeFile(own, "[mine]\n"));
        QCOMPARE(writableDataFile(name, installedProgram()), own);
        QCOMPARE(test::readFile(own), QByteArray("[mine]\n"));
        QCOMPARE(test::readFile(shipped), QByteArray("[defaults]\n"));
    }

    void planFolderComesFromTheSettingsOrTheDefault_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");
        const QString home = QDir::homePath();
        // An empty setting and a relative path both fall back to the default. Blanks and a
        // trailing slash are trimmed, and a leading ~ is replaced by QDir::homePath().
        QTest::newRow("none set") << "" << defaultPlanFolder();
        QTest::newRow("full path") << "/srv/sync/Plans"
                                   << "/srv/sync/Plans";
        QTest::newRow("trailing slash and blanks") << "  /srv/sync/Plans/ "
                                                   << "/srv/sync/Plans";
        QTest::newRow("home folder") << "~/Sync/My Plans" << home + "/Sync/My Plans";
        QTest::newRow("relative path") << "Plans" << defaultPlanFolder();
    }
    void planFolderComesFromTheSettingsOrTheDefault()
    {
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        Settings settings;
        settings.planFolder = stored;
        QCOMPARE(planFolderFor(settings), expected);
        // The default plan folder must lie under the test environment's home, so the tests never
        // touch a real user's plans.
        QVERIFY(defaultPlanFolder().startsWith(m_env.home()));
    }
};

QTEST_GUILESS_MAIN(TestDataPaths)
#include "tst_datapaths.moc"
