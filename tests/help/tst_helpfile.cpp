#include <help/helpfile.h>
#include <help/tcss.h>
#include <support/testenv.h>

#include <QtTest>

#include <sys/stat.h>

using namespace dayloom;

class TestHelpFile : public QObject {
    Q_OBJECT
    dayloom::test::TestEnvironment m_env;

private slots:
    void foundInTheInstalledDataFolder()
    {
        // Nothing beside the test program, so the data folder is asked.
        const QString installed = m_env.home() + QStringLiteral("/.local/share/dayloom/dayloom help.html");
        QVERIFY(test::writeFile(installed, "<p>x"));
        QCOMPARE(helpFilePath(), installed);
    }

    // The German manual where the language is German and one is installed; the English one otherwise.
    void manualFollowsTheLanguage()
    {
        const QString folder = m_env.home() + QStringLiteral("/.local/share/dayloom/");
        QVERIFY(test::writeFile(folder + QStringLiteral("dayloom help.html"), "<p>x"));
        QCOMPARE(helpFilePath(QStringLiteral("de")), folder + QStringLiteral("dayloom help.html"));
        QVERIFY(test::writeFile(folder + QStringLiteral("de/dayloom help.html"), "<p>x"));
        QCOMPARE(helpFilePath(QStringLiteral("de")), folder + QStringLiteral("de/dayloom help.html"));
        QCOMPARE(helpFilePath(QStringLiteral("en")), folder + QStringLiteral("dayloom help.html"));
        // The running program's language by default: English in the tests.
        QCOMPARE(helpFilePath(), folder + QStringLiteral("dayloom help.html"));
        QVERIFY(QFile::remove(folder + QStringLiteral("de/dayloom help.html")));
    }

    void readsByByteOrderMark_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("Windows-1252") << QByteArray("caf\xE9 \x80") << QStringLiteral("caf\u00E9 \u20AC");
        QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBF"
                                                       "caf\xC3\xA9 \xE2\x82\xAC")
                                         << QStringLiteral("caf\u00E9 \u20AC");
        QTest::newRow("UTF-8 without mark") << QByteArray("caf\xC3\xA9") << QStringLiteral("caf\u00C3\u00A9");
    }
    void readsByByteOrderMark()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        const QString path = m_env.home() + QStringLiteral("/h.html");
        QVERIFY(test::writeFile(path, bytes));
        QString read;
        QVERIFY(readHelpFile(path, read));
        QCOMPARE(read, text);
        QVERIFY(!readHelpFile(m_env.home() + QStringLiteral("/missing.html"), read));
    }

    // A pipe named like the manual or its style sheet is turned down at once, not waited on.
    void aPipeIsNoHelpFile()
    {
        const QString pipe = m_env.home() + QStringLiteral("/pipe.css");
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QString read;
        QVERIFY(!readHelpFile(pipe, read));
        TCSS css;
        css.LoadCSSFromFile(pipe);
        QCOMPARE(css.NumElements(), 0);
    }
};

QTEST_GUILESS_MAIN(TestHelpFile)
#include "tst_helpfile.moc"
