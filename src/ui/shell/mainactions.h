#pragma once

#include <planner/plancatalogue.h>

#include <QObject>

#include <array>

class QAction;
class QMenu;
class QMenuBar;
class QToolBar;

namespace dayloom {

// Every command of the main window as a QAction (object name, caption,
// shortcut, icon, hint), and the menus and toolbar assembled from them. The
// window connects the actions; this class only knows how they look.
class MainActions final : public QObject {
    Q_OBJECT
public:
    explicit MainActions(QObject *parent);

    // File
    QAction *open, *save, *saveAs, *reload, *resolveConflict, *print, *printerSetup, *changePassword, *fileProperties,
        *exit;
    // File, while the plan folder is encrypted
    QAction *lock, *unlock;
    // Edit
    QAction *bold, *italic, *underline, *strikeOut, *highlight, *growText, *link;
    QAction *deleteCell, *cut, *copy, *paste, *selectAll, *undo, *redo;
    // Go: the periods of the dated kind on show
    QAction *today, *previousPeriod, *nextPeriod;
    // Search, Tools, Help
    QAction *find, *findNext, *findPrevious, *exportPages, *exportAll, *options, *help, *about;
    // Toolbar only
    QAction *clear, *alignLeft, *alignCenter, *alignRight;
    // One per plan kind, in tplantype order.
    std::array<QAction *, kPlanKindCount> plans{};

    // Dated pages have periods to step through: the Go items and their
    // toolbar buttons apply to them only.
    void showDatedCommands(bool dated);
    // Finance pages have no formatting: their toolbar keeps every other button.
    void showFormatButtons(bool shown);
    // The password commands apply to an encrypted plan folder only; Unlock while it is locked.
    void showEncryptionCommands(bool encrypted, bool locked);
    // The command a toolbar button stands for: itself, or the command it triggers.
    QAction *commandOf(QAction *button) const;
    // The toolbar's button for a command: one of its own, or the command itself.
    QAction *buttonFor(QAction *command) const;

    // Builds the main menu; the "&Recent" sub-menu and the Go menu's
    // saved-entry items (the calendar's own) are supplied by the caller.
    void buildMenus(QMenuBar *bar, QMenu *recentMenu, const QList<QAction *> &savedEntries);
    void buildToolBar(QToolBar *toolbar);

private:
    QAction *make(const char *objectName, const QString &text, const QString &shortcut = {}, const QString &icon = {},
                  const QString &hint = {});
    void addPlanMenu(QMenu *menu, const auto &kinds);
    // A toolbar button that triggers `command` and follows its enabled state.
    QAction *addButton(QToolBar *toolbar, QAction *command);

    // The toolbar's buttons for the Go items, shown on dated pages only.
    QList<QAction *> m_datedButtons;
    // Every toolbar button of its own.
    QList<QAction *> m_buttons;
    // The toolbar's formatting buttons, hidden on finance pages.
    QList<QAction *> m_formatButtons;
};

} // namespace dayloom
