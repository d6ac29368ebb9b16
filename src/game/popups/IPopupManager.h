#pragma once

#include "simulation/Views.h"

namespace Game::Popups {

enum class PopupTypes {
    Welcome = 0,
    IntroLara = 1,
    StartingInstructions = 3,
    ContractManager = 4,
    YourFirstContract = 5,
    BuildingTheFunctions = 6,
    Dashboard = 7,
    Debriefing = 8,
    Loading = 9
};

/// The popups that cover the whole screen, as the scene's controller uses them.
class IPopupManager : public Model::IPopups {
public:
    /// After `delay` seconds. `backCall` replaces the one that was pending, and runs at the next `HideAll`.
    virtual void Show(PopupTypes type, std::function<void()> backCall, float delay, bool openOnce) = 0;
};

} // namespace Game::Popups
