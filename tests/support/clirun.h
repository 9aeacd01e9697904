#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace dayloom::test {

struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs a command-line program with the test's own environment (TestEnvironment
// has pointed HOME into a temporary folder) in the en_US locale and without
// any display, as the tool must run. `environment` ("NAME=value") changes or adds variables.
inline CliRun runProgram(const QString &program, const QStringList &args, const QString &workingDirectory = {},
                         const QStringList &environment = {})
{
    QProcess process;
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    for (const QString &variable : environment)
        env.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    process.setProcessEnvironment(env);
    process.start(program, args);
    if (!process.waitForFinished(60000))
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace dayloom::test
