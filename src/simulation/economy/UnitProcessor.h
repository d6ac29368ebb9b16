#pragma once

#include "simulation/ModelTypes.h"

#include <span>

namespace Game::Model::States::Function {

/// The production run of one build in one round. Each step takes a hundredth of the function's inputs from the market
/// and puts a hundredth of its outputs there.
///
/// Stored scores depend on every rounding here. There is no tolerance, so a supply that is exactly enough often ends
/// a step short.
class UnitProcessor {
public:
    struct UnitAmount {
        std::shared_ptr<const Entities::Unit> Unit;
        double Amount = 0;
    };
    /// An entry for each unit of the mission.
    using Market = std::vector<UnitAmount>;
    /// Where each unit stands in a market.
    using Positions = std::unordered_map<Guid, std::size_t, Platform::Detail::Hash>;

    struct Factory {
        UnitProcessor Create(BuildPtr build, int maxSteps, int round, bool isLocked) const
        {
            return {std::move(build), maxSteps, round, isLocked};
        }
    };

    UnitProcessor(BuildPtr build, int maxSteps, int round, bool isLocked);

    const BuildPtr& Build() const { return build; }
    int Step() const { return step; }
    int MaxSteps() const { return maxSteps; }
    int Round() const { return round; }
    bool IsLocked() const { return isLocked; }

    /// How far the run got, from 0 to 100.
    double ProductionValue() const { return std::min(static_cast<double>(step) / maxSteps * 100.0, 100.0); }
    /// What was taken and given so far, by unit. Both are empty before the first step.
    std::span<const UnitAmount> Inputs() const { return SoFar(inputs); }
    std::span<const UnitAmount> Outputs() const { return SoFar(outputs); }
    std::vector<UnitAmount> InputsWhenProdValueIsFull() const;

    /// Tells the run where its units stand, which it would otherwise search the market for, one by one.
    void Locate(const Positions& positions) const;

    bool HasStepsLeft() const { return !isLocked && step < maxSteps; }
    /// Whether the market holds what a step takes of each unit, over all the rows that name it.
    bool HasMarktEnoughUnitsForStep(const Market& currentMarkt) const;
    /// Takes a step if it can. Returns whether it did.
    bool ProcessUnitStep(Market& currentMarkt);

private:
    /// One input or output of the function. A process may name a unit more than once.
    struct Flow {
        std::shared_ptr<const Entities::Unit> unit;
        double perStep;
        std::size_t total; ///< Where its unit stands in `totals`.
        mutable std::size_t lastPosition = 0; ///< Where its unit stood in the market.

        std::size_t PositionIn(const Market& market) const;
    };

    struct Flows {
        explicit Flows(const std::vector<Entities::UnitAmount>& amounts);

        std::vector<Flow> each;
        std::vector<UnitAmount> totals;
        bool namesAUnitTwice = false;
    };

    std::span<const UnitAmount> SoFar(const Flows& flows) const
    {
        return step > 0 ? flows.totals : std::span<const UnitAmount>();
    }

    BuildPtr build;
    Flows inputs;
    Flows outputs;
    int step = 0;
    int maxSteps;
    int round;
    bool isLocked;
};

/// Of each unit, its first entry.
UnitProcessor::Positions PositionsIn(std::span<const UnitProcessor::UnitAmount> entries);
/// The position of the first entry of the unit, or the number of entries.
std::size_t PositionOf(const Entities::Unit& unit, std::span<const UnitProcessor::UnitAmount> entries);
/// The amount of the unit's first entry, or 0. A market lists the units in the mission's order, so a walk over them
/// finds each at once where it expects it, at `expected`.
double AmountOf(const Entities::Unit& unit, std::span<const UnitProcessor::UnitAmount> entries, std::size_t expected);

} // namespace Game::Model::States::Function
