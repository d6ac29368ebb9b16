#pragma once

#include "platform/json/JsonForm.h"
#include "remote_api/jsonapi/Document.h"

template <>
struct Platform::JsonForm<JsonApi::Meta> : JsonForm<JsonApi::ValueMap> {
};

namespace JsonApi {

/// Marks a field that holds wire records. It travels as a relationship.
struct RelatedRecords {
    RecordClass recordClass;
    bool isList;
    std::vector<RecordView> (*held)(const void* field);
    /// Stores or appends a record; false if it is of another class.
    bool (*add)(void* field, const std::shared_ptr<JsonApiObject>& record);
};

/// Marks a field that holds plain records. They travel inside an attribute.
struct NestedRecords {
    const Platform::RecordInfo& (*info)();
    bool isList;
    std::vector<RecordView> (*held)(const void* field);
    /// Stores or appends a new record and gives its address.
    void* (*add)(void* field);
};

namespace Detail {

/// The mark of a field of type `Field`, if it holds records.
template <class Field>
struct MarkOf {
};

template <std::derived_from<JsonApiObject> T>
struct MarkOf<std::shared_ptr<T>> {
    static RelatedRecords Make()
    {
        return {RecordClass::Of<T>(), false,
            [](const void* field) {
                const auto& record = *static_cast<const std::shared_ptr<T>*>(field);
                return record ? std::vector<RecordView>{*record} : std::vector<RecordView>();
            },
            [](void* field, const std::shared_ptr<JsonApiObject>& record) {
                return bool(*static_cast<std::shared_ptr<T>*>(field) = std::dynamic_pointer_cast<T>(record));
            }};
    }
};

template <std::derived_from<JsonApiObject> T>
struct MarkOf<Records<T>> {
    static RelatedRecords Make()
    {
        return {RecordClass::Of<T>(), true,
            [](const void* field) {
                std::vector<RecordView> views;
                for (const auto& record : *static_cast<const Records<T>*>(field))
                    views.emplace_back(Platform::Required(record, "related record"));
                return views;
            },
            [](void* field, const std::shared_ptr<JsonApiObject>& record) {
                return bool(static_cast<Records<T>*>(field)->emplace_back(std::dynamic_pointer_cast<T>(record)));
            }};
    }
};

template <Platform::Described T>
struct MarkOf<std::optional<T>> {
    static NestedRecords Make()
    {
        return {&Platform::RecordInfoOf<T>, false,
            [](const void* field) {
                const auto& record = *static_cast<const std::optional<T>*>(field);
                return record ? std::vector<RecordView>{*record} : std::vector<RecordView>();
            },
            [](void* field) -> void* { return &static_cast<std::optional<T>*>(field)->emplace(); }};
    }
};

template <Platform::Described T>
struct MarkOf<std::vector<T>> {
    static NestedRecords Make()
    {
        return {&Platform::RecordInfoOf<T>, true,
            [](const void* field) {
                const auto& records = *static_cast<const std::vector<T>*>(field);
                return std::vector<RecordView>(records.begin(), records.end());
            },
            [](void* field) -> void* { return &static_cast<std::vector<T>*>(field)->emplace_back(); }};
    }
};

} // namespace Detail

/// Describes the fields of a record that travels in documents, and marks those that hold other records: wire records in
/// a `std::shared_ptr` or `Records`, plain ones in a `std::optional` or `std::vector`.
///
///     JsonApi::WireFields(record).Field("name", &Ship::name).Field("owner", &Ship::owner).Inherit<JsonApiObject>();
template <class T>
class WireFields {
public:
    explicit WireFields(Platform::Record<T>& record)
        : record(record)
    {
    }

    template <class Value>
    WireFields& Field(const QString& name, Value T::*member)
    {
        if constexpr (requires { Detail::MarkOf<Value>::Make(); })
            record.Field(name, member, Detail::MarkOf<Value>::Make());
        else
            record.Field(name, member);
        return *this;
    }

    /// A class's own fields come before those of its base.
    template <class Base>
    void Inherit()
    {
        record.template Inherit<Base>();
    }

private:
    Platform::Record<T>& record;
};

} // namespace JsonApi
