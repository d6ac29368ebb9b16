#pragma once

#include "simulation/economy/Budget.h"
#include "simulation/rounds/KPIHelper.h"

namespace Game::Model {

/// People (how busy the running functions are), Profit (revenue against the target) and Planet (how little harmful
/// cargo is left over), for every round that was calculated.
class KeyPerformanceIndicators {
public:
    struct KeyPerformanceIndicator {
        /// Limits the amount to 0 … 100. What is not a number becomes 0.
        KeyPerformanceIndicator(int round, double amount);

        int Round;
        double Amount;
    };

    KeyPerformanceIndicators(
        MissionEntities& missionEntities, UnitProcessorCollection& unitProcessorCollection, Budget& budget);

    void Calculate(int round);
    /// Of that round or else the latest before it; 0 when there is none.
    double GetAmount(KPIHelper::KPI kPI, int round) const;

private:
    double Profit(int round) const;
    double Planet(int round) const;
    void Store(KPIHelper::KPI kpi, int round, double amount);

    std::map<KPIHelper::KPI, std::map<int, KeyPerformanceIndicator>> perRound;
    MissionEntities& missionEntities;
    UnitProcessorCollection& unitProcessorCollection;
    Budget& budget;
};

} // namespace Game::Model
