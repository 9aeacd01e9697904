/*
 * Drives QtMessages' dialogs and checks what they show and return. Before each blocking call,
 * BoxAnswer::pressWhenShown queues a zero-delay timer. The timer runs inside the box's modal loop,
 * records the box's title, texts, icon, buttons and default, then answers. Tests compare those
 * records and the return values (mrYes, mrNo, mrCancel or a bool) with the expected wording and
 * results. pressWhenShown must therefore be called before the call that opens the box.
 */
#include <support/testenv.h>
#include <ui/platform/qtmessages.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>
#include <QtTest>

using namespace dayloom;

// Presses a button of the next message box once it is on screen, and notes
// what the box showed.
struct BoxAnswer {
    // Title, main text and informative text as the box holds them, before any markup is rendered.
    QString title, text, detail;
    // Each label's text as the box draws it: HTML taken as markup, anything else as it stands.
    QStringList shown;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QMessageBox::StandardButton> buttons;
    // Parallel to buttons: captions[i] is the text of buttons[i].
    QStringList captions; // in the order of `buttons`
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;

    void pressWhenShown(QMessageBox::StandardButton button)
    {
        // The zero-delay timer runs once an event loop is reached, which is the box's modal loop
        // because the message call blocks. A failing QVERIFY here records the failure and returns
        // only from the lambda.
        QTimer::singleShot(0, [this, button] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            title = box->windowTitle();
            text = box->text();
            detail = box->informativeText();
            icon = box->icon();
            for (const QLabel *label : box->findChildren<QLabel *>()) {
                // An AutoText label counts as rich when Qt::mightBeRichText says so. Converting
                // through QTextDocument yields the visible text, so tags that were parsed as
                // markup disappear from shown.
                const bool rich = label->textFormat() == Qt::RichText ||
                                  (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
                QTextDocument drawn;
                if (rich)
                    drawn.setHtml(label->text());
                else
                    drawn.setPlainText(label->text());
                // Labels with no text, such as the icon label, add nothing to shown.
                if (!label->text().isEmpty())
                    shown << drawn.toPlainText();
            }
            for (QAbstractButton *b : box->buttons()) {
                buttons << box->standardButton(b);
                captions << b->text();
            }
            // Gives NoButton when the box has no default or the default is not a standard button.
            defaultButton = box->standardButton(box->defaultButton());
            // NoButton closes the box with reject. Escape sends a real key press, so the box's own
            // escape handling picks the answer. Any other value clicks that button.
            if (button == QMessageBox::NoButton)
                box->reject();
            else if (button == QMessageBox::Escape)
                QTest::keyClick(box, Qt::Key_Escape);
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
        // An information box carries a single Ok button and no icon.
        QCOMPARE(box.buttons, QList{QMessageBox::Ok});
    }

    void questionsAnswerWithTheirResults_data()
    {
        QTest::addColumn<int>("press");
        QTest::addColumn<int>("result");
        QTest::newRow("yes") << int(QMessageBox::Yes) << mrYes;
        QTest::newRow("no") << int(QMessageBox::No) << mrNo;
        QTest::newRow("cancel") << int(QMessageBox::Cancel) << mrCancel;
        // Closing the box without pressing a button must give the same result as Cancel.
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
        QCOMPARE(box.title, QStringLiteral("Dayloom"));
        QCOMPARE(box.icon, QMessageBox::Question);
        QCOMPARE(box.buttons.size(), 3);

        // The other rows go on to check the two-answer AskVerify, which is true only when Yes is
        // pressed.
        if (press == QMessageBox::Cancel)
            return;
        BoxAnswer yesNo;
        yesNo.pressWhenShown(QMessageBox::StandardButton(press));
        QCOMPARE(messages.AskVerify(QStringLiteral("Delete?")), result == mrYes);
        QCOMPARE(yesNo.buttons.size(), 2);
    }

    // A question says in its title what is asked and names its answers by
    // what they do; a two-answer question's No is its Cancel, which Esc gives.
    void questionsNameTheirAnswers_data()
    {
        QTest::addColumn<bool>("threeAnswers");
        QTest::addColumn<bool>("defaultNo");
        QTest::addColumn<int>("press");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("captions"); // of Yes, No (and Cancel)
        // Captions are listed as Yes, No, Cancel, the order in which the loop below collects them.
        const QStringList save{"&Save", "Do&n't Save", "Cancel"};
        QTest::newRow("save prompt, saved")
            << true << false << int(QMessageBox::Yes) << mrYes << "Save changes?" << save;
        QTest::newRow("save prompt, not saved")
            << true << false << int(QMessageBox::No) << mrNo << "Save changes?" << save;
        QTest::newRow("save prompt, Esc")
            << true << false << int(QMessageBox::Escape) << mrCancel << "Save changes?" << save;
        const QStringList clear{"C&lear", "Cancel"};
        QTest::newRow("clear") << false << true << int(QMessageBox::Yes) << mrYes << "Clear the page?" << clear;
        // Esc on the two-answer question gives No, the box's Cancel, so confirm returns false.
        QTest::newRow("clear, Esc") << false << true << int(QMessageBox::Escape) << mrNo << "Clear the page?" << clear;
    }
    void questionsNameTheirAnswers()
    {
        QFETCH(bool, threeAnswers);
        QFETCH(bool, defaultNo);
        QFETCH(int, press);
        QFETCH(int, result);
        QFETCH(QString, title);
        QFETCH(QStringList, captions);
        QtMessages messages;
        BoxAnswer box;
        box.pressWhenShown(QMessageBox::StandardButton(press));
        if (threeAnswers) {
            QCOMPARE(messages.confirmOrCancel(saveChangesWording(), QStringLiteral("Save?")), result);
        } else {
            // The wording pairs the title with the Yes caption. An empty detail is passed, and the
            // default answer comes from the data row.
            const bool yes = messages.confirm({title, captions[0]}, QStringLiteral("Clear?"), {},
                                              defaultNo ? DefaultAnswer::No : DefaultAnswer::Yes);
            QCOMPARE(yes, result == mrYes);
        }
        QCOMPARE(box.title, title);
        QStringList shown;
        // Collecting captions in a fixed Yes, No, Cancel order makes the comparison independent of
        // how the box lays out its buttons.
        for (QMessageBox::StandardButton b : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
            if (box.buttons.contains(b))
                shown << box.captions[box.buttons.indexOf(b)];
        QCOMPARE(shown, captions);
        // The clear question defaults to No; the save prompt defaults to Yes.
        QCOMPARE(box.defaultButton, defaultNo ? QMessageBox::No : QMessageBox::Yes);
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
        // Qt::mightBeRichText takes this name for HTML, so an AutoText label would render the tags
        // and the plain text would no longer contain them.
        const QString name = QStringLiteral("<font color=red size=7>DELETED</font> <b>big</b>.txt");
        QtMessages messages;
        BoxAnswer box;
        box.pressWhenShown(question ? QMessageBox::No : QMessageBox::Ok);
        if (question)
            messages.AskVerify(QStringLiteral("Open ") + name + u'?', name);
        else
            messages.ShowInfo(QStringLiteral("Cannot read ") + name, name);
        // The whole message must appear as written, tags included.
        QVERIFY2(box.shown.contains(question ? QStringLiteral("Open ") + name + u'?'
                                             : QStringLiteral("Cannot read ") + name),
                 qPrintable(box.shown.join(u'|')));
        // The detail must show the name exactly as written too.
        QVERIFY2(box.shown.contains(name), qPrintable(box.shown.join(u'|')));
    }
};

QTEST_MAIN(TestQtMessages)
#include "tst_qtmessages.moc"
