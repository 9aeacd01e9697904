// An encrypted plan folder as a person meets it: turning encryption on in
// Options, the password at start, locking from the File menu, and a page
// whose file could not be read.
#include "journey.h"

#include <support/pagehelpers.h>
#include <support/testenv.h>
#include <ui/dialogs/passworddialog.h>
#include <ui/dialogs/recoverykeydialog.h>
#include <vault/pagefiles.h>
#include <vault/vaultfixture.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>

using namespace dayloom;
using namespace dayloom::journey;

namespace {

// Long enough never to turn up by chance in an encrypted page's base64.
const QByteArray kGym = "Gym with Anna at seven";

// The same password sets up the folder, fills both fields when encryption is turned on in Options,
// and unlocks at start.
const QString kPassword = QStringLiteral("tulip garden 42");

// Looks up a child by object name and returns null if the dialog has none, so a renamed widget
// shows up as a crash in the test.
QAbstractButton *button(QWidget *dialog, const char *name)
{
    return dialog->findChild<QAbstractButton *>(QLatin1String(name));
}

// Typed into the dialog's focused field, then Enter.
Dialogs::Step typePassword(const QString &password, QString *errorShown = nullptr)
{
    // The step fails with the dialog's title if the dialog on show is not a password dialog. The
    // error label is read before typing, so it holds the error left by the previous attempt: empty
    // on the first try and "Wrong password" after a failed one.
    return [password, errorShown](QWidget *dialog) {
        QVERIFY2(qobject_cast<PasswordDialog *>(dialog), qPrintable(dialog->windowTitle()));
        if (errorShown) {
            auto *error = dialog->findChild<QLabel *>(QStringLiteral("passworderror"));
            *errorShown = error ? error->text() : QString();
        }
        // Keys go to whichever widget has focus, which is the password field when the dialog
        // opens.
        QTest::keyClicks(focused(), password);
        QTest::keyClick(focused(), Qt::Key_Return);
    };
}

} // namespace

class TestVaultJourneys : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

    QString folder() const { return m_env.planFolder(); }
    QString todaysDiary() const { return MakeFname(folder(), dailydiary, QDate::currentDate()); }

    // Today's and yesterday's diaries, encrypted with kPassword, the key forgotten.
    void encryptedFolder()
    {
        // Both pages are written in plain text first. turnOn then has to seal pages that already
        // exist, and lockAll drops the key, so a new window must ask for the password.
        QVERIFY(test::savePage(folder(), dailydiary, QDate::currentDate(), {{QPoint(1, 3), "Dentist at nine"}}));
        QVERIFY(test::savePage(folder(), dailydiary, QDate::currentDate().addDays(-1),
                               {{QPoint(1, 3), QString::fromLatin1(kGym)}}));
        QCOMPARE(FolderEncryption(folder()).turnOn(kPassword, test::fastLimits()).outcome,
                 FolderEncryption::Outcome::Done);
        Keychain::lockAll();
    }

private slots:
    void init()
    {
        // The key for this folder is forgotten before each journey, so no unlocked key carries
        // over from an earlier test.
        Keychain::forget(folder());
        startAfresh(folder());
    }

    void turningEncryptionOnInOptionsSealsEveryPage()
    {
        QVERIFY(test::savePage(folder(), dailydiary, QDate::currentDate().addDays(-1),
                               {{QPoint(1, 3), QString::fromLatin1(kGym)}}));
        MainWindow window;
        // The limits are set before start-up, so any key made during this run is derived with the
        // test's fast limits.
        window.vault().setLimits(test::fastLimits());
        QVERIFY(started(window));
        // Before encryption is on, the password and lock actions are hidden; the checks after the
        // dialogs show that both appear.
        QVERIFY(!window.actions().changePassword->isVisible());
        QVERIFY(!window.actions().lock->isVisible());

        QString recoveryKey;
        bool okWaited = false;
        Dialogs dialogs;
        // Steps run one per dialog, in the order the dialogs open: Options, then the password
        // dialog, then the recovery key, which matches the titles compared below.
        dialogs.then([](QWidget *options) {
            auto *box = options->findChild<QCheckBox *>(QStringLiteral("hintscheckbox"));
            // On the box itself, at the line's start.
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
            QTest::mouseClick(button(options, "okbutton"), Qt::LeftButton);
        });
        dialogs.then([&](QWidget *dialog) {
            QTest::keyClicks(focused(), kPassword);
            // Tab moves to the second password field. The OK button is checked before that field
            // is filled.
            QTest::keyClick(focused(), Qt::Key_Tab);
            // Enter does nothing while the second field is empty.
            okWaited = !button(dialog, "okbutton")->isEnabled();
            QTest::keyClicks(focused(), kPassword);
            QTest::keyClick(focused(), Qt::Key_Return);
        });
        dialogs.then([&](QWidget *dialog) {
            QVERIFY(qobject_cast<RecoveryKeyDialog *>(dialog));
            recoveryKey = dialog->findChild<QLineEdit *>(QStringLiteral("recoverykey"))->text();
            QTest::keyClick(dialog, Qt::Key_Escape); // not before it is kept
            QVERIFY(dialog->isVisible());
            // Ticking the kept box is what lets Close shut the dialog, where Escape did not.
            QTest::mouseClick(button(dialog, "keptcheckbox"), Qt::LeftButton);
            QTest::mouseClick(button(dialog, "closebutton"), Qt::LeftButton);
        });
        window.actions().options->trigger();
        // If a dialog never came, the titles seen so far are printed, joined by '|'.
        QVERIFY2(dialogs.finished(), qPrintable(dialogs.texts().join(QLatin1Char('|'))));
        QCOMPARE(dialogs.texts(), (QStringList{"Options", "Encrypt the plan folder", "Recovery key"}));
        QVERIFY(okWaited);
        QVERIFY(!recoveryKey.isEmpty());
        QVERIFY(Keyring::existsIn(folder()));
        // No file holds the gym line in plain text, so yesterday's page, which was never opened,
        // was sealed as well.
        QVERIFY(!test::anyFileHolds(folder(), kGym));
        QVERIFY(window.actions().changePassword->isVisible());
        QVERIFY(window.actions().lock->isVisible());

        // The page on show is saved sealed from now on.
        typeIntoFirstCell(window, QStringLiteral("Buy bread"));
        press(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(QFileInfo::exists(todaysDiary()));
        QVERIFY(!test::anyFileHolds(folder(), "Buy bread"));
        // Locking and then unlocking with the recovery key alone proves that the key shown in the
        // dialog really opens the folder.
        Keychain::lockAll();
        QCOMPARE(FolderEncryption(folder()).unlock(recoveryKey).outcome, FolderEncryption::Outcome::Done);
    }

    void startAsksForThePasswordAgainAfterAWrongOne()
    {
        encryptedFolder();
        QString firstError, secondError;
        Dialogs dialogs;
        dialogs.then(typePassword(QStringLiteral("tulip"), &firstError));
        dialogs.then(typePassword(kPassword, &secondError));
        MainWindow window;
        QVERIFY(started(window));
        QVERIFY(dialogs.finished());
        // errorShown is read as each dialog appears, so the first is empty and the second carries
        // the error from the wrong "tulip".
        QCOMPARE(firstError, QString());
        QCOMPARE(secondError, QStringLiteral("Wrong password"));
        QCOMPARE(window.session().grid().text(1, 3), QStringLiteral("Dentist at nine"));
        QVERIFY(window.actions().lock->isVisible());
        QVERIFY(!window.actions().unlock->isVisible());
    }

    void cancelledAtStartTheFolderStaysLockedUntilUnlock()
    {
        encryptedFolder();
        Dialogs dialogs;
        dialogs.key(Qt::Key_Escape);
        MainWindow window;
        window.resize(1218, 860);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(dialogs.finished());
        // Escape cancelled the password at start, so the window stays locked until the unlock
        // action becomes visible.
        QVERIFY(QTest::qWaitFor([&] { return window.actions().unlock->isVisible(); }));
        // Locked means no file is open, the grid has zero rows and is disabled, and saving is off.
        QCOMPARE(window.session().page().currentfile, QString());
        QCOMPARE(grid(window).model()->rowCount(), 0);
        QVERIFY(!grid(window).isEnabled());
        QVERIFY(!window.actions().save->isEnabled());
        bool saysLocked = false;
        // Any label in the status bar may hold the message, so every label is searched.
        for (QLabel *label : window.statusBar()->findChildren<QLabel *>())
            saysLocked = saysLocked || label->text().contains(QStringLiteral("The plan folder is locked."));
        QVERIFY(saysLocked);

        // The answer is queued before trigger(), because unlock opens the password dialog right
        // away.
        dialogs.then(typePassword(kPassword));
        window.actions().unlock->trigger();
        QVERIFY(dialogs.finished());
        QCOMPARE(window.session().page().currentfile, todaysDiary());
        QCOMPARE(window.session().grid().text(1, 3), QStringLiteral("Dentist at nine"));
        QVERIFY(grid(window).isEnabled());
        QVERIFY(window.actions().save->isEnabled());
    }

    void lockFromTheFileMenuSavesThenAsksForThePassword()
    {
        encryptedFolder();
        Dialogs dialogs;
        dialogs.then(typePassword(kPassword));
        MainWindow window;
        QVERIFY(started(window));
        QVERIFY(dialogs.finished());
        const QPoint cell = typeIntoFirstCell(window, QStringLiteral("Buy bread"));

        // The starting values fail the checks below if the password step never ran.
        int rowsWhileLocked = -1;
        bool gridOffWhileLocked = false;
        dialogs.click(QMessageBox::Yes); // the save prompt
        // This step runs while the password dialog is open, so it samples the grid in its locked
        // state: no rows, disabled.
        dialogs.then([&](QWidget *dialog) {
            rowsWhileLocked = grid(window).model()->rowCount();
            gridOffWhileLocked = !grid(window).isEnabled();
            typePassword(kPassword)(dialog);
        });
        window.actions().lock->trigger();
        QVERIFY(dialogs.finished());
        QCOMPARE(rowsWhileLocked, 0);
        QVERIFY(gridOffWhileLocked);
        // mid(1) skips the password dialog from start, which the same Dialogs object already
        // recorded.
        QCOMPARE(dialogs.texts().mid(1), (QStringList{kPrompt, "Unlock the plan folder"}));
        QCOMPARE(window.session().grid().text(cell.x(), cell.y()), QStringLiteral("Buy bread"));
        // Lock saved the typed words, but sealed, so they appear in no file in plain text.
        QVERIFY(!test::anyFileHolds(folder(), "Buy bread"));
        QVERIFY(grid(window).isEnabled());
    }

    void aDamagedPageIsNotSavedOverWithoutAQuestion()
    {
        encryptedFolder();
        QByteArray sealed = test::readFile(todaysDiary());
        // One byte of the sealed file, 20 bytes past the first newline, is swapped between A and
        // B, so it changes whatever it held.
        const qsizetype at = sealed.indexOf('\n') + 20;
        sealed[at] = sealed[at] == 'A' ? 'B' : 'A';
        QVERIFY(test::writeFile(todaysDiary(), sealed));

        Dialogs dialogs;
        dialogs.then(typePassword(kPassword));
        // The password dialog comes first, so texts().at(1) is the damaged-page message and the
        // next Ok dismisses the load failure.
        dialogs.click(QMessageBox::Ok); // damaged
        dialogs.click(QMessageBox::Ok); // cannot load
        MainWindow window;
        QVERIFY(started(window));
        QVERIFY(dialogs.finished());
        QVERIFY(dialogs.texts().at(1).startsWith(msgPageDamaged()));

        typeIntoFirstCell(window, QStringLiteral("Buy bread"));
        // No to writing over the unreadable file leaves its bytes unchanged and the typed words
        // still unsaved.
        dialogs.click(QMessageBox::No);
        press(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(dialogs.finished());
        QVERIFY(dialogs.texts().last().startsWith(QStringLiteral("This page's file could not be read")));
        QCOMPARE(test::readFile(todaysDiary()), sealed);
        QVERIFY(window.session().grid().isModified());

        // Yes writes the page over the damaged file, and the grid counts as saved.
        dialogs.click(QMessageBox::Yes);
        press(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(dialogs.finished());
        QVERIFY(test::readFile(todaysDiary()) != sealed);
        QVERIFY(!window.session().grid().isModified());
    }

    void exportWarnsThatItsOutputIsPlain()
    {
        encryptedFolder();
        Dialogs dialogs;
        dialogs.then(typePassword(kPassword));
        MainWindow window;
        QVERIFY(started(window));
        QVERIFY(dialogs.finished());
        dialogs.click(QMessageBox::No);
        window.actions().exportAll->trigger();
        QVERIFY(dialogs.finished());
        QVERIFY(dialogs.texts().last().contains(QStringLiteral("the export is not")));
        // pending() being zero shows that every queued answer was used.
        QCOMPARE(dialogs.pending(), 0);
    }
};

// As in the other journeys, QTEST_MAIN supplies main() and the .moc include serves the Q_OBJECT
// class defined here.
QTEST_MAIN(TestVaultJourneys)
#include "tst_vaultjourneys.moc"
