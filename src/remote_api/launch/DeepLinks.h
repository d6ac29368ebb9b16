#pragma once

#include "platform/Environment.h"

#include <QHash>
#include <QPointer>

#include <deque>
#include <functional>
#include <memory>

class QLocalServer;
class QLocalSocket;

namespace Corvane::Framework {

/// Links that are opened while the game runs. The process that the system starts for such a link finds the data folder
/// taken, hands the link to its owner over a socket that only the same user can open, and exits.
class DeepLinks {
public:
    /// Gets the link's parameters.
    using Handler = std::function<void(const QHash<QString, QString>& metadata)>;

    explicit DeepLinks(const Platform::Folders& folders);
    ~DeepLinks();

    /// Only for the process that holds the data folder's lock. A failure is logged: the game can do without links.
    void StartSession(Handler handler);

    /// Blocks until the running game has the link, allowing a few seconds for one that is still starting.
    static bool HandOver(const Platform::Folders& folders, const QString& address);

private:
    void Accept();
    void Read(QLocalSocket& socket) const;
    static void Drop(QLocalSocket& socket);

    QString dataFolder;
    Handler handler;
    std::unique_ptr<QLocalServer> server;
    /// Oldest first; a closed one is gone.
    std::deque<QPointer<QLocalSocket>> connections;
};

} // namespace Corvane::Framework
