#pragma once

#include <help/helplinks.h>

#include <QColor>
#include <QList>
#include <QPair>
#include <QTextEdit>

#include <array>
#include <functional>

class QStatusBar;
class QUrl;

namespace dayloom {

class Messages;

// One entry of the contents list: a title, the character index of its
// marker, and what the list shows (the title, or a translated manual's own).
struct HelpContentsItem {
    QString title;
    int position = 0;
    QString caption;
};

// The read-only rich-text view of the help window: renders help HTML, keeps
// the link list and the contents derived from it, follows links on a click,
// shows link targets on hover and keeps a history of ten positions.
class THelpDisplay final : public QTextEdit {
    Q_OBJECT
public:
    explicit THelpDisplay(QWidget *parent = nullptr);

    QString HTML() const { return m_html; }
    // Renders the text (clearing first) unless a render is running.
    void setHTML(const QString &html);
    bool LoadHTMLFromFile(const QString &fname, bool clearing = true);
    void InputHTML(const QString &html, bool clearing, const QString &folderforCSS);
    void Clear();
    void UpdateContents();
    void AddContentsMarker(const QString &alabel);

    void AddToHistory(int location);
    void HistoryGoBack();
    void HistoryGoForwards();
    int historyCount() const { return m_historyCount; }
    int historyPointer() const { return m_historyPointer; }
    int historyAt(int slot) const { return m_history[slot]; }

    // Lines are the lines on screen, counted from 0.
    int ScrollLine() const;
    void setScrollLine(int line);
    void ScrollToTop();
    // The caret at the start and the view at the top, as a window newly
    // shown begins (so that a search begins, and may return, there).
    void showFromTheTop();
    void ScrollToBottom();
    int lineCount() const;
    int lineOfPosition(int position) const;
    int lineStart(int line) const;
    QString lineText(int line) const;
    // The line lies at the top (or `offsetPercent` of the height down); with
    // `select` the caret goes to its start.
    void scrollLineToTop(int line, bool select, int offsetPercent = 0);
    void jumpToPosition(int position, bool select);
    // The line at the bottom edge of the text area.
    int lastVisibleLine() const;
    int lineAtY(double y) const;

    // Content building without HTML; an invalid colour means "not given".
    void AddMainHeading(const QString &text, const QColor &color = {}, const QColor &backcol = {});
    void AddSubHeading(const QString &text, const QColor &color = {}, const QColor &backcol = {});
    void AddLine(const QString &text, const QColor &color = {}, const QColor &backcol = {});
    void AddText(const QString &text, const QColor &color = {}, const QColor &backcol = {});
    void AddBlankLine();

    // Author's tools: HTML as source literals on the clipboard.
    void ConvertLongHTMLStringToStringLiterals(const QString &text);
    bool HTMLFileToStringLiteralsOnClipboard(const QString &fname);

    const HelpLinkList &links() const { return m_urls; }
    const QList<HelpContentsItem> &Contents() const { return m_contents; }
    bool loading() const { return m_loading; }

    bool ItalicHeading = true;
    bool AutoURLs = true;
    bool AllowCopy = true;
    bool Refreshing = false;
    double LeftMargin() const { return m_leftMargin; }
    double RightMargin() const { return m_rightMargin; }
    void setMargins(double left, double right);
    bool HideTheCaret() const { return m_hideTheCaret; }
    void setHideTheCaret(bool hide) { m_hideTheCaret = hide; }
    void setStatusBar(QStatusBar *bar) { m_statusBar = bar; }

    // Where messages go; without one, message boxes are shown.
    void setMessages(Messages *messages) { m_messages = messages; }
    // How files and addresses are opened; the desktop's default program otherwise.
    void setUrlOpener(std::function<bool(const QUrl &)> opener) { m_opener = std::move(opener); }

    // The character under a point of the viewport, or -1.
    int characterAt(const QPoint &viewportPos) const;
    // What hovering over / clicking the character does; used by the mouse handlers.
    void hoverCharacter(int index);
    void clickCharacter(int index);

protected:
    void changeEvent(QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyMargins();
    void fitColoursToPalette();
    bool isUnderlined(int index) const;
    // The first link, file or picture placeholder covering the character.
    const HelpLink *followableLinkAt(int index) const;
    void showMessage(const QString &text);
    void open(const QUrl &url);

    QString m_html;
    // The folder of the help file last loaded: relative paths lie there.
    QString m_folder;
    HelpLinkList m_urls;
    QList<HelpContentsItem> m_contents;
    std::array<int, 11> m_history{}; // slots 1..10, slot 1 the newest
    int m_historyCount = 0;
    int m_historyPointer = 0;
    bool m_loading = false;
    bool m_hideTheCaret = true;
    double m_leftMargin = 0.3;
    double m_rightMargin = 0.9;
    QStatusBar *m_statusBar = nullptr;
    Messages *m_messages = nullptr;
    std::function<bool(const QUrl &)> m_opener;
};

} // namespace dayloom
