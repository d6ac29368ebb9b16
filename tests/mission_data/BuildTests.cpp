/*
 * Checks the collections of builds and contracts: which events a change raises, how questions
 * about tiles, neighbours and locks are answered, and what a load makes of saved builds. The
 * fixture installs a small mission with canal, road and plant functions and notes a short word for
 * the events it hears in one list. Taking the list empties it, so an expected text covers just the
 * events since the last take. Where several builds share a tile or a function, the earlier one in
 * the collection answers.
 */
#include "support/MissionBuilder.h"
#include "support/Testing.h"

using namespace Testing;
using namespace Game::Model::Entities;
using namespace Game::Model::States::Function;

namespace {

struct Builds : testing::Test, MissionScene {
    // The member initialisers have filled the mission by the time this body runs, so the
    // installation gets all units, groups and functions. Subscribing comes after it, so events
    // from the installation would not be noted.
    Builds()
    {
        mission.InstallInto(service);
        handles += builds.AddEvent.Subscribe(Note("add"));
        handles += builds.RemoveEvent.Subscribe(Note("remove"));
        handles += builds.CoordinateAssignedEvent.Subscribe(Note("+tile"));
        handles += builds.CoordinateRemovedFromAssignedEvent.Subscribe(Note("-tile"));
        handles += builds.BuildingLockOrUnlockEvent.Subscribe(Note("lock"));
        handles += builds.BuildingChangeEvent.Subscribe(Note("building"));
        handles += contracts.AddContractEvent.Subscribe(Note("+contract"));
        handles += contracts.RemoveContractEvent.Subscribe(Note("-contract"));
        handles += contracts.ContractsChangedEvent.Subscribe(Note("contracts"));
    }

    struct Noter {
        // Accepts whatever arguments an event passes and ignores them, so one type fits events of
        // different signatures. It can be const and still append, because the list is held by
        // reference.
        void operator()(const auto&...) const { events.append(name); }

        QStringList& events;
        QString name;
    };
    Noter Note(const QString& name) { return {events, name}; }
    QString TakeEvents() { return std::exchange(events, {}).join(u' '); }

    // The contract is made here and not added to contracts, so placing a build notes a single add,
    // whatever its number of tiles.
    BuildPtr Place(const Cell<Function>& function, Platform::OrderedSet<Coordinates> tiles)
    {
        const auto build = std::make_shared<Build>(std::make_shared<Contract>(function), std::move(tiles));
        builds.Add(build);
        return build;
    }

    // Members are initialised in the order of declaration, so the mission comes first, and units
    // and groups come before the functions that use them.
    MissionBuilder mission;
    Cell<Unit> ore = mission.AddUnit({});
    Cell<Group> water = mission.AddGroup({});
    Cell<Group> roads = mission.AddGroup({});
    Cell<Group> industry = mission.AddGroup({});
    Cell<Function> canal = mission.AddFunction({.group = water});
    Cell<Function> road = mission.AddFunction({.group = roads});
    /// Needs a road somewhere and water beside it, and likes both beside it.
    Cell<Function> plant = mission.AddFunction({.group = industry,
        .contractType = ContractTypes::Once,
        .productionProcess = mission.AddProcess({.unitInputs = {{ore, 5}}}),
        .capacityOfProductionProcess = 2,
        .requiredFunctions = {roads},
        .preferredNeighbors = {water, roads},
        .requiredNeighbors = {water}});
    QStringList events;
    // Declared after the list and so destroyed before it, since the subscribed notes refer to that
    // list.
    Platform::EventHandles handles;
};

TEST_F(Builds, TheCollectionForwardsTheEventsOfExactlyItsBuilds)
{
    const BuildPtr build = Place(canal, {{0, 0}});
    build->Assign({1, 0});
    // Assigning a tile again raises the event again, but the tile is not held twice: the removal
    // below gives back just (0, 0) and (1, 0).
    build->Assign({1, 0});
    build->SetLock(false);
    build->SetIsBuilding(true);
    EXPECT_EQ(TakeEvents(), "add +tile +tile lock building");

    // The tiles are taken from the build one by one before remove is raised. Afterwards the
    // collection no longer passes on the build's events, so the lock leaves no note.
    builds.Remove(build->Contract());
    build->SetLock(true);
    EXPECT_EQ(TakeEvents(), "-tile -tile remove");
    EXPECT_THAT(build->Assigned(), IsEmpty());

    const BuildPtr kept = Place(road, {});
    const BuildPtr dropped = Place(road, {});
    // Replacing notes neither add nor remove. The kept build is still heard, and just once; the
    // dropped one is not.
    builds.Replace({kept});
    kept->SetLock(true);
    dropped->SetIsBuilding(true);
    EXPECT_EQ(TakeEvents(), "add add lock");
}

TEST_F(Builds, ARefusedChangeRaisesNothing)
{
    const BuildPtr build = Place(canal, {{0, 0}});

    // These refusals throw without raising an event, so the one add noted at the end comes from
    // placing the build.
    EXPECT_EQ(FailureOf([&] { builds.Add(build); }), "Build already in collection");
    EXPECT_EQ(FailureOf([&] { builds.Remove(std::make_shared<Build>()); }), "Build NOT in collection");
    EXPECT_EQ(FailureOf([&] { build->RemoveFromAssigned({1, 0}); }), "Coordinates not in assigned");
    EXPECT_THROW(builds.Remove(std::make_shared<Contract>(canal)), Platform::Error);
    EXPECT_THROW(builds.GetBuild(Coordinates(1, 0)), Platform::Error);
    EXPECT_THROW(builds.GetBuild(road->Entity()), Platform::Error);
    EXPECT_EQ(TakeEvents(), "add");
}

TEST_F(Builds, QuestionsFollowEveryChangeAndTheFirstBuildAnswers)
{
    const auto first = std::make_shared<Build>(std::make_shared<Contract>(canal));
    // Subscribed before the build joins the collection, and yet FindBuild must know the new tile
    // when this listener runs. An index updated by a later listener to the same event would still
    // answer with the second build.
    BuildPtr seenByEarlierListener;
    handles += first->CoordinateAssignedEvent.Subscribe(
        [&](const BuildPtr&, Coordinates hex) { seenByEarlierListener = builds.FindBuild(hex); });
    builds.Add(first);
    const BuildPtr second = Place(canal, {{0, 0}, {2, 0}});
    EXPECT_EQ(builds.GetBuild(Coordinates(0, 0)), second);

    // Both builds now hold (0, 0). The first answers because it was added earlier, though it took
    // the tile later.
    first->Assign({0, 0});
    first->SetLock(true);
    EXPECT_EQ(seenByEarlierListener, first);
    EXPECT_TRUE(builds.IsLocked({0, 0}));
    EXPECT_FALSE(builds.IsLocked({5, 5}));
    EXPECT_EQ(builds.GetBuild(canal->Entity()), first);
    // A shared tile is listed once per build: (0, 0) from the first, then (0, 0) and (2, 0) from
    // the second.
    EXPECT_THAT(
        builds.GetTilesOfGroup(water->Entity()), ElementsAre(Coordinates(0, 0), Coordinates(0, 0), Coordinates(2, 0)));

    builds.Remove(first);
    second->RemoveFromAssigned({2, 0});
    EXPECT_EQ(builds.GetBuild(Coordinates(0, 0)), second);
    EXPECT_FALSE(builds.HasFunction({2, 0}));

    // The canal keeps its id but moves to the roads group. The second build still has one tile,
    // (0, 0), so water has no build left and roads count 1, without any call on the collection.
    entities.ReplaceEntity(Function({.id = canal->Id(), .group = roads}));
    EXPECT_FALSE(builds.Contains(water->Entity()));
    EXPECT_EQ(builds.GetTotalTilesOfGroup(roads->Entity()), 1);
}

TEST_F(Builds, NeighboursComeOnceAndInListOrder)
{
    // (0, 1) touches both tiles of the centre and (1, 1) touches one, but the build is listed
    // once.
    const BuildPtr below = Place(road, {{0, 1}, {1, 1}});
    const BuildPtr centre = Place(plant, {{0, 0}, {1, 0}});
    const BuildPtr beside = Place(canal, {{2, 0}});
    const BuildPtr apart = Place(canal, {{-2, 0}});
    // Lies beside (1, 0), but the centre build is earlier in the list and answers for (0, 0), so
    // this canal is not among the neighbours.
    Place(canal, {{0, 0}});

    EXPECT_THAT(builds.GetNeighbors(*centre), ElementsAre(below, beside));
    EXPECT_TRUE(builds.IsNeighbors(*centre, *apart));
    EXPECT_FALSE(builds.IsNeighbors(*beside, *apart));
}

TEST_F(Builds, AFunctionIsUnlockedByGroupsAnywhereAndWorksBesideThem)
{
    const Function& function = plant->Entity();
    Place(road, {{5, 0}});
    EXPECT_FALSE(builds.IsFunctionUnlocked(function, false));
    const BuildPtr waterway = Place(canal, {{2, 0}});
    EXPECT_TRUE(builds.IsFunctionUnlocked(function, true));

    const BuildPtr build = Place(plant, {{0, 0}});
    // The plant's contract type is Once. With true, a build that already exists counts against the
    // function; with false it does not.
    EXPECT_FALSE(builds.IsFunctionUnlocked(function, true));
    EXPECT_TRUE(builds.IsFunctionUnlocked(function, false));
    EXPECT_FALSE(builds.HasRequiredNeighbors(*build));

    // The canal at (2, 0) was two steps from the plant at (0, 0); (1, 0) brings it beside the
    // plant.
    waterway->Assign({1, 0});
    EXPECT_TRUE(builds.HasRequiredNeighbors(*build));
    // Both preferred groups must lie beside the build, so water alone is not enough until a road
    // stands at (0, 1). A function without preferences, such as the canal, gets false.
    EXPECT_FALSE(builds.HasPreferedNeighbors(*build));
    Place(road, {{0, 1}});
    EXPECT_TRUE(builds.HasPreferedNeighbors(*build));
    EXPECT_FALSE(builds.HasPreferedNeighbors(*waterway));
}

TEST_F(Builds, OnePassOnlyLocksAndTheOtherSetsEveryBuild)
{
    const BuildPtr build = Place(plant, {{0, 0}});
    const BuildPtr waterway = Place(canal, {{1, 0}});
    // Without a road the plant is the one build to be locked. Its process takes 5 ore at a
    // capacity of 2, hence 5 x 2 = 10.
    builds.LockBuilds();
    EXPECT_EQ(TakeEvents(), "add add lock");
    EXPECT_EQ(builds.GetMaxCapacityOnInactiveBuilds(ore->Entity()), 10);

    Place(road, {{0, 1}});
    // The road meets the last condition, but this pass does not unlock, so the plant still counts
    // as inactive. Having both preferred neighbours raises its need to 10 x 1.1 = 11.
    builds.LockBuilds();
    EXPECT_EQ(TakeEvents(), "add");
    EXPECT_EQ(builds.GetMaxCapacityOnInactiveBuilds(ore->Entity()), 10 * 1.1);
    EXPECT_EQ(builds.GetMaxCapacityOnInactiveBuilds(Unit()), 0);

    // Notes one lock for each of the three builds. The plant is now unlocked, so no inactive build
    // needs ore.
    builds.UnlockOrLockBuilds();
    EXPECT_EQ(TakeEvents(), "lock lock lock");
    EXPECT_EQ(builds.GetMaxCapacityOnInactiveBuilds(ore->Entity()), 0);

    // The canal build stays in the list without tiles, so the plant has no water beside it and is
    // locked again.
    waterway->RemoveFromAssigned({1, 0});
    builds.UnlockOrLockBuilds();
    EXPECT_TRUE(build->IsLocked());
}

TEST_F(Builds, AContractIsOpenWhileNoBuildHoldsIt)
{
    const ContractPtr first = contracts.New(plant->Entity());
    const ContractPtr second = contracts.New(plant->Entity());
    EXPECT_THROW(contracts.New(Function()), Platform::Error);
    EXPECT_EQ(TakeEvents(), "+contract contracts +contract contracts");

    // A build without tiles still holds its contract. Once released, the contract stands before
    // the second again, in the order in which they were made.
    builds.Add(std::make_shared<Build>(first));
    EXPECT_THAT(contracts.OpenContracts(), ElementsAre(second));
    builds.Remove(first);
    EXPECT_THAT(contracts.OpenContracts(), ElementsAre(first, second));

    contracts.Remove(first);
    // Removing a contract that is already gone does not throw and raises both events once more.
    contracts.Remove(first);
    EXPECT_EQ(TakeEvents(), "add remove -contract contracts -contract contracts");
    EXPECT_TRUE(contracts.Contains(plant->Entity()));
    EXPECT_FALSE(contracts.Contains(road->Entity()));
}

TEST_F(Builds, ALoadSplitsTerrainDropsEmptyBuildsAndDealsContractsInOrder)
{
    mission.AddContract(plant);
    mission.AddBuild(plant, {});
    mission.AddBuild(canal, {{3, 0}, {2, 0}});
    mission.AddBuild(plant, {{0, 0}, {1, 0}})->SetLock(true);

    service.LoadText(mission.Text(), CurrentSchema);

    const auto& loaded = builds.Values();
    // The plant without tiles is dropped, and the canal with two tiles becomes two builds of one
    // tile, each with its own contract. The other plant keeps both its tiles, which makes 2 + 1 =
    // 3.
    ASSERT_EQ(loaded.size(), 3u);
    EXPECT_THAT(loaded[0]->Assigned(), ElementsAre(Coordinates(3, 0)));
    EXPECT_NE(loaded[0]->Contract(), loaded[1]->Contract());
    EXPECT_EQ(loaded[2]->Contract(), *contracts.Values().begin());
    // Functions were added as canal, road, plant, so index 2 is the plant. Comparing addresses
    // shows that the build refers to the loaded entity and not to a copy.
    EXPECT_EQ(&loaded[2]->Function(), entities.Functions()[2].get());
    // The lock set before the load does not come through it.
    EXPECT_FALSE(loaded[2]->IsLocked());
    EXPECT_EQ(contracts.OpenContracts().size(), 2u);

    // Builds of the canal remain, so the data written here refers to a function it no longer
    // holds, and loading it fails.
    entities.RemoveEntity(canal->Entity());
    EXPECT_THAT(
        FailureOf([&] { service.LoadText(service.SerializeData(false), CurrentSchema); }), Mentions("no Function"));
}

} // namespace
