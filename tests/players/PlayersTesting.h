#pragma once

#include "players/store/GameContext.h"
#include "support/PlayersFixture.h"
#include "support/Testing.h"

#include <QRegularExpression>

using namespace Corvane::Framework;
using namespace Testing;

/// The class names of the messages on the bus, without their namespace.
class BusRecorder {
public:
    BusRecorder() { EventAggregator::Debug = true; }
    ~BusRecorder() { EventAggregator::Debug = false; }

    QStringList Take() { return std::exchange(names, {}); }

private:
    QStringList names;
    Subscription<AggregateEventFired> subscription = EventAggregator::Subscribe<AggregateEventFired>(
        [this](const auto& fired) { names << fired.Name.section(QRegularExpression("[:.+]"), -1); });
};

/// A running game in which nobody is logged in.
struct RunningGame : testing::Test, PlayersFixture {
    using PlayersFixture::Run;

    RunningGame() { Launch(); }

    GameContext& Tables() { return Service<GameContext>(); }
};

/// The only element of a list.
template <class T>
T Only(const std::vector<T>& list)
{
    EXPECT_EQ(list.size(), 1u);
    return list.at(0);
}
