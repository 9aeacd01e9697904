#pragma once

#include "helpdialog.h"

#include <QFont>
#include <QObject>
#include <QPointer>

namespace dayloom {

class Messages;

// Keeps the help window's settings while no window exists, creates the window
// on demand, remembers its position and size for the run of the program and
// forwards content operations to it. One lives on the main window.
class TssHelpDialog final : public QObject {
    Q_OBJECT
public:
    // The help component's public surface, down to its signals: what the
    // program and its dialogs use of the help. The private part is its own.
    enum TPosition { poScreenCenter, poDesigned };

    // `owner` is the window the help window stays in front of.
    explicit TssHelpDialog(QWidget *owner = nullptr);
    ~TssHelpDialog() override;

    // Shows the window (creating it and loading HTMLFileName when needed) and
    // jumps to the topic; true when a window was newly shown.
    bool Execute(const QString &Topic = {});
    bool ShowHelp() { return Execute(); }
    bool ShowHelpTopic(const QString &Topic);
    // Jumps to a contents title, letter case and surrounding blanks ignored;
    // "Topic not found" when there is none.
    void JumpToTopic(const QString &topic);

    void AddHTML(const QString &html, bool clearing);
    bool AddHTMLFromFile(const QString &fname, bool clearing);
    void AddMainHeading(const QString &text, const QColor &color = {}, const QColor &backcol = {});
    void AddSubHeading(const QString &text, const QColor &color = {}, const QColor &backcol = {});
    void AddLine(const QString &text, const QColor &color = {}, const QColor &backcol = {});
    void AddText(const QString &text, const QColor &color = {}, const QColor &backcol = {});
    void AddBlankLine();
    void AddContentsMarker(const QString &alabel);
    void AddToHistory(int location);
    void Clear();
    void HistoryGoBack();
    void HistoryGoForwards();
    void ScrollToLine(int line);
    void SetDefaultWidthAndHeight();
    void SetDefaultFontSize();

    QString Title() const { return m_title; }
    void setTitle(const QString &title);
    QString HTMLFileName() const { return m_htmlFileName; }
    void setHTMLFileName(const QString &fname) { m_htmlFileName = fname; }
    void setText(const QString &text);
    void setHTML(const QString &html);
    void setAllowCopy(bool allow);
    void setDarkMode(bool on);
    void setSizeGrip(TSizeGrip grip);
    void setShowAboutButton(bool show);
    void setMessages(Messages *messages);

    int GetLeft() const;
    int GetTop() const;
    int GetWidth() const;
    int GetHeight() const;

    bool Visible() const { return m_window && m_window->isVisible(); }
    bool HelpDialogCreated() const { return m_created && m_window; }
    bool IsEmpty() const;
    Thelpdialog *window() const { return m_window; }

    // Settings handed to a new window or its view.
    int FormLeft = 0;
    int FormTop = 0;
    int FormWidth = 700;
    int FormHeight = 600;
    bool Maximized = false;
    TPosition Position = poScreenCenter;
    QFont Font;
    int FontSize = 12;
    bool ItalicHeading = true;
    double LeftMargin = 0.3;
    double RightMargin = 0.9;
    bool AutoURLs = true;
    bool ShowModal = false;
    bool Refreshing = false;
    QString JumpTo;
    QColor Color;
    bool ContentsHorzScrollbar = false;
    bool ManualScale = false;
    bool ClearOnCloseDialog = false;

signals:
    void shown();
    void closed();

private:
    bool createWindow();
    void placeOnScreen();
    Messages &messages();

    QString m_title = tr("Help");
    QString m_htmlFileName;
    QString m_pendingText;
    QString m_pendingHTML;
    bool m_allowCopy = true;
    bool m_darkMode = false;
    bool m_showAboutButton = false;
    TSizeGrip m_sizeGrip = sgStatusBar;
    int m_scrollLine = -1;
    QPointer<QWidget> m_owner;
    QPointer<Thelpdialog> m_window;
    bool m_created = false;
    bool m_destroyed = true;
    Messages *m_messages = nullptr;
};

// The program's Help command: "Dayloom Help" at 800 x 800 showing the manual,
// then the topic when one is given (the options dialog asks for "Options",
// the Find window for "Search").
void showDayloomHelp(TssHelpDialog &help, const QString &topic = {});

// Where a window of `size` goes beside `dialog` on the screen's `area`: to its
// right, else to its left, narrowed down to `minimumWidth` if need be; with no
// such room, at that width on the roomier side as far out as the screen goes.
QRect placeBeside(const QRect &dialog, const QSize &size, const QRect &area, int minimumWidth);

} // namespace dayloom
