#pragma once

#include "framework/bootstrap/Settings.h"
#include "framework/bootstrap/SymanticVersion.h"
#include "remote_api/EndpointWatcher.h"
#include "remote_api/transport/IApiService.h"

namespace Corvane::Framework::API {

/// Where the backend is, and what every request tells it.
struct ApiConfig {
    static ApiConfig From(const FrameworkConfiguration& configuration);

    QString baseUrl;
    QString apiKey;
    QString contentType;
    QString acceptType;
    SymanticVersion apiversion;
};

namespace Endpoint {

/// What all endpoints share: the names of the backend's resources, the headers, and the way to the transport.
class BaseEndpoint {
public:
    struct ResourceName {
        const char* type;
        const char* path;
    };

    static constexpr ResourceName UserResource{"user", "users"};
    static constexpr ResourceName GroupResource{"group", "groups"};
    static constexpr ResourceName OrganisationResource{"organisation", "organisations"};
    static constexpr ResourceName OrganisationMembershipResource{"organisation-membership", "organisation-memberships"};
    static constexpr ResourceName GameResource{"game", "games"};
    static constexpr ResourceName Token{"", "token"};
    static constexpr ResourceName GameEmailRegistration{"game-email-registration", "game-email-registrations"};
    static constexpr ResourceName GameEmailRegistrationVerification{
        "game-email-registration-verification", "game-email-registration-verifications"};
    static constexpr ResourceName GameEmailLogin{"game-email-login", "game-email-logins"};
    static constexpr ResourceName GameEmailLoginVerification{
        "game-email-login-verification", "game-email-login-verifications"};
    static constexpr ResourceName DateTime{"", "time"};
    static constexpr ResourceName ApplicationSessionResource{"game-application-session", "game-application-sessions"};
    static constexpr ResourceName PlayerSessionResource{"game-player-session", "game-player-sessions"};
    static constexpr ResourceName MissionSessionResource{"game-mission-session", "game-mission-sessions"};
    static constexpr ResourceName ObjectiveSessionResource{"game-objective-session", "game-objective-sessions"};
    static constexpr ResourceName AchievementResource{"achievement", "achievements"};
    static constexpr ResourceName AchievementProgressResource{"achievement-progress", "achievement-progress"};
    static constexpr ResourceName MissionResource{"mission", "missions"};
    static constexpr ResourceName CustomMissionResource{"custom-mission", "custom-missions"};
    static constexpr ResourceName CustomMissionPromotionResource{
        "custom-mission-promotion", "custom-missions/promotions"};
    static constexpr ResourceName HighScoreResource{"mission-highscore", "highscores"};

    /// Of a record that the game sends by itself, in the background. One that has no answer by then counts as not
    /// sent and is tried again, as on a network that swallows what it is given.
    static constexpr float BackgroundSendTimeOut = 30;

    BaseEndpoint(const ApiConfig& config, IApiService& apiService, EndpointWatcher& connectionWatcher);

protected:
    using HttpMethod = JsonApi::HttpMethod;
    using RequestBuilder = JsonApi::RequestBuilder;

    ~BaseEndpoint() = default;

    /// A request with the standard headers, for the caller to add to.
    RequestBuilder NewRequest(HttpMethod method, ResourceName resource) const;
    /// The same, on behalf of a user.
    RequestBuilder NewRequest(
        HttpMethod method, ResourceName resource, const QString& bearer, const char* prefix = "Bearer ") const;

    /// A document with the record as its primary data.
    static JsonApi::Document Body(JsonApi::RecordView record, bool includeRelations);

    DocumentPromise FetchDocument(const RequestBuilder& request) const;
    DocumentPromise SendDocument(const RequestBuilder& request) const;
    DocumentPromise UploadDocument(const RequestBuilder& request) const;

    template <class T>
    RecordPromise<T> Fetch(const RequestBuilder& request) const
    {
        return connectionWatcher.WatchFetching(apiService.RequestResource<T>(request.Build()));
    }

    template <class T>
    RecordsPromise<T> FetchAll(const RequestBuilder& request) const
    {
        return connectionWatcher.WatchFetching(apiService.RequestResourceCollection<T>(request.Build()));
    }

    template <class T>
    RecordPromise<T> Send(const RequestBuilder& request) const
    {
        return connectionWatcher.WatchSending(apiService.RequestResource<T>(request.Build()));
    }

private:
    const ApiConfig& config;
    IApiService& apiService;
    EndpointWatcher& connectionWatcher;
};

/// An endpoint whose requests name this game.
class GameEndpoint : public BaseEndpoint {
public:
    GameEndpoint(const ApiConfig& config, IApiService& apiService, const GameProperties& gameProperties,
        EndpointWatcher& connectionWatcher);

protected:
    ~GameEndpoint() = default;

    /// A user's read of "games/{id}/" and then the resource.
    RequestBuilder GetOfGame(ResourceName resource, const QString& bearer) const;

    const Guid gameId;
};

} // namespace Endpoint
} // namespace Corvane::Framework::API
