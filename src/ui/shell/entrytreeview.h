#pragma once

#include <QTreeView>

class QMenu;
class QAction;

namespace dayloom {

class Session;

// The entry tree `treeview`: shows the session's EntryTree and shares its
// selection, so the node the session calls focused is the one shown current.
// A left click (or Enter) moves the page to the node's date; a right click
// makes the node under the pointer current, does the same and then opens the
// pop-up menu `treepopup` (rename, delete) for it. Typing jumps to the next
// shown node whose caption starts with the typed letters; Enter then opens it.
// The menu's commands have keys of their own on an entry: F2 renames, Delete
// deletes; the Menu key and Shift+F10 open the menu at the current node.
class EntryTreeView final : public QTreeView {
    Q_OBJECT
public:
    explicit EntryTreeView(Session &session, QWidget *parent = nullptr);

    QMenu *popupMenu() const { return m_popup; }
    QAction *renameAction() const { return m_rename; }
    QAction *deleteAction() const { return m_delete; }

    void treeMenuState();
    void renameEntry();
    void deleteEntry();
    // F2: the current entry is shown (as a right click shows it) and renamed. Not on a year or month.
    void renameCurrentEntry();
    // Delete: the current entry is deleted, after the question. Not on a year or month.
    void deleteCurrentEntry();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool onEntry() const;

    Session &m_session;
    QMenu *m_popup;
    QAction *m_rename;
    QAction *m_delete;
};

} // namespace dayloom
