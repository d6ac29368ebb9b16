#pragma once

#include "framework/database/RecordType.h"

#include <algorithm>
#include <optional>

// The marks with which a stored record's `Describe` says how it is mapped:
//
//     record.Mark(TableAttribute{"Groups"}).Mark(MigrateAttribute{MigrationType::MergePreferNew});
//     record.Field("Id", &GroupState::id, PrimaryKeyAttribute())
//         .Field("OrganisationId", &GroupState::organisationId, ForeignKeyAttribute{"Organisations"})
//         .Field("Organisation", &GroupState::organisation, NavigationPropertyAttribute());

namespace Corvane::Framework {

/// Where a table's rows come from after an update: "old" is the player's file, "new" the shipped one.
enum class MigrationType { NoMigrate, MigrateOld, MigrateNew, MergePreferOld, MergePreferNew, Manual };

enum class ConstrainmentType { SetNull, Cascade, Restrict };

struct TableAttribute {
    QString name;
};

struct MigrateAttribute {
    MigrationType migrationType;
};

struct PrimaryKeyAttribute {};

struct IndexAttribute {
    bool isUnique = false;
};

/// An index over the first `length` characters.
struct StringIndexAttribute {
    int length;
    bool isUnique = false;
};

struct ForeignKeyAttribute {
    QString tableName;
    ConstrainmentType constraintType = ConstrainmentType::SetNull;
};

/// Neither stored nor tracked.
struct NoColumnAttribute {};

struct MinLengthAttribute {
    int length;
};

struct MaxLengthAttribute {
    int length;
};

struct RequiredAttribute {};

struct IsPartOfDemoAttribute {};

/// The member holds related records, which the mapper fills in and does not store. Children are a
/// `std::vector<std::shared_ptr<Child>>`, optional or not, or one `std::shared_ptr<Child>`. A parent is a
/// `std::weak_ptr<Parent>`, so that the two do not keep each other alive; their context does that.
struct NavigationPropertyAttribute {
    enum class Shape { List, Child, Parent };

    template <class Member>
    static NavigationPropertyAttribute For();

    Shape shape = Shape::List;
    const RecordType& (*related)() = nullptr;
    /// These take the address of the member. An absent list gives no value; a single record counts as a list of one.
    std::optional<AnyRecords> (*get)(const void* member) = nullptr;
    void (*set)(void* member, const AnyRecords& records) = nullptr;
};

namespace Detail {

template <class Member>
struct NavigationForm;

template <class T>
struct NavigationForm<std::vector<std::shared_ptr<T>>> {
    using Related = T;
    static constexpr auto shape = NavigationPropertyAttribute::Shape::List;

    static AnyRecords Get(const std::vector<std::shared_ptr<T>>& list) { return {list.begin(), list.end()}; }
    static auto Make(const AnyRecords& records) { return RecordsAs<T>(records); }
};

template <class List>
struct NavigationForm<std::optional<List>> : NavigationForm<List> {
    static std::optional<AnyRecords> Get(const std::optional<List>& list)
    {
        return list ? std::optional(NavigationForm<List>::Get(*list)) : std::nullopt;
    }
};

template <class T>
struct NavigationForm<std::shared_ptr<T>> {
    using Related = T;
    static constexpr auto shape = NavigationPropertyAttribute::Shape::Child;

    static AnyRecords Get(const std::shared_ptr<T>& record) { return record ? AnyRecords{record} : AnyRecords(); }
    static auto Make(const AnyRecords& records)
    {
        return std::static_pointer_cast<T>(records.empty() ? nullptr : records.front());
    }
};

template <class T>
struct NavigationForm<std::weak_ptr<T>> : NavigationForm<std::shared_ptr<T>> {
    static constexpr auto shape = NavigationPropertyAttribute::Shape::Parent;

    static AnyRecords Get(const std::weak_ptr<T>& record)
    {
        return NavigationForm<std::shared_ptr<T>>::Get(record.lock());
    }
};

} // namespace Detail

template <class Member>
NavigationPropertyAttribute NavigationPropertyAttribute::For()
{
    using Form = Detail::NavigationForm<Member>;
    return {
        Form::shape,
        &RecordTypeOf<typename Form::Related>,
        [](const void* member) -> std::optional<AnyRecords> { return Form::Get(*static_cast<const Member*>(member)); },
        [](void* member, const AnyRecords& records) { *static_cast<Member*>(member) = Form::Make(records); },
    };
}

} // namespace Corvane::Framework
