#include "PlayersTesting.h"
#include "framework/util/MissionSettings.h"
#include "players/missions/MissionCatalogue.h"
#include "players/missions/MissionRepository.h"
#include "players/scores/IScoreService.h"
#include "players/users/UserGroupSubscriptionService.h"
#include "players/users/UserRepository.h"
#include "support/FullDisk.h"

namespace {

struct Missions : RunningGame {
    IMissionRepository& Repository() { return Service<IMissionRepository>(); }

    std::optional<int> HighScore(const IPlayer& of)
    {
        const auto score = Service<IScoreService>().HighScoreForPlayer(of.UserId(), of.Organisation().Id(), missionId);
        return score ? std::optional(score->Value()) : std::nullopt;
    }

    std::shared_ptr<IPlayer> player = LogInAsDemo();
    Guid missionId = AddMission(3);
};
using Scores = Missions;

TEST_F(Missions, EveryMissionOfTheCatalogueIsShippedWithItsObjectivesAndIcon)
{
    const auto& catalogue = Service<MissionCatalogue>();
    ASSERT_FALSE(catalogue.Entries().empty());
    for (const CatalogueEntry& entry : catalogue.Entries()) {
        const auto mission = LoadMission(entry.id);
        EXPECT_TRUE(mission->Icon()) << qPrintable(mission->Name());
        EXPECT_LE(catalogue.DataVersionOf(entry.id), Game().Version());
        EXPECT_EQ(std::ssize(mission->FindAllObjectives()), entry.objectiveCount);
        EXPECT_TRUE(mission->FindObjective([&](const auto& last) { return last.Number() == entry.objectiveCount; }));
    }
}

TEST_F(Missions, SettersAnnounceOnlyWhatChanged)
{
    Mission mission = Repository().Get(missionId);
    BusRecorder bus;

    mission.SetName(std::nullopt);
    mission.SetScoresForStars(100, 200, 300);
    mission.SetEnabled(false);
    EXPECT_THAT(bus.Take(), IsEmpty());

    mission.SetName("");
    mission.SetScoresForStars(100, 200, 301);
    mission.SetIsPartOfDemo(false);
    EXPECT_THAT(bus.Take(),
        ElementsAre("MissionNameChangedEvent", "MissionStarScoresChangedEvent", "MissionIsPartOfDemoChangedEvent"));
    EXPECT_EQ(mission.Stars(), Stars(100, 200, 301));
}

TEST_F(Missions, ObjectivesAreUpdatedAndDeletedWithTheirMission)
{
    const std::size_t ofOtherMissions = Tables().objectives.All().size() - 3;
    Mission mission = Repository().Get(missionId);
    Objective added(std::make_shared<ObjectiveState>());
    added.State()->id = Guid::createUuid();
    mission.RemoveObjective(mission.Objectives()[0]);
    mission.Objectives()[0].SetName("Renamed");
    mission.AddObjective(added);
    mission.SetNumber(-1);
    Repository().Update(mission);

    Launch();
    mission = Repository().All().front();
    QStringList names;
    for (const Objective& objective : mission.Objectives())
        names << objective.Name();
    EXPECT_THAT(names, testing::UnorderedElementsAre("Renamed", "Round 3", ""));
    EXPECT_EQ(Tables().objectives.All().size(), ofOtherMissions + 3);

    Repository().Delete(mission);
    EXPECT_FALSE(Repository().Exists(missionId));
    EXPECT_EQ(Tables().objectives.All().size(), ofOtherMissions);
}

TEST_F(Missions, SettingsAreFoundByAssetPath)
{
    struct Shipped : Utilities::MissionSettings {
        void LoadAssets(std::function<void()> loadComplete) override { loadComplete(); }
        bool IsAssetsIncludedInBuild() const override { return true; }
    };
    const auto shipped = std::make_shared<Shipped>();
    Service<Utilities::MissionSettingsAssets>().Add("Missions/Harbour", shipped);
    const auto settingsAt = [&](const char* path) {
        Repository().Get(missionId).SetMissionSettingsPath(path);
        return LoadMission(missionId)->MissionSettings();
    };

    EXPECT_EQ(settingsAt("Assets/Resources/Missions/Harbour.asset"), shipped.get());
    EXPECT_EQ(settingsAt("Assets/Resources/Missions/Other.asset"), nullptr);
    EXPECT_THROW(settingsAt("Missions/Harbour.asset"), Platform::Error);
}

TEST(Stars, TheHighestRankReachedCounts)
{
    for (const auto& [score, stars] : {std::pair{99, 0}, {100, 1}, {299, 2}, {300, 3}})
        EXPECT_EQ(Stars(100, 200, 300).EarnedBy(score), stars);
    EXPECT_EQ(Stars(300, 200, 100).EarnedBy(150), 3);
}

TEST_F(Missions, APlayRefusesStepsOutOfTurn)
{
    const auto mission = LoadMission(missionId);
    const auto first = mission->FindAllObjectives().front();
    EXPECT_EQ(FailureOf([&] { mission->Complete(); }), "Mission not started.");
    EXPECT_EQ(FailureOf([&] { mission->Pause(); }), "Pause is unavailable while mission is not started");
    EXPECT_THAT(FailureOf([&] { mission->AmountOfStars(); }), Mentions("AccumulatedObjectiveScore"));
    EXPECT_EQ(FailureOf([&] { first->CreateInstance(); }), "No mission active.");

    mission->Start();
    const auto objective = first->CreateInstance();
    EXPECT_EQ(FailureOf([&] { mission->Start(); }), "Mission already started.");
    EXPECT_EQ(FailureOf([&] { mission->Unpause(); }), "Game is not paused.");
    EXPECT_THAT(FailureOf([&] { objective->SetScore(1); }), Mentions("before the objective is started"));

    objective->Start();
    objective->Fail();
    mission->Fail();
    EXPECT_EQ(mission->Result(), MissionResult::Failed);
    EXPECT_EQ(FailureOf([&] { objective->Abort(); }), "Objective is ended");
    EXPECT_EQ(FailureOf([&] { mission->Abort(); }), "Mission is ended");
    EXPECT_THAT(FailureOf([&] { objective->SetScore(1); }), Mentions("after the objective is ended"));
    EXPECT_THAT(FailureOf([&] { first->CreateInstance(); }), Mentions("has already ended"));
}

TEST_F(Missions, PausingStopsTheTimeOfMissionAndObjective)
{
    const auto mission = LoadMission(missionId);
    mission->Start();
    Step(1);
    const auto first = StartObjective(1);
    Step(2);
    mission->Pause();
    EXPECT_TRUE(first->IsPaused());
    Step(4);
    const auto startedInThePause = StartObjective(2);
    mission->Unpause();
    Step(8);
    EXPECT_EQ(first->Time(), 10);
    EXPECT_EQ(startedInThePause->Time(), 8);

    first->Complete();
    startedInThePause->Complete();
    mission->Pause();
    mission->Complete();
    mission->Unpause();
    Step(16);
    EXPECT_EQ(mission->Time(), 11);
}

TEST_F(Missions, TheSumFollowsTheObjectivesAndIsStoredAtOnce)
{
    const auto mission = LoadMission(missionId);
    mission->Start();
    const auto first = StartObjective(1);
    first->SetScore(120);
    first->Complete();
    const auto second = StartObjective(2);
    second->SetScore(500);
    second->SetScore(90);
    EXPECT_EQ(mission->AmountOfStars(), 2);

    BusRecorder bus;
    second->SetScore(90);
    EXPECT_THAT(bus.Take(), IsEmpty());

    second->Complete();
    mission->Abort();
    player->Logout(SessionEndType::Standard);
    Install();
    EXPECT_EQ(Only(Tables().missionSessions.All())->sumOfObjectiveScores, 210);
}

TEST_F(Scores, OnlyTheBestCompletedPlayCounts)
{
    const auto aborted = LoadMission(missionId);
    aborted->Start();
    const auto objective = StartObjective(1);
    objective->SetScore(900);
    objective->Complete();
    aborted->Abort();
    EXPECT_EQ(HighScore(*player), std::nullopt);

    for (const auto& [score, best] : {std::pair{500, 500}, {400, 500}, {600, 600}}) {
        Play(missionId, score);
        EXPECT_EQ(HighScore(*player), best);
    }
    EXPECT_EQ(Only(Tables().scores.All())->score, 600);
}

/// Scores that the disk refused wait in memory: they show at once, a later play must beat them, and they are stored
/// as one once there is room.
TEST_F(Scores, PlaysOnAFullDiskCountAtOnceAndAreStoredAsOneBest)
{
    {
        const FullDisk fullDisk(1);
        Play(missionId, 300);
        Play(missionId, 500);
        Play(missionId, 400);
        EXPECT_EQ(HighScore(*player), 500);
        EXPECT_EQ(Service<IScoreService>().HighScoreForPlayer(player->UserId(), player->Organisation().Id()), 500);
    }
    EXPECT_THAT(TakeLogged(), testing::Each(Mentions("disk I/O error")));
    Play(AddMission(1), 100);
    EXPECT_EQ(HighScore(*player), 500);
    std::vector<int> stored;
    for (const auto& score : Tables().scores.All())
        stored.push_back(score->score);
    EXPECT_THAT(stored, testing::UnorderedElementsAre(500, 100));
}

TEST_F(Scores, AreKeptApartByOrganisationAndAddUp)
{
    Play(missionId, 100);
    Play(AddMission(1), 250);
    const Guid home = player->Organisation().Id();
    Service<IUserRepository>().Get(player->UserId()).SetGroupId(AddUser().GroupId());
    Play(missionId, 40);

    EXPECT_EQ(Service<IScoreService>().HighScoreForPlayer(player->UserId(), home), 350);
    EXPECT_EQ(HighScore(*player), 40);
}

TEST_F(Scores, SurviveAnUpdateWithDraftsSubscriptionsAndTheLog)
{
    Play(missionId, 600);
    const User pupil = AddUser();
    Service<IUserGroupSubscriptionService>().SubscribeToGroup(Guid::createUuid(), pupil.Id(), pupil.GroupId());
    const auto draft = Tables().customMissions.Create();
    draft->id = Guid::createUuid();
    draft->objectives = {Tables().customObjectives.Create()};
    draft->objectives[0]->id = Guid::createUuid();
    draft->objectives[0]->missionId = draft->id;
    Tables().SaveAtOnce([&] { Tables().customMissions.Add(draft); });
    Game().Quit();

    ++bundle.build;
    Launch();

    EXPECT_FALSE(Repository().Exists(missionId)) << "The shipped missions replace the stored ones.";
    EXPECT_EQ(HighScore(*LogInAsDemo()), 600);
    EXPECT_EQ(Only(Tables().customMissions.All())->objectives.size(), 1u);
    EXPECT_TRUE(Only(Service<IUserGroupSubscriptionService>().Subscriptions(pupil.Id())).Group());
    EXPECT_EQ(Tables().objectiveSessions.All().size(), 3u);
}

} // namespace
