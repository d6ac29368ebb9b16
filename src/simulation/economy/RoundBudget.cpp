/*
 * Holds one round's bookings as a list and gets its totals by adding up the entries whose type
 * counts. Bookings get an entry each, except that production revenue has at most one, which a
 * later booking overwrites.
 */
#include "simulation/economy/RoundBudget.h"

#include "platform/Saturating.h"

namespace Game::Model {
namespace {

Money Sum(const std::vector<RoundBudget::BudgetTransfer>& transfers, const auto& counts)
{
    Money sum = 0;
    for (const RoundBudget::BudgetTransfer& transfer : transfers) {
        if (counts(transfer.Type()))
            sum = Platform::SaturatingAdd(sum, transfer.Amount());
    }
    return sum;
}

} // namespace

RoundBudget::BudgetTransfer::BudgetTransfer(TypeOfTranfer type, Money amount)
    : type(type)
    , amount(amount)
{
}

void RoundBudget::BudgetTransfer::SetAmount(Money revised)
{
    if (type != TypeOfTranfer::ProductionRevenue)
        throw Platform::Error("NOPE!");
    amount = revised;
}

RoundBudget::RoundBudget(int round)
    : round(round)
{
}

void RoundBudget::Tranfer(TypeOfTranfer type, Money amount)
{
    if (type == TypeOfTranfer::ProductionRevenue) {
        // Revenue booked as 300 and then as 250 leaves 250, not 550, so a round can be booked
        // again after a new calculation.
        if (const auto booked = std::ranges::find(transfers, type, &BudgetTransfer::Type); booked != transfers.end()) {
            booked->SetAmount(amount);
            return;
        }
    }
    transfers.emplace_back(type, amount);
}

Money RoundBudget::GetRevenueOfType(TypeOfTranfer type) const
{
    return Sum(transfers, [&](TypeOfTranfer booked) { return booked == type; });
}

Money RoundBudget::GetTotalRevenue() const
{
    // With revenue of 200 and rent of -50, this is -50 while the round runs and 150 once it is
    // done.
    return Sum(transfers, [&](TypeOfTranfer booked) { return isDone || booked != TypeOfTranfer::ProductionRevenue; });
}

} // namespace Game::Model
