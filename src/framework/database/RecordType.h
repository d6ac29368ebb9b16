#pragma once

#include "framework/bootstrap/SymanticVersion.h"
#include "platform/reflection/Record.h"

namespace Corvane::Framework {

/// The base of every stored record.
struct IState {
    virtual ~IState() = default;
};

/// A stored record whose class the holder need not know.
using AnyRecord = std::shared_ptr<IState>;
using AnyRecords = std::vector<AnyRecord>;

/// What a record class marked `MigrationType::Manual` implements.
template <class T>
class IManualMigratable {
public:
    virtual ~IManualMigratable() = default;

    /// The record to keep, or null. One of the two may be null.
    virtual std::shared_ptr<T> Migrate(const std::shared_ptr<T>& oldRecord, const std::shared_ptr<T>& newRecord,
        SymanticVersion oldVersion, SymanticVersion newVersion) = 0;
};

/// A class of stored records, as a value. There is one for each class: see `RecordTypeOf`.
struct RecordType {
    const Platform::RecordInfo& info;
    AnyRecord (*make)();
    /// Null unless the record is of this class or of one derived from it.
    void* (*cast)(IState& record);
    /// Null unless the class is `IManualMigratable`.
    AnyRecord (*migrate)(const AnyRecord& oldRecord, const AnyRecord& newRecord, SymanticVersion, SymanticVersion);

    QString Name() const;
    bool Holds(IState& record) const { return cast(record) != nullptr; }
    /// These fail for a record of another class.
    void* AddressOf(IState& record) const;
    Platform::ObjectRef Refer(IState& record) const;
};

using RecordTypes = std::vector<const RecordType*>;

template <class T>
const RecordType& RecordTypeOf()
{
    static_assert(std::derived_from<T, IState>, "A stored record derives from IState.");
    static const RecordType type = [] {
        RecordType made{Platform::RecordInfoOf<T>(), []() -> AnyRecord { return std::make_shared<T>(); },
            [](IState& record) -> void* { return dynamic_cast<T*>(&record); }};
        if constexpr (std::derived_from<T, IManualMigratable<T>>) {
            made.migrate = [](const AnyRecord& oldRecord, const AnyRecord& newRecord, SymanticVersion from,
                               SymanticVersion to) -> AnyRecord {
                const auto oldOne = std::static_pointer_cast<T>(oldRecord);
                const auto newOne = std::static_pointer_cast<T>(newRecord);
                return (oldOne ? oldOne : newOne)->Migrate(oldOne, newOne, from, to);
            };
        }
        return made;
    }();
    return type;
}

/// Null stays null; a record of another class is an error.
template <class T>
std::shared_ptr<T> RecordAs(const AnyRecord& record)
{
    return {record, record ? static_cast<T*>(RecordTypeOf<T>().AddressOf(*record)) : nullptr};
}

template <class T>
std::vector<std::shared_ptr<T>> RecordsAs(const AnyRecords& records)
{
    std::vector<std::shared_ptr<T>> typed;
    typed.reserve(records.size());
    for (const AnyRecord& record : records)
        typed.push_back(RecordAs<T>(record));
    return typed;
}

/// Every record class for which a context of this program has a set. The list is complete before `main` starts, so a
/// migration, which runs before any context is made, cannot miss a table.
class RecordRegistry {
public:
    static RecordTypes All();

    /// Naming it anywhere enrols `T`.
    template <class T>
    static const bool enrolled;

private:
    static bool Enrol(const RecordType& (*type)());
};

template <class T>
const bool RecordRegistry::enrolled = Enrol(&RecordTypeOf<T>);

} // namespace Corvane::Framework
