/*
 * Keeps the mission's money as bookings by round and sums them anew for each balance, so there is
 * no stored total to keep in step. A change of entities clears the ledger and opens rounds 0 and
 * 1. Revenue and costs are then booked into a round, until `GoToNextRound` adds the rent, closes
 * that round and opens the one after it.
 */
#include "simulation/economy/Budget.h"

#include "platform/Saturating.h"

namespace Game::Model {

using Platform::SaturatingAdd;

Budget::Budget(MissionEntities& missionEntities, BuildCollection& buildCollection,
    UnitProcessorCollection& unitProcessorCollection)
    : missionEntities(missionEntities)
    , buildCollection(buildCollection)
    , unitProcessorCollection(unitProcessorCollection)
    , entitiesChanged(
          missionEntities.CollectionChangedEvent.Subscribe([this] { MissionEntities_EntitiesReplacedEvent(); }))
{
}

void Budget::MissionEntities_EntitiesReplacedEvent()
{
    budgetPerRound.Clear();
    Open(0);
    budgetPerRound.At(0).Tranfer(TypeOfTranfer::StartBudget, missionEntities.Map().StartBudget());
    Open(1);
}

void Budget::AddBudget(TypeOfTranfer tranferType, Money amount)
{
    Book(RunningRound(), tranferType, amount);
}

void Budget::SetProductionRevenue(int round)
{
    Book(round, TypeOfTranfer::ProductionRevenue, unitProcessorCollection.GetProductionRevenue(round));
}

void Budget::GoToNextRound(int previousRound)
{
    // Only the last entry may be closed: the next one is opened at `previousRound + 1`, a key that
    // is already taken for an earlier round.
    if (previousRound != RunningRound())
        throw Platform::Error(QString("Round %1 is not the running round.").arg(previousRound));

    // Locked builds pay as well: their contract already runs.
    for (const BuildPtr& build : buildCollection.Values()) {
        if (const Entities::Function& function = build->Function(); function.HasContract())
            budgetPerRound.At(previousRound).Tranfer(TypeOfTranfer::FunctionRent, function.RentPerRound());
    }
    // Production revenue of 500 and rents booked as -20 and -30 raise 450 here. The round is still
    // open, so a listener that reads the balance gets it without the 500.
    BudgetChangedEvent.Raise(GetRevenue(previousRound));
    budgetPerRound.At(previousRound).SetDone();
    Open(previousRound + 1);
}

void Budget::Open(int round)
{
    // Rounds are opened in order from 0 without a gap, which lets `RunningRound` take the last key
    // from the count.
    budgetPerRound.Set(round, RoundBudget(round));
}

void Budget::Book(int round, TypeOfTranfer type, Money amount)
{
    budgetPerRound.At(round).Tranfer(type, amount);
    BudgetChangedEvent.Raise(amount);
}

Money Budget::CurrentBudget() const
{
    return GetBudget(RunningRound());
}

Money Budget::GetBudget(int round) const
{
    // A start budget of 1000 and a closed round 1 with revenue 200 and rent -50 make 1150 for
    // round 1.
    Money balance = 0;
    for (const RoundBudget& entry : budgetPerRound.Values()) {
        if (entry.Round() <= round)
            balance = SaturatingAdd(balance, entry.GetTotalRevenue());
    }
    return balance;
}

Money Budget::GetRevenueOfType(TypeOfTranfer type, int round) const
{
    return round > 0 ? budgetPerRound.At(round).GetRevenueOfType(type) : 0;
}

Money Budget::GetRevenue(int round) const
{
    const Money production = GetRevenueOfType(TypeOfTranfer::ProductionRevenue, round);
    return SaturatingAdd(production, GetRevenueOfType(TypeOfTranfer::FunctionRent, round));
}

} // namespace Game::Model
