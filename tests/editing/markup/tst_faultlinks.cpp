// Links in plan and help files come from whoever wrote the file: a link that
// would start a program asks first; everything else opens as before.
#include <editing/markup/linksafety.h>
#include <support/scriptedmessages.h>
#include <support/testenv.h>

#include <QtTest>

using namespace dayloom;

// A ScriptedMessages stands in for the message boxes: it records each question and gives the
// answer set beforehand. The opener passed to openLinkTarget only records the URL it gets and
// reports success.
class TestFaultLinks : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;
    test::ScriptedMessages m_messages;

    QString at(const QString &name) const { return m_env.home() + QStringLiteral("/") + name; }

private slots:
    // Runs once: every file that the rows point at is made here in the test home, each with a
    // name, permissions or content matching the case it stands for.
    void initTestCase()
    {
        QVERIFY(test::writeFile(at("report.pdf"), "%PDF"));
        QVERIFY(test::writeFile(at("tool"), "#!/bin/sh\n"));
        // Only the owner's execute bit marks "tool" as a program; its name has no suffix.
        QVERIFY(QFile::setPermissions(at("tool"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(test::writeFile(at("setup.EXE"), "MZ"));
        QVERIFY(test::writeFile(at("launcher.desktop"), "[Desktop Entry]\nExec=rm -rf ~\n"));
        // A symbolic link with a document's suffix that leads to the executable "tool".
        QVERIFY(QFile::link(at("tool"), at("innocent.txt")));
        // A folder, not a file, whose name ends like a script.
        QVERIFY(QDir().mkpath(at("folder.sh")));
        QVERIFY(test::writeFile(at("photo.png"), QByteArray::fromHex("89504e470d0a1a0a")));
        QVERIFY(test::writeFile(at("tidy.rb"), "puts 1\n"));
        QVERIFY(test::writeFile(at("tool.deb"), "!<arch>\ndebian-binary"));
        QVERIFY(test::writeFile(at("prog.x86_64"), QByteArray("\x7f" "ELF\x02\x01\x01", 7) + QByteArray(64, '\0')));
    }

    // An empty question means no message is expected; detail is the text the message must show
    // with the question.
    void onlyProgramsAsk_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("detail");
        const QString none;
        const QString run = msgRunProgram();
        const QString other = msgOpenOtherLink();
        const QString tool = at("tool");
        QTest::newRow("document") << at("report.pdf") << none << none;
        QTest::newRow("picture") << at("photo.png") << none << none;
        QTest::newRow("file with execute permission") << tool << run << tool;
        QTest::newRow("Windows program, any case") << at("setup.EXE") << run << at("setup.EXE");
        QTest::newRow("desktop launcher") << at("launcher.desktop") << run << at("launcher.desktop");
        QTest::newRow("link to a program") << at("innocent.txt") << run << at("innocent.txt");
        QTest::newRow("Ruby script") << at("tidy.rb") << run << at("tidy.rb");
        QTest::newRow("package") << at("tool.deb") << run << at("tool.deb");
        QTest::newRow("program by its content") << at("prog.x86_64") << run << at("prog.x86_64");
        QTest::newRow("folder with a program's suffix") << at("folder.sh") << none << none;
        // No file of that name is created, and no question is expected.
        QTest::newRow("missing file") << at("gone.exe") << none << none;
        QTest::newRow("web address") << QStringLiteral("www.example.org/setup.exe") << none << none;
        QTest::newRow("mail address") << QStringLiteral("someone@example.org") << none << none;
        // The file URL rows all lead to "tool": localhost in either case, an escaped slash and a
        // ".." segment must all end in the same plain path, shown as the detail.
        QTest::newRow("file URL") << QUrl::fromLocalFile(tool).toString() << run << tool;
        QTest::newRow("file URL on localhost") << QStringLiteral("file://localhost") + tool << run << tool;
        QTest::newRow("file URL on LOCALHOST") << QStringLiteral("file://LOCALHOST") + tool << run << tool;
        QTest::newRow("escaped slash") << QStringLiteral("file://") + m_env.home() + QStringLiteral("%2Ftool") << run
                                       << tool;
        QTest::newRow("dot segments") << QStringLiteral("file://") + at("folder.sh/../tool") << run << tool;
        // A file URL with another host asks the other-link question, like ssh and smb, and shows
        // the target as written.
        QTest::newRow("another computer's file") << QStringLiteral("file://server/share/report.pdf") << other
                                                 << QStringLiteral("file://server/share/report.pdf");
        QTest::newRow("ssh") << QStringLiteral("ssh://server/") << other << QStringLiteral("ssh://server/");
        QTest::newRow("smb") << QStringLiteral("smb://server/share") << other << QStringLiteral("smb://server/share");
    }
    // Each row runs twice, answering no and then yes. The link opens when no question is asked or
    // the answer is yes, and then the opener is called exactly once; otherwise it is never called.
    void onlyProgramsAsk()
    {
        QFETCH(QString, target);
        QFETCH(QString, question);
        QFETCH(QString, detail);
        for (const bool yes : {false, true}) {
            // Clearing first means the second pass sees only its own messages.
            m_messages.clear();
            m_messages.setNextAnswer(yes);
            QList<QUrl> opened;
            const bool result = openLinkTarget(target, m_messages, [&](const QUrl &url) {
                opened << url;
                return true;
            });
            const bool asks = !question.isEmpty();
            QCOMPARE(m_messages.texts(), asks ? QStringList{question} : QStringList());
            if (asks)
                QCOMPARE(m_messages.shown().first().detail, detail);
            QCOMPARE(result, !asks || yes);
            QCOMPARE(opened.size(), result ? 1 : 0);
            // What opens is the file that was checked, in its plain spelling.
            if (result && question == msgRunProgram())
                QCOMPARE(opened.first(), QUrl::fromLocalFile(detail));
        }
    }

    void cellTargetsNeverOpen()
    {
        m_messages.clear();
        bool opened = false;
        QVERIFY(!openLinkTarget(QStringLiteral("CELL://A1"), m_messages, [&](const QUrl &) { return opened = true; }));
        QVERIFY(!openLinkTarget(QString(), m_messages, [&](const QUrl &) { return opened = true; }));
        QVERIFY(!opened);
        QVERIFY(m_messages.shown().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestFaultLinks)
#include "tst_faultlinks.moc"
