#include "remote_api/launch/DeepLinks.h"

#include "platform/Log.h"
#include "remote_api/launch/QueryStringHandler.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

namespace Corvane::Framework {
namespace {

constexpr qint64 LongestLink = 64 * 1024;
constexpr std::chrono::seconds HandOverPatience(3);
// A link comes in one write right after the connection is made, so a sender that holds on is dropped soon, and never
// more than a few are kept: each one takes a file descriptor of the game's.
constexpr std::chrono::seconds SilencePatience(3);
constexpr std::size_t MostConnections = 8;

/// In the data folder, unless that makes a longer path than a socket can have.
QString SocketPath(const QString& dataFolder)
{
    constexpr qsizetype LongestFolder = 80;
    const QString folder = QDir(dataFolder).canonicalPath();
    if (folder.toUtf8().size() <= LongestFolder)
        return folder + "/links.socket";
    const QByteArray name = QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/hexharbour-" + name;
}

} // namespace

DeepLinks::DeepLinks(const Platform::Folders& folders)
    : dataFolder(folders.persistentData)
{
}

DeepLinks::~DeepLinks() = default;

void DeepLinks::StartSession(Handler linkHandler)
{
    handler = std::move(linkHandler);
    server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(server.get(), &QLocalServer::newConnection, [this] { Platform::Guarded([this] { Accept(); }); });

    const QString path = SocketPath(dataFolder);
    QLocalServer::removeServer(path); // A run that crashed leaves its socket behind.
    if (!server->listen(path))
        Platform::Log::Warning("Links cannot reach the running game: " + server->errorString());
}

bool DeepLinks::HandOver(const Platform::Folders& folders, const QString& address)
{
    const QDeadlineTimer deadline(HandOverPatience);
    QLocalSocket socket;
    socket.setServerName(SocketPath(folders.persistentData));
    for (socket.connectToServer(); !socket.waitForConnected(deadline.remainingTime()); socket.connectToServer()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }

    socket.write(address.toUtf8() + '\n');
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(deadline.remainingTime()))
            return false;
    }
    return true;
}

void DeepLinks::Accept()
{
    while (QLocalSocket* socket = server->nextPendingConnection()) {
        std::erase_if(connections, [](const QPointer<QLocalSocket>& open) { return open.isNull(); });
        // A dropped one is deleted only later, so it leaves the list now.
        if (connections.size() >= MostConnections) {
            Drop(*connections.front());
            connections.pop_front();
        }
        connections.push_back(socket);

        socket->setReadBufferSize(LongestLink);
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QTimer::singleShot(SilencePatience, socket, [socket] { Drop(*socket); });
        QObject::connect(
            socket, &QLocalSocket::readyRead, [this, socket] { Platform::Guarded([&] { Read(*socket); }); });
    }
}

void DeepLinks::Drop(QLocalSocket& socket)
{
    socket.abort();
    socket.deleteLater();
}

void DeepLinks::Read(QLocalSocket& socket) const
{
    if (socket.canReadLine()) {
        const QString address = QString::fromUtf8(socket.readLine()).trimmed();
        socket.abort();
        handler(Utilities::ParseQueryString(Utilities::QueryStringOf(address)));
    } else if (socket.bytesAvailable() >= LongestLink) {
        socket.abort();
    }
}

} // namespace Corvane::Framework
