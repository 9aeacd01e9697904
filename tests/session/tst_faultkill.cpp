// A save cut short by the process being killed must leave either the old or
// the new file, whole. The test runs itself as the child that saves in a loop
// ("--save-loop FILE") and kills it at random moments.
#include <pages/planfile.h>
#include <support/testenv.h>

#include <QProcess>
#include <QRandomGenerator>
#include <QtTest>

#include <csignal>

using namespace dayloom;

namespace {

constexpr int kRounds = 50;

// Two complete versions of a page, different in size and in every line, large
// enough that a kill often lands in the middle of writing one.
QByteArray version(int n)
{
    QByteArray out = "DL\r\n\r\nnotespage\r\n1.33\r\n\r\n\r\n1\r\n4000\r\n";
    const QByteArray line = n == 0 ? QByteArray(60, 'a') : QByteArray(90, 'b');
    for (int i = 0; i < 4000; ++i)
        out += line + QByteArray::number(i) + "\r\n";
    return out + QByteArray("\0\r\n", 3);
}

int saveLoop(const QString &path)
{
    const QByteArray versions[] = {version(0), version(1)};
    for (int i = 1;; ++i) {
        if (writePlanBytes(path, versions[i % 2]) != PlanWriteResult::Written)
            return 2;
        if (i == 1) {
            // The parent starts its clock once a save has gone through.
            fputs("saving\n", stdout);
            fflush(stdout);
        }
    }
}

} // namespace

class TestFaultKill : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

private slots:
    void killedSaveLeavesOldOrNewFile()
    {
        const QString folder = m_env.planFolder();
        const QString path = folder + QStringLiteral("/notes.txt");
        const QByteArray versions[] = {version(0), version(1)};
        QVERIFY(writePlanBytes(path, versions[0]) == PlanWriteResult::Written);

        const quint32 seed = QRandomGenerator::global()->generate();
        qInfo("random seed %u", seed);
        QRandomGenerator random(seed);
        for (int round = 0; round < kRounds; ++round) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--save-loop"), path});
            QVERIFY2(child.waitForReadyRead(20000), qPrintable(child.errorString()));
            QThread::usleep(random.bounded(20000));
            QCOMPARE(child.state(), QProcess::Running);
            ::kill(pid_t(child.processId()), SIGKILL);
            QVERIFY(child.waitForFinished(20000));
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);

            const QByteArray bytes = test::readFile(path);
            QVERIFY2(bytes == versions[0] || bytes == versions[1],
                     qPrintable(QStringLiteral("round %1: %2 bytes").arg(round).arg(bytes.size())));
            // Leftovers of a save that never finished must not pass for pages.
            const QStringList pages = QDir(folder).entryList({QStringLiteral("*.txt")}, QDir::Files | QDir::Hidden);
            QCOMPARE(pages, QStringList{QStringLiteral("notes.txt")});
        }
    }
};

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], "--save-loop") == 0) {
        QCoreApplication app(argc, argv);
        return saveLoop(QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication app(argc, argv);
    TestFaultKill test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_faultkill.moc"
