#pragma once

#include "players/store/RecordHandle.h"
#include "players/users/UserRecords.h"

namespace Corvane::Framework {

class Organisation;

/// A class or team of an organisation. The setters announce every call, changed or not, and save nothing.
class Group : public RecordHandle<Group, GroupState> {
public:
    using RecordHandle::RecordHandle;

    bool IsPartOfDemo() const { return state->isPartOfDemo; }
    void SetIsPartOfDemo(bool isPartOfDemo);

    QString DisplayName() const { return state->displayName; }
    void SetDisplayName(const QString& displayName);

    std::optional<Framework::Organisation> Organisation() const;
};

/// One user's membership of one group.
class GroupSubscription : public RecordHandle<GroupSubscription, GroupSubscriptionState> {
public:
    using RecordHandle::RecordHandle;

    Guid UserId() const { return state->userId; }
    std::optional<Framework::Group> Group() const { return Group::Map(state->group.lock()); }
};

/// A school or company. Saving it saves its groups.
class Organisation : public RecordHandle<Organisation, OrganisationState> {
public:
    using RecordHandle::RecordHandle;

    /// A new one without groups, not stored yet.
    static Organisation Create(const Guid& id, const QString& displayName);

    bool IsPartOfDemo() const { return state->isPartOfDemo; }
    void SetIsPartOfDemo(bool isPartOfDemo) { state->isPartOfDemo = isPartOfDemo; }

    QString DisplayName() const { return state->displayName; }
    void SetDisplayName(const QString& displayName) { state->displayName = displayName; }

    std::vector<Group> Groups() const { return Group::MapAll(state->groups); }
    std::optional<Group> FindGroup(const Guid& id) const;
    void AddOrUpdateGroup(const Guid& id, const QString& displayName);
    /// Takes the group off the list; its record stays stored.
    void RemoveGroup(const Guid& id);
};

} // namespace Corvane::Framework
