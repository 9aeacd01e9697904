#pragma once

#include <QMenu>

namespace dayloom {

class RecentFiles;

// The "&Recent" sub-menu of the File menu: one item per listed file, its full
// path as caption after a number that is its accelerator, newest first. Picking an item moves the file to the top of
// the list and then reports it; the main window runs the save prompt and loads it.
class RecentMenu final : public QMenu {
    Q_OBJECT
public:
    explicit RecentMenu(RecentFiles &files, QWidget *parent = nullptr);

signals:
    void filePicked(const QString &path);

private:
    void rebuild();

    RecentFiles &m_files;
};

} // namespace dayloom
