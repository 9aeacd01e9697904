#include "singleinstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalSocket>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace dayloom {

namespace {
constexpr int kTimeoutMs = 1000;
const QByteArray kRaise = "DAYLOOM";
const QByteArray kAnswer = "OK";
// A Unix socket's whole path must fit in sockaddr_un (108 bytes on Linux, 104 elsewhere).
constexpr qsizetype kLongestSocketPath = 100;

#ifdef Q_OS_UNIX
// A folder that only this user can enter, made when missing. Another user's
// folder, or one that others may write into, is no place for our socket:
// whoever listens there first would be handed our start.
bool isPrivateFolder(const QString &path, bool create)
{
    const QByteArray native = QFile::encodeName(path);
    if (create)
        ::mkdir(native.constData(), 0700); // fails harmlessly when it is there
    struct stat info {};
    return ::lstat(native.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid() &&
           (info.st_mode & 077) == 0;
}
#endif
} // namespace

SingleInstance::SingleInstance(const QString &name, QObject *parent) : QObject(parent), m_name(name)
{
    m_server.setParent(this); // moves along to another thread with the instance
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
}

QString SingleInstance::defaultName()
{
    // Per home folder: tests and a second account on one login keep apart.
    const QByteArray home = QDir::homePath().toUtf8();
    const QString socket = QStringLiteral("dayloom-") +
                           QString::fromLatin1(QCryptographicHash::hash(home, QCryptographicHash::Sha1).toHex().left(12));
#ifdef Q_OS_UNIX
    // In the user's own runtime folder; else in a private folder of the temporary one.
    const QString user = QString::number(::getuid());
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QList<std::pair<QString, bool>> folders{
        {runtime, false},
        {QDir::tempPath() + QStringLiteral("/dayloom-") + user, true},
        {QStringLiteral("/tmp/dayloom-") + user, true},
    };
    for (const auto &[folder, create] : folders) {
        const QString path = folder + QLatin1Char('/') + socket;
        if (!folder.isEmpty() && QFile::encodeName(path).size() <= kLongestSocketPath && isPrivateFolder(folder, create))
            return path;
    }
    return {}; // nowhere private: every start runs on its own
#else
    return socket;
#endif
}

bool SingleInstance::askRunningInstance(const QString &argument)
{
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(kTimeoutMs))
        return false;
    // One line: the greeting, then the argument (a date; nothing else is passed on).
    socket.write(kRaise + ' ' + argument.left(32).toUtf8().replace('\n', ' ') + '\n');
    if (!socket.waitForBytesWritten(kTimeoutMs))
        return false;
    // Handed over only when the running one says it took it; anything else
    // (a hung instance, a listener that is not Dayloom) and this start goes on.
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(kTimeoutMs))
            return false;
    }
    return socket.readLine(16).trimmed() == kAnswer;
}

bool SingleInstance::start(const QString &argument)
{
    if (m_name.isEmpty())
        return true;
    if (askRunningInstance(argument))
        return false;
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    if (m_server.listen(m_name))
        return true;
    // Two starts at the same moment: the other one may have won the race.
    if (m_server.serverError() == QAbstractSocket::AddressInUseError && askRunningInstance(argument))
        return false;
    // Nobody answers: the socket is a leftover of a crash. Should listening
    // still fail, this start runs without the guard rather than not at all.
    QLocalServer::removeServer(m_name);
    m_server.listen(m_name);
    return true;
}

void SingleInstance::onNewConnection()
{
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine())
                return;
            const QByteArray line = socket->readLine(256).trimmed();
            if (!line.startsWith(kRaise))
                return;
            socket->write(kAnswer + '\n');
            socket->flush();
            emit activationRequested(QString::fromUtf8(line.mid(kRaise.size())).trimmed());
        });
    }
}

} // namespace dayloom
