/*
 * Gives the main window its title, a minimum size and a starting size.
 */
#include "mainwindow.h"

namespace dayloom {

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Dayloom"));
    setMinimumSize(650, 371);
    resize(1218, 860);
}

} // namespace dayloom
