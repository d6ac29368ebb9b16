#pragma once

#include "platform/Event.h"

#include <utility>

namespace Game::Model {

/// The mode of a board scene, which decides what the tools may do.
class GameState {
public:
    enum class State { MapEditor, Intro, MasterPlan, Game, Other };

    explicit GameState(State state)
        : state(state)
    {
    }

    /// The old mode and the new one.
    Platform::Event<State, State> ChangedEvent;

    State CurrentState() const { return state; }

    void Set(State newState)
    {
        if (newState != state)
            ChangedEvent.Raise(std::exchange(state, newState), newState);
    }

private:
    State state;
};

} // namespace Game::Model
