#pragma once

#include "platform/Guid.h"
#include "platform/reflection/Record.h"

namespace JsonApi {

/// The base of every wire record. A subclass describes its fields through `WireFields`.
struct JsonApiObject {
    JsonApiObject() = default;
    explicit JsonApiObject(QString type);
    JsonApiObject(QString id, QString type);
    JsonApiObject(const Guid& id, QString type);
    virtual ~JsonApiObject() = default;

    static void Describe(Platform::Record<JsonApiObject>& record);

    /// Throws when the id is absent or no Guid.
    Guid IdAsGuid() const;

    std::optional<QString> id;
    std::optional<QString> type;
};

template <class T>
using Records = std::vector<std::shared_ptr<T>>;

/// A record of any described class, to be read.
struct RecordView {
    template <Platform::Described T>
    RecordView(const T& record)
        : address(&record)
        , info(Platform::RecordInfoOf<T>())
    {
    }

    const void* address;
    const Platform::RecordInfo& info;
};

/// A class of wire records, to be made.
struct RecordClass {
    template <std::derived_from<JsonApiObject> T>
    static RecordClass Of()
    {
        return {&Platform::RecordInfoOf<T>, []() -> std::shared_ptr<JsonApiObject> { return std::make_shared<T>(); }};
    }

    const Platform::RecordInfo& (*info)();
    std::shared_ptr<JsonApiObject> (*make)();
};

/// Those of the records that are a `T`.
template <class T>
Records<T> RecordsOf(const Records<JsonApiObject>& records)
{
    Records<T> typed;
    for (const auto& record : records) {
        if (auto match = std::dynamic_pointer_cast<T>(record))
            typed.push_back(std::move(match));
    }
    return typed;
}

} // namespace JsonApi
