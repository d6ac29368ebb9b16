#pragma once

#include "simulation/economy/Budget.h"
#include "simulation/economy/UnitProcessorCollection.h"
#include "simulation/rounds/KeyPerformanceIndicators.h"
#include "simulation/rounds/Round.h"

namespace Game {

/// The figures of the round just played, line by line, for both the overview and the full report. There must be
/// such a round. Texts are in the game's markup.
class RoundReport {
public:
    using KPI = Model::KPIHelper::KPI;

    /// The same figure for the round just played and for the one before it.
    template <typename Figure>
    struct RoundPair {
        Figure oneRoundAgo;
        Figure twoRoundsAgo;
    };

    /// A line of the budget. The two pages group the lines differently: the full report sets the round's result
    /// apart from the revenues it sums, the overview keeps it with them and rules off the new budget instead.
    struct MoneyLine {
        /// Which line it is, whatever its place: "startOfRound", "development", "demolish", "unitRevenue",
        /// "rentRevenue", "roundResult" or "newBudget".
        QString key;
        QString caption;
        QString amount;
        /// A balance or a sum rather than a single booking.
        bool isTotal = false;
        /// The full report leaves a blank line before it.
        bool setApart = false;
        /// The overview draws a rule before it.
        bool ruled = false;
    };

    /// People, Profit or Planet.
    struct IndicatorLine {
        KPI kpi;
        /// What the full report says of it, after "Current" or "Previous round".
        QString subject;
        /// What the overview says of it.
        QString caption;
        RoundPair<double> amount;
        /// The revenue against its target, for Profit only; empty otherwise.
        RoundPair<QString> revenue;
    };

    /// What there was of a unit, and what the port could have taken.
    struct UnitBalance {
        /// In percent of the supply: infinite without supply, and not a number if there is no capacity either.
        double Mismatch() const { return std::abs(supply - capacity) / supply * 100; }
        /// The same, but 100 without supply, and 0 if there is no capacity either.
        double Percentage() const { return supply != 0 ? Mismatch() : capacity != 0 ? 100 : 0; }
        bool HasCapacityLeft() const { return supply == 0 || (capacity != 0 && capacity > supply); }

        std::shared_ptr<const Model::Entities::Unit> unit;
        double supply;
        double capacity;
    };

    static constexpr auto BudgetTitle = "Budget";
    /// Under this title the full report lists every unit in store order, the overview only the five units flagged
    /// for it that are furthest out of balance, worst first.
    static constexpr auto CapacityTitle = "Top 5 capacity issues";

    RoundReport(Model::Budget& budget, Model::Round& round, Model::UnitProcessorCollection& unitProcessorCollection,
        Model::MissionEntities& missionEntities, Model::KeyPerformanceIndicators& keyPerformanceIndicators);

    int Played() const { return round.Current() - 1; }

    std::vector<MoneyLine> MoneyLines() const;
    std::vector<IndicatorLine> IndicatorLines() const;
    /// Every unit, in store order.
    std::vector<UnitBalance> Balances() const;

    /// All of it as one text.
    QString Text(const std::vector<UnitBalance>& balances) const;

private:
    QString RevenueWithMax(int roundIndex) const;

    Model::Budget& budget;
    Model::Round& round;
    Model::UnitProcessorCollection& unitProcessorCollection;
    Model::MissionEntities& missionEntities;
    Model::KeyPerformanceIndicators& keyPerformanceIndicators;
};

} // namespace Game
