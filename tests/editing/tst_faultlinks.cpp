// Links in plan and help files come from whoever wrote the file: a link that
// would start a program asks first; everything else opens as before.
#include <editing/linksafety.h>
#include <support/scriptedmessages.h>
#include <support/testenv.h>

#include <QtTest>

using namespace dayloom;

class TestFaultLinks : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;
    test::ScriptedMessages m_messages;

    // Builds a path under the test home directory for a fixture name.
    QString at(const QString &name) const { return m_env.home() + QStringLiteral("/") + name; }

private slots:
    void initTestCase()
    {
        // Fixtures are a document, a shell script made executable, a Windows program with an
        // upper-case suffix, a desktop launcher, a symbolic link with a harmless name that points
        // at the script, and a folder named like a script.
        QVERIFY(test::writeFile(at("report.pdf"), "%PDF"));
        QVERIFY(test::writeFile(at("tool"), "#!/bin/sh\n"));
        // The execute permission, not the file name, is what makes tool count as a program.
        QVERIFY(QFile::setPermissions(at("tool"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(test::writeFile(at("setup.EXE"), "MZ"));
        QVERIFY(test::writeFile(at("launcher.desktop"), "[Desktop Entry]\nExec=rm -rf ~\n"));
        QVERIFY(QFile::link(at("tool"), at("innocent.txt")));
        QVERIFY(QDir().mkpath(at("folder.sh")));
    }

    void onlyProgramsAsk_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("asks");
        QTest::newRow("document") << at("report.pdf") << false;
        QTest::newRow("file with execute permission") << at("tool") << true;
        QTest::newRow("Windows program, any case") << at("setup.EXE") << true;
        QTest::newRow("desktop launcher") << at("launcher.desktop") << true;
        // The link is judged by the file it points to, not by its .txt name.
        QTest::newRow("link to a program") << at("innocent.txt") << true;
        // A folder does not ask, even with a program's suffix.
        QTest::newRow("folder with a program's suffix") << at("folder.sh") << false;
        QTest::newRow("missing file") << at("gone.exe") << false;
        // Web and mail addresses open without asking, even when the address ends in .exe.
        QTest::newRow("web address") << QStringLiteral("www.example.org/setup.exe") << false;
        QTest::newRow("mail address") << QStringLiteral("someone@example.org") << false;
        QTest::newRow("file URL") << QUrl::fromLocalFile(at("tool")).toString() << true;
    }
    void onlyProgramsAsk()
    {
        QFETCH(QString, target);
        QFETCH(bool, asks);
        // Each case runs once with a refusal and once with consent, so the answer is shown to
        // matter only when a question is asked.
        for (const bool yes : {false, true}) {
            m_messages.clear();
            m_messages.setNextAnswer(yes);
            QList<QUrl> opened;
            const bool result = openLinkTarget(target, m_messages, [&](const QUrl &url) {
                opened << url;
                return true;
            });
            QCOMPARE(m_messages.texts(), asks ? QStringList{msgRunProgram} : QStringList());
            // The question's detail is the local path for a file URL and the target text itself
            // otherwise.
            if (asks)
                QCOMPARE(m_messages.shown().first().detail,
                         QUrl(target).isLocalFile() ? QUrl(target).toLocalFile() : target);
            // The result is true unless the user was asked and refused, and the opener must run
            // exactly once when the result is true.
            QCOMPARE(result, !asks || yes);
            QCOMPARE(opened.size(), result ? 1 : 0);
        }
    }

    void cellTargetsNeverOpen()
    {
        m_messages.clear();
        bool opened = false;
        // A cell reference and an empty target both return false, call no opener and show no
        // message.
        QVERIFY(!openLinkTarget(QStringLiteral("CELL://A1"), m_messages, [&](const QUrl &) { return opened = true; }));
        QVERIFY(!openLinkTarget(QString(), m_messages, [&](const QUrl &) { return opened = true; }));
        QVERIFY(!opened);
        QVERIFY(m_messages.shown().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestFaultLinks)
#include "tst_faultlinks.moc"
