#pragma once

#include "platform/OrderedMap.h"
#include "players/users/Organisation.h"

namespace Corvane::Framework {

struct GameContext;

/// Which groups each user belongs to. Every change is saved at once.
class IUserGroupSubscriptionService {
public:
    virtual ~IUserGroupSubscriptionService() = default;

    /// User and group must be stored. Does nothing when the user is in that group already.
    virtual void SubscribeToGroup(const Guid& subscriptionId, const Guid& userId, const Guid& groupId) = 0;
    virtual void UnsubscribeFromGroup(const Guid& userId, const Guid& groupId) = 0;
    /// From subscription id to group id. When one fails, those before it wait for the next save.
    virtual void SubscribeToGroups(const Guid& userId, const Platform::OrderedMap<Guid, Guid>& subscriptions) = 0;
    virtual void UnsubscribeFromGroups(const Guid& userId, const std::vector<Guid>& groupIds) = 0;
    virtual void UnsubscribeAll(const Guid& userId) = 0;
    virtual std::vector<GroupSubscription> Subscriptions(const Guid& userId) = 0;
};

class UserGroupSubscriptionService : public IUserGroupSubscriptionService {
public:
    explicit UserGroupSubscriptionService(GameContext& userContext);

    void SubscribeToGroup(const Guid& subscriptionId, const Guid& userId, const Guid& groupId) override;
    void UnsubscribeFromGroup(const Guid& userId, const Guid& groupId) override;
    void SubscribeToGroups(const Guid& userId, const Platform::OrderedMap<Guid, Guid>& subscriptions) override;
    void UnsubscribeFromGroups(const Guid& userId, const std::vector<Guid>& groupIds) override;
    void UnsubscribeAll(const Guid& userId) override;
    std::vector<GroupSubscription> Subscriptions(const Guid& userId) override;

private:
    using Records = std::vector<std::shared_ptr<GroupSubscriptionState>>;

    std::optional<GroupSubscription> CreateSubscriptionIfNotExists(
        const Guid& subscriptionId, const Guid& userId, const Guid& groupId) const;
    Records RecordsOf(const Guid& userId) const;
    void Remove(const Records& records);

    GameContext& userContext;
};

} // namespace Corvane::Framework
