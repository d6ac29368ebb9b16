/*
 * Serves three views of building: the list of open contracts, the build under construction and the
 * selected build. Each listens to the model, works out its texts and permissions anew, and then
 * emits `changed`. Commands from the interface go through `Platform::Guarded` to the model, whose
 * events bring the result back to the views. The three share no state of their own beyond the
 * model, its rules and the factory for details.
 */
#include "game/contracts/Construction.h"

#include <unordered_map>
#include <unordered_set>

namespace Game {
namespace {

using Model::BuildPtr;
using Model::ContractPtr;

constexpr auto TooExpensive = "Your budget is too low.";

} // namespace

namespace Construction {

Contracts::Contracts(Model::ContractCollection& contractCollection, Model::BuildCollection& buildCollection,
    Model::Budget& budget, Model::ConstructionRules& rules, Menu::PopupManager& popupManager,
    FunctionDetails::Factory& detailsFactory)
    : contractCollection(contractCollection)
    , rules(rules)
    , popupManager(popupManager)
    , detailsFactory(detailsFactory)
    , contracts(contractCollection.OpenContracts())
{
    subscriptions += contractCollection.AddContractEvent.Subscribe([this](const ContractPtr& contract) {
        AddContract(contract);
        Q_EMIT contractAdded();
    });
    subscriptions +=
        contractCollection.RemoveContractEvent.Subscribe([this](const auto& gone) { RemoveContract(gone); });
    // A contract is either in this list or on the board: it leaves the list when its build is
    // added and returns to the end of it when the build is removed.
    subscriptions +=
        buildCollection.AddEvent.Subscribe([this](const BuildPtr& build) { RemoveContract(build->Contract()); });
    subscriptions +=
        buildCollection.RemoveEvent.Subscribe([this](const BuildPtr& build) { AddContract(build->Contract()); });
    // What money allows matters only while the list shows: it is worked out again when it opens.
    subscriptions += budget.BudgetChangedEvent.Subscribe([this](Model::Money) {
        if (this->popupManager.Shown() == Menu::PopupTypes::Construction)
            Refresh();
    });
    subscriptions += popupManager.OnShow(Menu::PopupTypes::Construction).Subscribe([this] { Refresh(); });
}

void Contracts::StartBuild(int row)
{
    Platform::Guarded([&] {
        // `at` throws for a row that is not there, so the lookup belongs inside the guard. The
        // pointer is copied, and stays valid if the calls below change `contracts`.
        const ContractPtr contract = contracts.at(row);
        // Asked again now, as the answer in the row dates from the last refresh.
        if (!rules.CanStartBuild(contract->Function()))
            return;
        popupManager.HideAll();
        rules.StartBuild(contract);
    });
}

void Contracts::RemoveContract(int row)
{
    // The row is not erased here. That is left to the handler of `RemoveContractEvent`.
    Platform::Guarded([&] { contractCollection.Remove(contracts.at(row)); });
}

void Contracts::AddContract(const ContractPtr& contract)
{
    contracts.push_back(contract);
    Refresh();
}

void Contracts::RemoveContract(const ContractPtr& contract)
{
    // A contract that is not in the list is no error: nothing is erased, and the rows are only
    // worked out again.
    std::erase(contracts, contract);
    Refresh();
}

/// Rows of one function show the same, and a mission may hold thousands of contracts of a few functions: each function
/// is worked out once.
void Contracts::Refresh()
{
    std::vector<Contract> next;
    std::unordered_map<const Model::Entities::Function*, Contract> ofFunction;
    std::size_t used = 0;
    for (const ContractPtr& contract : contracts) {
        const Model::Entities::Function& function = contract->Function();
        auto [row, isNew] = ofFunction.try_emplace(&function);
        if (isNew) {
            // Details are reused from the front and made only when there are more functions than
            // ever before. Contracts of functions A, B and A give three rows but use two details.
            // Rows hold pointers to them, so details left over are kept rather than destroyed.
            if (details.size() == used)
                details.push_back(detailsFactory.Create());
            FunctionDetails& shown = *details[used++];
            // This has to come before `LockReason` is read, since the object may still describe
            // another function from the last refresh.
            shown.SetDetails(function);
            const bool canStart = rules.CanStartBuild(function);
            // If nothing locks the function and it still cannot start, money is taken to be the
            // reason.
            const bool lacksOnlyMoney = !canStart && shown.LockReason().isEmpty();
            row->second = {&shown, canStart, lacksOnlyMoney ? TooExpensive : shown.LockReason()};
        }
        next.push_back(row->second);
    }
    rows.Set(std::move(next));
    Q_EMIT changed();
}

} // namespace Construction

namespace Interface {

Building::Building(Model::BuildingFunction& buildingFunction, Model::ConstructionRules& rules,
    const Model::ITileGrid& tileGrid, Model::BuildCollection& buildCollection,
    Construction::FunctionDetails::Factory& detailsFactory)
    : buildingFunction(buildingFunction)
    , rules(rules)
    , tileGrid(tileGrid)
    , buildCollection(buildCollection)
    , details(detailsFactory.Create())
{
    subscriptions += buildingFunction.StartEvent.Subscribe([this](const BuildPtr& build) {
        details->SetDetails(build->Function());
        isBuilding = true;
        ShowProgress();
    });
    subscriptions += buildingFunction.ChangeEvent.Subscribe([this](Model::Coordinates) { ShowProgress(); });
    subscriptions += buildingFunction.EndBuildingEvent.Subscribe([this](const BuildPtr&, bool) {
        isBuilding = false;
        Q_EMIT changed();
    });
}

void Building::Accept()
{
    // Goes by the answer of the last change, which is also the one that the interface shows.
    if (canAccept)
        End(Model::EndType::Accept);
}

void Building::Stop()
{
    End(Model::EndType::Cancel);
}

void Building::End(Model::EndType endType)
{
    // A press that arrives after the build has ended does nothing.
    if (buildingFunction.IsBuilding())
        Platform::Guarded([&] { buildingFunction.End(endType); });
}

void Building::ShowProgress()
{
    // Has to be set before `AdviceOn`, which reads it.
    canAccept = rules.CanAccept();
    advice = AdviceOn(Platform::Required(buildingFunction.CurrentBuild(), "build under construction"));
    Q_EMIT changed();
}

// The first case that applies gives the advice, so the order counts: later cases rely on the
// earlier ones having been ruled out. From the second on, the build cannot be accepted as it is.
QString Building::AdviceOn(const Model::Build& build) const
{
    if (canAccept)
        return "Ready to build. To move it, press one of its hexes.";
    constexpr auto PutAway = "Press Stop to put it away.";
    // With a size of 4 and one hex marked, 3 are to go. Below zero, too many are marked.
    const int toGo = build.Function().TileSize() - build.Assigned().Count();
    const QString neighbours = Construction::NamesOf(build.Function().RequiredNeighbors());
    if (build.Function().TileSize() < 1 && build.Assigned().empty())
        return QString("It cannot be built: its size is less than one hex. ") + PutAway;
    if (toGo < 0)
        return "It has more hexes than its size allows. Press some to take them back.";
    if (toGo > 0 && !CanMarkAHex(build)) {
        if (!build.Assigned().empty())
            return "It does not fit here: no free hex next to it is left. Press its hexes to take them back, or Stop "
                   "to put it away.";
        return (neighbours.isEmpty() ? QString("It does not fit now: no hex is free. ")
                                     : "It does not fit now: no free hex touches " + neighbours + ". ")
            + PutAway;
    }
    // For a single hex `CanMarkAHex` has already given the answer. The search for room is the most
    // costly check, and is made only before the first hex is marked.
    if (toGo > 1 && build.Assigned().empty() && !HasRoomFor(build)) {
        const QString side = QString("no %1 free hexes side by side").arg(toGo);
        return "It does not fit now: "
            + (neighbours.isEmpty() ? side + " are left. " : side + " touch " + neighbours + ". ") + PutAway;
    }
    // The size is right and yet the build cannot be accepted, so what it lacks is taken to be a
    // neighbour.
    if (toGo == 0)
        return "It must touch " + neighbours + ". Press one of its hexes to take it back.";
    // For a size of 3 this gives "3 marked hexes" at first, and "2 more hexes" once one is placed.
    const QString hexes =
        QString(toGo == 1 ? "%1 %2 hex" : "%1 %2 hexes").arg(toGo).arg(build.Assigned().empty() ? "marked" : "more");
    return "Press " + hexes + (neighbours.isEmpty() ? "." : ". It must touch " + neighbours + ".");
}

/// A build grows from its own hexes; its first may go on any hex of the map.
bool Building::CanMarkAHex(const Model::Build& build) const
{
    const auto canMark = [this](Model::Coordinates hex) { return buildingFunction.CanBuildAtCoordinate(hex); };
    if (build.Assigned().empty())
        return std::ranges::any_of(tileGrid.Coordinates(), canMark);
    return std::ranges::any_of(build.Assigned(),
        [&](Model::Coordinates tile) { return std::ranges::any_of(Model::Coordinates::Neighbors(tile), canMark); });
}

/// Whether a hex where its first may go lies among as many free hexes side by side as the build covers.
bool Building::HasRoomFor(const Model::Build& build) const
{
    // Functions without a contract are not searched for room.
    if (!build.Function().HasContract())
        return true;
    const Model::HexSet& board = tileGrid.Coordinates();
    const auto isFree = [&](Model::Coordinates hex) {
        return board.Contains(hex) && !buildCollection.HasFunction(hex);
    };
    // Shared by all starts, so a stretch that proved too small is not walked again from another of
    // its hexes. For a size of 4 with free stretches of 3 and 5, the first is walked to its end,
    // and the second stops the search at its fourth hex.
    std::unordered_set<Model::Coordinates> seen;
    for (const Model::Coordinates first : board) {
        if (seen.contains(first) || !buildingFunction.CanBuildAtCoordinate(first))
            continue;
        // Every hex of the free stretch around it, which any first hex in it shares.
        std::vector<Model::Coordinates> open{first};
        seen.insert(first);
        int stretch = 0;
        while (!open.empty() && stretch < build.Function().TileSize()) {
            const Model::Coordinates hex = open.back();
            open.pop_back();
            ++stretch;
            for (const Model::Coordinates neighbour : Model::Coordinates::Neighbors(hex)) {
                // `insert` tests and marks in one step, so that no hex is put in `open` twice and
                // counted twice.
                if (isFree(neighbour) && seen.insert(neighbour).second)
                    open.push_back(neighbour);
            }
        }
        if (stretch >= build.Function().TileSize())
            return true;
    }
    return false;
}

} // namespace Interface

SelectedFunctionContract::SelectedFunctionContract(Model::SelectFunction& selectFunction,
    Model::ConstructionRules& rules, Model::BuildCollection& buildCollection, Menu::PopupManager& popupManager,
    Construction::FunctionDetails::Factory& detailsFactory)
    : selectFunction(selectFunction)
    , rules(rules)
    , buildCollection(buildCollection)
    , popupManager(popupManager)
    , details(detailsFactory.Create())
    , selected(selectFunction.SelectEvent.Subscribe([this] { SetDetails(*this->selectFunction.Build()); }))
{
}

void SelectedFunctionContract::RemoveBuild()
{
    // Cleared at once, so a second press cannot demolish again. Only `SetDetails` can allow it
    // anew.
    if (!std::exchange(canRemove, false))
        return;
    Platform::Guarded([this] {
        rules.Demolish(*selectFunction.Build());
        popupManager.HideAll();
    });
}

void SelectedFunctionContract::SetDetails(const Model::Build& build)
{
    // Comes first because `StandstillOf` reads the lock reason from these details.
    details->SetDetails(build);
    canRemove = rules.CanDemolish(build.Function());
    // With a contract, a refusal is put down to money. Without one, the build belongs to the port
    // itself.
    reason = canRemove ? "" : build.Function().HasContract() ? TooExpensive : "This is a fixed part of the port.";
    standstill = StandstillOf(build);
    Q_EMIT changed();
}

QString SelectedFunctionContract::StandstillOf(const Model::Build& build) const
{
    // Builds that work, and those without a contract, have no standstill to explain. For the
    // others the lock reason goes before a missing neighbour, and if neither applies, the build
    // only waits for the next round.
    if (!build.IsLocked() || !build.Function().HasContract())
        return {};
    if (!details->LockReason().isEmpty())
        return "It stands still. " + details->LockReason();
    if (!buildCollection.HasRequiredNeighbors(build))
        return "It stands still. It must touch " + Construction::NamesOf(build.Function().RequiredNeighbors()) + ".";
    return "It starts working next round.";
}

} // namespace Game
