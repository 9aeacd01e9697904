// A page remembers its file as loaded or saved; sync tools and other programs
// write, touch, delete and rename files under it. Every case is checked with
// both ways a stamp comes about: read from disk on loading, and made from the
// bytes a save just wrote.
#include <planner/diskstamp.h>
#include <support/testenv.h>

#include <QSaveFile>
#include <QtTest>

#include <cstdio>

#include <sys/stat.h>

using namespace dayloom;

// Registers DiskChange with the meta-type system so it can be a QTest data column.
Q_DECLARE_METATYPE(dayloom::DiskChange)

namespace {

// The page path is relative to the plan folder and holds spaces and brackets, so the file naming
// must carry them unchanged.
const QString kPage = QStringLiteral("/daily/dailydiary 2024-03-13 [-Dentist].txt");

QDateTime modifiedAt(const QString &path)
{
    return QFileInfo(path).lastModified();
}

// ExistingOnly makes this fail when the file is missing, instead of creating an empty file just to
// set its time.
bool setModified(const QString &path, const QDateTime &when)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly) &&
           file.setFileTime(when, QFileDevice::FileModificationTime);
}

// QSaveFile writes to a temporary file and renames it over the path on commit. This returns false
// on a short write or a failed commit.
bool save(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// Writes a temporary file beside the target and renames it over, as sync tools deliver a new version.
bool renameOver(const QString &path, const QByteArray &bytes)
{
    // The temporary file sits in the same folder, so std::rename replaces the page in one step
    // within one file system.
    const QString temporary = QFileInfo(path).path() + QStringLiteral("/.syncthing.page.tmp");
    return test::writeFile(temporary, bytes) &&
           std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) == 0;
}

} // namespace

class TestDiskStamp : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

private slots:
    // Each case starts without the page's folder: the last may have left a folder or a pipe in the file's place.
    void init() { test::removeFolder(m_env.planFolder() + QStringLiteral("/daily")); }

    void stampTellsWhatHappenedToTheFile_data()
    {
        QTest::addColumn<QByteArray>("before"); // null: no file yet
        QTest::addColumn<bool>("longAgo");      // file last written an hour before it is stamped
        QTest::addColumn<QString>("action");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<DiskChange>("change");
        // sameSize swaps one digit, giving the same length with different bytes.
        const QByteArray page("DL\r\n\r\ndailydiary\r\nDentist at 9\r\n");
        QByteArray sameSize = page;
        sameSize.replace("9", "8");
        const QByteArray none;

        // The rows show that a stamp does not go by time or size alone. A touch or a rewrite with
        // the same bytes stays Unchanged, while other bytes are Changed even with the same size
        // and time. Deletion gives Deleted, and a folder or a pipe in the file's place gives
        // NotAFile.
        QTest::newRow("left alone") << page << false << "nothing" << none << DiskChange::Unchanged;
        QTest::newRow("left alone, written long ago") << page << true << "nothing" << none << DiskChange::Unchanged;
        QTest::newRow("touched") << page << false << "touch" << none << DiskChange::Unchanged;
        QTest::newRow("touched, written long ago") << page << true << "touch" << none << DiskChange::Unchanged;
        QTest::newRow("written anew, same bytes") << page << true << "write" << page << DiskChange::Unchanged;
        QTest::newRow("same size, other bytes") << page << false << "write" << sameSize << DiskChange::Changed;
        QTest::newRow("same size, other bytes, same time")
            << page << false << "write, keep time" << sameSize << DiskChange::Changed;
        QTest::newRow("other size") << page << false << "write" << page + "more" << DiskChange::Changed;
        QTest::newRow("other size, same time, written long ago")
            << page << true << "write, keep time" << page + "more" << DiskChange::Changed;
        QTest::newRow("emptied") << page << false << "write" << QByteArray("") << DiskChange::Changed;
        QTest::newRow("renamed over, other bytes") << page << false << "rename over" << sameSize << DiskChange::Changed;
        QTest::newRow("renamed over, same bytes") << page << true << "rename over" << page << DiskChange::Unchanged;
        QTest::newRow("deleted") << page << false << "delete" << none << DiskChange::Deleted;
        QTest::newRow("replaced by a folder") << page << false << "folder" << none << DiskChange::NotAFile;
        QTest::newRow("replaced by a pipe") << page << false << "pipe" << none << DiskChange::NotAFile;

        // With no file when stamped, no file later is Unchanged, but any file appearing, even an
        // empty one, is Changed.
        QTest::newRow("new page, still no file") << none << false << "nothing" << none << DiskChange::Unchanged;
        QTest::newRow("new page, file appeared") << none << false << "write" << page << DiskChange::Changed;
        QTest::newRow("new page, empty file appeared")
            << none << false << "write" << QByteArray("") << DiskChange::Changed;
        QTest::newRow("new page, folder appeared") << none << false << "folder" << none << DiskChange::NotAFile;
    }
    void stampTellsWhatHappenedToTheFile()
    {
        QFETCH(QByteArray, before);
        QFETCH(bool, longAgo);
        QFETCH(QString, action);
        QFETCH(QByteArray, after);
        QFETCH(DiskChange, change);

        const QString path = m_env.planFolder() + kPage;
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        // A default-constructed stamp stands for no file; the check below requires it to report
        // exists() as false, like a stamp taken where nothing was.
        DiskStamp saved;
        if (!before.isNull()) {
            QVERIFY(save(path, before));
            if (longAgo)
                QVERIFY(setModified(path, QDateTime::currentDateTime().addSecs(-3600)));
            // ofSaved builds its stamp from the bytes just written, and take reads the file on
            // disk. Each row checks that both agree.
            saved = DiskStamp::ofSaved(path, before);
        }
        const DiskStamp taken = DiskStamp::take(path);
        QCOMPARE(taken.exists(), !before.isNull());
        QCOMPARE(saved.exists(), !before.isNull());

        // The stamp time is null when there was no file. Only rows that start with a file use it.
        const QDateTime stampedTime = before.isNull() ? QDateTime() : modifiedAt(path);
        if (action == QLatin1String("touch")) {
            QVERIFY(setModified(path, stampedTime.addSecs(3600)));
        } else if (action == QLatin1String("write")) {
            QVERIFY(test::writeFile(path, after));
        } else if (action == QLatin1String("write, keep time")) {
            // A file system with a coarse clock shows the same time after a quick second write.
            QVERIFY(test::writeFile(path, after));
            // Resetting the time to the stamped one leaves only the bytes different. The QCOMPARE
            // checks that the file system kept the time as set.
            QVERIFY(setModified(path, stampedTime));
            QCOMPARE(modifiedAt(path), stampedTime);
        } else if (action == QLatin1String("rename over")) {
            QVERIFY(renameOver(path, after));
        } else if (action == QLatin1String("delete")) {
            QVERIFY(QFile::remove(path));
        } else if (action == QLatin1String("folder")) {
            // Removal is not checked here, because the new-page row has no file to remove.
            QFile::remove(path);
            QVERIFY(QDir().mkdir(path));
        } else if (action == QLatin1String("pipe")) {
            QVERIFY(QFile::remove(path));
            // mkfifo puts a named pipe in the file's place, readable and writable by the owner
            // only.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            // Catches a misspelled action in the data table, instead of silently doing nothing.
            QCOMPARE(action, QStringLiteral("nothing"));
        }

        QCOMPARE(taken.changeOnDisk(path), change);
        QCOMPARE(saved.changeOnDisk(path), change);
    }

    // Someone wrote between the save's commit and its stamp: the stamp holds
    // the saved bytes, so the file found on disk is not vouched for.
    void savedStampDoesNotVouchForOtherBytes_data()
    {
        QTest::addColumn<QByteArray>("theirs");
        QTest::newRow("same size") << QByteArray("DL\r\ntheirs");
        QTest::newRow("other size") << QByteArray("DL\r\ntheir longer text");
    }
    void savedStampDoesNotVouchForOtherBytes()
    {
        QFETCH(QByteArray, theirs);
        const QByteArray ours("DL\r\nours!!");
        const QString path = m_env.planFolder() + kPage;
        QVERIFY(save(path, ours));
        QVERIFY(renameOver(path, theirs));
        // The stamp made from our bytes sees the other writer's bytes as Changed, even in the
        // same-size row.
        QCOMPARE(DiskStamp::ofSaved(path, ours).changeOnDisk(path), DiskChange::Changed);
        // A stamp taken after the rename holds their bytes, so the same file is Unchanged.
        QCOMPARE(DiskStamp::take(path).changeOnDisk(path), DiskChange::Unchanged);
    }

    void stampOfWhatIsNoFile()
    {
        const QString folder = m_env.planFolder() + QStringLiteral("/not a page.txt");
        QVERIFY(QDir().mkpath(folder));
        // A folder gives a stamp that reports no file, the same as a missing path.
        const DiskStamp stamp = DiskStamp::take(folder);
        QVERIFY(!stamp.exists());
        // While the folder stays in place, the stamp reports NotAFile.
        QCOMPARE(stamp.changeOnDisk(folder), DiskChange::NotAFile);
        QVERIFY(QDir().rmdir(folder));
        // With the folder gone, nothing is where nothing was stamped, so the result is Unchanged.
        QCOMPARE(stamp.changeOnDisk(folder), DiskChange::Unchanged);
        QVERIFY(test::writeFile(folder, "DL\r\n"));
        // A file appearing where the stamp saw no file is Changed.
        QCOMPARE(stamp.changeOnDisk(folder), DiskChange::Changed);
    }
};

QTEST_GUILESS_MAIN(TestDiskStamp)
#include "tst_diskstamp.moc"
