/*
 * Keeps the records that link users to groups. Single and bulk calls share the same path:
 * subscribing creates records in a loop and saves after it, while unsubscribing first collects the
 * records and then hands them to Remove. Callers get handles on the records through Subscriptions.
 */
#include "players/users/UserGroupSubscriptionService.h"

#include "players/store/GameContext.h"

namespace Corvane::Framework {

UserGroupSubscriptionService::UserGroupSubscriptionService(GameContext& userContext)
    : userContext(userContext)
{
}

void UserGroupSubscriptionService::SubscribeToGroup(const Guid& subscriptionId, const Guid& userId, const Guid& groupId)
{
    // A map with one entry, so the checks and the save are those of the bulk call.
    SubscribeToGroups(userId, {{subscriptionId, groupId}});
}

void UserGroupSubscriptionService::UnsubscribeFromGroup(const Guid& userId, const Guid& groupId)
{
    Remove(userContext.groupSubscriptions.SelectWhere("where  GroupId == ? AND UserId == ?", {groupId, userId}));
}

void UserGroupSubscriptionService::SubscribeToGroups(
    const Guid& userId, const Platform::OrderedMap<Guid, Guid>& subscriptions)
{
    for (const auto& [subscriptionId, groupId] : subscriptions) {
        if (const auto subscription = CreateSubscriptionIfNotExists(subscriptionId, userId, groupId))
            userContext.groupSubscriptions.Add(subscription->State());
    }
    // The loop has already added the records, so the action is empty and the call serves only to
    // save. An exception in the loop skips it.
    userContext.SaveAtOnce([] {});
}

void UserGroupSubscriptionService::UnsubscribeFromGroups(const Guid& userId, const std::vector<Guid>& groupIds)
{
    Records ending = RecordsOf(userId);
    // Drops from the local list what is to stay. With records for A, B and C and the ids B and D,
    // A and C are erased, B is removed from the store and D has no effect. An empty id list
    // removes nothing.
    std::erase_if(ending, [&](const auto& record) { return std::ranges::count(groupIds, record->groupId) == 0; });
    Remove(ending);
}

void UserGroupSubscriptionService::UnsubscribeAll(const Guid& userId)
{
    Remove(RecordsOf(userId));
}

std::vector<GroupSubscription> UserGroupSubscriptionService::Subscriptions(const Guid& userId)
{
    return GroupSubscription::MapAll(RecordsOf(userId));
}

std::optional<GroupSubscription> UserGroupSubscriptionService::CreateSubscriptionIfNotExists(
    const Guid& subscriptionId, const Guid& userId, const Guid& groupId) const
{
    // Both lookups come before Create, so an unknown group or user throws before a record is made.
    const auto group = userContext.groups.Find(groupId);
    if (!group)
        throw Platform::Error("Group not found");
    if (!userContext.users.Find(userId))
        throw Platform::Error("User not found");
    if (!userContext.groupSubscriptions.SelectWhere("where  GroupId == ? & UserId == ?", {groupId, userId}).empty())
        return std::nullopt;

    auto record = userContext.groupSubscriptions.Create();
    record->id = subscriptionId;
    record->groupId = groupId;
    record->userId = userId;
    // GroupSubscription::Group follows this link and not groupId, so it has to be set along with
    // the id.
    record->group = group;
    return GroupSubscription(std::move(record));
}

UserGroupSubscriptionService::Records UserGroupSubscriptionService::RecordsOf(const Guid& userId) const
{
    return userContext.groupSubscriptions.SelectWhere("where  UserId == ?", {userId});
}

void UserGroupSubscriptionService::Remove(const Records& records)
{
    userContext.SaveAtOnce([&] { userContext.groupSubscriptions.RemoveRange(records); });
}

} // namespace Corvane::Framework
