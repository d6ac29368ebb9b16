#pragma once

#include "simulation/economy/UnitProcessor.h"
#include "simulation/rounds/Round.h"

#include <map>

namespace Game::Model::States::Function {

/// The production of every round that was calculated: its runs, and the market that they left.
class UnitProcessorCollection {
public:
    using UnitAmount = UnitProcessor::UnitAmount;
    using Market = UnitProcessor::Market;

    /// What the questions about a single unit below answer of it in one round.
    struct UnitFigures {
        std::shared_ptr<const Entities::Unit> unit;
        double marketInputs;
        double outputs;
        double maxCapacityOnActiveBuilds;
    };

    UnitProcessorCollection(UnitProcessor::Factory& unitsProcessedFactory, MissionEntities& missionEntities,
        BuildCollection& buildCollection, Round& round);

    /// Makes the runs and the market of that round afresh, from the builds as they stand.
    void Calculate(int roundIndex);

    /// The market before production, without the incidents of rounds after `currentRound`. It is all zeros outside the
    /// mission's rounds.
    Market GetMarketInputs(int roundIndex, int currentRound) const;
    /// Both keep the incidents of coming rounds hidden.
    double GetMarketInputs(const Entities::Unit& unit, int roundIndex) const;
    double GetIncidentDemand(const Entities::Unit& unit, int roundIndex) const;
    /// What production left of the unit.
    double GetCalculatedMarketOutput(const Entities::Unit& unit, int roundIndex) const;
    /// What production left, an entry for each unit; empty for a round that was not calculated.
    Market GetCalculatedMarket(int roundIndex) const;
    /// The figures of every unit, in the mission's order, at the cost of one question: views that list the units ask
    /// this, so that they take no longer than the units and the runs.
    std::vector<UnitFigures> GetUnitFigures(int roundIndex) const;

    // For a coming round of which nothing is known, these answer with the nearest round before it, back to the current.

    /// What the runs took.
    double GetCapacity(const Entities::Unit& unit, int roundIndex) const;
    /// What they would take in full production.
    double GetMaxCapacity(const Entities::Unit& unit, int roundIndex) const;
    double GetMaxCapacityOnActiveBuilds(const Entities::Unit& unit, int roundIndex) const;
    double GetOutputs(const Entities::Unit& unit, int roundIndex) const;
    std::vector<UnitAmount> GetInputCapacity(const Build& build, int roundIndex) const;
    std::vector<UnitAmount> GetOutputCapacity(const Build& build, int roundIndex) const;
    std::vector<UnitAmount> GetOutputs(const Build& build, int roundIndex) const;

    // These answer 0 for a round without runs.

    double GetProductionValue(const Build& build, int roundIndex) const;
    /// Of the runs that are not locked.
    double GetAverageProductionValue(int roundIndex) const;
    /// Revenue is earned on what a run takes in.
    Money GetProductionRevenue(const Build& build, int roundIndex) const;
    Money GetProductionRevenue(int roundIndex) const;

private:
    std::span<const UnitProcessor> RunsOf(int roundIndex) const;
    /// A build has at most one run in a round.
    const UnitProcessor* RunOf(const Build& build, int roundIndex) const;
    const UnitProcessor* LatestRunOf(const Build& build, int roundIndex) const;
    using UnitTotals = std::unordered_map<Guid, double, Platform::Detail::Hash>;

    /// By unit, what the runs of the round gave or took; a unit that none of them names has no entry.
    UnitTotals SumsOf(int roundIndex, const auto& amountsOf) const;
    UnitTotals LatestSums(int roundIndex, const auto& amountsOf) const;
    double LatestSum(const Entities::Unit& unit, int roundIndex, const auto& amountsOf) const;
    auto Latest(int roundIndex, const auto& answerFor) const;

    std::map<int, std::vector<UnitProcessor>> unitProcessors;
    std::map<int, Market> calculatedMarktPerRound;
    UnitProcessor::Factory& unitsProcessedFactory;
    MissionEntities& missionEntities;
    BuildCollection& buildCollection;
    Round& round;
};

} // namespace Game::Model::States::Function

namespace Game::Model {

using States::Function::UnitProcessor;
using States::Function::UnitProcessorCollection;

} // namespace Game::Model
