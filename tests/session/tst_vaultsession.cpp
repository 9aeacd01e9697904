// An encrypted plan folder as the session meets it: the password at start,
// locking by hand and when idle, turning encryption on and off, a new
// password, and pages that cannot be read.
#include <pages/pagegrid.h>
#include <planner/filenaming.h>
#include <session/session.h>
#include <session/vaultsession.h>
#include <support/pagehelpers.h>
#include <support/scriptedfiles.h>
#include <support/scriptedmessages.h>
#include <support/scriptedpasswords.h>
#include <support/testenv.h>
#include <vault/pagefiles.h>
#include <vault/vaultfixture.h>

#include <QDir>
#include <QtTest>

using namespace dayloom;
using Ask = PasswordPrompts::Ask;

namespace {

// The fixed day the test calls today: `start` sets the session clock to 10:00 on it, so
// `diaryFile()` and the page opened at start always match, whatever the real date.
const QDate kToday(2024, 3, 13);
const QString kPassword = QStringLiteral("correct horse battery");
// Saved at cell (1,3) of today's diary; after encryption no file may hold it, and after an unlock
// the grid must show it again.
const QByteArray kSecret = "Dentist at nine";
// Long enough never to turn up by chance in an encrypted page's base64.
const QByteArray kGym = "Gym with Anna at seven";

} // namespace

// Each private slot is one test, run by QtTest with `init` before it, so every test starts from an
// empty plan folder and no session.
class TestVaultSession : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;
    test::ScriptedMessages m_messages;
    test::ScriptedFiles m_files;
    // Answers are queued before the call that prompts and taken in order; it also records what was
    // asked, the errors shown, recovery keys and progress.
    test::ScriptedPasswords m_prompts;
    // Declared before `m_vault`, which holds a reference to this session, so the vault is
    // destroyed first; `init` resets them in the same order.
    std::unique_ptr<Session> m_session;
    std::unique_ptr<VaultSession> m_vault;
    QString m_folder;
    // Filled by `encryptedFolder`; the "<recovery>" data row answers the prompt with it.
    QString m_recoveryKey;

    // Builds the file name with the same `MakeFname` call as the session, so it can be compared
    // with `page().currentfile`.
    QString diaryFile(const QDate &date = kToday) const { return MakeFname(m_folder, dailydiary, date); }

    // A session on today's diary (when the folder opens) and its vault, as the window makes them.
    bool start()
    {
        m_session = std::make_unique<Session>(m_messages, m_files);
        m_session->setPlanFolder(m_folder);
        // Fixed at kToday 10:00, so "today" inside the session never depends on the machine's
        // date.
        m_session->setClock([] { return QDateTime(kToday, QTime(10, 0)); });
        m_vault = std::make_unique<VaultSession>(*m_session, m_messages, m_prompts);
        // The same limits `encryptedFolder` passes to `turnOn`.
        m_vault->setLimits(test::fastLimits());
        // For an encrypted folder this prompts through `m_prompts` and returns false when the
        // prompt is cancelled; a diary is switched to only when it opened, otherwise the session
        // shows no page.
        const bool open = m_vault->openFolder();
        if (open)
            m_session->SwitchPlan(dailydiary);
        return open;
    }

    // Two saved diaries, then the folder encrypted with kPassword; the session is gone again.
    void encryptedFolder()
    {
        // Today's page holds kSecret and yesterday's holds kGym, so tests can tell which page is
        // on show.
        QVERIFY(test::savePage(m_folder, dailydiary, kToday, {{QPoint(1, 3), QString::fromLatin1(kSecret)}}));
        QVERIFY(test::savePage(m_folder, dailydiary, kToday.addDays(-1), {{QPoint(1, 3), QString::fromLatin1(kGym)}}));
        // Encrypts the folder directly, without a session; the recovery key from the result is
        // kept for later rows.
        const FolderEncryption::Result done = FolderEncryption(m_folder).turnOn(kPassword, test::fastLimits());
        QCOMPARE(done.outcome, FolderEncryption::Outcome::Done);
        m_recoveryKey = done.recoveryKey;
        // Drops the keys held in memory, so the next `start` must ask for the password as a fresh
        // launch would.
        Keychain::lockAll();
        QVERIFY(!test::anyFileHolds(m_folder, kSecret));
    }

    void typeOnPage(const QString &text)
    {
        m_session->grid().setText(1, 4, text);
        // Marking the grid modified makes the session treat the page as unsaved, so lock, turn-on
        // and save go through their prompts.
        m_session->grid().setModified(true);
    }

private slots:
    void init()
    {
        m_folder = m_env.planFolder();
        QDir(m_folder).removeRecursively();
        QDir().mkpath(m_folder);
        // Clears any key state for this folder left over from the previous test.
        Keychain::forget(m_folder);
        m_messages.clear();
        // A fresh object, so no queued answer or recorded prompt carries over.
        m_prompts = test::ScriptedPasswords();
        m_vault.reset();
        m_session.reset();
    }

    void startAsksForThePasswordUntilRightOrCancelled_data()
    {
        QTest::addColumn<QStringList>("answers"); // "<cancel>" cancels; "<recovery>" is the recovery key
        QTest::addColumn<QStringList>("errors");  // shown above each prompt
        QTest::addColumn<bool>("unlocked");
        QTest::newRow("right at once") << QStringList{kPassword} << QStringList{""} << true;
        QTest::newRow("wrong, then right")
            << QStringList{"guess", kPassword} << QStringList{"", "Wrong password"} << true;
        QTest::newRow("the recovery key") << QStringList{"<recovery>"} << QStringList{""} << true;
        QTest::newRow("cancelled") << QStringList{"<cancel>"} << QStringList{""} << false;
        QTest::newRow("wrong, then cancelled")
            << QStringList{"guess", "<cancel>"} << QStringList{"", "Wrong password"} << false;
    }
    // Answers are queued before `start`; `errors` lists the text above each prompt in turn, empty
    // for the first and "Wrong password" after a guess.
    void startAsksForThePasswordUntilRightOrCancelled()
    {
        QFETCH(QStringList, answers);
        QFETCH(QStringList, errors);
        QFETCH(bool, unlocked);
        encryptedFolder();
        for (const QString &answer : answers) {
            if (answer == QLatin1String("<cancel>"))
                m_prompts.setNextCancel();
            else
                m_prompts.setNextPassword(answer == QLatin1String("<recovery>") ? m_recoveryKey : answer);
        }
        QCOMPARE(start(), unlocked);
        QCOMPARE(m_prompts.errors(), errors);
        QCOMPARE(m_prompts.busy, 0);
        QCOMPARE(m_vault->isLocked(), !unlocked);
        // With the folder locked the session has no page (`nopage`), and its title carries the
        // locked status text.
        QCOMPARE(m_session->page().nopage, !unlocked);
        if (unlocked) {
            QCOMPARE(m_session->grid().text(1, 3), QString::fromLatin1(kSecret));
            QVERIFY(m_messages.texts().isEmpty());
        } else {
            QCOMPARE(m_session->grid().rowCount(), 0);
            QCOMPARE(m_session->page().plantitle, VaultSession::lockedStatusText());
            // Nothing can be saved into the locked folder.
            QVERIFY(!m_session->save());
        }
    }

    // After a cancel at start, a later `unlock` must load today's diary, not leave the session
    // without a page.
    void unlockAfterCancelShowsTodaysPage()
    {
        encryptedFolder();
        m_prompts.setNextCancel();
        QVERIFY(!start());
        QSignalSpy locked(m_vault.get(), &VaultSession::lockedChanged);
        m_prompts.setNextPassword(kPassword);
        QVERIFY(m_vault->unlock());
        // Exactly one `lockedChanged`, carrying false, for the move from locked to open.
        QCOMPARE(locked.size(), 1);
        QCOMPARE(locked.first().first().toBool(), false);
        QCOMPARE(m_session->page().currentfile, diaryFile());
        QCOMPARE(m_session->grid().text(1, 3), QString::fromLatin1(kSecret));
    }

    void damagedKeyringIsNamedNeverAWrongPassword_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::newRow("check line") << QByteArray("check: ") << QByteArray("check: 00");
        QTest::newRow("sealed key") << QByteArray("password-key: ") << QByteArray("password-key: AAAA");
        QTest::newRow("cut short") << QByteArray("salt:") << QByteArray();
    }
    void damagedKeyringIsNamedNeverAWrongPassword()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        encryptedFolder();
        const QString keyring = Keyring::pathIn(m_folder);
        QByteArray text = test::readFile(keyring);
        // Example: for "check line" each "check: " becomes "check: 00"; for "cut short" everything
        // from the first "salt:" on is dropped.
        text = to.isEmpty() ? text.left(text.indexOf(from)) : text.replace(from, to);
        QVERIFY(test::writeFile(keyring, text));
        // Two right passwords, one for `start` and one for the later `unlock`, so any refusal can
        // only come from the damage.
        m_prompts.setNextPassword(kPassword);
        m_prompts.setNextPassword(kPassword);
        start();
        if (!m_vault->isLocked())
            QFAIL("a damaged keyring opened");
        // Asked again from the File menu: still damaged, never "Wrong password".
        m_vault->unlock();
        QVERIFY(m_vault->isLocked());
        for (const QString &shown : m_messages.texts())
            QVERIFY2(shown.contains(QLatin1String("damaged")), qPrintable(shown));
        // Checked after the loop, so the loop above cannot pass by showing no message at all.
        QVERIFY(!m_messages.texts().isEmpty());
        QVERIFY(!m_prompts.errors().contains(msgWrongPassword()));
        QVERIFY(!m_session->save());
    }

    void lockGoesThroughTheSavePrompt_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<QString>("saved"); // the diary's text on disk afterwards
        // The answer to the save prompt: yes saves then locks, no drops the typed text then locks,
        // cancel leaves the folder open.
        QTest::newRow("yes: saved, then locked") << mrYes << true << "Call the bank";
        QTest::newRow("no: left, then locked") << mrNo << true << "";
        QTest::newRow("cancel: stays open") << mrCancel << false << "";
    }
    void lockGoesThroughTheSavePrompt()
    {
        QFETCH(int, answer);
        QFETCH(bool, locked);
        QFETCH(QString, saved);
        encryptedFolder();
        m_prompts.setNextPassword(kPassword);
        QVERIFY(start());
        typeOnPage(QStringLiteral("Call the bank"));
        m_messages.setNextAnswer(answer);
        // Returns whether the folder ended up locked; the save prompt comes before the keys are
        // dropped.
        QCOMPARE(m_vault->lock(false), locked);
        QCOMPARE(m_messages.texts(), QStringList{test::kModified});
        QCOMPARE(m_vault->isLocked(), locked);
        // The diary's key stays in the keychain only while the folder is open.
        QCOMPARE(Keychain::stateOf(diaryFile()).key.isValid(), !locked);
        QCOMPARE(m_session->grid().rowCount() == 0, locked);
        if (!locked)
            QCOMPARE(m_session->grid().text(1, 4), QStringLiteral("Call the bank"));
        // What reached the disk is sealed and holds the text only when saved.
        QVERIFY(!test::anyFileHolds(m_folder, "Call the bank"));
        m_prompts.setNextPassword(kPassword);
        QVERIFY(m_vault->unlock());
        QCOMPARE(m_session->page().currentfile, diaryFile());
        // After a lock, reading back shows what was saved ("Call the bank" or nothing); after a
        // cancel, the unsaved typing is still in the grid.
        QCOMPARE(m_session->grid().text(1, 4), locked ? saved : QStringLiteral("Call the bank"));
    }

    void lockThenUnlockBringsBackThePageOnShow()
    {
        encryptedFolder();
        m_prompts.setNextPassword(kPassword);
        QVERIFY(start());
        // Yesterday's page is on show, so the unlock must restore it rather than today's.
        m_session->showDatedPage(dailydiary, kToday.addDays(-1));
        QVERIFY(m_vault->lock(false));
        QCOMPARE(m_session->page().currentfile, QString());
        m_prompts.setNextPassword(QStringLiteral("guess"));
        m_prompts.setNextPassword(kPassword);
        QVERIFY(m_vault->unlock());
        // One wrong guess, then the right password: the last prompt shows the wrong-password
        // error.
        QCOMPARE(m_prompts.errors().last(), msgWrongPassword());
        QCOMPARE(m_session->page().pagedate, kToday.addDays(-1));
        QCOMPARE(m_session->grid().text(1, 3), QString::fromLatin1(kGym));
    }

    void idleLocksOnlyWhenNothingHappens_data()
    {
        QTest::addColumn<int>("intervalMs");
        QTest::addColumn<bool>("active"); // input keeps coming meanwhile
        QTest::addColumn<bool>("mayLock");
        QTest::addColumn<bool>("locked");
        // Rows: a 50 ms interval with no input locks within the 600 ms loop; input every ~20 ms
        // never lets 150 ms pass; a false `mayLock` blocks the lock; 0 means no idle lock.
        QTest::newRow("idle") << 50 << false << true << true;
        QTest::newRow("in use") << 150 << true << true << false;
        QTest::newRow("a dialog is open") << 50 << false << false << false;
        QTest::newRow("never") << 0 << false << true << false;
    }
    void idleLocksOnlyWhenNothingHappens()
    {
        QFETCH(int, intervalMs);
        QFETCH(bool, active);
        QFETCH(bool, mayLock);
        QFETCH(bool, locked);
        encryptedFolder();
        m_prompts.setNextPassword(kPassword);
        QVERIFY(start());
        m_vault->setMayLockNow([mayLock] { return mayLock; });
        m_vault->setIdleInterval(std::chrono::milliseconds(intervalMs));
        QElapsedTimer clock;
        clock.start();
        // `qWait` runs the event loop, so the idle timer can fire during the 600 ms.
        while (clock.elapsed() < 600) {
            QTest::qWait(20);
            if (active)
                m_vault->noteActivity();
        }
        QCOMPARE(m_vault->isLocked(), locked);
        // Locked when idle, the prompt asks at once (and was cancelled here).
        QCOMPARE(m_prompts.asked.size(), locked ? 2 : 1);
    }

    void turnOnSealsEveryPageAfterTheRecoveryKeyWasShown()
    {
        QVERIFY(test::savePage(m_folder, dailydiary, kToday.addDays(-1), {{QPoint(1, 3), QString::fromLatin1(kGym)}}));
        QVERIFY(start());
        // Typed but unsaved, so `turnOn` must ask to save it first (answered yes below).
        typeOnPage(QString::fromLatin1(kSecret));
        m_messages.setNextAnswer(mrYes); // the page on show is saved first
        // No current password and kPassword as the new one, matching the (old, new) pairs
        // `changePassword` uses.
        m_prompts.setNextPassword({}, kPassword);
        QSignalSpy encrypted(m_vault.get(), &VaultSession::encryptionChanged);
        QVERIFY(m_vault->turnOn());
        QCOMPARE(m_prompts.asked.size(), 1);
        QCOMPARE(m_prompts.asked.first().ask, Ask::NewPassword);
        QCOMPARE(m_prompts.recoveryKeys.size(), 1);
        // Two page files were sealed: yesterday's saved page and today's, saved at the prompt.
        QCOMPARE(m_prompts.lastTotal, 2);
        QCOMPARE(m_prompts.progressOpen, 0);
        QCOMPARE(m_prompts.busy, 0);
        QVERIFY(m_vault->isEncrypted() && !m_vault->isLocked());
        QVERIFY(!encrypted.isEmpty() && encrypted.last().first().toBool());
        QVERIFY(!test::anyFileHolds(m_folder, kSecret));
        QVERIFY(!test::anyFileHolds(m_folder, kGym));
        QVERIFY(!m_vault->hasPlainPages());
        // The page on show came back from its sealed file.
        QCOMPARE(m_session->grid().text(1, 4), QString::fromLatin1(kSecret));
        QVERIFY(!m_session->grid().isModified());
        // The recovery key shown opens the folder.
        Keychain::lockAll();
        // Unlocks with the key handed to the prompts alone, proving the key shown is the one that
        // opens the folder.
        QCOMPARE(FolderEncryption(m_folder).unlock(m_prompts.recoveryKeys.first()).outcome,
                 FolderEncryption::Outcome::Done);
    }

    void cancelledTurnOnKeepsTheKeyringAndFinishesLater()
    {
        // Four plain pages, today and the three days before, so a cancel partway leaves some
        // unsealed.
        for (int day = 0; day < 4; ++day)
            QVERIFY(test::savePage(m_folder, dailydiary, kToday.addDays(-day),
                                   {{QPoint(1, 3), QString::fromLatin1(kGym)}}));
        QVERIFY(start());
        m_prompts.setNextPassword({}, kPassword);
        // The scripted cancel stops `turnOn` partway through; -1 below switches it off.
        m_prompts.cancelAfter = 2;
        QVERIFY(!m_vault->turnOn());
        QCOMPARE(m_messages.texts().size(), 1);
        QVERIFY2(m_messages.texts().first().contains(QLatin1String("Options")), qPrintable(m_messages.texts().first()));
        // The keyring stays after the cancel, and the folder counts as encrypted while plain pages
        // remain.
        QVERIFY(Keyring::existsIn(m_folder));
        QVERIFY(m_vault->isEncrypted());
        QVERIFY(m_vault->hasPlainPages());
        QCOMPARE(m_prompts.progressOpen, 0);
        // Again: the folder's password, no new one and no new recovery key.
        m_prompts.cancelAfter = -1;
        m_prompts.setNextPassword(QStringLiteral("guess"));
        m_prompts.setNextPassword(kPassword);
        QVERIFY(m_vault->turnOn());
        // The second prompt asks for the existing password to finish, and the third repeats it
        // with the wrong-password error.
        QCOMPARE(m_prompts.asked.at(1).ask, Ask::FinishTurnOn);
        QCOMPARE(m_prompts.asked.at(2).error, msgWrongPassword());
        // Still the one recovery key from the first attempt; finishing makes no new one.
        QCOMPARE(m_prompts.recoveryKeys.size(), 1);
        QVERIFY(!m_vault->hasPlainPages());
        QVERIFY(!test::anyFileHolds(m_folder, kGym));
    }

    void turnOnCancelledAtThePasswordChangesNothing()
    {
        QVERIFY(test::savePage(m_folder, dailydiary, kToday, {{QPoint(1, 3), QString::fromLatin1(kGym)}}));
        QVERIFY(start());
        m_prompts.setNextCancel();
        QVERIFY(!m_vault->turnOn());
        QVERIFY(!Keyring::existsIn(m_folder));
        QVERIFY(m_prompts.recoveryKeys.isEmpty());
        // kGym is still readable in plain text: nothing was sealed.
        QVERIFY(test::anyFileHolds(m_folder, kGym));
    }

    void turnOffDecryptsEveryPageWithTheRightPassword()
    {
        encryptedFolder();
        m_prompts.setNextPassword(kPassword);
        QVERIFY(start());
        m_prompts.setNextPassword(QStringLiteral("guess"));
        m_prompts.setNextPassword(kPassword);
        QVERIFY(m_vault->turnOff());
        // One error per prompt: the start prompt, the first `turnOff` prompt, then the retry after
        // "guess".
        QCOMPARE(m_prompts.errors(), (QStringList{"", "", msgWrongPassword()}));
        QVERIFY(!Keyring::existsIn(m_folder));
        QVERIFY(!m_vault->isEncrypted());
        QVERIFY(test::anyFileHolds(m_folder, kSecret));
        QCOMPARE(m_session->grid().text(1, 3), QString::fromLatin1(kSecret));
        // Saved plain from now on.
        typeOnPage(QStringLiteral("plain now"));
        QVERIFY(m_session->save());
        QVERIFY(test::anyFileHolds(m_folder, "plain now"));
    }

    void changePasswordSealsOnlyTheKeyringAnew()
    {
        encryptedFolder();
        m_prompts.setNextPassword(kPassword);
        QVERIFY(start());
        // The page bytes before the change, to show afterwards that page files are left alone.
        const QByteArray page = test::readFile(diaryFile());
        m_prompts.setNextPassword(QStringLiteral("guess"), QStringLiteral("new secret words"));
        // Both pairs give the new password; the first fails on its wrong current one, so its retry
        // carries the error.
        m_prompts.setNextPassword(kPassword, QStringLiteral("new secret words"));
        QVERIFY(m_vault->changePassword());
        QCOMPARE(m_prompts.asked.last().ask, Ask::ChangePassword);
        QCOMPARE(m_prompts.asked.last().error, msgWrongPassword());
        QCOMPARE(test::readFile(diaryFile()), page);
        Keychain::lockAll();
        // After the change the old password no longer opens the keyring.
        QCOMPARE(FolderEncryption(m_folder).unlock(kPassword).outcome, FolderEncryption::Outcome::WrongPassword);
        QCOMPARE(FolderEncryption(m_folder).unlock(QStringLiteral("new secret words")).outcome,
                 FolderEncryption::Outcome::Done);
    }

    void unreadablePageFileIsNotSavedOverWithoutAsking_data()
    {
        QTest::addColumn<bool>("encrypted");
        QTest::addColumn<bool>("yes");
        QTest::newRow("damaged sealed page, kept") << true << false;
        QTest::newRow("damaged sealed page, replaced") << true << true;
        QTest::newRow("not a plan file, kept") << false << false;
    }
    void unreadablePageFileIsNotSavedOverWithoutAsking()
    {
        QFETCH(bool, encrypted);
        QFETCH(bool, yes);
        if (encrypted) {
            encryptedFolder();
            QByteArray sealed = test::readFile(diaryFile());
            // A letter in the middle of the first sealed part.
            const qsizetype at = sealed.indexOf('\n') + 20;
            sealed[at] = sealed[at] == 'A' ? 'B' : 'A';
            QVERIFY(test::writeFile(diaryFile(), sealed));
            m_prompts.setNextPassword(kPassword);
        } else {
            // A file in the diary's place whose content is not a readable page.
            QVERIFY(test::writeFile(diaryFile(), "DL\r\nnot really a page"));
        }
        const QByteArray before = test::readFile(diaryFile());
        // Start still succeeds and shows the diary's path, though its content could not be read.
        QVERIFY(start());
        QCOMPARE(m_session->page().currentfile, diaryFile());
        m_messages.clear();
        typeOnPage(QStringLiteral("typed after the failure"));
        // The bool is passed as the answer to the overwrite question.
        m_messages.setNextAnswer(yes);
        QCOMPARE(m_session->save(), yes);
        // The question shown is the overwrite warning, with the file's path as its detail.
        QCOMPARE(m_messages.texts().first(), Session::saveOverUnreadFileText());
        QCOMPARE(m_messages.shown().first().detail, diaryFile());
        // The file is unchanged unless the overwrite was accepted.
        QCOMPARE(test::readFile(diaryFile()) == before, !yes);
        // Once saved over, the file is the page's own again: no more questions.
        if (yes) {
            m_messages.clear();
            typeOnPage(QStringLiteral("and again"));
            QVERIFY(m_session->save());
            QVERIFY(m_messages.texts().isEmpty());
        }
    }
};

// Runs the tests under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestVaultSession)
#include "tst_vaultsession.moc"
