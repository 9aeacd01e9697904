#include "filedialogs.h"

#include <QHeaderView>
#include <QScreen>
#include <QTreeView>

namespace dayloom {

namespace {

QString run(QFileDialog &dialog)
{
    // Only Qt's own dialog takes this size; a native one sizes itself.
    const QFontMetrics metrics = dialog.fontMetrics();
    QSize wanted(metrics.averageCharWidth() * 110, metrics.height() * 28);
    if (const QScreen *screen = dialog.screen())
        wanted = wanted.boundedTo(screen->availableSize() * 9 / 10);
    dialog.resize(wanted.expandedTo(dialog.sizeHint()));
    // Its detail columns (size, type, date) as wide as their headings and
    // contents, the name taking the rest, so that none is cut.
    if (auto *details = dialog.findChild<QTreeView *>()) {
        QHeaderView *header = details->header();
        for (int column = 1; column < header->count(); ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.first();
}

} // namespace

QString chooseOpenFile(QWidget *parent, const QString &title, const QString &folder, const QString &filter)
{
    QFileDialog dialog(parent, title, folder, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    return run(dialog);
}

QString chooseSaveFile(QWidget *parent, const QString &title, const QString &start, const QString &filter,
                       QFileDialog::Options options)
{
    QFileDialog dialog(parent, title, start, filter);
    dialog.setOptions(options);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    return run(dialog);
}

QString chooseFolder(QWidget *parent, const QString &title, const QString &start)
{
    QFileDialog dialog(parent, title, start);
    dialog.setOptions(QFileDialog::ShowDirsOnly);
    dialog.setFileMode(QFileDialog::Directory);
    return run(dialog);
}

} // namespace dayloom
