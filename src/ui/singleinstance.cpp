#include "singleinstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>

namespace dayloom {

namespace {
constexpr int kTimeoutMs = 1000;
const QByteArray kRaise = "DAYLOOM\n";
} // namespace

SingleInstance::SingleInstance(const QString &name, QObject *parent) : QObject(parent), m_name(name)
{
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
}

QString SingleInstance::defaultName()
{
    // Per user: the home folder tells users apart on every platform.
    const QByteArray home = QDir::homePath().toUtf8();
    return QStringLiteral("DAYLOOM IS RUNNING-") +
           QString::fromLatin1(QCryptographicHash::hash(home, QCryptographicHash::Sha1).toHex().left(12));
}

bool SingleInstance::askRunningInstance()
{
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(kTimeoutMs))
        return false;
    socket.write(kRaise);
    socket.waitForBytesWritten(kTimeoutMs);
    socket.disconnectFromServer();
    return true;
}

bool SingleInstance::start()
{
    if (askRunningInstance())
        return false;
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    if (m_server.listen(m_name))
        return true;
    // Two starts at the same moment: the other one may have won the race.
    if (m_server.serverError() == QAbstractSocket::AddressInUseError && askRunningInstance())
        return false;
    // Nobody answers: the socket is a leftover of a crash.
    QLocalServer::removeServer(m_name);
    return m_server.listen(m_name);
}

void SingleInstance::onNewConnection()
{
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->readAll().startsWith(kRaise.trimmed()))
                emit activationRequested();
        });
    }
}

} // namespace dayloom
