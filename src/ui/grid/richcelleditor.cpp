/*
 * Edits a cell's text as a rich text document. loadCellText turns the stored cell text into the
 * document and remembers it. cellText then gives back that original when nothing changed, RTF when
 * plain text would lose something, or else plain text with CRLF line ends. One highlighter
 * overlays spelling marks and links on the document, and by default every editor shares one spell
 * checker made on first use. Links open on a click whose press and release fall on the same link,
 * and the clipboard paths prefer RTF so pictures survive copy and paste.
 */
#include "richcelleditor.h"

#include <editing/clipboardtext.h>
#include <editing/markup/links.h>
#include <editing/markup/linksafety.h>
#include <editing/markup/richeditorhighlighter.h>
#include <editing/rtf/rtf.h>
#include <editing/spellchecker.h>
#include <planner/helpers.h>
#include <planner/regularfile.h>
#include <ui/platform/filedialogs.h>
#include <ui/platform/hourglass.h>
#include <ui/platform/qtmessages.h>

#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextImageFormat>

#include <utility>

namespace dayloom {

QString RichCellEditor::imageDialogTitle()
{
    return tr("Select image file");
}

namespace {

// Loading a dictionary takes a moment: every editor of the run shares one.
std::shared_ptr<const SpellChecker> sharedSpellChecker()
{
    // A function-local static is built on the first call only; each caller gets a shared reference
    // to the same instance, so the dictionary is loaded once per run.
    static const std::shared_ptr<const SpellChecker> checker = std::make_shared<SpellChecker>();
    return checker;
}

// Whether the document holds anything that plain text would lose: RTF of it equals the RTF of its plain text.
bool needsRtf(const QTextDocument &doc)
{
    const QString plain = doc.toPlainText();
    // Text that isRtf already takes for RTF goes out as RTF, whatever its formatting.
    if (isRtf(plain))
        return true;
    // Compares with a copy that holds only the plain text under the same default font: a bold word
    // or a picture makes the two RTF outputs differ, so the cell keeps its RTF.
    QTextDocument bare;
    bare.setDefaultFont(doc.defaultFont());
    bare.setPlainText(plain);
    return writeRtf(bare) != writeRtf(doc);
}

} // namespace

RichCellEditor::RichCellEditor(QWidget *parent) : QTextEdit(parent)
{
    setFrameShape(QFrame::NoFrame);
    // With the bar always there, the room for text stays the same width as lines are added, so
    // wrapping does not jump when the text first outgrows the editor.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setTabChangesFocus(false);
    setAcceptRichText(true);
    setToolTip(QString());
    // Without tracking, mouseMoveEvent would not arrive with no button held, and the pointer could
    // not change over links.
    viewport()->setMouseTracking(true);
    m_imageFolder = picturesFolder();
    updateHighlighter();
}

RichCellEditor::~RichCellEditor() = default;

void RichCellEditor::updateHighlighter()
{
    // The highlighter keeps the checker it was made with, so one made before spelling was first
    // turned on is dropped and made again below with the dictionary.
    if (m_spellChecking && !m_checker) {
        m_checker = sharedSpellChecker();
        delete m_highlighter; // made without a dictionary
    }
    // Made only once spelling or links are wanted; after that it stays and is switched off through
    // its two settings instead.
    if (!m_highlighter && (m_spellChecking || m_showUrls))
        m_highlighter = new RichEditorHighlighter(document(), m_checker);
    if (m_highlighter) {
        // An overlay is no edit: the document stays unmodified.
        const bool modified = document()->isModified();
        // isChanged reads the modified flag, so without restoring it, turning an option on could
        // make cellText build a new text instead of returning the original.
        m_highlighter->setSpellChecking(m_spellChecking);
        m_highlighter->setShowLinks(m_showUrls);
        document()->setModified(modified);
    }
}

void RichCellEditor::setShowUrls(bool on)
{
    m_showUrls = on;
    updateHighlighter();
    if (!on)
        viewport()->unsetCursor();
}

void RichCellEditor::setSpellChecking(bool on)
{
    m_spellChecking = on;
    updateHighlighter();
}

void RichCellEditor::setSpellChecker(std::shared_ptr<const SpellChecker> checker)
{
    m_checker = std::move(checker);
    // Dropped so that the next step makes a highlighter holding the new checker.
    delete m_highlighter;
    updateHighlighter();
}

void RichCellEditor::loadCellText(const QString &cellText)
{
    m_original = cellText;
    // Pictures are decoded at most at the screen's size: the editor never shows more of one.
    const QScreen *shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
    // With no screen at all the size is empty.
    const RtfDisplay display{shownOn ? QSizeF(shownOn->availableSize()) : QSizeF(), devicePixelRatioF()};
    setDocumentFromCellText(*document(), cellText, display);
    // Cleared after the document is filled, so loading itself never counts as a change; isChanged
    // stays false until the user edits.
    document()->setModified(false);
    moveCaretToEnd();
}

bool RichCellEditor::isChanged() const
{
    return document()->isModified();
}

QString RichCellEditor::cellText() const
{
    // An unchanged edit returns the stored string as it was, so opening and closing a cell never
    // rewrites its text.
    if (!isChanged())
        return m_original;
    if (document()->isEmpty())
        return {};
    if (needsRtf(*document()))
        return cellTextFromDocument(*document());
    // The document uses LF between lines while cells store CRLF: "a\nb" becomes "a\r\nb".
    QString text = toPlainText();
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

void RichCellEditor::moveCaretToEnd()
{
    QTextCursor cursor = textCursor();
    cursor.movePosition(QTextCursor::End);
    setTextCursor(cursor);
    ensureCursorVisible();
}

void RichCellEditor::focusInEvent(QFocusEvent *event)
{
    QTextEdit::focusInEvent(event);
    // Coming back from a pop-up menu or a dialog keeps the user's place; a fresh focus starts at the end.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        moveCaretToEnd();
}

void RichCellEditor::deleteSelection()
{
    QTextCursor cursor = textCursor();
    if (cursor.hasSelection()) {
        cursor.removeSelectedText();
        setTextCursor(cursor);
    }
}

QMenu *RichCellEditor::createPopupMenu(const QPoint &viewportPos)
{
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("richedpopupmenu"));
    const auto item = [menu](const char *name, const QString &caption, bool enabled) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setEnabled(enabled);
        return action;
    };

    if (m_highlighter && m_spellChecking && m_checker) {
        // The word is taken at the point where the menu was asked for, not at the caret.
        const int position = cursorForPosition(viewportPos).position();
        int start = 0;
        const QString word = m_highlighter->misspeltWordAt(position, &start);
        if (!word.isEmpty()) {
            const QStringList suggestions = m_checker->suggestions(word);
            for (const QString &suggestion : suggestions) {
                QAction *action = menu->addAction(suggestion);
                action->setObjectName(QStringLiteral("suggestion"));
                // The replacement covers the range measured when the menu was made, start to start
                // plus the word's length.
                connect(action, &QAction::triggered, this, [this, start, length = int(word.size()), suggestion] {
                    QTextCursor cursor(document());
                    cursor.setPosition(start);
                    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
                    cursor.insertText(suggestion);
                    setTextCursor(cursor);
                });
            }
            if (suggestions.isEmpty())
                item("nosuggestion", tr("(no suggestions)"), false);
            menu->addSeparator();
        }
    }

    const bool selection = textCursor().hasSelection();
    const QMimeData *clip = QGuiApplication::clipboard()->mimeData();
    // Paste is offered for text or a picture on the clipboard, the two kinds insertFromMimeData
    // handles.
    const bool pasteable = clip && (clip->hasText() || clip->hasImage());
    connect(item("reundoitem", tr("Undo"), document()->isUndoAvailable()), &QAction::triggered, this, &QTextEdit::undo);
    menu->addSeparator();
    connect(item("recutitem", tr("Cut"), selection), &QAction::triggered, this, &QTextEdit::cut);
    connect(item("recopyitem", tr("Copy"), selection), &QAction::triggered, this, &QTextEdit::copy);
    connect(item("repasteitem", tr("Paste"), pasteable), &QAction::triggered, this, &QTextEdit::paste);
    connect(item("redeleteitem", tr("Delete"), selection), &QAction::triggered, this, &RichCellEditor::deleteSelection);
    menu->addSeparator();
    connect(item("reselallitem", tr("Select All"), !document()->isEmpty()), &QAction::triggered, this,
            &QTextEdit::selectAll);
    menu->addSeparator();
    connect(item("reinsertimageitem", tr("Insert image"), true), &QAction::triggered, this,
            &RichCellEditor::reinsertImage);
    return menu;
}

void RichCellEditor::contextMenuEvent(QContextMenuEvent *event)
{
    // createPopupMenu works in viewport coordinates, which cursorForPosition needs, so the event's
    // global point is mapped first.
    QMenu *menu = createPopupMenu(viewport()->mapFromGlobal(event->globalPos()));
    // popup returns at once; the menu deletes itself when closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void RichCellEditor::reinsertImage()
{
    // The last folder used is kept only while it still exists as a folder; otherwise the pictures
    // folder is used.
    const QString folder =
        !m_imageFolder.isEmpty() && QFileInfo(m_imageFolder).isDir() ? m_imageFolder : picturesFolder();
    const QString filter = imageFileFilter();
    // A dialog function set on the editor takes the place of the standard file dialog.
    const QString path = m_fileDialog ? m_fileDialog(imageDialogTitle(), folder, filter)
                                      : chooseOpenFile(this, imageDialogTitle(), folder, filter);
    if (path.isEmpty())
        return;
    m_imageFolder = QFileInfo(path).absolutePath();
    // The new folder is reported so it can be remembered past this editor.
    emit imageFolderChanged(m_imageFolder);
    insertImageFile(path);
    // Focus comes back to the editor after the dialog, so typing goes on in the cell.
    setFocus(Qt::OtherFocusReason);
}

bool RichCellEditor::insertImageFile(const QString &path)
{
    QImage image;
    QString error;
    QByteArray encoded;
    {
        // The busy pointer lasts for the read and the decoding only; it ends with this scope,
        // before any message box.
        THourglass::Busy busy;
        // Read once, and only from a regular file of a picture's size: a pipe
        // or a device chosen by mistake must not stop the program.
        const std::optional<QByteArray> bytes = readRegularFile(path, kPictureFileLimit);
        if (!bytes) {
            error = tr("This is no picture file Dayloom can read.");
        } else {
            QBuffer buffer;
            buffer.setData(*bytes);
            buffer.open(QIODevice::ReadOnly);
            QImageReader reader(&buffer);
            // Applies the orientation stored in the file, so a turned photo shows upright.
            reader.setAutoTransform(true);
            // The format is read before decoding; only PNG and JPEG bytes are kept as they are.
            const QByteArray format = reader.format().toLower();
            image = reader.read();
            if (image.isNull())
                error = reader.errorString();
            else if (format == "png" || format == "jpeg" || format == "jpg")
                encoded = *bytes; // the file's own bytes: a photo is not re-encoded (and grown) on every save
        }
    }
    if (image.isNull()) {
        showMessage(error);
        return false;
    }
    // A picture with no width is not inserted, and nothing is shown.
    if (image.width() <= 0)
        return false;
    QTextCursor cursor = textCursor();
    // One edit block makes the picture and its shown size a single undo step.
    cursor.beginEditBlock();
    insertPicture(cursor, image, encoded);
    // A large photo is shown at the editor's width; the picture itself keeps its size in the file.
    const qreal room = viewport()->width() - 2 * document()->documentMargin() - 4;
    QTextCursor inserted = cursor;
    // Selects the one character just inserted before the cursor, which carries the picture's
    // format.
    inserted.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
    QTextImageFormat shown = inserted.charFormat().toImageFormat();
    // For room 400 and a picture 1200 by 900, the height becomes 900 × 400 / 1200 = 300 and the
    // width 400; a room of 16 pixels or less leaves the size alone.
    if (shown.isValid() && room > 16 && shown.width() > room) {
        shown.setHeight(shown.height() * room / shown.width());
        shown.setWidth(room);
        inserted.setCharFormat(shown);
    }
    cursor.endEditBlock();
    setTextCursor(cursor);
    return true;
}

void RichCellEditor::showMessage(const QString &text)
{
    // A message sink set on the editor takes the message; otherwise a message box is shown.
    if (m_messages) {
        m_messages->ShowInfo(text);
        return;
    }
    QtMessages boxes(this);
    boxes.ShowInfo(text);
}

QString RichCellEditor::linkAt(const QPoint &viewportPos) const
{
    if (!m_showUrls || !m_highlighter)
        return {};
    const QTextCursor cursor = cursorForPosition(viewportPos);
    // The cursor lands before or after a character; the link must be under the point, not merely near it.
    const QRect caret = cursorRect(cursor);
    // A point above or below the line the cursor lands on, such as empty space under the text,
    // finds no link.
    if (viewportPos.y() < caret.top() || viewportPos.y() > caret.bottom())
        return {};
    const int position = cursor.position();
    QString target = m_highlighter->linkAt(position);
    // A point on the right half of a link's last character puts the cursor just after it, so the
    // character before is tried too, but never across the start of a paragraph.
    if (target.isEmpty() && position > 0 && cursor.block().position() < position)
        target = m_highlighter->linkAt(position - 1);
    return target;
}

void RichCellEditor::mousePressEvent(QMouseEvent *event)
{
    // Cleared on every press, so a link from an earlier press cannot be opened by this release.
    m_pressedLink.clear();
    if (event->button() == Qt::LeftButton && event->modifiers() == Qt::NoModifier)
        m_pressedLink = linkAt(event->position().toPoint());
    QTextEdit::mousePressEvent(event);
}

void RichCellEditor::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() == Qt::NoButton) {
        if (linkAt(event->position().toPoint()).isEmpty())
            viewport()->setCursor(Qt::IBeamCursor);
        else
            viewport()->setCursor(Qt::PointingHandCursor);
    } else {
        m_pressedLink.clear(); // a drag selects; it opens nothing
    }
    QTextEdit::mouseMoveEvent(event);
}

void RichCellEditor::mouseReleaseEvent(QMouseEvent *event)
{
    QTextEdit::mouseReleaseEvent(event);
    // Taken out and cleared in one step, so each press opens its link at most once.
    const QString link = std::exchange(m_pressedLink, QString());
    // Opens only when the release falls on the same link the press did, and no drag came between.
    if (event->button() == Qt::LeftButton && !link.isEmpty() && link == linkAt(event->position().toPoint()))
        openLink(link);
}

void RichCellEditor::openLink(const QString &target)
{
    if (m_linkOpener) {
        m_linkOpener(target);
        return;
    }
    // A link that would run a program asks first: plan files come from anywhere.
    if (m_messages) {
        // Without a set opener, the message sink lets the link be checked and asked about before
        // it opens.
        openLinkTarget(target, *m_messages);
        return;
    }
    const QUrl url = linkTargetUrl(target);
    if (!url.isEmpty())
        QDesktopServices::openUrl(url);
}

bool RichCellEditor::canInsertFromMimeData(const QMimeData *source) const
{
    return source && (holdsRichText(*source) || source->hasImage() || QTextEdit::canInsertFromMimeData(source));
}

void RichCellEditor::insertFromMimeData(const QMimeData *source)
{
    if (!source)
        return;
    QTextCursor cursor = textCursor();
    // The first rich text type the source holds, in the listed order, is inserted as RTF, and
    // nothing else of the source is used.
    for (const QString &type : richTextMimeTypes) {
        if (source->hasFormat(type)) {
            cursor.beginEditBlock();
            insertRtf(cursor, source->data(type));
            cursor.endEditBlock();
            setTextCursor(cursor);
            ensureCursorVisible();
            return;
        }
    }
    // A picture goes in on its own only when the source holds no text; with text as well, the
    // default insertion below takes over.
    if (source->hasImage() && !source->hasText()) {
        const QImage image = qvariant_cast<QImage>(source->imageData());
        if (!image.isNull()) {
            insertPicture(cursor, image);
            setTextCursor(cursor);
            ensureCursorVisible();
            return;
        }
    }
    QTextEdit::insertFromMimeData(source);
}

QMimeData *RichCellEditor::createMimeDataFromSelection() const
{
    const QTextCursor cursor = textCursor();
    if (!cursor.hasSelection())
        return QTextEdit::createMimeDataFromSelection();
    // The editor's own copy lists a fixed set of formats; a plain copy of it can take one more.
    const std::unique_ptr<QMimeData> own(QTextEdit::createMimeDataFromSelection());
    // Every format of the editor's own copy is carried over into a new object, which then gets the
    // RTF as well.
    auto *data = new QMimeData;
    for (const QString &format : own->formats())
        data->setData(format, own->data(format));
    // RTF keeps the pictures, which the HTML copy only names.
    QTextDocument selection;
    selection.setDefaultFont(document()->defaultFont());
    QTextCursor into(&selection);
    const QTextDocumentFragment fragment = cursor.selection();
    // The fragment is copied into a document of its own, but the pictures' images stay with the
    // editor's document, so each is added to the copy under the same name.
    into.insertFragment(fragment);
    for (QTextBlock block = selection.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat()) {
                const QUrl name(format.toImageFormat().name());
                selection.addResource(QTextDocument::ImageResource, name,
                                      document()->resource(QTextDocument::ImageResource, name));
            }
        }
    }
    const QByteArray rtf = writeRtf(selection).toLatin1();
    // The same RTF bytes go under each rich text type, so any program that reads one of them gets
    // the pictures.
    for (const QString &type : richTextMimeTypes)
        data->setData(type, rtf);
    return data;
}

} // namespace dayloom
