#pragma once

#include "players/sessions/Sessions.h"
#include "remote_api/endpoints/SessionRecords.h"

namespace Corvane::Framework {

class IGame;
class PlayerSessionFactory;

// A session as the backend takes it. It must have started.
API::ApplicationSessionDTO ToWire(const ApplicationSession& session);
API::PlayerSessionDTO ToWire(const PlayerSession& session);
API::MissionSessionDTO ToWire(const MissionSession& session);
API::ObjectiveSessionDTO ToWire(const ObjectiveSession& session);

/// Finds the bearer token for an upload: that of the login the session belongs to, else that of the active player if
/// it is the same user.
class UploadTokens {
public:
    UploadTokens(const IGame& game, const PlayerSessionFactory& playerSessionFactory);

    std::optional<QString> GetToken(const PlayerSession& session) const;
    std::optional<QString> GetToken(const MissionSession& session) const;
    std::optional<QString> GetToken(const ObjectiveSession& session) const;

private:
    std::optional<QString> TokenOfLoginOf(const std::shared_ptr<MissionSessionState>& mission) const;

    const IGame& game;
    const PlayerSessionFactory& playerSessionFactory;
};

} // namespace Corvane::Framework
