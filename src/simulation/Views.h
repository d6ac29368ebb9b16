#pragma once

// The few things that the model asks of the game scene's views. Everything else reaches them as an event.

#include "simulation/ModelTypes.h"

namespace Game::Model {

class ITileGridView {
public:
    virtual ~ITileGridView() = default;

    /// Makes the tiles, which may take many frames, and then calls back once.
    virtual void Spawn(const HexSet& active, const HexSet& inactive, std::function<void()> callBack) = 0;
};

class IMasterPlanGridView {
public:
    virtual ~IMasterPlanGridView() = default;

    virtual void AddTile(Coordinates hex) = 0;
    virtual void RemoveTiles() = 0;
};

/// The popups that cover the whole screen.
class IPopups {
public:
    virtual ~IPopups() = default;

    /// At once, every time, and with a back-call that does nothing.
    virtual void ShowLoading() = 0;
    virtual void HideAll() = 0;
};

class ISideMenu {
public:
    virtual ~ISideMenu() = default;

    virtual void ShowSelectedFunction() = 0;
};

} // namespace Game::Model
