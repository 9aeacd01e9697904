// German runs about a third longer than English. With every text made that
// much longer, each window still shows every caption whole: no button, check
// box, label or group title is cut to the width its English text needed.
#include <session/session.h>
#include <support/longertexts.h>
#include <support/pagehelpers.h>
#include <support/scriptedfiles.h>
#include <support/quietfindhost.h>
#include <support/scriptedmessages.h>
#include <support/testenv.h>
#include <ui/dialogs/aboutdialog.h>
#include <ui/dialogs/fileproperties.h>
#include <ui/dialogs/optionsdialog.h>
#include <ui/dialogs/passworddialog.h>
#include <ui/dialogs/recoverykeydialog.h>
#include <ui/dialogs/resolvedialog.h>
#include <ui/dialogs/urllabel.h>
#include <ui/export/exportdialog.h>
#include <ui/find/findwindow.h>
#include <ui/find/findwindowhost.h>
#include <ui/help/helpdialog.h>
#include <ui/help/tsshelpdialog.h>
#include <ui/print/printsettingsdialog.h>
#include <ui/shell/mainwindow.h>
#include <ui/shell/renameentry.h>

#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

using namespace dayloom;

namespace {

// The fixed day for the export dialog and for the session behind the resolve window.
const QDate kDay(2026, 12, 14);

// Shows the window as a person would see it, then lists what it cuts.
QString cutIn(QWidget *window)
{
    window->show();
    // A window that never appears reports "not shown", so it fails rather than passing with
    // nothing measured.
    if (!QTest::qWaitForWindowExposed(window))
        return QStringLiteral("not shown");
    // Pending events, such as layout requests, are run first, so the captions are measured at
    // their final sizes.
    QCoreApplication::processEvents();
    // An empty string means no caption is cut; otherwise each cut caption is listed, separated by
    // "; ".
    return test::cutCaptions(window).join(QStringLiteral("; "));
}

} // namespace

// Each slot makes a LongerTexts before building its window, so every text the window takes comes
// out lengthened. m_settings, m_messages and m_files are shared by the slots that need them.
class TestLongerTexts : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;
    test::ScriptedMessages m_messages;
    test::ScriptedFiles m_files;

private slots:
    // The texts really are longer here: a window that ignored the translation would pass for nothing.
    void theTranslationMakesEveryTextLonger()
    {
        test::LongerTexts longer;
        // The callbacks are left empty; only the title is read.
        OptionsDialog dialog(m_settings, {});
        // The padding is a third of the length, rounded up: "Options" (7 characters) gains 3
        // tildes, and "Dayloom contributors" (20) gains 7.
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Options~~~"));
        QCOMPARE(makerName(), QStringLiteral("Dayloom contributors~~~~~~~"));
    }

    void aboutBox()
    {
        test::LongerTexts longer;
        TssAboutDialog about;
        about.ProgramName = QStringLiteral("Dayloom");
        about.WebPage = QStringLiteral("https://example.org/");
        about.HelpPage = QStringLiteral("https://example.org/help/");
        about.EmailAddress = QStringLiteral("help@example.org");
        about.DataPath = m_env.planFolder();
        // createForm hands back an owning pointer, and its form exposes the caption and address
        // labels checked below.
        const auto form = about.createForm();
        QCOMPARE(cutIn(form.get()), QString());
        // The captions still end where their addresses begin.
        QVERIFY(form->pagecaption->geometry().right() < form->pagelabel->x());
        QVERIFY(form->pagecaption->x() >= 0);
    }

    void helpViewer()
    {
        test::LongerTexts longer;
        const QString path = m_env.home() + QStringLiteral("/help.html");
        test::writeFile(path, "<html><body><h1>Search</h1><p>Text</p></body></html>");
        TssHelpDialog help;
        help.setMessages(&m_messages);
        help.setHTMLFileName(path);
        help.Execute();
        QVERIFY(help.window());
        QCOMPARE(cutIn(help.window()), QString());
    }

    void optionsDialog()
    {
        test::LongerTexts longer;
        OptionsCallbacks callbacks;
        callbacks.messages = &m_messages;
        OptionsDialog dialog(m_settings, callbacks);
        QCOMPARE(cutIn(&dialog), QString());
    }

    void printSettingsEveryTab()
    {
        test::LongerTexts longer;
        PrintSettingsDialog dialog(PrintSettings{}, QStringLiteral("Daily Diary"));
        // Only the current tab's page is on screen, so each tab is made current and measured in
        // turn.
        for (int tab = 0; tab < dialog.pages()->count(); ++tab) {
            dialog.pages()->setCurrentIndex(tab);
            // On failure, the message names the tab and what it cuts.
            QVERIFY2(cutIn(&dialog).isEmpty(), qPrintable(dialog.pages()->tabText(tab) + u' ' + cutIn(&dialog)));
        }
    }

    void exportDialog()
    {
        test::LongerTexts longer;
        ExportDialog dialog(kDay, nullptr, [](ExportFormat, const QString &) { return QString(); });
        QCOMPARE(cutIn(&dialog), QString());
    }

    void passwordDialog_data()
    {
        QTest::addColumn<int>("ask");
        // Each ask is stored as an int and cast back to PasswordPrompts::Ask when the dialog is
        // built.
        QTest::newRow("unlock") << int(PasswordPrompts::Ask::Unlock);
        QTest::newRow("new password") << int(PasswordPrompts::Ask::NewPassword);
        QTest::newRow("change password") << int(PasswordPrompts::Ask::ChangePassword);
        QTest::newRow("turn off") << int(PasswordPrompts::Ask::TurnOff);
    }
    void passwordDialog()
    {
        QFETCH(int, ask);
        test::LongerTexts longer;
        // Each prompt is built with an error text, and its layout is measured with that text
        // present.
        PasswordDialog dialog(PasswordPrompts::Ask(ask), QStringLiteral("Wrong password."));
        QCOMPARE(cutIn(&dialog), QString());
    }

    void smallDialogs()
    {
        test::LongerTexts longer;
        RecoveryKeyDialog recovery(QStringLiteral("ABCD-EFGH-IJKL-MNOP-QRST-UVWX"));
        QCOMPARE(cutIn(&recovery), QString());
        RenameEntry rename;
        QCOMPARE(cutIn(&rename), QString());
        const QString file = m_env.planFolder() + QStringLiteral("/notes.txt");
        // writeFile must succeed first, so the properties dialog has a real file to describe.
        QVERIFY(test::writeFile(file, QByteArray(3000, 'x')));
        FilePropertiesDialog properties(file);
        QCOMPARE(cutIn(&properties), QString());
    }

    void findWindow()
    {
        test::LongerTexts longer;
        test::QuietFindHost host;
        host.folder = m_env.planFolder();
        FindWindow window(host);
        QCOMPARE(cutIn(&window), QString());
    }

    void resolveWindow()
    {
        test::LongerTexts longer;
        const QString copy = m_env.planFolder() + QStringLiteral("/copy.txt");
        QVERIFY(test::saveDiaryWithOtherVersion(m_env.planFolder(), kDay, copy));
        Session session(m_messages, m_files);
        session.setPlanFolder(m_env.planFolder());
        session.setClock([] { return QDateTime(kDay, QTime(10, 0)); });
        session.SwitchPlan(dailydiary);
        ResolveDialog dialog(session, copy);
        QVERIFY(dialog.read());
        QCOMPARE(cutIn(&dialog), QString());
    }

    void mainWindow()
    {
        test::LongerTexts longer;
        MainWindow window;
        window.show();
        // The test waits until the session has a current file, so the first page is loaded before
        // the window is measured.
        QTRY_VERIFY(!window.session().page().currentfile.isEmpty());
        QCOMPARE(cutIn(&window), QString());
    }

private:
    Settings m_settings;
};

QTEST_MAIN(TestLongerTexts)
#include "tst_longertexts.moc"
