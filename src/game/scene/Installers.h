#pragma once

#include "platform/quick/SceneDefinition.h"

namespace Game {

/// The board and its model, which the game and the mission editor share. The scene adds a `GameState` and an
/// `ITileGrid`, and its document has a `required property BoardView board` for its `HexBoard`. It also sets the number
/// format, for the rest of the run.
struct Installer {
    static void InstallBindings(Platform::SceneContext& scene);
};

/// Rounds, money, indicators and score, and the controller that loads the mission.
struct GameInstaller {
    static void InstallBindings(Platform::SceneContext& scene);
};

/// The views of the master plan. They find the mission loaded, so this comes after `GameInstaller`.
struct MasterPlanInstaller {
    static void InstallBindings(Platform::SceneContext& scene);
};

} // namespace Game
