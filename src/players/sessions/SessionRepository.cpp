#include "players/sessions/SessionRepository.h"

#include <unordered_set>

namespace Corvane::Framework {
namespace {

// The play log as a tree, so that one walk serves all four levels.

const auto& ChildrenOf(const ApplicationSessionState& session)
{
    return session.playerSessions;
}

const auto& ChildrenOf(const PlayerSessionState& session)
{
    return session.missionSessions;
}

const auto& ChildrenOf(const MissionSessionState& session)
{
    return session.objectiveSessions;
}

template <class Record>
constexpr bool HasChildren = !std::is_same_v<Record, ObjectiveSessionState>;

template <class Record>
bool IsTreeSynchronised(const std::shared_ptr<Record>& session)
{
    if constexpr (HasChildren<Record>) {
        if (!std::ranges::all_of(ChildrenOf(*session), [](const auto& child) { return IsTreeSynchronised(child); }))
            return false;
    }
    return session->IsSynchronised();
}

/// Takes its own copy of the list, because a removal takes the record out of its parent's.
template <class Record>
void RemoveTrees(DocumentContext& context, std::vector<std::shared_ptr<Record>> sessions)
{
    for (const auto& session : sessions) {
        if constexpr (HasChildren<Record>)
            RemoveTrees(context, ChildrenOf(*session));
        context.Set<Record>().Remove(session);
    }
}

/// Deletes the sessions and lowers their parents' counters in one save, so that the two cannot come apart.
template <class Record, class Parent>
void DeleteAndUncount(DocumentContext& context, const std::vector<std::shared_ptr<Record>>& sessions,
    std::weak_ptr<Parent> Record::*parentOf, int Parent::*counter)
{
    context.SaveAtOnce([&] {
        std::unordered_set<std::shared_ptr<Parent>> parents;
        for (const auto& session : sessions) {
            if (const auto parent = std::invoke(parentOf, session).lock()) {
                --std::invoke(counter, parent);
                parents.insert(parent);
            }
        }
        RemoveTrees(context, sessions);
        for (const auto& parent : parents)
            context.Set<Parent>().Update(parent);
    });
}

template <class Record>
void CloseOpenSessions(const DbSet<Record>& set, DateTime now)
{
    using namespace std::chrono_literals;
    for (const auto& session : set.SelectWhere("where SessionEndType == ?", {SessionEndType::None})) {
        if (!session->startedAt)
            continue;
        // The clock may have been set back since; the end still has to follow the start.
        session->modifiedAt = now > *session->startedAt ? now : *session->startedAt + 1s;
        session->endedAt = session->modifiedAt;
        session->SetSessionEndType(SessionEndType::Abnormal);
        set.Update(session);
    }
}

bool HasPlayedMission(const ApplicationSessionState& session)
{
    return std::ranges::any_of(
        session.playerSessions, [](const auto& login) { return !login->missionSessions.empty(); });
}

} // namespace

ApplicationSessionRepository::ApplicationSessionRepository(GameContext& context, const Time::ITimeService& timeService)
    : SessionRepository(context, timeService)
    , context(context)
    , timeService(timeService)
{
}

void ApplicationSessionRepository::DeleteInvalidSessions()
{
    DeleteAndUncount(context, context.playerSessions.SelectWhere("where PlayerGroupId == ?", {Guid()}),
        &PlayerSessionState::applicationSession, &ApplicationSessionState::nrOfPlayerSessions);
    DeleteAndUncount(context, context.missionSessions.SelectWhere("where MissionId == ?", {Guid()}),
        &MissionSessionState::playerSession, &PlayerSessionState::nrOfMissionSessions);
}

void ApplicationSessionRepository::DeleteFullySynchronizedSessions()
{
    // Reading a run reads its whole tree. Without uploads the log only grows, and this reads none of it.
    // A run that died has yet to be closed, and the backend to be told so.
    auto finished = set.SelectWhere("where SynchronisedAt != null & EndedAt != null");
    std::erase_if(finished, [](const auto& run) { return !HasPlayedMission(*run) || !IsTreeSynchronised(run); });

    context.SaveAtOnce([&] { RemoveTrees(context, finished); });
    for (const ApplicationSession& session : WrapAll(finished))
        Deleted.Raise(session);
}

void ApplicationSessionRepository::CloseAllSessions()
{
    const DateTime now = timeService.GetDateTime(Time::TimeFormat::UTC);
    context.SaveAtOnce([&] {
        CloseOpenSessions(context.applicationSessions, now);
        CloseOpenSessions(context.playerSessions, now);
        CloseOpenSessions(context.missionSessions, now);
        CloseOpenSessions(context.objectiveSessions, now);
    });
}

} // namespace Corvane::Framework
