// Every control a keyboard reaches in the program's windows has a name a
// screen reader can say: its own, its caption's or its buddy label's.
#include <session/session.h>
#include <support/gridviewfixture.h>
#include <support/pagehelpers.h>
#include <support/scriptedfiles.h>
#include <support/quietfindhost.h>
#include <support/scriptedmessages.h>
#include <support/testenv.h>
#include <ui/dialogs/optionsdialog.h>
#include <ui/dialogs/resolvedialog.h>
#include <ui/export/exportdialog.h>
#include <ui/find/findwindow.h>
#include <ui/find/findwindowhost.h>
#include <ui/grid/richcelleditor.h>
#include <ui/help/helpdialog.h>
#include <ui/help/tsshelpdialog.h>

#include <QAccessible>
#include <QtTest>

using namespace dayloom;

namespace {

// The fixed day for the export dialog and for the diary the resolve window reads; resolveWindow
// also sets the session clock to it, so that check does not hang on the real date.
const QDate kDay(2026, 12, 14);

// The focusable controls of a window that a screen reader could not name, as "Class objectName".
QStringList unnamedControls(QWidget *window)
{
    QStringList unnamed;
    // findChildren searches recursively, so controls nested in group boxes, tabs and frames are
    // checked too, not just the window's direct children.
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        // A combo box's text field counts too: the screen reader lists it as a control of its own.
        if (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisibleTo(window))
            continue;
        // A spin box reads its own text field out; the field is no control of its own.
        if (qobject_cast<QAbstractSpinBox *>(widget->parentWidget()))
            continue;
        // A missing interface and a name that is blank after trimming both count as unnamed, so a
        // name of spaces fails just like no name.
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
        if (!iface || iface->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << QString::fromLatin1(widget->metaObject()->className()) + u' ' + widget->objectName();
    }
    // An empty list means every reachable control is named. The tests join it with ';' and compare
    // it to an empty string, so a failure prints each offender's class and object name.
    return unnamed;
}

} // namespace

// Each private slot builds one window, shows it and checks its controls. m_env supplies the home
// and plan folders, and m_messages and m_files are handed to the help viewer, the options
// callbacks and the session.
class TestAccessibleNames : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;
    test::ScriptedMessages m_messages;
    test::ScriptedFiles m_files;

private slots:
    void findWindow()
    {
        test::QuietFindHost host;
        host.folder = m_env.planFolder();
        FindWindow window(host);
        window.show();
        // The window is checked only once it is on screen, so every control is in the state a
        // person would reach with the keyboard.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(unnamedControls(&window).join(u';'), QString());
    }

    void exportDialog()
    {
        // The export callback returns an empty string for any format and name. Only the dialog's
        // controls are looked at here, so nothing is exported.
        ExportDialog dialog(kDay, nullptr, [](ExportFormat, const QString &) { return QString(); });
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(unnamedControls(&dialog).join(u';'), QString());
    }

    void optionsDialog()
    {
        Settings settings;
        OptionsCallbacks callbacks;
        callbacks.messages = &m_messages;
        OptionsDialog dialog(settings, callbacks);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(unnamedControls(&dialog).join(u';'), QString());
    }

    void helpViewer()
    {
        const QString path = m_env.home() + QStringLiteral("/help.html");
        // The help page holds just a heading and a paragraph, enough for the viewer to open with
        // its controls in place.
        test::writeFile(path, "<html><body><h1>Search</h1><p>Text</p></body></html>");
        TssHelpDialog help;
        help.setMessages(&m_messages);
        help.setHTMLFileName(path);
        help.Execute();
        // window() is checked only after Execute(), and must not be null before it is waited on
        // and scanned.
        QVERIFY(help.window());
        QVERIFY(QTest::qWaitForWindowExposed(help.window()));
        QCOMPARE(unnamedControls(help.window()).join(u';'), QString());
    }

    void resolveWindow()
    {
        const QString copy = m_env.planFolder() + QStringLiteral("/copy.txt");
        // The helper must succeed first, or the resolve dialog would have no copy to read.
        QVERIFY(test::saveDiaryWithOtherVersion(m_env.planFolder(), kDay, copy));
        Session session(m_messages, m_files);
        session.setPlanFolder(m_env.planFolder());
        // With the clock fixed at 10:00 on kDay, the session opens that day's diary whatever the
        // real date is.
        session.setClock([] { return QDateTime(kDay, QTime(10, 0)); });
        session.SwitchPlan(dailydiary);
        ResolveDialog dialog(session, copy);
        // read() must succeed before the dialog is shown, so the controls checked are the ones
        // filled from both versions.
        QVERIFY(dialog.read());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(unnamedControls(&dialog).join(u';'), QString());
    }

    void gridIsNamedAfterThePageOnShow()
    {
        test::GridFixture fixture(m_env.planFolder());
        fixture.build(dailydiary);
        // The diary grid's name is the plan's title, a comma, then the session's date label. The
        // next check requires that label to carry the year.
        QCOMPARE(fixture.view->accessibleName(), QStringLiteral("Daily Diary, ") + fixture.session->dateLabel());
        QVERIFY(fixture.view->accessibleName().contains(QStringLiteral("2026")));
        fixture.build(todolist);
        // Rebuilt as a to-do list, the grid's name is the plan's title alone, with no date part.
        QCOMPARE(fixture.view->accessibleName(), QStringLiteral("To Do List"));
        // A cell's reading follows its text, markup taken out.
        fixture.grid().setText(0, 1, QStringLiteral("<b>Post</b> letters"));
        // The cell's accessible text is the plan's title in capitals, a colon, then the text with
        // its tags removed: "<b>Post</b> letters" reads "TO DO LIST: Post letters".
        QCOMPARE(fixture.index(0, 1).data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("TO DO LIST: Post letters"));
    }

    void richDiaryEditorIsNamedAfterItsCell()
    {
        test::GridFixture fixture(m_env.planFolder());
        fixture.build(dailydiary);
        QVERIFY(QTest::qWaitForWindowExposed(fixture.view.get()));
        // Cell (0, 30) is made current before edit() is called, and the editor opened for it must
        // be a RichCellEditor.
        fixture.makeCurrent(0, 30);
        fixture.view->edit(fixture.index(0, 30));
        auto *editor = qobject_cast<RichCellEditor *>(fixture.view->openEditor());
        QVERIFY(editor);
        QCOMPARE(editor->accessibleName(), QStringLiteral("NOTES"));
        // Scanning the view also takes in the open editor, so it too must have a name.
        QCOMPARE(unnamedControls(fixture.view.get()).join(u';'), QString());
    }
};

QTEST_MAIN(TestAccessibleNames)
#include "tst_accessiblenames.moc"
