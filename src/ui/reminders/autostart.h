#pragma once

#include <QCoreApplication>
#include <QString>

namespace dayloom {

// "Start with the desktop session": an XDG autostart entry,
// $XDG_CONFIG_HOME/autostart/dayloom.desktop, that starts this program when
// the person logs in. Only an entry that Dayloom wrote is ever removed.
class Autostart final {
    Q_DECLARE_TR_FUNCTIONS(dayloom::Autostart)

public:
    // The entry's path.
    static QString entryPath();
    static bool isOn();
    // Writes (or removes) the entry; false with `error` set when that failed.
    static bool setOn(bool on, QString *error = nullptr);
    // The entry's text for the program at `program`.
    static QByteArray entryText(const QString &program);
};

} // namespace dayloom
