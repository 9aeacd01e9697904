/*
 * Checks the message boxes QtMessages puts up. Before each blocking call, a BoxAnswer queues a
 * zero-delay timer. Once the modal box runs its event loop, the timer records the box's title,
 * text, detail, detail format, icon and buttons, then presses the chosen button or rejects the
 * box. Each test compares what was recorded with what the call returned.
 */
#include <support/testenv.h>
#include <ui/qtmessages.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

using namespace dayloom;

// Presses a button of the next message box once it is on screen, and notes
// what the box showed.
struct BoxAnswer {
    // The informative text is kept in detail, apart from the main text.
    QString title, text, detail;
    // Stays AutoText if Qt's informative label is not found.
    Qt::TextFormat detailFormat = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Filled in the box's button order, one standard button per button shown.
    QList<QMessageBox::StandardButton> buttons;

    void pressWhenShown(QMessageBox::StandardButton button)
    {
        // The box's call blocks, so this must be queued before it. The zero-delay timer fires from
        // inside the box's own event loop, once the box is the active modal widget.
        QTimer::singleShot(0, [this, button] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            title = box->windowTitle();
            text = box->text();
            detail = box->informativeText();
            // Qt's informative label is found by its object name, to learn how the detail text is
            // interpreted.
            if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
                detailFormat = label->textFormat();
            icon = box->icon();
            for (QAbstractButton *b : box->buttons())
                buttons << box->standardButton(b);
            // NoButton stands for closing the box, done here by rejecting it.
            if (button == QMessageBox::NoButton)
                box->reject();
            else
                box->button(button)->click();
        });
    }
};

class TestQtMessages : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

private slots:
    void showInfoKeepsMessageAndDetailApart()
    {
        QtMessages messages;
        BoxAnswer box;
        box.pressWhenShown(QMessageBox::Ok);
        messages.ShowInfo(QStringLiteral("Cannot create folder"), QStringLiteral("/x/daily"));
        QCOMPARE(box.title, QStringLiteral("Dayloom"));
        QCOMPARE(box.text, QStringLiteral("Cannot create folder"));
        QCOMPARE(box.detail, QStringLiteral("/x/daily"));
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        // An info box has no icon and an Ok button only.
        QCOMPARE(box.buttons, QList{QMessageBox::Ok});
    }

    // A file named by a sync peer may look like markup: its name is shown as typed.
    void aDetailIsShownAsPlainText()
    {
        QtMessages messages;
        BoxAnswer box;
        box.pressWhenShown(QMessageBox::Ok);
        const QString name = QStringLiteral("/plans/daily/dailydiary 2024-03-13 [-<b>Holiday</b>].txt");
        messages.ShowInfo(QStringLiteral("Cannot write file"), name);
        QCOMPARE(box.detail, name);
        // The detail label must be plain text, so the tags in the file name appear literally.
        QCOMPARE(box.detailFormat, Qt::PlainText);
    }

    void questionsAnswerWithTheirResults_data()
    {
        QTest::addColumn<int>("press");
        QTest::addColumn<int>("result");
        QTest::newRow("yes") << int(QMessageBox::Yes) << mrYes;
        QTest::newRow("no") << int(QMessageBox::No) << mrNo;
        QTest::newRow("cancel") << int(QMessageBox::Cancel) << mrCancel;
        // Closing the question without a button gives the same result as Cancel.
        QTest::newRow("closed") << int(QMessageBox::NoButton) << mrCancel;
    }
    void questionsAnswerWithTheirResults()
    {
        QFETCH(int, press);
        QFETCH(int, result);
        QtMessages messages;
        BoxAnswer box;
        box.pressWhenShown(QMessageBox::StandardButton(press));
        QCOMPARE(messages.AskVerifyCancel(QStringLiteral("Save changes?")), result);
        QCOMPARE(box.title, QStringLiteral("Verify"));
        QCOMPARE(box.icon, QMessageBox::Question);
        QCOMPARE(box.buttons.size(), 3);

        // The yes-and-no question has no Cancel button, so only Yes, No and closing are tried on
        // it.
        if (press == QMessageBox::Cancel)
            return;
        BoxAnswer yesNo;
        yesNo.pressWhenShown(QMessageBox::StandardButton(press));
        // AskVerify gives true only for Yes; No and closing both give false.
        QCOMPARE(messages.AskVerify(QStringLiteral("Delete?")), result == mrYes);
        // The two-button question offers exactly two buttons, against three for the question with
        // Cancel.
        QCOMPARE(yesNo.buttons.size(), 2);
    }
};

QTEST_MAIN(TestQtMessages)
#include "tst_qtmessages.moc"
