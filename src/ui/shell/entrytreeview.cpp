#include "entrytreeview.h"

#include "renameentry.h"

#include <session/session.h>

#include <QContextMenuEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>

namespace dayloom {

EntryTreeView::EntryTreeView(Session &session, QWidget *parent)
    : QTreeView(parent), m_session(session), m_popup(new QMenu(this)),
      m_rename(new QAction(tr("&Rename this entry"), this)), m_delete(new QAction(tr("&Delete this item"), this))
{
    setObjectName(QStringLiteral("treeview"));
    setAccessibleName(tr("Saved entries"));
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setIconSize(QSize(16, 16));

    EntryTree &tree = session.entryTree();
    tree.setImages({{kEntryImage, QIcon(QStringLiteral(":/tree/entry.svg"))},
                    {kYearImage, QIcon(QStringLiteral(":/tree/year.svg"))},
                    {kMonthImage, QIcon(QStringLiteral(":/tree/month.svg"))},
                    {kConflictImage, QIcon(QStringLiteral(":/tree/conflict.svg"))}});
    setModel(&tree);
    QItemSelectionModel *own = selectionModel();
    setSelectionModel(tree.selectionModel());
    delete own;

    connect(&tree, &EntryTree::expandRequested, this, &QTreeView::expand);
    // A node selected by the program is brought into view, its year and month opened.
    connect(tree.selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &current) {
        if (current.isValid())
            scrollTo(current);
    });
    connect(this, &QAbstractItemView::clicked, this, [this] { m_session.showFocusedEntry(); });

    m_popup->setObjectName(QStringLiteral("treepopup"));
    m_rename->setObjectName(QStringLiteral("Renamethisentry1"));
    m_delete->setObjectName(QStringLiteral("Deletethisitem"));
    m_popup->addAction(m_rename);
    m_popup->addSeparator();
    m_popup->addAction(m_delete);
    connect(m_popup, &QMenu::aboutToShow, this, &EntryTreeView::treeMenuState);
    connect(m_rename, &QAction::triggered, this, &EntryTreeView::renameEntry);
    connect(m_delete, &QAction::triggered, this, &EntryTreeView::deleteEntry);
}

void EntryTreeView::treeMenuState()
{
    if (const auto state = m_session.treeMenuState()) {
        m_rename->setEnabled(state->rename);
        m_delete->setEnabled(state->remove);
    }
}

void EntryTreeView::contextMenuEvent(QContextMenuEvent *event)
{
    // The Menu key brings a context-menu event of its own beside the key the view answers.
    if (m_popup->isVisible()) {
        event->accept();
        return;
    }
    QPoint at = event->globalPos();
    if (event->reason() == QContextMenuEvent::Mouse) {
        const QModelIndex node = indexAt(event->pos());
        if (!node.isValid())
            return;
        // The menu acts on the node under the pointer, never on another one
        // that happened to be current.
        m_session.entryTree().setFocusedNode(node);
    } else {
        const QModelIndex node = currentIndex();
        if (!node.isValid())
            return;
        at = viewport()->mapToGlobal(visualRect(node).center());
    }
    m_session.showFocusedEntry();
    event->accept();
    m_popup->popup(at);
}

void EntryTreeView::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && currentIndex().isValid()) {
        m_session.showFocusedEntry();
    } else if (key == Qt::Key_F2 && modifiers == Qt::NoModifier) {
        renameCurrentEntry();
    } else if (key == Qt::Key_Delete && modifiers == Qt::NoModifier) {
        deleteCurrentEntry();
    } else if ((key == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
               (key == Qt::Key_F10 && modifiers == Qt::ShiftModifier)) {
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(), QCursor::pos(), event->modifiers());
        contextMenuEvent(&menu);
    } else {
        QTreeView::keyPressEvent(event);
        return;
    }
    event->accept();
}

bool EntryTreeView::onEntry() const
{
    const QModelIndex node = currentIndex();
    return node.isValid() && node == m_session.entryTree().focusedNode() && m_session.entryTree().isEntryNode(node);
}

void EntryTreeView::renameCurrentEntry()
{
    if (!onEntry())
        return;
    // The rename works on the page on show, so the entry is shown first, through the save prompt.
    m_session.showFocusedEntry();
    const auto state = m_session.treeMenuState();
    if (state && state->rename)
        renameEntry();
}

void EntryTreeView::deleteCurrentEntry()
{
    const auto state = m_session.treeMenuState();
    if (!onEntry() || !state || !state->remove)
        return;
    const bool keys = hasFocus();
    deleteEntry();
    // The page rebuilt for a deleted entry on show takes the focus; the keys stay where they were pressed.
    if (keys)
        setFocus(Qt::OtherFocusReason);
}

void EntryTreeView::renameEntry()
{
    // Modal, but not blocking the event loop: the answer arrives through finished().
    auto *dialog = new RenameEntry(window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] { m_session.renameEntry(dialog->entryName()); });
    dialog->open();
}

void EntryTreeView::deleteEntry()
{
    m_session.deleteEntry();
}

} // namespace dayloom
