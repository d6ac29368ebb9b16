#include "players/PlayersInstaller.h"

#include "framework/bootstrap/CurrentBundleVersion.h"
#include "framework/bootstrap/Settings.h"
#include "framework/bootstrap/VersionService.h"
#include "framework/preferences/IGamePreferenceService.h"
#include "framework/time/ITimeService.h"
#include "framework/util/MissionSettings.h"
#include "framework/util/SpriteCache.h"
#include "framework/util/TokenSealer.h"
#include "players/Game.h"
#include "players/achievements/AchievementContext.h"
#include "players/achievements/SynchronisationService.h"
#include "players/custom_missions/CustomMissionRepository.h"
#include "players/custom_missions/CustomMissionService.h"
#include "players/missions/MissionCatalogue.h"
#include "players/missions/MissionObjective.h"
#include "players/missions/MissionRepository.h"
#include "players/missions/PlayerMission.h"
#include "players/scores/ScoreRepository.h"
#include "players/scores/ScoreService.h"
#include "players/sessions/SessionFactories.h"
#include "players/sessions/SessionRepository.h"
#include "players/upload/ObjectiveSessionSynchronisation.h"
#include "players/upload/SessionSynchronisation.h"
#include "players/users/OrganisationRepository.h"
#include "players/users/Player.h"
#include "players/users/UserGroupSubscriptionService.h"
#include "players/users/UserRepository.h"
#include "remote_api/endpoints/Accounts.h"
#include "remote_api/endpoints/CustomMissions.h"

namespace Corvane::Framework {
namespace {

void InstallRepositories(Platform::Container& container)
{
    container.BindInstance<GameContext>(container.Create<GameContext>());
    container.Bind<UserRepository>().As<IUserRepository>();
    container.Bind<OrganisationRepository>().As<IOrganisationRepository>();
    container.Bind<MissionRepository>().As<IMissionRepository>();
    container.Bind<CustomMissionRepository>().As<ICustomMissionRepository>();
    container.Bind<ApplicationSessionRepository>().As<IApplicationSessionRepository>();
    container.Bind<PlayerSessionRepository>().As<IPlayerSessionRepository>();
    container.Bind<MissionSessionRepository>().As<IMissionSessionRepository>();
    container.Bind<ObjectiveSessionRepository>().As<IObjectiveSessionRepository>();
    container.Bind<ScoreRepository>().As<IScoreRepository>();
    container.Bind<UserGroupSubscriptionService>().As<IUserGroupSubscriptionService>();
}

void InstallGameModule(Platform::Container& container)
{
    // Eager and first: they learn from the bus, and must know before whoever reacts to the same message uses them.
    container.Bind<ApplicationSessionFactory>().Eager();
    container.Bind<PlayerSessionFactory>().Eager();
    container.Bind<MissionSessionFactory>().Eager();
    container.Bind<ObjectiveSessionFactory>().Eager();
    container.Bind<Game>().As<IGame>().Eager();

    container.Bind<ScoreService>().As<IScoreService>().Eager();
    container.Bind<CustomMissionService>();
    container.Bind<PlayerFactory>();
    container.Bind<WaitingUploads>();
    container.Bind<PlayerMissionFactory>();
    container.Bind<MissionObjectiveFactory>();
    container.Bind<MissionCatalogue>();
    container.Bind<SpriteCache>();
    container.Bind<Utilities::MissionSettingsAssets>();
    container.Bind<Utilities::StopwatchFactory>();
}

void InstallUploaders(Platform::Container& container)
{
    container.Bind<UploadTokens>();
    container.Bind<ApplicationSessionSynchronisation>();
    container.Bind<PlayerSessionSynchronisation>();
    container.Bind<MissionSessionSynchronisation>();
    container.Bind<ObjectiveSessionSynchronisation>();
}

void InstallAchievementModule(Platform::Container& container)
{
    using namespace Achievements;
    container.BindInstance<AchievementContext>(container.Create<AchievementContext>());
    container.Bind<Achievements::API::Achievement>();
    container.Bind<Achievements::API::Progress>();
    container.Bind<PlayerAchievementFactory>();
    container.Bind<AchievementProgressFactory>();
    container.Bind<AchievementRepository>().As<IAchievementRepository>();
    container.Bind<SynchronisationService>().Eager();
}

} // namespace

void InstallPlayers(Platform::Container& container)
{
    InstallRepositories(container);
    InstallGameModule(container);
    if (container.Resolve<FrameworkConfiguration>().sendData)
        InstallUploaders(container);
    InstallAchievementModule(container);
}

} // namespace Corvane::Framework
