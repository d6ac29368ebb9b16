#include "support/TestDatabase.h"

namespace Testing {

/// A second connection that is in the middle of writing, which keeps the first from doing so.
struct TestDatabase::Obstacle {
    explicit Obstacle(const QString& folder)
        : database(Platform::Database::InFolder(folder))
    {
        database->Open();
        transaction.emplace(*database);
        database->NewId(0, 1);
    }

    std::shared_ptr<Platform::Database> database;
    std::optional<Platform::Transaction> transaction;
};

TestDatabase::TestDatabase()
    : connections{Corvane::Framework::Connection::InFolder(folders.persistentData)}
{
}

TestDatabase::~TestDatabase() = default;

Corvane::Framework::IConnection& TestDatabase::Restart()
{
    FailWrites(false);
    Connection().Close();
    return *connections.emplace_back(Corvane::Framework::Connection::InFolder(folders.persistentData));
}

void TestDatabase::FailWrites(bool fail)
{
    obstacle.reset();
    if (fail)
        obstacle = std::make_unique<Obstacle>(folders.persistentData);
}

} // namespace Testing
