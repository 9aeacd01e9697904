// The yardstick for start-up: a bare Qt window with a 37 x 5 table, started the
// same way as the program, saying when it is drawn and quitting then.
#include <QApplication>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>

#include <chrono>
#include <cstdio>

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
        std::fprintf(stderr, "drawn at %lld\n",
                     static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                                std::chrono::system_clock::now().time_since_epoch())
                                                .count()));
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    });
    return app.exec();
}
