#pragma once

#include "simulation/ModelTypes.h"

namespace Game::Model {

/// Where the board's view reports what the pointer does, so that the tools need not know the view.
class TilePointerEvents {
public:
    Platform::Event<Coordinates> OnTileDownEvent;
    Platform::Event<Coordinates> OnTileEnterEvent;
    Platform::Event<Coordinates> OnTileExitEvent;
    Platform::Event<Coordinates> OnTileUpEvent;

    void OnTileDown(Coordinates coordinates) { OnTileDownEvent.Raise(coordinates); }
    void OnTileEnter(Coordinates coordinates) { OnTileEnterEvent.Raise(coordinates); }
    void OnTileExit(Coordinates coordinates) { OnTileExitEvent.Raise(coordinates); }
    void OnTileUp(Coordinates coordinates) { OnTileUpEvent.Raise(coordinates); }
};

/// Turns presses and drags into strokes: `paint` is called for the hex that is pressed, and for every hex that the
/// pointer enters until it is released.
class PointerStroke {
public:
    PointerStroke(const TilePointerEvents& pointer, const std::function<void(Coordinates)>& paint)
    {
        subscriptions += pointer.OnTileDownEvent.Subscribe([this, paint](Coordinates hex) {
            isMouseDown = true;
            paint(hex);
        });
        subscriptions += pointer.OnTileUpEvent.Subscribe([this](Coordinates) { isMouseDown = false; });
        subscriptions += pointer.OnTileEnterEvent.Subscribe([this, paint](Coordinates hex) {
            if (isMouseDown)
                paint(hex);
        });
    }
    PointerStroke(PointerStroke&&) = delete;

private:
    bool isMouseDown = false;
    Platform::EventHandles subscriptions;
};

} // namespace Game::Model
