#include "players/IGame.h"
#include "support/GameDriver.h"
#include "support/Testing.h"

using namespace Corvane::Framework;
using namespace Testing;

namespace {

TEST(Menus, AGuestFindsTheWayIntoAMissionAndBack)
{
    GameDriver game;
    game.Start();
    game.WaitForScreen("Introduction");
    game.Screenshots("introduction-en");
    game.EnterAsGuest();
    game.Screenshots("start-en");
    game.OpenMenu("settings");
    game.Screenshots("settings-en");
    game.OpenCustomMissions();
    game.Screenshots("custom-missions-en");

    game.OpenMission(1);
    game.Service<IGame>().LoadedMission()->Pause();
    game.Wait(0.5);
    game.Screenshots("pause-en");
    game.Press("pauseMenu/leave");
    game.WaitForScreen("SelectMission");
    game.Screenshots("missions-en");
    EXPECT_THAT(TakeLogged(), ElementsAre(Mentions("not ended")));
}

} // namespace
