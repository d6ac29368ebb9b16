/*
 * Offers QML a row of unit buttons and the chart of the selected unit. PressUnit takes a row
 * index, redraws both through SetChart and then tells C++ listeners which unit was picked.
 */
#pragma once

#include "game/popups/PopupManager.h"
#include "simulation/economy/UnitProcessorCollection.h"
#include "simulation/rounds/Round.h"
#include "widgets/chart/Chart.h"

namespace Game::Menu {

struct UnitButton {
    Q_GADGET
    Q_PROPERTY(QString unitIcon MEMBER icon)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(bool isSelected MEMBER isSelected)

public:
    QString icon;
    QString name;
    bool isSelected = false;
};

/// Charts one unit over all rounds: what lies on the market beside what the port can take.
class Communication : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(CommunicationModel)
    QML_UNCREATABLE("")
    Q_PROPERTY(Widgets::Rows* unitButtons READ UnitButtons CONSTANT)
    Q_PROPERTY(CorvaneAssets::StackedColumnChart::Chart* chart READ Chart CONSTANT)

public:
    Communication(PopupManager& popupManager, Model::MissionEntities& missionEntities, Model::Round& round,
        Model::BuildCollection& buildCollection, Model::UnitProcessorCollection& unitProcessorCollection);

    // The pointer stays the same for the object's whole life, hence CONSTANT; only the rows behind
    // it are replaced.
    Widgets::Rows* UnitButtons() { return &unitButtons; }
    CorvaneAssets::StackedColumnChart::Chart* Chart() { return &chart; }

    Q_INVOKABLE void PressUnit(int index);

    // Raised by a press, after the chart has switched, but not when the popup opens.
    Platform::Event<const Model::Entities::Unit&> OnUnitButtonClickEvent;

private:
    void SetChart(std::size_t index);
    CorvaneAssets::StackedColumnChart::ColumnData ColumnOf(const Model::Entities::Unit& unit, int roundIndex) const;

    Model::Round& round;
    Model::BuildCollection& buildCollection;
    Model::UnitProcessorCollection& unitProcessorCollection;
    // Sorted once, at construction. Button rows and selectedUnit are indexes into this order, so
    // it must not change afterwards.
    Model::Entities::EntityList<Model::Entities::Unit> units;
    std::size_t selectedUnit = 0;
    Widgets::RowModel<UnitButton> unitButtons;
    CorvaneAssets::StackedColumnChart::Chart chart;
    // Declared last and so destroyed first, before the chart and rows its callback fills.
    Platform::EventHandle shown;
};

} // namespace Game::Menu
