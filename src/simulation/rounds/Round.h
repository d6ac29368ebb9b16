#pragma once

#include "platform/Container.h"
#include "simulation/ModelTypes.h"

namespace Corvane::Framework {
class IGame;
class IMissionObjective;
class IPlayerMission;
} // namespace Corvane::Framework

namespace Game::Model {

/// The round counter. It also starts the loaded mission, and keeps the objective of the round running.
class Round : public Platform::IInitializable {
public:
    using IMissionObjective = Corvane::Framework::IMissionObjective;

    /// Without a game, no mission counts as loaded.
    Round(Corvane::Framework::IGame* game, MissionEntities& missionEntities);

    /// Starts the loaded mission and the objective of the first round, once the scene stands, so that a failure there
    /// leaves a scene from which the player can leave.
    void Initialize() override;

    /// Raised while `Current` is still the ending round. After the last round it is the only one.
    Platform::Event<> BeforeRoundEndedEvent;
    /// For the model.
    Platform::Event<> OnNextRoundEvent;
    /// For the views, once the new round is calculated.
    Platform::Event<> AfterNextRoundEvent;

    /// From 1, and one beyond `MaxRound` when the last round has ended.
    int Current() const { return current; }
    int MaxRound() const { return missionEntities.Map().AmountDays(); }
    /// Null when no mission is played, or when it has no objective.
    const std::shared_ptr<IMissionObjective>& CurrentObjective() const { return currentObjective; }

    void GoToNextRound();

private:
    std::shared_ptr<Corvane::Framework::IPlayerMission> LoadedMission() const;
    void EnterObjectiveOfRound(Corvane::Framework::IPlayerMission& mission);

    int current = 1;
    std::shared_ptr<IMissionObjective> currentObjective;
    MissionEntities& missionEntities;
    Corvane::Framework::IGame* game;
};

} // namespace Game::Model
