#pragma once

#include "platform/Error.h"

namespace Corvane::Framework {

/// What a repository throws for a key without a record.
class ItemNotFoundException : public Platform::Error {
public:
    explicit ItemNotFoundException(const QString& message = "Item not found", std::exception_ptr inner = nullptr)
        : Error(message)
        , inner(std::move(inner))
    {
    }

    const std::exception_ptr& InnerException() const { return inner; }

private:
    std::exception_ptr inner;
};

} // namespace Corvane::Framework
