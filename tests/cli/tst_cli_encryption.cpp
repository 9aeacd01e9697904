// dayloom-cli on an encrypted plan folder: encrypt, decrypt and
// change-password, and show, find and export with the password on stdin.
// The real executable on a temporary plan folder; keys derived with the
// interactive limits so the runs stay quick.
#include <pages/pagegrid.h>
#include <pages/pagelayout.h>
#include <pages/planfile.h>
#include <planner/filenaming.h>
#include <support/clirun.h>
#include <support/pagehelpers.h>
#include <support/smallfilesystem.h>
#include <support/testenv.h>
#include <vault/keyring.h>
#include <vault/pagecipher.h>

#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>

using namespace dayloom;

using Run = test::CliRun;

namespace {

const QString kPassword = QStringLiteral("correct horse");
// Appended to every encrypt and change-password command, that is, to every command that derives a
// key.
const QStringList kFast{QStringLiteral("--strength"), QStringLiteral("interactive")};

// Every file under a folder by its relative path, with its bytes; the keyring
// and the temporary files of an interrupted write left out.
QMap<QString, QByteArray> pageSnapshot(const QString &folder)
{
    // QDir::Hidden and QDir::System are included so hidden files and dangling links are listed
    // too.
    QMap<QString, QByteArray> files;
    QDirIterator walk(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        const QString name = walk.fileName();
        // The keyring and the ".dayloom-" temporary files are left out, so snapshots compare page
        // contents only.
        if (name == QLatin1String(kKeyringFileName) || name.startsWith(QLatin1String(".dayloom-")))
            continue;
        // A link is recorded as "-> " and its target, not as the target's bytes, so a link
        // replaced by a file, or a file written through the link, shows up as a difference.
        files.insert(QDir(folder).relativeFilePath(path),
                     QFileInfo(path).isSymLink() ? "-> " + QFileInfo(path).symLinkTarget().toUtf8()
                                                 : test::readFile(path));
    }
    return files;
}

// Relative path to last-modified time, used to show that no file was rewritten even with the same
// bytes. Without QDir::System, dangling links are not listed.
QMap<QString, QDateTime> modificationTimes(const QString &folder)
{
    QMap<QString, QDateTime> times;
    QDirIterator walk(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        times.insert(QDir(folder).relativeFilePath(path), QFileInfo(path).lastModified());
    }
    return times;
}

// An undated page under a name of its own.
bool saveUndated(const QString &path, tplantype kind, const QString &text)
{
    // The page is laid out with a date, but written under the caller's name rather than a dated
    // one from MakeFname.
    PageGrid grid;
    LayoutOptions options;
    layOutKind(grid, kind, QDate(2024, 3, 13), options);
    const QPoint cell = test::editableCell(grid);
    grid.setText(cell.x(), cell.y(), text);
    return test::writeFile(path, serializePlan(grid, kind, false));
}

// The folder's key, opened from its keyring with the password.
VaultKey folderKey(const QString &folder, const QString &password)
{
    // A keyring that cannot be read or a password that does not unlock it gives a default
    // VaultKey, which callers test with isValid.
    Keyring keyring;
    VaultKey key;
    if (Keyring::read(folder, keyring) != Keyring::Status::Ok || keyring.unlock(password, key) != Keyring::Unlock::Ok)
        return {};
    return key;
}

// Flips one bit of the sealed bytes of an encrypted page, its lines and
// base64 kept well formed, so only the authentication can tell.
QByteArray flipSealedBit(const QByteArray &page)
{
    // The first line is kept as it is; the base64 after it is decoded with every CR and LF taken
    // out.
    const qsizetype split = page.indexOf('\n') + 1;
    QByteArray sealed = QByteArray::fromBase64(page.mid(split).replace("\r", "").replace("\n", ""));
    // Flips bit 0x08 of the middle byte: with 100 sealed bytes, byte 50 changes.
    sealed[sealed.size() / 2] = char(sealed[sealed.size() / 2] ^ 0x08);
    QByteArray body = sealed.toBase64();
    QByteArray lines;
    // Re-encodes the bytes in lines of 76 characters, each ended by LF.
    for (qsizetype at = 0; at < body.size(); at += 76)
        lines += body.mid(at, 76) + '\n';
    return page.left(split) + lines;
}

} // namespace

// Each slot starts from writeEveryKind's folder and runs the executable with input on its standard
// input, checking both the output and the bytes on disk before and after.
class TestCliEncryption : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;
    // Set by writeEveryKind and read to show that encryption leaves the link's target alone.
    QString m_outside; // a file outside the plan folder that a link in it points to

    QString plans() const { return m_env.planFolder(); }
    // The standard file name of the 2024-03-13 daily page.
    QString diary() const { return MakeFname(plans(), dailydiary, QDate(2024, 3, 13)); }

    // A QProcess of its own, so the test can write to the program's standard input. The plan
    // folder is always prepended to the arguments.
    Run cli(const QStringList &args, const QByteArray &input = {})
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // A UTF-8 locale, matching the UTF-8 decoding of both output streams below.
        env.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
        // Without QT_QPA_PLATFORM and DISPLAY in its environment, the program runs with no display
        // set.
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.remove(QStringLiteral("DISPLAY"));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(DAYLOOM_CLI_PATH), QStringList{"--plan-folder", plans()} + args);
        process.write(input);
        // Closing the write channel gives the program end of file after the lines given.
        process.closeWriteChannel();
        // After 60 seconds without an exit, a default CliRun is returned.
        if (!process.waitForFinished(60000))
            return {};
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    Run encrypt(const QString &password = kPassword)
    {
        // The password followed by one LF.
        return cli(QStringList{"encrypt", "--password-stdin"} + kFast, password.toUtf8() + '\n');
    }

    // Every dated kind, undated pages in the folder and in a sub-folder, a
    // UTF-8 page, a page of several sealed parts, a text file that is no page
    // and a link to a page outside the folder.
    void writeEveryKind()
    {
        test::removeFolder(plans());
        QDir().mkpath(plans());
        const QDate day(2024, 3, 13);
        // Each weekly, quarterly and yearly kind gets its own kind name in an editable cell.
        for (tplantype kind : {weeklydiary, weeklyschedule, quarterlyplanner, yearplanner}) {
            PageGrid grid;
            layOutKind(grid, kind, day, LayoutOptions());
            QVERIFY(test::savePage(plans(), kind, day, {{test::editableCell(grid), planName(kind)}}));
        }
        // "zyzzogeton" is the word the find tests search for: only this page holds it.
        QVERIFY(test::savePage(plans(), dailydiary, day, {{QPoint(1, 3), QStringLiteral("Dentist zyzzogeton")}}));
        // 200,000 characters of notes make the page span several sealed parts.
        QVERIFY(test::savePage(plans(), dailydiary, day.addDays(1),
                               {{QPoint(1, 3), QStringLiteral("Café ✓ 日本")},
                                {QPoint(0, 30), QString(200'000, QLatin1Char('n'))}}));
        // With the four period pages and the two days, these two undated pages make the 8 pages
        // that encrypt and decrypt count. readme.txt and the link are not counted.
        QVERIFY(saveUndated(plans() + "/Shopping.txt", shoppinglist, QStringLiteral("Milk")));
        QVERIFY(saveUndated(plans() + "/projects/To do.txt", todolist, QStringLiteral("Paint the shed")));
        QVERIFY(test::writeFile(plans() + "/readme.txt", "Not a page\n"));
        m_outside = m_env.home() + "/elsewhere/dailydiary 2024-01-01.txt";
        QVERIFY(test::writeFile(m_outside, "DL\r\n\r\ndailydiary\r\n1.33\r\n"));
        QVERIFY(QFile::link(m_outside, plans() + "/daily/dailydiary 2024-01-01.txt"));
    }

    // Full paths of the snapshot's files, without readme.txt and links: the pages encryption is
    // expected to seal.
    QStringList pagePaths() const
    {
        QStringList pages;
        for (const QString &name : pageSnapshot(plans()).keys())
            if (name != QLatin1String("readme.txt") && !QFileInfo(plans() + '/' + name).isSymLink())
                pages << plans() + '/' + name;
        return pages;
    }

public:
    // QtTest calls initMain once, before the application object and before any slot.
    static void initMain() { test::enterPrivateMountNamespace(); }

private slots:
    // Rebuilds the whole folder before each test, so an encrypted folder never carries over.
    void init() { writeEveryKind(); }

    // The recovery key opens the folder as the password does.
    void encryptThenDecryptGivesBackEveryByte_data()
    {
        QTest::addColumn<bool>("withRecoveryKey");
        QTest::newRow("password") << false;
        QTest::newRow("recovery key") << true;
    }
    void encryptThenDecryptGivesBackEveryByte()
    {
        QFETCH(bool, withRecoveryKey);
        const QMap<QString, QByteArray> before = pageSnapshot(plans());
        const QByteArray outside = test::readFile(m_outside);

        const Run on = encrypt();
        QCOMPARE(on.exitCode, 0);
        // The first line is 13 groups of four capital letters or digits joined by hyphens, then
        // the warning, then the count of 8.
        const QRegularExpressionMatch recovery =
            QRegularExpression(QStringLiteral("^Recovery key: ([A-Z0-9]{4}(-[A-Z0-9]{4}){12})\n"
                                              "Keep it somewhere safe: it unlocks the plan folder if the password "
                                              "is forgotten.\nEncrypted 8 pages.\n$"))
                .match(on.out);
        QVERIFY2(recovery.hasMatch(), qPrintable(on.out));
        // The password is never echoed.
        QVERIFY2(!on.err.contains(kPassword), qPrintable(on.err));
        QCOMPARE(on.err, QString()); // no progress: stderr is no terminal
        for (const QString &page : pagePaths()) {
            const QByteArray bytes = test::readFile(page);
            QVERIFY2(isEncryptedPage(bytes), qPrintable(page));
            // None of these plain words may remain in a sealed page's bytes, not even the kind
            // name from the header.
            for (const QByteArray &word : {QByteArray("Dentist"), QByteArray("Milk"), QByteArray("dailydiary")})
                QVERIFY2(!bytes.contains(word), qPrintable(page));
        }
        QCOMPARE(test::readFile(plans() + "/readme.txt"), before.value("readme.txt"));
        QCOMPARE(test::readFile(m_outside), outside);

        // The recovery key is given in lower case, so it must be accepted in any letter case. The
        // line is ended by CRLF.
        const QString opener = withRecoveryKey ? recovery.captured(1).toLower() : kPassword;
        const Run off = cli({"decrypt", "--password-stdin"}, opener.toUtf8() + "\r\n");
        QCOMPARE(off.exitCode, 0);
        QCOMPARE(off.out, QStringLiteral("Decrypted 8 pages.\n"));
        // decrypt removes the keyring, and every other file is back byte for byte.
        QVERIFY(!QFileInfo::exists(Keyring::pathIn(plans())));
        QCOMPARE(pageSnapshot(plans()), before);
    }

    // Only the line end is taken off the line: blanks, tabs and a second
    // carriage return belong to the password.
    void passwordLineLosesOnlyItsLineEnd_data()
    {
        // Exit code 0 when the line gives exactly the password set by encrypt, 1 when it does not.
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("LF") << QByteArray(" two words\t\n") << 0;
        QTest::newRow("CRLF") << QByteArray(" two words\t\r\n") << 0;
        QTest::newRow("no line end") << QByteArray(" two words\t") << 0;
        QTest::newRow("blanks trimmed") << QByteArray("two words\n") << 1;
        // Only the final CRLF goes, so a CR is left at the end of the password and it does not
        // match.
        QTest::newRow("two CRs") << QByteArray(" two words\t\r\r\n") << 1;
        // Only the first line is read; the rest of the input is ignored.
        QTest::newRow("second line ignored") << QByteArray(" two words\t\nmore\n") << 0;
    }
    void passwordLineLosesOnlyItsLineEnd()
    {
        QFETCH(QByteArray, input);
        QFETCH(int, exitCode);
        // The password set here starts with a blank and ends with a tab, and its own line end is
        // CRLF.
        QCOMPARE(cli(QStringList{"encrypt", "--password-stdin"} + kFast, " two words\t\r\n").exitCode, 0);
        const Run show = cli({"show", "dailydiary", "2024-03-13", "--password-stdin"}, input);
        QCOMPARE(show.exitCode, exitCode);
        // The page's text is printed only when the password matched.
        QCOMPARE(show.out.contains(QStringLiteral("Dentist zyzzogeton")), exitCode == 0);
    }

    // A wrong password opens nothing and changes nothing, whatever the command.
    void wrongPasswordChangesNothing_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("input");
        QTest::newRow("decrypt") << QStringList{"decrypt", "--password-stdin"} << QByteArray("wrong\n");
        QTest::newRow("encrypt again") << (QStringList{"encrypt", "--password-stdin"} + kFast)
                                       << QByteArray("wrong\n");
        // change-password reads the old password and then the new one from standard input, one
        // line each, without --password-stdin.
        QTest::newRow("change-password") << (QStringList{"change-password"} + kFast) << QByteArray("wrong\nnew\n");
        QTest::newRow("show") << QStringList{"show", "dailydiary", "2024-03-13", "--password-stdin"}
                              << QByteArray("wrong\n");
        QTest::newRow("find") << QStringList{"find", "Dentist", "--password-stdin"} << QByteArray("wrong\n");
        QTest::newRow("export") << QStringList{"export", "--format", "csv", "--output", "OUT", "--password-stdin"}
                                << QByteArray("wrong\n");
        // An empty line counts as a wrong password, not as a usage error.
        QTest::newRow("empty line") << QStringList{"decrypt", "--password-stdin"} << QByteArray("\n");
    }
    void wrongPasswordChangesNothing()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, input);
        const QString output = m_env.home() + "/export";
        args.replaceInStrings(QStringLiteral("OUT"), output);
        QCOMPARE(encrypt().exitCode, 0);
        const QMap<QString, QByteArray> before = pageSnapshot(plans());
        const QByteArray keyring = test::readFile(Keyring::pathIn(plans()));
        // Modification times are compared as well, so a page rewritten with the same bytes would
        // still show.
        const QMap<QString, QDateTime> times = modificationTimes(plans());

        const Run run = cli(args, input);
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err, QStringLiteral("Wrong password\n"));
        QCOMPARE(run.out, QString());
        QCOMPARE(pageSnapshot(plans()), before);
        QCOMPARE(test::readFile(Keyring::pathIn(plans())), keyring);
        QCOMPARE(modificationTimes(plans()), times);
        QVERIFY(!QFileInfo::exists(output));
    }

    // A page changed outside Dayloom is reported damaged; a damaged keyring
    // is told apart from a wrong password.
    void damagedPageOrKeyringIsReported_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("said");
        const QStringList show{"show", "dailydiary", "2024-03-13", "--password-stdin"};
        const QStringList find{"find", "Dentist", "--password-stdin"};
        const QStringList decrypt{"decrypt", "--password-stdin"};
        const QString page = QStringLiteral("damaged or was changed outside Dayloom");
        const QString keyring = QStringLiteral("The keyring of the plan folder (dayloom.keyring) is damaged");
        // Both kinds of page damage are checked against three commands.
        for (const QString &damage : {QStringLiteral("flipped bit"), QStringLiteral("cut short")}) {
            QTest::addRow("%s, show", qPrintable(damage)) << damage << show << page;
            // find's message differs, so only "damaged" is checked.
            QTest::addRow("%s, find", qPrintable(damage)) << damage << find << "damaged";
            QTest::addRow("%s, decrypt", qPrintable(damage)) << damage << decrypt << page;
        }
        QTest::newRow("keyring, show") << "keyring" << show << keyring;
        QTest::newRow("keyring, decrypt") << "keyring" << decrypt << keyring;
        QTest::newRow("keyring, change-password")
            << "keyring" << QStringList{"change-password", "--strength", "interactive"} << keyring;
    }
    void damagedPageOrKeyringIsReported()
    {
        QFETCH(QString, damage);
        QFETCH(QStringList, args);
        QFETCH(QString, said);
        QCOMPARE(encrypt().exitCode, 0);
        QByteArray sealed = test::readFile(diary());
        if (damage == QLatin1String("flipped bit"))
            sealed = flipSealedBit(sealed);
        else if (damage == QLatin1String("cut short"))
            sealed.chop(sealed.size() - sealed.lastIndexOf('\n', sealed.size() - 2) - 1);
        QVERIFY(test::writeFile(diary(), sealed));
        if (damage == QLatin1String("keyring")) {
            QByteArray keyring = test::readFile(Keyring::pathIn(plans()));
            // indexOf finds "salt: " and adds 8, two characters past the label. That character is
            // swapped: 'A' becomes 'B', anything else becomes 'A'.
            const qsizetype salt = keyring.indexOf("salt: ") + 8;
            keyring[salt] = keyring[salt] == 'A' ? 'B' : 'A';
            QVERIFY(test::writeFile(Keyring::pathIn(plans()), keyring));
        }

        // The first line is the right password. The second is read only by change-password, as its
        // new one.
        const Run run = cli(args, kPassword.toUtf8() + "\nnew password\n");
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(said), qPrintable(run.err));
        // A damaged keyring must not be reported as a wrong password.
        QVERIFY2(!run.err.contains(QStringLiteral("Wrong password")), qPrintable(run.err));
        QCOMPARE(test::readFile(diary()), sealed); // left as it was, never "repaired"
        // The keyring is still in place after the failure.
        QVERIFY(Keyring::existsIn(plans()));
    }

    // Without the password an encrypted page is shown as locked and left out
    // of a search, with a word on how to give it; with it, as a plain page.
    void showFindAndExportWithAndWithoutPassword_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("password");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        const QStringList show{"show", "dailydiary", "2024-03-13"};
        const QStringList find{"find", "zyzzogeton"};
        const QStringList exportCsv{"export", "--format", "json", "--output", "OUT"};
        // Without a password, show fails with exit 1: the locked-page notice, the path, the
        // failure and the hint, in that order.
        QTest::newRow("show") << show << false << 1 << ""
                              << "This page is encrypted. Unlock the plan folder with its password to open it.\n"
                                 "DIARY\nCannot load file.\nGive the password with --password-stdin.\n";
        QTest::newRow("show, password") << show << true << 0 << "Dentist zyzzogeton" << "";
        QTest::newRow("show file") << QStringList{"show", "DIARY"} << false << 1 << ""
                                   << "Give the password with --password-stdin.";
        QTest::newRow("show file, password") << QStringList{"show", "DIARY"} << true << 0 << "Dentist zyzzogeton"
                                             << "";
        // find still succeeds without a password, reports no matches, and counts the 8 pages it
        // could not search.
        QTest::newRow("find") << find << false << 0 << ""
                              << "0 matching files found\n"
                                 "8 encrypted pages not searched; give the password with --password-stdin\n";
        // With the password, the one page holding the word is printed as its path.
        QTest::newRow("find, password") << find << true << 0 << "DIARY\n" << "1 matching file found\n";
        // With snippets, each match adds two tab-separated fields after the path, as in this row.
        QTest::newRow("find --snippets, password")
            << (find + QStringList{"--snippets"}) << true << 0 << "DIARY\t1\tDentist zyzzogeton\n"
            << "1 matching file found\n";
        QTest::newRow("export") << exportCsv << false << 0 << ""
                                << "The plan folder is encrypted: its encrypted pages are left out; give the "
                                   "password with --password-stdin";
        // The export with a password warns that its output file is not encrypted.
        QTest::newRow("export, password")
            << exportCsv << true << 0 << "" << "The export is not encrypted: whoever can read OUT can read these pages.";
    }
    void showFindAndExportWithAndWithoutPassword()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, password);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        const QString output = m_env.home() + "/export.json";
        QFile::remove(output);
        // The DIARY and OUT placeholders become the real page path and export file in the
        // arguments and in both expected texts.
        args.replaceInStrings(QStringLiteral("DIARY"), diary()).replaceInStrings(QStringLiteral("OUT"), output);
        out.replace(QLatin1String("DIARY"), diary());
        err.replace(QLatin1String("DIARY"), diary()).replace(QLatin1String("OUT"), output);
        QCOMPARE(encrypt().exitCode, 0);
        const QMap<QString, QByteArray> sealed = pageSnapshot(plans());

        // Rows with a password add --password-stdin and the password's line; the others give no
        // input.
        const Run run = password ? cli(args + QStringList{"--password-stdin"}, kPassword.toUtf8() + '\n') : cli(args);
        QCOMPARE(run.exitCode, exitCode);
        if (args.first() != QLatin1String("export"))
            QVERIFY2(out.isEmpty() ? run.out.isEmpty() : run.out.contains(out), qPrintable(run.out));
        QVERIFY2(err.isEmpty() ? run.err.isEmpty() : run.err.contains(err), qPrintable(run.err));
        if (args.first() == QLatin1String("export"))
            QCOMPARE(test::readFile(output).contains("zyzzogeton"), password);
        QCOMPARE(pageSnapshot(plans()), sealed); // reading never rewrites a page
    }

    // A new password seals the same key again: the keyring changes, no page
    // file is written (a sync tool has nothing to send but the keyring).
    void changePasswordTouchesOnlyTheKeyring()
    {
        const Run on = encrypt();
        QCOMPARE(on.exitCode, 0);
        // The recovery key is the third blank-separated word of the first line, after "Recovery
        // key:".
        const QString recoveryKey = on.out.section(QLatin1Char('\n'), 0, 0).section(QLatin1Char(' '), 2);
        // Old times, so a rewrite shows even where the clock is coarse.
        for (const QString &page : pagePaths()) {
            QFile file(page);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime(QDate(2020, 1, 1), QTime(12, 0)), QFileDevice::FileModificationTime));
        }
        const QMap<QString, QByteArray> before = pageSnapshot(plans());
        const QMap<QString, QDateTime> times = modificationTimes(plans());
        const QByteArray keyring = test::readFile(Keyring::pathIn(plans()));

        // The old password and then the new one, on two lines.
        const Run change = cli(QStringList{"change-password"} + kFast, kPassword.toUtf8() + "\nbattery staple\n");
        QCOMPARE(change.exitCode, 0);
        QVERIFY(!change.out.contains(QStringLiteral("battery")));
        QCOMPARE(pageSnapshot(plans()), before);
        QMap<QString, QDateTime> after = modificationTimes(plans());
        // take() removes the keyring's entry. Its time may be equal on a coarse clock, so it only
        // must not go back; the page times must match exactly.
        QVERIFY(after.take(kKeyringFileName) >= times.value(kKeyringFileName));
        QMap<QString, QDateTime> pageTimes = times;
        pageTimes.remove(kKeyringFileName);
        QCOMPARE(after, pageTimes);
        QVERIFY(test::readFile(Keyring::pathIn(plans())) != keyring);

        const QStringList show{"show", "dailydiary", "2024-03-13", "--password-stdin"};
        // After the change, the old password is refused while the new one and the unchanged
        // recovery key both open the page.
        QCOMPARE(cli(show, kPassword.toUtf8() + '\n').err, QStringLiteral("Wrong password\n"));
        QCOMPARE(cli(show, "battery staple\n").exitCode, 0);
        QCOMPARE(cli(show, recoveryKey.toUtf8() + '\n').exitCode, 0);
    }

    // What stands where the keyring goes is never written through nor
    // replaced: the pages stay plain and the link's target as it was.
    void encryptRefusesWhatStandsInTheKeyringsPlace_data()
    {
        QTest::addColumn<QString>("occupant");
        QTest::newRow("folder") << "folder";
        QTest::newRow("link to a file") << "link";
        QTest::newRow("dangling link") << "dangling";
        QTest::newRow("empty file") << "empty";
    }
    void encryptRefusesWhatStandsInTheKeyringsPlace()
    {
        QFETCH(QString, occupant);
        // The path where the keyring would be created.
        const QString slot = Keyring::pathIn(plans());
        const QString target = m_env.home() + "/target.txt";
        // With the target removed first, the dangling link's row points at nothing.
        QFile::remove(target);
        // A folder, an empty file, a link to a file or a dangling link stands in the keyring's
        // place.
        if (occupant == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(slot));
        else if (occupant == QLatin1String("empty"))
            QVERIFY(test::writeFile(slot, ""));
        else {
            if (occupant == QLatin1String("link"))
                QVERIFY(test::writeFile(target, "mine\n"));
            QVERIFY(QFile::link(target, slot));
        }
        const QMap<QString, QByteArray> before = pageSnapshot(plans());

        const Run run = encrypt();
        QCOMPARE(run.exitCode, 1);
        // The refusal names the keyring, and no recovery key is printed because nothing was set
        // up.
        QVERIFY2(run.err.contains(QStringLiteral("keyring")), qPrintable(run.err));
        QVERIFY(!run.out.contains(QStringLiteral("Recovery key")));
        QCOMPARE(pageSnapshot(plans()), before);
        if (occupant == QLatin1String("link"))
            QCOMPARE(test::readFile(target), QByteArray("mine\n"));
        // The target exists only in the link case: encrypt creates no file through a dangling
        // link.
        QCOMPARE(QFileInfo::exists(target), occupant == QLatin1String("link"));
    }

    // The disk fills up midway: the pages written are whole, the others still
    // plain, and once there is room again the same command finishes.
    void fullDiskLeavesEveryPageWholeAndEncryptFinishesLater()
    {
        // A 512 KiB file system to write the folder into.
        test::SmallFileSystem fs(512 * 1024);
        DAYLOOM_REQUIRE_SMALL_FILESYSTEM(fs);
        const QString folder = fs.path() + "/plans";
        // Pages of about 3.5 KB: one block of the tmpfs plain, two encrypted, so
        // the folder grows with every page and the disk fills midway.
        QMap<QString, QByteArray> original;
        for (int day = 0; day < 40; ++day) {
            const QDate date = QDate(2024, 1, 1).addDays(day);
            const QString path = MakeFname(folder, dailydiary, date);
            QVERIFY(test::savePage(folder, dailydiary, date, {}));
            // Each day is first saved empty to measure its size. The note is then padded so the
            // file comes close to 3500 bytes: an empty page of 900 bytes gets a note of 2600
            // characters.
            const QString text = QStringLiteral("Day %1 ").arg(day).leftJustified(3500 - test::readFile(path).size(), u'x');
            QVERIFY(test::savePage(folder, dailydiary, date, {{QPoint(0, 30), text}}));
            original.insert(path, test::readFile(path));
            // Checks that each page lands between 3300 and 3700 bytes.
            QVERIFY(original.value(path).size() > 3300 && original.value(path).size() < 3700);
        }
        QVERIFY(fs.fill(12 * 1024));
        // Runs encrypt on this folder without the locale settings of cli() and keeps only the exit
        // code and standard error.
        const auto run = [&](const QByteArray &input) {
            QProcess process;
            process.start(QStringLiteral(DAYLOOM_CLI_PATH),
                          QStringList{"--plan-folder", folder, "encrypt", "--password-stdin"} + kFast);
            process.write(input);
            process.closeWriteChannel();
            process.waitForFinished(60000);
            return std::pair{process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
        };
        const auto [full, said] = run(kPassword.toUtf8() + '\n');
        QCOMPARE(full, 1);
        QVERIFY2(said.contains(QStringLiteral("run it again to finish")), qPrintable(said));
        // The keyring can be opened with the password even though the disk filled midway.
        const VaultKey key = folderKey(folder, kPassword);
        QVERIFY(key.isValid());
        int sealed = 0;
        for (auto page = original.cbegin(); page != original.cend(); ++page) {
            const QByteArray now = test::readFile(page.key());
            // A page that changed must decrypt to exactly its original bytes; an unchanged one is
            // still plain.
            if (now != page.value()) {
                QCOMPARE(decryptPage(now, key).bytes, page.value());
                ++sealed;
            }
        }
        // Some pages must be sealed and some still plain, showing the run stopped midway.
        QVERIFY(sealed > 0 && sealed < original.size());
        QVERIFY2(said.contains(QStringLiteral("disk is full")), qPrintable(said));

        fs.unfill();
        // The same command now exits 0, and every page opens with the key from the first run's
        // keyring.
        QCOMPARE(run(kPassword.toUtf8() + '\n').first, 0);
        for (auto page = original.cbegin(); page != original.cend(); ++page) {
            const OpenedPage opened = decryptPage(test::readFile(page.key()), key);
            QCOMPARE(opened.seal, PageSeal::Opened);
            QCOMPARE(opened.bytes, page.value());
        }
    }

    // Killed at any moment, an encryption leaves each page either as it was
    // or encrypted whole, and encrypt run again finishes the job (tried on
    // every fifth round: each run writes every page with a flush to the disk).
    void killedEncryptionLeavesEveryPageWhole()
    {
        test::removeFolder(plans());
        QMap<QString, QByteArray> original;
        for (int day = 0; day < 200; ++day) {
            const QDate date = QDate(2023, 1, 1).addDays(day);
            QVERIFY(test::savePage(plans(), dailydiary, date,
                                   {{QPoint(1, 3), QStringLiteral("Day %1 ").arg(day).repeated(40)}}));
            original.insert(MakeFname(plans(), dailydiary, date), test::readFile(MakeFname(plans(), dailydiary, date)));
        }
        // Removes the keyring and rewrites each changed page with its plain bytes, so every round
        // starts from an unencrypted folder.
        const auto restore = [&] {
            QFile::remove(Keyring::pathIn(plans()));
            for (auto page = original.cbegin(); page != original.cend(); ++page)
                if (test::readFile(page.key()) != page.value())
                    QVERIFY(test::writeFile(page.key(), page.value()));
        };
        // How long a whole run takes here, to spread the kills over it.
        QElapsedTimer clock;
        clock.start();
        // This timed run also encrypts the folder, which the first restore undoes.
        QCOMPARE(encrypt().exitCode, 0);
        const qint64 whole = clock.elapsed();

        int midway = 0;
        for (int round = 0; round < 20; ++round) {
            restore();
            QProcess process;
            process.start(QStringLiteral(DAYLOOM_CLI_PATH),
                          QStringList{"--plan-folder", plans(), "encrypt", "--password-stdin"} + kFast);
            QVERIFY(process.waitForStarted());
            process.write(kPassword.toUtf8() + '\n');
            QVERIFY(process.waitForBytesWritten());
            process.closeWriteChannel();
            // Round r sleeps (r + 1) / 21 of a whole run: with a run of 2100 ms, from 100 ms in
            // round 0 up to 2000 ms in round 19.
            QTest::qSleep(int(whole * (round + 1) / 21));
            process.kill();
            QVERIFY(process.waitForFinished());

            // If the kill came before the keyring was written, the key is invalid, and any changed
            // page then fails below.
            const VaultKey key = folderKey(plans(), kPassword);
            int sealed = 0;
            for (auto page = original.cbegin(); page != original.cend(); ++page) {
                const QByteArray now = test::readFile(page.key());
                if (now == page.value())
                    continue;
                QVERIFY2(key.isValid(), "an encrypted page without a keyring");
                const OpenedPage opened = decryptPage(now, key);
                // Every page that changed must open and match its original exactly, never be half
                // written.
                QVERIFY2(opened.seal == PageSeal::Opened && opened.bytes == page.value(), qPrintable(page.key()));
                ++sealed;
            }
            // Counts the rounds in which some but not all pages were sealed.
            if (sealed > 0 && sealed < original.size())
                ++midway;
            // Only rounds 4, 9, 14 and 19 run encrypt again to finish, four runs in all.
            if (round % 5 != 4)
                continue;

            const Run again = encrypt();
            QCOMPARE(again.exitCode, 0);
            const VaultKey finished = folderKey(plans(), kPassword);
            // After finishing, every page decrypts to its original under the keyring the rerun
            // leaves.
            for (auto page = original.cbegin(); page != original.cend(); ++page)
                QCOMPARE(decryptPage(test::readFile(page.key()), finished).bytes, page.value());
        }
        qInfo("%d of 20 kills fell midway through the pages (a whole run: %lld ms)", midway, whole);
        // At least one of the 20 kills must have landed in the middle of the pages.
        QVERIFY(midway > 0);
    }
};

// The tests run without a GUI application object.
QTEST_GUILESS_MAIN(TestCliEncryption)
#include "tst_cli_encryption.moc"
