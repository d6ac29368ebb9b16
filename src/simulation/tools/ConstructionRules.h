#pragma once

#include "simulation/economy/Budget.h"
#include "simulation/tools/BuildingFunction.h"

namespace Game::Model {

/// When the player may build, accept and demolish, and what that costs. The questions are the only guard: whoever
/// offers a step asks first.
class ConstructionRules {
public:
    ConstructionRules(BuildingFunction& buildingFunction, BuildCollection& buildCollection,
        ContractCollection& contractCollection, Budget& budget);

    /// Whether the function is unlocked and its preparation can be paid.
    bool CanStartBuild(const Entities::Function& function) const;
    /// Starts the construction tool. The preparation is paid if that ends with `EndType::Accept`.
    void StartBuild(ContractPtr contract);
    /// Whether the running construction has all its tiles and neighbours.
    bool CanAccept() const;

    /// Whether the function is under contract and its removal can be paid.
    bool CanDemolish(const Entities::Function& function) const;
    /// Pays for the removal, and takes away the build and its contract.
    void Demolish(const Build& build);

private:
    void OnEndBuild(const Build& build, bool isCorrect);

    BuildingFunction& buildingFunction;
    BuildCollection& buildCollection;
    ContractCollection& contractCollection;
    Budget& budget;
    Platform::EventHandle constructionEnded;
};

} // namespace Game::Model
