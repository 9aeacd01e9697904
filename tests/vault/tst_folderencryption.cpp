// Turning a plan folder's encryption on and off, and what reads its pages.
#include "vaultfixture.h"

#include <pages/pagegrid.h>
#include <pages/planfile.h>
#include <planner/filenaming.h>
#include <search/filesearch.h>
#include <search/findsnippet.h>
#include <support/pagehelpers.h>
#include <support/testenv.h>
#include <vault/pagefiles.h>

#include <QtTest>

using namespace dayloom;

namespace {

// A fixed date, so MakeFname names the same three page files in fillFolder and in every test.
const QDate kDay(2026, 12, 14);
const QString kPassword = QStringLiteral("Quiet river, 7 old maps");

// Every file under the folder with its bytes.
QMap<QString, QByteArray> snapshot(const QString &folder)
{
    // Keys are paths relative to folder, with hidden files and subfolders included. Comparing two
    // snapshots therefore catches any changed, added or removed file, the keyring among them.
    QMap<QString, QByteArray> files;
    QDirIterator walk(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        files.insert(QDir(folder).relativeFilePath(path), test::readFile(path));
    }
    return files;
}

// Runs one full search of folder and its subfolders and returns how many hits the callback
// received. stop is never set, so the run goes to its end. When sealed is given, it receives the
// search's sealedCount afterwards.
qint64 findCount(const QString &folder, const QString &word, qint64 *sealed = nullptr, bool ignoreAccents = false)
{
    tfilesearchsettings settings;
    settings.ignoreaccents = ignoreAccents;
    settings.pathname = folder;
    settings.strtofind = word;
    settings.dosubfolders = true;
    FileSearch search(settings);
    std::atomic_bool stop{false};
    qint64 hits = 0;
    search.run(stop, [&](const FileSearchHit &) { ++hits; });
    if (sealed)
        *sealed = search.sealedCount();
    return hits;
}

} // namespace

// Each test starts from a fresh environment holding the same files from fillFolder. It turns
// encryption on with kPassword, then checks the disk, the keychain, and what readers, search and
// writers make of the pages.
class FolderEncryptionTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void onAndOffGiveEveryPageBackByteForByte();
    void aWrongPasswordChangesNothing();
    void aNewPasswordRewritesNoPage();
    void aStoppedRunIsFinishedByTheNextOne();
    void pagesAreReadAndSearchedWhileUnlocked();
    void savesInAnEncryptedFolderAreSealed();

private:
    void fillFolder();
    std::unique_ptr<test::TestEnvironment> m_env;
    QString m_folder;
};

void FolderEncryptionTest::init()
{
    m_env = std::make_unique<test::TestEnvironment>();
    m_folder = m_env->planFolder();
    fillFolder();
}

void FolderEncryptionTest::cleanup()
{
    // Forgets the folder's key before the environment is dropped, so no unlocked state reaches the
    // next test.
    Keychain::forget(m_folder);
    m_env.reset();
}

void FolderEncryptionTest::fillFolder()
{
    // Three pages of different kinds, each with one filled cell. cards.txt is a byte copy of the
    // daily page and is sealed with the others, which is why turnOn reports four changed files.
    QVERIFY(test::savePage(m_folder, dailydiary, kDay, {{{1, 10}, QStringLiteral("Dentist at 14:30")}}));
    QVERIFY(test::savePage(m_folder, weeklydiary, kDay, {{{0, 2}, QStringLiteral("Renew passport")}}));
    QVERIFY(test::savePage(m_folder, yearplanner, kDay, {{{1, 2}, QStringLiteral("Zoë's wedding")}}));
    QVERIFY(test::writeFile(m_folder + QStringLiteral("/cards.txt"),
                            test::readFile(MakeFname(m_folder, dailydiary, kDay))));
    // Not plan files, and a sync tool's own hidden folder: left alone.
    QVERIFY(test::writeFile(m_folder + QStringLiteral("/notes.txt"), "Dentist: a note of my own\r\n"));
    QVERIFY(test::writeFile(m_folder + QStringLiteral("/.stversions/old.txt"),
                            test::readFile(MakeFname(m_folder, dailydiary, kDay))));
}

void FolderEncryptionTest::onAndOffGiveEveryPageBackByteForByte()
{
    const auto before = snapshot(m_folder);
    FolderEncryption folder(m_folder);
    QList<int> steps;
    // The callback receives done from 0 to 4 and the run goes on while it returns true. Returning
    // total == 4 therefore both lets the run finish and checks the total, while steps records each
    // done value.
    const auto on = folder.turnOn(kPassword, test::fastLimits(), [&](int done, int total) {
        steps.append(done);
        return total == 4;
    });
    QCOMPARE(int(on.outcome), int(FolderEncryption::Outcome::Done));
    QCOMPARE(on.changed, 4);
    QCOMPARE(steps, QList<int>({0, 1, 2, 3, 4}));
    QVERIFY(!on.recoveryKey.isEmpty());
    QVERIFY(Keyring::existsIn(m_folder));

    // No word of a page is left on disk but in the files that are no pages.
    const auto sealed = snapshot(m_folder);
    // Every file whose relative path starts with one of the three page prefixes must now be
    // sealed.
    for (const QString &page : {QStringLiteral("daily"), QStringLiteral("weekly"), QStringLiteral("yearly")}) {
        for (auto it = sealed.begin(); it != sealed.end(); ++it) {
            if (it.key().startsWith(page))
                QVERIFY2(isEncryptedPage(it.value()), qPrintable(it.key()));
        }
    }
    QCOMPARE(sealed.value(QStringLiteral("notes.txt")), before.value(QStringLiteral("notes.txt")));
    QCOMPARE(sealed.value(QStringLiteral(".stversions/old.txt")), before.value(QStringLiteral(".stversions/old.txt")));
    // Every file but the hidden ones and notes.txt, cards.txt included, must now lack both words.
    for (auto it = sealed.begin(); it != sealed.end(); ++it) {
        if (!it.key().startsWith(QLatin1Char('.')) && it.key() != QStringLiteral("notes.txt")) {
            QVERIFY2(!it.value().contains("Dentist") && !it.value().contains("passport"), qPrintable(it.key()));
        }
    }

    // The recovery key opens the folder as well as the password does.
    Keychain::lockAll();
    // After lockAll the key can only come from the recovery key. turnOff with the password must
    // then remove the keyring and leave every byte as it was at the start.
    QCOMPARE(int(folder.unlock(on.recoveryKey).outcome), int(FolderEncryption::Outcome::Done));
    const auto off = FolderEncryption(m_folder).turnOff(kPassword);
    QCOMPARE(int(off.outcome), int(FolderEncryption::Outcome::Done));
    QVERIFY(!Keyring::existsIn(m_folder));
    QCOMPARE(snapshot(m_folder), before);
}

void FolderEncryptionTest::aWrongPasswordChangesNothing()
{
    FolderEncryption folder(m_folder);
    QCOMPARE(int(folder.turnOn(kPassword, test::fastLimits()).outcome), int(FolderEncryption::Outcome::Done));
    Keychain::lockAll();
    const auto sealed = snapshot(m_folder);
    // With the folder sealed and locked, each call must answer WrongPassword and touch no file.
    // This includes turnOn on a folder that is already encrypted, which checks the password
    // against the existing keyring.
    QCOMPARE(int(folder.turnOff(QStringLiteral("guess")).outcome), int(FolderEncryption::Outcome::WrongPassword));
    QCOMPARE(int(folder.changePassword(QStringLiteral("guess"), QStringLiteral("new"), test::fastLimits()).outcome),
             int(FolderEncryption::Outcome::WrongPassword));
    QCOMPARE(int(folder.turnOn(QStringLiteral("guess"), test::fastLimits()).outcome),
             int(FolderEncryption::Outcome::WrongPassword));
    QCOMPARE(snapshot(m_folder), sealed);
    QVERIFY(Keychain::stateOf(m_folder).locked());

    // A keyring changed outside the program is named as damaged, not as a wrong password.
    QByteArray keyring = test::readFile(Keyring::pathIn(m_folder));
    // Depends on fastLimits writing an ops limit of 2 into the keyring text. The replace is only a
    // change if that exact text is present.
    keyring.replace("ops-limit: 2", "ops-limit: 3");
    QVERIFY(test::writeFile(Keyring::pathIn(m_folder), keyring));
    QCOMPARE(int(folder.unlock(kPassword).outcome), int(FolderEncryption::Outcome::KeyringDamaged));
}

void FolderEncryptionTest::aNewPasswordRewritesNoPage()
{
    FolderEncryption folder(m_folder);
    const auto on = folder.turnOn(kPassword, test::fastLimits());
    // Not const, because take removes the keyring entry before the rest is compared.
    auto before = snapshot(m_folder);
    const QString daily = MakeFname(m_folder, dailydiary, kDay);
    const QDateTime written = QFileInfo(daily).lastModified();
    QCOMPARE(int(folder.changePassword(kPassword, QStringLiteral("new one"), test::fastLimits()).outcome),
             int(FolderEncryption::Outcome::Done));
    auto after = snapshot(m_folder);
    // The keyring's bytes must differ after the change. Once both keyring entries are taken out,
    // every other file must match byte for byte, and the daily page's modification time must not
    // move.
    QVERIFY(after.take(QLatin1String(kKeyringFileName)) != before.take(QLatin1String(kKeyringFileName)));
    QCOMPARE(after, before);
    QCOMPARE(QFileInfo(daily).lastModified(), written);
    Keychain::lockAll();
    QCOMPARE(int(folder.unlock(kPassword).outcome), int(FolderEncryption::Outcome::WrongPassword));
    QCOMPARE(int(folder.unlock(QStringLiteral("new one")).outcome), int(FolderEncryption::Outcome::Done));
    // The recovery key from turnOn still opens the folder after the password change, since the
    // folder key itself is kept.
    QCOMPARE(int(folder.unlock(on.recoveryKey).outcome), int(FolderEncryption::Outcome::Done));
}

void FolderEncryptionTest::aStoppedRunIsFinishedByTheNextOne()
{
    const auto before = snapshot(m_folder);
    FolderEncryption folder(m_folder);
    // The callback returns false when done reaches 2, so two files are sealed and the run reports
    // Cancelled.
    const auto stopped = folder.turnOn(kPassword, test::fastLimits(), [](int done, int) { return done < 2; });
    QCOMPARE(int(stopped.outcome), int(FolderEncryption::Outcome::Cancelled));
    QCOMPARE(stopped.changed, 2);
    // Half done: the plain pages read as before, the sealed ones while unlocked.
    for (const QString &page : folder.pageFiles())
        QVERIFY2(readPageBytes(page).status == PageRead::Ok, qPrintable(page));
    Keychain::lockAll();
    // Locked again, so this run must unlock through the existing keyring and seal the two files
    // left. It produces no new recovery key.
    const auto finished = folder.turnOn(kPassword, test::fastLimits());
    QCOMPARE(int(finished.outcome), int(FolderEncryption::Outcome::Done));
    QCOMPARE(finished.changed, 2);
    QVERIFY(finished.recoveryKey.isEmpty()); // the keyring of the first run stays
    for (const QString &page : folder.pageFiles())
        QVERIFY(isEncryptedPage(test::readFile(page)));

    // Turning it off, stopped half way, is finished the same way.
    QCOMPARE(int(folder.turnOff(kPassword, [](int done, int) { return done < 3; }).outcome),
             int(FolderEncryption::Outcome::Cancelled));
    // The callback stops the run when done reaches 3. The keyring stays as long as any page is
    // still sealed.
    QVERIFY(Keyring::existsIn(m_folder));
    QCOMPARE(int(folder.turnOff(kPassword).outcome), int(FolderEncryption::Outcome::Done));
    // The finished turnOff removes the keyring, so the folder matches the very first snapshot.
    QCOMPARE(snapshot(m_folder), before);
}

void FolderEncryptionTest::pagesAreReadAndSearchedWhileUnlocked()
{
    FolderEncryption folder(m_folder);
    QCOMPARE(int(folder.turnOn(kPassword, test::fastLimits()).outcome), int(FolderEncryption::Outcome::Done));
    const QString daily = MakeFname(m_folder, dailydiary, kDay);
    // savedText reads the cell back through the sealed page, and ReadPlanKind still finds its
    // kind.
    QCOMPARE(test::savedText(daily, 1, 10), QStringLiteral("Dentist at 14:30"));
    QCOMPARE(ReadPlanKind(daily), int(dailydiary));
    // Found in memory, on the search threads, accents folded or not.
    QCOMPARE(findCount(m_folder, QStringLiteral("dentist")), 3); // two pages and the note
    // With ignoreAccents, "zoe" matches the stored "Zoë" on the yearly page; without it the word
    // must be written with the accent.
    QCOMPARE(findCount(m_folder, QStringLiteral("zoe"), nullptr, true), 1);
    QCOMPARE(findCount(m_folder, QStringLiteral("Zoë")), 1);
    // The hit's line, in a cell or (the kind's name) in the file's own lines.
    QCOMPARE(findSnippet(daily, TextFinder(QStringLiteral("dentist"), false)).text, QStringLiteral("Dentist at 14:30"));
    QCOMPARE(findSnippet(daily, TextFinder(QStringLiteral("dailydiary"), false)).text, QStringLiteral("dailydiary"));

    // Locked: the pages are counted as not searched, and read as locked.
    Keychain::lockAll();
    qint64 sealed = 0;
    // Locked, only notes.txt can be searched, and the four sealed files go into the sealed count
    // instead.
    QCOMPARE(findCount(m_folder, QStringLiteral("dentist"), &sealed), 1);
    QCOMPARE(sealed, 4);
    PlanFileReader reader;
    QCOMPARE(int(reader.open(daily)), int(PlanFileReader::Locked));

    // A page of another folder's key, put into this unlocked folder, is damaged.
    QCOMPARE(int(folder.unlock(kPassword).outcome), int(FolderEncryption::Outcome::Done));
    // other has its own fixed id and a random key, and notes.txt's bytes are sealed with it in
    // place of the daily page. decryptPage on its own calls such a page Locked, but the reader of
    // an unlocked folder reports Damaged.
    const VaultKey other{QByteArray("ffeeddccbbaa99887766554433221100"), SecretKey::random()};
    QVERIFY(test::writeFile(daily, encryptPage(test::readFile(m_folder + QStringLiteral("/notes.txt")), other)));
    QCOMPARE(int(reader.open(daily)), int(PlanFileReader::Damaged));
    QByteArray flipped = test::readFile(MakeFname(m_folder, yearplanner, kDay));
    // Swapping between 'A' and 'B' always changes the byte and keeps it a base64 letter. The
    // damage must be caught when the page is opened.
    flipped[flipped.size() - 10] = flipped[flipped.size() - 10] == 'A' ? 'B' : 'A';
    QVERIFY(test::writeFile(MakeFname(m_folder, yearplanner, kDay), flipped));
    PlanFileReader yearly;
    QCOMPARE(int(yearly.open(MakeFname(m_folder, yearplanner, kDay))), int(PlanFileReader::Damaged));
}

void FolderEncryptionTest::savesInAnEncryptedFolderAreSealed()
{
    FolderEncryption folder(m_folder);
    QCOMPARE(int(folder.turnOn(kPassword, test::fastLimits()).outcome), int(FolderEncryption::Outcome::Done));
    const QString daily = MakeFname(m_folder, dailydiary, kDay);
    // plain is the page as read through the key; onDisk is its sealed form.
    const QByteArray plain = readPageBytes(daily).bytes;
    const QByteArray onDisk = test::readFile(daily);

    // The same page saved again is not rewritten: a sync tool sees nothing new.
    QByteArray written;
    // written receives the bytes meant for disk. Sealing always gives new bytes, so equality here
    // shows that an unchanged page keeps its old sealed bytes.
    QVERIFY(writePageBytes(daily, plain, WriteMode::Replace, &written).ok());
    QCOMPARE(written, onDisk);
    QCOMPARE(test::readFile(daily), onDisk);

    QByteArray changed = plain;
    changed.replace("Dentist", "Optician");
    // Changed text is sealed afresh: the file equals written and reads back as the changed bytes.
    QVERIFY(writePageBytes(daily, changed, WriteMode::Replace, &written).ok());
    QVERIFY(isEncryptedPage(test::readFile(daily)));
    QCOMPARE(test::readFile(daily), written);
    QCOMPARE(readPageBytes(daily).bytes, changed);

    // Outside the folder a page is written as it is.
    const QString outside = m_env->home() + QStringLiteral("/elsewhere.txt");
    // A path outside the plan folder gets the plain bytes as given.
    QVERIFY(writePageBytes(outside, plain).ok());
    QCOMPARE(test::readFile(outside), plain);

    // Locked, nothing is written, least of all the plain page.
    Keychain::lockAll();
    // Locked, the write is refused with msgFolderLocked, and the file still holds the last sealed
    // bytes.
    const WriteResult refused = writePageBytes(daily, plain);
    QVERIFY(!refused.ok());
    QCOMPARE(refused.reason, msgFolderLocked());
    QCOMPARE(test::readFile(daily), written);

    // A folder this program never unlocked, where another computer turned
    // encryption on: its keyring arrived, so no page is written there plain.
    Keychain::forget(m_folder);
    const QString weekly = MakeFname(m_folder, weeklydiary, kDay);
    const QByteArray sealedWeek = test::readFile(weekly);
    // With the keychain holding nothing for the folder but the keyring present, both replacing a
    // sealed page and creating a new file fail, and budget.txt is never created.
    QVERIFY(!writePageBytes(weekly, plain).ok());
    QVERIFY(!writePageBytes(m_folder + QStringLiteral("/budget.txt"), plain, WriteMode::CreateNew).ok());
    QCOMPARE(test::readFile(weekly), sealedWeek);
    QVERIFY(!QFileInfo::exists(m_folder + QStringLiteral("/budget.txt")));
    QVERIFY(Keychain::stateOf(weekly).locked());
}

QTEST_GUILESS_MAIN(FolderEncryptionTest)
#include "tst_folderencryption.moc"
