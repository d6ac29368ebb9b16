#pragma once

#include "platform/json/JsonValue.h"
#include "support/MissionBuilder.h"

#include <functional>

namespace Testing {

/// A member of an object somewhere in a mission file.
struct FileMember {
    QString entityClass; ///< Of the cell it stands in, by the cell's "$type"; empty outside the collection's cells.
    QStringList place; ///< The names and indexes from the root down to the object that holds it.
    QString name;
    /// Not null, false, zero or empty, which leaving the member out may give as well.
    bool carriesAValue = false;

    /// A member of an entity of the collection itself, not of a record inside it.
    bool OfAnEntity() const { return place.size() == 4 && place.back() == "entity"; }
};

/// The members of the file whose value never reaches what is read from it: leaving one out changes nothing, so the
/// reader does not know its key. Only the members that `tried` picks are tried (all, without it); a member that holds
/// its default says nothing. Each is named by its entity's class and its place.
QStringList UnreadMembers(MissionScene& scene, const Platform::JsonValue& file,
    Corvane::Framework::SymanticVersion version, const std::function<bool(const FileMember&)>& tried = {});

} // namespace Testing
