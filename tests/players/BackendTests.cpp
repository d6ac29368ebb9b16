/*
 * Plays sessions against a test backend and checks what is uploaded, when, and under whose token.
 * Application, player, mission and objective sessions form a hierarchy in which parents have to
 * arrive first, and objectives travel in batches of up to ten. Tests move time with Run, Step and
 * Settle, then compare the backend's recorded requests with what the device still holds as
 * unsynchronised. The score tests cover the other direction, where answers from the backend change
 * what is stored locally.
 */
#include "OnlineDevice.h"
#include "players/scores/IScoreService.h"
#include "players/sessions/ISessionRepository.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace std::chrono_literals;

namespace {

// The aliases below give one fixture two names, so that uploads and scores are reported as
// separate suites.
struct Online : OnlineGame {
    /// A mission with that many objectives, of which the backend knows all but the objectives.
    void PlayRounds(int count)
    {
        Settle();
        Play(AddMission(count), 700);
        Settle();
    }

    void Relaunch()
    {
        backend.clockOffset += 1h;
        Launch();
    }

    // Sizes in the order of sending, counting requests that the backend refused or failed as well.
    std::vector<qsizetype> BatchSizes() const
    {
        std::vector<qsizetype> sizes;
        for (const RawRequest& request : backend.Requests("PUT /game-objective-sessions"))
            sizes.push_back(QJsonDocument::fromJson(request.body)["data"].toArray().size());
        return sizes;
    }

    QJsonObject Uploaded(const QString& type) const { return Only(backend.All(type)).attributes; }

    TestBackend::Account bob = backend.AddPlayer("bob@harbour.test");
};
using Uploads = Online;
using BackendScores = Online;

TEST_F(Uploads, APlayReachesTheBackendAndThenLeavesTheDevice)
{
    LogIn(ada)->SetString("colour", "teal", false);
    PlayRounds(25);
    // Leaves time for all three batches, 10 + 10 + 5, before the run ends. The Settle after Quit
    // then carries the final state of the sessions.
    Run(17);
    Game().Quit();
    Settle();

    EXPECT_THAT(BatchSizes(), ElementsAre(10, 10, 5));
    EXPECT_EQ(Uploaded("game-application-session")["sessionEndType"], "applicationQuit");
    EXPECT_EQ(Uploaded("game-player-session")["appSpecificData"].toObject()["colour"], "teal");
    const QJsonObject mission = Uploaded("game-mission-session");
    EXPECT_EQ(mission["missionResult"], "completed");
    EXPECT_EQ(mission["score"], 700);
    EXPECT_EQ(mission["objectiveSessionCount"], 25);
    EXPECT_EQ(backend.All("game-objective-session").back().attributes["score"], 700);

    Relaunch();
    // Sessions that have ended and been sent in full are removed from the device by the next run.
    EXPECT_THAT(Service<IPlayerSessionRepository>().All(), IsEmpty());
}

TEST_F(Uploads, WhatWasPlayedOfflineFollowsParentsFirstUnderItsOwnToken)
{
    Game().Quit();
    Settle();
    // Empties the address to go offline and keeps the old one for the next launch.
    const QString address = std::exchange(settings.production.apiUrl, {});
    Launch();
    LogIn(ada);
    PlayRounds(2);
    Game().Quit();

    settings.production.apiUrl = address;
    Relaunch();
    // Bob is the active player when the connection returns, so a token taken from the current
    // login would be the wrong one for Ada's sessions.
    LogIn(bob);
    Run(10);

    // The backend refuses a child that comes before its parent, which would be logged.
    EXPECT_EQ(backend.All("game-objective-session").size(), 2u);
    EXPECT_EQ(Only(backend.Requests("PUT /game-objective-sessions")).Header("Authorization"), "bearer " + ada.token);
}

TEST_F(Uploads, ARunThatDiedWithNothingLeftToSendStillReportsItsEnd)
{
    // Running between the steps lets each level be uploaded before the next begins. The assertions
    // then make sure that nothing is waiting, because pending data would get the old run sent
    // anyway.
    Run(6);
    LogIn(ada);
    Run(6);
    LoadMission(AddMission(1))->Start();
    Run(2);
    ASSERT_THAT(Service<IApplicationSessionRepository>().GetUnsynchronizedSessions(), IsEmpty());
    ASSERT_THAT(Service<IPlayerSessionRepository>().GetUnsynchronizedSessions(), IsEmpty());
    ASSERT_THAT(Service<IMissionSessionRepository>().GetUnsynchronizedSessions(), IsEmpty());

    // There was no Quit before this, so the old sessions have no end. The new run has to find them
    // and report one.
    Relaunch();
    LogIn(ada);
    Run(3);

    // Index 0 is the session of the run that died; the new run adds its own after it.
    for (const char* level : {"game-application-session", "game-player-session", "game-mission-session"})
        EXPECT_EQ(backend.All(level).at(0).attributes["sessionEndType"].toString(), "abnormal") << level;
}

TEST_F(Uploads, ARunningSessionIsSentAgainOnceAChangeIsFiveSecondsNewer)
{
    // The first upload happens in this stretch. Setting step to 1 soon after is too recent to
    // cause another, so it goes out together with the later 2 in a single second request.
    Run(4);
    Game().SetInt("step", 1, false);
    Run(2);
    EXPECT_EQ(backend.Requests("PUT /game-application").size(), 1u);

    Game().SetInt("step", 2, false);
    Run(10);
    EXPECT_EQ(backend.Requests("PUT /game-application").size(), 2u);
    EXPECT_EQ(Uploaded("game-application-session")["appSpecificData"].toObject()["step"], 2);
}

TEST_F(Uploads, ALoginWaitsForItsGroup)
{
    User user = Service<IUserRepository>().InsertOrUpdate(ada.id, ada.emailAddress, {}, "Ada", ada.token);
    // The qualified name reaches the base class's LogIn, which takes a User; this one has no group
    // yet.
    PlayersFixture::LogIn(user);
    Run(3);
    EXPECT_THAT(backend.All("game-player-session"), IsEmpty());

    user.SetGroupId(backend.groupId);
    Settle();
    EXPECT_EQ(backend.All("game-player-session").size(), 1u);
}

TEST_F(Uploads, AChangeDuringAnUploadIsSentAgainEvenWithinTheSameFrame)
{
    LogIn(ada);
    Settle();
    const auto mission = LoadMission(AddMission(10));
    mission->Start();
    for (int number = 1; number < 10; ++number)
        StartObjective(number)->Complete();
    Run(6);
    EXPECT_THAT(BatchSizes(), IsEmpty()) << "During a mission only a full batch goes.";

    const auto last = StartObjective(10);
    // Ten sessions make a full batch, which goes out now with the last objective still unfinished.
    // As no time passes, its completion has the same timestamp as the upload, and comparing times
    // alone would miss it. Hence the second batch of 1.
    Step(0);
    last->Complete();
    mission->Complete();
    Game().UnloadMission(UnloadMissionAction::None);
    Run(6);

    EXPECT_THAT(BatchSizes(), ElementsAre(10, 1));
    EXPECT_EQ(backend.Find("game-objective-session", last->SessionId())->attributes["objectiveResult"], "completed");
}

TEST_F(Uploads, AServerErrorMarksNothingAndIsTriedAgain)
{
    LogIn(ada);
    PlayRounds(3);
    backend.Misbehave("PUT /game-objective-sessions", Fault::Error500, 1);

    Run(6);
    EXPECT_THAT(TakeLogged(), ElementsAre(Mentions("InternalServerError")));
    // A failed request must not mark its sessions as sent, since that mark is what keeps them from
    // being tried again.
    EXPECT_EQ(Service<IObjectiveSessionRepository>().GetUnsynchronizedSessions().size(), 3u);

    Run(6);
    EXPECT_THAT(Service<IObjectiveSessionRepository>().GetUnsynchronizedSessions(), IsEmpty());
}

TEST_F(Uploads, ABatchThatIsRefusedForGoodDoesNotBlockTheOthers)
{
    LogIn(ada);
    PlayRounds(12);
    // Unlike a server error, this answer is not worth repeating: the ten stay unsynchronised but
    // are not sent again during this run, and the remaining two get their turn.
    backend.AnswerWith("PUT /game-objective-sessions", {422, R"({"errors": []})"}, 1);

    Run(30);

    EXPECT_THAT(BatchSizes(), ElementsAre(10, 2));
    EXPECT_THAT(TakeLogged(), ElementsAre(Mentions("UnprocessableEntity")));
    EXPECT_EQ(Service<IObjectiveSessionRepository>().GetUnsynchronizedSessions().size(), 10u);
}

TEST_F(Uploads, NothingIsSentUnlessSwitchedOnNorAskedForADemoPlayer)
{
    settings.production.sendData = false;
    Relaunch();
    // The fixture's first launch had sending switched on, so the comparison is with this count and
    // not with zero.
    const std::size_t before = backend.Requests("PUT").size();

    LogInAsDemo();
    PlayRounds(1);
    Run(10);

    EXPECT_EQ(backend.Requests("PUT").size(), before);
    EXPECT_THAT(backend.Requests("highscores"), IsEmpty());
    // Achievements are synchronised whatever the switch says, and this backend does not know the demo player.
    EXPECT_THAT(TakeLogged(), ElementsAre(Mentions("No organisation membership found.")));
}

TEST_F(BackendScores, OnlyRaiseThoseOfWhoeverAsked)
{
    LogIn(ada);
    const Guid better = AddMission(1);
    const Guid worse = AddMission(1);
    Play(better, 450);
    Play(worse, 450);
    Game().ActivePlayer()->Logout(SessionEndType::Standard);
    Settle();
    backend.AddScore(ada.membershipId, better, 800);
    backend.AddScore(ada.membershipId, worse, 300);

    // Ada's scores are requested, but by the time they arrive Bob is logged in. They must be filed
    // under her, and he must have none.
    LogIn(ada)->Logout(SessionEndType::Standard);
    LogIn(bob);
    Settle();

    auto& scores = Service<IScoreService>();
    // The backend's 800 replaces the local 450, while its 300 is lower than the other 450 and
    // changes nothing.
    EXPECT_EQ(scores.HighScoreForPlayer(ada.id, backend.organisationId), 800 + 450);
    EXPECT_FALSE(scores.PlayerHasScore(bob.id, backend.organisationId, better));
}

TEST_F(BackendScores, ARunMayEndWithAnswersPending)
{
    backend.Misbehave("/", Fault::Hang);
    LogIn(ada);
    // The player session, and the membership for both the scores and the achievements.
    RunUntil(loop, [&] { return backend.HangingCount() == 3; });
    Game().Quit();
    Kill();

    // The held answers are let go after the run that asked for them has been killed, so nothing
    // may still be listening for them.
    backend.Release();
    Relaunch();
    // The upload was never confirmed, so the stored session must not be marked as sent.
    EXPECT_FALSE(Only(Service<IPlayerSessionRepository>().All()).SynchronisedAt());
}

} // namespace
