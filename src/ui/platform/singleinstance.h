#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

namespace dayloom {

// One running Dayloom per user: a second start asks the first to come forward
// and ends. A socket left behind by a crash does not count as a running one,
// and a start whose hand-over fails for any reason runs as usual.
class SingleInstance final : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString &name = defaultName(), QObject *parent = nullptr);

    // False when another instance took this start: it was asked to come
    // forward, was handed `argument` (the start date of this start, or empty)
    // and said so. True otherwise: this process goes on starting, and listens
    // for later starts where it can.
    bool start(const QString &argument = {});

    // The socket for the current user: in XDG_RUNTIME_DIR, else in a private
    // (0700) folder of the temporary folder, on a path short enough for a
    // socket; empty when there is no such place (every start then runs).
    static QString defaultName();

signals:
    // Another start asked this instance to come forward, with its argument.
    void activationRequested(const QString &argument);

private:
    bool askRunningInstance(const QString &argument);
    void onNewConnection();

    QString m_name;
    QLocalServer m_server;
};

} // namespace dayloom
