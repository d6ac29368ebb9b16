#pragma once

#include "mission_data/MissionDataService.h"
#include "mission_data/legacy/VersionDispatch.h"
#include "platform/Environment.h"
#include "platform/Resources.h"

namespace Testing {

namespace Entities = Game::Model::Entities;
using Entities::Cell;
using Game::Model::HexagonalGrid::Coordinates;

inline constexpr Corvane::Framework::SymanticVersion CurrentSchema = Game::Model::Legacy::FirstCurrentVersion;

/// 00000000-0000-0000-0000-0000000000nn, with the number in decimal digits.
Guid NumberedId(int number);

/// Makes a mission in code. An entity without an id gets the next `NumberedId`; the map has the first.
///
///     MissionBuilder mission({.size = 4, .amountDays = 3, .startBudget = 1000});
///     const auto coal = mission.AddUnit({.name = "Coal", .profitPerUnit = 5, .amount = {10, 10, 10}});
///     const auto burn = mission.AddProcess({.unitInputs = {{coal, 4}}});
///     const auto plant = mission.AddFunction({.group = mission.AddGroup({}), .contractType = ContractTypes::Once,
///         .productionProcess = burn, .capacityOfProductionProcess = 1});
///     mission.AddBuild(plant, {{0, 0}, {1, 0}});
///     mission.InstallInto(service);
class MissionBuilder {
public:
    explicit MissionBuilder(
        Entities::MapFields map = {.size = 4, .amountDays = 3, .startBudget = 1000, .revenueTarget = 1000});

    Cell<Entities::Unit> AddUnit(Entities::UnitFields fields);
    Cell<Entities::Group> AddGroup(Entities::GroupFields fields);
    Cell<Entities::ProductionProcess> AddProcess(Entities::ProductionProcessFields fields);
    Cell<Entities::Function> AddFunction(Entities::FunctionFields fields);
    Cell<Entities::Incident> AddIncident(Entities::IncidentFields fields);

    /// An open contract.
    Game::Model::States::Function::ContractPtr AddContract(const Cell<Entities::Function>& function);
    /// A build with a contract of its own, which is among the mission's unless the function has no contracts.
    Game::Model::States::Function::BuildPtr AddBuild(
        const Cell<Entities::Function>& function, Platform::OrderedSet<Coordinates> tiles);

    Game::Model::DataSerializeHelper::SerializeContainer Container() const;
    /// The mission file, of version `CurrentSchema`.
    QString Text() const { return Container().ToText(); }
    /// Installs these very cells, builds and contracts, where loading the `Text` would install copies.
    void InstallInto(Game::Model::MissionDataService& service) const { service.UpdateMissionCollections(Container()); }

private:
    template <class T, class Fields>
    Cell<T> Add(Fields fields);

    Entities::WrapperMap wrappers;
    std::vector<Game::Model::States::Function::BuildPtr> builds;
    std::vector<Game::Model::States::Function::ContractPtr> contracts;
};

/// What a scene holds of a mission, wired by hand.
struct MissionScene {
    explicit MissionScene(const QString& contentFolder = {})
        : resources(contentFolder)
    {
    }

    Platform::Resources resources;
    Platform::Random random;
    Game::Model::MissionEntities entities;
    Game::Model::States::Function::BuildCollection builds;
    Game::Model::States::Function::Contract::Factory contractFactory;
    Game::Model::States::Function::ContractCollection contracts{contractFactory, entities, builds};
    Game::Model::MissionDataService service{entities, builds, contracts, resources, random};
};

} // namespace Testing

namespace Game::Model::HexagonalGrid {

void PrintTo(Coordinates hex, std::ostream* out);

} // namespace Game::Model::HexagonalGrid
