#include "recentmenu.h"

#include <planner/recentfiles.h>

namespace dayloom {

RecentMenu::RecentMenu(RecentFiles &files, QWidget *parent) : QMenu(QStringLiteral("&Recent"), parent), m_files(files)
{
    setObjectName(QStringLiteral("recentMenu"));
    connect(&m_files, &RecentFiles::listChanged, this, &RecentMenu::rebuild);
    rebuild();
}

void RecentMenu::rebuild()
{
    // The item being picked is still running its handler: delete old items later.
    const QList<QAction *> old = actions();
    for (QAction *action : old) {
        removeAction(action);
        action->deleteLater();
    }
    const QStringList files = m_files.files();
    for (const QString &path : files) {
        // "&" in a folder name must show, not become a mnemonic.
        QString caption = path;
        caption.replace(QLatin1Char('&'), QLatin1String("&&"));
        QAction *action = addAction(caption);
        action->setData(path);
        connect(action, &QAction::triggered, this, [this, path] {
            m_files.addfile(path);
            emit filePicked(path);
        });
    }
    menuAction()->setEnabled(!files.isEmpty());
}

} // namespace dayloom
