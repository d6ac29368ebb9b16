/*
 * Checks the endpoint classes against a test backend, from two sides. One group of tests passes a
 * started call to Captured, which has it answered with an empty 204 and turns its request into one
 * line of text to compare. The other group lets the backend answer with records and reads them
 * back, or takes a refusal through RefusalOf. The backend keeps what earlier calls stored, so the
 * order of calls within a test matters.
 */
#include "Client.h"
#include "remote_api/endpoints/Accounts.h"
#include "remote_api/endpoints/Authentication.h"
#include "remote_api/endpoints/CustomMissions.h"
#include "remote_api/endpoints/Sessions.h"
#include "remote_api/endpoints/Time.h"

#include <QJsonDocument>
#include <QRegularExpression>

using namespace Corvane::Framework;
using namespace Corvane::Framework::API::Endpoint;
using namespace Testing;
using testing::AllOf;

namespace {

/// Written "#n" in what the tests expect; the game's id is "#game".
Guid Id(int number)
{
    // The number must be a single digit: the last group holds eleven zeros and takes one more, so
    // 10 would make it too long. Id(0) is the nil id, which is why an id that was not set shows up
    // as #0.
    return Guid::fromString(QString("00000000-0000-0000-0000-00000000000%1").arg(number));
}

template <class Session>
Session Started(int number)
{
    Session session;
    session.SetSession(Id(number), Platform::ParseDateTime(u"2021-03-04T05:06:07.5Z"), {}, SessionEndType::None, {});
    return session;
}

// What Started leaves at the end of a session's attributes. It has no closing braces, since what
// encloses it differs from test to test.
const QString StartedJson =
    "'startedAt':'2021-03-04T05:06:07.500000Z','stoppedAt':null,'sessionEndType':'none','appSpecificData':{}";

class Endpoints : public Client {
protected:
    /// What a call puts on the wire and how it is watched: "fetch GET /path/ (Bearer t) {body}", with ' for ", without
    /// the body's indentation and with short ids.
    template <class T>
    QString Captured(const Platform::Promise<T>& call)
    {
        // The call has started before this method is entered, as its argument. The watcher is
        // asked now because its flags drop once the call settles.
        QString text = Watcher().IsSending() ? "send" : Watcher().IsFetching() ? "fetch" : "unwatched";
        // An empty answer suits whatever T is, as no record has to be read from it. Setting it
        // after the call has started relies on the request not being served before Await runs. The
        // 1 limits it to this request.
        backend.Misbehave("", Fault::Empty204, 1);
        Await(call);
        const RawRequest request = backend.Requests().back();
        text += ' ' + request.method + ' ' + request.target;

        QStringList headers = request.headers.filter(QRegularExpression("^(X-API|Content-Type|Accept:|Authorization)"));
        // The bearer moves from the list into the text, for which it must be the last of the kept
        // headers. Elsewhere it would stay in the list and fail the comparison below.
        if (headers.back().startsWith("Authorization"))
            text += " (" + headers.takeLast().section(": ", 1) + ')';
        EXPECT_THAT(headers,
            ElementsAre("X-API-Version: 1.4.0", "X-API-Key: test-api-key", "Content-Type: application/vnd.api+json",
                "Accept: application/vnd.api+json"));

        if (!request.body.isEmpty()) {
            EXPECT_TRUE(request.body.startsWith("{\n    \"") && QJsonDocument::fromJson(request.body).isObject());
            text += ' ' + QString(request.body).remove(QRegularExpression("\n *")).replace("\": ", "\":");
        }
        // Leaves the last digit of an id made by Id, so Id(4) becomes #4, also inside the text
        // that a mission carries as its data.
        text.replace(TestBackend::GameId, "#game").replace("00000000-0000-0000-0000-00000000000", "#");
        return text.replace('"', '\'');
    }

    // Gives the status and the code of the first error, such as "401 invalid-token". The answer
    // must hold at least one error with a code. Another kind of failure leaves through Await and
    // fails the test.
    template <class T>
    QString RefusalOf(const Platform::Promise<T>& call)
    {
        try {
            Await(call);
            return "accepted";
        } catch (const HttpClientErrorException& refusal) {
            return QString("%1 %2").arg(int(refusal.ErrorCode())).arg(*refusal.Errors()->front().code);
        }
    }

    // The creator and the organisation are ones the backend knows, so this mission can really be
    // posted. Base class members are initialised first, which makes ada and backend readable here.
    const API::MissionToPublish mission{"Dock", {2, 1, 0}, ada.id, backend.organisationId,
        {"{\"a\":1}", API::PackedScore{1, 2, 3}, "Game", "icon", {{Id(4), "Round", 1}}}};
};

TEST_F(Endpoints, ReadsAskForTheRightAddresses)
{
    EXPECT_EQ(Captured(Get<API::Endpoint::Time>().Get()), "fetch GET /time/");
    EXPECT_EQ(
        Captured(Get<Organisations>().GetGameSubscriptions("t")), "fetch GET /games/#game/organisations/ (Bearer t)");
    EXPECT_EQ(Captured(Get<Users>().Get("t", 20, 1)), "fetch GET /users/?page[number]=1&page[size]=20 (Bearer t)");
    EXPECT_EQ(Captured(Get<Users>().GetOne("t", Id(1))), "fetch GET /users/#1/ (Bearer t)");
    // The first id goes out as the organisation and the second as the user, the other way round
    // than the method's name reads. Swapping them still compiles, as both are a Guid.
    EXPECT_EQ(Captured(Get<API::OrganisationMembership>().GetForUserAndOrganisation("t", Id(1), Id(2))),
        "fetch GET /organisation-memberships/?filter[organisationId]=#1&filter[userId]=#2 (Bearer t)");
    EXPECT_EQ(Captured(Get<API::ScoreAPI>().GetHighScores("t", Id(1))),
        "fetch GET /games/#game/highscores/?filter[membershipId]=#1 (Bearer t)");
    EXPECT_EQ(Captured(Get<API::ScoreAPI>().GetHighScore("t", Id(1), Id(2))),
        "fetch GET /missions/#2/highscores/?filter[membershipId]=#1 (Bearer t)");
    EXPECT_EQ(Captured(Get<API::CustomMission>().GetOne("t", Id(1))), "fetch GET /custom-missions/#1/ (Bearer t)");
    // A QString picks the overload that searches this game's missions by code, where a Guid asks
    // for one mission by id. Unescaped, the & would start another parameter, the # would end the
    // address and the comma would split the value in two.
    EXPECT_EQ(Captured(Get<API::CustomMission>().GetOne("t", QString("A&b=#,é+"))),
        "fetch GET /games/#game/custom-missions/?filter[code]=A%26b%3D%23%2C%C3%A9%2B (Bearer t)");
    EXPECT_EQ(Captured(Get<API::CustomMissionPromotion>().Get("t", Id(1))),
        "fetch GET /games/#game/custom-missions/promotions/?filter[organisationId]=#1 (Bearer t)");
}

TEST_F(Endpoints, AuthenticationSendsItsRecordsWithoutABearer)
{
    const auto& authentication = Get<Authentication>();
    // The credentials travel in meta, without a data member. Though it is a POST, a login counts
    // as fetching; of the calls here, just the registration counts as sending.
    EXPECT_EQ(Captured(authentication.WithEmailAndPassword("a@b", "6F2054B899A9A0A694E646348ABC0B05")),
        "fetch POST /token/ {'meta':{'emailAddress':'a@b','password':'6F2054B899A9A0A694E646348ABC0B05'}}");
    EXPECT_EQ(Captured(authentication.RequestPassPhrase("a@b")),
        "fetch POST /game-email-logins/ "
        "{'data':{'type':'game-email-login','attributes':{'gameId':'#game','emailAddress':'a@b'}}}");
    EXPECT_EQ(Captured(authentication.RegisterNewUser("a@b", "Bo", true)),
        "send POST /game-email-registrations/ {'data':{'type':'game-email-registration','attributes':"
        "{'gameId':'#game','emailAddress':'a@b','displayName':'Bo','gdprConsent':true}}}");

    const QString verification =
        "fetch POST /game-email-%1-verifications/ {'data':{'type':'game-email-%1-verification',"
        "'attributes':{'emailAddress':'a@b','passphrase':'c'}}}";
    EXPECT_EQ(Captured(authentication.VerifyLoginPassPhrase("a@b", "c")), verification.arg("login"));
    EXPECT_EQ(Captured(authentication.VerifyRegistrationPassPhrase("a@b", "c")), verification.arg("registration"));
}

TEST_F(Endpoints, SessionsArePutUnderTheirIds)
{
    // The attributes are compared at their head and tail; the members of systemInfo in between are
    // left open.
    EXPECT_THAT(Captured(Get<ApplicationSessions>().PutOne(Started<API::ApplicationSessionDTO>(1))),
        AllOf(Mentions("send PUT /game-application-sessions/#1/ {'data':{'type':'game-application-session','id':'#1',"
                       "'attributes':{'applicationId':'#game','platform':'Linux','systemInfo':{'deviceModel':''"),
            Mentions("'systemMemorySize':0},'playerSessionCount':0,'applicationVersion':'3.2.1','serialNumber':0,"
                + StartedJson + "}}}")));

    auto player = Started<API::PlayerSessionDTO>(2);
    player.applicationSessionId = Id(1);
    player.authenticationType = API::ToWireText(AuthenticationType::WebToken);
    EXPECT_EQ(Captured(Get<PlayerSessions>().PutOne("t", player)),
        "send PUT /game-player-sessions/#2/ (bearer t) {'data':{'type':'game-player-session','id':'#2','attributes':{"
        "'applicationSessionId':'#1','playerId':'#0','groupId':'#0','authenticationType':'webtoken',"
        "'missionSessionCount':0,'serialNumber':0,"
            + StartedJson + "}}}");

    EXPECT_EQ(Captured(Get<MissionSessions>().PutOne("t", Started<API::MissionSessionDTO>(3))),
        "send PUT /game-mission-sessions/#3/ (bearer t) {'data':{'type':'game-mission-session','id':'#3','attributes':{"
        "'playerSessionId':'#0','missionId':'#0','missionResult':'','objectiveSessionCount':0,'score':0,"
        "'objectivesSumOfScores':0,'serialNumber':0,"
            + StartedJson + "}}}");

    const QString objective = "{'type':'game-objective-session','id':'#%1','attributes':{'missionSessionId':'#0',"
                              "'objectiveId':'#0','objectiveResult':'','score':0,'serialNumber':0,"
        + StartedJson + "}}";
    // The ids descend, so a list that was sorted on its way out would show.
    const std::vector objectives{Started<API::ObjectiveSessionDTO>(5), Started<API::ObjectiveSessionDTO>(4)};
    EXPECT_EQ(Captured(Get<ObjectiveSessions>().PutOne("t", objectives[0])),
        "send PUT /game-objective-sessions/#5/ (bearer t) {'data':" + objective.arg(5) + "}");
    EXPECT_EQ(Captured(Get<ObjectiveSessions>().PutMultiple("t", objectives)),
        "send PUT /game-objective-sessions/ (bearer t) {'data':[" + objective.arg(5) + ',' + objective.arg(4) + "]}");
}

TEST_F(Endpoints, AnyValueOfASessionVariableMakesValidJson)
{
    // Some of these have no plain form in JSON. Infinity is written as the largest double, NaN as
    // null, and the control characters as escapes.
    const TypedValues variables{{"n", 3}, {"f", 0.5f}, {"up", INFINITY}, {"nan", NAN}, {"t", QString("\a") + QChar(0)}};
    API::MissionSessionDTO session;
    // A time span counts in microseconds, so the stop lies one microsecond after the epoch.
    session.SetSession(Id(1), DateTime(), DateTime() + TimeSpan(1), SessionEndType::StandardOnQuit, variables);
    EXPECT_THAT(Captured(Get<MissionSessions>().PutOne("t", session)),
        Mentions("'stoppedAt':'1970-01-01T00:00:00.000001Z','sessionEndType':'applicationQuit','appSpecificData':"
                 R"({'n':3,'f':0.5,'up':1.7976931348623157E+308,'nan':null,'t':'\u0007\u0000'})"));

    EXPECT_THROW(session.SetSession(Id(1), {}, {}, SessionEndType::None, {}), Platform::Error);
    EXPECT_EQ(FailureOf([] { API::ToWireText(SessionEndType(5)); }), "unknown end type");
}

TEST_F(Endpoints, AMissionIsPublishedAsTextWithThreeRelationships)
{
    API::MissionToPublish draft = mission;
    draft.creatorId = Id(1);
    draft.creatorOrganisationId = Id(2);
    // The mission's data is text within the JSON, so its quotes are escaped once. Its own data
    // member is text within that text and is escaped again. The creator and the organisation go
    // out as relationships, not as attributes.
    EXPECT_EQ(Captured(Get<API::CustomMission>().PostOne("t", draft)),
        R"(send POST /custom-missions/ (Bearer t) {'data':{'type':'custom-mission','attributes':{'name':'Dock','data':)"
        R"('{\'data\':\'{\\\'a\\\':1}\',\'packedScore\':{\'one\':1,\'two\':2,\'three\':3},\'scene\':\'Game\',)"
        R"(\'iconpath\':\'icon\',\'objectives\':[{\'id\':\'#4\',\'name\':\'Round\',\'number\':1}]}',)"
        R"('gameVersion':'2.1.0'},'relationships':{'game':{'data':{'type':'game','id':'#game'}},)"
        R"('user':{'data':{'type':'user','id':'#1'}},'organisation':{'data':{'type':'organisation','id':'#2'}}}}})");
}

TEST_F(Endpoints, APublishedMissionComesBackByItsCodeAndAsAPromotion)
{
    const auto& missions = Get<API::CustomMission>();
    const QString code = *Await(missions.PostOne(ada.token, mission))->code;
    const auto fetched = Await(missions.GetOne(ada.token, code))->at(0);
    EXPECT_EQ(fetched->data->data, mission.data.data);
    EXPECT_EQ(fetched->data->objectives.at(0).id, Id(4));
    EXPECT_EQ(fetched->creator->IdAsGuid(), ada.id);
    EXPECT_EQ(Await(missions.GetOne(ada.token, fetched->IdAsGuid()))->mission->displayName, "Dock");
    // An unknown code is not a failure: the answer is an empty list.
    EXPECT_THAT(*Await(missions.GetOne(ada.token, QString("NOSUCH"))), IsEmpty());

    backend.Promote(code, backend.organisationId, QDateTime::fromSecsSinceEpoch(60));
    const auto promotion = Await(Get<API::CustomMissionPromotion>().Get(ada.token, backend.organisationId))->at(0);
    EXPECT_EQ(promotion->custommission->code, code);
    EXPECT_EQ(promotion->periodStartAt, DateTime(std::chrono::seconds(60)));
    EXPECT_FALSE(promotion->periodEndsAt);
}

TEST_F(Endpoints, ALoginBringsTheTokenAndEverythingTheUserBelongsTo)
{
    // A second group in a second organisation gives the login more than one of each to list. The
    // group's name looks like a time and must come back as the same text.
    backend.Join(ada.id, backend.AddGroup(backend.AddOrganisation("Elsewhere", false), "2021-03-04T05:06:07Z"));
    const auto login = Await(Get<Authentication>().WithEmailAndPassword("ADA@harbour.test", ada.password));
    EXPECT_EQ(login->meta->GetMember("token").As<QString>(), ada.token);
    EXPECT_EQ(login->displayName, "Ada");
    EXPECT_EQ(login->groups.at(1)->displayName, "2021-03-04T05:06:07Z");
    EXPECT_EQ(login->groups.at(1)->organisationId, login->organisations.at(1)->IdAsGuid());
    EXPECT_EQ(login->groupmemberships.at(0)->organisationMembershipId, ada.membershipId);
    EXPECT_EQ(login->organisationmemberships.at(0)->userId, ada.id);
    // The login lists two organisations, but the one added with false does not count as
    // subscribed.
    EXPECT_EQ(Await(Get<Organisations>().GetGameSubscriptions(ada.token))->size(), 1u);

    EXPECT_EQ(RefusalOf(Get<Authentication>().WithEmailAndPassword(ada.emailAddress, "guess")),
        "401 auth-invalid-credentials");
    EXPECT_EQ(RefusalOf(Get<Organisations>().GetGameSubscriptions("guess")), "401 invalid-token");
}

TEST_F(Endpoints, MailedCodesRegisterAndLogInOnce)
{
    const auto& authentication = Get<Authentication>();
    const QString bo = "bo@harbour.test";
    EXPECT_EQ(RefusalOf(authentication.RequestPassPhrase(bo)), "404 user-not-found");
    EXPECT_EQ(RefusalOf(authentication.RegisterNewUser("bo@far.test", "Bo", true)), "422 unknown-domain");
    Await(authentication.RegisterNewUser(bo, "Bo", true));
    // A wrong guess does not use up the mailed code, as the next line still succeeds with it.
    EXPECT_EQ(RefusalOf(authentication.VerifyRegistrationPassPhrase(bo, "guess")), "422 invalid-code");
    EXPECT_EQ(Await(authentication.VerifyRegistrationPassPhrase(bo, backend.MailedCode(bo)))->displayName, "Bo");
    EXPECT_EQ(RefusalOf(authentication.RegisterNewUser(bo, "Bo", true)), "409 user-exists");

    Await(authentication.RequestPassPhrase(bo));
    const QString code = backend.MailedCode(bo);
    EXPECT_EQ(Await(authentication.VerifyLoginPassPhrase(bo, code))->groups.size(), 1u);
    // A login code works once; after that the backend no longer knows the login.
    EXPECT_EQ(RefusalOf(authentication.VerifyLoginPassPhrase(bo, code)), "404 login-not-found");
    // One record a page, page 2: pages count from 1, and the new user comes second.
    EXPECT_EQ(Await(Get<Users>().Get(ada.token, 1, 2))->at(0)->emailAddress, bo);
}

TEST_F(Endpoints, AnUploadedMissionNeedsItsParentsAndBecomesAHighScore)
{
    auto player = Started<API::PlayerSessionDTO>(2);
    player.applicationSessionId = Id(1);
    player.playerId = ada.id;
    player.groupId = backend.groupId;
    auto played = Started<API::MissionSessionDTO>(3);
    played.playerSessionId = Id(2);
    played.missionId = Id(7);
    played.missionResult = API::ToWireText(MissionResult::Completed);

    // Sessions name their parents by id, and application session 1 is not there yet. The same
    // record is accepted once its parent has been uploaded.
    EXPECT_EQ(RefusalOf(Get<PlayerSessions>().PutOne(ada.token, player)), "422 parent-not-found");
    Await(Get<ApplicationSessions>().PutOne(Started<API::ApplicationSessionDTO>(1)));
    Await(Get<PlayerSessions>().PutOne(ada.token, player));
    // Both uploads use id 3, so one session is stored. The high score stays 500 all the same,
    // though 400 came last.
    for (const int score : {500, 400}) {
        played.score = score;
        Await(Get<MissionSessions>().PutOne(ada.token, played));
    }
    EXPECT_EQ(backend.All("game-mission-session").size(), 1u);

    const auto& memberships = Get<API::OrganisationMembership>();
    // High scores are kept by membership, not by user, so its id has to be looked up first.
    const Guid membership =
        Await(memberships.GetForUserAndOrganisation(ada.token, backend.organisationId, ada.id))->at(0)->IdAsGuid();
    EXPECT_EQ(Await(Get<API::ScoreAPI>().GetHighScore(ada.token, membership, Id(7)))->at(0)->score, 500);
    const JsonApi::Document scores = Await(Get<API::ScoreAPI>().GetHighScores(ada.token, membership));
    EXPECT_EQ(scores.GetMainResources<API::ScoreDTO>()->at(0)->missionId, Id(7));
}

} // namespace
