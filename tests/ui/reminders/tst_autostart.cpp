// "Start with the desktop session": the autostart entry, what it starts, and
// what it leaves alone.
#include <support/testenv.h>
#include <ui/reminders/autostart.h>

#include <QProcess>
#include <QtTest>

using namespace dayloom;

class AutostartTest : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env; // HOME and XDG_CONFIG_HOME are the test's own

private slots:
    void onAndOff();
    void theEntryIsValidForAnyProgramPath_data();
    void theEntryIsValidForAnyProgramPath();
    void anEntryOfThePersonsOwnStays();
};

void AutostartTest::onAndOff()
{
    // The entry lies under the test's own home, so the real autostart folder is never touched.
    QVERIFY(Autostart::entryPath().startsWith(m_env.home()));
    QVERIFY(!Autostart::isOn());
    QVERIFY(Autostart::setOn(true));
    QVERIFY(Autostart::isOn());
    // The Exec line begins with the quoted path of the running program, here the test binary.
    QVERIFY(test::readFile(Autostart::entryPath()).contains("Exec=\"" + QCoreApplication::applicationFilePath().toUtf8()));
    QVERIFY(Autostart::setOn(false));
    QVERIFY(!QFileInfo::exists(Autostart::entryPath()));
    // Turning off an entry that is already gone still reports success.
    QVERIFY(Autostart::setOn(false));

    // A link in the entry's place is not written through.
    const QString target = m_env.home() + QStringLiteral("/elsewhere.desktop");
    QVERIFY(test::writeFile(target, "mine\n"));
    QVERIFY(QFile::link(target, Autostart::entryPath()));
    QString error;
    // Writing through a link at the entry path is refused, and the error names that path.
    QVERIFY(!Autostart::setOn(true, &error));
    QVERIFY(error.contains(Autostart::entryPath()));
    QCOMPARE(test::readFile(target), QByteArray("mine\n"));
    // The link is removed so later test functions start without it.
    QFile::remove(Autostart::entryPath());
}

void AutostartTest::theEntryIsValidForAnyProgramPath_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("plain") << QStringLiteral("/usr/bin/dayloom");
    QTest::newRow("blanks") << QStringLiteral("/home/ann/My Programs/dayloom");
    // Quote, backquote, dollar, backslash and percent all have meaning in a desktop entry's Exec
    // value, so entryText must escape them.
    QTest::newRow("reserved") << QStringLiteral("/opt/a\"b`c$d\\e%f/dayloom");
    QTest::newRow("not ASCII") << QStringLiteral("/home/zoë/bin/dayloom");
}

void AutostartTest::theEntryIsValidForAnyProgramPath()
{
    QFETCH(QString, program);
    if (QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate")).isEmpty())
        QSKIP("desktop-file-validate is not installed");
    const QString file = m_env.home() + QStringLiteral("/dayloom.desktop");
    QVERIFY(test::writeFile(file, Autostart::entryText(program)));
    QProcess validate;
    validate.start(QStringLiteral("desktop-file-validate"), {file});
    QVERIFY(validate.waitForFinished());
    // On failure the validator's report becomes the message.
    QVERIFY2(validate.exitCode() == 0, validate.readAllStandardOutput().constData());
}

void AutostartTest::anEntryOfThePersonsOwnStays()
{
    // Exec names a bare dayloom with an argument, not the quoted path of this program, so the
    // entry is not counted as on.
    QVERIFY(test::writeFile(Autostart::entryPath(), "[Desktop Entry]\nType=Application\nName=Mine\nExec=dayloom --x\n"));
    QVERIFY(!Autostart::isOn());
    QVERIFY(Autostart::setOn(false));
    // Turning off leaves this entry in place.
    QVERIFY(QFileInfo::exists(Autostart::entryPath()));
}

QTEST_MAIN(AutostartTest)
#include "tst_autostart.moc"
