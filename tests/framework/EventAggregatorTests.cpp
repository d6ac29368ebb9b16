/*
 * Checks the order in which a published message reaches its subscribers, what an exception among
 * them does, and the debug announcements. The fixture's subscribers append a note to one shared
 * list, so the list shows both who was called and when.
 */
#include "framework/events/AggregateEvents.h"
#include "support/Testing.h"

using namespace Corvane::Framework::AggregateEvents;
using namespace Testing;

namespace {

struct Bus : testing::Test {
    template <class Message>
    void Note(const QString& note)
    {
        subscriptions += EventAggregator::Subscribe<Message>([this, note](const Message&) { notes << note; });
    }

    QStringList notes;
    Platform::EventHandles subscriptions;
};

TEST_F(Bus, AMessageReachesItsOwnClassAndThenEachBase)
{
    Note<AggregateEvent>("any");
    Note<MissionSessionEvent>("session");
    Note<PlayerSessionEvent>("another level");
    Note<MissionSessionEndedEvent>("first");
    Note<MissionSessionEndedEvent>("second");

    EventAggregator::Publish(MissionSessionEndedEvent(Guid()));

    // The base classes subscribed first but come last: the message's own class goes first, in
    // order of subscription, then each base going up.
    EXPECT_THAT(notes, ElementsAre("first", "second", "session", "any"));
}

TEST_F(Bus, AnExceptionEndsThePublishAndReachesThePublisher)
{
    auto thrower = EventAggregator::Subscribe<UserGroupIdChanged>([](const auto&) { throw Platform::Error("no"); });
    Note<UserGroupIdChanged>("own");
    Note<UserEvent>("base");
    EXPECT_THROW(EventAggregator::Publish(UserGroupIdChanged(Guid())), Platform::Error);
    // The thrower subscribed first, so neither the later subscriber of the same class nor that of
    // the base was reached.
    EXPECT_THAT(notes, IsEmpty());

    EventAggregator::UnSubscribe(thrower);
    EventAggregator::Publish(UserGroupIdChanged(Guid()));
    EXPECT_THAT(notes, ElementsAre("own", "base"));
}

TEST_F(Bus, DebugAnnouncesEachMessageByName)
{
    subscriptions += EventAggregator::Subscribe<AggregateEventFired>([&](const auto& fired) { notes << fired.Name; });
    EventAggregator::Debug = true;
    EventAggregator::Publish(RetainSessionOnFocusLoss());
    // The flag is static and outlives the test, so it has to be put back.
    EventAggregator::Debug = false;

    EXPECT_THAT(notes, ElementsAre("RetainSessionOnFocusLoss"));
}

} // namespace
