#pragma once

#include "simulation/ModelTypes.h"

namespace Game::Model {

/// The bookings of one round. Costs are negative.
class RoundBudget {
public:
    enum class TypeOfTranfer { StartBudget, ProductionRevenue, FunctionPreparation, FunctionRemove, FunctionRent };

    class BudgetTransfer {
    public:
        BudgetTransfer(TypeOfTranfer type, Money amount);

        TypeOfTranfer Type() const { return type; }
        Money Amount() const { return amount; }
        /// Only production revenue can be revised.
        void SetAmount(Money revised);

    private:
        TypeOfTranfer type;
        Money amount;
    };

    explicit RoundBudget(int round);

    int Round() const { return round; }

    /// Production revenue replaces what was booked as such before; everything else adds up.
    void Tranfer(TypeOfTranfer type, Money amount);
    Money GetRevenueOfType(TypeOfTranfer type) const;
    /// Production revenue counts only once the round is done.
    Money GetTotalRevenue() const;
    void SetDone() { isDone = true; }

private:
    std::vector<BudgetTransfer> transfers;
    int round;
    bool isDone = false;
};

} // namespace Game::Model
