/*
 * Checks two kinds of collection: one holds a single state per entity, the other is a list that
 * may repeat a state. The tests record events while states are set, replaced and removed, and
 * compare them with what the collection then holds.
 */
#include "mission_data/legacy/EntityStates.h"
#include "support/MissionBuilder.h"
#include "support/Testing.h"

using namespace Testing;
using namespace Game::Model::States;
using Entities::Unit;

namespace {

using Stock = EntityState<Unit, int>;
struct Stocks : EntityStateCollection<Unit, int, Stock> {};
struct Orders : StateCollection<int, int> {};

TEST(EntityStates, AnEntityHasOneStateAndEveryChangeIsAnnounced)
{
    const auto ore = MakeCell(Unit({.id = NumberedId(1)}));
    Stocks stocks;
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
    const IEntityStateCollection<>& anyStates = stocks;
    ASSERT_EQ(anyStates.EntityStates().size(), 1u);
    EXPECT_EQ(anyStates.EntityStates()[0]->IEntity(), ore->IEntity());
    EXPECT_EQ(&anyStates.Get(*ore->IEntity()), &stocks.Get(ore->Entity()));
    // The first removal takes effect and is announced; the second finds nothing and throws. The
    // removal is not undone, and no semicolon follows "removed", because CollectionChanged is not
    // reached.
    EXPECT_THROW(stocks.RemoveRange({ore->Entity(), ore->Entity()}), Platform::Error);
    EXPECT_FALSE(anyStates.Contains(*ore->IEntity()));
    stocks.Replace({{ore->Id(), std::make_shared<const Stock>(ore, 3)}});

    EXPECT_EQ(events, "1;2;removed;replaced;");
    // The copy taken before the removal keeps its own state, 2, while the collection has moved on
    // to 3.
    EXPECT_EQ(snapshot[ore->Id()]->Value(), 2);
    EXPECT_EQ(stocks.Get(ore->Entity()).Value(), 3);
}

TEST(EntityStates, AListRemovesOneOccurrenceAndAnnouncesAlsoAMiss)
{
    Orders states;
    std::vector<int> removed;
    const auto handle = states.StateRemoved.Subscribe([&](int state) { removed.push_back(state); });

    states.Replace({7, 8});
    states.Add(7);
    // The list is 7, 8, 7 here. The first 7 goes, leaving 8, 7, and the missing 9 is announced
    // without an error.
    states.RemoveRange({7, 9});

    EXPECT_THAT(states.Values(), ElementsAre(8, 7));
    EXPECT_TRUE(states.Contains(7));
    EXPECT_THAT(removed, ElementsAre(7, 9));
}

TEST(EntityStates, RemovingARangeGoesThroughWhatADerivedCollectionMakesOfRemoving)
{
    struct KeptStocks : Stocks {
        void Remove(const Unit&) override { ++refused; }
        int refused = 0;
    };
    struct KeptStates : Orders {
        void Remove(int) override { ++refused; }
        int refused = 0;
    };
    const auto ore = MakeCell(Unit({.id = NumberedId(1)}));
    KeptStocks stocks;
    stocks.Set({ore, 1});
    KeptStates states;
    states.Add(7);

    // The range must call the virtual Remove once per element, repeats included, which gives 2
    // refusals in both collections. Because the override keeps the state, the repeated entity does
    // not throw here.
    stocks.RemoveRange({ore->Entity(), ore->Entity()});
    states.RemoveRange({7, 7});

    EXPECT_EQ(std::pair(stocks.refused, states.refused), std::pair(2, 2));
    EXPECT_TRUE(stocks.Contains(ore->Entity()));
    EXPECT_THAT(states.Values(), ElementsAre(7));
}

} // namespace
