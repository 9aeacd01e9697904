#include <ui/mainwindow.h>

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dayloom"));
    QApplication::setOrganizationName(QStringLiteral("Brindlecraft"));
    QApplication::setApplicationVersion(QStringLiteral("1.33"));
    dayloom::MainWindow window;
    window.show();
    return app.exec();
}
