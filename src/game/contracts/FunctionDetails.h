#pragma once

#include "platform/Container.h"
#include "simulation/economy/UnitProcessorCollection.h"
#include "simulation/rounds/Round.h"
#include "widgets/RowModel.h"

#include <QColor>

namespace Game::Construction {

struct ContractGroup {
    Q_GADGET
    Q_PROPERTY(QString groupName MEMBER groupName)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QColor tile MEMBER tile)

public:
    QString groupName;
    QString icon;
    QColor tile;
};

/// A line about one unit: how much goes in or out, what that earns, or how it weighs on the planet.
struct ContractUnit {
    Q_GADGET
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString subject MEMBER subject)
    Q_PROPERTY(QString figure MEMBER figure)
    Q_PROPERTY(bool hasImpactOnPlanet MEMBER hasImpactOnPlanet)

public:
    QString icon;
    QString subject;
    QString figure;
    bool hasImpactOnPlanet = false;
};

/// All there is to say about one function: as it is offered, or as a build of it runs in the current round. An offer, a
/// row of the construction list, the building bar and the selection each have one.
class FunctionDetails : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString functionName MEMBER functionName NOTIFY changed)
    Q_PROPERTY(QString functionTypeName MEMBER functionTypeName NOTIFY changed)
    Q_PROPERTY(QString description MEMBER description NOTIFY changed)
    Q_PROPERTY(QString tileIcon MEMBER tileIcon NOTIFY changed)
    Q_PROPERTY(QColor tileContent MEMBER tileContent NOTIFY changed)
    Q_PROPERTY(int amountTiles MEMBER amountTiles NOTIFY changed)
    Q_PROPERTY(QString buildCost MEMBER buildCost NOTIFY changed)
    Q_PROPERTY(QString removeCost MEMBER removeCost NOTIFY changed)
    Q_PROPERTY(bool locked MEMBER locked NOTIFY changed)
    Q_PROPERTY(QString lockReason MEMBER lockReason NOTIFY changed)
    Q_PROPERTY(bool hasProduction MEMBER hasProduction NOTIFY changed)
    Q_PROPERTY(QString rentMark MEMBER rentMark NOTIFY changed)
    Q_PROPERTY(QString moneyStuff MEMBER moneyStuff NOTIFY changed)
    Q_PROPERTY(bool selected MEMBER selected NOTIFY changed)
    Q_PROPERTY(QString procent MEMBER procent NOTIFY changed)
    Q_PROPERTY(bool hasPreferredNeighbors MEMBER hasPreferredNeighbors NOTIFY changed)
    Q_PROPERTY(Widgets::Rows* requiredGroups READ RequiredGroups CONSTANT)
    Q_PROPERTY(Widgets::Rows* requiredNeighbors READ RequiredNeighbors CONSTANT)
    Q_PROPERTY(Widgets::Rows* preferredNeighbors READ PreferredNeighbors CONSTANT)
    Q_PROPERTY(Widgets::Rows* inputs READ Inputs CONSTANT)
    Q_PROPERTY(Widgets::Rows* outputs READ Outputs CONSTANT)
    Q_PROPERTY(Widgets::Rows* profits READ Profits CONSTANT)
    Q_PROPERTY(Widgets::Rows* planets READ Planets CONSTANT)

public:
    using Factory = Platform::Factory<FunctionDetails>;

    FunctionDetails(Model::BuildCollection& buildCollection, Model::UnitProcessorCollection& unitProcessorCollection,
        Model::Round& round);

    void SetDetails(const Model::Entities::Function& function);
    void SetDetails(const Model::Build& build);

    /// Why the function is not unlocked; empty if it is.
    const QString& LockReason() const { return lockReason; }

    Widgets::Rows* RequiredGroups() { return &requiredGroups; }
    Widgets::Rows* RequiredNeighbors() { return &requiredNeighbors; }
    Widgets::Rows* PreferredNeighbors() { return &preferredNeighbors; }
    Widgets::Rows* Inputs() { return &inputs; }
    Widgets::Rows* Outputs() { return &outputs; }
    Widgets::Rows* Profits() { return &profits; }
    Widgets::Rows* Planets() { return &planets; }

Q_SIGNALS:
    void changed();

private:
    void SetDefinition(const Model::Entities::Function& function, bool isPlaced);

    Model::BuildCollection& buildCollection;
    Model::UnitProcessorCollection& unitProcessorCollection;
    Model::Round& round;

    QString functionName;
    QString functionTypeName;
    QString description;
    QString tileIcon;
    QColor tileContent;
    int amountTiles = 0;
    QString buildCost;
    QString removeCost;
    bool locked = false;
    QString lockReason;
    bool hasProduction = false;
    QString rentMark; ///< The sign of Profit, for a function that pays rent.
    QString moneyStuff; ///< Four lines: rent, revenue, the most revenue there can be, and the cost of removal.
    bool selected = false;
    QString procent;
    bool hasPreferredNeighbors = false;
    Widgets::RowModel<ContractGroup> requiredGroups;
    Widgets::RowModel<ContractGroup> requiredNeighbors;
    Widgets::RowModel<ContractGroup> preferredNeighbors;
    Widgets::RowModel<ContractUnit> inputs;
    Widgets::RowModel<ContractUnit> outputs;
    Widgets::RowModel<ContractUnit> profits;
    Widgets::RowModel<ContractUnit> planets;
};

/// "Quay, Rail and Road"
QString NamesOf(const Model::Entities::EntityList<Model::Entities::Group>& groups);

} // namespace Game::Construction
