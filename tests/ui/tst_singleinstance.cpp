/*
 * Checks that only one instance runs per name. A second SingleInstance with the same name fails to
 * start and makes the first emit activationRequested. A socket file left with no listener does not
 * block a start. A second copy of the app exits normally with code 0 after signalling the running
 * one.
 */
#include <support/testenv.h>
#include <ui/singleinstance.h>

#include <QFile>
#include <QLocalServer>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

using namespace dayloom;

class TestSingleInstance : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;
    // The test process id makes the name differ between concurrent test runs, so they do not meet
    // on one socket.
    QString m_name = QStringLiteral("dayloom-test-") + QString::number(QCoreApplication::applicationPid());

private slots:
    void aSecondStartAsksTheFirstToComeForward()
    {
        SingleInstance first(m_name);
        QVERIFY(first.start());
        QSignalSpy raised(&first, &SingleInstance::activationRequested);
        SingleInstance second(m_name);
        QVERIFY(!second.start());
        // QTRY_COMPARE keeps the event loop running while it polls, because the request reaches
        // the first instance later, over the local socket.
        QTRY_COMPARE(raised.count(), 1);
    }

    void aSocketLeftByACrashDoesNotBlock()
    {
        // What a crashed instance leaves behind: the socket file, nobody listening.
        const QString path = QDir::tempPath() + QLatin1Char('/') + m_name;
        QVERIFY(test::writeFile(path, QByteArray()));
        SingleInstance next(m_name);
        QVERIFY(next.start());
    }

    void theSecondProcessExitsAtOnce()
    {
        SingleInstance first(SingleInstance::defaultName());
        QVERIFY(first.start());
        QSignalSpy raised(&first, &SingleInstance::activationRequested);
        QProcess second;
        second.start(QStringLiteral(DAYLOOM_APP_PATH), {});
        // Gives the second process up to 10 seconds to start, hand over and exit.
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QTRY_COMPARE(raised.count(), 1);
    }
};

QTEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
