#pragma once

#include "framework/console/CommandService.h"
#include "framework/events/AggregateEvents.h"
#include "simulation/economy/Budget.h"

namespace Game {

/// The game scene's console commands, which are on offer until the mission ends or the scene goes.
class GameCommand : public Corvane::Framework::Console::ICommandClass {
public:
    /// The console is optional.
    GameCommand(Corvane::Framework::Console::CommandService* console, Model::Budget& budget);
    ~GameCommand() override;

    std::vector<Corvane::Framework::Console::CommandAttribute> Commands() override;
    QString AddMoney(int amount);

private:
    void Withdraw();

    Corvane::Framework::Console::CommandService* console;
    Model::Budget& budget;
    Platform::EventHandle missionEnded;
};

} // namespace Game
