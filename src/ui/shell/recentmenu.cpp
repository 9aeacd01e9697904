#include "recentmenu.h"

#include <planner/recentfiles.h>

namespace dayloom {

namespace {

// "&1 /plans/Food.txt" ... "&9 ...", "1&0 ...", then "&A ...": a key of its own for every item.
QString numberedCaption(int index, const QString &caption)
{
    QString number;
    if (index < 9)
        number = QLatin1Char('&') + QString::number(index + 1);
    else if (index == 9)
        number = QStringLiteral("1&0");
    else
        number = QLatin1Char('&') + QChar(u'A' + (index - 10) % 26);
    return number + QLatin1Char(' ') + caption;
}

} // namespace

RecentMenu::RecentMenu(RecentFiles &files, QWidget *parent) : QMenu(tr("&Recent"), parent), m_files(files)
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
    for (int i = 0; i < files.size(); ++i) {
        const QString &path = files.at(i);
        // "&" in a folder name must show, not become a mnemonic.
        QString caption = path;
        caption.replace(QLatin1Char('&'), QLatin1String("&&"));
        QAction *action = addAction(numberedCaption(i, caption));
        action->setData(path);
        connect(action, &QAction::triggered, this, [this, path] {
            m_files.addfile(path);
            emit filePicked(path);
        });
    }
    menuAction()->setEnabled(!files.isEmpty());
}

} // namespace dayloom
