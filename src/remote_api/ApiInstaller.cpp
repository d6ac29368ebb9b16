#include "remote_api/ApiInstaller.h"

#include "framework/preferences/IGamePreferenceService.h"
#include "remote_api/endpoints/Accounts.h"
#include "remote_api/endpoints/Authentication.h"
#include "remote_api/endpoints/CustomMissions.h"
#include "remote_api/endpoints/Sessions.h"
#include "remote_api/launch/ExternalDataListener.h"
#include "remote_api/time/RemoteTimeService.h"
#include "remote_api/transport/HttpApiService.h"

using Platform::Container;

namespace Corvane::Framework {

void InstallApi(Container& container)
{
    constexpr int PoolSize = 100;

    container.BindMethod<API::ApiConfig>([](Container& services) {
        return std::make_unique<API::ApiConfig>(API::ApiConfig::From(services.Resolve<FrameworkConfiguration>()));
    });
    container.Bind<Platform::HttpClient>();
    container
        .BindMethod<API::HttpApiService>(
            [](Container& services) { return services.Create<API::HttpApiService>(int(PoolSize)); })
        .As<API::IApiService>();
    container.Bind<EndpointWatcher>();

    container.Bind<API::Endpoint::Organisations>();
    container.Bind<API::Endpoint::Users>();
    container.Bind<API::Endpoint::Authentication>();
    container.Bind<API::Endpoint::Time>();
    container.Bind<API::Endpoint::ApplicationSessions>();
    container.Bind<API::Endpoint::PlayerSessions>();
    container.Bind<API::Endpoint::MissionSessions>();
    container.Bind<API::Endpoint::ObjectiveSessions>();
    container.Bind<API::CustomMission>();
    container.Bind<API::CustomMissionPromotion>();
    container.Bind<API::ScoreAPI>();
    container.Bind<API::OrganisationMembership>();

    container.Bind<Time::RemoteTimeService>().As<Time::ITimeService>();
}

void InstallLaunchData(Container& container, const QString& launchAddress)
{
    container.Bind<Utilities::QueryStringHandler>().As<Utilities::IQueryStringHandler>();
    container.Resolve<Utilities::IQueryStringHandler>().SimulateQueryString(Utilities::QueryStringOf(launchAddress));
    container.Bind<DeepLinks>();
}

void InstallLaunchListener(Container& container)
{
    container.Bind<ExternalDataListener>().As<IExternalDataListener>().As<ILaunchLanguage>();
}

} // namespace Corvane::Framework
