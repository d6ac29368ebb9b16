/*
 * Backs the editor's contract controls: placing functions without a contract, opening or dropping
 * contracts, the chips that list them, and the panel of the current construction. Changes go into
 * the shared entity, contract and build collections, whose events then refresh the dropdown and
 * the chips. A press on a chip starts its construction in BuildingFunction, whose events drive the
 * panel.
 */
#include "editor/chrome/Contracts.h"

#include "editor/panels/EntityInput.h"
#include "game/board/Colors.h"
#include "platform/Log.h"

namespace Game::MapEditor {

using Model::BuildPtr;
using Model::ContractPtr;
using Model::Entities::Function;
using Model::States::Function::Contract;
using Platform::Guarded;

AddNonContractFunctions::AddNonContractFunctions(Model::TilePointerEvents& tilePointerEvents,
    Model::BuildCollection& buildCollection, Model::MissionEntities& missionEntities)
    : buildCollection(buildCollection)
    , missionEntities(missionEntities)
    , tilePressed(tilePointerEvents.OnTileDownEvent.Subscribe([this](Model::Coordinates hex) { Toggle(hex); }))
{
}

// Passing no function ends the tool and raises StopEvent, even if none was selected. Going
// straight from one function to another raises nothing.
void AddNonContractFunctions::Select(std::optional<Function> function)
{
    selectedFunction = std::move(function);
    if (!selectedFunction)
        StopEvent.Raise();
}

void AddNonContractFunctions::Toggle(Model::Coordinates hex)
{
    if (!selectedFunction)
        return;
    // The first press on a function creates its build, around a contract that is not added to the
    // mission's contracts. Later presses find that build again, so a second press on the same tile
    // takes it back.
    if (!buildCollection.Contains(*selectedFunction)) {
        const auto contract = std::make_shared<Contract>(missionEntities.GetEntityWrapper(*selectedFunction));
        buildCollection.Add(std::make_shared<Model::Build>(contract));
    }
    const BuildPtr build = buildCollection.GetBuild(*selectedFunction);
    if (build->ContainsInAssigned(hex))
        build->RemoveFromAssigned(hex);
    else
        build->Assign(hex);
}

} // namespace Game::MapEditor

namespace Game::MapEditor::Interface {
namespace {

// The order of the tests matters. The neighbour hint comes first because it holds with or without
// a contract, and functions without one leave before their size is compared. With a contract and a
// size of 3, 2 tiles ask for more, 4 ask to take some back, and 3 are complete.
QString AdviceFor(const Model::Build& build)
{
    const Function& function = build.Function();
    const int tiles = build.Assigned().Count();
    if (tiles == 0 && !function.Fields().requiredNeighbors.empty())
        return "Begin next to one of its required neighbours. If none stands yet, cancel and place that first.";
    if (!function.HasContract())
        return "Press or drag over any tiles, on the quay or in the water. Press a tile again to take it back.";
    if (tiles < function.TileSize())
        return "Press or drag over quay tiles that touch each other, until it has all its tiles.";
    if (tiles > function.TileSize())
        return "It has more tiles than its size allows. Press some to take them back.";
    return "It has all its tiles. Press one to take it back.";
}

} // namespace

AddContract::AddContract(Model::MissionEntities& missionEntities, Model::ContractCollection& contractCollection,
    Model::BuildCollection& buildCollection)
    : missionEntities(missionEntities)
    , contractCollection(contractCollection)
    , buildCollection(buildCollection)
    , storeChanged(missionEntities.CollectionChangedEvent.Subscribe([this] { Refresh(); }))
{
}

// The options are built from the filtered list in the same order, so the dropdown's value can
// serve as an index into functionIndex. Filtering only one of the two would select the wrong
// function.
void AddContract::Refresh()
{
    functionIndex = missionEntities.Functions();
    std::erase_if(functionIndex, [](const auto& function) { return !function->HasContract(); });

    QStringList options;
    for (const auto& function : functionIndex)
        options << OptionText(function->FontAwesomeIcon(), function->Name());
    dropdownFunctions.SetOptions(options);
}

void AddContract::AddNewContract(bool withContract)
{
    Guarded([&] {
        if (!dropdownFunctions.IsInputValid())
            return;
        // Takes its own copy of the list element, because a Refresh set off by the calls below
        // reassigns functionIndex.
        const auto function = functionIndex.at(dropdownFunctions.Value());
        if (withContract)
            contractCollection.New(*function);
        else
            DropContractsOf(*function);
        // Reached only when the work above succeeds; an exception leaves the choice in place.
        dropdownFunctions.ClearInput();
    });
}

// Builds and contracts go first, while the function still counts as one with a contract. The
// entity is then replaced by a new one made from changed fields, not edited in place.
void AddContract::DropContractsOf(const Function& function)
{
    RemoveBuildsAndContracts(function, buildCollection, contractCollection);
    Model::Entities::FunctionFields fields = function.Fields();
    fields.contractType = Model::Entities::ContractTypes::No;
    missionEntities.ReplaceEntity(Function(fields));
}

QColor ContractFunction::Tint() const
{
    return ToColor(contract->Function().Color());
}

ChipList::ChipList(Model::MissionEntities& missionEntities, Model::ContractCollection& contractCollection,
    Model::BuildCollection& buildCollection, Model::BuildingFunction& buildingFunction)
    : missionEntities(missionEntities)
    , contractCollection(contractCollection)
    , buildCollection(buildCollection)
    , buildingFunction(buildingFunction)
{
    // Subscribes the same update to each event passed in. The generic parameters swallow whatever
    // arguments an event carries. The list must not be filled from this constructor, since
    // Contracts() is pure virtual until the derived class exists.
    const auto follow = [this](const auto&... events) {
        ((subscriptions += events.Subscribe([this](const auto&...) { UpdateContractList(); })), ...);
    };
    follow(missionEntities.CollectionChangedEvent, contractCollection.ContractsChangedEvent,
        buildCollection.ReplaceEvent, buildCollection.AddEvent, buildCollection.RemoveEvent);
}

void ChipList::UpdateContractList()
{
    std::vector<ContractFunction> rows;
    for (const ContractPtr& contract : Contracts())
        rows.push_back({contract, buildCollection.Contains(contract)});
    // Replaces all rows at once, so a chip's index is valid only until the next update.
    chips.Set(std::move(rows));
}

void ChipList::ContractFunction_OnClickEvent(int chip)
{
    Guarded([&] { buildingFunction.Start(chips.Values().at(chip).contract); });
}

std::vector<ContractPtr> ContractList::Contracts() const
{
    const auto contracts = contractCollection.Values();
    return {contracts.begin(), contracts.end()};
}

// A placed function yields the contract its build already holds, so the chip shows as placed and a
// press leads to that build. The others get a new contract at every update.
std::vector<ContractPtr> NonContractList::Contracts() const
{
    std::vector<ContractPtr> contracts;
    for (const auto& cell : missionEntities.FunctionWrappers()) {
        const Function& function = cell->Entity();
        if (function.HasContract())
            continue;
        const bool isPlaced = buildCollection.Contains(function);
        contracts.push_back(
            isPlaced ? buildCollection.GetBuild(function)->Contract() : std::make_shared<Contract>(cell));
    }
    return contracts;
}

Building::Building(Model::BuildingFunction& buildingFunction)
    : buildingFunction(buildingFunction)
{
    subscriptions += buildingFunction.StartEvent.Subscribe([this](const BuildPtr&) {
        // Set before SetInfo, which sends the signal for both.
        isOpen = true;
        SetInfo();
    });
    subscriptions += buildingFunction.ChangeEvent.Subscribe([this](Model::Coordinates) { SetInfo(); });
    subscriptions += buildingFunction.EndBuildingEvent.Subscribe([this](const BuildPtr&, bool) {
        isOpen = false;
        Q_EMIT changed();
    });
}

// Must run while a construction is under way, as it requires a current build. It copies what the
// panel shows, so the texts remain after the construction ends.
void Building::SetInfo()
{
    const Model::Build& build = Platform::Required(buildingFunction.CurrentBuild(), "construction");
    const Function& function = build.Function();
    hasContract = function.HasContract();
    functionName = function.Name();
    functionTypeIcon = function.FontAwesomeIcon();
    color = ToColor(function.Color());
    // With 2 tiles assigned, a contract function of size 4 shows "2/4", and one without a contract
    // "2/?", as no size limits it.
    amountTiles =
        QString::number(build.Assigned().Count()) + "/" + (hasContract ? QString::number(function.TileSize()) : "?");
    advice = AdviceFor(build);
    Q_EMIT changed();
}

void Building::End(Model::EndType endType)
{
    Guarded([&] {
        // Skips a press that arrives once the construction is over, for instance while the panel
        // slides out.
        if (buildingFunction.IsBuilding())
            buildingFunction.End(endType);
    });
}

} // namespace Game::MapEditor::Interface
