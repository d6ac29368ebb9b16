#pragma once

#include "game/contracts/FunctionDetails.h"
#include "game/popups/PopupManager.h"
#include "simulation/economy/Budget.h"
#include "simulation/tools/BuildingFunction.h"
#include "simulation/tools/ConstructionRules.h"
#include "simulation/tools/SelectFunction.h"

// From an open contract to a build on the board, and back off it. What may be done, and what it costs, is up to
// `ConstructionRules`.

namespace Game {
namespace Construction {

struct Contract {
    Q_GADGET
    Q_PROPERTY(Game::Construction::FunctionDetails* details MEMBER details)
    Q_PROPERTY(bool isBuildButtonActive MEMBER isBuildButtonActive)
    Q_PROPERTY(QString reason MEMBER reason)

public:
    FunctionDetails* details = nullptr;
    bool isBuildButtonActive = false;
    QString reason;
};

/// The open contracts. One whose construction was stopped comes back at the end of the list.
class Contracts : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ContractsModel)
    QML_UNCREATABLE("")
    Q_PROPERTY(Widgets::Rows* rows READ Rows CONSTANT)
    Q_PROPERTY(int amount READ Amount NOTIFY changed)

public:
    Contracts(Model::ContractCollection& contractCollection, Model::BuildCollection& buildCollection,
        Model::Budget& budget, Model::ConstructionRules& rules, Menu::PopupManager& popupManager,
        FunctionDetails::Factory& detailsFactory);

    Widgets::Rows* Rows() { return &rows; }
    int Amount() const { return static_cast<int>(contracts.size()); }

    Q_INVOKABLE void StartBuild(int row);
    Q_INVOKABLE void RemoveContract(int row);

Q_SIGNALS:
    void changed();
    void contractAdded();

private:
    void AddContract(const Model::ContractPtr& contract);
    void RemoveContract(const Model::ContractPtr& contract);
    void Refresh();

    Model::ContractCollection& contractCollection;
    Model::ConstructionRules& rules;
    Menu::PopupManager& popupManager;
    FunctionDetails::Factory& detailsFactory;
    std::vector<Model::ContractPtr> contracts;
    /// One for each function that rows showed at once, since a row's delegate may outlive the row.
    std::vector<std::unique_ptr<FunctionDetails>> details;
    Widgets::RowModel<Contract> rows;
    Platform::EventHandles subscriptions;
};

} // namespace Construction

namespace Interface {

/// The bar that stands in for the others while a function is being placed.
class Building : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(BuildingModel)
    QML_UNCREATABLE("")
    Q_PROPERTY(Game::Construction::FunctionDetails* details READ Details CONSTANT)
    Q_PROPERTY(bool isBuilding MEMBER isBuilding NOTIFY changed)
    Q_PROPERTY(bool canAccept MEMBER canAccept NOTIFY changed)
    Q_PROPERTY(QString advice MEMBER advice NOTIFY changed)

public:
    Building(Model::BuildingFunction& buildingFunction, Model::ConstructionRules& rules,
        const Model::ITileGrid& tileGrid, Model::BuildCollection& buildCollection,
        Construction::FunctionDetails::Factory& detailsFactory);

    Construction::FunctionDetails* Details() { return details.get(); }

    Q_INVOKABLE void Accept();
    Q_INVOKABLE void Stop();

Q_SIGNALS:
    void changed();

private:
    void End(Model::EndType endType);
    void ShowProgress();
    QString AdviceOn(const Model::Build& build) const;
    bool CanMarkAHex(const Model::Build& build) const;
    bool HasRoomFor(const Model::Build& build) const;

    Model::BuildingFunction& buildingFunction;
    Model::ConstructionRules& rules;
    const Model::ITileGrid& tileGrid;
    Model::BuildCollection& buildCollection;
    std::unique_ptr<Construction::FunctionDetails> details;
    bool isBuilding = false;
    bool canAccept = false;
    QString advice;
    Platform::EventHandles subscriptions;
};

} // namespace Interface

/// The build that the player pressed, and its demolition.
class SelectedFunctionContract : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(SelectedFunctionModel)
    QML_UNCREATABLE("")
    Q_PROPERTY(Game::Construction::FunctionDetails* details READ Details CONSTANT)
    Q_PROPERTY(bool canRemove MEMBER canRemove NOTIFY changed)
    Q_PROPERTY(QString reason MEMBER reason NOTIFY changed)
    Q_PROPERTY(QString standstill MEMBER standstill NOTIFY changed)

public:
    SelectedFunctionContract(Model::SelectFunction& selectFunction, Model::ConstructionRules& rules,
        Model::BuildCollection& buildCollection, Menu::PopupManager& popupManager,
        Construction::FunctionDetails::Factory& detailsFactory);

    Construction::FunctionDetails* Details() { return details.get(); }

    Q_INVOKABLE void RemoveBuild();

Q_SIGNALS:
    void changed();

private:
    void SetDetails(const Model::Build& build);
    QString StandstillOf(const Model::Build& build) const;

    Model::SelectFunction& selectFunction;
    Model::ConstructionRules& rules;
    Model::BuildCollection& buildCollection;
    Menu::PopupManager& popupManager;
    std::unique_ptr<Construction::FunctionDetails> details;
    bool canRemove = false;
    QString reason; ///< Why it cannot be demolished.
    QString standstill; ///< Why it does not produce.
    Platform::EventHandle selected;
};

} // namespace Game
