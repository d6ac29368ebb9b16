#pragma once

#include "simulation/economy/RoundBudget.h"
#include "simulation/economy/UnitProcessorCollection.h"

namespace Game::Model {

/// The ledger of the mission. Round 0 holds the start budget and the last entry is the running round. It starts afresh
/// at every change of the mission's entities, so it must exist before they are loaded.
class Budget {
public:
    using TypeOfTranfer = RoundBudget::TypeOfTranfer;

    Budget(MissionEntities& missionEntities, BuildCollection& buildCollection,
        UnitProcessorCollection& unitProcessorCollection);

    /// The amount that was booked.
    Platform::Event<Money> BudgetChangedEvent;

    /// Books into the running round.
    void AddBudget(TypeOfTranfer tranferType, Money amount);
    void SetProductionRevenue(int round);
    /// Books the rent, closes the round and opens the next.
    void GoToNextRound(int previousRound);

    ReadOnlyDictionary<int, RoundBudget> BudgetPerRound() const { return ExtensionMethods::AsReadOnly(budgetPerRound); }

    /// Balances leave out the production revenue of the running round.
    Money CurrentBudget() const;
    Money GetBudget(int round) const;
    Money GetStartOfRoundBudget(int round) const { return GetBudget(round - 1); }

    /// These are 0 before round 1, and fail for a round that has not begun.
    Money GetRevenueOfType(TypeOfTranfer type, int round) const;
    /// Production revenue and rent.
    Money GetRevenue(int round) const;
    Money GetRoundTransitionRevenue(int round) const { return GetRevenue(round); }

private:
    void MissionEntities_EntitiesReplacedEvent();
    void Open(int round);
    void Book(int round, TypeOfTranfer type, Money amount);
    int RunningRound() const { return budgetPerRound.Count() - 1; }

    Platform::OrderedMap<int, RoundBudget> budgetPerRound;
    MissionEntities& missionEntities;
    BuildCollection& buildCollection;
    UnitProcessorCollection& unitProcessorCollection;
    Platform::EventHandle entitiesChanged;
};

} // namespace Game::Model
