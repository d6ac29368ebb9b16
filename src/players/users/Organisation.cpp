/*
 * Implements the parts of the group and organisation handles that do more than read or write one
 * field. Both work directly on shared records, so a change shows at once through other handles on
 * the same record, but nothing here stores it. The group setters write first and publish
 * afterwards, so a handler that reads the record back finds the new value.
 */
#include "players/users/Organisation.h"

#include "framework/events/AggregateEvents.h"

namespace Corvane::Framework {

void Group::SetIsPartOfDemo(bool isPartOfDemo)
{
    state->isPartOfDemo = isPartOfDemo;
    EventAggregator::Publish(AggregateEvents::GroupIsPartOfDemoChanged(Id()));
}

void Group::SetDisplayName(const QString& displayName)
{
    state->displayName = displayName;
    EventAggregator::Publish(AggregateEvents::GroupDisplayNameChanged(Id()));
}

std::optional<Organisation> Group::Organisation() const
{
    return Organisation::Map(state->organisation.lock());
}

Organisation Organisation::Create(const Guid& id, const QString& displayName)
{
    auto record = std::make_shared<OrganisationState>();
    record->id = id;
    record->displayName = displayName;
    return Organisation(std::move(record));
}

std::optional<Group> Organisation::FindGroup(const Guid& id) const
{
    const auto found = std::ranges::find(state->groups, id, &GroupState::id);
    return found == state->groups.end() ? std::nullopt : Group::Map(*found);
}

void Organisation::AddOrUpdateGroup(const Guid& id, const QString& displayName)
{
    // Renames through the record instead of SetDisplayName, so no event goes out.
    if (const auto known = FindGroup(id)) {
        known->State()->displayName = displayName;
        return;
    }
    auto group = std::make_shared<GroupState>();
    group->id = id;
    group->displayName = displayName;
    group->organisationId = Id();
    // This link is weak: the organisation's list owns the group, and two strong links would keep
    // both records alive forever.
    group->organisation = state;
    state->groups.push_back(std::move(group));
}

void Organisation::RemoveGroup(const Guid& id)
{
    std::erase_if(state->groups, [&](const auto& group) { return group->id == id; });
}

} // namespace Corvane::Framework
