#pragma once

#include "editor/panels/FormControls.h"
#include "simulation/tools/BuildingFunction.h"
#include "widgets/RowModel.h"

#include <QColor>

namespace Game::MapEditor {

/// A board tool beside the construction tool: while a function is selected, a press gives it a tile or takes one.
class AddNonContractFunctions {
public:
    AddNonContractFunctions(Model::TilePointerEvents& tilePointerEvents, Model::BuildCollection& buildCollection,
        Model::MissionEntities& missionEntities);

    Platform::Event<> StopEvent;

    const std::optional<Model::Entities::Function>& SelectedFunction() const { return selectedFunction; }
    bool IsBuilding() const { return selectedFunction.has_value(); }
    void Select(std::optional<Model::Entities::Function> function);

private:
    void Toggle(Model::Coordinates hex);

    std::optional<Model::Entities::Function> selectedFunction;
    Model::BuildCollection& buildCollection;
    Model::MissionEntities& missionEntities;
    Platform::EventHandle tilePressed;
};

} // namespace Game::MapEditor

namespace Game::MapEditor::Interface {

/// Opens a contract for a function, or turns it into one that stands on the map without.
class AddContract : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(AddContractModel)
    QML_UNCREATABLE("")
    Q_PROPERTY(Game::Dropdown* functions READ DropdownFunctions CONSTANT)

public:
    AddContract(Model::MissionEntities& missionEntities, Model::ContractCollection& contractCollection,
        Model::BuildCollection& buildCollection);

    Dropdown* DropdownFunctions() { return &dropdownFunctions; }
    /// For the chosen function, if there is one. The choice is cleared.
    Q_INVOKABLE void AddNewContract(bool withContract);

private:
    void Refresh();
    void DropContractsOf(const Model::Entities::Function& function);

    Model::MissionEntities& missionEntities;
    Model::ContractCollection& contractCollection;
    Model::BuildCollection& buildCollection;
    Model::Entities::EntityList<Model::Entities::Function> functionIndex;
    Dropdown dropdownFunctions{{.name = "function"}};
    Platform::EventHandle storeChanged;
};

/// A chip, which starts the construction of its contract's build.
struct ContractFunction {
    Q_GADGET
    Q_PROPERTY(QString name READ Name)
    Q_PROPERTY(QString functionTypeIcon READ FunctionTypeIcon)
    Q_PROPERTY(QColor tint READ Tint)
    Q_PROPERTY(bool isPlaced MEMBER isPlaced)

public:
    QString Name() const { return contract->Function().Name(); }
    QString FunctionTypeIcon() const { return contract->Function().FontAwesomeIcon(); }
    QColor Tint() const;

    Model::ContractPtr contract;
    bool isPlaced = false;
};

/// Chips that follow the entities, the builds and the contracts.
class ChipList : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ContractChipsModel)
    QML_UNCREATABLE("")
    Q_PROPERTY(Widgets::Rows* chips READ Chips CONSTANT)

public:
    ChipList(Model::MissionEntities& missionEntities, Model::ContractCollection& contractCollection,
        Model::BuildCollection& buildCollection, Model::BuildingFunction& buildingFunction);

    Widgets::Rows* Chips() { return &chips; }
    Q_INVOKABLE void ContractFunction_OnClickEvent(int chip);

protected:
    Model::MissionEntities& missionEntities;
    Model::ContractCollection& contractCollection;
    Model::BuildCollection& buildCollection;

private:
    virtual std::vector<Model::ContractPtr> Contracts() const = 0;
    void UpdateContractList();

    Model::BuildingFunction& buildingFunction;
    Widgets::RowModel<ContractFunction> chips;
    Platform::EventHandles subscriptions;
};

/// A chip for each contract of the mission.
class ContractList : public ChipList {
public:
    using ChipList::ChipList;

private:
    std::vector<Model::ContractPtr> Contracts() const override;
};

/// A chip for each function without contract. Its contract only links it to a build, and is not the mission's.
class NonContractList : public ChipList {
public:
    using ChipList::ChipList;

private:
    std::vector<Model::ContractPtr> Contracts() const override;
};

/// The panel of the construction under way. It keeps showing the last one while it slides out.
class Building : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(EditorBuildingModel)
    QML_UNCREATABLE("")
    Q_PROPERTY(bool isBuilding READ IsBuilding NOTIFY changed)
    Q_PROPERTY(bool isOpen MEMBER isOpen NOTIFY changed)
    Q_PROPERTY(bool canAccept READ CanAccept NOTIFY changed)
    Q_PROPERTY(bool hasContract MEMBER hasContract NOTIFY changed)
    Q_PROPERTY(QString functionName MEMBER functionName NOTIFY changed)
    Q_PROPERTY(QString functionTypeIcon MEMBER functionTypeIcon NOTIFY changed)
    Q_PROPERTY(QColor color MEMBER color NOTIFY changed)
    Q_PROPERTY(QString amountTiles MEMBER amountTiles NOTIFY changed)
    Q_PROPERTY(QString advice MEMBER advice NOTIFY changed)

public:
    explicit Building(Model::BuildingFunction& buildingFunction);

    bool IsBuilding() const { return buildingFunction.IsBuilding(); }
    bool CanAccept() const { return buildingFunction.IsBuildingComplete(); }

    Q_INVOKABLE void Accept() { End(Model::EndType::Accept); }
    Q_INVOKABLE void Cancel() { End(Model::EndType::Cancel); }
    Q_INVOKABLE void Delete() { End(Model::EndType::Delete); }

Q_SIGNALS:
    void changed();

private:
    void SetInfo();
    void End(Model::EndType endType);

    Model::BuildingFunction& buildingFunction;
    bool isOpen = false;
    bool hasContract = false;
    QString functionName;
    QString functionTypeIcon;
    QColor color;
    QString amountTiles;
    QString advice;
    Platform::EventHandles subscriptions;
};

} // namespace Game::MapEditor::Interface
