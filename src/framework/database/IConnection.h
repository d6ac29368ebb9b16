#pragma once

#include "platform/Error.h"

namespace Platform {
class DatabaseConfig;
}

namespace Corvane::Framework {

class AutoBox;

/// The one connection to the local database. Contexts are made while it is closed, and used once it is open.
class IConnection {
public:
    virtual ~IConnection() = default;

    /// Where tables and indexes are declared, before `Open`.
    virtual Platform::DatabaseConfig& Config() = 0;
    /// Null while the connection is closed.
    virtual AutoBox* Box() = 0;
    AutoBox& OpenedBox() { return Platform::Required(Box(), "open connection to the database"); }

    virtual void Open() = 0;
    virtual void Close() = 0;
};

} // namespace Corvane::Framework
