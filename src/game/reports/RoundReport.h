#pragma once

#include "simulation/economy/Budget.h"
#include "simulation/economy/UnitProcessorCollection.h"
#include "simulation/rounds/KeyPerformanceIndicators.h"
#include "simulation/rounds/Round.h"

namespace Game {

/// The figures of the round just played, for the dashboard's fields and for its text. There must be such a round.
/// Texts are in the game's markup.
class RoundReport {
public:
    using KPI = Model::KPIHelper::KPI;

    enum class MoneyType {
        StartOfRound,
        DevelopmentCost,
        DemolishCost,
        UnitRevenue,
        RentRevenue,
        RoundResult,
        NewBudget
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

    RoundReport(Model::Budget& budget, Model::Round& round, Model::UnitProcessorCollection& unitProcessorCollection,
        Model::MissionEntities& missionEntities, Model::KeyPerformanceIndicators& keyPerformanceIndicators);

    int Played() const { return round.Current() - 1; }

    /// The lines of the budget in order, each with its caption.
    std::vector<std::pair<QString, QString>> MoneyLines() const;
    QString RevenueWithMax(int roundIndex) const;
    double Indicator(KPI kpi, int roundIndex) const { return keyPerformanceIndicators.GetAmount(kpi, roundIndex); }
    std::vector<UnitBalance> Balances() const;

    /// All of it as one text.
    QString Text() const;

private:
    Model::Money AmountOf(MoneyType moneyType) const;
    QString BudgetSection() const;
    QString CapacitySection() const;
    QString IndicatorRows(KPI kpi, const QString& subject) const;

    Model::Budget& budget;
    Model::Round& round;
    Model::UnitProcessorCollection& unitProcessorCollection;
    Model::MissionEntities& missionEntities;
    Model::KeyPerformanceIndicators& keyPerformanceIndicators;
};

} // namespace Game
