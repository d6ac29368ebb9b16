#include "simulation/rounds/Round.h"

#include "players/IGame.h"

namespace Game::Model {

using Corvane::Framework::IGame;
using Corvane::Framework::IPlayerMission;
using Corvane::Framework::IReadonlyObjective;

Round::Round(IGame* game, MissionEntities& missionEntities)
    : missionEntities(missionEntities)
    , game(game)
{
}

void Round::Initialize()
{
    if (const auto mission = LoadedMission()) {
        mission->Start();
        EnterObjectiveOfRound(*mission);
    }
}

void Round::GoToNextRound()
{
    BeforeRoundEndedEvent.Raise();
    ++current;
    if (current > MaxRound())
        return;

    if (const auto mission = LoadedMission(); mission && mission->FindAllObjectives().size() != 1)
        EnterObjectiveOfRound(*mission);
    OnNextRoundEvent.Raise();
    AfterNextRoundEvent.Raise();
}

std::shared_ptr<IPlayerMission> Round::LoadedMission() const
{
    return game ? game->LoadedMission() : nullptr;
}

/// Where the round has no objective of its own, the one before it runs on and carries the score.
void Round::EnterObjectiveOfRound(IPlayerMission& mission)
{
    if (!mission.IsRunning())
        return;
    const auto next =
        mission.FindObjective([&](const IReadonlyObjective& objective) { return objective.Number() == current; });
    if (!next)
        return;

    if (currentObjective) {
        // The scores of a mission's objectives add up, and only the last round's is to count.
        currentObjective->SetScore(0);
        currentObjective->Complete();
    }
    currentObjective = next->CreateInstance();
    currentObjective->Start();
}

} // namespace Game::Model
