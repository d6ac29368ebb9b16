#pragma once

#include "framework/bootstrap/CurrentBundleVersion.h"
#include "remote_api/endpoints/BaseEndpoint.h"
#include "remote_api/endpoints/SessionRecords.h"

// The uploads of the play log. A session is put under its own id, as often as it changes.

namespace Corvane::Framework::API::Endpoint {

enum class Platforms { Unknown, Editor, Windows, OSX, IOS, Android, WebPlayer, WebGL, WUA, Linux };

class ApplicationSessions : public GameEndpoint {
public:
    ApplicationSessions(const GameProperties& gameProperties, const ApiConfig& config, IApiService& apiService,
        IGamePreferenceService& gamePreferenceService, const Platform::Device& device,
        const CurrentBundleVersion& bundle, EndpointWatcher& connectionWatcher);

    /// Adds the game's id and version, the platform and the device to the record.
    DocumentPromise PutOne(ApplicationSessionDTO session) const;

private:
    IGamePreferenceService& gamePreferenceService;
    const Platform::Device& device;
    const CurrentBundleVersion& bundle;
};

/// The three levels that are uploaded on behalf of a player.
class AuthorisedSessions : public BaseEndpoint {
public:
    using BaseEndpoint::BaseEndpoint;

protected:
    ~AuthorisedSessions() = default;

    RequestBuilder NewPut(ResourceName resource, const QString& bearer) const;
    template <class Session>
    DocumentPromise Put(ResourceName resource, const QString& bearer, const Session& session) const;
};

class PlayerSessions : public AuthorisedSessions {
public:
    using AuthorisedSessions::AuthorisedSessions;

    DocumentPromise PutOne(const QString& bearer, const PlayerSessionDTO& session) const;
};

class MissionSessions : public AuthorisedSessions {
public:
    using AuthorisedSessions::AuthorisedSessions;

    DocumentPromise PutOne(const QString& bearer, const MissionSessionDTO& session) const;
};

class ObjectiveSessions : public AuthorisedSessions {
public:
    using AuthorisedSessions::AuthorisedSessions;

    DocumentPromise PutOne(const QString& bearer, const ObjectiveSessionDTO& session) const;
    DocumentPromise PutMultiple(const QString& bearer, const std::vector<ObjectiveSessionDTO>& sessions) const;
};

} // namespace Corvane::Framework::API::Endpoint
