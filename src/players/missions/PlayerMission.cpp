/*
 * Implements the play of a mission of either kind and the factory that assembles it.
 * BasePlayerMission reads fixed facts from the definition and scores from the session, and hands
 * out a factory for each objective. While the mission runs it stores its session again when the
 * summed score changes or an objective session starts, and it announces its pauses so that running
 * objectives can follow. PlayerMissionFactory gathers the parts and picks the class that fits the
 * mission.
 */
#include "players/missions/PlayerMission.h"

#include "framework/util/MissionSettings.h"
#include "framework/util/SpriteCache.h"
#include "players/custom_missions/CustomPlayerMission.h"
#include "players/missions/MissionObjective.h"
#include "players/sessions/ISessionRepository.h"
#include "players/sessions/SessionFactories.h"

namespace Corvane::Framework {

using namespace AggregateEvents;

// Only the session and the stopwatch are moved out of `parts`; the references read after that are
// still valid.
BasePlayerMission::BasePlayerMission(PlayerMissionParts parts)
    : Play(parts.repository, std::move(parts.missionSession), std::move(parts.stopwatch))
    , spriteCache(parts.spriteCache)
    , settingsAssets(parts.settingsAssets)
    , missionObjectiveFactory(parts.missionObjectiveFactory)
{
}

// Returns the first match in the mission's order, or null if there is none. The predicate sees the
// definition of an objective, not a play of it.
std::shared_ptr<IObjectiveInstanceFactory> BasePlayerMission::FindObjective(const ObjectivePredicate& predicate)
{
    for (const auto& factory : FindAllObjectives()) {
        if (predicate(factory->Objective()))
            return factory;
    }
    return nullptr;
}

// Makes new factories on each call, so compare objectives by id and not by factory pointer. Each
// factory shares ownership of this mission, which therefore must itself be held by a shared_ptr.
std::vector<std::shared_ptr<IObjectiveInstanceFactory>> BasePlayerMission::FindAllObjectives()
{
    std::vector<std::shared_ptr<IObjectiveInstanceFactory>> all;
    for (const auto& objective : Objectives())
        all.push_back(
            std::make_shared<ObjectiveInstanceFactory>(shared_from_this(), missionObjectiveFactory, objective));
    return all;
}

int BasePlayerMission::AccumulatedObjectiveScore() const
{
    // Zero is thus never returned in place of "not started"; the caller gets an exception.
    Require(HasStarted(), "Cannot return AccumulatedObjectiveScore when session not started.");
    return session->SumOfObjectiveScores();
}

std::optional<QUrl> BasePlayerMission::Icon() const
{
    return spriteCache.GetSprite(Definition().IconPath());
}

Utilities::MissionSettings* BasePlayerMission::MissionSettings() const
{
    return settingsAssets.Load(Definition().MissionSettingsPath());
}

void BasePlayerMission::SubscribeToDomainEvents(Platform::EventHandles& whileRunning)
{
    whileRunning += EventAggregator::Subscribe<MissionSessionSummedScoreChangedEvent>([this](const auto& changed) {
        // The event reaches every mission that is listening, so sessions other than this one's are
        // filtered out.
        if (changed.SessionId == session->Id())
            StoreSessionOfStep();
    });
    whileRunning += EventAggregator::Subscribe<ObjectiveSessionStartedEvent>([this](const auto&) {
        // The update comes before the store, so that what is saved includes it.
        session->UpdateMissionSessions();
        StoreSessionOfStep();
    });
}

void BasePlayerMission::OnPauseChanged(bool isPaused)
{
    // The message carries the mission itself, and each MissionObjective compares its session id to
    // decide whether the pause concerns it. By now the mission's own clock has already been
    // switched.
    EventAggregator::Publish(MissionPauseChanged(*this, isPaused));
}

PlayerMission::PlayerMission(PlayerMissionParts parts, Mission mission)
    : BasePlayerMission(std::move(parts))
    , mission(std::move(mission))
{
}

PlayerMissionFactory::PlayerMissionFactory(IMissionSessionRepository& missionSessionRepository,
    const MissionSessionFactory& missionSessionFactory, Utilities::StopwatchFactory& stopWatchFactory,
    SpriteCache& spriteCache, const Utilities::MissionSettingsAssets& settingsAssets,
    const MissionObjectiveFactory& missionObjectiveFactory)
    : missionSessionRepository(missionSessionRepository)
    , missionSessionFactory(missionSessionFactory)
    , stopWatchFactory(stopWatchFactory)
    , spriteCache(spriteCache)
    , settingsAssets(settingsAssets)
    , missionObjectiveFactory(missionObjectiveFactory)
{
}

std::shared_ptr<IPlayerMission> PlayerMissionFactory::Create(const Mission& mission) const
{
    // The definition is copied into the play, so the caller's handle need not outlive it.
    return std::make_shared<PlayerMission>(PartsFor(mission.Id()), mission);
}

std::shared_ptr<IPlayerMission> PlayerMissionFactory::Create(const CustomMission& mission) const
{
    // Unlike the shipped kind, the session is not created under the mission's Id() but under its
    // portal id.
    return std::make_shared<CustomPlayerMission>(PartsFor(mission.PortalMissionId()), mission);
}

PlayerMissionParts PlayerMissionFactory::PartsFor(const Guid& missionId) const
{
    // The values follow the order in which PlayerMissionParts declares its members; reordering
    // that struct means reordering this list.
    return {missionSessionRepository, stopWatchFactory.Create(), missionSessionFactory.Create(missionId), spriteCache,
        settingsAssets, missionObjectiveFactory};
}

} // namespace Corvane::Framework
