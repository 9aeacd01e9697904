#include <buildinfo.h>
#include <planner/language.h>
#include <planner/settings.h>
#include <ui/platform/desktoplook.h>
#include <ui/platform/singleinstance.h>
#include <ui/shell/mainwindow.h>

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include <chrono>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QLatin1String(dayloom::buildinfo::kProgramName));
    // No display name of its own: the platform would add it to every window
    // title, and the captions already name the program ("Dayloom - file").
    QApplication::setOrganizationName(QLatin1String(dayloom::buildinfo::kOrganisation));
    QApplication::setApplicationVersion(QLatin1String(dayloom::buildinfo::kVersion));

    // The texts' language, chosen in Options (or the desktop's); it changes at the next start.
    const dayloom::LoadedLanguage language = dayloom::loadLanguage(dayloom::readStoredSettings().language);
    if (!language.problem.isEmpty())
        qWarning("%s", qPrintable(language.problem));

    QGuiApplication::setDesktopFileName(QStringLiteral("dayloom"));
    // Follow the desktop's light or dark colour scheme, also when it changes.
    new dayloom::DesktopLook(app);
    QApplication::setWindowIcon(
        QIcon::fromTheme(QStringLiteral("dayloom"), QIcon(QStringLiteral(":/app/dayloom.svg"))));

    // Exactly one argument may carry a start date; any other count is ignored.
    const QStringList args = QApplication::arguments();
    const QString startArgument = args.size() == 2 ? args.at(1) : QString();

    // A second start only brings the running one forward (with its date).
    dayloom::SingleInstance instance;
    if (!instance.start(startArgument))
        return 0;

    dayloom::MainWindow window(startArgument);
    QObject::connect(&instance, &dayloom::SingleInstance::activationRequested, &window,
                     &dayloom::MainWindow::bringToFront);
    window.show();
    // For start-up timing: quit as soon as the first page is on screen, and
    // say when that was (nanoseconds since the epoch, as `date +%s%N`).
    if (qEnvironmentVariableIsSet("DAYLOOM_QUIT_WHEN_SHOWN"))
        QObject::connect(&window.session(), &dayloom::Session::pageReady, &window, [&window] {
            window.repaint();
            std::fprintf(stderr, "drawn at %lld\n",
                         static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                                    std::chrono::system_clock::now().time_since_epoch())
                                                    .count()));
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        });
    return app.exec();
}
