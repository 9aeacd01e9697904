#include "autostart.h"

#include <planner/regularfile.h>
#include <planner/safewrite.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace dayloom {

namespace {

const QByteArray kMark = "X-Dayloom-Autostart=true";

// A path as one argument of an Exec line: quoted, with the characters the
// desktop entry format reserves inside quotes escaped.
QByteArray execArgument(const QString &path)
{
    // Inside the quotes the Exec line escapes " ` $ and \ with a backslash;
    // then the file format escapes every backslash once more, and % doubles.
    QByteArray exec;
    for (const char c : path.toUtf8()) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            exec += '\\';
        exec += c;
    }
    exec.replace("\\", "\\\\");
    exec.replace("%", "%%");
    return '"' + exec + '"';
}

bool isOurs(const QString &path)
{
    const auto text = readRegularFile(path, kIniFileLimit);
    return text && text->contains(kMark);
}

} // namespace

QString Autostart::entryPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart/dayloom.desktop");
}

bool Autostart::isOn() { return isOurs(entryPath()); }

QByteArray Autostart::entryText(const QString &program)
{
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Dayloom\n"
           "Comment=Reminders of today's appointments\n"
           "Exec=" +
           execArgument(program) +
           "\n"
           "Icon=dayloom\n"
           "Terminal=false\n"
           "X-GNOME-Autostart-enabled=true\n" +
           kMark + "\n";
}

bool Autostart::setOn(bool on, QString *error)
{
    const QString path = entryPath();
    if (!on) {
        // An entry of the person's own under that name stays.
        if (pathKind(path) != PathKind::File || !isOurs(path) || QFile::remove(path))
            return true;
        if (error)
            *error = tr("Cannot remove %1").arg(path);
        return false;
    }
    if (!QDir().mkpath(QFileInfo(path).path())) {
        if (error)
            *error = tr("Cannot create %1").arg(QFileInfo(path).path());
        return false;
    }
    const WriteResult written = writeFileSafely(path, entryText(QCoreApplication::applicationFilePath()));
    if (!written.ok() && error)
        *error = describeWriteFailure(written) + QLatin1Char(' ') + path;
    return written.ok();
}

} // namespace dayloom
