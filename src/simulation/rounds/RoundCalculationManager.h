#pragma once

#include "platform/Container.h"
#include "simulation/rounds/Score.h"

namespace Game::Model {

/// Keeps locks, production, revenue, indicators and score in step with the board and the round. Scores depend on the
/// order in which it does so.
class RoundCalculationManager : public Platform::IInitializable {
public:
    RoundCalculationManager(Round& round, BuildCollection& buildCollection,
        UnitProcessorCollection& unitProcessorCollection, KeyPerformanceIndicators& keyPerformanceIndicators,
        Budget& budget, Score& score);

    /// Calculates the first round.
    void Initialize() override;

private:
    void Round_BeforeRoundEndedEvent();
    void Round_NextRoundEvent();
    void BuildCollection_BuildingChangeEvent(const Build& build);
    void BuildCollection_RemoveEvent();
    void LockAndCalculate();
    void Calculate();

    Round& round;
    BuildCollection& buildCollection;
    UnitProcessorCollection& unitProcessorCollection;
    KeyPerformanceIndicators& keyPerformanceIndicators;
    Budget& budget;
    Score& score;
    Platform::EventHandles subscriptions;
};

} // namespace Game::Model
