/*
 * Keeps the help window's settings in plain members and builds the window from them only when
 * something needs it. createWindow copies every setting, pending text and HTML into the new
 * window, and hooks its close so that position and size live on for the next window. Execute
 * either brings an open window forward or sets up its view and shows it; when a modal dialog is
 * active it re-parents the window to that dialog and uses placeBeside to set it next to it.
 * Content calls build a missing window first, while setters store their value and pass it on if a
 * window exists.
 */
#include "tsshelpdialog.h"

#include "helpdisplay.h"

#include <help/helpfile.h>
#include <planner/messages.h>
#include <ui/platform/qtmessages.h>

#include <QApplication>
#include <QListWidget>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

namespace dayloom {

TssHelpDialog::TssHelpDialog(QWidget *owner) : QObject(owner), m_owner(owner)
{
    // Calibri is not on every system; the families list falls back to similar sans fonts.
    Font = QFont(QStringLiteral("Calibri"), 12);
    Font.setFamilies({QStringLiteral("Calibri"), QStringLiteral("Carlito"), QStringLiteral("DejaVu Sans")});
    // Starts centred on the primary screen for the poDesigned position: on an area 1920 wide at x
    // 0, FormWidth 700 gives FormLeft 610.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        FormLeft = area.x() + (area.width() - FormWidth) / 2;
        FormTop = area.y() + (area.height() - FormHeight) / 2;
    }
}

TssHelpDialog::~TssHelpDialog()
{
    // m_window is a QPointer, null once the window deleted itself on close, so this delete is then
    // a no-op.
    delete m_window;
}

void TssHelpDialog::setMessages(Messages *messages)
{
    m_messages = messages;
    if (m_window)
        m_window->setMessages(messages);
}

// The window's own routines come first, then those handed in by setMessages, then one static
// QtMessages shared by every instance.
Messages &TssHelpDialog::messages()
{
    if (m_window)
        return m_window->messages();
    // Nobody handed the component its message routines and no window is there to own some.
    static QtMessages fallback;
    return m_messages ? *m_messages : fallback;
}

bool TssHelpDialog::createWindow()
{
    // A modal window gets no parent; otherwise the owner keeps it in front of the owner.
    m_window = new Thelpdialog(ShowModal ? nullptr : m_owner.data());
    if (!m_window)
        return false;
    m_destroyed = false;
    m_created = true;
    // Closing deletes the window and nulls m_window, so the next Execute builds a fresh one from
    // the stored settings.
    m_window->setAttribute(Qt::WA_DeleteOnClose);
    if (m_messages)
        m_window->setMessages(m_messages);
    if (Position == poScreenCenter) {
        placeOnScreen();
    } else {
        m_window->setGeometry(FormLeft, FormTop, FormWidth, FormHeight);
    }
    if (Maximized)
        m_window->setWindowState(m_window->windowState() | Qt::WindowMaximized);
    m_window->setContentsHorzScrollbar(ContentsHorzScrollbar);
    m_window->setSizeGrip(m_sizeGrip);
    m_window->setTitle(m_title);
    if (Color.isValid()) {
        QPalette palette = m_window->palette();
        palette.setColor(QPalette::Window, Color);
        m_window->setPalette(palette);
    }
    m_window->setRefreshing(Refreshing);
    m_window->ClearOnCloseDialog = ClearOnCloseDialog;
    // FontSize overrides the point size of Font.
    QFont font = Font;
    font.setPointSize(FontSize);
    m_window->HelpDisplay->setFont(font);
    // Pending content is applied once and cleared so that a later window does not get it again.
    if (!m_pendingText.isEmpty()) {
        m_window->setText(m_pendingText);
        m_pendingText.clear();
    }
    if (!m_pendingHTML.isEmpty()) {
        m_window->setHTML(m_pendingHTML);
        m_pendingHTML.clear();
    }
    m_window->setAllowCopy(m_allowCopy);

    Thelpdialog *window = m_window;
    // The window is captured by value because m_window is already null by the time it is
    // destroyed.
    connect(window, &Thelpdialog::closed, this, [this, window] {
        Maximized = window->isMaximized();
        // Geometry is saved only when the window is not maximized, so un-maximizing a later window
        // restores the last normal size.
        if (!Maximized) {
            const QRect frame = window->geometry();
            FormLeft = frame.x();
            FormTop = frame.y();
            FormWidth = frame.width();
            FormHeight = frame.height();
        }
        emit closed();
        m_created = false;
    });
    // m_destroyed tells the Add methods to build a new window.
    connect(window, &QObject::destroyed, this, [this] {
        m_destroyed = true;
        m_created = false;
    });
    connect(window, &Thelpdialog::shown, this, &TssHelpDialog::shown);
    return true;
}

// Centred on the screen of the owner (or the primary screen), kept on it.
void TssHelpDialog::placeOnScreen()
{
    const QScreen *screen = m_owner ? m_owner->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, FormWidth, FormHeight);
    // Clamped to the screen: on an area 1366 by 728 with FormHeight 800, the height becomes 728
    // and the top becomes 0.
    const int width = std::min(FormWidth, area.width());
    const int height = std::min(FormHeight, area.height());
    m_window->resize(width, height);
    m_window->move(area.x() + (area.width() - width) / 2, area.y() + (area.height() - height) / 2);
}

QRect placeBeside(const QRect &dialog, const QSize &size, const QRect &area, int minimumWidth)
{
    constexpr int kGap = 8;
    const int height = std::min(size.height(), area.height());
    // area.bottom() + 1 - height is the lowest top at which the window still fits inside the area.
    const int top = std::clamp(dialog.top(), area.top(), area.bottom() + 1 - height);
    // QRect right() is inclusive. For a dialog spanning 100 to 599 on an area 0 to 1919, roomRight
    // is 1312 and roomLeft is 92. With a wanted width of 700 and a minimum of 300, the right side
    // wins and the result is left 608, width 700.
    const int roomRight = area.right() - dialog.right() - kGap;
    const int roomLeft = dialog.left() - area.left() - kGap;
    const int wanted = std::min(size.width(), area.width());
    if (std::max(roomRight, roomLeft) >= std::min(wanted, minimumWidth)) {
        // The right side is taken if it fits at the minimum and either fits the whole width or has
        // at least as much room as the left.
        if (roomRight >= std::min(wanted, minimumWidth) && (roomRight >= wanted || roomRight >= roomLeft)) {
            const int width = std::min(wanted, roomRight);
            return {dialog.right() + 1 + kGap, top, width, height};
        }
        const int width = std::min(wanted, roomLeft);
        return {dialog.left() - kGap - width, top, width, height};
    }
    // At its narrowest, so that it covers as little of the dialog as it can.
    const int width = std::min(wanted, std::max(minimumWidth, std::max(roomRight, roomLeft)));
    // Pinned to the screen edge of the roomier side, overlapping the dialog.
    const int left = roomRight >= roomLeft ? area.right() + 1 - width : area.left();
    return {left, top, width, height};
}

bool TssHelpDialog::Execute(const QString &Topic)
{
    const QString topic = Topic.trimmed();
    if (!m_window) {
        if (!createWindow())
            return false;
    } else {
        // An existing window gets the size grip again because it may have been changed since.
        m_window->setSizeGrip(m_sizeGrip);
    }
    if (!m_htmlFileName.isEmpty())
        m_window->setHTMLFileName(m_htmlFileName);
    m_window->setShowAboutButton(m_showAboutButton);

    // Asked from a modal dialog (the options' Help button), the window would be
    // blocked like every other window: it goes in front of that dialog instead,
    // and closes with it.
    QWidget *modal = QApplication::activeModalWidget();
    // setParent with the current flags keeps the window top-level. Re-parenting hides it and may
    // move it, so its geometry and visibility are put back.
    if (!ShowModal && modal && modal != m_window && !m_window->isAncestorOf(modal) &&
        m_window->parentWidget() != modal) {
        const bool wasVisible = m_window->isVisible();
        const QRect frame = m_window->geometry();
        m_window->setParent(modal, m_window->windowFlags());
        m_window->setGeometry(frame);
        if (wasVisible)
            m_window->show();
    }
    // Beside that dialog, so that both can be read.
    if (!ShowModal && modal && modal != m_window && m_window->parentWidget() == modal &&
        (!m_window->isVisible() || m_window->frameGeometry().intersects(modal->frameGeometry()))) {
        const QScreen *screen = modal->screen();
        const QRect area = screen ? screen->availableGeometry() : modal->frameGeometry();
        // A window not shown yet has no frame: it will have one like the dialog's.
        const QSize frameExtra = m_window->isVisible() ? m_window->frameGeometry().size() - m_window->size()
                                                       : modal->frameGeometry().size() - modal->size();
        const QRect place =
            placeBeside(modal->frameGeometry(), m_window->size() + frameExtra, area, m_window->minimumWidth());
        m_window->resize(place.size() - frameExtra);
        m_window->move(place.topLeft());
    }

    // An empty topic falls back to JumpTo; if that is empty too, no jump happens.
    const QString jump = topic.isEmpty() ? JumpTo : topic;
    auto jumpToTopic = [this, jump] {
        if (!jump.isEmpty() && m_window && !m_window->JumpToContentItem(jump))
            messages().ShowInfo(tr("Topic not found"));
    };

    // An open window is brought forward and false is returned, since nothing was newly shown.
    if (m_window->isVisible()) {
        if (m_window->isMaximized() || m_window->isMinimized())
            m_window->showNormal();
        m_window->raise();
        m_window->activateWindow();
        if (m_window->contentslb->isVisible())
            m_window->contentslb->setFocus();
        // With ManualScale set, an open window keeps its place instead of jumping.
        if (!ManualScale)
            jumpToTopic();
        return false;
    }

    // These view settings reach the view only when the window is newly shown.
    m_window->setDarkMode(m_darkMode);
    THelpDisplay *view = m_window->HelpDisplay;
    view->ItalicHeading = ItalicHeading;
    view->setMargins(LeftMargin, RightMargin);
    view->AutoURLs = AutoURLs;
    m_window->setAllowCopy(m_allowCopy);
    QFont font = view->font();
    font.setPointSize(FontSize);
    view->setFont(font);

    // The window is laid out once shown; lines and topics are found after that.
    auto afterShow = [this, jumpToTopic] {
        if (!m_window)
            return;
        // The scroll line is applied after showFromTheTop and before the topic jump, so a topic
        // wins over the line. m_scrollLine goes back to -1 so that it is used only once.
        m_window->HelpDisplay->showFromTheTop();
        if (m_scrollLine >= 0) {
            m_window->ScrollToLine(m_scrollLine);
            m_scrollLine = -1;
        }
        jumpToTopic();
    };
    if (ShowModal) {
        // exec blocks, so afterShow is queued to run inside exec's event loop. With m_window as
        // its context, it is dropped if the window is gone.
        QTimer::singleShot(0, m_window, afterShow);
        m_window->exec();
        // Reached only after the modal window has closed.
        return true;
    }
    m_window->show();
    afterShow();
    return true;
}

bool TssHelpDialog::ShowHelpTopic(const QString &Topic)
{
    const QString topic = Topic.trimmed();
    // An empty or all-blank topic returns false without showing anything.
    return topic.isEmpty() ? false : Execute(topic);
}

void TssHelpDialog::JumpToTopic(const QString &topic)
{
    const QString wanted = topic.isEmpty() ? JumpTo : topic;
    // With no window there is nothing to jump in, and no message is shown.
    if (!m_window)
        return;
    if (!m_window->JumpToContentItem(wanted))
        messages().ShowInfo(tr("Topic not found"));
}

void TssHelpDialog::AddHTML(const QString &html, bool clearing)
{
    // m_destroyed is also true before the first window exists, so content can be added before the
    // window is ever shown.
    if (m_destroyed || !m_window)
        createWindow();
    if (!m_window) {
        messages().ShowInfo(tr("Cannot add HTML because the help dialog is not created"));
        return;
    }
    m_window->AddHTML(html, clearing);
}

bool TssHelpDialog::AddHTMLFromFile(const QString &fname, bool clearing)
{
    if (m_destroyed || !m_window)
        createWindow();
    if (!m_window) {
        messages().ShowInfo(tr("Help dialog not created"));
        return false;
    }
    return m_window->AddHTMLFromFile(fname, clearing);
}

// Builds a missing window, then forwards the call. If creation failed, the call is dropped without
// a message.
#define DAYLOOM_HELP_FORWARD_CREATING(call)                                                                            \
    if (m_destroyed || !m_window)                                                                                      \
        createWindow();                                                                                                \
    if (m_window)                                                                                                      \
        call;

void TssHelpDialog::AddMainHeading(const QString &text, const QColor &color, const QColor &backcol)
{
    DAYLOOM_HELP_FORWARD_CREATING(m_window->HelpDisplay->AddMainHeading(text, color, backcol))
}
void TssHelpDialog::AddSubHeading(const QString &text, const QColor &color, const QColor &backcol)
{
    DAYLOOM_HELP_FORWARD_CREATING(m_window->HelpDisplay->AddSubHeading(text, color, backcol))
}
void TssHelpDialog::AddLine(const QString &text, const QColor &color, const QColor &backcol)
{
    DAYLOOM_HELP_FORWARD_CREATING(m_window->HelpDisplay->AddLine(text, color, backcol))
}
void TssHelpDialog::AddText(const QString &text, const QColor &color, const QColor &backcol)
{
    DAYLOOM_HELP_FORWARD_CREATING(m_window->HelpDisplay->AddText(text, color, backcol))
}
void TssHelpDialog::AddBlankLine()
{
    DAYLOOM_HELP_FORWARD_CREATING(m_window->HelpDisplay->AddBlankLine())
}
void TssHelpDialog::AddContentsMarker(const QString &alabel)
{
    DAYLOOM_HELP_FORWARD_CREATING(m_window->AddContentsMarker(alabel))
}
void TssHelpDialog::AddToHistory(int location)
{
    DAYLOOM_HELP_FORWARD_CREATING(m_window->AddToHistory(location))
}
#undef DAYLOOM_HELP_FORWARD_CREATING

void TssHelpDialog::Clear()
{
    // Clear and the history calls do not create a window; with none, they do nothing.
    if (m_window)
        m_window->Clear();
}

void TssHelpDialog::HistoryGoBack()
{
    if (m_window)
        m_window->HistoryGoBack();
}

void TssHelpDialog::HistoryGoForwards()
{
    if (m_window)
        m_window->HistoryGoForwards();
}

void TssHelpDialog::ScrollToLine(int line)
{
    // A hidden or missing window stores the line for Execute's afterShow.
    if (m_window && m_window->isVisible())
        m_window->ScrollToLine(line);
    else
        m_scrollLine = line;
}

void TssHelpDialog::SetDefaultWidthAndHeight()
{
    FormWidth = 700;
    FormHeight = 600;
}

void TssHelpDialog::SetDefaultFontSize()
{
    FontSize = 10;
}

void TssHelpDialog::setTitle(const QString &title)
{
    m_title = title;
    if (m_window)
        m_window->setTitle(title);
}

void TssHelpDialog::setText(const QString &text)
{
    // With no window, the text waits in m_pendingText for createWindow; a second call replaces the
    // first.
    if (m_window)
        m_window->setText(text);
    else
        m_pendingText = text;
}

void TssHelpDialog::setHTML(const QString &html)
{
    if (m_window)
        m_window->setHTML(html);
    else
        m_pendingHTML = html;
}

void TssHelpDialog::setAllowCopy(bool allow)
{
    m_allowCopy = allow;
    if (m_window)
        m_window->setAllowCopy(allow);
}

void TssHelpDialog::setDarkMode(bool on)
{
    m_darkMode = on;
    if (m_window)
        m_window->setDarkMode(on);
}

void TssHelpDialog::setSizeGrip(TSizeGrip grip)
{
    m_sizeGrip = grip;
    if (m_window)
        m_window->setSizeGrip(grip);
}

void TssHelpDialog::setShowAboutButton(bool show)
{
    m_showAboutButton = show;
    if (m_window)
        m_window->setShowAboutButton(show);
}

int TssHelpDialog::GetLeft() const
{
    // These report the live window when one exists, otherwise the values a new window would get.
    return m_window ? m_window->x() : FormLeft;
}
int TssHelpDialog::GetTop() const
{
    return m_window ? m_window->y() : FormTop;
}
int TssHelpDialog::GetWidth() const
{
    return m_window ? m_window->width() : FormWidth;
}
int TssHelpDialog::GetHeight() const
{
    return m_window ? m_window->height() : FormHeight;
}

bool TssHelpDialog::IsEmpty() const
{
    // No window, or only whitespace in the view, counts as empty.
    return !m_window || m_window->HelpDisplay->toPlainText().trimmed().isEmpty();
}

void showDayloomHelp(TssHelpDialog &help, const QString &topic)
{
    help.setTitle(TssHelpDialog::tr("Dayloom Help"));
    help.FormWidth = 800;
    help.FormHeight = 800;
    help.setHTMLFileName(helpFilePath());
    // Execute jumps to JumpTo if it is set; the given topic is jumped to afterwards.
    help.Execute();
    if (!topic.isEmpty())
        help.JumpToTopic(topic);
}

} // namespace dayloom
