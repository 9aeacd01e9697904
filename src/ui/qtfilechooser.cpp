/*
 * Opens Qt's standard save and open file dialogs with an empty caption, parented to m_parent; the
 * save dialog starts at the proposed file, or at the folder when none is proposed.
 */
#include "qtfilechooser.h"

#include <planner/helpers.h>

#include <QFileDialog>
#include <QFileInfo>

namespace dayloom {

QString QtFileChooser::getSaveFileName(const QString &folder, const QString &proposedName, const QString &filter)
{
    // A relative proposed name is made absolute against the process's current directory, not
    // against folder.
    const QString start = proposedName.isEmpty() ? folder : QFileInfo(proposedName).absoluteFilePath();
    // The session asks about overwriting itself, after checking the extension.
    return QFileDialog::getSaveFileName(m_parent, QString(), start, filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

QString QtFileChooser::getOpenFileName(const QString &folder, const QString &filter)
{
    return QFileDialog::getOpenFileName(m_parent, QString(), folder, filter);
}

} // namespace dayloom
