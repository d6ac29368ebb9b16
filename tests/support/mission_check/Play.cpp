/*
 * Loads a mission into a headless port, checks its demands, begins play and replays the moves,
 * whose outcome it prints as JSON. The moves are read last, so a mission that fails to load is
 * reported before them.
 */
#include "mission_data/file/MissionLimits.h"
#include "support/Replay.h"
#include "support/mission_check/Commands.h"

QString MissionCheck::Play(const QStringList& arguments)
{
    const Corvane::Framework::SymanticVersion version(arguments[1]);
    Testing::HeadlessPort port;
    port.Get<Game::Model::MissionDataService>().LoadText(ReadText(arguments[0]), version);
    // As the game does before it plays.
    Game::Model::CheckDemands(*port.Get<Game::Model::MissionEntities>().WrapperCollection());
    port.BeginPlay();
    return Platform::PrintJson(Testing::Replay(port, ReadText(arguments[2])), Platform::JsonStyle::Standard);
}
