/*
 * Tests that a second start under the same socket name fails and makes the first instance emit
 * activationRequested with the text passed to start. It also checks that a leftover socket file or
 * a listener that never answers lets a start go ahead. It checks that the default socket name sits
 * in a folder closed to group and others, within 100 bytes, and that a real second launch of the
 * program exits cleanly. The first instance runs on a worker thread held by Running, because the
 * second start blocks waiting for a reply the first must be free to send.
 */
#include <support/testenv.h>
#include <ui/platform/singleinstance.h>

#include <QFile>
#include <QLocalServer>
#include <QProcess>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

using namespace dayloom;

class TestSingleInstance : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;
    // The process id keeps this socket name apart from that of any other test run going on at the
    // same time.
    QString m_name = QStringLiteral("dayloom-test-") + QString::number(QCoreApplication::applicationPid());

    // The first instance in a thread of its own, as it is in another process:
    // the second start waits for its answer.
    struct Running {
        explicit Running(const QString &name) : instance(name)
        {
            // Moved before the thread starts, so start() and every later reply run on the worker's
            // event loop and not on the main thread, which the second start blocks.
            instance.moveToThread(&thread);
            thread.start();
            bool listening = false;
            // The blocking call runs start() on the worker and waits for it to finish, which is
            // why the local flag can be captured by reference.
            QMetaObject::invokeMethod(&instance, [&] { listening = instance.start(); }, Qt::BlockingQueuedConnection);
            QVERIFY(listening);
        }
        ~Running()
        {
            thread.quit();
            thread.wait();
        }
        SingleInstance instance;
        QThread thread;
    };

private slots:
    void aSecondStartAsksTheFirstToComeForward()
    {
        Running first(m_name);
        // The spy is attached before the second start so an emission from the worker thread cannot
        // be missed.
        QSignalSpy raised(&first.instance, &SingleInstance::activationRequested);
        SingleInstance second(m_name);
        QVERIFY(!second.start(QStringLiteral("2024-03-15")));
        // QTRY_COMPARE polls because the signal comes from the worker thread and may be recorded
        // after start() has returned.
        QTRY_COMPARE(raised.count(), 1);
        QCOMPARE(raised.at(0).at(0).toString(), QStringLiteral("2024-03-15"));
    }

    void aSocketLeftByACrashDoesNotBlock()
    {
        // What a crashed instance leaves behind: the socket file, nobody listening.
        const QString path = QDir::tempPath() + QLatin1Char('/') + m_name;
        // An empty file where QLocalServer would put the socket, since a name without a slash is
        // placed under the temporary folder.
        QVERIFY(test::writeFile(path, QByteArray()));
        SingleInstance next(m_name);
        // True means this start becomes the first instance despite the file left behind.
        QVERIFY(next.start());
    }

    // Whoever listens without answering as Dayloom does (a hung instance, another
    // program at the name) does not stop this start.
    void aListenerThatDoesNotAnswerLetsTheStartGoOn()
    {
        QLocalServer silent;
        // The suffix keeps this name off the socket the other test functions use.
        QVERIFY(silent.listen(m_name + QStringLiteral("-silent")));
        SingleInstance next(m_name + QStringLiteral("-silent"));
        // True: with no valid answer from the listener, this start carries on as the first
        // instance.
        QVERIFY(next.start(QStringLiteral("2024-03-15")));
    }

    // The socket lies in a folder only this user may enter, on a path a socket can have, however long TMPDIR is.
    void theSocketIsPrivateAndShort_data()
    {
        QTest::addColumn<QString>("runtime");
        QTest::addColumn<QString>("temp");
        QTest::newRow("runtime folder") << m_env.home() + QStringLiteral("/run") << QString();
        QTest::newRow("no runtime folder") << QString() << QString();
        // Ninety characters on top of the home path already exceed the 100-byte bound, so a socket
        // folder directly inside this TMPDIR would be too long.
        QTest::newRow("long TMPDIR") << QString() << m_env.home() + QStringLiteral("/") + QString(90, QLatin1Char('t'));
        // Group and others may enter this folder, so the socket must not be placed in it.
        QTest::newRow("runtime folder open to all") << m_env.home() + QStringLiteral("/open") << QString();
    }
    void theSocketIsPrivateAndShort()
    {
        QFETCH(QString, runtime);
        QFETCH(QString, temp);
        const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
        const QByteArray oldTemp = qgetenv("TMPDIR");
        if (!runtime.isEmpty()) {
            QVERIFY(QDir().mkpath(runtime));
            const bool open = runtime.endsWith(QStringLiteral("open"));
            // 0x7700 gives read, write and execute to the owner only; 0x7777 adds the same for
            // group and others.
            QFile::setPermissions(runtime, open ? QFile::Permissions(0x7777) : QFile::Permissions(0x7700));
        }
        if (!temp.isEmpty())
            QVERIFY(QDir().mkpath(temp));
        qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
        // An empty temp keeps the real TMPDIR instead of clearing it.
        qputenv("TMPDIR", temp.isEmpty() ? oldTemp : temp.toLocal8Bit());
        const QString name = SingleInstance::defaultName();
        // The environment is put back before any check, because a failing QVERIFY returns at once
        // and would otherwise leave these variables changed for later tests.
        qputenv("XDG_RUNTIME_DIR", oldRuntime);
        qputenv("TMPDIR", oldTemp);

        QVERIFY(!name.isEmpty());
        QVERIFY(name.toLocal8Bit().size() <= 100);
        const QFileInfo folder(QFileInfo(name).path());
        // 0x0077 masks the group and other permission bits, which must all be clear.
        QCOMPARE(folder.permissions() & 0x0077, QFile::Permissions());
        if (!runtime.isEmpty() && !runtime.endsWith(QStringLiteral("open")))
            QCOMPARE(folder.filePath(), runtime);
        else
            QVERIFY(folder.fileName().startsWith(QStringLiteral("dayloom-")));
        // A start there works end to end.
        Running first(name);
        SingleInstance second(name);
        QVERIFY(!second.start());
    }

    void theSecondProcessExitsAtOnce()
    {
        Running first(SingleInstance::defaultName());
        QSignalSpy raised(&first.instance, &SingleInstance::activationRequested);
        QProcess second;
        // The child inherits this process's environment, so its XDG_RUNTIME_DIR and TMPDIR match
        // those used for the first instance's name.
        second.start(QStringLiteral(DAYLOOM_APP_PATH), {});
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        // Exit code 0 within ten seconds means the second launch ended by itself without error.
        QCOMPARE(second.exitCode(), 0);
        QTRY_COMPARE(raised.count(), 1);
    }
};

QTEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
