/*
 * Renders help HTML into a read-only rich-text view and makes its links work. InputHTML is the
 * path every render takes: it clears the view when asked, builds render settings from the margins,
 * the viewport size and the font, and passes the caret and the link list m_urls to
 * dayloom::InputHTML. It then fits text colours to the palette and rebuilds the contents list from
 * the links. Mouse moves and left clicks turn a viewport point into a character index with
 * characterAt; hoverCharacter and clickCharacter act on that index. m_history holds ten positions
 * and Clear resets it, and m_loading stops nested renders and palette refits while a render is
 * running.
 */
#include "helpdisplay.h"

#include <editing/markup/linksafety.h>
#include <help/helpfile.h>
#include <help/helpobjects.h>
#include <help/htmlliterals.h>
#include <help/htmlrenderer.h>
#include <planner/messages.h>
#include <ui/platform/colourcontrast.h>
#include <ui/platform/qtmessages.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextFrame>
#include <QUrl>

#include <cmath>

namespace dayloom {

namespace {

// Converts centimetres to pixels through inches. For example, 0.3 cm at 96 dpi gives 96 * 0.3 /
// 2.54 = 11.34, which rounds to 11.
int cmToPixels(double cm, double dpi)
{
    return static_cast<int>(std::nearbyint(dpi * cm / 2.54));
}

} // namespace

THelpDisplay::THelpDisplay(QWidget *parent) : QTextEdit(parent)
{
    setReadOnly(true);
    setAcceptRichText(true);
    setUndoRedoEnabled(false);
    // With the bar always shown, the viewport width does not change when the text grows taller
    // than the view, so the layout width stays the same.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Without tracking, mouseMoveEvent arrives only while a button is held, and the hover pointer
    // and status text would not follow the mouse.
    viewport()->setMouseTracking(true);
    QFont font(QStringLiteral("Calibri"), 12);
    // The families are tried in order, so another font is used when Calibri is not installed.
    font.setFamilies({QStringLiteral("Calibri"), QStringLiteral("Carlito"), QStringLiteral("DejaVu Sans")});
    setFont(font);
    // With no document margin, the root frame margins that applyMargins sets are the only space
    // around the text.
    document()->setDocumentMargin(0);
    // Clear also seeds the history with position 0 and applies the margins, so a new view starts
    // in the same state as a cleared one.
    Clear();
}

void THelpDisplay::setMargins(double left, double right)
{
    m_leftMargin = left;
    m_rightMargin = right;
    // The margins apply at once, without waiting for a resize or a new render.
    applyMargins();
}

// The text area: the margins in centimetres left and right, 2 pixels above and
// below; a right margin of -1 means the left one on both sides.
void THelpDisplay::applyMargins()
{
    // One horizontal dpi serves both sides. At 96 dpi the default 0.3 and 0.9 cm become 11 and 34
    // pixels.
    const double dpi = logicalDpiX();
    const double right = m_rightMargin == -1 ? m_leftMargin : m_rightMargin;
    QTextFrameFormat frame = document()->rootFrame()->frameFormat();
    frame.setLeftMargin(cmToPixels(m_leftMargin, dpi));
    frame.setRightMargin(cmToPixels(right, dpi));
    frame.setTopMargin(2);
    frame.setBottomMargin(2);
    document()->rootFrame()->setFrameFormat(frame);
}

void THelpDisplay::resizeEvent(QResizeEvent *event)
{
    // The base class runs first so that the viewport already has its new size when the height is
    // read below.
    QTextEdit::resizeEvent(event);
    applyMargins();
    // Rules and pictures sized in percent follow a new width by themselves;
    // a picture whose height is a share of the view needs a new layout.
    const int height = viewport()->height();
    // The last height is stored on the document, and InputHTML updates it too. A full relayout
    // happens only when the height really changed and the flag says the page has pictures sized by
    // view height.
    if (document()->property(kHelpViewHeightProperty).toInt() != height) {
        document()->setProperty(kHelpViewHeightProperty, height);
        if (document()->property(kHelpHeightSharesProperty).toBool())
            document()->markContentsDirty(0, document()->characterCount());
    }
}

void THelpDisplay::setHTML(const QString &html)
{
    // The text is stored even when rendering is skipped, so HTML() always returns the latest text.
    m_html = html;
    // This guards against a call made while InputHTML is running, which would clear and rewrite
    // the document under the render.
    if (m_loading)
        return;
    // Clearing is on, and an empty folder keeps the folder of the help file loaded last.
    InputHTML(html, true, {});
    // While Refreshing is set the scroll position is kept, so a re-render does not jump to the
    // top.
    if (!Refreshing)
        ScrollToTop();
}

void THelpDisplay::showFromTheTop()
{
    QTextCursor cursor = textCursor();
    // The caret goes to 0 as well as the scroll bar, so a search that starts from the caret begins
    // at the top.
    cursor.setPosition(0);
    setTextCursor(cursor);
    ScrollToTop();
}

bool THelpDisplay::LoadHTMLFromFile(const QString &fname, bool clearing)
{
    // A missing file is reported and returns false. A failed read returns false without a message
    // from here.
    if (!QFileInfo::exists(fname)) {
        //: %1: the file's path.
        showMessage(tr("File not found.\n\n%1").arg(fname));
        return false;
    }
    try {
        QString text;
        if (!readHelpFile(fname, text))
            return false;
        // Scrolling happens both before and after the render, so the view starts at the top while
        // the text is inserted and ends there after the layout changes.
        if (!Refreshing)
            ScrollToTop();
        // The absolute folder ends in a slash, so relative names can be appended to it directly.
        InputHTML(text, clearing, QFileInfo(fname).absolutePath() + u'/');
        if (!Refreshing)
            ScrollToTop();
        return true;
    } catch (...) {
        return false;
    }
}

void THelpDisplay::InputHTML(const QString &html, bool clearing, const QString &folderforCSS)
{
    // Resets that must happen however the render ends.
    struct Busy {
        THelpDisplay *view;
        explicit Busy(THelpDisplay *v) : view(v)
        {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            view->m_loading = true;
            // With viewport painting off, the view is not repainted piece by piece as the text is
            // inserted.
            view->viewport()->setUpdatesEnabled(false);
        }
        ~Busy()
        {
            view->viewport()->setUpdatesEnabled(true);
            view->m_loading = false;
            QGuiApplication::restoreOverrideCursor();
        }
    } busy(this);

    if (clearing)
        Clear();
    // An empty folder leaves m_folder as it was.
    if (!folderforCSS.isEmpty())
        m_folder = folderforCSS;
    HelpRenderSettings settings;
    // Text added without a folder names its files beside the help file last loaded.
    settings.folderForCSS = m_folder;
    const double dpi = logicalDpiX();
    const double right = m_rightMargin == -1 ? m_leftMargin : m_rightMargin;
    // Both margins together, in pixels. For example, 0.3 + 0.9 = 1.2 cm at 96 dpi gives 45.35,
    // which rounds to 45.
    settings.ruleMargin = cmToPixels(m_leftMargin + right, dpi);
    settings.clientWidth = viewport()->width();
    settings.clientHeight = viewport()->height();
    // Recorded so that resizeEvent compares later heights against the height this render used.
    document()->setProperty(kHelpViewHeightProperty, settings.clientHeight);
    // pointSize() is -1 when the font was given in pixels, and 12 points is used then.
    settings.fontSize = font().pointSize() > 0 ? font().pointSize() : 12;
    QTextCursor cursor = textCursor();
    // With a selection, inserted text would replace the selected range instead of going in at the
    // caret.
    cursor.clearSelection();
    dayloom::InputHTML(cursor, html, m_urls, settings);
    // The cursor as the renderer left it becomes the caret, so a later call without clearing, such
    // as AddContentsMarker, adds text after what was rendered.
    setTextCursor(cursor);
    // This runs while m_loading is still set. changeEvent skips its own refit for that reason and
    // relies on this call.
    fitColoursToPalette();
    UpdateContents();
}

void THelpDisplay::changeEvent(QEvent *event)
{
    QTextEdit::changeEvent(event);
    // A palette change, for example a switch between light and dark themes, refits colours. During
    // a render it is skipped, because the render ends with its own refit.
    if (event->type() == QEvent::PaletteChange && !m_loading)
        fitColoursToPalette();
}

// On a dark page, text coloured for a light one (headings, links, notes) is
// lightened, hue kept, until it reads, and text without a colour of its own
// on a light background of its own (a note) turns black; on a light page every
// colour is the one the page gave. That colour stays with the text, so a
// change of palette can go back to it.
void THelpDisplay::fitColoursToPalette()
{
    // The colour the page gave is kept on the format. It is stored the first time a fragment
    // changes, so later passes start from that colour and not from an already lightened one.
    constexpr int kAuthoredColour = QTextFormat::UserProperty + 100; // invalid: the palette's text colour
    const QColor page = palette().color(QPalette::Base);
    const QColor paletteText = palette().color(QPalette::Text);
    struct Change {
        int start, end;
        QTextCharFormat format;
    };
    QList<Change> changes;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat format = fragment.charFormat();
            const bool coloured = format.hasProperty(QTextFormat::ForegroundBrush);
            const bool ownBackground = format.background().style() != Qt::NoBrush;
            // A fragment with no stored colour, no colour and no background follows the palette's
            // text colour by itself, so it is left alone.
            if (!format.hasProperty(kAuthoredColour) && !coloured && !ownBackground)
                continue;
            // The stored colour comes first, then the fragment's own foreground. An invalid colour
            // stands for the palette's text colour.
            const QColor own = format.hasProperty(kAuthoredColour) ? format.colorProperty(kAuthoredColour)
                               : coloured                          ? format.foreground().color()
                                                                   : QColor();
            // Contrast is judged against the fragment's own background if it has one, otherwise
            // against the page.
            const QColor behind = ownBackground ? format.background().color() : page;
            const QColor text = own.isValid() ? own : paletteText;
            QColor shown = text;
            if (luminance(behind) < 0.5)
                shown = lightenedToContrast(text, behind, 4.5);
            else if (!own.isValid() && contrast(text, behind) < 4.5)
                shown = QColor(Qt::black);
            // Invalid means the foreground is cleared, so the text follows the palette again. A
            // given colour is always set explicitly, lightened or not.
            const QColor wanted = own.isValid() || shown != text ? shown : QColor();
            // A fragment already showing the wanted colour is skipped, so a repeated pass with the
            // same palette makes no edits.
            if (wanted == (coloured ? format.foreground().color() : QColor()))
                continue;
            format.setProperty(kAuthoredColour, own);
            if (wanted.isValid())
                format.setForeground(wanted);
            else
                format.clearForeground();
            // Changes are collected and applied after the loop, because setting formats splits and
            // merges fragments and would disturb the iteration.
            changes.append({fragment.position(), fragment.position() + fragment.length(), format});
        }
    }
    if (changes.isEmpty())
        return;
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    for (const Change &change : changes) {
        cursor.setPosition(change.start);
        cursor.setPosition(change.end, QTextCursor::KeepAnchor);
        // The whole format of the range is replaced by the fragment's adjusted copy, which keeps
        // its other properties.
        cursor.setCharFormat(change.format);
    }
    cursor.endEditBlock();
}

void THelpDisplay::Clear()
{
    QTextEdit::clear();
    document()->clear();
    // With the flag false, resizes stop relaying out the document until a new render sets the flag
    // again.
    document()->setProperty(kHelpHeightSharesProperty, false);
    m_urls.clear();
    m_contents.clear();
    m_historyCount = 0;
    m_historyPointer = 0;
    // After this the history holds one entry, position 0, with count 1 and pointer 1.
    AddToHistory(0);
    QTextCursor cursor = textCursor();
    QTextBlockFormat block = cursor.blockFormat();
    // The empty document's first paragraph is left-aligned, so new text does not inherit a centred
    // heading's alignment.
    block.setAlignment(Qt::AlignLeft);
    cursor.setBlockFormat(block);
    // The root frame margins are applied again after the document has been cleared.
    applyMargins();
}

// Rebuilds the contents from the contents-kind links, in the order of m_urls. Each title has its
// trailing spaces removed and is shown as is unless the link has a caption.
void THelpDisplay::UpdateContents()
{
    m_contents.clear();
    for (const HelpLink &link : m_urls) {
        if (link.rec.Kind != hlkContents)
            continue;
        QString title = link.text;
        while (title.endsWith(u' '))
            title.chop(1);
        m_contents.append({title, link.rec.Start, link.caption.isEmpty() ? title : link.caption});
    }
}

void THelpDisplay::AddContentsMarker(const QString &alabel)
{
    // A double quote would end the name attribute early, so such labels are ignored.
    if (alabel.contains(u'"'))
        return;
    // For example, "Setup" appends <a name="Contents:Setup"> at the caret without clearing, and
    // the current folder is kept.
    InputHTML(QStringLiteral("<a name=\"Contents:%1\">").arg(alabel), false, {});
}

void THelpDisplay::AddToHistory(int location)
{
    // A location equal to the newest entry is not added again.
    if (m_historyCount > 0 && m_history[1] == location)
        return;
    // Slots 1 to 9 shift into 2 to 10, and the old slot 10 is dropped. For example, with A and B
    // stored (B newest), adding C gives C, B, A with count 3.
    for (int slot = 10; slot > 1; --slot)
        m_history[slot] = m_history[slot - 1];
    m_history[1] = location;
    m_historyCount = std::min(m_historyCount + 1, 10);
    // Any addition resets the pointer to the newest entry.
    m_historyPointer = 1;
}

void THelpDisplay::HistoryGoBack()
{
    if (m_historyCount == 0)
        return;
    // The pointer moves towards older slots and stops at the oldest, which is then shown again.
    // With count 3 and pointer 1, going back sets the pointer to 2.
    if (m_historyPointer < m_historyCount)
        ++m_historyPointer;
    jumpToPosition(m_history[m_historyPointer], true);
}

void THelpDisplay::HistoryGoForwards()
{
    if (m_historyCount == 0)
        return;
    // The pointer moves towards slot 1 and stops there.
    if (m_historyPointer > 1)
        --m_historyPointer;
    jumpToPosition(m_history[m_historyPointer], true);
}

void THelpDisplay::jumpToPosition(int position, bool select)
{
    QTextCursor cursor(document());
    // Positions run from 0 to characterCount() - 1, the last place the caret can take, because the
    // count includes the final paragraph separator.
    cursor.setPosition(std::clamp(position, 0, document()->characterCount() - 1));
    if (select)
        setTextCursor(cursor);
    // With select, scrollLineToTop then moves the caret to the start of the position's line.
    // Without select, only the view moves.
    scrollLineToTop(lineOfPosition(cursor.position()), select);
}

int THelpDisplay::characterAt(const QPoint &viewportPos) const
{
    // Viewport coordinates plus the scroll offsets give document coordinates.
    const QPointF point = viewportPos + QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value());
    // ExactHit gives -1 for a point outside any text.
    const int hit = document()->documentLayout()->hitTest(point, Qt::ExactHit);
    if (hit < 0)
        return -1;
    const QTextBlock block = document()->findBlock(hit);
    const QTextLayout *layout = block.layout();
    if (!layout)
        return -1;
    // Line positions are relative to the layout, which sits inside the block's margins.
    document()->documentLayout()->blockBoundingRect(block);
    const QPointF inBlock = point - layout->position();
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        if (inBlock.y() >= line.y() && inBlock.y() < line.y() + line.height()) {
            // The text's extent on the line, alignment included.
            const double left = line.cursorToX(line.textStart());
            const double right = line.cursorToX(line.textStart() + line.textLength());
            // A point in the empty part of a line, such as beside a centred heading, hits no
            // character.
            if (inBlock.x() < std::min(left, right) || inBlock.x() > std::max(left, right))
                return -1;
            // CursorOnCharacter chooses the character under x, not the nearest boundary between
            // characters.
            return block.position() + line.xToCursor(inBlock.x(), QTextLine::CursorOnCharacter);
        }
    }
    return -1;
}

bool THelpDisplay::isUnderlined(int index) const
{
    // The last position is the document's closing separator, not a character, so it is excluded.
    if (index < 0 || index >= document()->characterCount() - 1)
        return false;
    QTextCursor cursor(document());
    cursor.setPosition(index);
    cursor.setPosition(index + 1, QTextCursor::KeepAnchor);
    // With a selection, charFormat reads the character before the cursor's position, which here is
    // the one at index.
    return cursor.charFormat().fontUnderline();
}

const HelpLink *THelpDisplay::followableLinkAt(int index) const
{
    for (const HelpLink &link : m_urls) {
        const bool followable = link.rec.Kind == hlkURL || link.rec.Kind == hlkFile || link.rec.Kind == hlkImage;
        // Links are searched in list order, and zero-length links are skipped.
        if (followable && link.rec.Length > 0 && link.rec.Start <= index && index < link.rec.Start + link.rec.Length)
            return &link;
    }
    return nullptr;
}

void THelpDisplay::hoverCharacter(int index)
{
    // Also false for -1 from characterAt, which gives the arrow pointer and clears the status bar.
    const bool onText = index >= 0 && index < document()->characterCount() - 1;
    bool hand = onText && isUnderlined(index);
    QString target;
    if (onText) {
        // Any link kind covering the character gives the hand pointer, and the first one found
        // supplies the status text.
        for (const HelpLink &link : m_urls)
            if (link.rec.Length >= 1 && link.rec.Start <= index && index < link.rec.Start + link.rec.Length) {
                hand = true;
                target = link.text;
                break;
            }
    }
    viewport()->setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (m_statusBar) {
        if (target.isEmpty())
            m_statusBar->clearMessage();
        else
            m_statusBar->showMessage(target);
    }
}

void THelpDisplay::clickCharacter(int index)
{
    if (index < 0 || index >= document()->characterCount() - 1)
        return;
    // Links are underlined, in bold, italic or plain paragraphs alike.
    const HelpLink *found = isUnderlined(index) ? followableLinkAt(index) : nullptr;
    if (!found)
        return;
    // The link is copied so that it stays valid even if m_urls changes during the steps below.
    const HelpLink link = *found;
    // A target starting with # names an anchor. It is matched without case against every link
    // text, and the first match wins. With no match, nothing happens.
    if (link.text.startsWith(u'#')) {
        const QString anchor = link.text.mid(1);
        for (const HelpLink &target : m_urls) {
            if (target.text.compare(anchor, Qt::CaseInsensitive) != 0)
                continue;
            jumpToPosition(target.rec.Start, true);
            // Two entries are recorded, first beside the click and then the target. For example, a
            // click at 120 on an anchor at 900 stores 900 newest and 121 before it, so going back
            // returns to 121.
            AddToHistory(index + 1);
            AddToHistory(target.rec.Start);
            break;
        }
    } else if (link.rec.Kind == hlkImage) {
        // A picture's text is used as a plain path.
        if (QFileInfo::exists(link.text)) {
            open(QUrl::fromLocalFile(link.text));
        } else {
            //: %1: the picture file's path.
            showMessage(tr("File (image) not found:\n\n%1").arg(link.text));
        }
    } else if (link.rec.Kind == hlkFile) {
        // A file link's text is read as a URL and converted to a local path before the existence
        // check.
        const QString path = QUrl(link.text).toLocalFile();
        if (QFileInfo::exists(path)) {
            open(QUrl::fromLocalFile(path));
        } else {
            //: %1: the file's path.
            showMessage(tr("File not found:\n\n%1").arg(path));
        }
    } else {
        // Every other link is opened as given.
        open(QUrl(link.text));
    }
}

void THelpDisplay::mouseMoveEvent(QMouseEvent *event)
{
    // The base class handles the event first, so dragging a selection still works.
    QTextEdit::mouseMoveEvent(event);
    // Mouse events reach a QTextEdit through its viewport, so the position is already in viewport
    // coordinates.
    hoverCharacter(characterAt(event->position().toPoint()));
}

void THelpDisplay::mousePressEvent(QMouseEvent *event)
{
    QTextEdit::mousePressEvent(event);
    // The base class handles the press first so that a selection can start, and a left press then
    // follows any link under it.
    if (event->button() == Qt::LeftButton)
        clickCharacter(characterAt(event->position().toPoint()));
}

void THelpDisplay::focusInEvent(QFocusEvent *event)
{
    QTextEdit::focusInEvent(event);
    // While the caret is hidden, focus passes to the top-level window, so the view does not keep
    // keyboard focus and show a caret. The check avoids doing this when the view is its own
    // window.
    if (m_hideTheCaret && window() != this)
        window()->setFocus();
}

void THelpDisplay::showMessage(const QString &text)
{
    if (m_messages)
        m_messages->ShowInfo(text);
    else
        QMessageBox::information(this, QGuiApplication::applicationDisplayName(), text);
}

void THelpDisplay::open(const QUrl &url)
{
    QtMessages boxes(this);
    // The confirmation goes to m_messages if set, otherwise to message boxes owned by this view.
    // If the user declines, nothing opens.
    if (!confirmOpeningLink(url, m_messages ? *m_messages : static_cast<Messages &>(boxes)))
        return;
    if (m_opener)
        m_opener(url);
    else
        QDesktopServices::openUrl(url);
}

void THelpDisplay::ConvertLongHTMLStringToStringLiterals(const QString &text)
{
    // The converted text replaces the clipboard contents before the message appears.
    QGuiApplication::clipboard()->setText(dayloom::ConvertLongHTMLStringToStringLiterals(text));
    showMessage(tr("HTML in string literals has been placed on the clipboard"));
}

bool THelpDisplay::HTMLFileToStringLiteralsOnClipboard(const QString &fname)
{
    QString text;
    // A missing file and a failed read give the same not-found message.
    if (!QFileInfo::exists(fname) || !readHelpFile(fname, text)) {
        //: %1: the file's path.
        showMessage(tr("File not found.\n\n%1").arg(fname));
        return false;
    }
    ConvertLongHTMLStringToStringLiterals(text);
    return true;
}

} // namespace dayloom
