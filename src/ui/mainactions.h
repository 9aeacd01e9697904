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
    QAction *open, *save, *print, *printerSetup, *changePassword, *fileProperties, *exit;
    // Edit
    QAction *bold, *italic, *underline, *strikeOut, *highlight, *growText, *link;
    QAction *deleteCell, *cut, *copy, *paste, *selectAll, *undo, *redo;
    // Search, Tools, Help
    QAction *find, *exportPages, *exportAll, *options, *help, *about;
    // Toolbar only
    QAction *clear, *alignLeft, *alignCenter, *alignRight;
    // One per plan kind, in tplantype order.
    std::array<QAction *, kPlanKindCount> plans{};

    // Builds the main menu; the "&Recent" sub-menu is supplied by the caller.
    void buildMenus(QMenuBar *bar, QMenu *recentMenu);
    void buildToolBar(QToolBar *toolbar);

private:
    QAction *make(const char *objectName, const QString &text, const QString &shortcut = {},
                  const QString &icon = {}, const QString &hint = {});
    void addPlanMenu(QMenu *menu, const auto &kinds);
};

} // namespace dayloom
