// Two computers, one plan folder: two real Syncthing devices on this machine
// keep two plan folders in step, and a Dayloom session on each works in its
// own. What one saves shows on the other; a page changed on both while they
// were apart becomes a conflict copy that is merged; a save over a version
// that arrived meanwhile asks first. Then the laptop encrypts the folder: it
// arrives encrypted, a new password sends the keyring alone, and an encrypted
// page changed on both is merged as a plain one is. The steps run in order,
// one journey.
#include "syncthingdevice.h"

#include <planner/syncfiles.h>
#include <session/pagemerge.h>
#include <session/session.h>
#include <support/pagehelpers.h>
#include <support/scriptedfiles.h>
#include <support/scriptedmessages.h>
#include <support/testenv.h>
#include <vault/folderencryption.h>
#include <vault/keychain.h>
#include <vault/keyring.h>
#include <vault/pagecipher.h>

#include <QSignalSpy>
#include <QtTest>

using namespace dayloom;
using test::SyncthingDevice;

namespace {

const QDate kDay(2024, 3, 13);
const QString kPassword = QStringLiteral("correct horse");
const KdfLimits kFastLimits = KdfLimits::of(KeyStrength::Interactive);

bool waitFor(const std::function<bool()> &condition)
{
    return QTest::qWaitFor(condition, SyncthingDevice::kWaitMs);
}

} // namespace

class TestTwoComputers : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;
    test::ScriptedFiles m_files;
    struct Computer {
        QString planFolder;
        std::unique_ptr<SyncthingDevice> device;
        test::ScriptedMessages messages;
        std::unique_ptr<Session> session;
        QString pageFile() const { return MakeFname(planFolder, dailydiary, kDay); }
    };
    Computer m_a, m_b;

    void setUp(Computer &computer, const QString &name)
    {
        computer.planFolder = m_env.home() + QLatin1Char('/') + name + QStringLiteral("/My Plan Files");
        QVERIFY(QDir().mkpath(computer.planFolder));
        computer.device = std::make_unique<SyncthingDevice>(name);
        QVERIFY2(computer.device->generate(), qPrintable(computer.device->error()));
    }

    void start(Computer &computer, const Computer &other)
    {
        QVERIFY2(computer.device->configure(computer.planFolder, *other.device), qPrintable(computer.device->error()));
        QVERIFY2(computer.device->start(), qPrintable(computer.device->error()));
        // Dayloom on that computer, today's diary on show.
        computer.session = std::make_unique<Session>(computer.messages, m_files);
        computer.session->setPlanFolder(computer.planFolder);
        computer.session->setClock([] { return QDateTime(kDay, QTime(10, 0)); });
        computer.session->SwitchPlan(dailydiary);
    }

    static void type(Computer &computer, int row, const QString &text)
    {
        computer.session->grid().setText(1, row, text);
        computer.session->grid().setModified(true);
    }

    static QStringList conflictCopies(const Computer &computer)
    {
        QStringList copies;
        for (const QString &name : QDir(QFileInfo(computer.pageFile()).path()).entryList(QDir::Files))
            if (isConflictCopyName(name))
                copies << name;
        return copies;
    }

    // Every file Dayloom keeps in a plan folder but the keyring, with its bytes and time.
    static QMap<QString, QPair<QByteArray, QDateTime>> pageFiles(const Computer &computer)
    {
        QMap<QString, QPair<QByteArray, QDateTime>> files;
        for (const QString &path : FolderEncryption(computer.planFolder).pageFiles())
            files.insert(QDir(computer.planFolder).relativeFilePath(path),
                         {test::readFile(path), QFileInfo(path).lastModified()});
        return files;
    }

    // Both computers change the page while apart; when they meet the desktop
    // has a Syncthing conflict copy.
    void changeWhileApart(int laptopRow, const QString &laptopText, int desktopRow, const QString &desktopText)
    {
        for (auto [one, other] : {std::pair{&m_a, &m_b}, std::pair{&m_b, &m_a}})
            QVERIFY2(one->device->pause(*other->device), qPrintable(one->device->error()));
        QVERIFY(waitFor([this] { return !m_a.device->connectedTo(*m_b.device); }));
        type(m_a, laptopRow, laptopText);
        QVERIFY(m_a.session->save());
        type(m_b, desktopRow, desktopText);
        QVERIFY(m_b.session->save());
        for (Computer *computer : {&m_a, &m_b})
            QVERIFY2(computer->device->scan(), qPrintable(computer->device->error()));
        for (auto [one, other] : {std::pair{&m_a, &m_b}, std::pair{&m_b, &m_a}})
            QVERIFY2(one->device->resume(*other->device), qPrintable(one->device->error()));
        QVERIFY2(waitFor([this] { return m_b.session->conflicts().hasCopies(); }),
                 qPrintable(QStringLiteral("no conflict copy on the desktop\n") + m_b.device->logTail()));
    }

    // Computer B merges its page with the conflict copy: of the two differing
    // cells it takes the other version where that holds one of `wanted`.
    bool mergeKeeping(const QString &copy, const QStringList &wanted)
    {
        PageMerge merge;
        if (!m_b.session->conflicts().readCopy(copy, merge) || merge.differences().size() != 2)
            return false;
        for (int index = 0; index < merge.differences().size(); ++index)
            merge.take(index, wanted.contains(merge.differences()[index].theirs) ? MergeTake::Other : MergeTake::This);
        return m_b.session->conflicts().resolve(merge, copy);
    }

private slots:
    void initTestCase()
    {
        if (SyncthingDevice::binary().isEmpty())
            QSKIP("syncthing is not installed (Debian package syncthing)");
        setUp(m_a, QStringLiteral("laptop"));
        setUp(m_b, QStringLiteral("desktop"));
        start(m_a, m_b);
        start(m_b, m_a);
        QVERIFY2(waitFor([this] { return m_a.device->connectedTo(*m_b.device); }),
                 qPrintable(QStringLiteral("the devices do not connect\n") + m_a.device->logTail()));
    }

    // Saved on the laptop, the page shows on the desktop by itself, where its
    // folder did not even exist yet.
    void aPageSavedOnOneShowsOnTheOther()
    {
        type(m_a, 3, QStringLiteral("Dentist"));
        QVERIFY(m_a.session->save());
        QVERIFY2(waitFor([this] { return m_b.session->grid().text(1, 3) == QLatin1String("Dentist"); }),
                 qPrintable(m_b.device->logTail()));
        QVERIFY(!m_b.session->grid().isModified());
        QCOMPARE(m_b.session->page().currentfile, m_b.pageFile());
        QCOMPARE(m_a.messages.texts() + m_b.messages.texts(), QStringList());
    }

    // Both change the page while apart; when they meet, Syncthing keeps one
    // version as a conflict copy. The desktop shows it as a conflict and
    // merges the two cell by cell; the merge reaches the laptop, and the copy
    // is gone on both.
    void aPageChangedOnBothIsMerged()
    {
        for (auto [one, other] : {std::pair{&m_a, &m_b}, std::pair{&m_b, &m_a}})
            QVERIFY2(one->device->pause(*other->device), qPrintable(one->device->error()));
        QVERIFY(waitFor([this] { return !m_a.device->connectedTo(*m_b.device); }));

        type(m_a, 3, QStringLiteral("Dentist at ten"));
        QVERIFY(m_a.session->save());
        type(m_b, 5, QStringLiteral("Lunch with Ann"));
        QVERIFY(m_b.session->save());
        QCOMPARE(m_b.messages.texts(), QStringList());
        for (Computer *computer : {&m_a, &m_b})
            QVERIFY2(computer->device->scan(), qPrintable(computer->device->error()));

        for (auto [one, other] : {std::pair{&m_a, &m_b}, std::pair{&m_b, &m_a}})
            QVERIFY2(one->device->resume(*other->device), qPrintable(one->device->error()));
        QVERIFY2(waitFor([this] { return m_b.session->conflicts().hasCopies(); }),
                 qPrintable(QStringLiteral("no conflict copy on the desktop\n") + m_b.device->logTail()));
        QVERIFY(m_b.session->entryHasConflictCopy(kDay));
        const QStringList copies = m_b.session->conflicts().copies();
        QCOMPARE(copies.size(), 1);
        QCOMPARE(parseConflictCopyName(QFileInfo(copies.first()).fileName())->tool, SyncTool::Syncthing);

        // Whichever version Syncthing kept under the page's name, each edit is taken from where it is.
        QVERIFY(mergeKeeping(copies.first(), {QStringLiteral("Dentist at ten"), QStringLiteral("Lunch with Ann")}));
        QCOMPARE(m_b.messages.texts(), QStringList());
        QVERIFY(!m_b.session->conflicts().hasCopies());

        QVERIFY2(waitFor([this] {
                     return m_a.session->grid().text(1, 3) == QLatin1String("Dentist at ten") &&
                            m_a.session->grid().text(1, 5) == QLatin1String("Lunch with Ann") &&
                            conflictCopies(m_a).isEmpty();
                 }),
                 qPrintable(QStringLiteral("the merge does not reach the laptop\n") + m_a.device->logTail()));
        QCOMPARE(conflictCopies(m_b), QStringList());
        QCOMPARE(m_a.messages.texts(), QStringList());
    }

    // The desktop types into the page while the laptop's save arrives: the
    // desktop's save asks, and Keep both keeps the laptop's version beside it.
    void aSaveOverAnArrivedVersionAsks()
    {
        QSignalSpy status(m_b.session.get(), &Session::statusMessage);
        type(m_b, 7, QStringLiteral("Desktop's words"));
        type(m_a, 9, QStringLiteral("Laptop's words"));
        QVERIFY(m_a.session->save());
        QVERIFY2(waitFor([this] { return test::readFile(m_b.pageFile()).contains("Laptop's words"); }),
                 qPrintable(m_b.device->logTail()));
        QVERIFY(QTest::qWaitFor([&] {
            return status.contains(test::status(
                QStringLiteral("The page was changed on disk: saving will ask what to keep"), StatusKind::Problem));
        }));
        QCOMPARE(m_b.session->grid().text(1, 7), QStringLiteral("Desktop's words"));

        m_b.messages.setNextAnswer(int(DiskGuard::KeepBoth));
        QVERIFY(m_b.session->save());
        QCOMPARE(m_b.messages.texts(), QStringList{DiskGuard::changedOnDiskText()});
        const QByteArray saved = test::readFile(m_b.pageFile());
        QVERIFY(saved.contains("Desktop's words"));
        QVERIFY(!saved.contains("Laptop's words"));
        const QStringList copies = conflictCopies(m_b);
        QCOMPARE(copies.size(), 1);
        QCOMPARE(parseConflictCopyName(copies.first())->tool, SyncTool::Dayloom);
        QVERIFY(test::readFile(QFileInfo(m_b.pageFile()).dir().filePath(copies.first())).contains("Laptop's words"));
        QVERIFY(m_b.session->conflicts().hasCopies());
    }

    // The laptop encrypts the folder; the keyring and the encrypted pages
    // arrive on the desktop as they are, and the same password opens them there.
    void anEncryptedFolderArrivesEncrypted()
    {
        // The copy kept beside the page in the step before is let go first.
        const QDir pages = QFileInfo(m_b.pageFile()).dir();
        for (const QString &copy : conflictCopies(m_b))
            QVERIFY(QFile::remove(pages.filePath(copy)));
        QVERIFY2(waitFor([this] {
                     return conflictCopies(m_a).isEmpty() &&
                            test::readFile(m_a.pageFile()) == test::readFile(m_b.pageFile());
                 }),
                 qPrintable(m_a.device->logTail()));
        m_b.session->conflicts().lookFor(false);
        const QByteArray plain = test::readFile(m_a.pageFile());
        QVERIFY(plain.contains("Desktop's words"));

        const FolderEncryption::Result on = FolderEncryption(m_a.planFolder).turnOn(kPassword, kFastLimits);
        QCOMPARE(on.outcome, FolderEncryption::Outcome::Done);
        QVERIFY(isEncryptedPage(test::readFile(m_a.pageFile())));
        QVERIFY2(waitFor([this] {
                     return test::readFile(Keyring::pathIn(m_b.planFolder)) ==
                                test::readFile(Keyring::pathIn(m_a.planFolder)) &&
                            test::readFile(m_b.pageFile()) == test::readFile(m_a.pageFile());
                 }),
                 qPrintable(QStringLiteral("the encrypted folder does not arrive\n") + m_b.device->logTail()));

        QCOMPARE(FolderEncryption(m_b.planFolder).unlock(kPassword).outcome, FolderEncryption::Outcome::Done);
        QCOMPARE(decryptPage(test::readFile(m_b.pageFile()), Keychain::stateOf(m_b.planFolder).key).bytes, plain);
        // Before the password was given the desktop may have met the page locked; now it opens.
        m_b.messages.clear();
        m_b.session->BuildPage(dailydiary, kDay, false, true);
        QCOMPARE(m_b.session->grid().text(1, 7), QStringLiteral("Desktop's words"));
        QCOMPARE(m_a.messages.texts() + m_b.messages.texts(), QStringList());
    }

    // A new password seals the same key again: the keyring is all that
    // travels, every page on the desktop stays as it was, time included.
    void aNewPasswordSendsOnlyTheKeyring()
    {
        const QMap<QString, QPair<QByteArray, QDateTime>> before = pageFiles(m_b);
        QVERIFY(!before.isEmpty());
        const QByteArray oldKeyring = test::readFile(Keyring::pathIn(m_b.planFolder));
        QCOMPARE(FolderEncryption(m_a.planFolder)
                     .changePassword(kPassword, QStringLiteral("battery staple"), kFastLimits)
                     .outcome,
                 FolderEncryption::Outcome::Done);
        const QByteArray newKeyring = test::readFile(Keyring::pathIn(m_a.planFolder));
        QVERIFY(newKeyring != oldKeyring);
        QVERIFY2(waitFor([&] { return test::readFile(Keyring::pathIn(m_b.planFolder)) == newKeyring; }),
                 qPrintable(m_b.device->logTail()));
        QVERIFY2(m_b.device->scan(), qPrintable(m_b.device->error()));
        QCOMPARE(pageFiles(m_b), before);
        Keyring keyring;
        VaultKey key;
        QCOMPARE(Keyring::read(m_b.planFolder, keyring), Keyring::Status::Ok);
        QCOMPARE(keyring.unlock(QStringLiteral("battery staple"), key), Keyring::Unlock::Ok);
        QCOMPARE(keyring.unlock(kPassword, key), Keyring::Unlock::WrongPassword);
    }

    // An encrypted page changed on both while apart: the conflict copy is
    // encrypted too; the desktop reads both decrypted and merges them cell by
    // cell, and what reaches the laptop is encrypted again.
    void anEncryptedPageChangedOnBothIsMerged()
    {
        changeWhileApart(11, QStringLiteral("Walk the dog"), 13, QStringLiteral("Call the bank"));
        const QStringList copies = m_b.session->conflicts().copies();
        QCOMPARE(copies.size(), 1);
        QVERIFY(isEncryptedPage(test::readFile(copies.first())));

        QVERIFY(mergeKeeping(copies.first(), {QStringLiteral("Walk the dog"), QStringLiteral("Call the bank")}));
        QCOMPARE(m_b.messages.texts(), QStringList());

        QVERIFY2(waitFor([this] {
                     return m_a.session->grid().text(1, 11) == QLatin1String("Walk the dog") &&
                            m_a.session->grid().text(1, 13) == QLatin1String("Call the bank") &&
                            conflictCopies(m_a).isEmpty();
                 }),
                 qPrintable(QStringLiteral("the merge does not reach the laptop\n") + m_a.device->logTail()));
        for (const Computer *computer : {&m_a, &m_b}) {
            const QByteArray onDisk = test::readFile(computer->pageFile());
            QVERIFY(isEncryptedPage(onDisk));
            QVERIFY(!onDisk.contains("Walk the dog") && !onDisk.contains("Call the bank"));
        }
        QCOMPARE(conflictCopies(m_b), QStringList());
        QCOMPARE(m_a.messages.texts(), QStringList());
    }

    void cleanupTestCase()
    {
        // The instances stop first, so nothing changes the folders while the sessions go.
        for (Computer *computer : {&m_a, &m_b})
            computer->device.reset();
    }
};

QTEST_MAIN(TestTwoComputers)
#include "tst_twocomputers.moc"
