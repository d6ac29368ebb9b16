/*
 * Works out how a tile looks from the builds, the build being placed and the plan's assigned
 * tiles, and keeps no look of its own. Events of the model come out as one `ChangedEvent`, after
 * which the looks have to be asked for again. `LookOf` chooses between the board and the master
 * plan, and both draw on `FunctionOn` for what is built.
 */
#include "game/board/TileOverlays.h"

#include "simulation/board/TileColorHelper.h"

namespace Game {

using Model::TileColorHelper;

TileOverlays::TileOverlays(Model::BuildCollection& buildCollection, Model::BuildingFunction& buildingFunction,
    Model::AssignedTilesCollection& assignedTilesCollection, Model::MissionEntities& missionEntities)
    : buildCollection(buildCollection)
    , buildingFunction(buildingFunction)
    , assignedTilesCollection(assignedTilesCollection)
{
    // What an event carries is ignored, because any tile may be affected: a tile's joins depend on
    // its neighbours too.
    const auto follow = [this](const auto&... events) {
        ((subscriptions += events.Subscribe([this](const auto&...) { ChangedEvent.Raise(); })), ...);
    };
    follow(buildCollection.CoordinateAssignedEvent, buildCollection.CoordinateRemovedFromAssignedEvent,
        buildCollection.BuildingLockOrUnlockEvent, buildCollection.AddEvent, buildCollection.ReplaceEvent);
    follow(buildingFunction.StartEvent, buildingFunction.EndBuildingEvent);
    follow(assignedTilesCollection.CoordinateAddedEvent, assignedTilesCollection.CoordinateRemovedEvent,
        assignedTilesCollection.ReplaceEvent);
    follow(missionEntities.CollectionChangedEvent);
}

TileLook TileOverlays::LookOf(const Tile& tile) const
{
    const Coordinates hex = tile.coordinates;
    if (tile.kind == Tile::Template::TileMasterPlan)
        return MasterPlanLookOf(hex);

    TileLook look{
        .add = buildingFunction.CanBuildAtCoordinate(hex), .remove = buildingFunction.CanRemoveAtCoordinate(hex)};
    // A build hides the plan's tint: the group is looked up only where nothing is built.
    // `Contains` comes before `Get`, which is asked only about assigned tiles.
    if (const Model::BuildPtr build = buildCollection.FindBuild(hex)) {
        look.function = FunctionOn(hex, build);
    } else if (assignedTilesCollection.Contains(hex)) {
        const Model::Entities::Group& group = assignedTilesCollection.Get(hex).FunctionGroup();
        look.functionGroup = {
            group.Color(), TileColorHelper::GetDarkerColor(group.Color(), 0.2f), group.FontAwesomeIcon()};
    }
    return look;
}

TileLook::Function TileOverlays::FunctionOn(Coordinates hex, const Model::BuildPtr& build) const
{
    const Model::Entities::Function& function = build->Function();
    // Functions are compared by address, so two with equal contents still count as different.
    const auto isSameFunction = [&](Coordinates neighbor) {
        const Model::BuildPtr other = buildCollection.FindBuild(neighbor);
        return other && &other->Function() == &function;
    };
    // `functionBorder` follows the hexes of this one build, while `sameFunction` joins separate
    // builds. With a contract the latter stays empty, so two neighbouring builds of one function
    // do not run together.
    return {.fill = function.Color(),
        .border = TileColorHelper::GetBorderColor(function.Color()),
        .icon = function.FontAwesomeIcon(),
        .hasContract = function.HasContract(),
        .locked = build->IsLocked(),
        .isBeingPlaced = build == buildingFunction.CurrentBuild(),
        .functionBorder = JoinsWhere(hex, [&](Coordinates neighbor) { return build->ContainsInAssigned(neighbor); }),
        .sameFunction = function.HasContract() ? Joins() : JoinsWhere(hex, isSameFunction)};
}

/// The plan shows only what can never be moved, and that in the colour of its group.
TileLook TileOverlays::MasterPlanLookOf(Coordinates hex) const
{
    const Model::BuildPtr build = buildCollection.FindBuild(hex);
    // A contract marks what the player places, so such builds and empty hexes get an empty look.
    if (!build || build->Function().HasContract())
        return {};

    // The joins and the icon stay as on the board. Only the colours and the lock are replaced.
    TileLook::Function function = FunctionOn(hex, build);
    function.fill = build->Function().Group().Color();
    function.border = TileColorHelper::GetDarkerColor(function.fill, 0.25f);
    function.locked = false;
    return {.function = function};
}

} // namespace Game
