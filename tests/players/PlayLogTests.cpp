#include "PlayersTesting.h"
#include "players/Exceptions.h"
#include "players/sessions/ISessionRepository.h"

#include <csignal>

using namespace std::chrono_literals;

namespace {

struct PlayLog : RunningGame {
    /// The number of stored sessions of each level, from the top.
    std::vector<std::size_t> Counts()
    {
        return {Tables().applicationSessions.All().size(), Tables().playerSessions.All().size(),
            Tables().missionSessions.All().size(), Tables().objectiveSessions.All().size()};
    }

    template <class Record>
    void MarkUploaded()
    {
        const auto set = Tables().Set<Record>();
        for (const auto& session : set.All()) {
            session->synchronisedAt = session->modifiedAt;
            Tables().SaveAtOnce([&] { set.Update(session); });
        }
    }

    Guid missionId = AddMission(3);
};
using PlayLogDeathTest = PlayLog;

TEST_F(PlayLog, APlayLeavesLinkedRecordsOnFourLevels)
{
    const auto player = LogInAsDemo();
    Play(missionId, 500);
    Play(missionId, 400);
    Game().Quit();

    Install();
    ASSERT_THAT(Counts(), ElementsAre(1, 1, 2, 6));
    const auto run = Only(Tables().applicationSessions.All());
    const auto login = Only(run->playerSessions);
    EXPECT_EQ(run->nrOfPlayerSessions, 1);
    EXPECT_EQ(login->playerId, player->UserId());
    EXPECT_EQ(login->nrOfMissionSessions, 2);

    const auto play = Only(Tables().missionSessions.SelectWhere("where SerialNumber == ?", {1}));
    EXPECT_EQ(play->playerSession.lock(), login);
    EXPECT_EQ(play->missionId, missionId);
    EXPECT_EQ(play->result, MissionResult::Completed);
    EXPECT_EQ(play->sumOfObjectiveScores, 400);
    EXPECT_EQ(play->nrOfObjectiveSessions, 3);
    ASSERT_EQ(play->objectiveSessions.size(), 3u);
    for (const auto& round : play->objectiveSessions) {
        EXPECT_EQ(Tables().objectives.Find(round->objectiveId)->number, round->serialNumber + 1);
        EXPECT_EQ(round->sessionEndType, SessionEndType::Standard);
    }
}

TEST_F(PlayLog, VariablesKeepTheirKindOnEveryLevel)
{
    const auto player = LogInAsDemo();
    const auto mission = LoadMission(missionId);
    mission->Start();
    const auto objective = StartObjective(1);
    const std::tuple<ISessionVariables*, const char*, const char*> levels[] = {
        {&Game(), ": Game not started.", "is not of typeSingle."},
        {player.get(), ": Player not logged in.", "is of typeSingle but expected Int32."},
        {mission.get(), ": Mission not started.", "is not of typeSingle."},
        {objective.get(), ": Objective not started.", "is not of typeSingle."},
    };

    for (const auto& [level, notStarted, mismatch] : levels) {
        BusRecorder bus;
        level->SetInt("n", 5, false);
        level->SetInt("n", 5, false);
        EXPECT_THAT(bus.Take(), ElementsAre(Mentions("SessionVariableChangedEvent")));
        EXPECT_EQ(FailureOf([&] { level->SetFloat("n", 5, false); }), QString("Variable with name n ") + mismatch);
        EXPECT_EQ(FailureOf([&] { level->GetFloat("n"); }), "Variable with name n does not exist.");
        EXPECT_EQ(FailureOf([&] { level->SetString("s", std::nullopt, true); }), "String variable s cannot be null");
    }

    objective->Complete();
    Game().Quit();
    for (const auto& [level, notStarted, mismatch] : levels) {
        EXPECT_EQ(FailureOf([&] { level->SetInt("n", 6, false); }), QString("Cannot set variable n") + notStarted);
        EXPECT_EQ(level->GetInt("n"), 5);
    }
}

TEST_F(PlayLog, AVariableIsStoredWhenAskedFor)
{
    Game().SetFloat("whole", 2, false);
    Game().SetBool("flag", true, false);
    Game().SetString("text", "7", true);
    Game().SetInt("unsaved", 1, false);

    Install();
    const ApplicationSession stored = Only(Service<IApplicationSessionRepository>().All());
    EXPECT_EQ(stored.CustomData(), (TypedValues{{"whole", 2.0f}, {"flag", true}, {"text", QString("7")}}));
}

TEST_F(PlayLogDeathTest, WhatAKilledRunLeftOpenIsClosedAsAbnormal)
{
    const auto playAndDie = [this] {
        Launch();
        LogInAsDemo();
        Step(60);
        LoadMission(missionId)->Start();
        const auto objective = StartObjective(1);
        objective->SetScore(40);
        std::raise(SIGKILL);
    };
    Game().Quit();
    Kill(); // An open database must not be carried into the child process.
    EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");
    clock.now += 30s;

    Launch();

    const auto objective = Only(Tables().objectiveSessions.All());
    const auto mission = objective->missionSession.lock();
    const auto login = mission->playerSession.lock();
    for (const BaseSession* level : std::initializer_list<BaseSession*>{
             objective.get(), mission.get(), login.get(), login->applicationSession.lock().get()}) {
        EXPECT_EQ(level->sessionEndType, SessionEndType::Abnormal);
        EXPECT_EQ(level->endedAt, level->modifiedAt);
    }
    EXPECT_EQ(mission->sumOfObjectiveScores, 40);
    EXPECT_EQ(login->endedAt, clock.now);
    EXPECT_EQ(mission->endedAt, *mission->startedAt + 1s) << "It started after what is now the present.";
    EXPECT_TRUE(Game().IsRunning());
}

TEST_F(PlayLog, InvalidSessionsAreDeletedWithAllBelowThem)
{
    User withoutGroup = AddUser();
    withoutGroup.SetGroupId({});
    const auto stray = LogIn(withoutGroup);
    Play(missionId, 1);
    stray->Logout(SessionEndType::Standard);
    LogInAsDemo();
    Play(missionId, 2);
    Play(missionId, 3);
    const auto draftPlay = Only(Tables().missionSessions.SelectWhere("where SumOfObjectiveScores == ?", {3}));
    const auto orphan = Tables().missionSessions.Create();
    draftPlay->missionId = {};
    orphan->id = Guid::createUuid();
    Tables().SaveAtOnce([&] {
        Tables().missionSessions.Update(draftPlay);
        Tables().missionSessions.Add(orphan);
    });
    Game().Quit();

    Launch();
    Install();

    ASSERT_THAT(Counts(), ElementsAre(2, 1, 1, 3));
    const auto login = Only(Tables().playerSessions.All());
    EXPECT_EQ(login->nrOfMissionSessions, 1);
    EXPECT_EQ(login->applicationSession.lock()->nrOfPlayerSessions, 1);
}

TEST_F(PlayLog, ARunIsDeletedOnceAllOfItIsUploadedIfAMissionWasPlayed)
{
    LogInAsDemo();
    Game().Minimise();
    Game().Start();
    LogInAsDemo();
    Play(missionId, 1);
    Game().Quit();
    auto& log = Service<IApplicationSessionRepository>();
    int deleted = 0;
    const auto counting = log.Deleted.Subscribe([&](const auto&) { ++deleted; });

    MarkUploaded<ApplicationSessionState>();
    MarkUploaded<PlayerSessionState>();
    MarkUploaded<MissionSessionState>();
    MarkUploaded<ObjectiveSessionState>();
    EXPECT_THAT(log.GetUnsynchronizedSessions(), IsEmpty());
    const auto changedSince = Tables().objectiveSessions.All().back();
    changedSince->modifiedAt += 1us;
    log.DeleteFullySynchronizedSessions();
    EXPECT_THAT(Counts(), ElementsAre(2, 2, 1, 3));

    MarkUploaded<ObjectiveSessionState>();
    log.DeleteFullySynchronizedSessions();
    EXPECT_THAT(Counts(), ElementsAre(1, 1, 0, 0));
    EXPECT_EQ(deleted, 1);
}

} // namespace
