/*
 * Runs one objective within a mission in play and makes such plays on request. A MissionObjective
 * keeps its score in the session and, while it runs, listens on the event bus to follow the pauses
 * and the end of its mission. ObjectiveInstanceFactory checks that the objective may be played,
 * then leaves the making to MissionObjectiveFactory, which joins a session, a stopwatch and the
 * definition.
 */
#include "players/missions/MissionObjective.h"

#include "platform/Log.h"
#include "players/sessions/ISessionRepository.h"
#include "players/sessions/SessionFactories.h"

namespace Corvane::Framework {

using namespace AggregateEvents;

namespace {
constexpr auto NoScoreYet = "Score property is unavailable before the objective is started";
}

MissionObjective::MissionObjective(IObjectiveSessionRepository& repository, ObjectiveSession objectiveSession,
    std::shared_ptr<Utilities::Stopwatch> stopwatch, std::shared_ptr<const IReadonlyObjective> objective)
    : Play(repository, std::move(objectiveSession), std::move(stopwatch))
    , objective(std::move(objective))
{
}

int MissionObjective::Score() const
{
    Require(HasStarted(), NoScoreYet);
    return session->Score();
}

void MissionObjective::SetScore(int score)
{
    Require(HasStarted(), NoScoreYet);
    // A score can be set from the start up to the end, and a pause does not prevent it. Reading
    // has only the first limit, so the final score stays available after the end.
    Require(!HasEnded(), "Score property is unavailable after the objective is ended");
    session->SetScore(score);
}

void MissionObjective::SubscribeToDomainEvents(Platform::EventHandles& whileRunning)
{
    // Both handlers capture a bare `this` and so do not keep the objective alive. Their handles go
    // into the collection that Play clears when the objective ends.
    whileRunning +=
        EventAggregator::Subscribe<MissionEnded>([this](const auto& ended) { OnMissionEnded(ended.Mission); });
    whileRunning += EventAggregator::Subscribe<MissionPauseChanged>(
        [this](const auto& changed) { OnMissionPauseChanged(changed.Mission, changed.IsPaused); });
}

bool MissionObjective::RunsIn(const IPlayerMission& mission) const
{
    // The match is by session and not by mission id, so another play of the same mission does not
    // affect this objective.
    return IsRunning() && mission.SessionId() == session->MissionSessionId();
}

void MissionObjective::OnMissionEnded(const IPlayerMission& mission)
{
    // Abort throws for an objective that has not started or has already ended, so the check has to
    // come first.
    if (!RunsIn(mission))
        return;
    Platform::Log::Warning("Objective " + Name() + " not ended => Setting state to 'Aborted'.");
    // This clears the objective's subscriptions, among them the one whose handler is running now.
    Abort();
}

// Carries a pause of the mission over to the objective. The comparison also keeps Pause and
// Unpause from throwing: if the mission pauses (true) while the objective is paused already
// (true), nothing happens; if the objective is not paused (false), Pause is called.
void MissionObjective::OnMissionPauseChanged(const IPlayerMission& mission, bool isMissionPaused)
{
    // An objective that started during a pause is running already when the mission resumes.
    if (!RunsIn(mission) || IsPaused() == isMissionPaused)
        return;
    if (isMissionPaused)
        Pause();
    else
        Unpause();
}

MissionObjectiveFactory::MissionObjectiveFactory(IObjectiveSessionRepository& objectiveSessionRepository,
    ObjectiveSessionFactory& objectiveSessionFactory, Utilities::StopwatchFactory& stopwatchFactory)
    : objectiveSessionRepository(objectiveSessionRepository)
    , objectiveSessionFactory(objectiveSessionFactory)
    , stopwatchFactory(stopwatchFactory)
{
}

std::shared_ptr<IMissionObjective> MissionObjectiveFactory::Create(
    std::shared_ptr<const IReadonlyObjective> objective) const
{
    // The id has to be read in this statement, because the next one moves the objective pointer
    // away.
    ObjectiveSession session = objectiveSessionFactory.Create(Platform::Required(objective, "objective").Id());
    return std::make_shared<MissionObjective>(
        objectiveSessionRepository, std::move(session), stopwatchFactory.Create(), std::move(objective));
}

ObjectiveInstanceFactory::ObjectiveInstanceFactory(std::shared_ptr<const IPlayerMission> playerMission,
    const MissionObjectiveFactory& missionObjectiveFactory, std::shared_ptr<const IReadonlyObjective> objective)
    : playerMission(std::move(playerMission))
    , missionObjectiveFactory(missionObjectiveFactory)
    , objective(std::move(objective))
{
}

std::shared_ptr<IMissionObjective> ObjectiveInstanceFactory::CreateInstance()
{
    // An objective can only be played in a play of the mission that its record names; the ids of
    // the definitions are compared, not the sessions.
    if (objective->MissionId() != playerMission->Id())
        throw Platform::Error("Cannot create instance of objective as it does not belong to the mission.");
    if (playerMission->HasEnded())
        throw Platform::Error("Cannot create instance of objective as the mission has already ended.");
    return missionObjectiveFactory.Create(objective);
}

} // namespace Corvane::Framework
