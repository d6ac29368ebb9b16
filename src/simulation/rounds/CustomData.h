#pragma once

#include "simulation/rounds/Round.h"

namespace Game::Model {

/// The hook for adding a round's own data to the play log when it ends. No round has any.
class CustomData {
public:
    explicit CustomData(Round& round)
        : roundEnding(round.BeforeRoundEndedEvent.Subscribe([this] { SaveCustomData(); }))
    {
    }

    void SaveCustomData() {}

private:
    Platform::EventHandle roundEnding;
};

} // namespace Game::Model
