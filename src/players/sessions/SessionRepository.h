/*
 * Gives each level of the play log a store that can pick out the sessions still to be uploaded.
 * One template serves all four levels, and the lower three are mere aliases of it. The application
 * level adds steps that delete or close sessions on other levels too, which is why it keeps the
 * whole context.
 */
#pragma once

#include "players/sessions/ISessionRepository.h"
#include "players/store/GameContext.h"
#include "players/store/Repository.h"

namespace Corvane::Framework {

/// The store of one level of the play log. `Extra` is what its sessions need besides the clock.
template <class Interface, class Session, class Record, class... Extra>
class SessionRepository : public Repository<Interface, Session, Record> {
public:
    // Sessions hold pointers to the clock and, for a player, to the sealer, so these must outlive
    // the sessions as well as the repository.
    SessionRepository(GameContext& context, const Time::ITimeService& timeService, const Extra&... extra)
        : SessionRepository::Repository(context, timeService, extra...)
    {
    }

    std::vector<Session> GetUnsynchronizedSessions() override
    {
        // The upload time is that of its beginning, so a change at 10:01 during an upload begun at
        // 10:00 is selected again.
        return this->Select("where SynchronisedAt == null || ModifiedAt > SynchronisedAt");
    }
};

using PlayerSessionRepository =
    SessionRepository<IPlayerSessionRepository, PlayerSession, PlayerSessionState, TokenSealer>;
using MissionSessionRepository = SessionRepository<IMissionSessionRepository, MissionSession, MissionSessionState>;
using ObjectiveSessionRepository =
    SessionRepository<IObjectiveSessionRepository, ObjectiveSession, ObjectiveSessionState>;

class ApplicationSessionRepository
    : public SessionRepository<IApplicationSessionRepository, ApplicationSession, ApplicationSessionState> {
public:
    ApplicationSessionRepository(GameContext& context, const Time::ITimeService& timeService);

    std::vector<ApplicationSession> GetUnsynchronizedSessions() override
    {
        return Select("where (SynchronisedAt == null || ModifiedAt > SynchronisedAt)");
    }

    void DeleteInvalidSessions() override;
    void DeleteFullySynchronizedSessions() override;
    void CloseAllSessions() override;

private:
    GameContext& context;
    const Time::ITimeService& timeService;
};

} // namespace Corvane::Framework
