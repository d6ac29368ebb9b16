#pragma once

#include "platform/Event.h"

namespace Game::Model {

/// Where the board reports what the pointer does over open water.
class WaterPointEvents {
public:
    Platform::Event<> OnPointDownEvent;
    Platform::Event<> OnPointEnterEvent;
    Platform::Event<> OnPointExitEvent;
    Platform::Event<> OnPointUpEvent;

    void OnPointDown() { OnPointDownEvent.Raise(); }
    void OnPointEnter() { OnPointEnterEvent.Raise(); }
    void OnPointExit() { OnPointExitEvent.Raise(); }
    void OnPointUp() { OnPointUpEvent.Raise(); }
};

} // namespace Game::Model
