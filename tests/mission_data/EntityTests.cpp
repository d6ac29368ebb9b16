/*
 * Checks the entities of a mission and the cells that hold them: what a unit or function works out
 * from its fields, how an edit travels through shared cells, and what a load sorts, copies or
 * drops. The first three tests build their entities by hand. The others share a fixture that
 * installs one small mission and then counts change events, so their expected counts leave out the
 * installation.
 */
#include "support/MissionBuilder.h"
#include "support/Testing.h"

using namespace Testing;
using namespace Game::Model::Entities;

namespace {

std::vector<Guid> Ids(std::initializer_list<int> numbers)
{
    std::vector<Guid> ids;
    std::ranges::transform(numbers, std::back_inserter(ids), NumberedId);
    return ids;
}

template <class T>
std::vector<Guid> IdsOf(const EntityList<T>& entities)
{
    std::vector<Guid> ids;
    std::ranges::transform(entities, std::back_inserter(ids), &T::Id);
    return ids;
}

TEST(Entities, AUnitHasADemandForEachRoundAndShowsHarmInRed)
{
    const Unit unit({.fontAwesomeIcon = "x", .hasImpactOnEnvironment = true, .amount = {5, 6}});

    // Rounds count from 1: with two demands, round 2 reads the last one and rounds 0 and 3 are
    // refused.
    EXPECT_EQ(unit.GetAmount(2), 6);
    EXPECT_EQ(FailureOf([&] { return unit.GetAmount(3); }), "Round can't be bigger then 2");
    EXPECT_EQ(FailureOf([&] { return unit.GetAmount(0); }), "Round can't be smaller then 1");
    // The fields give the icon back without its colour, or a unit rebuilt from them would wear the
    // tag twice.
    EXPECT_EQ(Unit(unit.Fields()).FontAwesomeIcon(), "<#F44336>x</color>");
    EXPECT_EQ(Unit({.fontAwesomeIcon = "x"}).FontAwesomeIcon(), "x");
}

TEST(Entities, CapacityScalesAmountsTowardsZeroAndSaturates)
{
    using Limits = std::numeric_limits<std::int64_t>;
    // 1.5 * 3 = 4.5 gives 4 and 0.5 * -3 = -1.5 gives -1, so the fraction is cut, not floored.
    // Infinity times 0 is NaN, which counts as 0 just as a NaN capacity does. The largest amount
    // becomes 2^63 as a double, one past the range, and must still come back as the maximum.
    const std::tuple<double, std::int64_t, std::int64_t> cases[] = {{1.5, 3, 4}, {0.5, -3, -1}, {NAN, 3, 0},
        {INFINITY, 0, 0}, {1, Limits::max(), Limits::max()}, {1e300, -1, Limits::min()}};
    for (const auto& [capacity, amount, scaled] : cases) {
        const auto process = MakeCell(ProductionProcess({.unitOutputs = {{MakeCell(Unit()), amount}}}));
        const Function function({.productionProcess = process, .capacityOfProductionProcess = capacity});
        EXPECT_EQ(function.UnitOutputs().at(0).Amount(), scaled);
    }
    EXPECT_THAT(Function().UnitInputs(), IsEmpty());
}

TEST(Entities, ACellKeepsItsIdAndItsClass)
{
    const auto cell = MakeCell(Unit({.id = NumberedId(1), .name = "Ore"}));

    EXPECT_EQ(FailureOf([&] { cell->ReplaceEntity(Unit({.id = NumberedId(2)})); }),
        "Cannot replace entity: Entity id not the same!");
    // The refused replacement has left the old unit in place.
    EXPECT_EQ(cell->Entity().Name(), "Ore");
    EXPECT_THROW(cell->GetEntity<Group>(), Platform::Error);
    EXPECT_FALSE(EntityWrapper<Unit>().IsOfType<Unit>());
}

struct MissionEntitiesTest : testing::Test, MissionScene {
    MissionEntitiesTest()
    {
        mission.InstallInto(service);
        handle = entities.CollectionChangedEvent.Subscribe([this] { ++changes; });
    }

    /// Saves and loads, which is when references to removed entities are cleaned up.
    void Reload() { service.LoadText(service.SerializeData(false), CurrentSchema); }

    // The order of these members matters. A cell must exist before another refers to it, and ids
    // are handed out in turn after the map's 1: yard 2, ore 3, quay 4, oil 5, smelt 6, plant 7,
    // storm 8.
    MissionBuilder mission;
    Cell<Group> yard = mission.AddGroup({});
    Cell<Unit> ore = mission.AddUnit({.name = "Ore"});
    Cell<Group> quay = mission.AddGroup({});
    Cell<Unit> oil = mission.AddUnit({});
    Cell<ProductionProcess> smelt = mission.AddProcess({.unitInputs = {{ore, 1}, {oil, 2}}});
    Cell<Function> plant =
        mission.AddFunction({.group = yard, .productionProcess = smelt, .requiredFunctions = {quay, yard, quay}});
    Cell<Incident> storm = mission.AddIncident({.unit = ore});
    int changes = 0;
    // Declared last and so destroyed first, before the counter that its callback writes to.
    Platform::EventHandle handle;
};

TEST_F(MissionEntitiesTest, AnEditShowsThroughEveryHolderOfTheCell)
{
    const auto collection = entities.WrapperCollection();
    const Unit& before = ore->Entity();

    entities.ReplaceEntity(Unit({.id = ore->Id(), .name = "Coal"}));

    EXPECT_EQ(storm->Entity().Unit().Name(), "Coal");
    EXPECT_EQ(plant->Entity().UnitInputs()[0].Unit().Name(), "Coal");
    // The replaced unit stays alive and unchanged for whoever still holds a reference to it.
    EXPECT_EQ(before.Name(), "Ore");
    EXPECT_EQ(entities.WrapperCollection(), collection);
    EXPECT_EQ(changes, 1);
}

TEST_F(MissionEntitiesTest, AddingAndRemovingMakeANewCollectionUnderTheSameId)
{
    const auto collection = entities.WrapperCollection();

    entities.RemoveEntity(ore->Entity());
    // Ore is already gone, yet this call raises the event too, which makes three changes in all.
    entities.RemoveEntity(ore->Entity());
    entities.AddEntityWrapper(ore);

    EXPECT_THAT(entities.UnitWrappers(), ElementsAre(oil, ore));
    EXPECT_THAT(collection->GetEntityWrappersOfType<Unit>(), ElementsAre(ore, oil));
    EXPECT_EQ(entities.WrapperCollection()->Id(), collection->Id());
    EXPECT_NE(collection->Id(), mission.Container().WrapperCollection().Id());
    EXPECT_EQ(changes, 3);
}

TEST_F(MissionEntitiesTest, ARefusedChangeRaisesNothing)
{
    EXPECT_THROW(entities.AddEntityWrapper(MakeCell(Group({.id = ore->Id()}))), Platform::Error);
    EXPECT_THROW(entities.ReplaceEntity(Group({.id = ore->Id()})), Platform::Error);
    EXPECT_THROW(entities.ReplaceEntity(Unit({.id = NumberedId(77)})), Platform::Error);
    EXPECT_THROW(Game::Model::MissionEntities().Map(), Platform::Error);
    EXPECT_EQ(changes, 0);
}

TEST_F(MissionEntitiesTest, ALoadSortsByClassAndSharesNothingWithItsSource)
{
    const WrapperCollection copy = entities.WrapperCollection()->Relinked();
    copy.GetEntityWrapper(ore->Entity())->ReplaceEntity(Unit({.id = ore->Id(), .name = "Coal"}));

    // Map, units, groups, incident, process, function; within a class the order of adding stays.
    EXPECT_EQ(IdsOf(copy.GetEntities()), Ids({1, 3, 5, 2, 4, 8, 6, 7}));
    // The plant was given quay, yard, quay; the copy lists yard, quay, without the repeat and in
    // the collection's order.
    EXPECT_EQ(copy.GetFirstEntityOfType<Function>().RequiredGroups(), copy.GetEntitiesOfType<Group>());
    EXPECT_EQ(copy.GetFirstEntityOfType<Incident>().Unit().Name(), "Coal");
    EXPECT_EQ(storm->Entity().Unit().Name(), "Ore");
}

TEST_F(MissionEntitiesTest, ALoadDropsWhatReferredToRemovedEntities)
{
    entities.RemoveEntity(ore->Entity());
    entities.RemoveEntity(quay->Entity());
    Reload();
    EXPECT_THAT(entities.Incidents(), IsEmpty());
    // Only what cannot do without the removed entity goes with it: the incident is lost with its
    // unit, while the plant stays and loses quay and its ore input.
    EXPECT_EQ(IdsOf(entities.Functions()[0]->RequiredGroups()), Ids({2}));
    EXPECT_EQ(entities.Functions()[0]->UnitInputs().size(), 1u);

    // The reload has put new cells into the service, so removing by the fixture's old entity
    // cannot rest on object identity.
    entities.RemoveEntity(smelt->Entity());
    Reload();
    EXPECT_EQ(entities.Functions()[0]->ProductionProcess(), nullptr);

    // Quay went earlier, so this takes away the last group, and a function cannot be loaded
    // without its group.
    entities.RemoveEntity(yard->Entity());
    EXPECT_THAT(FailureOf([&] { Reload(); }), Mentions("no Group"));
}

} // namespace
