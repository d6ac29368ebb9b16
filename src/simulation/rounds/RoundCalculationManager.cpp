#include "simulation/rounds/RoundCalculationManager.h"

namespace Game::Model {

RoundCalculationManager::RoundCalculationManager(Round& round, BuildCollection& buildCollection,
    UnitProcessorCollection& unitProcessorCollection, KeyPerformanceIndicators& keyPerformanceIndicators,
    Budget& budget, Score& score)
    : round(round)
    , buildCollection(buildCollection)
    , unitProcessorCollection(unitProcessorCollection)
    , keyPerformanceIndicators(keyPerformanceIndicators)
    , budget(budget)
    , score(score)
{
    subscriptions += round.BeforeRoundEndedEvent.Subscribe([this] { Round_BeforeRoundEndedEvent(); });
    subscriptions += round.OnNextRoundEvent.Subscribe([this] { Round_NextRoundEvent(); });
    subscriptions += buildCollection.BuildingChangeEvent.Subscribe(
        [this](const BuildPtr& build) { BuildCollection_BuildingChangeEvent(*build); });
    subscriptions += buildCollection.RemoveEvent.Subscribe([this](const BuildPtr&) { BuildCollection_RemoveEvent(); });
}

void RoundCalculationManager::Initialize()
{
    LockAndCalculate();
}

/// The ending round keeps the score and the production revenue that the player last saw. Its indicators are worked out
/// once more, and so include the rent.
void RoundCalculationManager::Round_BeforeRoundEndedEvent()
{
    score.SetScore(round.Current());
    buildCollection.LockBuilds();
    unitProcessorCollection.Calculate(round.Current());
    budget.GoToNextRound(round.Current());
    keyPerformanceIndicators.Calculate(round.Current());
}

void RoundCalculationManager::Round_NextRoundEvent()
{
    buildCollection.UnlockOrLockBuilds();
    Calculate();
}

void RoundCalculationManager::BuildCollection_BuildingChangeEvent(const Build& build)
{
    if (!build.IsBuilding())
        LockAndCalculate();
}

void RoundCalculationManager::BuildCollection_RemoveEvent()
{
    LockAndCalculate();
}

/// Within a round a build can be locked, but never unlocked.
void RoundCalculationManager::LockAndCalculate()
{
    buildCollection.LockBuilds();
    Calculate();
}

void RoundCalculationManager::Calculate()
{
    unitProcessorCollection.Calculate(round.Current());
    budget.SetProductionRevenue(round.Current());
    keyPerformanceIndicators.Calculate(round.Current());
    score.SetScore(round.Current());
}

} // namespace Game::Model
