#pragma once

#include "platform/Event.h"
#include "players/sessions/Sessions.h"
#include "remote_api/endpoints/SessionRecords.h"

#include <QSet>

#include <map>

namespace Corvane::Framework {

class IGame;
class PlayerSessionFactory;

// A session as the backend takes it. It must have started.
API::ApplicationSessionDTO ToWire(const ApplicationSession& session);
API::PlayerSessionDTO ToWire(const PlayerSession& session);
API::MissionSessionDTO ToWire(const MissionSession& session);
API::ObjectiveSessionDTO ToWire(const ObjectiveSession& session);

/// The player whose login the session belongs to, if its records lead there.
std::optional<Guid> OwnerOf(const PlayerSession& session);
std::optional<Guid> OwnerOf(const MissionSession& session);
std::optional<Guid> OwnerOf(const ObjectiveSession& session);

/// Finds the bearer token for an upload: that of the login the session belongs to, else that of the active player if
/// it is the same user, and for a login by a link's bearer only if the session came by a link too. A token that the
/// backend refused is none until the next login.
class UploadTokens {
public:
    UploadTokens(const IGame& game, const PlayerSessionFactory& playerSessionFactory);

    std::optional<QString> GetToken(const PlayerSession& session) const;
    std::optional<QString> GetToken(const MissionSession& session) const;
    std::optional<QString> GetToken(const ObjectiveSession& session) const;

    void Refuse(const QString& token) { refused.insert(token); }

private:
    std::optional<QString> TokenOfLoginOf(const std::shared_ptr<MissionSessionState>& mission) const;

    const IGame& game;
    const PlayerSessionFactory& playerSessionFactory;
    QSet<QString> refused;
    Platform::EventHandle loggedIn;
};

/// The sessions that the uploaders had to leave unsent, for want of a token or as the backend refused what they hold,
/// by the player they belong to, until the backend has taken them.
class WaitingUploads {
public:
    void SetAside(const std::optional<Guid>& playerId, const Guid& sessionId);
    void Delivered(const Guid& sessionId) { waiting.erase(sessionId); }
    bool HasWaitingOf(const Guid& playerId) const;

private:
    std::map<Guid, Guid> waiting; ///< Player by session.
};

} // namespace Corvane::Framework
