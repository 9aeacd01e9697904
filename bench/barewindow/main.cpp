// The yardstick for start-up: a bare Qt window with a 37 x 5 table, started the
// same way as the program and quitting once it is drawn.
#include <QApplication>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QStandardItemModel model(37, 5);
    QTableView view;
    view.setModel(&model);
    view.resize(1218, 860);
    view.show();
    QTimer::singleShot(10, &view, [&view] {
        view.repaint();
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    });
    return app.exec();
}
