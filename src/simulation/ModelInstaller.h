#pragma once

namespace Platform {
class Container;
}

namespace Game::Model {

/// What the game scene and the editor share: the mission's store, builds, contracts, master plan and construction tool.
/// It needs `Resources`, `Random`, a `GameState` and an `ITileGrid`. Without an `IGame`, no mission counts as loaded.
void InstallBoardModel(Platform::Container& container);

/// What play adds to the board: the mode (`Intro`), the grids, the other tools, money, indicators and the round
/// calculation. It needs the interfaces of Views.h. The budget starts when the mission's data arrives, so bind whatever
/// loads that data after this.
void InstallPlayModel(Platform::Container& container);

} // namespace Game::Model
