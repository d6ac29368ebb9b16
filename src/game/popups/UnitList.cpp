/*
 * Fills rows of icon, name and figure for the mission's units at the moment the Communcation panel
 * is about to show. The base constructor subscribes to that panel's event, and Demand and Capacity
 * differ only in the function they hand it. That function returns texts which are matched to the
 * units by position.
 */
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

UnitList::UnitList(Menu::PopupManager& menu, Model::MissionEntities& missionEntities,
    std::function<QStringList(const Model::Entities::EntityList<Unit>&)> amountsOf)
{
    shown = menu.OnShow(Menu::PopupTypes::Communcation).Subscribe([this, &missionEntities, amountsOf] {
        const auto units = missionEntities.Units();
        const QStringList amounts = amountsOf(units);
        std::vector<UnitFigure> figures;
        // Figures pair with units by index. value() gives an empty text past the end, so a list
        // that is too short leaves blank figures instead of reading out of bounds.
        for (qsizetype position = 0; const auto& unit : units)
            figures.push_back({unit->FontAwesomeIcon(), unit->Name(), amounts.value(position++)});
        rows.Set(std::move(figures));
    });
}

Demand::Demand(Menu::PopupManager& menu, Model::MissionEntities& missionEntities, Model::Round& round)
    : UnitList(menu, missionEntities, [&](const auto& units) {
        QStringList amounts;
        for (const auto& unit : units)
            amounts << QString::number(unit->GetAmount(ShownRound(round)));
        return amounts;
    })
{
}

Capacity::Capacity(Menu::PopupManager& menu, Model::MissionEntities& missionEntities, Model::Round& round,
    Model::UnitProcessorCollection& unitProcessorCollection)
    : UnitList(menu, missionEntities, [&](const auto&) {
        // The units passed in are ignored, so GetUnitFigures has to follow their order. No
        // decimals are kept: 12.6 reads 13.
        QStringList amounts;
        for (const auto& figures : unitProcessorCollection.GetUnitFigures(ShownRound(round)))
            amounts << QString::number(figures.maxCapacityOnActiveBuilds, 'f', 0);
        return amounts;
    })
{
}

} // namespace Game::Popups
