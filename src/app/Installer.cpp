/*
 * Starts the run in a chain of callbacks: check the configuration, load the version, bind what
 * needs no database, create the connection, build what declares tables, open it, then add the life
 * time manager. Each link starts the next, in the same frame or a later one, so what a step
 * resolves must have been bound by an earlier link. The container carries the services from step
 * to step. The subclass gets its say before the connection is created, after it is open and at the
 * end.
 */
#include "app/Installer.h"

#include "app/LifeTimeManagers.h"
#include "app/commands/DefaultCommands.h"
#include "framework/database/Connection.h"
#include "framework/database/ConnectionFactories.h"
#include "framework/localisation/LocalisationService.h"
#include "framework/preferences/ConfigurationService.h"
#include "framework/preferences/GamePreferenceService.h"
#include "framework/util/CoroutineCreator.h"
#include "framework/util/Timer.h"
#include "framework/util/TokenSealer.h"
#include "front_end/accounts/AuthenticationService.h"
#include "front_end/accounts/CredentialsService.h"
#include "front_end/console/ConsolePresence.h"
#include "front_end/routing/RouteEvaluater.h"
#include "front_end/routing/ScreenRouter.h"
#include "players/IGame.h"
#include "players/PlayersInstaller.h"
#include "players/custom_missions/CustomMissionService.h"
#include "players/sessions/ISessionRepository.h"
#include "players/users/OrganisationRepository.h"
#include "players/users/Player.h"
#include "players/users/UserGroupSubscriptionService.h"
#include "players/users/UserRepository.h"
#include "remote_api/ApiInstaller.h"
#include "remote_api/endpoints/Accounts.h"
#include "remote_api/endpoints/Authentication.h"

namespace Corvane::Framework {
namespace {

using Platform::Container;
using Platform::Error;

// Stops at the first setting that is wrong, so a configuration with several faults names them one
// start at a time.
void Validate(const FrameworkConfiguration& configuration)
{
    if (configuration.apiKey.isEmpty())
        throw Error("Please set api-key.");
    if (configuration.gameId.isEmpty())
        throw Error("Please set game-id.");
    if (!SymanticVersion::IsValid(configuration.apiVersion))
        throw Error("Please set a valid api version in symantic versioning format.");
}

// Given to BindMethod, as the constructor takes two of its services by pointer. All four must be
// bound by the time the localisation service is first resolved.
std::unique_ptr<LocalisationService> MakeLocalisationService(Container& container)
{
    return std::make_unique<LocalisationService>(container.Resolve<LocalisationContext>(),
        container.Resolve<Platform::Resources>(), &container.Resolve<ILaunchLanguage>(),
        &container.Resolve<IGamePreferenceService>());
}

} // namespace

Installer::Installer(QString launchAddress, Container& container, Settings& settings)
    : container(container)
    , settings(settings)
    , selectedConfiguration(settings.production)
    , launchAddress(std::move(launchAddress))
{
}

void Installer::InstallBindings()
{
    // Comes before the first binding, so a wrong configuration leaves the container untouched.
    Validate(selectedConfiguration);
    FetchDatabaseVersion();
    // Where the connection comes in a later frame, this covers the roots bound so far;
    // OnConnectionCreatedCallback resolves again for the rest.
    container.ResolveRoots();
}

void Installer::FetchDatabaseVersion()
{
    BindNow<VersionService>().Load([this] {
        InternalPreDatabaseInstallers();
        PreDatabaseConnection();
        CreateDatabaseConnection();
    });
}

void Installer::InternalPreDatabaseInstallers()
{
    InstallApi(container);
    container.BindReference(selectedConfiguration);
    container.BindReference(settings.deployment);
    container.BindInstance(std::make_shared<GameProperties>(selectedConfiguration.gameId));
    InstallLaunchData(container, launchAddress);
    container.Bind<CoroutineCreator>();
    container.Bind<Utilities::TimerFactory>();
    container.BindInstance(std::make_shared<MessageFormatter>("en")).As<IMessageFormatter>();
    container.Bind<TokenSealer>();
    container.Bind<ScreenRouter>();
    container.Bind<RouteEvaluater>();
    container.Bind<CredentialsService>().As<ICredentialsService>();
}

void Installer::CreateDatabaseConnection()
{
    auto& factory = BindNow<AndroidConnectionFactory>();
    container.BindReference(factory.Repair());
    // Subscribed ahead of Create, so that a failure raised during that call also reaches Failed.
    factoryFailure = factory.Failed.Subscribe([this](const std::exception& failure) { Failed.Raise(failure); });
    factory.Create(container.Resolve<VersionService>(),
        [this](std::shared_ptr<IConnection> connection) { OnConnectionCreatedCallback(std::move(connection)); });
}

void Installer::OnConnectionCreatedCallback(std::shared_ptr<IConnection> connection)
{
    container.BindInstance(connection);
    BindNow<ConnectionManager>();
    InternalPostDatabaseInstallers(*connection);
    // This pass takes in what was bound around the opening of the connection; the one at the end
    // takes in what OnInstallComplete added.
    container.ResolveRoots();
    FoldLogAtQuietMoments(connection);

    BindNow<MobileLifeTimeManager>();
    OnInstallComplete();
    container.ResolveRoots();
}

void Installer::InternalPostDatabaseInstallers(IConnection& connection)
{
    // Must stay ahead of Open, since the contexts built in there have tables to declare.
    InstallStoredSettings();
    InstallLaunchListener(container);
    InstallPlayers(container);
    container.Bind<AuthenticationService>().As<IAuthenticationService>();
    if (settings.console)
        InstallConsole();

    try {
        connection.Open();
    } catch (const Platform::UnknownColumnsError& failure) {
        Platform::Log::Message(failure.Message());
        // The version file that this start took for lost or damaged is the newer build's to read.
        container.Resolve<VersionService>().PutBack();
        // Unknown columns alone are turned into this error, which carries the data folder; another
        // failure of Open passes through as it is. PostDatabaseConnection is reached in neither
        // case.
        throw NewerDataError(container.Resolve<Platform::Folders>().persistentData);
    }
    PostDatabaseConnection(connection);
}

/// A change of screen follows the end of something, so that the file alone holds it, and the log does not grow.
void Installer::FoldLogAtQuietMoments(std::weak_ptr<IConnection> connection)
{
    quietMoments = container.Resolve<ScreenRouter>().OnRouteDone.Subscribe(
        [connection = std::move(connection)](const Screen*, const Screen&) {
            // Held weakly, so that the subscription does not keep the connection alive. Once the
            // connection is gone, or while it has no box, a change of screen does nothing here.
            const auto open = connection.lock();
            if (!open || !open->Box())
                return;
            try {
                // A checkpoint that fails is logged and otherwise ignored, so the change of screen
                // goes on, and the next one tries again.
                open->Box()->GetDatabase().Checkpoint();
            } catch (const Platform::DatabaseError& failure) {
                Platform::Log::Message("The log stays beside the database for now. " + failure.Message());
            }
        });
}

void Installer::InstallStoredSettings()
{
    BindNow<GamePreferencesContext>();
    BindNow<LocalisationContext>();
    BindNow<ConfigurationContext>();
    container.Bind<GamePreferenceService>().As<IGamePreferenceService>();
    container.BindMethod<LocalisationService>(MakeLocalisationService).As<ILocalisationService>();
    container.Bind<ConfigurationService>().As<IConfigurationService>();
}

void Installer::InstallConsole()
{
    container.Bind<Console::CommandService>();
    container.Bind<Console::ConsolePresence>();
    Console::InstallDefaultCommands(container);
}

} // namespace Corvane::Framework
