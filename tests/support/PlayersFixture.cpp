/*
 * Runs the game's services in a container for tests and drives them from start-up to finished
 * missions. Install makes a fresh container over the fixture's own folders, clock, settings and
 * loop, so a second run finds the data of the first, and Launch adds the rest of start-up. The
 * other helpers resolve what they need from that container, so one of these two must come first.
 * They store users and missions through the repositories or act on the loaded mission, while Step
 * and Run move time.
 */
#include "support/PlayersFixture.h"

#include "framework/database/Connection.h"
#include "framework/database/ConnectionFactories.h"
#include "framework/preferences/GamePreferenceService.h"
#include "framework/util/TokenSealer.h"
#include "platform/Resources.h"
#include "platform/http/HttpClient.h"
#include "players/PlayersInstaller.h"
#include "players/missions/MissionRepository.h"
#include "players/missions/PlayerMission.h"
#include "players/sessions/ISessionRepository.h"
#include "players/users/OrganisationRepository.h"
#include "players/users/Player.h"
#include "players/users/UserRepository.h"
#include "remote_api/ApiInstaller.h"
#include "remote_api/EndpointWatcher.h"
#include "support/Await.h"

using namespace Corvane::Framework;

namespace Testing {

PlayersFixture::PlayersFixture()
    : settings(Settings::Load(Platform::Resources(SourcePath("content"))))
{
}

void PlayersFixture::Install()
{
    // Assigning a new container alone would build it while the old one still lived on the same
    // loop and folders.
    Kill();
    services = std::make_unique<Platform::Container>(loop);
    BindSurroundings();
    InstallApi(*services);

    auto& version = Service<VersionService>();
    version.Load([] {});
    DefaultConnectionFactory(folders).Create(version, [this](auto connection) { services->BindInstance(connection); });
    services->BindInstance<ConnectionManager>(services->Create<ConnectionManager>());
    services->BindInstance<GamePreferencesContext>(services->Create<GamePreferencesContext>());
    services->Bind<GamePreferenceService>().As<IGamePreferenceService>();
    InstallPlayers(*services);
    // The contexts are made before the connection opens, the order that TestDatabase asks for too.
    Service<IConnection>().Open();
    services->ResolveRoots();

    Await(loop, Service<Time::ITimeService>().Initialize());
}

void PlayersFixture::BindSurroundings()
{
    // The container is the last member declared and so the first destroyed, which keeps these
    // referenced members alive for as long as it is.
    services->BindReference<Platform::Folders>(folders);
    services->BindReference<Platform::IClock>(clock);
    services->BindReference(bundle);
    services->BindReference(device);
    services->BindReference(settings.production);
    services->BindReference(settings.deployment);
    services->BindInstance(std::make_shared<GameProperties>(settings.production.gameId));
    services->BindInstance(std::make_shared<Platform::Resources>(SourcePath("content")));
    services->Bind<Platform::SystemReachability>().As<Platform::IReachability>();
    services->Bind<TokenSealer>();
    services->Bind<VersionService>();
}

void PlayersFixture::Launch()
{
    Install();
    auto& log = Service<IApplicationSessionRepository>();
    // Sessions that an earlier run left in the same data are dealt with before the game is
    // announced and started.
    log.DeleteInvalidSessions();
    log.DeleteFullySynchronizedSessions();
    log.CloseAllSessions();
    EventAggregator::Publish(AggregateEvents::ApplicationInitialized(Game()));
    Game().Start();
}

User PlayersFixture::AddUser(const QString& token)
{
    const Guid groupId = Guid::createUuid();
    auto school = Organisation::Create(Guid::createUuid(), "School");
    school.AddOrUpdateGroup(groupId, "Class");
    // The organisation goes in first, because the user stored next refers to its group.
    Service<IOrganisationRepository>().Insert(school);

    auto& users = Service<IUserRepository>();
    // The insert takes no group, so the group is set on the result and written by a second call.
    User user = users.InsertOrUpdate(Guid::createUuid(), "pupil@example.org", std::nullopt, "Pupil", token);
    user.SetGroupId(groupId);
    users.Update(user);
    return user;
}

std::shared_ptr<IPlayer> PlayersFixture::LogIn(const User& user)
{
    const auto player = Service<PlayerFactory>().Create(user);
    player->Login(user.Token(), AuthenticationType::Cached);
    return player;
}

std::shared_ptr<IPlayer> PlayersFixture::LogInAsDemo()
{
    return LogIn(Service<IUserRepository>().FindDemoUser().value());
}

Guid PlayersFixture::AddMission(int objectiveCount)
{
    Mission mission(std::make_shared<MissionState>());
    mission.State()->id = Guid::createUuid();
    mission.SetScoresForStars(100, 200, 300);
    // Numbers start at 1, as Play counts them: 3 gives "Round 1" to "Round 3", and 0 gives a
    // mission without objectives.
    for (int number = 1; number <= objectiveCount; ++number) {
        Objective objective(std::make_shared<ObjectiveState>());
        objective.State()->id = Guid::createUuid();
        objective.SetNumber(number);
        objective.SetName(QString("Round %1").arg(number));
        mission.AddObjective(objective);
    }
    Service<IMissionRepository>().Insert(mission);
    return mission.Id();
}

std::shared_ptr<IPlayerMission> PlayersFixture::LoadMission(const Guid& missionId)
{
    const auto mission = Service<PlayerMissionFactory>().Create(Service<IMissionRepository>().Get(missionId));
    Game().LoadMission(mission);
    return mission;
}

std::shared_ptr<IMissionObjective> PlayersFixture::StartObjective(int number)
{
    const auto factory =
        Platform::Required(Game().LoadedMission(), "loaded mission").FindObjective([&](const auto& objective) {
            return objective.Number() == number;
        });
    const auto objective = Platform::Required(factory, "objective").CreateInstance();
    objective->Start();
    return objective;
}

void PlayersFixture::Play(const Guid& missionId, int score)
{
    const auto mission = LoadMission(missionId);
    mission->Start();
    // Numbers must run from 1 to this count without a gap, since each is looked up in
    // StartObjective. With three objectives and a score of 250, the scores are 0, 0 and 250.
    const int last = static_cast<int>(mission->FindAllObjectives().size());
    for (int number = 1; number <= last; ++number) {
        const auto objective = StartObjective(number);
        objective->SetScore(number == last ? score : 0);
        objective->Complete();
    }
    mission->Complete();
    Game().UnloadMission(UnloadMissionAction::None);
}

void PlayersFixture::Step(float seconds)
{
    // The clock moves before the loop, so whatever runs in the frame already sees the new time.
    // Rounding is needed because float seconds do not convert implicitly to whole ticks.
    clock.now += std::chrono::round<TimeSpan>(std::chrono::duration<float>(seconds));
    loop.Step(seconds);
}

void PlayersFixture::Settle()
{
    const auto& watcher = Service<EndpointWatcher>();
    RunUntil(loop, [&] { return !watcher.IsFetching() && !watcher.IsSending(); });
}

void PlayersFixture::Run(float seconds)
{
    // Requests already under way are finished before time moves. Whole steps only are made, so 1
    // second takes four, 0.3 takes two and thus passes 0.5 seconds, and 0 merely settles.
    for (Settle(); seconds > 0; seconds -= 0.25f) {
        Step(0.25f);
        Settle();
    }
}

} // namespace Testing
