#include "mission_data/legacy/EntityStates.h"
#include "support/MissionBuilder.h"
#include "support/Testing.h"

using namespace Testing;
using namespace Game::Model::States;
using Entities::Unit;

TEST(EntityStates, AnEntityHasOneStateAndEveryChangeIsAnnounced)
{
    using Stock = EntityState<Unit, int>;
    const auto ore = MakeCell(Unit({.id = NumberedId(1)}));
    EntityStateCollection<Unit, Stock> stocks;
    QString events;
    Platform::EventHandles handles;
    handles +=
        stocks.EntityStateChanged.Subscribe([&](const Stock& stock) { events += QString::number(stock.Value()); });
    handles += stocks.EntityStateRemoved.Subscribe([&](const Stock&) { events += "removed"; });
    handles += stocks.CollectionReplaced.Subscribe([&] { events += "replaced"; });
    handles += stocks.CollectionChanged.Subscribe([&](const auto&) { events += ';'; });

    stocks.Set({ore, 1});
    stocks.Set({ore, 2});
    const auto snapshot = stocks.Values();
    EXPECT_EQ(stocks.EntityStates().size(), 1u);
    EXPECT_THROW(stocks.RemoveRange({ore->Entity(), ore->Entity()}), Platform::Error);
    EXPECT_FALSE(stocks.Contains(ore->Entity()));
    stocks.Replace({{ore->Id(), {ore, 3}}});

    EXPECT_EQ(events, "1;2;removed;replaced;");
    EXPECT_EQ(snapshot[ore->Id()].Value(), 2);
    EXPECT_EQ(stocks.Get(ore->Entity()).Value(), 3);
}

TEST(EntityStates, AListRemovesOneOccurrenceAndAnnouncesAlsoAMiss)
{
    StateCollection<int> states;
    std::vector<int> removed;
    const auto handle = states.StateRemoved.Subscribe([&](int state) { removed.push_back(state); });

    states.Replace({7, 8});
    states.Add(7);
    states.RemoveRange({7, 9});

    EXPECT_THAT(states.Values(), ElementsAre(8, 7));
    EXPECT_TRUE(states.Contains(7));
    EXPECT_THAT(removed, ElementsAre(7, 9));
}
