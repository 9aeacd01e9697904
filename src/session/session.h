#pragma once

#include "conflictcopies.h"
#include "diskguard.h"
#include "pagestate.h"
#include "sessioninterfaces.h"
#include "sessionoptions.h"

#include <session/entries/entryindex.h>
#include <session/entries/entrytree.h>

#include <QLocale>
#include <QObject>
#include <QSet>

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

    // Asked before a save replaces a page file that could not be read.
    static QString saveOverUnreadFileText();

    // ---- The road (session.cpp) ----
    // The save prompt: mrYes (nothing to save, or saved), mrNo (declined) or mrCancel (stay on the page).
    int checksave(const QString &fileName);
    void BuildPage(tplantype kind, const QDate &date, bool focus, bool load);
    bool loadplan(const QString &fileName, const QDate &date);
    bool writeplan(const QString &fileName);
    bool dosave(const QString &fileName);
    // Saves the page on show: a dated page into its period's file, an undated
    // one into the file it came from, a new one under a name asked for.
    bool save();
    // An undated page under a new name, asked for (false for a dated page).
    bool saveAs();
    void open();
    void SwitchPlan(tplantype kind);
    // "Clear current form": asks, then empties the page and marks it modified.
    void clearPage();
    // A dated kind's page through the save prompt, its node selected (a date from a second start).
    void showDatedPage(tplantype kind, const QDate &date);
    // The plan folder changed: a dated page and its tree come from the new one.
    void followPlanFolder();
    // Reads the page on show again from its file, through the save prompt (navigationsaved.cpp).
    bool reloadPage();
    // Empties the grid and leaves no page behind it (the plan folder was locked):
    // nothing is typed or saved until a page is built again.
    void showNoPage(const QString &title);

    // ---- The page on show and the settings the road depends on, written by the session alone ----
    const PageState &page() const { return m_page; }
    const SessionOptions &options() const { return m_options; }
    void setOptions(const SessionOptions &options) { m_options = options; }
    void setGridWidth(int width) { m_options.gridwidth = width; }
    // The caller tells followPlanFolder() when a page on show is to follow.
    void setPlanFolder(const QString &folder) { m_page.plandir = folder; }
    // Stored before BuildPage by its callers (SwitchPlan does both).
    void setCurrentPlan(tplantype kind) { m_page.currentplan = kind; }
    // Held by the window while an export runs: no page change starts meanwhile.
    void setLoading(bool loading) { m_page.loading = loading; }
    PageGrid &grid() { return m_grid; }
    const PageGrid &grid() const { return m_grid; }
    QDate calendarDate() const { return m_calendarDate; }
    // Moves the calendar from code; its change handler ignores such moves.
    void setCalendarDate(const QDate &date);
    // The kind of the page last built (callers normally store it in currentplan first).
    tplantype pageKind() const { return m_pageKind; }
    QString dateLabel() const { return m_dateLabel; }
    QString caption() const { return m_caption; }
    bool IsPageEmpty() const;
    QString GetPlanTitle(tplantype kind) const;
    // A printout's name for the page: its title with a dated page's period, or an undated page's file.
    QString printTitle(const QLocale &locale = QLocale()) const;
    // The sync tools' conflict copies of the page on show.
    ConflictCopies &conflicts() { return m_conflicts; }

    void setEditors(PageEditors *editors) { m_editors = editors; }
    // The clock, for tests; the real time by default.
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }
    // Width of a text in the grid's font, for layouts that pad titles.
    void setTextMeasure(std::function<int(const QString &)> measure) { m_measure = std::move(measure); }

    // ---- Calendar, entry tree and entry maintenance (navigation.cpp, navigationmaintenance.cpp) ----
    EntryIndex &entryIndex() { return m_entryIndex; }
    EntryTree &entryTree() { return m_entryTree; }
    // The calendar's day mark: the day's period has a saved page of the kind on show.
    bool EntryExists(const QDate &day);
    // The calendar's conflict sign: that saved page has a sync tool's conflict copy beside it.
    bool entryHasConflictCopy(const QDate &day);
    // The calendar's change handler: the calendar now shows `date`.
    void showPickedDate(const QDate &date);
    // A left click on the tree's focused node.
    void showFocusedEntry();
    void FillTree();
    // Lists the kind's folder (and makes its tree) on a worker, ahead of the first build that needs it.
    void prefetchEntries(tplantype kind, const QDate &date);
    void EnsureDateNode(const QDate &date);
    void SelectDateNode(const QDate &date);
    // The tree's pop-up menu items that apply to the focused node; none while loading (they keep their state).
    struct TreeMenuState {
        bool rename = false;
        bool remove = false;
    };
    std::optional<TreeMenuState> treeMenuState() const;
    // Gives the entry on show the special name (empty: none); false when nothing changed.
    bool renameEntry(const QString &name);
    void deleteEntry();

    // ---- Going to another period (navigationsaved.cpp) ----
    // Each moves the calendar through the save prompt, as a pick on it would; false when
    // the page on show is not dated or is busy. `steps` periods after (before) the calendar's one.
    bool stepPeriod(int steps);
    // Today's period; the daily diary keeps yesterday until the start hour.
    bool gotoToday();
    // The start of the nearest period after (before) the calendar's one with a saved page; invalid: none.
    QDate savedEntryDate(bool forward);
    // Moves the calendar there; false (and a status message) when there is none.
    bool gotoSavedEntry(bool forward);

signals:
    void statusMessage(const QString &text, dayloom::StatusKind kind = dayloom::StatusKind::Result); // sbstatus
    // Status panel 0 while the tree is filled; empty when done.
    void busyStatusChanged(const QString &text);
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
    // Fill the tree for the kind; select the node of `shown` when valid (none when it has no node).
    void entryTreeFillRequested(tplantype kind, const QDate &shown);
    // A saved dated page: its period needs a node in the tree.
    void entryNodeNeeded(const QDate &date);
    // An undated page that belonged to a file is being left: remember it.
    void recentFileLeft(const QString &path);
    // A page could not be opened: it is encrypted and its folder is locked.
    void pageLocked(const QString &path);

private:
    enum class PageWrite { Written, TookDiskVersion, Failed };
    // writeplan, telling a save from taking the version on disk instead.
    PageWrite writePage(const QString &fileName);
    // The name by value: a reload passes currentfile, which the rebuild clears.
    bool loadInto(QString fileName, const QDate &date, bool rebuild);
    // A new week's Weekly Diary: asks whether to bring the last week's unfinished tasks.
    void offerUnfinishedTasks(const QDate &date);
    bool datedSave();
    LayoutOptions layoutOptions() const;
    QDateTime now() const { return m_clock ? m_clock() : QDateTime::currentDateTime(); }
    // Where a kind opens: today, or yesterday for the daily diary before the start hour.
    QDate openingDate(tplantype kind) const;
    void setCaptionFile(const QString &fileName);
    // The window's title from the page on show (SetCaption).
    void updateCaption();
    void setPlanTitle(const QString &title);
    void endEdit();

    // What the disk guard and the conflict copies ask of the road (pagedisk.cpp, pageresolve.cpp).
    DiskGuard::Road diskRoad();
    ConflictCopies::Road conflictRoad();
    void connectDisk();
    void takeDiskVersion(const QString &fileName, bool focus);
    void followRename(const QString &renamed);

    void connectNavigation();
    bool isEntryOnShow(const QModelIndex &node) const;
    void moveCalendar(const QDate &date);
    void changeCalendarDate(const QDate &previous, const QDate &date);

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
    QString m_captionFile; // the file the title names, for an undated page
    std::function<QDateTime()> m_clock;
    QSet<QDate> m_tasksOffered; // the weeks whose unfinished tasks were offered
    std::function<int(const QString &)> m_measure;
    DiskGuard m_disk;
    EntryIndex m_entryIndex;
    EntryTree m_entryTree;
    // The first tree of the prefetched folder, made on the listing's worker.
    std::future<std::shared_ptr<EntryTree::Prepared>> m_treeAhead;
    bool m_marksFromDisk = false; // new calendar marks come from a listing made after a change on disk
    ConflictCopies m_conflicts;
};

} // namespace dayloom
