// The manual as a person reads it: F1, a search answered No at its end, the
// link at the foot of the manual, and Help asked from the Options dialog.
#include "journey.h"

#include <support/testenv.h>
#include <ui/help/helpdialog.h>
#include <ui/help/helpdisplay.h>
#include <ui/help/helpfinddialog.h>
#include <ui/help/helpsearch.h>

#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTemporaryDir>

using namespace dayloom;
using namespace dayloom::journey;

namespace {

// The help window F1 opened, once it is the active window.
Thelpdialog *pressF1(MainWindow &window)
{
    press(Qt::Key_F1);
    Thelpdialog *help = window.findChild<Thelpdialog *>();
    if (!help || !QTest::qWaitFor([help] { return QApplication::activeWindow() == help; }))
        return nullptr;
    return help;
}

QPoint pointOf(THelpDisplay &view, const QString &text)
{
    QTextCursor cursor = view.document()->find(text);
    cursor.setPosition(cursor.selectionStart() + 1);
    return view.cursorRect(cursor).center() + QPoint(3, 0);
}

} // namespace

class TestHelpJourneys : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

private slots:
    // The caret was left at the end of the manual after loading, so No to
    // "Start again at the beginning?" jumped to the end: it puts the view
    // back where the search began, here the top.
    void aSearchAnsweredNoReturnsToWhereItBegan()
    {
        MainWindow window;
        QVERIFY(started(window));
        Thelpdialog *help = pressF1(window);
        QVERIFY(help);
        THelpDisplay &view = *help->HelpDisplay;
        QCOMPARE(view.textCursor().position(), 0);
        int hits = 0;
        for (QTextCursor at = view.document()->find(QStringLiteral("freezer")); !at.isNull();
             at = view.document()->find(QStringLiteral("freezer"), at))
            ++hits;
        QVERIFY(hits > 1);

        press(Qt::Key_F, Qt::ControlModifier);
        QTRY_VERIFY(qobject_cast<QLineEdit *>(focused()));
        type(QStringLiteral("freezer"));
        for (int i = 0; i < hits; ++i)
            press(Qt::Key_Return);
        QVERIFY(view.verticalScrollBar()->value() > 0);
        Dialogs dialogs;
        dialogs.click(QMessageBox::No);
        press(Qt::Key_Return);
        QVERIFY(dialogs.finished());
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Item not found. Start again at the beginning?")});
        QCOMPARE(view.verticalScrollBar()->value(), 0);
        QCOMPARE(view.textCursor().position(), 0);
        QVERIFY(!help->search().findDialog()->isVisible());
    }

    // The link at the foot of the manual sits in an italic line; it was dead.
    void theLinkBackToTheTopIsFollowed()
    {
        MainWindow window;
        QVERIFY(started(window));
        Thelpdialog *help = pressF1(window);
        QVERIFY(help);
        THelpDisplay &view = *help->HelpDisplay;
        press(Qt::Key_End, Qt::ControlModifier);
        QVERIFY(view.ScrollLine() > 0);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, pointOf(view, QStringLiteral("back to the top")));
        QCOMPARE(view.ScrollLine(), 0);
    }

    // Help from the Options dialog opened on top of it and hid it: it goes
    // beside the dialog, on its topic, and both can be read.
    void helpFromOptionsOpensBesideTheDialog()
    {
        MainWindow window;
        QVERIFY(started(window));
        QRect optionsFrame, helpFrame;
        QString topic;
        Dialogs dialogs;
        dialogs.then([&](QWidget *options) {
            QTest::mouseClick(options->findChild<QPushButton *>(QStringLiteral("helpbutton")), Qt::LeftButton);
            auto *help = options->findChild<Thelpdialog *>();
            QVERIFY(help && help->isVisible());
            optionsFrame = options->frameGeometry();
            helpFrame = help->frameGeometry();
            topic = help->contentslb->currentItem() ? help->contentslb->currentItem()->text() : QString();
            static_cast<QDialog *>(options)->reject();
        });
        window.actions().options->trigger();
        QVERIFY(dialogs.finished());
        QCOMPARE(topic, QStringLiteral("Options"));
        QVERIFY(!optionsFrame.isEmpty());
        QVERIFY2(!helpFrame.intersects(optionsFrame), "the help covers the dialog");
        QVERIFY2(QApplication::primaryScreen()->availableGeometry().contains(helpFrame),
                 qPrintable(QStringLiteral("%1 %2 %3 %4 beside %5 %6 %7 %8")
                                .arg(helpFrame.x())
                                .arg(helpFrame.y())
                                .arg(helpFrame.width())
                                .arg(helpFrame.height())
                                .arg(optionsFrame.x())
                                .arg(optionsFrame.y())
                                .arg(optionsFrame.width())
                                .arg(optionsFrame.height())));
    }
};

int main(int argc, char **argv)
{
    // A desktop screen, wide enough for a dialog with the help beside it.
    QTemporaryDir folder;
    const QString config = folder.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(R"({"screens":[{"name":"desktop","x":0,"y":0,"width":1920,"height":1080,)"
                   R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})") < 0)
        return 1;
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    QApplication app(argc, argv);
    TestHelpJourneys test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_helpjourneys.moc"
