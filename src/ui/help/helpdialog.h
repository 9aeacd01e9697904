#pragma once

#include <QDialog>

#include <memory>

class QLabel;
class QListWidget;
class QPushButton;
class QSizeGrip;
class QStatusBar;
class QToolButton;

namespace dayloom {

class HelpContents;
class HelpSearch;
class Messages;
class THelpDisplay;

// No grip; the status bar's grip; a grip of our own in the bottom-right corner.
enum TSizeGrip { sgNone, sgStatusBar, sgCustom };

// The help window: a contents list beside the help view, buttons for back,
// forwards, copy and search, and a status bar showing link targets.
class Thelpdialog final : public QDialog {
    Q_OBJECT
public:
    explicit Thelpdialog(QWidget *parent = nullptr);
    ~Thelpdialog() override;

    void setTitle(const QString &title);
    QString HTMLFileName() const { return m_fileName; }
    // Loads the file, but only into an empty view.
    void setHTMLFileName(const QString &fname);
    QString HTML() const;
    void setHTML(const QString &html);
    QString Text() const;
    void setText(const QString &text);
    bool AllowCopy() const;
    void setAllowCopy(bool allow);
    void setShowAboutButton(bool show);
    TSizeGrip SizeGrip() const { return m_sizeGrip; }
    void setSizeGrip(TSizeGrip grip);
    bool DarkMode() const { return m_darkMode; }
    void setDarkMode(bool on);
    void setRefreshing(bool on);
    void setContentsHorzScrollbar(bool on);
    bool ClearOnCloseDialog = false;

    void AddHTML(const QString &html, bool clearing);
    bool AddHTMLFromFile(const QString &fname, bool clearing);
    void AddContentsMarker(const QString &alabel);
    void Clear();
    void UpdateContents();
    bool JumpToContentItem(const QString &item);
    void AddToHistory(int location);
    void HistoryGoBack();
    void HistoryGoForwards();
    int GetScrollLine() const;
    void ScrollToLine(int line);

    // Search: the Search button / Ctrl+F, then each Find Next of the find dialog.
    HelpSearch &search() { return *m_search; }
    // Copies the lines on show to the clipboard.
    void copyVisibleText();

    void setMessages(Messages *messages);
    Messages &messages();

    THelpDisplay *HelpDisplay;
    QLabel *contentslabel;
    QListWidget *contentslb;
    QToolButton *backbtn;
    QToolButton *Forwardsbtn;
    QToolButton *copybtn;
    QToolButton *findbtn;
    QPushButton *aboutbtn;
    QPushButton *closebtn;
    QStatusBar *sb;

signals:
    void shown();
    void closed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    bool handleKey(QKeyEvent *event);
    void layoutControls();
    void showAbout();

    QString m_fileName;
    TSizeGrip m_sizeGrip = sgStatusBar;
    QSizeGrip *m_grip = nullptr;
    bool m_darkMode = false;
    int m_viewLeft = 0;
    HelpContents *m_contents;
    HelpSearch *m_search;
    Messages *m_messages = nullptr;
    std::unique_ptr<Messages> m_ownMessages;
};

} // namespace dayloom
