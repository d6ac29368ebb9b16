#pragma once

#include "players/IGame.h"
#include "players/missions/IPlayerCustomMission.h"

namespace Game {

/// Unloads the mission, which has ended. A play-tested draft leads back to the editor, any other to the missions.
inline void LeaveMission(Corvane::Framework::IGame& game)
{
    using namespace Corvane::Framework;
    const auto* custom = dynamic_cast<const IPlayerCustomMission*>(game.LoadedMission().get());
    const bool isDraft = custom && custom->IsDraft();
    game.UnloadMission(isDraft ? UnloadMissionAction::MissionEditor : UnloadMissionAction::GotoMissionSelection);
}

} // namespace Game
