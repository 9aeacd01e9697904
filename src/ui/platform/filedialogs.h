#pragma once

#include <QFileDialog>

namespace dayloom {

// The file dialogs of the program: the desktop's own where it offers one
// (GNOME, KDE, the portal under Flatpak, Windows, macOS), else Qt's, opened
// wide, its size, type and date columns as wide as they need and the name
// taking the rest, so that none is cut. Each returns the chosen path, empty
// when the person cancelled.
QString chooseOpenFile(QWidget *parent, const QString &title, const QString &folder, const QString &filter);
QString chooseSaveFile(QWidget *parent, const QString &title, const QString &start, const QString &filter,
                       QFileDialog::Options options = {});
QString chooseFolder(QWidget *parent, const QString &title, const QString &start);

// The filter of the picture dialog: "All images (...)" first, with every
// format the installed image readers take, then each kind on its own, then all files.
QString imageFileFilter();
// Where the picture dialog starts: the Pictures folder, or home when there is none.
QString picturesFolder();

} // namespace dayloom
