/*
 * Checks how a running game opens and closes its nested sessions for application, player, mission
 * and objective, and how users, groups and organisations are stored around them. The three fixture
 * names are aliases of one class and serve to sort the tests. A typical test logs a player in,
 * loads and starts a mission, then breaks the order or ends a level, and compares error texts,
 * recorded events and table rows. Launch and Install replace the game, so what is read after them
 * comes from storage.
 */
#include "PlayersTesting.h"
#include "framework/util/IO.h"
#include "players/Exceptions.h"
#include "players/users/OrganisationRepository.h"
#include "players/users/Player.h"
#include "players/users/UserGroupSubscriptionService.h"
#include "players/users/UserRepository.h"

namespace {

using GameFacade = RunningGame;
using Players = RunningGame;
using Users = RunningGame;

TEST_F(GameFacade, RefusesStepsOutOfTurn)
{
    // The fixture has already started the game, so a further Start is out of turn from the first
    // line.
    EXPECT_EQ(FailureOf([&] { Game().Start(); }), "Cannot start a running game.");
    EXPECT_EQ(FailureOf([&] { Game().UnloadMission({}); }), "No mission is loaded.");

    const auto player = LogInAsDemo();
    const Guid missionId = AddMission(1);
    const auto mission = LoadMission(missionId);
    mission->Start();
    EXPECT_EQ(FailureOf([&] { LoadMission(missionId); }), "Cannot unload running mission, end the mission first.");
    // The refused load must leave the running mission in place.
    EXPECT_EQ(Game().LoadedMission(), mission);

    // Minimising also ends the player's session, which is why the next load complains about a
    // missing player and not about the mission.
    Game().Minimise();
    EXPECT_EQ(FailureOf([&] { Game().LoadMission(mission); }), "Cannot load a mission when no player is logged in.");
    EXPECT_EQ(FailureOf([&] { Game().Minimise(); }), "Cannot minimise a not running game");
    EXPECT_EQ(FailureOf([&] { Game().Quit(); }), "Cannot quit a not running game");
    EXPECT_EQ(FailureOf([&] { LogInAsDemo(); }), "no application session active");

    // After Install the game has not been started yet. Unlike a minimised game, which still knows
    // its last session id, it has none to give.
    Install();
    EXPECT_THROW(Game().SessionId(), ApplicationException);
    EXPECT_THROW(Game().SetInt("early", 1, true), ApplicationException);
    EXPECT_EQ(FailureOf([&] { Game().SetInt("early", 1, true); }), "Cannot set variable early: Game not started.");
    EXPECT_THROW(Game().GetString("early"), ApplicationException);
    EXPECT_EQ(FailureOf([&] { Game().GetString("early"); }), "Cannot get variable early: Game not started.");
}

TEST_F(GameFacade, EveryStartIsANewSessionWithTheNextNumber)
{
    LogInAsDemo();
    Play(AddMission(1), 0);
    const Guid first = Game().SessionId();
    EXPECT_EQ(Game().PlayedMissions().size(), 1u);

    Game().Minimise();
    // The id stays readable after minimising, while the list of played missions is emptied.
    EXPECT_EQ(Game().SessionId(), first);
    EXPECT_THAT(Game().PlayedMissions(), IsEmpty());
    Game().Start();
    // Serial numbers begin at 0: the fixture's start took 0, this one is 1, and the launch below
    // gets 2.
    EXPECT_EQ(Tables().applicationSessions.Find(Game().SessionId())->serialNumber, 1);

    Launch();
    // The first session keeps the end type it got when it was minimised; later starts must not
    // overwrite it.
    EXPECT_EQ(Tables().applicationSessions.Find(first)->sessionEndType, SessionEndType::StandardOnMinimise);
    EXPECT_EQ(Tables().applicationSessions.Find(Game().SessionId())->serialNumber, 2);
}

TEST_F(GameFacade, AStartWhoseSessionIsNotStoredLeavesTheGameStoppedForTheNext)
{
    const Guid first = Game().SessionId();
    Game().Minimise();
    {
        BusRecorder bus;
        // Refuses every save while the block lasts, so Start fails on storing its new session.
        const auto refusing = Tables().SavingChanges.Subscribe([](auto&) { throw Platform::Error("refused"); });
        EXPECT_EQ(FailureOf([&] { Game().Start(); }), "refused");
        EXPECT_THAT(bus.Take(), testing::Not(testing::Contains("ApplicationStarted")));
    }
    EXPECT_FALSE(Game().IsRunning());
    // The failed start must not leave its own session id behind; the id of the last stored session
    // still stands.
    EXPECT_EQ(Game().SessionId(), first);

    Game().Start();
    EXPECT_TRUE(Game().IsRunning());
    EXPECT_TRUE(Tables().applicationSessions.Find(Game().SessionId()));
}

TEST_F(GameFacade, QuittingInMidObjectiveEndsEveryLevel)
{
    LogInAsDemo();
    LoadMission(AddMission(2))->Start();
    const auto objective = StartObjective(1);

    // Created after the objective has started, so that only the events of Quit are recorded.
    BusRecorder bus;
    Game().Quit();

    // The mission ends before its objective, then the player, then the application. At each level
    // the session's own event comes ahead of the general one.
    EXPECT_THAT(bus.Take(),
        ElementsAre("MissionSessionEndedEvent", "MissionAborted", "ObjectiveSessionEndedEvent", "ObjectiveAborted",
            "PlayerSessionEndedEvent", "PlayerLoggedOut", "ApplicationSessionEndedEvent", "ApplicationEnded"));
    EXPECT_THAT(TakeLogged(), ElementsAre("Objective Round 1 not ended => Setting state to 'Aborted'."));
    EXPECT_FALSE(Game().IsPlayerActive() || Game().IsMissionLoaded());

    // Looks at the stored rows through a fresh installation, since the game that quit is no longer
    // of use for this.
    Install();
    EXPECT_EQ(Only(Tables().playerSessions.All())->sessionEndType, SessionEndType::StandardOnQuit);
    EXPECT_EQ(Only(Tables().objectiveSessions.All())->result, MissionResult::Aborted);
}

TEST_F(GameFacade, AHandlerMayLetGoOfWhatItHearsAbout)
{
    using namespace AggregateEvents;
    LogInAsDemo();
    LoadMission(AddMission(1))->Start();
    // Not const, because a handler below drops this reference while the objective is being
    // completed.
    auto objective = StartObjective(1);

    QStringList seen;
    Platform::EventHandles handlers;
    // ObjectiveEnded follows and still reads the name, so the objective has to be kept alive by
    // its own completion once the test has let go.
    handlers += EventAggregator::Subscribe<ObjectiveCompleted>([&](const auto&) { objective.reset(); });
    handlers += EventAggregator::Subscribe<ObjectiveEnded>([&](const auto& event) { seen << event.Objective.Name(); });
    // Unloading the mission and quitting from inside its own completion must work, and
    // MissionEnded must still arrive with a mission that counts its one objective.
    handlers += EventAggregator::Subscribe<MissionCompleted>([&](const auto&) {
        Game().UnloadMission(UnloadMissionAction::GotoMissionSelection);
        Game().Quit();
    });
    handlers += EventAggregator::Subscribe<MissionEnded>(
        [&](const auto& event) { seen << QString::number(event.Mission.NrOfObjectiveSessions()); });

    objective->Complete();
    // A plain reference keeps nothing alive, so survival rests on the game's side alone. It must
    // not be used after Complete returns.
    IPlayerMission& mission = *Game().LoadedMission();
    mission.Complete();

    EXPECT_THAT(seen, ElementsAre("Round 1", "1"));
}

TEST_F(GameFacade, LoadingUnloadsAMissionThatIsNotRunning)
{
    LogInAsDemo();
    const Guid missionId = AddMission(1);
    // The mission is loaded but not started; only then may a second load push it out.
    LoadMission(missionId);

    BusRecorder bus;
    const auto second = LoadMission(missionId);

    EXPECT_THAT(bus.Take(), ElementsAre("MissionUnloaded", "MissionLoaded"));
    EXPECT_EQ(Game().LoadedMission(), second);
}

TEST_F(Players, TheDemoUserIsShippedReadyToPlay)
{
    // Set before the login, since the demo player is expected to carry this token from the start.
    settings.deployment.demoToken = "demo";
    const auto player = LogInAsDemo();

    EXPECT_TRUE(player->IsPartOfDemo() && player->EmailAddress() && player->Organisation().IsSet());
    EXPECT_EQ(player->AuthToken(), "demo");
    const auto subscription = Only(Service<IUserGroupSubscriptionService>().Subscriptions(player->UserId()));
    EXPECT_EQ(subscription.Group()->Id(), player->Group().Id());
}

TEST_F(Players, ServeOneLogin)
{
    const auto player = Service<PlayerFactory>().Create(AddUser("stored"));
    // A player who has not logged in has no session to name and none to end.
    EXPECT_THROW(player->SessionId(), PlayerException);
    EXPECT_THROW(player->Logout(SessionEndType::Standard), ApplicationException);

    player->Login({}, AuthenticationType::WebToken);
    EXPECT_EQ(Game().ActivePlayer(), player);
    EXPECT_EQ(player->AuthToken(), ""); // A link without a bearer gets none of the account's own.
    // CanLogout does not guard Logout: it is false for a web token login, yet the call below
    // succeeds.
    EXPECT_FALSE(player->CanLogout());

    player->Logout(SessionEndType::Standard);
    EXPECT_FALSE(Game().IsPlayerActive());
    // A player object is good for one login. After its logout it refuses both a further logout and
    // a new login, and another object has to be created.
    EXPECT_EQ(FailureOf([&] { player->Logout(SessionEndType::Standard); }), "Game is ended");
    EXPECT_EQ(FailureOf([&] { player->Login({}, AuthenticationType::Remote); }), "Game already started.");
    const auto demo = LogInAsDemo();
    EXPECT_TRUE(demo->CanLogout());
    demo->Logout(SessionEndType::Standard);

    const auto cached = Service<PlayerFactory>().Create(AddUser("stored"));
    cached->Login({}, AuthenticationType::Cached);
    // A cached login takes the token stored with the user, in contrast to the web token login
    // above.
    EXPECT_EQ(cached->AuthToken(), "stored");
}

TEST_F(Players, ARefusedSecondLoginLeavesNothingBehind)
{
    const auto first = LogInAsDemo();
    const auto second = Service<PlayerFactory>().Create(AddUser());

    EXPECT_THROW(second->Login("token", AuthenticationType::Remote), GameException);
    // Playing a mission after the refusal shows whether the second player still listens to the
    // game; it must record nothing.
    Play(AddMission(1), 0);

    EXPECT_FALSE(second->HasLoggedIn());
    EXPECT_THAT(second->PlayedMissions(), IsEmpty());
    EXPECT_EQ(Game().NrOfPlayerSessions(), 1);
    EXPECT_EQ(Only(Tables().playerSessions.All())->id, first->SessionId());
}

TEST_F(Players, FollowTheirUserIntoAGroup)
{
    User user = AddUser();
    User other = AddUser();
    const Guid firstGroup = user.GroupId();
    user.SetGroupId({});
    const auto player = Service<PlayerFactory>().Create(user);
    player->Login("of this login", AuthenticationType::Remote);
    const Guid firstSession = player->SessionId();
    EXPECT_FALSE(player->Group().IsSet() || player->Organisation().IsSet());

    // Joining a first group keeps the session, and the change to another user on the next line
    // must not touch this player at all.
    user.SetGroupId(firstGroup);
    other.SetGroupId(other.GroupId());
    EXPECT_EQ(player->SessionId(), firstSession);
    EXPECT_EQ(player->Group().DisplayName(), "Class");

    // Moving from one group to another ends the session and opens the next. The ended row keeps
    // the old group, so earlier play stays with the class it belonged to.
    user.SetGroupId(other.GroupId());
    const auto ended = Tables().playerSessions.Find(firstSession);
    EXPECT_EQ(ended->sessionEndType, SessionEndType::Standard);
    EXPECT_EQ(ended->playerGroupId, firstGroup);
    EXPECT_EQ(Tables().playerSessions.Find(player->SessionId())->serialNumber, 1);
    EXPECT_EQ(player->Group().Id(), other.GroupId());
    // The new session goes on with the token of the login and does not fall back to the user's
    // stored one.
    EXPECT_EQ(player->AuthToken(), "of this login");

    EXPECT_EQ(FailureOf([&] { user.SetGroupId(Guid::createUuid()); }), "Group not found.");
    player->Logout(SessionEndType::Standard);
    // The user can still log in after the failed change of group, but then without any group.
    EXPECT_FALSE(LogIn(user)->Group().IsSet());
}

TEST_F(Users, ALoginReplacesWhatWasStoredButKeepsTheGroupAndTheLastPassword)
{
    auto& users = Service<IUserRepository>();
    const User known = AddUser();

    users.InsertOrUpdate(known.Id(), "Ada@Example.org", "secret", "Ada", "new");
    const User found = users.FindByEmailAddress("ADA@example.ORG").value();
    // The address is stored in lower case and found whatever case is typed.
    EXPECT_EQ(found.EmailAddress(), "ada@example.org");
    // The prefix is that of a bcrypt hash with cost 10, so the password itself is not what is
    // stored.
    EXPECT_TRUE(found.PasswordHash()->startsWith("$2a$10$"));
    EXPECT_EQ(found.Token(), "new");
    EXPECT_FALSE(found.GroupId().isNull());

    const auto hash = found.PasswordHash();
    users.InsertOrUpdate(known.Id(), std::nullopt, std::nullopt, "Ada", "newer");
    // A missing address clears the stored one, whereas a missing password keeps the last hash. The
    // handle from before both updates sees the result, as it shares the stored state.
    EXPECT_FALSE(known.EmailAddress());
    EXPECT_EQ(known.PasswordHash(), hash);

    users.Clear();
    EXPECT_FALSE(users.FindDemoUser());
    EXPECT_THROW(users.Get(known.Id()), ItemNotFoundException);
}

TEST_F(Users, TokensAreSealedAtRest)
{
    const QString token = "a-bearer-token";
    const Guid userId = LogIn(AddUser(token))->UserId();
    // Stops the game before its files are read, so that the search covers what it left on disk.
    Kill();

    for (const QFileInfo& file : QDir(folders.persistentData).entryInfoList(QDir::Files))
        EXPECT_FALSE(Utilities::IO::ReadAllBytes(file.filePath()).contains(token.toUtf8()))
            << qPrintable(file.fileName());
    Launch();
    // The token must come back unchanged after a launch, so it is stored in a form that can be
    // reversed, unlike the password.
    EXPECT_EQ(Service<IUserRepository>().Get(userId).Token(), token);
}

TEST_F(Users, SubscribeOnceToEachStoredGroup)
{
    auto& service = Service<IUserGroupSubscriptionService>();
    const User user = AddUser();
    const User other = AddUser();
    // Each call of id() gives a new id, which stands for an unknown user or group or names a new
    // subscription.
    const auto id = &Guid::createUuid;

    EXPECT_EQ(FailureOf([&] { service.SubscribeToGroup(id(), user.Id(), id()); }), "Group not found");
    EXPECT_EQ(FailureOf([&] { service.SubscribeToGroup(id(), id(), user.GroupId()); }), "User not found");
    service.SubscribeToGroups(user.Id(), {{id(), user.GroupId()}, {id(), other.GroupId()}});
    // A second subscription to the same group under a new id adds nothing, so the user still has
    // two.
    service.SubscribeToGroup(id(), user.Id(), user.GroupId());
    service.SubscribeToGroup(id(), other.Id(), other.GroupId());
    EXPECT_EQ(service.Subscriptions(user.Id()).size(), 2u);

    service.UnsubscribeFromGroup(user.Id(), other.GroupId());
    EXPECT_EQ(Only(service.Subscriptions(user.Id())).Group()->Id(), user.GroupId());
    service.UnsubscribeAll(user.Id());
    EXPECT_THAT(service.Subscriptions(user.Id()), IsEmpty());
    // Removing everything for one user must leave the other's subscription to the same group
    // intact.
    EXPECT_EQ(service.Subscriptions(other.Id()).size(), 1u);
}

TEST_F(Users, AnOrganisationIsSavedWithItsGroups)
{
    const Guid renamed = AddUser().GroupId();
    const Guid added = Guid::createUuid();
    Organisation school = Service<IOrganisationRepository>().FindForGroupId(renamed).value();
    // A known id renames the group in place and an unknown one adds a group, which is why two
    // groups and not three are stored in the end.
    school.AddOrUpdateGroup(renamed, "Renamed");
    school.AddOrUpdateGroup(added, "Added");
    Service<IOrganisationRepository>().InsertOrUpdate(school);

    Launch();
    const Organisation stored = Service<IOrganisationRepository>().FindForGroupId(added).value();
    EXPECT_EQ(stored.Groups().size(), 2u);
    EXPECT_EQ(stored.FindGroup(renamed)->DisplayName(), "Renamed");
}

} // namespace
