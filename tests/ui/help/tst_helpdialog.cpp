/*
 * Qt Test cases drive the help dialog through its TssHelpDialog wrapper. Each case writes an HTML
 * manual with openWith, executes the wrapper, and checks the Thelpdialog window's contents list,
 * topic jumps, search, copying and button layout. Messages go to a ScriptedMessages object, so
 * cases compare the recorded texts and can script the answer to a question. init builds a fresh
 * wrapper before every case and cleanup destroys it, so no window or message carries over.
 * placeBeside is checked on its own, as a function of rectangles.
 */
#include <planner/plaintext.h>
#include <support/scriptedmessages.h>
#include <support/testenv.h>
#include <ui/help/helpdialog.h>
#include <ui/help/helpdisplay.h>
#include <ui/help/helpfinddialog.h>
#include <ui/help/helpsearch.h>
#include <ui/help/tsshelpdialog.h>

#include <QClipboard>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include <QtTest>

using namespace dayloom;

namespace {

// Each chapter opens with an anchor named "Contents:" plus its topic, putting Options at row 0 and
// Search at row 1. Only the first chapter holds "apple", twice, which gives the search cases a
// second hit.
const QString kSample = QStringLiteral("<a name=\"Contents:Options\"></a><h2>Options</h2>apple pie and apple tart<hr>"
                                       "<a name=\"Contents:Search\"></a><h2>Search</h2>pear");

} // namespace

class TestHelpDialog : public QObject {
    Q_OBJECT
    dayloom::test::TestEnvironment m_env;
    test::ScriptedMessages m_messages;
    std::unique_ptr<TssHelpDialog> m_help;

    // Writes html as Latin-1 to a file whose name holds a space, opens it and waits until the
    // window is on screen. Returns null when no window was made or it never got exposed.
    Thelpdialog *openWith(const QString &html)
    {
        const QString path = m_env.home() + QStringLiteral("/sample help.html");
        test::writeFile(path, html.toLatin1());
        m_help->setHTMLFileName(path);
        m_help->Execute();
        Thelpdialog *window = m_help->window();
        if (window && !QTest::qWaitForWindowExposed(window))
            return nullptr;
        return window;
    }

private slots:
    void init()
    {
        m_messages.clear();
        m_help = std::make_unique<TssHelpDialog>();
        m_help->setMessages(&m_messages);
    }
    void cleanup() { m_help.reset(); }

    // Lookup trims the name and ignores case, so "  sEARCH " finds Search; "Printing" is no
    // chapter of kSample.
    void findsTopicsIgnoringCaseAndBlanks_data()
    {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<bool>("found");
        QTest::newRow("exact") << "Options" << true;
        QTest::newRow("case and blanks") << "  sEARCH " << true;
        QTest::newRow("missing") << "Printing" << false;
    }
    void findsTopicsIgnoringCaseAndBlanks()
    {
        QFETCH(QString, topic);
        QFETCH(bool, found);
        Thelpdialog *window = openWith(kSample);
        QVERIFY(window);
        m_help->JumpToTopic(topic);
        // A found topic must record no message; a missing one must record exactly one.
        QCOMPARE(m_messages.texts(), found ? QStringList() : QStringList{QStringLiteral("Topic not found")});
        if (found)
            QCOMPARE(window->contentslb->currentItem()->text().toUpper(), topic.trimmed().toUpper());
    }

    void secondExecuteReusesTheWindow()
    {
        Thelpdialog *window = openWith(kSample);
        QVERIFY(window->contentslb->isVisible());
        // Executing again with a topic while the window is open returns false, keeps the window
        // and only moves to Search at row 1.
        QVERIFY(!m_help->Execute(QStringLiteral("search")));
        QCOMPARE(m_help->window(), window);
        QCOMPARE(window->contentslb->currentRow(), 1);
        QCOMPARE(window->HelpDisplay->links().size(), 2); // not loaded twice
        window->close();
        // QTRY polls while processing events, since the pointer may clear only once the close has
        // gone through the event loop.
        QTRY_VERIFY(!m_help->window());
        QVERIFY(m_help->Execute());
        QVERIFY(m_help->window() != nullptr);
    }

    // While an application-modal dialog shows, the help window must become that dialog's child and
    // still take jumps without a message.
    void helpFromAModalDialogIsInFrontOfIt()
    {
        QDialog options;
        options.setWindowModality(Qt::ApplicationModal);
        options.show();
        QVERIFY(QTest::qWaitForWindowExposed(&options));
        Thelpdialog *window = openWith(kSample);
        QVERIFY(window);
        QCOMPARE(window->parentWidget(), &options);
        QVERIFY(window->isVisible());
        m_help->JumpToTopic(QStringLiteral("Search"));
        QVERIFY(m_messages.texts().isEmpty());
    }

    // Rows give the screen, the dialog and the expected rectangle for an 800 by 800 help window.
    // Right: the dialog ends at 600, so help starts at 608. Left only: 1300 - 8 - 800 = 492.
    // Narrowed: it starts at 1218 and keeps the 702 pixels left. Height: y drops from 600 to 1080
    // - 800 = 280. No room: 442 pixels on either side, so it sits at 1400 - 500 = 900, 500 wide.
    void helpGoesBesideADialog_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("dialog");
        QTest::addColumn<QRect>("placed");
        const QRect wide(0, 0, 1920, 1080);
        QTest::newRow("room on the right") << wide << QRect(100, 100, 500, 400) << QRect(608, 100, 800, 800);
        QTest::newRow("room on the left only") << wide << QRect(1300, 100, 500, 400) << QRect(492, 100, 800, 800);
        QTest::newRow("narrowed to the room there is")
            << wide << QRect(710, 140, 500, 400) << QRect(1218, 140, 702, 800);
        QTest::newRow("kept on the screen's height") << wide << QRect(100, 600, 500, 400) << QRect(608, 280, 800, 800);
        QTest::newRow("no room: the screen's edge")
            << QRect(0, 0, 1400, 1000) << QRect(450, 100, 500, 400) << QRect(900, 100, 500, 800);
    }
    // With 702 pixels of room the help takes them, but with 442 it is still 500 wide, the last
    // argument.
    void helpGoesBesideADialog()
    {
        QFETCH(QRect, area);
        QFETCH(QRect, dialog);
        QFETCH(QRect, placed);
        QCOMPARE(placeBeside(dialog, QSize(800, 800), area, 500), placed);
    }

    // A title too long for the contents list wraps onto more lines and shows whole; a single word too
    // long to wrap shows whole in its hint.
    // A translated manual keeps the topics' names, by which the program opens
    // them, and gives the list its own titles.
    void aTranslatedManualShowsItsTitlesAndOpensTopicsByName()
    {
        // Entities in a title are decoded once, so "&amp; &lt;b&gt;" shows as the literal "& <b>",
        // not markup; Printing, with no title, shows its name. JumpToTopic finds a chapter by name
        // and also by its shown title, ignoring case.
        Thelpdialog *window = openWith(QStringLiteral(
            "<a name=\"Contents:Options\" title=\"Einstellungen\"></a><h2>Einstellungen</h2>Apfel<hr>"
            "<a name=\"Contents:Search\" title=\"Suchen &amp; &lt;b&gt;finden\"></a><h2>Suchen</h2>Birne<hr>"
            "<a name=\"Contents:Printing\"></a><h2>Printing</h2>Drucken"));
        QVERIFY(window);
        QListWidget *list = window->contentslb;
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->item(0)->text(), QStringLiteral("Einstellungen"));
        QCOMPARE(list->item(1)->text(), QStringLiteral("Suchen & <b>finden"));
        QCOMPARE(list->item(2)->text(), QStringLiteral("Printing"));
        m_help->JumpToTopic(QStringLiteral("Search"));
        QCOMPARE(list->currentRow(), 1);
        m_help->JumpToTopic(QStringLiteral("einstellungen"));
        QCOMPARE(list->currentRow(), 0);
        QVERIFY(m_messages.texts().isEmpty());
    }

    void aLongContentsTitleShowsWhole()
    {
        const QString title = QStringLiteral("Preparing for overnight guests and a long holiday away");
        const QString word = QStringLiteral("Supercalifragilisticexpialidocious-and-then-some-more");
        Thelpdialog *window = openWith(QStringLiteral("<a name=\"Contents:Pears\"></a><h2>Pears</h2>pear<br>"
                                                      "<a name=\"Contents:%1\"></a><h2>%1</h2>guests<br>"
                                                      "<a name=\"Contents:%2\"></a><h2>%2</h2>word")
                                           .arg(title, word));
        QVERIFY(window);
        QListWidget *list = window->contentslb;
        QCOMPARE(list->count(), 3);
        const QFontMetrics metrics(list->font());
        // The style sets the text in by the focus-frame margin plus one pixel per side; trimming
        // the item rectangle by that gives the text's real room.
        const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
        for (int row = 0; row < 2; ++row) {
            QListWidgetItem *item = list->item(row);
            const QRect text = list->visualItemRect(item).adjusted(margin, 0, -margin, 0);
            QVERIFY2(text.right() <= list->viewport()->width(), qPrintable(item->text()));
            // A height of 1 << 16 leaves the wrap unbounded, so needed is the whole wrapped title;
            // it must fit both ways and then needs no tooltip.
            const QRect needed = metrics.boundingRect(QRect(0, 0, text.width(), 1 << 16), Qt::TextWordWrap, item->text());
            QVERIFY2(needed.width() <= text.width() && needed.height() <= text.height(), qPrintable(item->text()));
            QCOMPARE(item->toolTip(), QString());
        }
        QVERIFY(list->visualItemRect(list->item(1)).height() > list->visualItemRect(list->item(0)).height());
        QCOMPARE(list->item(2)->text(), word);
        QCOMPARE(list->item(2)->toolTip(), plainToolTip(word));
    }

    void buttonsNeverOverlap_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("about");
        QTest::newRow("smallest") << QSize(500, 400) << false;
        QTest::newRow("smallest with the about button") << QSize(500, 400) << true;
        QTest::newRow("designed size") << QSize(673, 501) << true;
    }
    void buttonsNeverOverlap()
    {
        QFETCH(QSize, size);
        QFETCH(bool, about);
        m_help->setShowAboutButton(about);
        Thelpdialog *window = openWith(kSample);
        window->resize(size);
        QTRY_COMPARE(window->size(), size);
        QList<QWidget *> buttons{window->backbtn, window->Forwardsbtn, window->copybtn, window->findbtn,
                                 window->closebtn};
        if (about)
            buttons << window->aboutbtn;
        for (QWidget *button : buttons) {
            QVERIFY(button->isVisible());
            // Each button must lie wholly inside the window and overlap none of the others, itself
            // excepted.
            QVERIFY2(window->rect().contains(button->geometry()), qPrintable(button->objectName()));
            for (QWidget *other : buttons)
                QVERIFY2(button == other || !button->geometry().intersects(other->geometry()),
                         qPrintable(button->objectName() + QStringLiteral(" / ") + other->objectName()));
        }
    }

    // With no Contents: anchor the list is hidden and the view starts where the list would.
    void withoutContentsTheViewTakesTheWidth()
    {
        Thelpdialog *window = openWith(QStringLiteral("<p>No chapters here."));
        QVERIFY(!window->contentslb->isVisible());
        QCOMPARE(window->HelpDisplay->x(), window->contentslb->x());
    }

    void searchWrapsOnlyWhenAsked_data()
    {
        QTest::addColumn<bool>("startAgain");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void searchWrapsOnlyWhenAsked()
    {
        QFETCH(bool, startAgain);
        Thelpdialog *window = openWith(kSample);
        THelpDisplay *view = window->HelpDisplay;
        QTextCursor start = view->textCursor();
        // The caret starts at 3, inside the first heading, so the refused case can check it is put
        // back.
        start.setPosition(3);
        view->setTextCursor(start);
        window->search().start();
        // The find text differs in case from the page, and with match case off still finds it;
        // QTextDocument::find, case-blind by default, gives the first hit.
        window->search().findDialog()->setFindText(QStringLiteral("Apple"));
        const int first = view->document()->find(QStringLiteral("apple")).selectionStart();
        // Two findNext calls select the two hits; the third finds none after them and asks whether
        // to wrap, answered by the script.
        window->search().findNext();
        QCOMPARE(view->textCursor().selectionStart(), first);
        window->search().findNext();
        QCOMPARE(view->textCursor().selectedText(), QStringLiteral("apple"));
        QVERIFY(view->textCursor().selectionStart() > first);

        m_messages.setNextAnswer(startAgain);
        window->search().findNext();
        QCOMPARE(m_messages.texts(), QStringList{QStringLiteral("Item not found. Start again at the beginning?")});
        if (startAgain) {
            QCOMPARE(view->textCursor().selectionStart(), first);
        } else {
            // Refusing drops the selection, restores the caret to 3 and closes the find dialog.
            QVERIFY(!view->textCursor().hasSelection());
            QCOMPARE(view->textCursor().position(), 3);
            QVERIFY(!window->search().findDialog()->isVisible());
        }
    }

    // Each row fails at once: no kiwi at all, APPLE matched against lowercase text, appl as a
    // whole word though it occurs only inside apple.
    void searchReportsAMissingWord_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<bool>("wholeWord");
        QTest::newRow("absent") << "kiwi" << false << false;
        QTest::newRow("case differs") << "APPLE" << true << false;
        QTest::newRow("part of a word") << "appl" << false << true;
    }
    void searchReportsAMissingWord()
    {
        QFETCH(QString, text);
        QFETCH(bool, matchCase);
        QFETCH(bool, wholeWord);
        Thelpdialog *window = openWith(kSample);
        window->search().start();
        window->search().findDialog()->setFindText(text);
        window->search().findDialog()->setMatchCase(matchCase);
        window->search().findDialog()->setWholeWord(wholeWord);
        window->search().findNext();
        QCOMPARE(m_messages.texts(), QStringList{QStringLiteral("Could not find \"%1\"").arg(text)});
    }

    void copyKeysFollowAllowCopy_data()
    {
        QTest::addColumn<bool>("allow");
        QTest::newRow("allowed") << true;
        QTest::newRow("refused") << false;
    }
    void copyKeysFollowAllowCopy()
    {
        QFETCH(bool, allow);
        // Set before the window opens; the copy button shows only when copying is allowed.
        m_help->setAllowCopy(allow);
        Thelpdialog *window = openWith(kSample);
        QCOMPARE(window->copybtn->isVisible(), allow);
        // The clipboard holds other text first: an allowed Ctrl+C replaces it with "pear", a
        // refused one must leave it empty, record one message and drop the selection.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QTextCursor cursor = window->HelpDisplay->document()->find(QStringLiteral("pear"));
        window->HelpDisplay->setTextCursor(cursor);
        QTest::keyClick(window->HelpDisplay, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), allow ? QStringLiteral("pear") : QString());
        QCOMPARE(m_messages.texts(),
                 allow ? QStringList() : QStringList{QStringLiteral("Sorry, copying text not enabled.")});
        QCOMPARE(window->HelpDisplay->textCursor().hasSelection(), allow);
    }

    void copyButtonCopiesTheVisibleLines()
    {
        Thelpdialog *window = openWith(kSample);
        QGuiApplication::clipboard()->clear();
        window->copybtn->click();
        const QString copied = QGuiApplication::clipboard()->text();
        // Every line of the copy ends in a newline and no object replacement character remains.
        QVERIFY(copied.contains(QStringLiteral("apple pie and apple tart\n")));
        QVERIFY(copied.contains(QStringLiteral("pear\n")));
        QVERIFY(!copied.contains(QChar::ObjectReplacementCharacter));
    }
};

QTEST_MAIN(TestHelpDialog)
#include "tst_helpdialog.moc"
