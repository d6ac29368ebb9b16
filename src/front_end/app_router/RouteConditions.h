/*
 * Conditions that raise Trigger once what they wait for holds. The player conditions look at the
 * game afresh on each call of Evaluate and keep no state of their own, whereas the mission
 * condition ignores Evaluate and raises from its event subscription.
 */
#pragma once

#include "front_end/routing/Route.h"
#include "players/IGame.h"

namespace Corvane::Framework::Controllers::Conditions {

enum class PlayerState { Absent, WithGroup, WithoutGroup };

/// Fires while the game runs and its player is in that state.
template <PlayerState state>
class PlayerIs : public IRouteCondition {
public:
    explicit PlayerIs(const IGame& game)
        : game(game)
    {
    }

    void Evaluate() override
    {
        if (game.IsRunning() && CurrentState() == state)
            Trigger.Raise();
    }

private:
    PlayerState CurrentState() const
    {
        // Asked first, because the group below is read through the active player.
        if (!game.IsPlayerActive())
            return PlayerState::Absent;
        return game.ActivePlayer()->Group().IsSet() ? PlayerState::WithGroup : PlayerState::WithoutGroup;
    }

    const IGame& game;
};

using NoActivePlayer = PlayerIs<PlayerState::Absent>;
using ActivePlayerWithGroup = PlayerIs<PlayerState::WithGroup>;
using ActivePlayerWithoutGroup = PlayerIs<PlayerState::WithoutGroup>;

/// Fires at the moment its mission is loaded.
class MissionIsLoaded : public IRouteCondition {
public:
    // The id is copied into the handler, so the mission reference is used only during
    // construction.
    explicit MissionIsLoaded(const IReadonlyMission& mission)
        : loaded(EventAggregator::Subscribe<AggregateEvents::MissionLoaded>([this, id = mission.Id()](auto& message) {
            // The event comes for any mission, so the id picks out this one.
            if (message.Mission.Id() == id)
                Trigger.Raise();
        }))
    {
    }

    void Evaluate() override {}

private:
    Platform::EventHandle loaded;
};

} // namespace Corvane::Framework::Controllers::Conditions
