/*
 * Runs achievements against a test backend, from the requests sent to the records kept on the
 * device. Handles obtained through the game change a shared record; Save stores it, and the upload
 * follows while the loop settles. Restarting keeps the stored tables but drops unsaved changes,
 * which is how the tests tell the two apart. A record's modifiedAt and syncedAt decide whether it
 * still has something to send, and portalId ties it to its counterpart on the backend.
 */
#include "OnlineDevice.h"
#include "players/achievements/AchievementContext.h"
#include "players/achievements/AchievementEndpoints.h"
#include "players/achievements/AchievementRepository.h"

using namespace Corvane::Framework::Achievements;

namespace {

const QDateTime LongAgo(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC);

// The constructor body launches the game after the member initialisers have run, so the "builder"
// definition is already on the backend when the first launch asks for definitions.
struct PlayerAchievements : OnlineGame {
    PlayerAchievements() { Restart(); }

    void Restart()
    {
        Launch();
        Settle();
    }

    void LogInAndSettle()
    {
        LogIn(ada);
        Settle();
    }

    void LogOutAndSettle()
    {
        Game().ActivePlayer()->Logout(SessionEndType::Standard);
        Settle();
    }

    /// Sets the progress a moment later, saves it and waits for the upload.
    void Reach(int progress)
    {
        // Changes are ordered by time. Without this step, a change could carry the same time as
        // the last upload and not count as newer.
        Step(1);
        const auto handle = Builder();
        handle->SetProgress(progress);
        handle->Save();
        Settle();
    }

    // Looks the achievement up anew on each call, because a handle belongs to the player of the
    // moment; the result is null while nobody is logged in.
    std::shared_ptr<PlayerAchievement> Builder() { return Game().FindAchievement("builder"); }
    IAchievementRepository& Repository() { return Service<IAchievementRepository>(); }
    AchievementContext& Tables() { return Service<AchievementContext>(); }
    // Meant for tests in which the table holds a single record, whoever it belongs to.
    AchievementProgress Local() { return *Only(Tables().achievementProgress.All()); }
    QJsonObject Remote() const { return Only(backend.All("achievement-progress")).attributes; }
    // Counts over the whole test, restarts and failed requests included.
    std::size_t Sent(const QString& method) const { return backend.Requests(method + " /achievement-progress").size(); }

    const Guid builder = backend.AddAchievement("builder", 10);
};

TEST_F(PlayerAchievements, EndpointsSendWhatTheBackendExpects)
{
    // "METHOD /target (authorisation) body", with ' for ", without indentation, and with "#n" for an id.
    const auto captured = [this](const auto& call) {
        // The next request, whatever its target, gets an empty answer: what matters is the request
        // that was recorded, not what the call makes of the reply.
        backend.Misbehave("", Fault::Empty204, 1);
        Await(loop, call);
        const RawRequest request = backend.Requests().back();
        const QString body = QString(request.body).remove(QRegularExpression("\\s")).replace('"', '\'');
        return QString("%1 %2 (%3) %4")
            .arg(request.method, request.target, request.Header("Authorization"), body)
            .replace("00000000-0000-0000-0000-00000000000", "#")
            .replace(TestBackend::GameId, "#game")
            .replace(bundle.version, "#version")
            .trimmed();
    };
    const auto id = [](int number) { return Guid(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, number); };
    const auto& definitions = Service<Achievements::API::Achievement>();
    const auto& progress = Service<Achievements::API::Progress>();
    AchievementProgress record;
    record.achievementId = id(1);
    record.portalId = id(2);
    record.progress = 7;

    EXPECT_EQ(captured(definitions.GetOne(id(1))), "GET /achievements/#1/ ()");
    EXPECT_EQ(captured(definitions.Get()), "GET /achievements/?filter[version]=#version&filter[gameId]=#game ()");
    EXPECT_EQ(captured(progress.GetOne("t", id(2))), "GET /achievement-progress/#2/ (Bearer t)");
    EXPECT_EQ(captured(progress.GetForUserAndOrganisation("t", id(3))),
        "GET /achievement-progress/?filter[version]=#version&filter[gameId]=#game"
        "&filter[organisationMembershipId]=#3 (Bearer t)");
    EXPECT_EQ(captured(progress.GetForUserAndOrganisationByAchievementId("t", id(3), id(1))),
        "GET /achievement-progress/?filter[version]=#version&filter[organisationMembershipId]=#3"
        "&filter[achievementId]=#1 (Bearer t)");
    // A new record names its achievement and membership as relationships and has no id, as the
    // backend has yet to give it one.
    EXPECT_EQ(captured(progress.PostOne("t", record, id(3))),
        "POST /achievement-progress/ (Bearer t) {'data':{'type':'achievement-progress',"
        "'attributes':{'completedAt':null,'progress':7},"
        "'relationships':{'achievement':{'data':{'type':'achievement','id':'#1'}},"
        "'organisationMembership':{'data':{'type':'organisation-membership','id':'#3'}}}}}");
    // An update is addressed by portalId, here 2, and not by achievementId. The two relationships
    // appear as null attributes instead.
    EXPECT_EQ(captured(progress.PatchOne("t", record)),
        "PATCH /achievement-progress/#2/ (Bearer t) {'data':{'type':'achievement-progress','id':'#2',"
        "'attributes':{'completedAt':null,'progress':7,'achievement':null,'organisationMembership':null}}}");
}

TEST_F(PlayerAchievements, HandlesShareOneRecordWhichCompletionCloses)
{
    EXPECT_EQ(Builder(), nullptr) << "Nobody is logged in.";
    LogInAndSettle();
    QStringList events;
    Platform::EventHandles listening;
    listening += Repository().AchievementProgressed.Subscribe([&](const auto&) { events << "progressed"; });
    listening += Repository().AchievementCompleted.Subscribe([&](const auto&) { events << "completed"; });
    listening += Repository().AchievementSaved.Subscribe([&](const auto&) { events << "saved"; });
    const auto first = Builder();
    const auto second = Builder();
    EXPECT_EQ(first->ProgressId(), std::nullopt);

    // With a target of 10, a progress of 5 reads 0.5 through either handle. 15 is stored as it is
    // but reads 1.0, and reaching the target does not complete the achievement; that takes a call
    // to Complete.
    first->SetProgress(5);
    EXPECT_EQ(second->NormalizedProgress(), 0.5f);
    second->SetProgress(15);
    EXPECT_EQ(first->NormalizedProgress(), 1.0f);
    EXPECT_FALSE(first->IsCompleted());
    first->Complete();
    second->Save();

    EXPECT_EQ(FailureOf([&] { second->Complete(); }), "Cannot complete achievement -> It is already completed.");
    EXPECT_EQ(
        FailureOf([&] { second->SetProgress(1); }), "Cannot set achievement progress -> It is already completed.");
    EXPECT_EQ(Local().progress, 15);
    // The two refused calls have raised nothing, and the one save covers what both handles
    // changed.
    EXPECT_THAT(events, ElementsAre("progressed", "progressed", "completed", "saved"));
    EXPECT_EQ(FailureOf([&] { Repository().GetAchievement("sailor", Game().ActivePlayer()); }),
        "Cannot find achievement with identifier: sailor");
}

TEST_F(PlayerAchievements, OnlyWhatIsSavedLastsAndOnlyForThatPlayer)
{
    LogInAndSettle();
    Builder()->SetProgress(1);
    {
        // Makes the save fail from within. The handle ends the subscription with the block, so the
        // next Save goes through.
        const auto failing = Tables().SavingChanges.Subscribe([](auto&) { throw Platform::Error("disk full"); });
        EXPECT_EQ(FailureOf([&] { Builder()->Save(); }), "disk full");
    }
    // A failed save also takes back the change in memory, so the handle does not show progress
    // that was never stored.
    EXPECT_EQ(Builder()->Progress(), 0);
    Builder()->Save();
    Reach(3);
    // Left unsaved on purpose: after the restart, the 3 is there and the completion is not.
    Builder()->Complete();

    Restart();
    LogInAndSettle();
    EXPECT_EQ(Builder()->Progress(), 3);
    EXPECT_FALSE(Builder()->IsCompleted());
    LogOutAndSettle();
    LogIn(backend.AddPlayer("bob@harbour.test"));
    EXPECT_EQ(Builder()->Progress(), 0);
}

TEST_F(PlayerAchievements, DefinitionsAreReplacedWholeOrNotAtAll)
{
    // The known definition changes its identifier while a new one takes over the old name, so
    // neither may be matched by identifier alone.
    backend.Find("achievement", builder)->attributes["identifier"] = "veteran";
    const Guid successor = backend.AddAchievement("builder", 0);
    LogInAndSettle();
    LogOutAndSettle();
    LogInAndSettle();
    EXPECT_EQ(Builder()->Id(), successor);
    Builder()->SetProgress(1);
    // A target of 0 must not be divided by.
    EXPECT_EQ(Builder()->NormalizedProgress(), 0.0f) << "Its target is 0.";

    // Two definitions now share an identifier, and the next answer holds one without attributes.
    // Both answers are refused whole and logged once, so the two stored definitions remain.
    backend.AddAchievement("builder", 5);
    Restart();
    backend.AnswerWith("GET /achievements", {200, R"({"data": [{"type": "achievement", "id": "1"}]})", {}});
    Restart();

    EXPECT_EQ(TakeLogged().size(), 2);
    EXPECT_EQ(Repository().GetAchievements(LogIn(ada)).size(), 2u);
    EXPECT_EQ(Builder()->Id(), successor);
    EXPECT_EQ(backend.Requests("GET /achievements").front().Header("Authorization"), "");
}

TEST_F(PlayerAchievements, ProgressIsPostedOnceThenPatchedAndSentAgainAfterAFailure)
{
    LogInAndSettle();
    Reach(1);
    Reach(2);
    EXPECT_EQ(Remote()["progress"].toInt(), 2);
    EXPECT_EQ(Local().portalId, Only(backend.All("achievement-progress")).id);

    backend.Misbehave("PATCH /achievement-progress", Fault::Error500, 1);
    Reach(3);
    EXPECT_EQ(TakeLogged().size(), 1);
    EXPECT_EQ(Remote()["progress"].toInt(), 2);

    // The PATCH requests are the one for 2, the failed one for 3 and its repetition at the first
    // new login. The second login finds the record up to date, which makes three.
    for (int login = 0; login < 2; ++login) {
        LogOutAndSettle();
        LogInAndSettle();
    }
    EXPECT_EQ(Remote()["progress"].toInt(), 3);
    EXPECT_EQ(Sent("POST"), 1u);
    EXPECT_EQ(Sent("PATCH"), 3u) << "The second login has nothing to send.";
}

TEST_F(PlayerAchievements, AChangeDuringAnUploadStaysDirty)
{
    LogInAndSettle();
    backend.Misbehave("POST /achievement-progress", Fault::Hang);
    Builder()->SetProgress(1);
    Builder()->Save();
    // The change must come after the request has gone out, or it would simply be part of it.
    RunUntil(loop, [&] { return backend.HangingCount() == 1; });
    Step(1);
    Builder()->SetProgress(2);
    backend.Release();
    Settle();

    // syncedAt has to stand for the state that was sent. Taken from the arrival of the answer, it
    // would hide the change to 2.
    EXPECT_GT(Local().modifiedAt, Local().syncedAt.value());
}

TEST_F(PlayerAchievements, TheBackendsProgressIsFiledUnderThePlayerWhoAskedForIt)
{
    backend.AddProgress(ada.membershipId, builder, 7);
    // Ada leaves before her answers arrive and Bob is the active player when they do. The record
    // and the request that follows must still use her id and token.
    LogIn(ada)->Logout(SessionEndType::Standard);
    LogIn(backend.AddPlayer("bob@harbour.test"));
    Settle();

    EXPECT_EQ(Local().userId, ada.id);
    EXPECT_EQ(Local().organisationId, backend.organisationId);
    EXPECT_EQ(Local().progress, 7);
    EXPECT_EQ(Only(backend.Requests("PATCH /achievement-progress")).Header("Authorization"), "Bearer " + ada.token);
}

TEST_F(PlayerAchievements, ProgressMadeOfflineMeetsTheBackendsWithoutErasingACompletion)
{
    // The definition is fetched by the restart while the backend can still be reached; both
    // progress records are added afterwards, so the device does not know them.
    const Guid sailor = backend.AddAchievement("sailor", 1);
    Restart();
    const Guid completedThere = backend.AddProgress(ada.membershipId, builder, 10, LongAgo);
    const Guid completedHere = backend.AddProgress(ada.membershipId, sailor, 0);

    // An empty address means playing offline, which is a normal state and logs nothing.
    settings.production.apiUrl.clear();
    Restart();
    LogInAndSettle();
    Game().FindAchievement("sailor")->Complete();
    // The Save in here also stores the sailor's completion, which has not been saved by itself.
    Reach(4);
    EXPECT_THAT(TakeLogged(), IsEmpty());

    settings.production.apiUrl = backend.Url();
    Restart();
    LogInAndSettle();

    // Each local record has merged with its counterpart, so there are two and not four. For the
    // builder the completed 10 wins over the local 4; for the sailor the local completion is sent
    // up.
    EXPECT_EQ(Tables().achievementProgress.All().size(), 2u);
    EXPECT_TRUE(Builder()->IsCompleted());
    EXPECT_EQ(Builder()->Progress(), 10);
    for (const Guid& id : {completedThere, completedHere})
        EXPECT_TRUE(backend.Find("achievement-progress", id)->attributes["completedAt"].isString());
}

TEST_F(PlayerAchievements, ARecordThatExistsIsAdoptedAndStaysDirtyUntilPatched)
{
    LogInAndSettle();
    // Added after the login, so the device believes that it has the first record for this
    // achievement.
    const Guid existing = backend.AddProgress(ada.membershipId, builder, 10, LongAgo);
    backend.Misbehave("PATCH /achievement-progress", Fault::Error500, 1);
    Reach(4);

    EXPECT_EQ(TakeLogged().size(), 1);
    EXPECT_EQ(Local().portalId, existing);
    // The id has been adopted, but the failed PATCH means that the local state never arrived.
    // Setting syncedAt on adoption would lose it.
    EXPECT_EQ(Local().syncedAt, std::nullopt);

    LogOutAndSettle();
    LogInAndSettle();
    EXPECT_TRUE(Local().syncedAt);
    EXPECT_TRUE(Remote()["completedAt"].isString());
}

TEST_F(PlayerAchievements, ALoginWithoutMembershipIsReportedOnceAndSendsNothing)
{
    // Scores ask for the membership too. With them and the uploads switched off, the single
    // request counted below comes from the achievements.
    settings.production.synchronizeScore = false;
    settings.production.sendData = false;
    Restart();
    LogIn(backend.AddUser("eve@harbour.test", "secret", "Eve"));
    Settle();
    for (const int progress : {1, 2, 3})
        Reach(progress);

    // Once for the login: the progress that follows is not sent, and not reported again.
    EXPECT_THAT(TakeLogged(), ElementsAre(Mentions("No organisation membership found.")));
    EXPECT_EQ(backend.Requests("/organisation-memberships").size(), 1u);
    EXPECT_EQ(Sent("POST"), 0u);
    // Progress that cannot be sent is still kept on the device.
    EXPECT_THAT(Tables().achievementProgress.All(), testing::Not(IsEmpty()));

    // A new login asks again.
    LogOutAndSettle();
    LogInAndSettle();
    Reach(4);
    EXPECT_EQ(Sent("POST"), 1u);
}

} // namespace
