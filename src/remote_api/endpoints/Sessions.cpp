#include "remote_api/endpoints/Sessions.h"

#include "remote_api/jsonapi/DocumentBuilder.h"

namespace Corvane::Framework::API::Endpoint {
namespace {

constexpr Platforms RunningPlatform =
#if defined(Q_OS_ANDROID)
    Platforms::Android;
#elif defined(Q_OS_IOS)
    Platforms::IOS;
#elif defined(Q_OS_MACOS)
    Platforms::OSX;
#elif defined(Q_OS_WIN)
    Platforms::Windows;
#elif defined(Q_OS_WASM)
    Platforms::WebGL;
#elif defined(Q_OS_LINUX)
    Platforms::Linux;
#else
    Platforms::Unknown;
#endif

const char* NameOf(Platforms platform)
{
    constexpr std::array Names{
        "Unknown", "Editor", "Windows", "OSX", "IOS", "Android", "WebPlayer", "WebGL", "WUA", "Linux"};
    return Names.at(static_cast<std::size_t>(platform));
}

} // namespace

ApplicationSessions::ApplicationSessions(const GameProperties& gameProperties, const ApiConfig& config,
    IApiService& apiService, IGamePreferenceService& gamePreferenceService, const Platform::Device& device,
    const CurrentBundleVersion& bundle, EndpointWatcher& connectionWatcher)
    : GameEndpoint(config, apiService, gameProperties, connectionWatcher)
    , gamePreferenceService(gamePreferenceService)
    , device(device)
    , bundle(bundle)
{
}

DocumentPromise ApplicationSessions::PutOne(ApplicationSessionDTO session) const
{
    session.applicationId = gameId;
    session.platform = NameOf(RunningPlatform);
    session.systemInfo.emplace(gamePreferenceService, device);
    session.applicationVersion = bundle.version;
    RequestBuilder request = NewRequest(HttpMethod::PUT, ApplicationSessionResource);
    return UploadDocument(
        request.One(session.IdAsGuid()).WithPayload(Body(session, true)).TimeOut(BackgroundSendTimeOut));
}

JsonApi::RequestBuilder AuthorisedSessions::NewPut(ResourceName resource, const QString& bearer) const
{
    // In lower case, on these resources only.
    return NewRequest(HttpMethod::PUT, resource, bearer, "bearer ").TimeOut(BackgroundSendTimeOut);
}

template <class Session>
DocumentPromise AuthorisedSessions::Put(ResourceName resource, const QString& bearer, const Session& session) const
{
    return UploadDocument(NewPut(resource, bearer).One(session.IdAsGuid()).WithPayload(Body(session, true)));
}

DocumentPromise PlayerSessions::PutOne(const QString& bearer, const PlayerSessionDTO& session) const
{
    return Put(PlayerSessionResource, bearer, session);
}

DocumentPromise MissionSessions::PutOne(const QString& bearer, const MissionSessionDTO& session) const
{
    return Put(MissionSessionResource, bearer, session);
}

DocumentPromise ObjectiveSessions::PutOne(const QString& bearer, const ObjectiveSessionDTO& session) const
{
    return Put(ObjectiveSessionResource, bearer, session);
}

DocumentPromise ObjectiveSessions::PutMultiple(
    const QString& bearer, const std::vector<ObjectiveSessionDTO>& sessions) const
{
    const JsonApi::Document body = JsonApi::DocumentBuilder().SetPrimaryData(sessions, true).Build();
    return UploadDocument(NewPut(ObjectiveSessionResource, bearer).WithPayload(body));
}

} // namespace Corvane::Framework::API::Endpoint
