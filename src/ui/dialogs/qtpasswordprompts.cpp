/*
 * Answers the session's password prompts with modal dialogs parented to the given widget, a
 * progress dialog held in a QPointer, and a wait cursor counted in m_busy. The progress calls go
 * begin, step, end; a step with no progress dialog open reports no cancel.
 */
#include "qtpasswordprompts.h"

#include "passworddialog.h"
#include "recoverykeydialog.h"

#include <QApplication>
#include <QProgressDialog>

namespace dayloom {

// Closes any open progress and pops every wait cursor still pushed.
QtPasswordPrompts::~QtPasswordPrompts()
{
    endProgress();
    while (m_busy > 0)
        setBusy(false);
}

std::optional<PasswordPrompts::Answer> QtPasswordPrompts::askPassword(Ask ask, const QString &error)
{
    PasswordDialog dialog(ask, error, m_parent);
    // Cancel or closing the window gives no answer.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.answer();
}

void QtPasswordPrompts::showRecoveryKey(const QString &recoveryKey)
{
    RecoveryKeyDialog dialog(recoveryKey, m_parent);
    dialog.exec();
}

void QtPasswordPrompts::beginProgress(const QString &label)
{
    // Only one progress dialog at a time: a new begin closes the old one.
    endProgress();
    m_progress =
        new QProgressDialog(label, QCoreApplication::translate("dayloom::QtPasswordPrompts", "Cancel"), 0, 0, m_parent);
    m_progress->setObjectName(QStringLiteral("vaultprogress"));
    m_progress->setWindowTitle(QStringLiteral("Dayloom"));
    m_progress->setWindowModality(Qt::ApplicationModal);
    m_progress->setMinimumDuration(0);
    m_progress->setAutoClose(false);
    m_progress->setAutoReset(false);
    m_progress->show();
}

bool QtPasswordPrompts::stepProgress(int done, int total)
{
    if (!m_progress)
        return true;
    m_progress->setMaximum(total);
    m_progress->setValue(done);
    // Lets the dialog repaint and lets a Cancel click arrive during the long work.
    QCoreApplication::processEvents();
    return !m_progress->wasCanceled();
}

void QtPasswordPrompts::endProgress()
{
    if (m_progress) {
        m_progress->hide();
        // Deleted on return to the event loop; clear() drops the pointer at once.
        m_progress->deleteLater();
    }
    m_progress.clear();
}

void QtPasswordPrompts::setBusy(bool busy)
{
    if (busy) {
        // Each true pushes one override cursor. A false with none pushed does nothing, so extra
        // falses cannot pop another cursor.
        ++m_busy;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Shown before the second of key derivation begins.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    } else if (m_busy > 0) {
        --m_busy;
        QApplication::restoreOverrideCursor();
    }
}

} // namespace dayloom
