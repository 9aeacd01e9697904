#include <ui/mainwindow.h>
#include <ui/singleinstance.h>

#include <QApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dayloom"));
    QApplication::setApplicationDisplayName(QStringLiteral("Dayloom"));
    QApplication::setOrganizationName(QStringLiteral("Brindlecraft"));
    QApplication::setApplicationVersion(QStringLiteral("1.33"));

    // A second start only brings the running one forward.
    dayloom::SingleInstance instance;
    if (!instance.start())
        return 0;

    // Exactly one argument may carry a start date; any other count is ignored.
    const QStringList args = QApplication::arguments();
    dayloom::MainWindow window(args.size() == 2 ? args.at(1) : QString());
    QObject::connect(&instance, &dayloom::SingleInstance::activationRequested, &window,
                     &dayloom::MainWindow::bringToFront);
    window.show();
    // For start-up timing: quit as soon as the first page is on screen.
    if (qEnvironmentVariableIsSet("DAYLOOM_QUIT_WHEN_SHOWN"))
        QObject::connect(&window.session(), &dayloom::Session::pageReady, &window, [&window] {
            window.repaint();
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        });
    return app.exec();
}
