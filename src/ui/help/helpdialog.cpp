/*
 * Builds the help window: a chapter list at the left, the help view beside it, a row of buttons
 * under the view, Close at the bottom right, and a status bar or a grip of its own. Every setter
 * or adder of content ends in UpdateContents, which refills the list through HelpContents, hides
 * the list and its label when there are no chapters, moves the view's left edge and lays
 * everything out again. Chapter jumps and history go through HelpContents, searching through
 * HelpSearch. Key presses of the dialog and of each child it has at construction are filtered
 * first, so paging, Escape and the blocking of copying work whatever has focus.
 */
#include "helpdialog.h"

#include "helpcontents.h"
#include "helpdisplay.h"
#include "helpsearch.h"

#include <ui/platform/qtmessages.h>

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSizeGrip>
#include <QStatusBar>
#include <QToolButton>

namespace dayloom {

namespace {

// Pixels: the list's left edge and top, its width (also the width HelpContents wraps titles to)
// and the gap between the list and the view.
constexpr int kListLeft = 8;
constexpr int kListTop = 26;
constexpr int kListWidth = 180;
constexpr int kGap = 15;

// An auto-raised tool button, flat until the mouse is over it; the object name lets it be found by
// name.
QToolButton *speedButton(QWidget *parent, const char *name, const QString &text, const QString &hint)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    return button;
}

} // namespace

// Members are initialised in declaration order, each widget with the dialog as parent, so the
// dialog deletes them.
Thelpdialog::Thelpdialog(QWidget *parent)
    : QDialog(parent), HelpDisplay(new THelpDisplay(this)), contentslabel(new QLabel(tr("Contents:"), this)),
      contentslb(new QListWidget(this)), backbtn(speedButton(this, "backbtn", QStringLiteral("<"), tr("Go back"))),
      Forwardsbtn(speedButton(this, "Forwardsbtn", QStringLiteral(">"), tr("Go forwards"))),
      copybtn(speedButton(this, "copybtn", tr("Co&py"), tr("Copy displayed text to clipboard"))),
      findbtn(speedButton(this, "findbtn", tr("&Search"), tr("Search the document"))),
      aboutbtn(new QPushButton(QStringLiteral("?"), this)), closebtn(new QPushButton(tr("&Close"), this)),
      sb(new QStatusBar(this))
{
    setObjectName(QStringLiteral("helpdialog"));
    setWindowTitle(tr("Help Dialog"));
    // No "?" button in the title bar; minimise and maximise buttons instead.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, true);
    setMinimumSize(500, 400);
    resize(673, 501);
    HelpDisplay->setObjectName(QStringLiteral("HelpDisplay"));
    HelpDisplay->setAccessibleName(tr("Help text"));
    contentslb->setObjectName(QStringLiteral("contentslb"));
    aboutbtn->setObjectName(QStringLiteral("aboutbtn"));
    aboutbtn->setToolTip(tr("About this help viewer"));
    // Hidden until setShowAboutButton(true); layoutControls leaves room for it only while it is
    // shown.
    aboutbtn->setVisible(false);
    closebtn->setObjectName(QStringLiteral("closebtn"));
    // Neither push button becomes the default, so Enter does not press Close or "?".
    closebtn->setAutoDefault(false);
    aboutbtn->setAutoDefault(false);
    sb->setObjectName(QStringLiteral("sb"));
    sb->setSizeGripEnabled(true);

    QFont listFont(QStringLiteral("Tahoma"), 10);
    // Tahoma where it is installed, DejaVu Sans otherwise.
    listFont.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")});
    contentslb->setFont(listFont);
    // Long titles wrap, their items taller.
    contentslb->setWordWrap(true);
    contentslb->setTextElideMode(Qt::ElideNone);
    contentslb->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    HelpDisplay->setHideTheCaret(false);
    HelpDisplay->setStatusBar(sb);
    HelpDisplay->setMargins(0.3, 0.9);
    // The same kListWidth that layoutControls gives the list, so wrapped titles fit the list as it
    // is drawn.
    m_contents = new HelpContents(HelpDisplay, contentslb, kListWidth, this);
    // The messages are reached through a lambda, so the search uses whatever setMessages sets
    // later, not what was there at construction.
    m_search = new HelpSearch(this, HelpDisplay, [this]() -> Messages & { return messages(); });

    connect(backbtn, &QToolButton::clicked, this, &Thelpdialog::HistoryGoBack);
    connect(Forwardsbtn, &QToolButton::clicked, this, &Thelpdialog::HistoryGoForwards);
    connect(copybtn, &QToolButton::clicked, this, &Thelpdialog::copyVisibleText);
    connect(findbtn, &QToolButton::clicked, m_search, &HelpSearch::start);
    connect(aboutbtn, &QPushButton::clicked, this, &Thelpdialog::showAbout);
    connect(closebtn, &QPushButton::clicked, this, &QWidget::close);

    // The window sees keys before its controls.
    installEventFilter(this);
    // Only children existing now get the filter; widgets created afterwards do not.
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
    // Sets the application palette on the window, view and list; Clear then runs UpdateContents,
    // which sets m_viewLeft and does the first layout.
    setDarkMode(false);
    Clear();
}

Thelpdialog::~Thelpdialog() = default;

void Thelpdialog::setMessages(Messages *messages)
{
    m_messages = messages;
    HelpDisplay->setMessages(messages);
}

// The set messages win; without them a QtMessages object is made on first need and kept for the
// dialog's life.
Messages &Thelpdialog::messages()
{
    if (m_messages)
        return *m_messages;
    if (!m_ownMessages)
        m_ownMessages = std::make_unique<QtMessages>(this);
    return *m_ownMessages;
}

void Thelpdialog::setTitle(const QString &title)
{
    setWindowTitle(title);
}

void Thelpdialog::setHTMLFileName(const QString &fname)
{
    m_fileName = fname;
    // The name is stored anyway, but a view that already has HTML or text keeps it and nothing is
    // loaded.
    if (!HelpDisplay->HTML().isEmpty() || !HelpDisplay->document()->isEmpty())
        return;
    Clear();
    HelpDisplay->LoadHTMLFromFile(fname, true);
    UpdateContents();
}

QString Thelpdialog::HTML() const
{
    return HelpDisplay->HTML();
}

void Thelpdialog::setHTML(const QString &html)
{
    // Empty HTML is ignored and the current content stays.
    if (html.isEmpty())
        return;
    HelpDisplay->setHTML(html);
    UpdateContents();
}

QString Thelpdialog::Text() const
{
    return HelpDisplay->toPlainText();
}

void Thelpdialog::setText(const QString &text)
{
    Clear();
    HelpDisplay->setPlainText(text);
    UpdateContents();
}

bool Thelpdialog::AllowCopy() const
{
    return HelpDisplay->AllowCopy;
}

void Thelpdialog::setAllowCopy(bool allow)
{
    HelpDisplay->AllowCopy = allow;
    copybtn->setVisible(allow);
}

void Thelpdialog::setShowAboutButton(bool show)
{
    aboutbtn->setVisible(show);
}

// sgNone hides both grips; the custom grip is made on the first sgCustom and afterwards only shown
// or hidden.
void Thelpdialog::setSizeGrip(TSizeGrip grip)
{
    m_sizeGrip = grip;
    sb->setVisible(grip == sgStatusBar);
    if (grip == sgCustom && !m_grip)
        m_grip = new QSizeGrip(this);
    if (m_grip)
        m_grip->setVisible(grip == sgCustom);
    layoutControls();
}

// Off restores the application palette on all three; on gives window and view a dark background
// with grey text, and the list white text.
void Thelpdialog::setDarkMode(bool on)
{
    m_darkMode = on;
    QPalette window = QApplication::palette();
    QPalette view = QApplication::palette();
    QPalette list = QApplication::palette();
    if (on) {
        const QColor dark(34, 34, 34);
        const QColor grey(128, 128, 128);
        window.setColor(QPalette::Window, dark);
        window.setColor(QPalette::WindowText, grey);
        view.setColor(QPalette::Base, dark);
        view.setColor(QPalette::Text, grey);
        list.setColor(QPalette::Base, dark);
        list.setColor(QPalette::Text, Qt::white);
    }
    setPalette(window);
    HelpDisplay->setPalette(view);
    contentslb->setPalette(list);
}

void Thelpdialog::setRefreshing(bool on)
{
    HelpDisplay->Refreshing = on;
}

void Thelpdialog::setContentsHorzScrollbar(bool on)
{
    contentslb->setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void Thelpdialog::AddHTML(const QString &html, bool clearing)
{
    HelpDisplay->InputHTML(html, clearing, {});
    UpdateContents();
}

bool Thelpdialog::AddHTMLFromFile(const QString &fname, bool clearing)
{
    const bool loaded = HelpDisplay->LoadHTMLFromFile(fname, clearing);
    if (loaded)
        UpdateContents();
    return loaded;
}

void Thelpdialog::AddContentsMarker(const QString &alabel)
{
    HelpDisplay->AddContentsMarker(alabel);
    UpdateContents();
}

void Thelpdialog::Clear()
{
    contentslb->clear();
    HelpDisplay->Clear();
    UpdateContents();
}

void Thelpdialog::UpdateContents()
{
    const bool any = m_contents->update();
    contentslb->setVisible(any);
    contentslabel->setVisible(any);
    // With chapters the view starts at 8 + 180 + 15 = 203; without, at 8, taking the list's place.
    m_viewLeft = any ? kListLeft + kListWidth + kGap : kListLeft;
    layoutControls();
}

bool Thelpdialog::JumpToContentItem(const QString &item)
{
    return m_contents->jumpTo(item);
}

void Thelpdialog::AddToHistory(int location)
{
    m_contents->addToHistory(location);
}
void Thelpdialog::HistoryGoBack()
{
    m_contents->goBack();
}
void Thelpdialog::HistoryGoForwards()
{
    m_contents->goForwards();
}

int Thelpdialog::GetScrollLine() const
{
    // 0 while the window is hidden; ScrollToLine likewise does nothing then.
    return isVisible() ? HelpDisplay->ScrollLine() : 0;
}

void Thelpdialog::ScrollToLine(int line)
{
    if (isVisible())
        HelpDisplay->setScrollLine(line);
}

// Copies the lines from the first on show to the last on show, each ended by a line feed.
void Thelpdialog::copyVisibleText()
{
    QString text;
    const int last = HelpDisplay->lastVisibleLine();
    for (int line = HelpDisplay->ScrollLine(); line <= last; ++line)
        text += HelpDisplay->lineText(line) + u'\n';
    // Rules and pictures are no text.
    text.remove(QChar::ObjectReplacementCharacter);
    // Blank text is not copied, so the clipboard keeps what it had.
    if (!text.trimmed().isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

void Thelpdialog::showAbout()
{
    QMessageBox::about(this, tr("About this help viewer"), tr("Help viewer\nVersion 1.2"));
}

void Thelpdialog::layoutControls()
{
    const int width = this->width();
    // A hidden status bar is placed just below the bottom edge and takes no room.
    const int sbTop = sb->isVisible() ? height() - sb->sizeHint().height() : height();
    sb->setGeometry(0, sbTop, width, sb->sizeHint().height());
    const int buttonHeight = 28;
    const int closeTop = sbTop - buttonHeight - 6;
    // At least 40 high. With a height of 501 and a status bar 22 high: sbTop 479, closeTop 445,
    // list 445 - 26 - 6 = 413, and buttonsTop comes to 445 as well, the same row as Close.
    const int listHeight = std::max(40, closeTop - kListTop - 6);
    contentslabel->setGeometry(kListLeft, 6, kListWidth, kListTop - 8);
    contentslb->setGeometry(kListLeft, kListTop, kListWidth, listHeight);
    // The view ends 8 pixels from the right: 673 - 203 - 8 = 462 wide.
    const int viewWidth = std::max(40, width - m_viewLeft - kListLeft);
    HelpDisplay->setGeometry(m_viewLeft, kListTop, viewWidth, listHeight);
    const int buttonsTop = kListTop + listHeight + 6;
    // The buttons with a caption take their designed width, or what the caption needs in a longer language.
    const auto captioned = [](const QWidget *button, int designed) {
        return std::max(designed, button->sizeHint().width());
    };
    const int closeWidth = captioned(closebtn, 88);
    const int copyWidth = captioned(copybtn, 64);
    const int findWidth = captioned(findbtn, 72);
    // Close's right edge lines up with the view's: 203 + 462 + 1 - 88 = 578.
    const int closeLeft = m_viewLeft + viewWidth + 1 - closeWidth;
    // Under the view; in a narrow window from the window's left edge, so that
    // no button slides under Close.
    const int rowWidth = 28 + 3 + 28 + 50 + copyWidth + 14 + findWidth + (aboutbtn->isHidden() ? 0 : 14 + 28);
    const int rowLeft = m_viewLeft + rowWidth + kGap > closeLeft ? kListLeft : m_viewLeft;
    backbtn->setGeometry(rowLeft, buttonsTop, 28, buttonHeight);
    // QRect::right() is left + width - 1, hence the + 1 before each gap.
    Forwardsbtn->setGeometry(backbtn->geometry().right() + 1 + 3, buttonsTop, 28, buttonHeight);
    copybtn->setGeometry(Forwardsbtn->geometry().right() + 1 + 50, buttonsTop, copyWidth, buttonHeight);
    findbtn->setGeometry(copybtn->geometry().right() + 1 + 14, buttonsTop, findWidth, buttonHeight);
    aboutbtn->setGeometry(findbtn->geometry().right() + 1 + 14, buttonsTop, 28, buttonHeight);
    closebtn->setGeometry(closeLeft, closeTop, closeWidth, buttonHeight);
    if (m_grip) {
        const QSize grip = m_grip->sizeHint();
        m_grip->setGeometry(width - grip.width(), height() - grip.height(), grip.width(), grip.height());
    }
}

void Thelpdialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    layoutControls();
}

void Thelpdialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    layoutControls();
    QPalette list = contentslb->palette();
    // On show the list takes the view's background colour, over the one setDarkMode gave it.
    list.setColor(QPalette::Base, HelpDisplay->palette().color(QPalette::Base));
    contentslb->setPalette(list);
    emit shown();
}

void Thelpdialog::closeEvent(QCloseEvent *event)
{
    // The find dialog goes first, then the content when ClearOnCloseDialog is set, before closed()
    // is emitted.
    m_search->closeFindDialog();
    if (ClearOnCloseDialog)
        Clear();
    emit closed();
    QDialog::closeEvent(event);
}

bool Thelpdialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress)
        return handleKey(static_cast<QKeyEvent *>(event));
    return QDialog::eventFilter(watched, event);
}

bool Thelpdialog::handleKey(QKeyEvent *event)
{
    // Only Ctrl, Shift and Alt count; other modifiers such as Meta or the keypad flag are ignored.
    const auto mods = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    QScrollBar *bar = HelpDisplay->verticalScrollBar();
    const int key = event->key();
    // Unmodified paging and arrow keys scroll the view whatever has focus; returning true eats the
    // key, so the list does not also move its selection.
    if (mods == Qt::NoModifier) {
        switch (key) {
        case Qt::Key_PageUp:
            bar->triggerAction(QAbstractSlider::SliderPageStepSub);
            return true;
        case Qt::Key_PageDown:
            bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
            return true;
        case Qt::Key_Up:
            bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
            return true;
        case Qt::Key_Down:
            bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            return true;
        case Qt::Key_Escape:
            close();
            return true;
        default:
            return false;
        }
    }
    // Shift+Up/Down, which would extend a selection, is eaten while copying is off.
    if (mods == Qt::ShiftModifier && (key == Qt::Key_Up || key == Qt::Key_Down))
        return !AllowCopy();
    if (mods != Qt::ControlModifier)
        return false;
    switch (key) {
    case Qt::Key_Home:
        HelpDisplay->scrollLineToTop(0, true);
        return true;
    case Qt::Key_End:
        HelpDisplay->scrollLineToTop(HelpDisplay->lineCount() - 1, true, 90);
        return true;
    case Qt::Key_F:
        m_search->start();
        return true;
    // With copying allowed the keys go on as usual; otherwise Ctrl+A and Ctrl+C show a notice
    // (Ctrl+X is silent), the clipboard is emptied and the view's selection is cleared.
    case Qt::Key_A:
    case Qt::Key_C:
    case Qt::Key_X:
        if (AllowCopy())
            return false;
        if (key != Qt::Key_X)
            messages().ShowInfo(tr("Sorry, copying text not enabled."));
        QGuiApplication::clipboard()->setText(QString());
        {
            QTextCursor cursor = HelpDisplay->textCursor();
            cursor.clearSelection();
            HelpDisplay->setTextCursor(cursor);
        }
        return true;
    default:
        return false;
    }
}

} // namespace dayloom
