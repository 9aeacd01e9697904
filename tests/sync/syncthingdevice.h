#pragma once
// One Syncthing device for tests: a private home, the loopback address only,
// no discovery, relays, usage reports or upgrades, and one shared folder
// watched with a one-second delay. Driven through its REST interface.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace dayloom::test {

class SyncthingDevice {
public:
    // The folder both devices share, by this id.
    static constexpr char kFolderId[] = "plans";
    // The longest any single wait takes.
    static constexpr int kWaitMs = 60'000;

    explicit SyncthingDevice(const QString &name);
    ~SyncthingDevice(); // stops the instance, also when the test failed midway

    // The syncthing binary, empty when it is not installed.
    static QString binary();

    // Makes the keys and reads the device ID; false (see error()) on failure.
    bool generate();
    QString id() const { return m_id; }
    quint16 listenPort() const { return m_listenPort; }
    // Writes the configuration: `folder` shared with `other`, reached at its listen port.
    bool configure(const QString &folder, const SyncthingDevice &other);
    // Starts the instance and waits until its REST interface answers.
    bool start();
    void stop();

    // Stops (or starts again) talking to the other device.
    bool pause(const SyncthingDevice &other);
    bool resume(const SyncthingDevice &other);
    // Scans the shared folder now and waits until the scan is done.
    bool scan();
    // Whether the device is connected to the other one now.
    bool connectedTo(const SyncthingDevice &other);

    QString error() const { return m_error; }
    // The end of the instance's log, for a failure's message.
    QString logTail() const;

private:
    // A REST call: the reply body, or nothing (see error()) on failure.
    std::optional<QByteArray> call(const QByteArray &verb, const QString &path);
    bool fail(const QString &why);

    QString m_name;
    QTemporaryDir m_home;
    QString m_id;
    QString m_apiKey;
    quint16 m_guiPort = 0;
    quint16 m_listenPort = 0;
    std::unique_ptr<QProcess> m_process;
    QString m_error;
};

} // namespace dayloom::test
