/*
 * Checks when promise handlers run, how values and exceptions travel along a chain, and what may
 * happen to an event while it is being raised. Promises are settled by hand and handlers run
 * within the call, so results can be read on the next line. Handlers record what they saw in
 * locals captured by reference.
 */
#include "platform/Promise.h"
#include "support/Testing.h"

using namespace Platform;
using namespace Testing;

namespace {

struct Refusal : Error {
    using Error::Error;
};

TEST(Promise, HandlersRunInAttachOrderAndAtOnceWhenSettled)
{
    Promise<int> promise;
    std::vector<int> seen;
    promise.Then([&](int value) { seen.push_back(value); }).Done();
    promise.Then([&](int value) { seen.push_back(value + 1); }).Done();
    EXPECT_THAT(seen, IsEmpty());

    promise.Resolve(1);
    promise.Then([&](int value) { seen.push_back(value + 2); }).Done();

    EXPECT_THAT(seen, ElementsAre(1, 2, 3));
    EXPECT_THROW(promise.Resolve(2), Error);
}

TEST(Promise, ChainsFlatten)
{
    Promise<int> inner;
    // The first handler returns a promise, and the next one receives its value, not the promise;
    // the chain stays pending until inner is resolved.
    const Promise<QString> chain =
        Promise<>::Resolved().Then([&] { return inner; }).Then([](int value) { return QString::number(value); });
    EXPECT_TRUE(chain.IsPending());

    inner.Resolve(7);
    EXPECT_EQ(chain.Result(), "7");
}

TEST(Promise, AThrowingHandlerRejectsTheNextLinkWithItsOwnType)
{
    int cleanUps = 0;
    // The Refusal skips the Then, does not match bad_alloc, and passes Finally, which runs without
    // handling it. The bare throw rethrows the current exception with its type intact, so the last
    // Catch matches and yields 5.
    const Promise<int> chain = Promise<int>::Resolved(1)
                                   .Then([](int) -> int { throw Refusal("no"); })
                                   .Then([](int) { return -1; })
                                   .Catch<std::bad_alloc>([](const auto&) { return -2; })
                                   .Finally([&] { ++cleanUps; })
                                   .Catch([](const std::exception&) -> int { throw; })
                                   .Catch<Refusal>([](const Refusal&) { return 5; });

    EXPECT_EQ(chain.Result(), 5);
    EXPECT_EQ(cleanUps, 1);
}

TEST(Promise, DoneLogsOnlyWhatNobodyHandled)
{
    Promise<int>::Rejected(Error("handled")).Catch([](const auto&) {}).Done();
    Promise<int>::Rejected(Error("unhandled")).Then([](int) {}).Done();

    EXPECT_THAT(TakeLogged(), ElementsAre("unhandled"));
}

TEST(Promise, AChainStopsWhereItsOwnerDied)
{
    auto owner = std::make_unique<Lifetime>();
    Promise<> second;
    int steps = 0;
    // The first step runs at once and leaves the chain waiting for second. Once the owner is gone,
    // resolving second runs neither the next step nor Finally, so clean-up that must happen cannot
    // rely on Finally here.
    Promise<>::Resolved()
        .For(*owner)
        .Then([&] { return ++steps, second; })
        .Then([&] { ++steps; })
        .Finally([&] { ++steps; })
        .Done();

    owner.reset();
    second.Resolve();

    EXPECT_EQ(steps, 1);
}

TEST(Event, AHandlerMayChangeTheSubscribersOrDestroyThePublisher)
{
    auto event = std::make_unique<Event<int>>();
    QString calls;
    EventHandle doomed;
    EventHandles handles;
    // The first handler removes the second before its turn, adds one that must wait for a later
    // Raise, and destroys the event. The third is still called with 3, so Raise cannot depend on
    // the event's own members after calling a handler.
    handles += event->Subscribe([&](int) {
        calls += "a";
        doomed.Dispose();
        handles += event->Subscribe([&](int) { calls += "late"; });
        event.reset();
    });
    doomed = event->Subscribe([&](int) { calls += "b"; });
    handles += event->Subscribe([&](int value) { calls += QString::number(value); });

    event->Raise(3);

    EXPECT_EQ(calls, "a3");
}

} // namespace
