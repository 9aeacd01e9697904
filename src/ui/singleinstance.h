#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

namespace dayloom {

// One running Dayloom per user: a second start asks the first to come forward
// and ends. A socket left behind by a crash does not count as a running one.
class SingleInstance final : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString &name = defaultName(), QObject *parent = nullptr);

    // True when this process is the only instance and now listens; false when
    // another instance answered (it was asked to come forward).
    bool start();

    // "DAYLOOM IS RUNNING" for the current user.
    static QString defaultName();

signals:
    // Another start asked this instance to come forward.
    void activationRequested();

private:
    bool askRunningInstance();
    void onNewConnection();

    QString m_name;
    QLocalServer m_server;
};

} // namespace dayloom
