#pragma once

#include "support/GameDriver.h"
#include "support/Testing.h"

namespace Testing {

/// A run that leaves a database behind, with a player in it.
inline void PlayOnce(GameDriver& game)
{
    game.Start();
    game.EnterAsGuest();
    game.Quit();
}

/// The reason is in the window and in the log, and the way out works.
inline void ExpectRefusal(GameDriver& game, const QString& reason)
{
    game.Start();
    game.Wait(4);
    EXPECT_THAT(game.AllText("startUpFailure"), Mentions(reason));
    EXPECT_THAT(TakeLogged(), ElementsAre(Mentions(reason)));
    game.Press("startUpFailure/quit");
    game.Step();
    EXPECT_TRUE(game.Service<Platform::FrameLoop>().HasStopped());
}

} // namespace Testing
