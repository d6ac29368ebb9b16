/*
 * Supplies the mission's terms as texts fixed at construction, and a notice of the current round's
 * incident that is looked up again after each round change. Check chooses between Show and Hide,
 * and both publish the result through the same changed signal.
 */
#include "game/hud/Briefing.h"

#include "simulation/rounds/KPIHelper.h"

namespace Game {

Briefing::Briefing(Model::MissionEntities& missionEntities)
    : rounds(missionEntities.Map().AmountDays())
    , startBudget(Model::KPIHelper::FormatMoney(missionEntities.Map().StartBudget()))
    , revenueTarget(Model::KPIHelper::FormatMoney(missionEntities.Map().RevenueTarget()))
{
}

IncidentMessage::IncidentMessage(Model::Round& round, Model::MissionEntities& missionEntities)
    : round(round)
    , missionEntities(missionEntities)
    , roundChanged(round.AfterNextRoundEvent.Subscribe([this] { Check(); }))
{
    // The subscription reports later changes only, so the round already under way is checked here.
    Check();
}

void IncidentMessage::Show()
{
    const auto incident = CurrentIncident();
    if (!incident)
        throw Platform::Error("No incidents active");
    isActive = true;
    icon = incident->Unit().FontAwesomeIcon();
    unitName = incident->Unit().Name();
    incidentText = incident->Description();
    Q_EMIT changed();
}

void IncidentMessage::Hide()
{
    // Icon and texts keep the last incident's values; the flag alone says they no longer apply.
    isActive = false;
    Q_EMIT changed();
}

void IncidentMessage::Check()
{
    if (CurrentIncident())
        Show();
    else
        Hide();
}

std::shared_ptr<const Model::Entities::Incident> IncidentMessage::CurrentIncident() const
{
    for (const auto& incident : missionEntities.Incidents()) {
        if (incident->Round() == round.Current())
            return incident;
    }
    return nullptr;
}

} // namespace Game
