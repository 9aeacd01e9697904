/*
 * Runs searches over a THelpDisplay through one find dialog, created on first use and owned by the
 * window. start records the caret and scroll position and resets the match count. Each Find Next
 * searches from the end of the current selection with the dialog's options and selects what it
 * finds. After at least one match, running out asks whether to start again from the top. Declining
 * closes the dialog and restores the position that start recorded. With no match at all, a
 * not-found message appears. Messages come through the callback at each use.
 */
#include "helpsearch.h"

#include "helpdisplay.h"
#include "helpfinddialog.h"

#include <planner/messages.h>

#include <QScrollBar>
#include <QTextDocument>

namespace dayloom {

HelpSearch::HelpSearch(QWidget *window, THelpDisplay *display, std::function<Messages &()> messages)
    : QObject(window), m_window(window), m_display(display), m_messages(std::move(messages))
{
}

void HelpSearch::start()
{
    m_matches = 0;
    m_searchOrigin = m_display->textCursor().position();
    m_searchScroll = m_display->verticalScrollBar()->value();
    // The dialog and its connection are made once, so later starts do not connect the signal
    // again.
    if (!m_findDialog) {
        m_findDialog = new HelpFindDialog(m_window);
        connect(m_findDialog, &HelpFindDialog::findNextRequested, this, &HelpSearch::findNext);
    }
    m_findDialog->show();
    m_findDialog->raise();
    m_findDialog->activateWindow();
}

void HelpSearch::findNext()
{
    if (!m_findDialog)
        return;
    const QString text = m_findDialog->findText();
    QTextDocument::FindFlags flags;
    if (m_findDialog->matchCase())
        flags |= QTextDocument::FindCaseSensitively;
    if (m_findDialog->wholeWord())
        flags |= QTextDocument::FindWholeWords;
    const QTextCursor current = m_display->textCursor();
    // Without a selection the search starts at 0, not at the caret. Only a selected match moves
    // the search on.
    const int from = current.hasSelection() ? current.selectionEnd() : 0;
    const QTextCursor found = m_display->document()->find(text, from, flags);
    if (!found.isNull()) {
        ++m_matches;
        m_display->setTextCursor(found);
        m_display->ensureCursorVisible();
        return;
    }
    if (m_matches > 0) {
        // Starting again moves the caret to 0 with no selection and resets the count. If the
        // repeated search then finds nothing, it shows the not-found message instead of asking
        // again, so the recursion goes one level deep.
        if (m_messages().confirm({tr("Search from the beginning?"), tr("&Start Again")},
                                 tr("Item not found. Start again at the beginning?"))) {
            QTextCursor top = m_display->textCursor();
            top.setPosition(0);
            m_display->setTextCursor(top);
            m_matches = 0;
            findNext();
        } else {
            // The caret and the view go back to where the search began.
            m_findDialog->close();
            QTextCursor back = m_display->textCursor();
            back.setPosition(m_searchOrigin);
            m_display->setTextCursor(back);
            m_display->verticalScrollBar()->setValue(m_searchScroll);
        }
        return;
    }
    //: %1: the text searched for.
    m_messages().ShowInfo(tr("Could not find \"%1\"").arg(text));
}

HelpFindDialog *HelpSearch::findDialog() const
{
    return m_findDialog;
}

void HelpSearch::closeFindDialog()
{
    if (m_findDialog)
        m_findDialog->close();
}

} // namespace dayloom
