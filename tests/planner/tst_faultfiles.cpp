// Files the program reads by itself, put in place by something else: a pipe
// must not block start-up, a link to a device must not fill the memory. Each
// reader turns them down at once and goes on with its defaults.
#include <planner/recentfiles.h>
#include <planner/regularfile.h>
#include <planner/settings.h>
#include <print/printsettings.h>
#include <support/testenv.h>

#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

#include <sys/stat.h>

using namespace dayloom;

class TestFaultFiles : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

    // A pipe, a link to an endless device, or a file too large for its purpose, in the place of `path`.
    void plant(const QString &what, const QString &path)
    {
        QFile::remove(path);
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        if (what == QLatin1String("pipe"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (what == QLatin1String("device"))
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        else
            QVERIFY(test::writeFile(path, QByteArray(kIniFileLimit + 1, 'x')));
    }

private slots:
    void readersTurnDownWhatIsNoRegularFile_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("pipe") << "pipe";
        QTest::newRow("link to a device") << "device";
        QTest::newRow("too large") << "large";
    }
    void readersTurnDownWhatIsNoRegularFile()
    {
        QFETCH(QString, what);
        const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                               QStringLiteral("/Brindlecraft/Dayloom.conf");
        plant(what, config);
        QVERIFY(!openSettingsStore());
        QCOMPARE(readStoredSettings(), Settings{});
        QFile::remove(config);

        const QString recent = m_env.planFolder() + QStringLiteral("/recent files.ini");
        plant(what, recent);
        RecentFiles list;
        list.setIniFileName(recent);
        list.readfromIni();
        QVERIFY(list.files().isEmpty());
        QFile::remove(recent);

        const QString print = m_env.home() + QStringLiteral("/Print settings.ini");
        plant(what, print);
        QCOMPARE(readPrintSettings(print), PrintSettings{});
        QVERIFY(!writePrintSettings(PrintSettings{}, print));
        QFile::remove(print);

        QVERIFY(!readRegularFile(print, kIniFileLimit));
        QVERIFY(mayReadFile(print, kIniFileLimit)); // nothing there: fine to write
    }
};

QTEST_GUILESS_MAIN(TestFaultFiles)
#include "tst_faultfiles.moc"
