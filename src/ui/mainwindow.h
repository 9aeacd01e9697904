/*
 * Declares the program's main window, a QMainWindow with just a constructor.
 */
#pragma once

#include <QMainWindow>

namespace dayloom {

class MainWindow final : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
};

} // namespace dayloom
