#include "players/IGame.h"
#include "support/GameDriver.h"
#include "support/Testing.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>

using namespace Testing;

namespace {

/// The shipped game in a window of a real display server, drawn with OpenGL. Its own test starts this one in a
/// virtual X server; in the offscreen run there is neither.
TEST(RealWindow, AGuestPlaysTheFirstMissionToItsDebriefing)
{
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "needs an X server";
    GameDriver game;
    game.Start();
    EXPECT_EQ(
        game.Service<Platform::Stage>().Window().rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);

    game.EnterAsGuest();
    game.Press("startGame/start");
    game.WaitForScreen("SelectMission");
    game.Press("standardTab/mission1");
    game.WaitForMission();
    const auto mission = game.Service<Corvane::Framework::IGame>().LoadedMission();
    game.Press("welcome/skip");
    game.Press("nextRound");
    while (!mission->HasEnded()) {
        game.Press("dashboard/continue");
        game.Press("nextRound");
    }

    game.WaitFor("debriefing");
    game.Wait(2); // while the score rolls
    EXPECT_EQ(game.TextOf("finalScore").toInt(), mission->AccumulatedObjectiveScore());
    game.Screenshot("debriefing-on-x");
    game.Press("debriefing/continue");
    game.WaitForScreen("SelectMission");
}

} // namespace
