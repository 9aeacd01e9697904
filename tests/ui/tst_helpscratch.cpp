/*
 * Opens the help dialog on the manual named by MANUAL at 800 by 800, saves a picture of it, jumps
 * to the topic named by TOPIC, saves a second picture, then waits WAIT milliseconds.
 */
#include <ui/helpcomponent.h>
#include <ui/helpdialog.h>
#include <ui/helpdisplay.h>
#include <QtTest>
#include <QScrollBar>
class Scratch : public QObject {
    Q_OBJECT
private slots:
    void show()
    {
        dayloom::TssHelpDialog help;
        help.setHTMLFileName(qEnvironmentVariable("MANUAL"));
        help.setTitle("Dayloom Help");
        help.FormWidth = 800; help.FormHeight = 800;
        help.Execute();
        QTest::qWait(500);
        help.window()->grab().save("/tmp/help1.png");
        help.JumpToTopic(qEnvironmentVariable("TOPIC"));
        QTest::qWait(300);
        help.window()->grab().save("/tmp/help2.png");
        QTest::qWait(qEnvironmentVariableIntValue("WAIT"));
    }
};
QTEST_MAIN(Scratch)
#include "tst_helpscratch.moc"
