// dayloom-cli finds the plans where the program keeps them: --plan-folder, else
// the "PlanFolder" of the settings, else Documents/My Plan Files.
#include <planner/settings.h>
#include <support/testenv.h>

#include <QProcess>
#include <QSettings>
#include <QtTest>

using namespace dayloom;

// Each of the three candidate folders holds one diary of its own date, so the single date that
// list prints shows which folder the program chose.
class TestCliPlanFolder : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

    // HOME and XDG_CONFIG_HOME point into the test home, so the program reads the settings the
    // test has just written. On a timeout of 30 seconds or a non-zero exit the result is "failed:
    // " plus the error output, which then shows up in the failed comparison.
    QString listDiaries(const QStringList &options)
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_env.home());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_env.home() + "/.config");
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(DAYLOOM_CLI_PATH), options + QStringList{"list", "dailydiary"});
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            return QStringLiteral("failed: ") + QString::fromUtf8(process.readAllStandardError());
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    // One diary in each candidate folder, told apart by its date.
    QString folder(const QString &which) const
    {
        if (which == QLatin1String("default"))
            return m_env.planFolder();
        // "settings" maps to Sync/Plans and any other name, here "option", to Elsewhere, both
        // under the test home.
        return m_env.home() + (which == QLatin1String("settings") ? "/Sync/Plans" : "/Elsewhere");
    }

private slots:
    // Runs once for all rows: each folder gets a file under daily/ named after the kind and its
    // date, with CRLF line ends.
    void initTestCase()
    {
        const QList<QPair<QString, QString>> entries = {
            {"default", "2024-03-13"}, {"settings", "2024-03-14"}, {"option", "2024-03-15"}};
        for (const auto &[which, date] : entries) {
            QVERIFY(test::writeFile(folder(which) + "/daily/dailydiary " + date + ".txt",
                                    "DL\r\n\r\ndailydiary\r\n1.33\r\n"));
        }
    }

    void planFolderComesFromOptionThenSettingsThenDocuments_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<bool>("option");
        QTest::addColumn<QString>("expected");
        QTest::newRow("nothing set") << false << false << "default";
        QTest::newRow("settings") << true << false << "settings";
        QTest::newRow("option over settings") << true << true << "option";
    }
    void planFolderComesFromOptionThenSettingsThenDocuments()
    {
        QFETCH(bool, stored);
        QFETCH(bool, option);
        QFETCH(QString, expected);
        // A default Settings is written on every row, so the folder stored by an earlier row never
        // carries over into the next.
        Settings settings;
        if (stored)
            settings.planFolder = folder(QStringLiteral("settings"));
        QVERIFY(writeregistry(settings, *openSettingsStore()));

        const QString out = listDiaries(option ? QStringList{"--plan-folder", folder("option")} : QStringList{});
        // Picks the date written into the expected folder in initTestCase.
        const QString date = expected == QLatin1String("default")    ? "2024-03-13"
                             : expected == QLatin1String("settings") ? "2024-03-14"
                                                                     : "2024-03-15";
        // Exact output: %1 appears twice, once as the listed date and once inside the file name,
        // followed by the full path of the expected folder.
        QCOMPARE(out, QStringLiteral("%1\t\t%2/daily/dailydiary %1.txt\n").arg(date, folder(expected)));
    }
};

QTEST_GUILESS_MAIN(TestCliPlanFolder)
#include "tst_cli_planfolder.moc"
