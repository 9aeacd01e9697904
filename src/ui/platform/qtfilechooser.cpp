/*
 * Opens the platform's save and open dialogs through chooseSaveFile and chooseOpenFile, on the
 * chooser's parent widget and with an empty caption.
 */
#include "qtfilechooser.h"

#include "filedialogs.h"

#include <planner/helpers.h>

#include <QFileInfo>

namespace dayloom {

QString QtFileChooser::getSaveFileName(const QString &folder, const QString &proposedName, const QString &filter)
{
    // A proposed name opens the dialog on that file, made absolute against the working folder;
    // without one the dialog starts in the folder.
    const QString start = proposedName.isEmpty() ? folder : QFileInfo(proposedName).absoluteFilePath();
    // The session asks about overwriting itself, after checking the extension.
    return chooseSaveFile(m_parent, QString(), start, filter, QFileDialog::DontConfirmOverwrite);
}

QString QtFileChooser::getOpenFileName(const QString &folder, const QString &filter)
{
    return chooseOpenFile(m_parent, QString(), folder, filter);
}

} // namespace dayloom
