/*
 * Runs one Syncthing instance for a test and drives it over its loopback REST interface. The calls
 * must come in order: generate makes the keys in the temporary home, reads the device ID, and
 * picks an API key and two ports; configure writes config.xml naming this device and the other
 * one; start launches serve and polls ping until it answers. stop, also run by the destructor,
 * asks for a shutdown and kills the process if it does not exit. Every REST helper goes through
 * call, and every failure records its reason in m_error through fail.
 */
#include "syncthingdevice.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStandardPaths>
#include <QTcpServer>
#include <QThread>
#include <QTimer>
#include <QUuid>
#include <QtTest>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/prctl.h>
#endif

namespace dayloom::test {

namespace {

// Used both as the request's transfer timeout and as the event-loop guard in call, so one REST
// request blocks for at most ten seconds.
constexpr int kRestTimeoutMs = 10'000;

// A port nobody listens on now; the instance takes it moments later.
quint16 freePort()
{
    // Port 0 lets the system choose the port. The server closes when it goes out of scope on
    // return, which frees the port again. A failed listen gives 0, and generate rejects that.
    QTcpServer server;
    return server.listen(QHostAddress::LocalHost, 0) ? server.serverPort() : 0;
}

} // namespace

// QTemporaryDir's default constructor creates the home directory here; generate checks that it is
// valid before using it.
SyncthingDevice::SyncthingDevice(const QString &name) : m_name(name) {}

SyncthingDevice::~SyncthingDevice()
{
    // Ends a still-running instance, so a test that leaves early through a failed check does not
    // leave its syncthing process behind.
    stop();
}

QString SyncthingDevice::binary()
{
    // Searches PATH. An empty result means the program is not installed, and the two-computer test
    // then skips.
    return QStandardPaths::findExecutable(QStringLiteral("syncthing"));
}

bool SyncthingDevice::fail(const QString &why)
{
    // The device name prefix tells the two devices apart in a test's message, for example "laptop:
    // no device ID".
    m_error = m_name + QStringLiteral(": ") + why;
    return false;
}

bool SyncthingDevice::generate()
{
    if (!m_home.isValid())
        return fail(QStringLiteral("no temporary home"));
    // Succeeds only when the program exits with code 0 within kWaitMs. Only then is stdout copied
    // into output.
    const auto run = [this](const QStringList &arguments, QByteArray &output) {
        QProcess process;
        process.setProgram(binary());
        process.setArguments(arguments);
        process.start();
        if (!process.waitForFinished(kWaitMs) || process.exitCode() != 0)
            return false;
        output = process.readAllStandardOutput();
        return true;
    };
    const QString home = QStringLiteral("--home=") + m_home.path();
    QByteArray output;
    // Creates the keys and a starting configuration in the home. configure later overwrites that
    // config.xml completely.
    if (!run({QStringLiteral("generate"), home, QStringLiteral("--no-default-folder"),
              QStringLiteral("--skip-port-probing")},
             output))
        return fail(QStringLiteral("syncthing generate failed"));
    // Prints the ID derived from the keys just generated, so it needs the generate step above to
    // have succeeded.
    if (!run({QStringLiteral("serve"), home, QStringLiteral("--device-id")}, output))
        return fail(QStringLiteral("no device ID"));
    // trimmed drops the trailing newline from the printed ID.
    m_id = QString::fromLatin1(output).trimmed();
    // Id128 gives 32 hex digits with no braces or dashes. The same key is written into the
    // config's gui section and sent as X-API-Key.
    m_apiKey = QUuid::createUuid().toString(QUuid::Id128);
    m_guiPort = freePort();
    m_listenPort = freePort();
    // Each probe closes its server before the next one runs, so the two probes can return the same
    // port. Equal ports are rejected here.
    if (m_id.isEmpty() || m_guiPort == 0 || m_listenPort == 0 || m_guiPort == m_listenPort)
        return fail(QStringLiteral("no device ID or no free ports"));
    return true;
}

bool SyncthingDevice::configure(const QString &folder, const SyncthingDevice &other)
{
    // QString::arg replaces every occurrence of a marker, so %3 and %4 fill both the folder's
    // device list and the device entries. The other device is dialled at its own listen port, so
    // the other device's generate must already have run.
    const QString config = QStringLiteral(R"(<configuration version="36">
    <folder id="%1" label="Plans" path="%2" type="sendreceive" rescanIntervalS="3600" fsWatcherEnabled="true" fsWatcherDelayS="1">
        <device id="%3"></device>
        <device id="%4"></device>
        <maxConflicts>10</maxConflicts>
    </folder>
    <device id="%3" name="%5"><address>dynamic</address></device>
    <device id="%4" name="other"><address>tcp://127.0.0.1:%6</address></device>
    <gui enabled="true" tls="false"><address>127.0.0.1:%7</address><apikey>%8</apikey></gui>
    <options>
        <listenAddress>tcp://127.0.0.1:%9</listenAddress>
        <globalAnnounceEnabled>false</globalAnnounceEnabled>
        <localAnnounceEnabled>false</localAnnounceEnabled>
        <relaysEnabled>false</relaysEnabled>
        <natEnabled>false</natEnabled>
        <startBrowser>false</startBrowser>
        <urAccepted>-1</urAccepted>
        <crashReportingEnabled>false</crashReportingEnabled>
        <autoUpgradeIntervalH>0</autoUpgradeIntervalH>
        <reconnectionIntervalS>1</reconnectionIntervalS>
    </options>
</configuration>
)")
                               .arg(QString::fromLatin1(kFolderId), folder.toHtmlEscaped(), m_id, other.id(), m_name,
                                    QString::number(other.listenPort()), QString::number(m_guiPort), m_apiKey,
                                    QString::number(m_listenPort));
    // Truncate replaces the configuration that generate wrote.
    QFile file(m_home.filePath(QStringLiteral("config.xml")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(config.toUtf8()) < 0)
        return fail(QStringLiteral("cannot write config.xml"));
    return true;
}

bool SyncthingDevice::start()
{
    // Gives each start a new QProcess, so no state carries over from an earlier run.
    m_process = std::make_unique<QProcess>();
    m_process->setProgram(binary());
    m_process->setArguments({QStringLiteral("serve"), QStringLiteral("--home=") + m_home.path(),
                             QStringLiteral("--no-browser"), QStringLiteral("--no-restart"),
                             QStringLiteral("--no-upgrade")});
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Setting HOME to the temporary home keeps anything the instance resolves from HOME inside it.
    environment.insert(QStringLiteral("HOME"), m_home.path());
    environment.insert(QStringLiteral("STNOUPGRADE"), QStringLiteral("1"));
    environment.insert(QStringLiteral("STNODEFAULTFOLDER"), QStringLiteral("1"));
    // One process, not a monitor with a child that would outlive a killed test.
    environment.insert(QStringLiteral("STMONITORED"), QStringLiteral("1"));
    m_process->setProcessEnvironment(environment);
    // Merges stdout and stderr into syncthing.log, which logTail reads for failure messages.
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    m_process->setStandardOutputFile(m_home.filePath(QStringLiteral("syncthing.log")));
#ifdef Q_OS_LINUX
    // A test killed by its time limit takes its instances with it.
    m_process->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
#endif
    m_process->start();
    if (!m_process->waitForStarted(kWaitMs))
        return fail(QStringLiteral("does not start"));
    // Polls every 200 ms until kWaitMs runs out. A process that has already exited ends the wait
    // at once and reports the log tail. Each failed ping overwrites m_error through call, and the
    // final fail replaces that message.
    const QDeadlineTimer deadline(kWaitMs);
    while (!deadline.hasExpired()) {
        if (m_process->state() != QProcess::Running)
            return fail(QStringLiteral("stopped at start:\n") + logTail());
        if (call("GET", QStringLiteral("/rest/system/ping")))
            return true;
        QTest::qWait(200);
    }
    return fail(QStringLiteral("its REST interface does not answer:\n") + logTail());
}

void SyncthingDevice::stop()
{
    // Does nothing before start or once the process has exited, so an explicit stop followed by
    // the destructor's stop is harmless.
    if (!m_process || m_process->state() == QProcess::NotRunning)
        return;
    // The result of the shutdown request is ignored; a failure only sets m_error. If the process
    // has not exited within ten seconds it is killed.
    call("POST", QStringLiteral("/rest/system/shutdown"));
    if (!m_process->waitForFinished(10'000)) {
        m_process->kill();
        m_process->waitForFinished(10'000);
    }
}

std::optional<QByteArray> SyncthingDevice::call(const QByteArray &verb, const QString &path)
{
    // reply is declared after network, so it is deleted before the manager that parents it.
    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_guiPort).arg(path)));
    request.setRawHeader("X-API-Key", m_apiKey.toLatin1());
    request.setTransferTimeout(kRestTimeoutMs);
    std::unique_ptr<QNetworkReply> reply(network.sendCustomRequest(request, verb));
    QEventLoop loop;
    // The loop quits on whichever comes first, finished or the timeout. exec is skipped for an
    // already finished reply, because its finished signal would not arrive again.
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(kRestTimeoutMs, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    // A reply still unfinished after the timeout also counts as a failure, for example "GET
    // /rest/system/ping: …".
    if (!reply->isFinished() || reply->error() != QNetworkReply::NoError) {
        fail(QStringLiteral("%1 %2: %3").arg(QString::fromLatin1(verb), path, reply->errorString()));
        return std::nullopt;
    }
    return reply->readAll();
}

bool SyncthingDevice::pause(const SyncthingDevice &other)
{
    // Succeeds on any successful reply; the body is ignored.
    return call("POST", QStringLiteral("/rest/system/pause?device=") + other.id()).has_value();
}

bool SyncthingDevice::resume(const SyncthingDevice &other)
{
    return call("POST", QStringLiteral("/rest/system/resume?device=") + other.id()).has_value();
}

bool SyncthingDevice::scan()
{
    // Returns true as soon as the request gets a successful reply.
    return call("POST", QStringLiteral("/rest/db/scan?folder=") + QString::fromLatin1(kFolderId)).has_value();
}

bool SyncthingDevice::connectedTo(const SyncthingDevice &other)
{
    const auto reply = call("GET", QStringLiteral("/rest/system/connections"));
    if (!reply)
        return false;
    // Bad JSON, or an ID missing from the reply, leads to an empty object and so to false. For
    // example, {"connections":{"<other id>":{"connected":true}}} gives true.
    const QJsonObject connections =
        QJsonDocument::fromJson(*reply).object().value(QStringLiteral("connections")).toObject();
    return connections.value(other.id()).toObject().value(QStringLiteral("connected")).toBool();
}

QString SyncthingDevice::logTail() const
{
    // Returns an empty string when there is no log yet, for example when the process never
    // started.
    QFile log(m_home.filePath(QStringLiteral("syncthing.log")));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = log.readAll();
    // Keeps only the last 3000 bytes, so a failure message stays short.
    return QString::fromUtf8(bytes.right(3000));
}

} // namespace dayloom::test
