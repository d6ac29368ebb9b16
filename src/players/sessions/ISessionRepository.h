#pragma once

#include "players/sessions/Sessions.h"
#include "players/store/IRepository.h"

namespace Corvane::Framework {

template <class Session>
class ISessionRepository : public IRepository<Session> {
public:
    /// Those that were never uploaded, or have changed since.
    virtual std::vector<Session> GetUnsynchronizedSessions() = 0;
};

/// Besides its own level it keeps the whole play log in order. The three steps are meant for start-up.
class IApplicationSessionRepository : public ISessionRepository<ApplicationSession> {
public:
    /// Deletes logins that never got a group and plays of drafts, with all below them: the backend takes neither.
    virtual void DeleteInvalidSessions() = 0;
    /// Deletes the ended runs in which a mission was played and of which everything has been uploaded.
    virtual void DeleteFullySynchronizedSessions() = 0;
    /// Ends, as `Abnormal`, whatever an earlier run left open.
    virtual void CloseAllSessions() = 0;
};

class IPlayerSessionRepository : public ISessionRepository<PlayerSession> {};
class IMissionSessionRepository : public ISessionRepository<MissionSession> {};
class IObjectiveSessionRepository : public ISessionRepository<ObjectiveSession> {};

} // namespace Corvane::Framework
