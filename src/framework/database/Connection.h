#pragma once

#include "framework/database/IConnection.h"
#include "platform/Component.h"
#include "platform/database/Database.h"

namespace Corvane::Framework {

class Connection : public IConnection {
public:
    explicit Connection(std::shared_ptr<Platform::Database> database);
    ~Connection() override;

    /// A closed connection, set up for work, to the file "db1.box" in a folder. Opening it creates a missing file.
    static std::shared_ptr<Connection> InFolder(const QString& folder);

    Platform::DatabaseConfig& Config() override { return database->Config(); }
    AutoBox* Box() override { return box.get(); }
    bool IsOpened() const { return box != nullptr; }

    void Open() override;
    void Close() override;

private:
    std::shared_ptr<Platform::Database> database;
    std::unique_ptr<AutoBox> box;
};

/// Closes the connection when it is destroyed.
class ConnectionManager : public Platform::Component {
public:
    ConnectionManager(Platform::FrameLoop& loop, IConnection& connection);
    ~ConnectionManager() override;

    void SetConnection(IConnection& managed) { connection = &managed; }

private:
    IConnection* connection = nullptr;
};

} // namespace Corvane::Framework
