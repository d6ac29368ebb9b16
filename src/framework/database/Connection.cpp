/*
 * Opens and closes a database together with its `AutoBox`, which exists just while the connection
 * is open and so doubles as the open flag.
 */
#include "framework/database/Connection.h"

#include "framework/database/AutoBox.h"

namespace Corvane::Framework {

Connection::Connection(std::shared_ptr<Platform::Database> database)
    : database(std::move(database))
{
}

Connection::~Connection() = default;

std::shared_ptr<Connection> Connection::InFolder(const QString& folder)
{
    const auto connection = std::make_shared<Connection>(Platform::Database::InFolder(folder));
    connection->Config().MinConfig();
    return connection;
}

void Connection::Open()
{
    if (IsOpened())
        return;
    database->Open();
    // Made last, so a failed open leaves the connection closed.
    box = std::make_unique<AutoBox>(*database);
}

void Connection::Close()
{
    if (!IsOpened())
        return;
    // The box refers to the database, so it goes first.
    box.reset();
    database->Close();
}

ConnectionManager::ConnectionManager(Platform::FrameLoop& loop, IConnection& connection)
    : Component(loop)
{
    SetConnection(connection);
}

ConnectionManager::~ConnectionManager()
{
    // The managed connection must still exist here.
    connection->Close();
}

} // namespace Corvane::Framework
