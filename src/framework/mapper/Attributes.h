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

/// What a table of the player's holds, as the translation that names it in their words where a repair lost it.
struct KindOfDataAttribute {
    QString key;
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

/// A stored object whose members stand each on its own, such as the preferences: where its text is damaged, every
/// member that can still be read is kept.
struct MembersStandAloneAttribute {};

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

    // These take the address of the member. A single record counts as a list of one, or of none.
    bool (*isAbsent)(const void* member) = nullptr;
    AnyRecords (*get)(const void* member) = nullptr;
    void (*set)(void* member, const AnyRecords& records) = nullptr;
    void (*setHolds)(void* member, const AnyRecord& record, bool holds) = nullptr;
};

namespace Detail {

template <class Member>
struct NavigationForm;

template <class T>
struct NavigationForm<std::vector<std::shared_ptr<T>>> {
    using Related = T;
    using List = std::vector<std::shared_ptr<T>>;
    static constexpr auto shape = NavigationPropertyAttribute::Shape::List;

    static bool IsAbsent(const List&) { return false; }
    static AnyRecords Get(const List& list) { return {list.begin(), list.end()}; }
    static List Make(const AnyRecords& records) { return RecordsAs<T>(records); }

    static void SetHolds(List& list, const std::shared_ptr<T>& record, bool holds)
    {
        const auto place = std::find(list.begin(), list.end(), record);
        if (holds && place == list.end())
            list.push_back(record);
        else if (!holds && place != list.end())
            list.erase(place);
    }
};

template <class Member>
struct NavigationForm<std::optional<Member>> : NavigationForm<Member> {
    using Present = NavigationForm<Member>;

    static bool IsAbsent(const std::optional<Member>& list) { return !list; }
    static AnyRecords Get(const std::optional<Member>& list) { return list ? Present::Get(*list) : AnyRecords(); }

    static void SetHolds(std::optional<Member>& list, const auto& record, bool holds)
    {
        Present::SetHolds(list ? *list : list.emplace(), record, holds);
    }
};

template <class T>
struct NavigationForm<std::shared_ptr<T>> {
    using Related = T;
    static constexpr auto shape = NavigationPropertyAttribute::Shape::Child;

    static bool IsAbsent(const auto&) { return false; }
    static AnyRecords Get(const std::weak_ptr<T>& held)
    {
        return held.expired() ? AnyRecords() : AnyRecords{held.lock()};
    }

    static std::shared_ptr<T> Make(const AnyRecords& records)
    {
        return RecordAs<T>(records.empty() ? nullptr : records.front());
    }

    static void SetHolds(auto& held, const std::shared_ptr<T>& record, bool holds) { held = holds ? record : nullptr; }
};

template <class T>
struct NavigationForm<std::weak_ptr<T>> : NavigationForm<std::shared_ptr<T>> {
    static constexpr auto shape = NavigationPropertyAttribute::Shape::Parent;
};

} // namespace Detail

template <class Member>
NavigationPropertyAttribute NavigationPropertyAttribute::For()
{
    using Form = Detail::NavigationForm<Member>;
    using Related = typename Form::Related;
    return {
        Form::shape,
        &RecordTypeOf<Related>,
        [](const void* member) { return Form::IsAbsent(*static_cast<const Member*>(member)); },
        [](const void* member) { return Form::Get(*static_cast<const Member*>(member)); },
        [](void* member, const AnyRecords& records) { *static_cast<Member*>(member) = Form::Make(records); },
        [](void* member, const AnyRecord& record, bool holds) {
            Form::SetHolds(*static_cast<Member*>(member), RecordAs<Related>(record), holds);
        },
    };
}

} // namespace Corvane::Framework
