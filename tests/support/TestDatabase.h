#pragma once

#include "framework/database/Connection.h"
#include "support/TestFolders.h"

namespace Testing {

/// A real database file in a temporary folder, empty at first. Make the contexts over `Connection()`, then `Open()`.
class TestDatabase {
public:
    TestDatabase();
    ~TestDatabase();

    const TestFolders& Folders() const { return folders; }
    Corvane::Framework::IConnection& Connection() const { return *connections.back(); }
    void Open() const { Connection().Open(); }

    /// As a next run would: closes the connection and makes a closed one to the same file, for new contexts.
    Corvane::Framework::IConnection& Restart();

    /// While it is on, every write throws, as it would on a full disk. The connection must be open.
    void FailWrites(bool fail);

private:
    struct Obstacle;

    TestFolders folders;
    /// Earlier ones are kept for the contexts that still refer to them.
    std::vector<std::shared_ptr<Corvane::Framework::Connection>> connections;
    std::unique_ptr<Obstacle> obstacle;
};

} // namespace Testing
