#pragma once

#include "pagestate.h"

#include <pages/pagegrid.h>
#include <pages/pagelayout.h>
#include <planner/messages.h>

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace dayloom {

class EntryIndex;
class Messages;
class PageMerge;

// When a sync tool could not tell which of two versions of a page to keep, it
// keeps both: the page and a conflict copy beside it. The person merges them
// cell by cell (PageMerge); the merged page is saved and the copy goes to the trash.
class ConflictCopies final : public QObject {
    Q_OBJECT
public:
    // What the copies ask of the page's road; its owner fills in every one.
    struct Road {
        // Ends any edit in progress: its text goes into the cell.
        std::function<void()> endEdit;
        // What the page on show was laid out with.
        std::function<LayoutOptions()> layoutOptions;
        // Saves the page to its file through the usual save (which asks if the
        // file changed meanwhile); true only when written.
        std::function<bool()> writePage;
        // A copy was resolved: the calendar's marks and the tree follow.
        std::function<void()> copyResolved;
    };

    ConflictCopies(const PageState &page, PageGrid &grid, EntryIndex &index, Messages &messages, Road road,
                   QObject *parent = nullptr);

    // The sync tools' conflict copies beside the page's file, oldest first;
    // none for a page without a file.
    QStringList copies();
    bool hasCopies() const { return m_shown; }
    // Reads a conflict copy as the other version of the page on show, with
    // its edits; false, after a message, when the copy cannot be read.
    bool readCopy(const QString &copy, PageMerge &merge);
    // Puts the merge's result on the page, saves it through the usual save
    // and moves the copy to the desktop's trash. False when the page was not
    // saved; a copy the trash refuses stays, with a message.
    bool resolve(const PageMerge &merge, const QString &copy);
    // Tells the window whether the page on show has conflict copies; the
    // status line says so when one appeared, or whenever there is one with `announce`.
    void lookFor(bool announce);

signals:
    void statusMessage(const QString &text, dayloom::StatusKind kind = dayloom::StatusKind::Result);
    // Whether the page on show has a conflict copy beside it: the offer to resolve it.
    void copyShown(bool present);

private:
    const PageState &m_page;
    PageGrid &m_grid;
    EntryIndex &m_index;
    Messages &m_messages;
    Road m_road;
    bool m_shown = false;
};

} // namespace dayloom
