#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace dayloom {

class HelpFindDialog;
class Messages;
class THelpDisplay;

// The help window's search: its find dialog, made on first use, and each Find
// Next from the caret on. When the end is reached it offers to start again at
// the beginning; declined, the caret and the view go back to where the search
// began.
class HelpSearch final : public QObject {
    Q_OBJECT
public:
    // `window` owns the find dialog; `messages` gives where questions go at the time they are asked.
    HelpSearch(QWidget *window, THelpDisplay *display, std::function<Messages &()> messages);

    // The Search button / Ctrl+F: shows the find dialog and remembers where the search began.
    void start();
    // Each Find Next of the dialog.
    void findNext();
    // The find dialog; null until the search was first started.
    HelpFindDialog *findDialog() const;
    void closeFindDialog();

private:
    QWidget *m_window;
    THelpDisplay *m_display;
    std::function<Messages &()> m_messages;
    QPointer<HelpFindDialog> m_findDialog;
    int m_matches = 0;
    int m_searchOrigin = 0;
    int m_searchScroll = 0;
};

} // namespace dayloom
