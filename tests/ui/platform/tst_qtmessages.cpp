#include <support/testenv.h>
#include <ui/platform/qtmessages.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTextDocument>
#include <QTimer>
#include <QtTest>

using namespace dayloom;

// Presses a button of the next message box once it is on screen, and notes
// what the box showed.
struct BoxAnswer {
    QString title, text, detail;
    // Each label's text as the box draws it: HTML taken as markup, anything else as it stands.
    QStringList shown;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QMessageBox::StandardButton> buttons;

    void pressWhenShown(QMessageBox::StandardButton button)
    {
        QTimer::singleShot(0, [this, button] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            title = box->windowTitle();
            text = box->text();
            detail = box->informativeText();
            icon = box->icon();
            for (const QLabel *label : box->findChildren<QLabel *>()) {
                const bool rich = label->textFormat() == Qt::RichText ||
                                  (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
                QTextDocument drawn;
                if (rich)
                    drawn.setHtml(label->text());
                else
                    drawn.setPlainText(label->text());
                if (!label->text().isEmpty())
                    shown << drawn.toPlainText();
            }
            for (QAbstractButton *b : box->buttons())
                buttons << box->standardButton(b);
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
        QCOMPARE(box.buttons, QList{QMessageBox::Ok});
    }

    void questionsAnswerWithTheirResults_data()
    {
        QTest::addColumn<int>("press");
        QTest::addColumn<int>("result");
        QTest::newRow("yes") << int(QMessageBox::Yes) << mrYes;
        QTest::newRow("no") << int(QMessageBox::No) << mrNo;
        QTest::newRow("cancel") << int(QMessageBox::Cancel) << mrCancel;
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

        if (press == QMessageBox::Cancel)
            return;
        BoxAnswer yesNo;
        yesNo.pressWhenShown(QMessageBox::StandardButton(press));
        QCOMPARE(messages.AskVerify(QStringLiteral("Delete?")), result == mrYes);
        QCOMPARE(yesNo.buttons.size(), 2);
    }

    // Messages name files and quote cells: a name that looks like HTML shows
    // as it is written, in the message and in its detail, never as markup.
    void textsFromFilesShowAsWritten_data()
    {
        QTest::addColumn<bool>("question");
        QTest::newRow("ShowInfo") << false;
        QTest::newRow("AskVerify") << true;
    }
    void textsFromFilesShowAsWritten()
    {
        QFETCH(bool, question);
        const QString name = QStringLiteral("<font color=red size=7>DELETED</font> <b>big</b>.txt");
        QtMessages messages;
        BoxAnswer box;
        box.pressWhenShown(question ? QMessageBox::No : QMessageBox::Ok);
        if (question)
            messages.AskVerify(QStringLiteral("Open ") + name + u'?', name);
        else
            messages.ShowInfo(QStringLiteral("Cannot read ") + name, name);
        QVERIFY2(box.shown.contains(question ? QStringLiteral("Open ") + name + u'?'
                                             : QStringLiteral("Cannot read ") + name),
                 qPrintable(box.shown.join(u'|')));
        QVERIFY2(box.shown.contains(name), qPrintable(box.shown.join(u'|')));
    }
};

QTEST_MAIN(TestQtMessages)
#include "tst_qtmessages.moc"
