#include "game/scene/GameCommand.h"

namespace Game {

using namespace Corvane::Framework;

GameCommand::GameCommand(Console::CommandService* console, Model::Budget& budget)
    : console(console)
    , budget(budget)
    , missionEnded(EventAggregator::Subscribe<AggregateEvents::MissionEnded>([this](const auto&) { Withdraw(); }))
{
    if (console)
        console->AddCommandClass(*this);
}

GameCommand::~GameCommand()
{
    Withdraw();
}

std::vector<Console::CommandAttribute> GameCommand::Commands()
{
    return {{"AddMoney", "Add money", {"amount"}, [this](int amount) { return AddMoney(amount); }}};
}

QString GameCommand::AddMoney(int amount)
{
    // Booked like a refund: that counts at once, shows in the dashboard, and is no revenue for the Profit indicator.
    budget.AddBudget(Model::Budget::TypeOfTranfer::FunctionPreparation, amount);
    return QString("We have added %1 to the balance. Current balance is %2.").arg(amount).arg(budget.CurrentBudget());
}

void GameCommand::Withdraw()
{
    if (Console::CommandService* offering = std::exchange(console, nullptr))
        offering->RemoveCommandClass(*this);
    missionEnded.Dispose();
}

} // namespace Game
