/*
 * Lets one process own a data folder through a lock file, and passes the arguments of later starts
 * to it. The owner listens on a local socket and writes the socket's name to a file in the folder.
 * A later start reads that name, connects, sends its arguments as a JSON array and closes the
 * connection, which marks the end of the message.
 */
#include "app/SingleInstance.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QThread>
#include <QUuid>

namespace {

// The first may have taken the lock and not be listening yet.
constexpr int ATTEMPTS = 30;
// Thirty attempts with this pause give the first about 3 seconds to start listening, plus whatever
// the connecting itself takes.
constexpr int PAUSE_MS = 100;
constexpr int TIMEOUT_MS = 3000;

} // namespace

SingleInstance::SingleInstance(const QString& dataFolder)
    : m_lock(dataFolder + "/app.lock")
    , m_nameFile(dataFolder + "/app.socket")
{
    // Stale only when its process has gone, however old it is.
    m_lock.setStaleLockTime(0);
    if (m_lock.tryLock(0))
        listen();
}

void SingleInstance::listen()
{
    const QString name = "kavomark-" + QUuid::createUuid().toString(QUuid::Id128);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    QFile file(m_nameFile);
    // The name is written only after the server listens, so a reader of the new name finds
    // somebody there. A name left by an earlier run fails to connect, and handOver() tries again.
    if (!m_server.listen(name) || !file.open(QIODevice::WriteOnly) ||
        file.write(m_server.fullServerName().toUtf8()) < 0 || !file.flush())
        throw std::runtime_error("Cannot listen for links: " + m_server.errorString().toStdString());
    QObject::connect(&m_server, &QLocalServer::newConnection, &m_server, [this] { accept(); });
}

void SingleInstance::accept()
{
    // One signal may stand for several waiting connections.
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        QObject::connect(socket, &QLocalSocket::disconnected, &m_server, [this, socket] {
            socket->deleteLater();
            QStringList arguments;
            // Text that is not a JSON array yields no arguments, and the listener is still called,
            // with an empty list.
            for (const QJsonValue argument : QJsonDocument::fromJson(socket->readAll()).array())
                arguments.append(argument.toString());
            if (m_listener)
                m_listener(arguments);
        });
    }
}

bool SingleInstance::handOver(const QStringList& arguments) const
{
    // The pause sits in the loop's step, so `continue` waits as well.
    for (int attempt = 0; attempt < ATTEMPTS; ++attempt, QThread::msleep(PAUSE_MS)) {
        QFile file(m_nameFile);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QLocalSocket socket;
        socket.connectToServer(QString::fromUtf8(file.readAll()), QIODevice::WriteOnly);
        if (socket.waitForConnected(TIMEOUT_MS)) {
            socket.write(QJsonDocument(QJsonArray::fromStringList(arguments)).toJson());
            return socket.waitForBytesWritten(TIMEOUT_MS);
        }
    }
    return false;
}
