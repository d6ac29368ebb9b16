/*
 * Puts a price on the construction tool and on demolition. `StartBuild` listens for the end of the
 * construction it starts, and `OnEndBuild` books the preparation if that was accepted. Demolition
 * needs no construction and is booked at once.
 */
#include "simulation/tools/ConstructionRules.h"

namespace Game::Model {

ConstructionRules::ConstructionRules(BuildingFunction& buildingFunction, BuildCollection& buildCollection,
    ContractCollection& contractCollection, Budget& budget)
    : buildingFunction(buildingFunction)
    , buildCollection(buildCollection)
    , contractCollection(contractCollection)
    , budget(budget)
{
}

bool ConstructionRules::CanStartBuild(const Entities::Function& function) const
{
    return buildCollection.IsFunctionUnlocked(function, true) && budget.CurrentBudget() >= function.PreparationCost();
}

void ConstructionRules::StartBuild(ContractPtr contract)
{
    // Comes before the subscription: if a construction is already running this throws, and the
    // subscription for that one stays.
    buildingFunction.Start(std::move(contract));
    constructionEnded = buildingFunction.EndBuildingEvent.Subscribe(
        [this](const BuildPtr& build, bool isCorrect) { OnEndBuild(*build, isCorrect); });
}

bool ConstructionRules::CanAccept() const
{
    if (!buildingFunction.IsBuildingComplete())
        return false;
    const Build& build = *buildingFunction.CurrentBuild();
    // Stricter than `IsBuildingComplete`, as the exact size counts without a contract too.
    return build.Assigned().Count() == build.Function().TileSize() && buildCollection.HasRequiredNeighbors(build)
        && buildCollection.IsFunctionUnlocked(build.Function(), false);
}

void ConstructionRules::OnEndBuild(const Build& build, bool isCorrect)
{
    // Subscribed for one construction only, so one started directly on the tool costs nothing.
    constructionEnded.Dispose();
    if (isCorrect)
        budget.AddBudget(RoundBudget::TypeOfTranfer::FunctionPreparation, -Money(build.Function().PreparationCost()));
}

bool ConstructionRules::CanDemolish(const Entities::Function& function) const
{
    return function.HasContract() && budget.CurrentBudget() >= function.CostToRemove();
}

void ConstructionRules::Demolish(const Build& build)
{
    // A selection outlives its build, and nobody should pay twice.
    const ContractPtr contract = build.Contract();
    if (!buildCollection.Contains(contract))
        throw Platform::Error("Build NOT in collection");

    // Booked before the removal, since the collection may hold the last pointer to `build`.
    budget.AddBudget(RoundBudget::TypeOfTranfer::FunctionRemove, -Money(build.Function().CostToRemove()));
    buildCollection.Remove(contract);
    contractCollection.Remove(contract);
}

} // namespace Game::Model
