/*
 * Changes a user's record, announces the change and opens the sealed login token on request.
 */
#include "players/users/User.h"

#include "framework/bootstrap/Settings.h"
#include "framework/events/AggregateEvents.h"
#include "framework/util/TokenSealer.h"

namespace Corvane::Framework {

User::User(std::shared_ptr<UserState> record, const TokenSealer& sealer, const DeploymentConfiguration& deployment)
    : RecordHandle(std::move(record))
    , sealer(&sealer)
    , deployment(&deployment)
{
}

void User::SetIsPartOfDemo(bool isPartOfDemo)
{
    state->isPartOfDemo = isPartOfDemo;
    EventAggregator::Publish(AggregateEvents::UserIsPartOfDemoChanged(Id()));
}

void User::SetGroupId(const Guid& groupId)
{
    // Written before the event, as the player's handler reads the new group from the user.
    state->currentGroupId = groupId;
    EventAggregator::Publish(AggregateEvents::UserGroupIdChanged(Id()));
}

QString User::Token() const
{
    // The fallback applies only when Open yields no value: the configured token for the demo user,
    // empty text for others.
    return sealer->Open(state->token).value_or(IsPartOfDemo() ? deployment->demoToken : QString());
}

} // namespace Corvane::Framework
