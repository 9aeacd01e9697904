#pragma once

#include "conflictcopies.h"
#include "diskguard.h"
#include "pagestate.h"
#include "sessioninterfaces.h"
#include "sessionoptions.h"

#include <pages/pagegrid.h>
#include <pages/pagelayout.h>
#include <planner/filenaming.h>
#include <planner/plancatalogue.h>
#include <session/entries/entryindex.h>
#include <session/entries/entrytree.h>

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QObject>

#include <functional>
#include <future>
#include <memory>
#include <optional>

namespace dayloom {

class Messages;

// The state of the main window and the one road every page change takes:
// save prompt -> BuildPage -> load -> edit -> save. Widgets show it and
// forward the user's commands; everything the user is asked goes through
// Messages and FileChooser, so the whole road runs headless.
class Session final : public QObject {
    Q_OBJECT
public:
    Session(Messages &messages, FileChooser &files, QObject *parent = nullptr);

    PageGrid &grid() { return m_grid; }
    const PageGrid &grid() const { return m_grid; }
    void setEditors(PageEditors *editors) { m_editors = editors; }
    // The clock, for tests; the real time by default.
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }
    // Width of a text in the grid's font, for layouts that pad titles.
    void setTextMeasure(std::function<int(const QString &)> measure) { m_measure = std::move(measure); }

    // The page on show and the settings the road depends on, written by the session alone.
    const PageState &page() const { return m_page; }
    const SessionOptions &options() const { return m_options; }
    void setOptions(const SessionOptions &options) { m_options = options; }
    void setGridWidth(int width) { m_options.gridwidth = width; }
    // The caller tells PlanFolderChanged() when a page on show is to follow.
    void setPlanFolder(const QString &folder) { m_page.plandir = folder; }
    // Stored before BuildPage by its callers (SwitchPlan does both).
    void setCurrentPlan(tplantype kind) { m_page.currentplan = kind; }
    // Held by the window while an export runs: no page change starts meanwhile.
    void setLoading(bool loading) { m_page.loading = loading; }

    QDate calendarDate() const { return m_calendarDate; }
    // The kind of the page last built (callers normally store it in currentplan first).
    tplantype pageKind() const { return m_pageKind; }
    QString dateLabel() const { return m_dateLabel; }
    QString caption() const { return m_caption; }

    // Commands.
    void SwitchPlan(tplantype kind);
    // The save prompt: mrYes when nothing needs saving or the save worked,
    // mrNo when the user declined, mrCancel to stay on the page.
    int checksave(const QString &fileName);
    void BuildPage(tplantype kind, const QDate &date, bool focus, bool load);
    bool writeplan(const QString &fileName);
    bool loadplan(const QString &fileName, const QDate &date);
    bool dosave(const QString &fileName);
    bool save();
    void open();
    // "Clear current form": asks, then empties the page and marks it modified.
    void clearPage();
    // Shows a dated kind's page of a date through the save prompt, its tree
    // node selected (a date handed over by a second start of the program).
    void ShowDatedPage(tplantype kind, const QDate &date);
    // The plan folder changed: a dated page and its tree come from the new one.
    void PlanFolderChanged();
    bool IsPageEmpty() const;
    QString GetPlanTitle(tplantype kind) const;
    // What a printout calls the page on show: its title with the period of a
    // dated page ("Weekly Diary - week of ...") or the file's name of another.
    QString printTitle(const QLocale &locale = QLocale()) const;
    // Moves the calendar from code; its change handler ignores such moves.
    void setCalendarDate(const QDate &date);

signals:
    void statusMessage(const QString &text); // sbstatus
    void captionChanged(const QString &caption);
    void planTitleChanged(const QString &title);
    void dateLabelChanged(const QString &text);
    void calendarDateChanged(const QDate &date);
    // Saved entries changed: the calendar's day marks need repainting.
    void calendarMarksChanged();
    // A page of this kind is being built: show or hide the left panel and the toolbar.
    void pageKindShown(tplantype kind);
    // The window lays itself out again (column widths from the fractions).
    void layoutRequested();
    // The page is complete: scroll to the top, focus the grid if asked.
    void pageReady(bool focus);
    void entryTreeClearRequested();
    // Fill the tree for the kind; select (and create) the node of `ensure` when valid.
    void entryTreeFillRequested(tplantype kind, const QDate &ensure);
    // A saved dated page: its period needs a node in the tree.
    void entryNodeNeeded(const QDate &date);
    // An undated page that belonged to a file is being left: remember it.
    void recentFileLeft(const QString &path);

private:
    // What the page on show was laid out with.
    LayoutOptions layoutOptions() const;
    QDateTime now() const { return m_clock ? m_clock() : QDateTime::currentDateTime(); }
    // The day a kind's page opens on when chosen: today, or yesterday for
    // the daily diary before the start hour.
    QDate openingDate(tplantype kind) const;
    // The name by value: a reload passes currentfile, which the rebuild clears.
    bool loadInto(QString fileName, const QDate &date, bool rebuild);
    bool datedSave();
    void setCaptionFile(const QString &fileName);
    void setPlanTitle(const QString &title);
    void endEdit();

    Messages &m_messages;
    FileChooser &m_files;
    PageEditors *m_editors = nullptr;
    PageState m_page;
    SessionOptions m_options;
    PageGrid m_grid;
    QDate m_calendarDate;
    tplantype m_pageKind = dailydiary;
    QString m_dateLabel;
    QString m_caption = QStringLiteral("Dayloom");
    std::function<QDateTime()> m_clock;
    std::function<int(const QString &)> m_measure;

    // ---- Calendar, entry tree and entry maintenance (navigation.cpp, navigationmaintenance.cpp) ----
public:
    EntryIndex &entryIndex() { return m_entryIndex; }
    EntryTree &entryTree() { return m_entryTree; }
    // The calendar's day mark: the day's period has a saved page of the kind on show.
    bool EntryExists(const QDate &day);
    // The calendar's conflict sign: that saved page has a sync tool's conflict copy beside it.
    bool EntryHasConflictCopy(const QDate &day);
    // The calendar's change handler: the calendar now shows `date`.
    void calendarChange(const QDate &date);
    // A left click on the tree's focused node.
    void TreeViewClick();
    void FillTree();
    // Starts listing the folder of the kind's pages on a worker thread, ahead
    // of the first page build that needs it.
    void prefetchEntries(tplantype kind, const QDate &date);
    void EnsureDateNode(const QDate &date);
    void SelectDateNode(const QDate &date);
    // Which items of the tree's pop-up menu apply to the focused node; no
    // value while loading (the items keep their state).
    struct TreeMenuState {
        bool rename = false;
        bool remove = false;
    };
    std::optional<TreeMenuState> treepopupPopup() const;
    // Gives the entry on show the special name (empty: none); false when nothing changed.
    bool renameEntry(const QString &name);
    void DeletethisitemClick();

    // ---- Going to another period (navigationsaved.cpp) ----
    // Each moves the calendar through the save prompt, as a pick on the
    // calendar would; false when the page on show is not dated or is busy.
    // The period `steps` periods after (before) the calendar's one.
    bool stepPeriod(int steps);
    // Today's period; the daily diary keeps yesterday until the start hour.
    bool gotoToday();
    // Reads the page on show again from its file, through the save prompt.
    bool reloadPage();

    // ---- Next and previous saved entry (navigationsaved.cpp) ----
    // The start of the nearest period after (forward) or before the calendar's
    // one that has a saved page of the kind on show; invalid when there is none.
    QDate savedEntryDate(bool forward);
    // Moves the calendar there through the save prompt, as a pick on the
    // calendar would; false (and a status message) when there is none.
    bool gotoSavedEntry(bool forward);

signals:
    // Status panel 0 while the tree is filled; empty when done.
    void busyStatusChanged(const QString &text);

    // ---- The page's file changed by another program or computer (pagedisk.cpp) ----
private:
    enum class PageWrite { Written, TookDiskVersion, Failed };
    // writeplan, telling a save from taking the version on disk instead.
    PageWrite writePage(const QString &fileName);
    DiskGuard::Road diskRoad();
    void connectDisk();
    // Shows the file's present version in place of the page.
    void takeDiskVersion(const QString &fileName, bool focus);
    // The page belongs to the renamed file from now on.
    void followRename(const QString &renamed);

    DiskGuard m_disk;

private:
    void connectNavigation();
    bool isEntryOnShow(const QModelIndex &node) const;
    void moveCalendar(const QDate &date);
    void changeCalendarDate(const QDate &previous, const QDate &date);

    EntryIndex m_entryIndex;
    EntryTree m_entryTree;
    // The first tree of the prefetched folder, made on the listing's worker.
    std::future<std::shared_ptr<EntryTree::Prepared>> m_treeAhead;

    // ---- Conflict copies of the page on show (pageresolve.cpp) ----
public:
    ConflictCopies &conflicts() { return m_conflicts; }

private:
    ConflictCopies::Road conflictRoad();

    ConflictCopies m_conflicts;
};

} // namespace dayloom
