#include "simulation/masterplan/DrawFunctionGroup.h"

namespace Game::Model::MasterPlan {

using State = GameState::State;

DrawFunctionGroup::DrawFunctionGroup(AssignedTilesCollection& assignedTilesCollection,
    AssignedTiles::Factory& assignedTilesFactory, TilePointerEvents& tilePointerEvents,
    MissionEntities& missionEntities, BuildCollection& buildCollection, GameState& gameState)
    : assignedTilesCollection(assignedTilesCollection)
    , assignedTilesFactory(assignedTilesFactory)
    , tilePointerEvents(tilePointerEvents)
    , missionEntities(missionEntities)
    , buildCollection(buildCollection)
    , gameState(gameState)
    , stateChanged(gameState.ChangedEvent.Subscribe(std::bind_front(&DrawFunctionGroup::OnStateChanged, this)))
{
}

void DrawFunctionGroup::SelectFunctionGroup(GroupPtr group)
{
    selectedFunctionGroup = std::move(group);
    if (selectedFunctionGroup)
        StartEvent.Raise();
    else
        EndEvent.Raise();
}

void DrawFunctionGroup::Draw(Coordinates coordinates)
{
    const auto isWithoutContract = [](const BuildPtr& build) { return !build->Function().HasContract(); };
    if (gameState.CurrentState() == State::Game
        || std::ranges::any_of(buildCollection.BuildsOn(coordinates), isWithoutContract))
        return;

    AssignedTiles* painted = selectedFunctionGroup ? &EntryOf(*selectedFunctionGroup) : nullptr;
    if (assignedTilesCollection.Contains(coordinates)) {
        AssignedTiles& holder = assignedTilesCollection.Get(coordinates);
        if (&holder == painted)
            return;
        holder.Remove(coordinates);
    }
    if (painted)
        painted->Add(coordinates);
    ChangedEvent.Raise(coordinates);
}

AssignedTiles& DrawFunctionGroup::EntryOf(const Entities::Group& group)
{
    if (assignedTilesCollection.Exist(group))
        return assignedTilesCollection.Get(group);
    return assignedTilesCollection.Add(assignedTilesFactory.Create(missionEntities.GetEntityWrapper(group)));
}

void DrawFunctionGroup::OnStateChanged(State oldState, State newState)
{
    if (newState == State::MasterPlan)
        stroke.emplace(tilePointerEvents, [this](Coordinates hex) { Draw(hex); });
    if (oldState == State::MasterPlan) {
        stroke.reset();
        stateChanged.Dispose();
    }
}

} // namespace Game::Model::MasterPlan
