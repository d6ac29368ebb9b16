#pragma once

#include "platform/Error.h"
#include "platform/Guid.h"

#include <memory>
#include <optional>
#include <vector>

namespace Corvane::Framework {

/// The base of a domain object `Self` that wraps one stored record. Copies share the record, and nothing here saves it.
template <class Self, class Record>
class RecordHandle {
public:
    explicit RecordHandle(std::shared_ptr<Record> record)
        : state(std::move(record))
    {
        Platform::Required(state, "record");
    }

    /// No record gives no object.
    template <class... Extra>
    static std::optional<Self> Map(std::shared_ptr<Record> record, Extra&... extra)
    {
        if (!record)
            return std::nullopt;
        return Self(std::move(record), extra...);
    }

    static std::vector<Self> MapAll(const std::vector<std::shared_ptr<Record>>& records)
    {
        return std::vector<Self>(records.begin(), records.end());
    }

    const std::shared_ptr<Record>& State() const { return state; }
    Guid Id() const { return state->id; }

protected:
    std::shared_ptr<Record> state;
};

} // namespace Corvane::Framework
