// The password dialog and the recovery key dialog, through their widgets.
#include <support/testenv.h>
#include <ui/dialogs/passworddialog.h>
#include <ui/dialogs/recoverykeydialog.h>
#include <vault/keyring.h>

#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace dayloom;
using Ask = PasswordPrompts::Ask;

namespace {

// Same lookup as in the options tests: qFatal ends the run with the missing name instead of a null
// crash later.
template <typename W> W *find(QWidget &parent, const char *name)
{
    auto *w = parent.findChild<W *>(QLatin1String(name));
    if (!w)
        qFatal("no widget %s", name);
    return w;
}

// Text of a named label; an empty result means the label shows nothing, as with no mismatch or no
// strength yet.
QString labelText(QWidget &parent, const char *name) { return find<QLabel>(parent, name)->text(); }

} // namespace

class TestPasswordDialog : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

private slots:
    // The ask mode goes in as int so the column needs no registered type; ok says whether OK is
    // enabled and whether Return accepts.
    void okWaitsForTwoMatchingPasswords_data()
    {
        QTest::addColumn<int>("ask");
        QTest::addColumn<QString>("present");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("again");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("differ"); // "The two passwords differ." shows
        const int fresh = int(Ask::NewPassword);
        const int change = int(Ask::ChangePassword);
        QTest::newRow("new: nothing typed") << fresh << "" << "" << "" << false << false;
        QTest::newRow("new: once only") << fresh << "" << "tulip garden" << "" << false << false;
        // A repeat that is still a prefix of the first entry shows no mismatch yet; once it is
        // longer or differs, even only in case, the mismatch label fills.
        QTest::newRow("new: second still typed") << fresh << "" << "tulip garden" << "tulip" << false << false;
        QTest::newRow("new: second longer") << fresh << "" << "tulip" << "tulip garden" << false << true;
        QTest::newRow("new: differ") << fresh << "" << "tulip garden" << "tulip gardem" << false << true;
        QTest::newRow("new: differ in case") << fresh << "" << "Tulip" << "tulip" << false << true;
        QTest::newRow("new: match") << fresh << "" << "tulip garden" << "tulip garden" << true << false;
        // Changing needs the present password as well: without it OK stays disabled despite
        // matching new ones.
        QTest::newRow("change: no present") << change << "" << "tulip garden" << "tulip garden" << false << false;
        QTest::newRow("change: all there") << change << "old" << "tulip garden" << "tulip garden" << true << false;
        QTest::newRow("unlock: empty") << int(Ask::Unlock) << "" << "" << "" << false << false;
        // Unlock asks only for the present password, and any text in it enables OK.
        QTest::newRow("unlock: typed") << int(Ask::Unlock) << "x" << "" << "" << true << false;
    }
    void okWaitsForTwoMatchingPasswords()
    {
        QFETCH(int, ask);
        QFETCH(QString, present);
        QFETCH(QString, typed);
        QFETCH(QString, again);
        QFETCH(bool, ok);
        QFETCH(bool, differ);
        PasswordDialog dialog{Ask(ask)};
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // New and change modes show the new and repeat fields; every mode but a new password shows
        // the present password field.
        const bool asksNew = Ask(ask) == Ask::NewPassword || Ask(ask) == Ask::ChangePassword;
        QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("newpassword")) != nullptr, asksNew);
        QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("presentpassword")) != nullptr,
                 Ask(ask) != Ask::NewPassword);
        if (Ask(ask) != Ask::NewPassword)
            QTest::keyClicks(find<QLineEdit>(dialog, "presentpassword"), present);
        if (asksNew) {
            QTest::keyClicks(find<QLineEdit>(dialog, "newpassword"), typed);
            QTest::keyClicks(find<QLineEdit>(dialog, "repeatpassword"), again);
            QCOMPARE(labelText(dialog, "passwordmismatch").isEmpty(), !differ);
            QCOMPARE(find<QLineEdit>(dialog, "newpassword")->echoMode(), QLineEdit::Password);
        }
        QCOMPARE(find<QPushButton>(dialog, "okbutton")->isEnabled(), ok);
        // Return goes to whichever field has focus, and the dialog is accepted only when OK is
        // enabled, so a disabled OK also blocks Return.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(dialog.result() == QDialog::Accepted, ok);
        if (ok)
            QCOMPARE(dialog.answer().newPassword, typed);
    }

    // After each key the label holds "Strength: " plus passwordStrengthHint of the whole text so
    // far, so the hint is recomputed per keystroke.
    void strengthHintFollowsTheTyping()
    {
        PasswordDialog dialog(Ask::NewPassword);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *field = find<QLineEdit>(dialog, "newpassword");
        QCOMPARE(labelText(dialog, "passwordstrength"), QString());
        QString typed;
        for (const QChar c : QStringLiteral("a7#Kq pLm2 vZ!x9 Rw")) {
            QTest::keyClicks(field, QString(c));
            typed += c;
            QCOMPARE(labelText(dialog, "passwordstrength"), QStringLiteral("Strength: ") + passwordStrengthHint(typed));
        }
        // The full 19 characters must no longer be rated too short.
        QVERIFY(labelText(dialog, "passwordstrength") != QStringLiteral("Strength: Too short"));
    }

    void errorIsShownPlainAboveTheFields()
    {
        // The error contains tags, and PlainText format shows them literally instead of rendering
        // them bold.
        PasswordDialog dialog(Ask::Unlock, QStringLiteral("<b>Wrong password</b>"));
        auto *error = find<QLabel>(dialog, "passworderror");
        QCOMPARE(error->textFormat(), Qt::PlainText);
        QCOMPARE(error->text(), QStringLiteral("<b>Wrong password</b>"));
        // Without an error argument, the error label is never created.
        QVERIFY(!PasswordDialog(Ask::Unlock).findChild<QLabel *>(QStringLiteral("passworderror")));
    }

    // Close stays disabled until the kept box is ticked; before that, neither Esc nor close()
    // hides the dialog.
    void recoveryKeyStaysUntilKeptAndCanBeCopiedAndPrinted()
    {
        const QString key = QStringLiteral("ABCD-EFGH-IJKL-MNOP");
        RecoveryKeyDialog dialog(key);
        QString printed;
        // The printer callback receives the text that would be printed, which must contain the
        // key.
        dialog.setPrinter([&](const QString &text) { printed = text; });
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(find<QLineEdit>(dialog, "recoverykey")->text(), key);
        QVERIFY(find<QLineEdit>(dialog, "recoverykey")->isReadOnly());
        auto *close = find<QPushButton>(dialog, "closebutton");
        QVERIFY(!close->isEnabled());
        // Esc and the window's close button do not lose the key unseen.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        dialog.close();
        QVERIFY(dialog.isVisible());

        QTest::mouseClick(find<QPushButton>(dialog, "copybutton"), Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), key);
        QTest::mouseClick(find<QPushButton>(dialog, "printbutton"), Qt::LeftButton);
        QVERIFY(printed.contains(key));

        // Ticking the kept box is what enables Close, and Close then accepts the dialog.
        QTest::mouseClick(find<QCheckBox>(dialog, "keptcheckbox"), Qt::LeftButton);
        QVERIFY(close->isEnabled());
        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
};

QTEST_MAIN(TestPasswordDialog)
#include "tst_passworddialog.moc"
