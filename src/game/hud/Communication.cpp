/*
 * Turns market, output, incident and capacity figures of one unit into stacked columns, one per
 * round, and rebuilds the unit buttons along with them. Opening the popup and pressing a button
 * both go through SetChart, which remembers the selection, so reopening recalculates the unit
 * chosen last.
 */
#include "game/hud/Communication.h"

#include "game/hud/Texts.h"

namespace Game::Menu {

using CorvaneAssets::StackedColumnChart::ColumnData;
using Model::Entities::Unit;

Communication::Communication(PopupManager& popupManager, Model::MissionEntities& missionEntities, Model::Round& round,
    Model::BuildCollection& buildCollection, Model::UnitProcessorCollection& unitProcessorCollection)
    : round(round)
    , buildCollection(buildCollection)
    , unitProcessorCollection(unitProcessorCollection)
    , units(Texts::SortedByName(missionEntities.Units()))
{
    // With no units, at(0) in SetChart would throw on every opening, so the popup is not listened
    // to at all.
    if (!units.empty())
        shown = popupManager.OnShow(PopupTypes::Communcation).Subscribe([this] { SetChart(selectedUnit); });
}

void Communication::PressUnit(int index)
{
    Platform::Guarded([&] {
        // A bad index, including a negative one turned into a huge unsigned value, throws in at()
        // before selectedUnit changes, and then no event is raised.
        SetChart(index);
        OnUnitButtonClickEvent.Raise(*units[selectedUnit]);
    });
}

void Communication::SetChart(std::size_t index)
{
    const Unit& unit = *units.at(index);
    selectedUnit = index;

    std::vector<UnitButton> buttons;
    for (const auto& each : units) {
        const QString name = QString("%1 %2 %3").arg(each->Prefix(), each->Suffix(), each->Name());
        buttons.push_back({each->FontAwesomeIcon(), name, each.get() == &unit});
    }
    unitButtons.Set(std::move(buttons));

    std::vector<ColumnData> columns;
    for (int roundIndex = 1; roundIndex <= std::ssize(unit.Amount()); ++roundIndex)
        columns.push_back(ColumnOf(unit, roundIndex));
    // Rounds count from 1 but the chart's position from 0: round 3 is column 2.
    chart.SetChart(columns, unit.Prefix(), unit.Suffix(), round.Current() - 1);
}

ColumnData Communication::ColumnOf(const Unit& unit, int roundIndex) const
{
    using enum ColumnData::ColumnDataValues::ColumnDataValueType;
    const double market = unitProcessorCollection.GetMarketInputs(unit, roundIndex);
    const double output = unitProcessorCollection.GetOutputs(unit, roundIndex);
    const double incident = unitProcessorCollection.GetIncidentDemand(unit, roundIndex);
    const double active = unitProcessorCollection.GetMaxCapacityOnActiveBuilds(unit, roundIndex);
    const double inactive = roundIndex > round.Current() ? buildCollection.GetMaxCapacityOnInactiveBuilds(unit) : 0;

    ColumnData column{.RightValues = {{active}, {active + inactive}, {active + inactive}}};
    // The values are running totals. Market 100, output 20 and incident 30 give 70, 90, 120; with
    // incident -30 they give 100, 120, 150, the last marked Negative.
    if (incident > 0)
        column.LeftValues = {{market - incident}, {market - incident + output}, {market + output, Positive}};
    else
        column.LeftValues = {
            {market}, {market + output}, {market + output - incident, incident < 0 ? Negative : Neutral}};
    return column;
}

} // namespace Game::Menu
