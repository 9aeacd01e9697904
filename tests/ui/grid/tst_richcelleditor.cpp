// The diary's rich editor: its pop-up menu, pictures, spelling, links and what it stores.
#include <editing/rtf/rtf.h>
#include <planner/helpers.h>
#include <support/scriptedmessages.h>
#include <support/testenv.h>
#include <ui/grid/richcelleditor.h>
#include <ui/platform/filedialogs.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextImageFormat>
#include <QTextLayout>
#include <QtTest>

#include <memory>

using namespace dayloom;

namespace {

// Builds a fresh pop-up menu as if opened at (2, 2) and maps each item's object name to whether it
// is enabled, skipping separators. Items that share an object name collapse into a single key,
// because QMap::insert overwrites.
QMap<QString, bool> menuItems(RichCellEditor &editor)
{
    // The caller owns the returned menu, so the unique_ptr deletes it when this helper returns.
    std::unique_ptr<QMenu> menu(editor.createPopupMenu(QPoint(2, 2)));
    QMap<QString, bool> items;
    for (QAction *action : menu->actions()) {
        if (!action->isSeparator())
            items.insert(action->objectName(), action->isEnabled());
    }
    return items;
}

// Walks every block and every fragment in it and keeps the character formats that are image
// formats. The result lets a test count the pictures in a document and read their sizes.
QList<QTextImageFormat> pictures(const QTextDocument &doc)
{
    QList<QTextImageFormat> found;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isImageFormat())
                found.append(it.fragment().charFormat().toImageFormat());
        }
    }
    return found;
}

// The words the overlay underlines as misspelt.
QStringList underlinedWords(const QTextDocument &doc)
{
    QStringList words;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        // layout()->formats() holds the extra formats laid over the text, not the document's own
        // character formats. So only the overlay's spell-check underlines are seen here, never
        // formatting stored in the text.
        for (const QTextLayout::FormatRange &range : block.layout()->formats()) {
            if (range.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
                words.append(block.text().mid(range.start, range.length));
        }
    }
    return words;
}

} // namespace

// Each private slot is one QtTest case, and a slot ending in _data supplies rows for the slot of
// the same name. m_env is constructed with the test object, before any case runs.
class TestRichCellEditor : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

private slots:
    // Each row gives the starting text, whether everything is selected, whether one character is
    // typed, what the clipboard holds and the object names expected to be enabled. The
    // insert-image item is expected on in every row.
    void popupMenuEnablesItemsForTheMoment_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("select");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<QString>("clipboard"); // "text", "image" or "" (empty)
        QTest::addColumn<QStringList>("enabled");
        const QStringList always{QStringLiteral("reinsertimageitem")};
        // With nothing to cut, copy, paste, undo or select, only the insert-image item is expected
        // on.
        QTest::newRow("empty editor, empty clipboard") << QString() << false << false << QString() << always;
        QTest::newRow("text, nothing selected")
            << "Dear diary" << false << false << "text" << always + QStringList{"repasteitem", "reselallitem"};
        // The clipboard is cleared here, so paste stays off even though text is selected.
        QTest::newRow("selection") << "Dear diary" << true << false << QString()
                                   << always + QStringList{"recutitem", "recopyitem", "redeleteitem", "reselallitem"};
        // Typing one "x" enables undo, and an image on the clipboard is enough to enable paste.
        QTest::newRow("after typing, picture on the clipboard")
            << QString() << false << true << "image"
            << always + QStringList{"reundoitem", "repasteitem", "reselallitem"};
    }
    void popupMenuEnablesItemsForTheMoment()
    {
        QFETCH(QString, text);
        QFETCH(bool, select);
        QFETCH(bool, typed);
        QFETCH(QString, clipboard);
        QFETCH(QStringList, enabled);
        RichCellEditor editor;
        editor.setSpellChecking(false);
        editor.show();
        editor.loadCellText(text);
        if (select)
            editor.selectAll();
        if (typed)
            QTest::keyClicks(&editor, QStringLiteral("x"));
        // The clipboard is set just before the menu is built, so paste reflects this row rather
        // than whatever an earlier test left there.
        if (clipboard == QLatin1String("text"))
            QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
        else if (clipboard == QLatin1String("image"))
            QGuiApplication::clipboard()->setImage(QImage(4, 4, QImage::Format_RGB32));
        else
            QGuiApplication::clipboard()->clear();

        const QMap<QString, bool> items = menuItems(editor);
        // The menu always carries seven named items, whichever of them are enabled.
        QCOMPARE(items.keys().size(), 7);
        // QMap iterates its keys in sorted order, so `on` comes out sorted; that is why `enabled`
        // is sorted before the comparison.
        QStringList on;
        for (auto it = items.cbegin(); it != items.cend(); ++it) {
            if (it.value())
                on.append(it.key());
        }
        std::sort(enabled.begin(), enabled.end());
        QCOMPARE(on, enabled);
    }

    void insertImageTakesThePictureWithoutTheClipboard()
    {
        QTemporaryDir dir;
        const QString png = dir.filePath(QStringLiteral("dot.png"));
        QImage image(30, 20, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(png));

        test::ScriptedMessages messages;
        RichCellEditor editor;
        editor.resize(400, 300);
        editor.setMessages(&messages);
        QStringList asked;
        QString answer = png;
        // The lambda records the title, starting folder and filter the editor asks with, and
        // returns `answer` by reference. Changing `answer` changes what the next dialog returns,
        // and an empty answer acts as a cancel.
        editor.setFileDialog([&](const QString &title, const QString &folder, const QString &filter) {
            asked = {title, folder, filter};
            return answer;
        });
        editor.show();
        editor.loadCellText(QStringLiteral("before"));
        QGuiApplication::clipboard()->setText(QStringLiteral("kept on the clipboard"));

        // The folder does not exist, so the dialog is expected to start in picturesFolder()
        // instead.
        editor.setImageFolder(dir.filePath(QStringLiteral("gone"))); // no longer there: Pictures (or home) instead
        editor.reinsertImage();
        QCOMPARE(asked.value(0), QStringLiteral("Select image file"));
        QCOMPARE(asked.value(1), picturesFolder());
        QCOMPARE(asked.value(2), imageFileFilter());
        // A successful insert moves the image folder to the directory of the chosen file.
        QCOMPARE(editor.imageFolder(), dir.path());
        const QList<QTextImageFormat> inserted = pictures(*editor.document());
        QCOMPARE(inserted.size(), 1);
        // The inserted picture keeps the file's pixel size, 30 by 20.
        QCOMPARE(QSizeF(inserted.first().width(), inserted.first().height()), QSizeF(30, 20));
        QVERIFY(editor.isChanged());
        // The clipboard text is untouched, so the picture went in without passing through the
        // clipboard.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept on the clipboard"));
        QVERIFY(messages.shown().isEmpty());

        // The next dialog starts where the last picture came from; cancelling inserts nothing.
        answer.clear();
        editor.reinsertImage();
        QCOMPARE(asked.value(1), dir.path());
        QCOMPARE(pictures(*editor.document()).size(), 1);

        // A file that is no picture: the reader's complaint, nothing inserted.
        const QString notImage = dir.filePath(QStringLiteral("notes.png"));
        // The file has a .png name but holds text, so only its content makes the read fail.
        QVERIFY(test::writeFile(notImage, "just words"));
        answer = notImage;
        editor.reinsertImage();
        // Exactly one complaint is shown, and the document still holds the single earlier picture.
        QCOMPARE(messages.shown().size(), 1);
        QVERIFY(!messages.shown().first().message.isEmpty());
        QCOMPARE(pictures(*editor.document()).size(), 1);
    }

    void storesPlainTextUntilFormattingNeedsRtf()
    {
        RichCellEditor editor;
        editor.setSpellChecking(false);
        editor.show();
        // Loading leaves the cursor at the end, so the typed " more" lands after "two". Plain
        // storage keeps the \r\n line break as loaded.
        editor.loadCellText(QStringLiteral("one\r\ntwo"));
        QTest::keyClicks(&editor, QStringLiteral(" more"));
        QCOMPARE(editor.cellText(), QStringLiteral("one\r\ntwo more"));

        QTextCursor cursor = editor.textCursor();
        // The cursor sits in the last block, "two more". StartOfBlock followed by EndOfWord
        // selects "two", which becomes the only bold text.
        cursor.movePosition(QTextCursor::StartOfBlock);
        cursor.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        cursor.mergeCharFormat(bold);
        const QString stored = editor.cellText();
        QVERIFY(isRtf(stored));

        // What was stored reads back with its formatting.
        RichCellEditor again;
        again.loadCellText(stored);
        // toPlainText uses \n between blocks, whereas the stored plain form used \r\n.
        QCOMPARE(again.toPlainText(), QStringLiteral("one\ntwo more"));
        QTextCursor word(again.document()->findBlockByNumber(1));
        // charFormat() gives the format of the character before the cursor. After one step that is
        // the "t" of "two", which should be bold.
        word.movePosition(QTextCursor::NextCharacter);
        QCOMPARE(word.charFormat().fontWeight(), int(QFont::Bold));
        // Loading is not an edit, and unchanged text is given back byte for byte as it was stored.
        QVERIFY(!again.isChanged());
        QCOMPARE(again.cellText(), stored);

        // A plain text that reads like RTF is stored as RTF, so it comes back as typed.
        RichCellEditor literal;
        literal.loadCellText(QString());
        // Plain text that begins like RTF would be parsed as RTF on reload. Storing it wrapped in
        // RTF makes it come back literally.
        QTest::keyClicks(&literal, QStringLiteral("{\\rtf is how it starts"));
        QVERIFY(isRtf(literal.cellText()));
        RichCellEditor back;
        back.loadCellText(literal.cellText());
        QCOMPARE(back.toPlainText(), QStringLiteral("{\\rtf is how it starts"));
    }

    void spellingMistakesAreUnderlinedAndCorrected()
    {
        RichCellEditor editor;
        editor.resize(400, 200);
        editor.show();
        // Spell checking has not been turned off here, so loading alone applies the underline. The
        // underline does not count as a change.
        editor.loadCellText(QStringLiteral("The weathr is fine"));
        QVERIFY(!editor.isChanged());
        QCOMPARE(underlinedWords(*editor.document()), QStringList{QStringLiteral("weathr")});

        // The menu over the word offers corrections; taking one replaces the word.
        QTextCursor at(editor.document());
        // "The " fills positions 0 to 3, so position 6 falls inside "weathr", between its "e" and
        // "a".
        at.setPosition(6);
        std::unique_ptr<QMenu> menu(editor.createPopupMenu(editor.cursorRect(at).center()));
        QAction *weather = nullptr;
        for (QAction *action : menu->actions()) {
            // Suggestion items share the object name "suggestion" and carry the replacement word
            // as their text.
            if (action->objectName() == QLatin1String("suggestion") && action->text() == QLatin1String("weather"))
                weather = action;
        }
        QVERIFY(weather);
        weather->trigger();
        QCOMPARE(editor.toPlainText(), QStringLiteral("The weather is fine"));
        QVERIFY(underlinedWords(*editor.document()).isEmpty());

        editor.loadCellText(QStringLiteral("The weathr"));
        // Turning spell checking off removes underlines already shown, and that is not counted as
        // an edit either.
        editor.setSpellChecking(false);
        QVERIFY(underlinedWords(*editor.document()).isEmpty());
        QVERIFY(!editor.isChanged());
    }

    void clickOnALinkOpensItWhenUrlsAreShown_data()
    {
        QTest::addColumn<bool>("showUrls");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }
    void clickOnALinkOpensItWhenUrlsAreShown()
    {
        QFETCH(bool, showUrls);
        RichCellEditor editor;
        editor.resize(400, 200);
        editor.setSpellChecking(false);
        // Only when URLs are shown should a click on one reach the link opener.
        editor.setShowUrls(showUrls);
        QStringList opened;
        editor.setLinkOpener([&opened](const QString &target) { opened.append(target); });
        editor.show();
        // Waiting until the window is exposed makes sure the text is laid out, so cursorRect gives
        // real screen points for the clicks.
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        editor.loadCellText(QStringLiteral("see www.example.org today"));
        QTextCursor at(editor.document());
        at.setPosition(8);
        QTest::mouseClick(editor.viewport(), Qt::LeftButton, {}, editor.cursorRect(at).center());
        QCOMPARE(opened, showUrls ? QStringList{QStringLiteral("www.example.org")} : QStringList{});
        // A click on plain words opens nothing.
        opened.clear();
        // Position 1 is inside "see", which is not a link.
        at.setPosition(1);
        QTest::mouseClick(editor.viewport(), Qt::LeftButton, {}, editor.cursorRect(at).center());
        QVERIFY(opened.isEmpty());
    }

    void pastesRichTextWithItsFormatting()
    {
        RichCellEditor editor;
        editor.setSpellChecking(false);
        editor.show();
        editor.loadCellText(QString());
        // setMimeData takes ownership of the data, so it is not deleted here.
        auto *data = new QMimeData;
        // Both RTF and plain text are offered. The bold check below shows that the RTF was the one
        // pasted.
        data->setData(QStringLiteral("text/rtf"), "{\\rtf1\\ansi plain {\\b strong}\\par}");
        data->setText(QStringLiteral("plain strong"));
        QGuiApplication::clipboard()->setMimeData(data);
        editor.paste();
        QCOMPARE(editor.toPlainText(), QStringLiteral("plain strong"));
        QTextCursor word(editor.document());
        // "plain " fills positions 0 to 5, so the character before position 8 is the "t" of
        // "strong", which came from the \b group.
        word.setPosition(8);
        QCOMPARE(word.charFormat().fontWeight(), int(QFont::Bold));

        // A copy from the editor carries RTF, so a picture survives a copy and paste.
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QTextCursor end = editor.textCursor();
        end.movePosition(QTextCursor::End);
        insertPicture(end, image);
        editor.selectAll();
        editor.copy();
        // The copy must offer text/rtf, since plain text could not carry the picture to the other
        // editor.
        QVERIFY(QGuiApplication::clipboard()->mimeData()->hasFormat(QStringLiteral("text/rtf")));
        RichCellEditor other;
        other.show();
        other.paste();
        // One picture in the second editor shows that the image travelled inside the RTF.
        QCOMPARE(pictures(*other.document()).size(), 1);
    }
};

// QTEST_MAIN creates the application and runs every private slot. The .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestRichCellEditor)
#include "tst_richcelleditor.moc"
