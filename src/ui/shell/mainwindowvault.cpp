// The main window's side of an encrypted plan folder: the commands, the
// locked view, and the input that keeps the folder open.
#include "leftpanel.h"
#include "mainactions.h"
#include "mainwindow.h"
#include "recentmenu.h"

#include <ui/find/findwindow.h>
#include <ui/grid/gridview.h>
#include <ui/platform/inputwatch.h>

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLabel>

namespace dayloom {

// Hooks up the vault's menu commands, its messages and lock changes, and the input watch. The
// setMayLockNow test below is asked by the vault itself, so a lock is held back for as long as any
// modal dialog or popup stays open.
void MainWindow::connectVault()
{
    MainActions &a = *m_actions;
    connect(a.lock, &QAction::triggered, this, [this] { m_vault.lock(true); });
    connect(a.unlock, &QAction::triggered, this, [this] { m_vault.unlock(); });
    connect(a.changePassword, &QAction::triggered, this, [this] { m_vault.changePassword(); });
    connect(&m_vault, &VaultSession::statusMessage, this, &MainWindow::sbstatus);
    connect(&m_vault, &VaultSession::lockedChanged, this, &MainWindow::showLockedView);
    // The encryption commands depend on both states, so a change of encryption passes along the
    // current lock state as well.
    connect(&m_vault, &VaultSession::encryptionChanged, this,
            [this](bool encrypted) { m_actions->showEncryptionCommands(encrypted, m_vault.isLocked()); });
    // Nobody is away while a dialog waits for an answer: the lock waits too.
    m_vault.setMayLockNow([] { return !QApplication::activeModalWidget() && !QApplication::activePopupWidget(); });
    connect(m_inputWatch, &InputWatch::activity, &m_vault, &VaultSession::noteActivity);
}

// A non-empty m_enabledBeforeLock marks the locked view as in place. A call that repeats the
// current state only refreshes the commands and the status text.
void MainWindow::showLockedView(bool locked)
{
    m_actions->showEncryptionCommands(m_vault.isEncrypted(), locked);
    m_statusPanel0->setText(locked ? VaultSession::lockedStatusText() : QString());
    if (locked == !m_enabledBeforeLock.isEmpty())
        return;
    if (locked) {
        if (m_find)
            m_find->close();
        // What stays: unlocking, leaving, and what needs no page.
        const QList<QAction *> kept{m_actions->unlock, m_actions->exit, m_actions->help, m_actions->about,
                                    m_actions->printerSetup};
        // findChildren gathers every QAction under the main actions; the left panel's saved-entry
        // steps and the Recent menu are added to that list by hand.
        QList<QAction *> commands = m_actions->findChildren<QAction *>();
        commands << m_leftPanel->previousSavedAction() << m_leftPanel->nextSavedAction() << m_recentMenu->menuAction();
        for (QAction *command : std::as_const(commands)) {
            if (kept.contains(command))
                continue;
            // Each command's earlier state is stored so that unlocking restores it exactly: a
            // command that was disabled before the lock stays disabled afterwards.
            m_enabledBeforeLock.insert(command, command->isEnabled());
            command->setEnabled(false);
        }
        // Disabling the central widget also disables every widget inside it, so the page cannot
        // take input while locked.
        centralWidget()->setEnabled(false);
        return;
    }
    // Restores the states stored when locking. The grid then gets the focus back from the disabled
    // central widget.
    for (auto it = m_enabledBeforeLock.cbegin(); it != m_enabledBeforeLock.cend(); ++it)
        it.key()->setEnabled(it.value());
    m_enabledBeforeLock.clear();
    centralWidget()->setEnabled(true);
    m_grid->setFocus();
}

} // namespace dayloom
