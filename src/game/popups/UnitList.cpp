#include "game/popups/UnitList.h"

namespace Game::Popups {
namespace {

using Model::Entities::Unit;

/// After the last round the panels keep showing it: no figures exist beyond.
int ShownRound(const Model::Round& round)
{
    return std::min(round.Current(), round.MaxRound());
}

} // namespace

UnitList::UnitList(
    Menu::PopupManager& menu, Model::MissionEntities& missionEntities, std::function<QString(const Unit&)> amountOf)
{
    shown = menu.OnShow(Menu::PopupTypes::Communcation).Subscribe([this, &missionEntities, amountOf] {
        std::vector<UnitFigure> figures;
        for (const auto& unit : missionEntities.Units())
            figures.push_back({unit->FontAwesomeIcon(), unit->Name(), amountOf(*unit)});
        rows.Set(std::move(figures));
    });
}

Demand::Demand(Menu::PopupManager& menu, Model::MissionEntities& missionEntities, Model::Round& round)
    : UnitList(
        menu, missionEntities, [&](const Unit& unit) { return QString::number(unit.GetAmount(ShownRound(round))); })
{
}

Capacity::Capacity(Menu::PopupManager& menu, Model::MissionEntities& missionEntities, Model::Round& round,
    Model::UnitProcessorCollection& unitProcessorCollection)
    : UnitList(menu, missionEntities, [&](const Unit& unit) {
        return QString::number(unitProcessorCollection.GetMaxCapacityOnActiveBuilds(unit, ShownRound(round)), 'f', 0);
    })
{
}

} // namespace Game::Popups
