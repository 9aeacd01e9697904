// Saving when the disk says no: the page keeps its edits, the user is told,
// and the file of the last good save stays as it was.
#include <pages/planfile.h>
#include <session/session.h>
#include <support/pagehelpers.h>
#include <support/scriptedfiles.h>
#include <support/scriptedmessages.h>
#include <support/testenv.h>

#include <QProcess>
#include <QRandomGenerator>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace dayloom;

namespace {

bool runningAsRoot()
{
    return ::geteuid() == 0;
}

// chattr's immutable flag stops root too, where permission bits do not.
bool setImmutable(const QString &path, bool on)
{
    return QProcess::execute(QStringLiteral("chattr"), {on ? QStringLiteral("+i") : QStringLiteral("-i"), path}) == 0;
}

// Makes a file or folder unwritable for this process whoever runs it, and
// undoes that on leaving so the temporary folder can go.
class Unwritable {
public:
    explicit Unwritable(const QString &path) : m_path(path)
    {
        m_permissions = QFile::permissions(path);
        QFile::setPermissions(
            path, m_permissions & ~(QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther | QFile::WriteUser));
        m_ok = !runningAsRoot() || (m_immutable = setImmutable(path, true));
    }
    ~Unwritable()
    {
        if (m_immutable)
            setImmutable(m_path, false);
        QFile::setPermissions(m_path, m_permissions);
    }
    bool ok() const { return m_ok; }

private:
    QString m_path;
    QFile::Permissions m_permissions;
    bool m_immutable = false;
    bool m_ok = false;
};

// A full device for the files this process writes: the size limit makes every
// write past it fail as "No space left" would, for root as well.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        m_ok = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    bool ok() const { return m_ok; }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
    bool m_ok = false;
};

} // namespace

class TestFaultSave : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;
    test::ScriptedMessages m_messages;
    test::ScriptedFiles m_files;

    std::unique_ptr<Session> savedDiary(QByteArray &previous)
    {
        auto s = test::savedDiary(m_messages, m_files, m_env.planFolder(), QStringLiteral("Dentist"));
        if (!s)
            return nullptr;
        previous = test::readFile(s->page().currentfile);
        // The edit the failing save must not lose: large, so it cannot fit in
        // what the full device leaves.
        s->grid().setText(1, 4, QString(64 * 1024, QLatin1Char('x')));
        s->grid().setModified(true);
        m_messages.clear();
        return s;
    }

private slots:
    void init()
    {
        m_messages.clear();
        QDir(m_env.planFolder()).removeRecursively();
    }

    void failedSaveKeepsPageAndFile_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("folder cannot be written") << "folder" << QStringList{"Cannot create file"};
        QTest::newRow("file is read-only") << "file" << QStringList{"Cannot create file"};
        QTest::newRow("device is full") << "full" << QStringList{"Cannot write file"};
        QTest::newRow("target replaced by a folder") << "dir" << QStringList{DiskGuard::pageFileIsFolderText()};
    }
    void failedSaveKeepsPageAndFile()
    {
        QFETCH(QString, fault);
        QFETCH(QStringList, messages);
        QByteArray previous;
        auto s = savedDiary(previous);
        QVERIFY(s);
        const QString path = s->page().currentfile;
        QVERIFY(previous.startsWith("DL\r\n"));
        QVERIFY(s->grid().isModified());

        std::unique_ptr<Unwritable> unwritable;
        std::unique_ptr<FileSizeLimit> full;
        if (fault == QLatin1String("folder") || fault == QLatin1String("file")) {
            unwritable = std::make_unique<Unwritable>(fault == QLatin1String("file") ? path : QFileInfo(path).path());
            if (!unwritable->ok())
                QSKIP("running as root and chattr cannot set the immutable flag here, so nothing is unwritable");
        } else if (fault == QLatin1String("full")) {
            full = std::make_unique<FileSizeLimit>(previous.size() + 4096);
            QVERIFY(full->ok());
        } else {
            // What was a file is now a folder with something in it.
            QVERIFY(QFile::remove(path));
            QVERIFY(QDir().mkpath(path));
            previous.clear();
            QVERIFY(test::writeFile(path + QStringLiteral("/inside.txt"), "kept"));
        }
        QSignalSpy status(s.get(), &Session::statusMessage);

        QVERIFY(!s->save());
        unwritable.reset();
        full.reset();

        QCOMPARE(m_messages.texts(), messages);
        QVERIFY(s->grid().isModified());
        QCOMPARE(s->grid().text(1, 4).size(), 64 * 1024);
        for (const QList<QVariant> &signal : status)
            QVERIFY(signal.at(0).toString() != QLatin1String("Saved"));
        if (fault == QLatin1String("dir")) {
            QVERIFY(QFileInfo(path).isDir());
            QCOMPARE(test::readFile(path + QStringLiteral("/inside.txt")), QByteArray("kept"));
        } else {
            QCOMPARE(test::readFile(path), previous);
        }
        // Nothing half-written is left beside the page.
        QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden),
                 fault == QLatin1String("dir") ? QStringList() : QStringList{QFileInfo(path).fileName()});

        // Once the fault is gone the same page saves.
        if (fault == QLatin1String("dir"))
            QVERIFY(QDir(path).removeRecursively());
        m_messages.clear();
        QVERIFY(s->save());
        QVERIFY(!s->grid().isModified());
        QVERIFY(test::readFile(path).contains(QByteArray(64 * 1024, 'x')));
    }
};

QTEST_GUILESS_MAIN(TestFaultSave)
#include "tst_faultsave.moc"
