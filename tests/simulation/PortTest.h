#pragma once

#include "simulation/rounds/Score.h"
#include "simulation/tools/BuildingFunction.h"
#include "support/HeadlessPort.h"
#include "support/Testing.h"

namespace Testing {

using namespace Game::Model;
using Entities::ContractTypes;
using Amounts = Platform::Array<Entities::UnitAmount>;

/// A mission of three rounds, to which a test adds what it needs before it begins play.
struct PortTest : testing::Test {
    /// A function of one tile in the group `heavy`, offered any number of times, unless the fields say otherwise.
    Cell<Entities::Function> AddFunction(Entities::FunctionFields fields = {})
    {
        fields.tileSize = std::max(fields.tileSize, 1);
        fields.group = fields.group ? fields.group : heavy;
        if (fields.contractType == ContractTypes::No)
            fields.contractType = ContractTypes::Multiple;
        return mission.AddFunction(fields);
    }

    Cell<Entities::Function> AddProducer(Amounts inputs, Amounts outputs, Entities::FunctionFields fields = {})
    {
        fields.productionProcess = mission.AddProcess({.unitInputs = inputs, .unitOutputs = outputs});
        fields.capacityOfProductionProcess = 1;
        return AddFunction(fields);
    }

    /// A unit with the same supply in every round.
    Cell<Entities::Unit> AddUnit(std::int64_t supply, Entities::UnitFields fields = {})
    {
        fields.amount = {supply, supply, supply};
        return mission.AddUnit(fields);
    }

    MissionBuilder mission{{.size = 4, .amountDays = 3, .startBudget = 1000, .revenueTarget = 2000}};
    Cell<Entities::Group> heavy = mission.AddGroup({.name = "heavy"});
    Cell<Entities::Group> trade = mission.AddGroup({.name = "trade"});
    Cell<Entities::Group> nature = mission.AddGroup({.name = "nature"});
    Cell<Entities::Function> dunes = mission.AddFunction({.group = nature, .contractType = ContractTypes::No});

    HeadlessPort port;
    BuildCollection& builds = port.Get<BuildCollection>();
    ContractCollection& contracts = port.Get<ContractCollection>();
    BuildingFunction& tool = port.Get<BuildingFunction>();
    Budget& budget = port.Get<Budget>();
    Round& round = port.Get<Round>();
    QStringList heard;
    Platform::EventHandles listening;

    /// Notes the name in `heard` whenever the event is raised.
    template <class... Args>
    void Listen(const Platform::Event<Args...>& event, const QString& name)
    {
        listening += event.Subscribe([this, name](Args...) { heard.append(name); });
    }
};

} // namespace Testing
