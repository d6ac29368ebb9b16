#pragma once

#include "game/popups/PopupManager.h"
#include "simulation/economy/UnitProcessorCollection.h"
#include "simulation/rounds/Round.h"
#include "widgets/RowModel.h"

namespace Game::Popups {

struct UnitFigure {
    Q_GADGET
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString amount MEMBER amount)

public:
    QString icon;
    QString name;
    QString amount;
};

/// One figure of the running round for every unit, worked out each time the panel that holds it opens.
class UnitList : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(UnitListModel)
    QML_UNCREATABLE("")
    Q_PROPERTY(Widgets::Rows* rows READ Rows CONSTANT)

public:
    Widgets::Rows* Rows() { return &rows; }

protected:
    /// `amountsOf` gives the figure of each of the units, in their order.
    UnitList(Menu::PopupManager& menu, Model::MissionEntities& missionEntities,
        std::function<QStringList(const Model::Entities::EntityList<Model::Entities::Unit>&)> amountsOf);

private:
    Widgets::RowModel<UnitFigure> rows;
    Platform::EventHandle shown;
};

class Demand : public UnitList {
public:
    Demand(Menu::PopupManager& menu, Model::MissionEntities& missionEntities, Model::Round& round);
};

/// What the running builds can take.
class Capacity : public UnitList {
public:
    Capacity(Menu::PopupManager& menu, Model::MissionEntities& missionEntities, Model::Round& round,
        Model::UnitProcessorCollection& unitProcessorCollection);
};

} // namespace Game::Popups
