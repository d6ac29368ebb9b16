#include "support/GameSceneDriver.h"
#include "support/Testing.h"

namespace Testing {
namespace {

TEST(GameScene, NumbersKeepTheirFormatAfterTheSceneIsLeft)
{
    GameSceneDriver game;
    game.Enter(MissionBuilder());
    game.scenes.UnloadAll();

    EXPECT_EQ(QLocale().toString(1234.5, 'f', 1), "1.234,5");
}

} // namespace
} // namespace Testing
