/*
 * Follows custom missions from local draft through publishing, download by code, loss and refill
 * of their data, promotion and play. The first tests need no running game: they check on a bare
 * state object which changes each stage of a mission allows. The others share a fixture with a
 * logged-in author, an editor service and a test backend; they await asynchronous calls on the
 * event loop, then inspect the repository, tables and backend. Several restart the game first, so
 * that only stored data is left to read.
 */
#include "OnlineDevice.h"
#include "framework/util/GZipExtensions.h"
#include "players/custom_missions/CustomMissionEditorService.h"
#include "players/custom_missions/CustomMissionService.h"
#include "players/custom_missions/PackedMission.h"
#include "players/missions/IPlayerCustomMission.h"
#include "players/missions/PlayerMission.h"
#include "remote_api/ApiExceptions.h"

#include <QJsonArray>

using namespace std::chrono_literals;
using std::chrono::days;

namespace {

// The euro sign takes three bytes in UTF-8, so a storage or transfer step that treated the text as
// Latin-1 would break the comparisons with this constant.
const QString MissionText = "{\"name\":\"Kade \u20ac\"}";

// The caller owns the editor and can close it at a chosen moment by resetting the pointer, even in
// the middle of publishing.
std::unique_ptr<CustomMissionEditorService> OpenEditor(PlayersFixture& device)
{
    return device.Service<Platform::Container>().Create<CustomMissionEditorService>();
}

/// A stored draft with two objectives, whose stars come at 100, 200 and 300.
CustomMission SaveDraft(const CustomMissionEditorService& editor)
{
    // With false as its first argument New stores nothing, so the draft reaches the tables only
    // through Save below.
    CustomMission draft = editor.New(false, "Quay", CustomMission::DefaultIconPath);
    draft.SetScene("Main");
    draft.SetData(MissionText);
    draft.SetScoresForStars(100, 200, 300);
    draft.AddObjective(CustomObjective(Guid::createUuid(), "First", 1));
    draft.AddObjective(CustomObjective(Guid::createUuid(), "Second", 2));
    editor.Save(draft);
    return draft;
}

// Leaves out the name, the version and the published state, so that one check serves drafts,
// published copies, downloads and duplicates alike.
void ExpectContentOfDraft(const CustomMission& mission)
{
    EXPECT_EQ(mission.Data(), MissionText);
    EXPECT_EQ(mission.Scene(), "Main");
    EXPECT_EQ(mission.IconPath(), CustomMission::DefaultIconPath);
    EXPECT_EQ(mission.Stars(), Stars(100, 200, 300));
    QStringList objectives;
    for (const CustomObjective& objective : mission.Objectives()) {
        objectives << QString("%1 %2").arg(objective.Number()).arg(objective.Name());
        // A copy whose objectives still pointed to the mission they were copied from would fail
        // here.
        EXPECT_EQ(objective.MissionId(), mission.Id());
    }
    // ElementsAre compares the order too, so Objectives() has to yield number 1 before number 2.
    EXPECT_THAT(objectives, ElementsAre("1 First", "2 Second"));
}

QStringList NamesOf(const std::vector<CustomMission>& missions)
{
    QStringList names;
    for (const CustomMission& mission : missions)
        names << mission.Name();
    return names;
}

// The state belongs to no table, so changes to it need neither a game nor a save. Handles made
// from the same state see each other's changes.
CustomMission LooseDraft()
{
    return CustomMission(std::make_shared<CustomMissionState>());
}

// Runs each change in three stages: allowed in a draft, refused once published with its data
// present, allowed again after the data was deleted.
TEST(CustomMission, TakesContentAsADraftAndWhileItWaitsForData)
{
    // Every case starts from an empty mission, so the removal is asked for an objective the
    // mission does not hold, and that must not throw.
    const CustomObjective objective(Guid::createUuid(), "First", 1);
    // The label is also the middle of the expected message: "modify scene" gives "Cannot modify
    // scene if not a local draft version."
    const std::pair<QString, std::function<void(CustomMission&)>> changes[]{
        {"modify scene", [](auto& mission) { mission.SetScene("Main"); }},
        {"modify icon path", [](auto& mission) { mission.SetIconPath("icon"); }},
        {"modify data", [](auto& mission) { mission.SetData("{}"); }},
        {"set scores", [](auto& mission) { mission.SetScoresForStars(1, 2, 3); }},
        {"add objective", [&](auto& mission) { mission.AddObjective(objective); }},
        {"remove objective", [&](auto& mission) { mission.RemoveObjective(objective); }},
    };
    for (const auto& [action, change] : changes) {
        CustomMission mission = LooseDraft();
        // The refusal after Publish depends on the data being there, so the state gets a fetch
        // time first; DeleteData further down opens the content again.
        mission.State()->dataFetchedAt = DateTime();
        change(mission);

        mission.Publish("ABC123", Guid::createUuid());
        EXPECT_EQ(FailureOf([&] { change(mission); }), "Cannot " + action + " if not a local draft version.");

        // Without its data the mission can be filled again, as a download has to do. Its name
        // stays locked and it cannot be published a second time.
        mission.DeleteData();
        change(mission);
        EXPECT_EQ(FailureOf([&] { mission.SetName("x"); }), "Cannot modify name if not a local draft version.");
        EXPECT_THROW(mission.Publish("DEF456", Guid::createUuid()), Platform::Error);
    }
}

TEST(CustomMission, ItsObjectivesChangeOnlyWhileTheEditorListsIt)
{
    CustomMission mission = LooseDraft();
    CustomObjective objective(Guid::createUuid(), "First", 1);
    // An objective that belongs to no mission refuses changes, and so does one in a mission whose
    // showInEditor is not set.
    EXPECT_EQ(FailureOf([&] { objective.SetNumber(2); }), "Cannot modify a non local custom mission objective number.");
    mission.AddObjective(objective);
    EXPECT_EQ(FailureOf([&] { objective.SetName("x"); }), "Cannot modify a non local custom mission objective name.");

    mission.State()->showInEditor = true;
    // Renaming through the test's own handle shows up in the mission, so AddObjective must keep
    // the same objective state and not a snapshot of it.
    objective.SetName("Opening");
    EXPECT_EQ(Only(mission.Objectives()).Name(), "Opening");
}

TEST(CustomMission, DataIsStoredZippedAndAllHandlesAgree)
{
    CustomMission writer = LooseDraft();
    const CustomMission reader(writer.State());
    BusRecorder bus;

    writer.SetData("old");
    EXPECT_EQ(reader.Data(), "old");
    // The reader has already read "old", so an unzipped text that it kept from then must not be
    // returned now.
    writer.SetData(MissionText);
    EXPECT_EQ(reader.Data(), MissionText);
    // The state holds Base64 text of the gzipped data, not the data itself; anything that touches
    // the field directly has to keep that form.
    EXPECT_EQ(GZipExtensions::GUnzip(QByteArray::fromBase64(writer.State()->data->toLatin1())), MissionText);
    writer.SetData(std::nullopt);
    writer.SetData(std::nullopt);
    EXPECT_EQ(reader.Data(), std::nullopt);
    // Four calls of SetData give three events: "old", the mission text and the first null each
    // change the data, while the second null changes nothing.
    EXPECT_EQ(bus.Take(), QStringList(3, "MissionDataChangedEvent"));

    writer.SetScoresForStars(1, 2, 3);
    EXPECT_EQ(reader.Stars(), Stars(1, 2, 3));

    // Stored data that cannot be unpacked must end in an error on reading, not in empty or garbled
    // text.
    for (const char* damaged : {"not base64!", "bm90IGd6aXA="}) {
        writer.State()->data = damaged;
        EXPECT_THROW(reader.Data(), Platform::Error) << damaged;
    }
}

// Only major and minor version count. For a mission made with 1.2.3, game 1.2.0 is enough despite
// its lower patch number, while 1.1.9 is too old despite its higher one.
TEST(CustomMission, NeedsAGameOfItsMinorVersionOrLater)
{
    const CustomMission mission = LooseDraft();
    mission.State()->createdWithGameVersion = "1.2.3";
    EXPECT_TRUE(mission.IsCompatibleWithVersion({1, 2, 0}));
    EXPECT_TRUE(mission.IsCompatibleWithVersion({2, 0, 0}));
    EXPECT_FALSE(mission.IsCompatibleWithVersion({1, 1, 9}));
}

struct CustomMissions : OnlineGame {
    CustomMissions()
    {
        LogIn(ada);
        Settle();
    }

    ICustomMissionRepository& Repository() { return Service<ICustomMissionRepository>(); }
    CustomMissionService& Downloads() { return Service<CustomMissionService>(); }
    // Counts the rows of all missions together, so objectives left behind by a deleted mission
    // show up in the total.
    std::size_t StoredObjectives() { return Service<GameContext>().customObjectives.All().size(); }

    /// From here on the test sees only what was really stored.
    void Restart()
    {
        // The editor was made by the container of the game that Launch replaces, so it is let go
        // first and opened anew once the player is back.
        editor.reset();
        Launch();
        LogIn(ada);
        Settle();
        editor = OpenEditor(*this);
    }

    /// The code of a mission that somebody else published.
    QString PublishElsewhere(const QString& name, const QJsonObject& differences = {})
    {
        const QJsonObject objective{{"id", Platform::ToString(Guid::createUuid())}, {"name", "First"}, {"number", 1}};
        QJsonObject packed{{"data", MissionText}, {"packedScore", QJsonObject{{"one", 1}, {"two", 2}, {"three", 3}}},
            {"scene", "Main"}, {"iconpath", CustomMission::DefaultIconPath}, {"objectives", QJsonArray{objective}}};
        // A null value in the differences overwrites the default with JSON null and does not drop
        // the key; the tests for missing data and scores use this.
        for (const QString& key : differences.keys())
            packed[key] = differences[key];
        return backend.AddCustomMission(name, packed, "2.1.0");
    }

    // Member initialisers run before the constructor body, so this editor opens before ada logs
    // in. It therefore has to find the active player when it is used, not when it is created.
    std::unique_ptr<CustomMissionEditorService> editor = OpenEditor(*this);
};

TEST_F(CustomMissions, ADraftIsStoredWhenSavedAndSurvivesAnUpdateOfTheGame)
{
    // The two calls differ in the first argument: false leaves the mission unstored, true stores
    // it at once without a Save. Only "Empty" may therefore turn up after the restart.
    editor->New(false, "Unsaved", "");
    editor->New(true, "Empty", "");
    const Guid id = SaveDraft(*editor).Id();

    // A higher build number makes the next launch that of an updated game, which must keep the
    // drafts.
    ++bundle.build;
    Restart();

    EXPECT_THAT(NamesOf(Repository().Drafts(ada.id)), testing::UnorderedElementsAre("Empty", "Quay"));
    EXPECT_THAT(Repository().Drafts(Guid::createUuid()), IsEmpty());
    const CustomMission draft = Repository().Get(id);
    ExpectContentOfDraft(draft);
    EXPECT_EQ(draft.CreatedWithGameVersion(), Game().Version());
    EXPECT_EQ(draft.State()->creatorOrganisationId, backend.organisationId);
}

TEST_F(CustomMissions, ObjectivesGoWhenRemovedOrTrashedButNotWhenThatFails)
{
    CustomMission draft = SaveDraft(*editor);
    {
        // The first save passes and the second is refused, so Trash breaks off halfway. What the
        // first save did must be undone, or the objectives would be missing afterwards.
        int saves = 0;
        // The subscription lasts as long as this handle, so saves work again once the block
        // closes.
        const auto failing = Service<GameContext>().SavingChanges.Subscribe([&](auto&) {
            if (++saves == 2)
                throw Platform::Error("disk full");
        });
        EXPECT_EQ(FailureOf([&] { editor->Trash(draft); }), "disk full");
    }
    // Saving after the failed Trash shows that the handle is still usable and that both objectives
    // are still tracked.
    editor->Save(draft);
    ExpectContentOfDraft(draft);
    EXPECT_EQ(StoredObjectives(), 2u);

    draft.RemoveObjective(draft.Objectives().front());
    editor->Save(draft);
    EXPECT_EQ(StoredObjectives(), 1u);

    QStringList events;
    const auto updated = Repository().Updated.Subscribe([&](const auto&) { events << "updated"; });
    const auto deleted = Repository().Deleted.Subscribe([&](const auto&) { events << "deleted"; });
    editor->Trash(draft);
    // Trash makes an update known before the deletion, so a listener to Updated can still hear of
    // a mission that is about to go.
    EXPECT_THAT(events, ElementsAre("updated", "deleted"));
    EXPECT_FALSE(Repository().Exists(draft.Id()));
    EXPECT_EQ(StoredObjectives(), 0u);
}

TEST_F(CustomMissions, WhatOneDevicePublishesAnotherFetchesByCodeAndAgainAfter31Days)
{
    const CustomMission draft = SaveDraft(*editor);
    const Guid objectiveId = draft.Objectives().front().Id();
    const QString code = Await(loop, editor->Publish(draft)).Code().value();

    // The author's own copy keeps its data, however old.
    clock.now += days(31);
    Downloads().DeleteData(days(30));
    Restart();
    const CustomMission own = Only(Repository().Drafts(ada.id));
    // The published copy goes by the backend's id for the custom mission and keeps the id of the
    // portal mission apart from it.
    EXPECT_EQ(own.Id(), Only(backend.All("custom-mission")).id);
    EXPECT_EQ(own.PortalMissionId(), Only(backend.All("mission")).id);
    ExpectContentOfDraft(own);
    // Two rows and not four: the draft's objectives went when the published copy took its place.
    EXPECT_EQ(StoredObjectives(), 2u);
    editor.reset();
    Kill();

    OnlineDevice other(backend);
    const auto bob = backend.AddPlayer("bob@harbour.test");
    other.LogIn(bob);
    const auto byCode = [&](const QString& typed) {
        return Await(other.loop, other.Service<CustomMissionService>().GetMissionByCode(typed));
    };
    // Moves the clock, drops data older than 30 days and restarts, so later checks read stored
    // state. The spans add up over the calls: 29, 31, then 32 days after the first fetch.
    const auto restartAfter = [&](days span) {
        other.clock.now += span;
        other.Service<CustomMissionService>().DeleteData(days(30));
        other.Launch();
        other.LogIn(bob);
    };

    const CustomMission fetched = byCode(code);
    ExpectContentOfDraft(fetched);
    EXPECT_EQ(fetched.Name(), "Quay");
    EXPECT_EQ(fetched.CreatorId(), ada.id);
    EXPECT_EQ(fetched.Objectives().front().Id(), objectiveId);
    EXPECT_FALSE(fetched.ShowInEditor());

    // At 29 days the data is still within the limit. The lookup also has to accept the code in
    // lower case.
    restartAfter(days(29));
    EXPECT_TRUE(byCode(code.toLower()).IsDataFetched());
    // Now 31 days have passed since the fetch and the data is gone. The lookup at 29 days did not
    // renew its age.
    restartAfter(days(2));
    const CustomMission emptied = byCode(code);
    EXPECT_EQ(emptied.Data(), std::nullopt);
    // Three lookups made one request, since the later two were answered from the store. Both
    // spellings are counted because the bracket may be sent as it is or percent-encoded.
    EXPECT_EQ(backend.Requests("filter[code]").size() + backend.Requests("filter%5Bcode").size(), 1u);

    Await(other.loop, other.Service<CustomMissionService>().FetchData(emptied));
    // The refill set a new fetch time: one day later the data is one day old, although the mission
    // first arrived 32 days ago.
    restartAfter(days(1));
    ExpectContentOfDraft(byCode(code));
    // The refill must replace the two objectives; adding them again would give four.
    EXPECT_EQ(other.Service<GameContext>().customObjectives.All().size(), 2u);
}

TEST_F(CustomMissions, PublishingIsSeenThroughAfterTheEditorClosedAndTheAuthorLeft)
{
    const auto publishing = editor->Publish(SaveDraft(*editor));
    // The publishing under way must not depend on the editor or on the active player. The copy
    // still belongs to ada although bob is logged in when it is awaited.
    editor.reset();
    Game().ActivePlayer()->Logout(SessionEndType::Standard);
    LogIn(backend.AddPlayer("bob@harbour.test"));

    const CustomMission copy = Await(loop, publishing);

    EXPECT_TRUE(copy.IsPublished());
    EXPECT_EQ(Only(Repository().All()).Id(), copy.Id());
    EXPECT_EQ(copy.CreatorId(), ada.id);
}

TEST_F(CustomMissions, ADraftTrashedWhileItIsPublishedStillYieldsItsCopy)
{
    const CustomMission draft = SaveDraft(*editor);
    const auto publishing = editor->Publish(draft);
    // The draft is gone by the time its copy is stored, so replacing it must cope with a missing
    // draft and must not bring it back.
    editor->Trash(draft);

    ExpectContentOfDraft(Await(loop, publishing));
    EXPECT_TRUE(Only(Repository().All()).IsPublished());
}

TEST_F(CustomMissions, EveryFailureToPublishLeavesTheDraftWhole)
{
    const CustomMission draft = SaveDraft(*editor);
    const auto publish = [&] { Await(loop, editor->Publish(draft)); };
    const QString unusable = "Unknown error occurred when parsing server response.";

    backend.Misbehave("POST /custom-missions", Fault::Error500, 1);
    EXPECT_THROW(publish(), HttpServerErrorException);

    // The status says created, but the body has no attributes to build a copy from, so the draft
    // may not be given up for it.
    backend.AnswerWith("POST /custom-missions", {201, R"({"data": {"type": "custom-mission", "id": "1"}})", {}}, 1);
    EXPECT_EQ(FailureOf(publish), unusable);

    {
        GameContext& tables = Service<GameContext>();
        // Here the answer is usable and the failure comes later, in the save that would delete the
        // draft. The caller gets the same general message, not "disk full".
        const auto failing = tables.SavingChanges.Subscribe([&](auto&) {
            if (tables.customMissions.GetEntityState(draft.State()) == EntityState::Deleted)
                throw Platform::Error("disk full");
        });
        EXPECT_EQ(FailureOf(publish), unusable);
    }
    EXPECT_EQ(TakeLogged().size(), 3);

    ExpectContentOfDraft(draft);
    // A further save and a restart show that the draft is still tracked and editable, and that no
    // half-made copy was stored beside it.
    editor->Save(draft);
    Restart();
    const CustomMission stored = Only(Repository().All());
    EXPECT_TRUE(stored.CanEdit());
    ExpectContentOfDraft(stored);
}

TEST_F(CustomMissions, EveryKindOfDuplicateIsADraftWithIdsOfItsOwn)
{
    const CustomMission published = Await(loop, editor->Publish(SaveDraft(*editor)));
    API::CustomMissionDTO pasted;
    // The pasted mission is filled with content, version and name alone, so Duplicate has to
    // manage without the other fields.
    pasted.data = Pack(published);
    pasted.gameVersion = Game().Version().ToString();
    pasted.mission = std::make_shared<API::MissionDTO>();
    pasted.mission->displayName = "Quay";

    // The list is complete before the loop starts, so all three copies exist side by side when the
    // first is checked.
    for (const CustomMission& copy : {editor->Duplicate(published), editor->Duplicate(pasted),
             Await(loop, editor->LoadFromWeb(*published.Code()))}) {
        EXPECT_TRUE(copy.CanEdit());
        EXPECT_EQ(copy.Name(), "Quay (copy)");
        EXPECT_EQ(copy.CreatedWithGameVersion(), Game().Version());
        ExpectContentOfDraft(copy);
    }
    Restart();
    EXPECT_EQ(Repository().Drafts(ada.id).size(), 4u);
    // Four missions, the published one and three copies, with two objectives each make eight.
    // Objective ids shared between them would give fewer rows.
    EXPECT_EQ(StoredObjectives(), 8u);
}

TEST_F(CustomMissions, WhatIsUnknownOrUnusableStoresNothing)
{
    const QString badVersion = PublishElsewhere("Bad version");
    // This must come before the other missions are published, because Only expects exactly one
    // custom mission on the backend.
    backend.Find("custom-mission", Only(backend.All("custom-mission")).id)->attributes["gameVersion"] = "two";

    for (const QString& code : {badVersion, PublishElsewhere("No data", {{"data", QJsonValue()}}),
             PublishElsewhere("No scores", {{"packedScore", QJsonValue()}}),
             PublishElsewhere("Other scene", {{"scene", "MapEditor"}})}) {
        EXPECT_THROW(Await(loop, Downloads().GetMissionByCode(code)), Platform::Error);
        EXPECT_EQ(FailureOf([&] { Await(loop, editor->LoadFromWeb(code)); }), "Duplication of web mission failed.");
    }
    EXPECT_THROW(Await(loop, Downloads().GetMissionByCode("NOSUCH")), CustomMissionNotFoundException);
    EXPECT_EQ(FailureOf([&] { Await(loop, editor->LoadFromWeb("NOSUCH")); }), "Code invalid.");
    EXPECT_THROW(editor->Duplicate(editor->New(false, "Never saved", "")), Platform::Error);
    EXPECT_THAT(Repository().All(), IsEmpty());

    Game().ActivePlayer()->Logout(SessionEndType::Standard);
    // The call itself stands outside the expectation: without a player it must not throw at once
    // but hand its failure to whoever awaits the result.
    const auto withoutPlayer = editor->LoadFromWeb(badVersion);
    EXPECT_THROW(Await(loop, withoutPlayer), Platform::Error);
}

TEST_F(CustomMissions, OnlyShippedIconsAreAccepted)
{
    // An unknown path does not make the mission unusable; it is accepted with the default icon
    // instead.
    const std::pair<QString, QString> cases[]{
        {"Assets/Resources/logo.png", "Assets/Resources/logo.png"},
        {"Assets/Resources/Unknown.png", CustomMission::DefaultIconPath},
        {"file:///etc/passwd", CustomMission::DefaultIconPath},
    };
    for (const auto& [sent, kept] : cases) {
        const QString code = PublishElsewhere("Quay", {{"iconpath", sent}});
        EXPECT_EQ(Await(loop, Downloads().GetMissionByCode(code)).IconPath(), kept);
    }
}

TEST_F(CustomMissions, TwoRequestsForOneCodeStoreOneMissionWhichTakesNoSecondFill)
{
    const QString code = PublishElsewhere("Quay");
    // Left unawaited so that the second request starts before the first is finished; both must end
    // up with the very same state object.
    const auto first = Downloads().GetMissionByCode(code);
    const CustomMission mission = Await(loop, Downloads().GetMissionByCode(code));

    EXPECT_EQ(Await(loop, first).State(), mission.State());
    EXPECT_EQ(Repository().FindByPortalMissionId(mission.PortalMissionId()).value().Id(), mission.Id());
    // The mission already has its data, so a second fill meets the same refusal as any change to
    // published content.
    EXPECT_EQ(FailureOf([&] { Await(loop, Downloads().FetchData(mission)); }),
        "Cannot modify data if not a local draft version.");
}

TEST_F(CustomMissions, PromotionsFollowTheBackendAndAreLiveWithinTheirPeriod)
{
    const QDateTime start(QDate(2030, 1, 1), QTime(0, 0), Qt::UTC);
    const DateTime begin(std::chrono::seconds(start.toSecsSinceEpoch()));
    const Guid school = backend.organisationId;
    backend.Promote(PublishElsewhere("Open-ended"), school, start);
    const Guid brief = backend.Promote(PublishElsewhere("Brief"), school, start, start.addDays(1));

    // The answer belongs to the organisation that was asked about, whoever plays by then.
    const auto updating = Downloads().UpdatePromotions();
    Game().ActivePlayer()->Logout(SessionEndType::Standard);
    Await(loop, updating);
    Restart();

    // Both ends of the period are excluded: nothing is live at the start itself, and 24 hours
    // later, exactly at its end, "Brief" is already over.
    EXPECT_THAT(Repository().Promoted(school, begin), IsEmpty());
    EXPECT_THAT(NamesOf(Repository().Promoted(school, begin + 1h)), ElementsAre("Brief", "Open-ended"));
    EXPECT_THAT(NamesOf(Repository().Promoted(school, begin + 24h)), ElementsAre("Open-ended"));

    const CustomMission shell = Repository().Promoted(school).front();
    EXPECT_TRUE(shell.IsPublished());
    // A promotion brings a mission without its content, which has to be fetched separately before
    // it can be read.
    EXPECT_FALSE(shell.IsDataFetched());
    Await(loop, Downloads().FetchData(shell));
    EXPECT_EQ(shell.Data(), MissionText);
    EXPECT_EQ(shell.Stars(), Stars(1, 2, 3));

    // Deleting the promotions of some other organisation must leave those of the school alone.
    Repository().DeletePromotions(Guid::createUuid());
    EXPECT_EQ(Only(shell.Promotions()).Id(), brief);

    // Once the backend gives the promotion to another organisation, the next update takes it from
    // the school, but the mission itself stays stored.
    backend.Find("custom-mission-promotion", brief)->related["organisation"] = Guid::createUuid();
    Await(loop, Downloads().UpdatePromotions());
    EXPECT_THAT(NamesOf(Repository().Promoted(school)), ElementsAre("Open-ended"));
    EXPECT_TRUE(Repository().Exists(shell.Id()));

    Repository().Delete(Only(Repository().Promoted(school)));
    EXPECT_THAT(Service<GameContext>().customMissionPromotions.All(), IsEmpty());
}

TEST_F(CustomMissions, APlayIsLoggedUnderTheBackendsMissionId)
{
    const CustomMission draft = SaveDraft(*editor);
    const auto test = Service<PlayerMissionFactory>().Create(draft);
    EXPECT_TRUE(dynamic_cast<IPlayerCustomMission&>(*test).IsDraft());

    const CustomMission published = Await(loop, editor->Publish(draft));
    const auto play = Service<PlayerMissionFactory>().Create(published);
    Game().LoadMission(play);
    play->Start();
    const auto objective = StartObjective(2);
    // Stars come at 100, 200 and 300, so 299 is one point short of the third and gives two.
    objective->SetScore(299);
    objective->Complete();
    play->Complete();

    const auto& custom = dynamic_cast<IPlayerCustomMission&>(*play);
    EXPECT_FALSE(custom.IsDraft());
    EXPECT_EQ(custom.Data(), MissionText);
    EXPECT_EQ(play->Id(), published.Id());
    EXPECT_EQ(play->AmountOfStars(), 2);
    // The play itself carries the custom mission's id, while its logged session must carry the
    // portal mission's.
    EXPECT_EQ(Only(Service<GameContext>().missionSessions.All())->missionId, published.PortalMissionId());
}

} // namespace
