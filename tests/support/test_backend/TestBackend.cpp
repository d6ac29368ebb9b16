/*
 * Plays the game's web service from memory, in JSON:API. Serve hands each request to Route, which
 * finds its handler by method and path, checks the headers and wraps the handler's JSON in an
 * answer; a Refusal thrown anywhere on the way becomes an error answer. Handlers read the request
 * through a Call and look resources up in `store`, the one list that holds every type and that the
 * Add methods fill too. Accounts, which hold passwords and tokens, and mailed codes that wait for
 * their verification are kept beside it. Nothing outlives the object.
 */
#include "support/TestBackend.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrlQuery>

namespace Testing {
namespace {

const QString MediaType = "application/vnd.api+json";

// Thrown to end a request early; Serve turns it into a JSON:API error with this status and code.
struct Refusal {
    int status;
    QString code;
};

// Handlers call this in a deliberate order: the first condition that fails decides which error the
// client sees.
void Require(bool condition, int status, const QString& code)
{
    if (!condition)
        throw Refusal{status, code};
}

// The form of ids on the wire and in attributes. Where compares ids as strings, so an id must go
// through here before it is stored in an attribute or used as a condition.
QString Text(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces);
}

// An invalid moment becomes JSON null, as for progress that is not completed.
QJsonValue Stamp(const QDateTime& moment)
{
    return moment.isValid() ? QJsonValue(moment.toUTC().toString(Qt::ISODateWithMs)) : QJsonValue();
}

// A value that is missing, no string or no id gives the null id, which the lookups then usually
// fail to find.
QUuid IdIn(const QJsonValue& value)
{
    return QUuid::fromString(value.toString());
}

QString NewCode()
{
    constexpr QStringView Alphabet = u"ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    QString code;
    while (code.size() < 6)
        code += Alphabet[QRandomGenerator::global()->bounded(Alphabet.size())];
    return code;
}

QJsonObject Identifier(const TestBackend::Resource& resource)
{
    return {{"type", resource.type}, {"id", Text(resource.id)}};
}

QJsonObject ResourceObject(const TestBackend::Resource& resource)
{
    QJsonObject object = Identifier(resource);
    object["attributes"] = resource.attributes;
    return object;
}

/// The type of resource that lives under a path segment.
QString TypeAt(const QString& segment)
{
    // "users" becomes "user" and "custom-missions" becomes "custom-mission", but
    // "achievement-progress" has no plural and stays as it is.
    return segment.endsWith("progress") ? segment : segment.chopped(1);
}

} // namespace

/// A request, taken apart.
class TestBackend::Call {
public:
    // The path "/users/ID/" gives the segments "users" and ID; the slashes at both ends leave no
    // empty ones.
    explicit Call(const RawRequest& raw)
        : raw(raw)
        , url(QUrl::fromEncoded(raw.target.toUtf8()))
        , segments(url.path().split(u'/', Qt::SkipEmptyParts))
    {
    }

    QString Parameter(const QString& name) const { return QUrlQuery(url).queryItemValue(name, QUrl::FullyDecoded); }
    QString Filter(const QString& name) const { return Parameter("filter[" + name + "]"); }
    // The null id if the path has no second segment or if that is not an id, as in a path that
    // names only a collection.
    QUuid Id() const { return QUuid::fromString(segments.value(1)); }

    // A filter that is present but empty counts as missing. This matters because Where ignores
    // empty conditions and would return too much.
    QString RequiredFilter(const QString& name) const
    {
        Require(!Filter(name).isEmpty(), 400, "missing-filter");
        return Filter(name);
    }

    // A member that is missing comes back as an undefined value, and indexing that gives undefined
    // again. Callers can therefore chain keys and check just the end.
    QJsonValue Body(const QString& member) const
    {
        const QJsonDocument document = QJsonDocument::fromJson(raw.body);
        Require(document.isObject(), 400, "invalid-json");
        return document[member];
    }

    /// The attributes of the one resource in the body.
    QJsonObject Attributes() const
    {
        // JSON:API wants the type in the body to agree with the collection in the path: a POST to
        // "/custom-missions/" must carry a "custom-mission".
        Require(Body("data")["type"] == TypeAt(segments.front()), 409, "wrong-type");
        return Body("data")["attributes"].toObject();
    }

    QUuid Related(const QString& name) const
    {
        // A relationship that is missing at any level ends as undefined here and is refused. An id
        // that is a string but malformed passes and becomes the null id.
        const QJsonValue id = Body("data")["relationships"][name]["data"]["id"];
        Require(id.isString(), 422, "missing-relationship");
        return IdIn(id);
    }

    // A reference, so a Call must not outlive its request. Keep `url` declared before `segments`,
    // which is initialised from it.
    const RawRequest& raw;
    const QUrl url;
    const QStringList segments;
};

TestBackend::TestBackend(quint16 port)
    : LoopbackServer(port)
{
    // The group needs the id of its organisation, so the order matters. AddPlayer puts its players
    // in this group.
    organisationId = AddOrganisation("Harbour School");
    groupId = AddGroup(organisationId, "First Year");
}

QByteArray TestBackend::SettingsJson() const
{
    // The address holds the port that the base class really got, so the settings fit a server on a
    // free port as well.
    const QJsonObject production{
        {"apiUrl", Url()}, {"apiKey", ApiKey}, {"apiVersion", ApiVersion}, {"gameId", GameId}, {"sendData", true}};
    const QJsonObject deployment{
        {"launchTokenKey", LaunchTokenKey}, {"defaultLaunchToken", DefaultLaunchToken}, {"demoToken", DemoToken}};
    return QJsonDocument(QJsonObject{{"production", production}, {"deployment", deployment}}).toJson();
}

QString TestBackend::LaunchAddress(const QJsonObject& payload)
{
    // A JSON Web Token uses the URL alphabet of Base64 and no padding, so its parts can stand in a
    // query as they are.
    const auto encode = [](const QByteArray& bytes) {
        return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    };
    const QByteArray message = encode(R"({"alg":"HS256","typ":"JWT"})") + '.' + encode(QJsonDocument(payload).toJson());
    // HS256 signs the encoded header and payload with the dot between them, not the raw JSON. The
    // signature must be made from exactly the bytes that are sent.
    const QByteArray signature = QMessageAuthenticationCode::hash(message, LaunchTokenKey, QCryptographicHash::Sha256);
    return "hexharbour://play?widgetInputData=" + message + '.' + encode(signature);
}

QUuid TestBackend::AddOrganisation(const QString& displayName, bool subscribesToGame)
{
    const QUuid id = Add("organisation", {{"displayName", displayName}}).id;
    // Only subscribers show up in GetOrganisations; the others can still be found by their id and
    // in a login.
    if (subscribesToGame)
        subscribers += id;
    return id;
}

QUuid TestBackend::AddGroup(const QUuid& organisation, const QString& displayName)
{
    return Add("group", {{"displayName", displayName}, {"organisationId", Text(organisation)}}).id;
}

TestBackend::Account TestBackend::AddUser(
    const QString& emailAddress, const QString& password, const QString& displayName)
{
    const QUuid id = Add("user", {{"displayName", displayName}, {"emailAddress", emailAddress}}).id;
    // In the form of a Guid, which a client must pass back untouched.
    const QString token = QUuid::createUuid().toString(QUuid::Id128).toUpper();
    // The key is in lower case, and so is every lookup, so the case of an address does not matter
    // at login. The account keeps the spelling it was given.
    return accounts[emailAddress.toLower()] = {id, emailAddress, password, token};
}

QUuid TestBackend::Join(const QUuid& user, const QUuid& group)
{
    // The organisation is derived from the group, so the two cannot disagree. An unknown group is
    // refused by Existing.
    const QString organisation = Existing("group", group).attributes["organisationId"].toString();
    const Resources known =
        Where("organisation-membership", {{"userId", Text(user)}, {"organisationId", organisation}});
    // A user has one membership for each organisation: joining a second group there reuses it and
    // adds just a group membership.
    const QUuid membership = known.empty()
        ? Add("organisation-membership", {{"userId", Text(user)}, {"organisationId", organisation}}).id
        : known.front().id;
    Add("group-membership", {{"groupId", Text(group)}, {"organisationMembershipId", Text(membership)}});
    return membership;
}

TestBackend::Account TestBackend::AddPlayer(
    const QString& emailAddress, const QString& password, const QString& displayName)
{
    Account account = AddUser(emailAddress, password, displayName);
    // The membership is set on the returned copy alone, not on the entry in `accounts`.
    // LoginAnswer does not need it there, as it looks memberships up in the store by user.
    account.membershipId = Join(account.id, groupId);
    return account;
}

QString TestBackend::MailedCode(const QString& emailAddress) const
{
    // Empty if no code is waiting for this address, either because none was sent or because it was
    // used.
    return mails.value(emailAddress.toLower()).code;
}

// Keeps one high score for each membership and mission. The membership must belong to at least one
// group, the first of which is recorded with the score.
void TestBackend::AddScore(const QUuid& membership, const QUuid& mission, int score)
{
    const Resources known =
        Where("mission-highscore", {{"membership", Text(membership)}, {"missionId", Text(mission)}});
    // With 300 on record, 250 or another 300 changes nothing, and 350 replaces it along with its
    // time.
    if (!known.empty() && known.front().attributes["score"].toInt() >= score)
        return;
    const Resources groups = Where("group-membership", {{"organisationMembershipId", Text(membership)}});
    // Where returned copies, so a known score has to be fetched again by id to be changed in the
    // store itself.
    Resource& best = known.empty() ? Add("mission-highscore", {}, {{"membership", membership}})
                                   : Existing("mission-highscore", known.front().id);
    best.attributes = {{"missionId", Text(mission)}, {"groupId", groups.at(0).attributes["groupId"]},
        {"userId", Existing("organisation-membership", membership).attributes.value("userId")}, {"score", score},
        {"completedAt", Now()}};
}

QUuid TestBackend::AddAchievement(const QString& identifier, int target)
{
    const QJsonObject attributes{{"identifier", identifier}, {"displayName", identifier},
        {"description", QString("Reach %1.").arg(target)}, {"target", target}, {"addedAt", Now()}};
    return Add("achievement", attributes).id;
}

QUuid TestBackend::AddProgress(
    const QUuid& membership, const QUuid& achievement, int progress, const QDateTime& completed)
{
    // The progress refers to its achievement by attribute but to the membership by relation. Where
    // looks at both, so GetProgress can filter by either.
    const QJsonObject attributes{
        {"achievementId", Text(achievement)}, {"progress", progress}, {"completedAt", Stamp(completed)}};
    return Add("achievement-progress", attributes, {{"membership", membership}}).id;
}

QString TestBackend::AddCustomMission(
    const QString& name, const QJsonObject& packedData, const QString& gameVersion, const QUuid& creator)
{
    const QJsonObject header{
        {"displayName", name}, {"sortOrder", 0}, {"gameId", GameId}, {"firstGameVersion", gameVersion}};
    // A custom mission is stored as two resources: this header with the name and first version,
    // and the mission data with the code, which points to the header and the creator.
    const QUuid mission = Add("mission", header).id;
    const QString code = NewCode();
    Add("custom-mission", {{"code", code}, {"createdAt", Now()}, {"data", packedData}, {"gameVersion", gameVersion}},
        {{"mission", mission}, {"creator", creator}});
    return code;
}

QUuid TestBackend::Promote(const QString& code, const QUuid& organisation, const QDateTime& from, const QDateTime& to)
{
    // The code must exist, or at() throws std::out_of_range. The promoter is taken to be the
    // mission's creator.
    const Resource promoted = Where("custom-mission", {{"code", code}}).at(0);
    const QJsonObject period{{"periodStartAt", Stamp(from)}, {"periodEndsAt", Stamp(to)}, {"promotedAt", Now()}};
    const QHash<QString, QUuid> related{{"custom-mission", promoted.id}, {"mission", promoted.related["mission"]},
        {"promoter", promoted.related["creator"]}, {"organisation", organisation}};
    return Add("custom-mission-promotion", period, related).id;
}

std::vector<TestBackend::Resource> TestBackend::All(const QString& type) const
{
    return Where(type, {});
}

// Null if there is none. The pointer leads into the store itself, so a change through it lasts,
// unlike one to a result of Where.
TestBackend::Resource* TestBackend::Find(const QString& type, const QUuid& id)
{
    const auto found = std::ranges::find_if(
        store, [&](const Resource& resource) { return resource.id == id && resource.type == type; });
    return found == store.end() ? nullptr : &*found;
}

RawAnswer TestBackend::Serve(const RawRequest& request)
{
    try {
        // The Call is a temporary that lives until Route returns, within the lifetime of the
        // request that it refers to.
        return Route(Call(request));
    } catch (const Refusal& refusal) {
        const QJsonObject error{{"status", QString::number(refusal.status)}, {"code", refusal.code}};
        RawAnswer answer{refusal.status, QJsonDocument(QJsonObject{{"errors", QJsonArray{error}}}).toJson(),
            {"Content-Type: " + MediaType}};
        // HTTP demands this header with a 401, and some clients treat a 401 without it as a broken
        // answer.
        if (refusal.status == 401)
            answer.headers += "WWW-Authenticate: Bearer";
        return answer;
    }
}

RawAnswer TestBackend::Route(const Call& call)
{
    // Anyone frees a route from the bearer token only; the API key, version and media types are
    // checked for all routes.
    enum Access { Anyone, Bearer };
    struct Entry {
        const char* pattern;
        Access access;
        QJsonObject (TestBackend::*answer)(const Call&);
    };
    // The first pattern that fits wins. Keep alternatives in parentheses: the anchors added below
    // would otherwise bind to the first and the last alternative alone.
    static constexpr Entry Routes[] = {
        {"GET /time/", Anyone, &TestBackend::GetTime},
        {"POST /token/", Anyone, &TestBackend::PostToken},
        {"POST /game-email-logins/", Anyone, &TestBackend::PostEmailLogin},
        {"POST /game-email-registrations/", Anyone, &TestBackend::PostRegistration},
        {"POST /game-email-(login|registration)-verifications/", Anyone, &TestBackend::PostVerification},
        {"GET /games/<game>/organisations/", Bearer, &TestBackend::GetOrganisations},
        {"GET /users/", Bearer, &TestBackend::GetUsers},
        {"GET /(users|custom-missions|achievement-progress)/<id>/", Bearer, &TestBackend::GetOne},
        {"GET /organisation-memberships/", Bearer, &TestBackend::GetMemberships},
        {"GET /(games/<game>|missions/<id>)/highscores/", Bearer, &TestBackend::GetHighScores},
        {"PUT /game-application-sessions/<id>/", Anyone, &TestBackend::PutSessions},
        {"PUT /game-(player|mission|objective)-sessions/<id>/", Bearer, &TestBackend::PutSessions},
        {"PUT /game-objective-sessions/", Bearer, &TestBackend::PutSessions},
        {"GET /games/<game>/custom-missions/", Bearer, &TestBackend::GetCustomMissions},
        {"GET /games/<game>/custom-missions/promotions/", Bearer, &TestBackend::GetPromotions},
        {"POST /custom-missions/", Bearer, &TestBackend::PostCustomMission},
        {"GET /achievements/", Anyone, &TestBackend::GetAchievements},
        {"GET /achievements/<id>/", Anyone, &TestBackend::GetOne},
        {"GET /achievement-progress/", Bearer, &TestBackend::GetProgress},
        {"POST /achievement-progress/", Bearer, &TestBackend::PostProgress},
        {"PATCH /achievement-progress/<id>/", Bearer, &TestBackend::PatchProgress},
    };

    for (const Entry& route : Routes) {
        // Ids match in lower case only, as Text writes them. The final slash belongs to the
        // pattern, so a path without it is not found.
        const QString pattern = QString(route.pattern).replace("<game>", GameId).replace("<id>", "[0-9a-f-]{36}");
        if (!QRegularExpression('^' + pattern + '$').match(call.raw.method + ' ' + call.url.path()).hasMatch())
            continue;
        // After the match, because the route says whether a token is needed. An unknown path is
        // therefore a 404 whatever its headers are.
        CheckHeaders(call.raw, route.access == Bearer);
        const QByteArray body = QJsonDocument((this->*route.answer)(call)).toJson(QJsonDocument::Compact);
        // Every POST that succeeds gives 201, logins and mails included, not just those that
        // create a resource.
        return {call.raw.method == "POST" ? 201 : 200, body, {"Content-Type: " + MediaType}};
    }
    throw Refusal{404, "not-found"};
}

void TestBackend::CheckHeaders(const RawRequest& request, bool needsBearer) const
{
    Require(request.Header("X-API-Key") == ApiKey, 403, "invalid-api-key");
    Require(request.Header("X-API-Version") == ApiVersion, 400, "invalid-api-version");
    // Asked of a GET too, although it has no body.
    Require(request.Header("Content-Type") == MediaType, 415, "unsupported-media-type");
    Require(request.Header("Accept") == MediaType, 406, "not-acceptable");
    if (!needsBearer)
        return;

    // Besides the tokens of the accounts, the two fixed ones from the settings are accepted.
    QStringList tokens{DefaultLaunchToken, DemoToken};
    for (const Account& account : accounts)
        tokens += account.token;
    const QStringList words = request.Header("Authorization").split(u' ');
    // The scheme ignores case, as HTTP has it, but the token must match exactly. Missing words
    // read as empty.
    Require(words.value(0).toLower() == "bearer" && tokens.contains(words.value(1)), 401, "invalid-token");
}

QJsonObject TestBackend::GetTime(const Call&)
{
    return {{"meta", QJsonObject{{"time", Now()}}}};
}

QJsonObject TestBackend::PostToken(const Call& call)
{
    const auto account = accounts.constFind(call.Body("meta")["emailAddress"].toString().toLower());
    Require(account != accounts.cend(), 401, "auth-unknown-user");
    // An account with an empty password is refused here even if the request sends an empty one
    // too; it can log in by mailed code.
    const bool isRight = !account->password.isEmpty() && call.Body("meta")["password"] == account->password;
    Require(isRight, 401, "auth-invalid-credentials");
    return LoginAnswer(*account);
}

QJsonObject TestBackend::PostEmailLogin(const Call& call)
{
    const QString address = call.Attributes()["emailAddress"].toString().toLower();
    Require(call.Attributes()["gameId"] == GameId, 404, "game-not-found");
    // The part behind the first @ tells a mistyped user of the known domain from an address of a
    // foreign one. Both are a 404 and differ in their code.
    const bool isOfDomain = address.section(u'@', 1) == Domain;
    Require(accounts.contains(address), 404, isOfDomain ? "user-not-found" : "unknown-domain");
    return SendMail(address, std::nullopt);
}

QJsonObject TestBackend::PostRegistration(const Call& call)
{
    const QJsonObject attributes = call.Attributes();
    const QString address = attributes["emailAddress"].toString().toLower();
    Require(attributes["gameId"] == GameId, 404, "game-not-found");
    // Comes before the check of the domain, so an address that already has an account gets
    // "user-exists" whatever its domain is.
    Require(!accounts.contains(address), 409, "user-exists");
    Require(address.section(u'@', 1) == Domain, 422, "unknown-domain");
    Require(attributes["gdprConsent"].toBool(), 422, "consent-required");
    return SendMail(address, attributes["displayName"].toString());
}

QJsonObject TestBackend::PostVerification(const Call& call)
{
    const QString address = call.Attributes()["emailAddress"].toString().toLower();
    // A copy, since its name is still needed after the entry is removed below.
    const Mail mail = mails.value(address);
    const bool isRegistration = call.segments.front().contains("registration");
    // A mail with a name was sent for a registration and one without for a login. A code asked for
    // at one of them cannot be used at the other.
    Require(!mail.code.isEmpty() && mail.nameToRegister.has_value() == isRegistration, 404, "login-not-found");
    Require(call.Attributes()["passphrase"] == mail.code, 422, "invalid-code");
    // Only a right code is used up. After a wrong one the mail stays, so the client may try again.
    mails.remove(address);
    return LoginAnswer(isRegistration ? AddPlayer(address, "", *mail.nameToRegister) : accounts[address]);
}

QJsonObject TestBackend::GetOrganisations(const Call&)
{
    Resources organisations = All("organisation");
    // All returned copies, so this drops organisations from the answer and not from the store.
    std::erase_if(organisations, [this](const Resource& one) { return !subscribers.contains(one.id); });
    return Answer(organisations);
}

QJsonObject TestBackend::GetOne(const Call& call)
{
    return Answer({Existing(TypeAt(call.segments.front()), call.Id())}, false);
}

QJsonObject TestBackend::GetUsers(const Call& call)
{
    const Resources users = All("user");
    // A size that is missing or no number reads as 0, which means all users on one page.
    const std::size_t size = call.Parameter("page[size]").toUInt();
    if (size == 0)
        return Answer(users);
    // With size 10 and number 3 the page starts at index 20. A missing number reads as 0 and
    // counts as page 1. Both ends are held to the number of users, so a page past the end is
    // empty.
    const std::size_t first =
        std::min(size * (std::max(call.Parameter("page[number]").toUInt(), 1u) - 1), users.size());
    return Answer(Resources(users.begin() + first, users.begin() + std::min(first + size, users.size())));
}

QJsonObject TestBackend::GetMemberships(const Call& call)
{
    return Answer(Where("organisation-membership",
        {{"organisationId", call.RequiredFilter("organisationId")}, {"userId", call.RequiredFilter("userId")}}));
}

QJsonObject TestBackend::GetHighScores(const Call& call)
{
    // The same handler serves two routes. Under "missions" the second segment is the mission to
    // narrow to; under "games" it is the game, and the scores of all missions are returned.
    const QString mission = call.segments.front() == "missions" ? call.segments[1] : "";
    return Answer(
        Where("mission-highscore", {{"membership", call.RequiredFilter("membershipId")}, {"missionId", mission}}));
}

/// Stores all sessions of the body or none.
QJsonObject TestBackend::PutSessions(const Call& call)
{
    // Sessions form a chain from application over player and mission to objective. The application
    // session has no entry, as it is the top and needs no parent.
    static const QHash<QString, std::pair<QString, QString>> parents{
        {"game-player-session", {"game-application-session", "applicationSessionId"}},
        {"game-mission-session", {"game-player-session", "playerSessionId"}},
        {"game-objective-session", {"game-mission-session", "missionSessionId"}}};

    const QString type = TypeAt(call.segments.front());
    // A path without an id takes a list. With an id, the body must hold a single session of that
    // same id.
    const bool isList = call.segments.size() == 1;
    const QJsonValue data = call.Body("data");
    Require(isList ? data.isArray() : IdIn(data["id"]) == call.Id(), 409, "wrong-id");

    // First check every item and store nothing, since a refusal thrown halfway would leave the
    // earlier ones behind.
    Resources sessions;
    for (const QJsonValue item : isList ? data.toArray() : QJsonArray{data}) {
        Require(item["type"] == type, 409, "wrong-type");
        // The parent must be in the store already, so a client has to send its sessions from the
        // top of the chain down.
        if (const auto parent = parents.find(type); parent != parents.end())
            Require(Find(parent->first, IdIn(item["attributes"][parent->second])), 422, "parent-not-found");
        sessions.push_back({type, IdIn(item["id"]), item["attributes"].toObject()});
    }
    for (const Resource& session : sessions)
        StoreSession(session);
    return Answer(sessions, isList);
}

QJsonObject TestBackend::GetCustomMissions(const Call& call)
{
    // A player may type the code in small letters.
    return Answer(Where("custom-mission", {{"code", call.RequiredFilter("code").toUpper()}}));
}

QJsonObject TestBackend::PostCustomMission(const Call& call)
{
    const QJsonObject attributes = call.Attributes();
    Require(Text(call.Related("game")) == GameId, 404, "game-not-found");
    // The result is not used: the call refuses a request that names no organisation.
    call.Related("organisation");
    // The mission arrives as a string that itself holds JSON. It is parsed here and stored as an
    // object, the form in which GetCustomMissions returns it.
    const QJsonDocument packed = QJsonDocument::fromJson(attributes["data"].toString().toUtf8());
    Require(packed.isObject(), 422, "invalid-mission-data");
    const QString code = AddCustomMission(
        attributes["name"].toString(), packed.object(), attributes["gameVersion"].toString(), call.Related("user"));
    return Answer(Where("custom-mission", {{"code", code}}), false);
}

QJsonObject TestBackend::GetPromotions(const Call& call)
{
    return Answer(Where("custom-mission-promotion", {{"organisation", call.RequiredFilter("organisationId")}}));
}

QJsonObject TestBackend::GetAchievements(const Call& call)
{
    // The version has to be sent but does not narrow the result.
    call.RequiredFilter("version");
    Require(call.RequiredFilter("gameId") == GameId, 404, "game-not-found");
    return Answer(All("achievement"));
}

QJsonObject TestBackend::GetProgress(const Call& call)
{
    call.RequiredFilter("version");
    return Answer(Where("achievement-progress",
        {{"membership", call.RequiredFilter("organisationMembershipId")},
            {"achievementId", call.Filter("achievementId")}}));
}

QJsonObject TestBackend::PostProgress(const Call& call)
{
    const QUuid membership = Existing("organisation-membership", call.Related("organisationMembership")).id;
    const QUuid achievement = Existing("achievement", call.Related("achievement")).id;
    const Resources known =
        Where("achievement-progress", {{"membership", Text(membership)}, {"achievementId", Text(achievement)}});
    // Progress is created once for each membership and achievement; after that the client has to
    // PATCH it.
    Require(known.empty(), 409, "achievement-progress-exists");

    const QJsonObject sent = call.Attributes();
    Resource& progress =
        Existing("achievement-progress", AddProgress(membership, achievement, sent["progress"].toInt()));
    // Stored as the client sent it, in place of the null that AddProgress wrote for want of a
    // moment.
    progress.attributes["completedAt"] = sent["completedAt"];
    return Answer({progress}, false);
}

QJsonObject TestBackend::PatchProgress(const Call& call)
{
    Resource& progress = Existing("achievement-progress", call.Id());
    // The id in the body must repeat the one in the path.
    Require(IdIn(call.Body("data")["id"]) == progress.id, 409, "wrong-id");
    for (const char* name : {"progress", "completedAt"})
        progress.attributes[name] = call.Attributes().value(name);
    return Answer({progress}, false);
}

// Answers with the user, the relationships as bare identifiers and the full resources under
// "included", so that a client knows its organisations and groups from the login alone. The token
// travels in "meta".
QJsonObject TestBackend::LoginAnswer(const Account& account)
{
    QHash<QString, QJsonArray> identifiers;
    QJsonArray included;
    // Keeps the two lists in step: each resource that is identified in a relationship is also
    // included in full.
    const auto include = [&](const Resource& resource) {
        identifiers[resource.type].append(Identifier(resource));
        included.append(ResourceObject(resource));
    };
    for (const Resource& membership : Where("organisation-membership", {{"userId", Text(account.id)}})) {
        include(membership);
        include(Existing("organisation", IdIn(membership.attributes["organisationId"])));
        for (const Resource& place : Where("group-membership", {{"organisationMembershipId", Text(membership.id)}})) {
            include(place);
            include(Existing("group", IdIn(place.attributes["groupId"])));
        }
    }

    QJsonObject relationships;
    // A type that the user has none of still gets its relationship, with an empty list.
    for (const QString type : {"organisation", "group", "organisation-membership", "group-membership"})
        relationships[type + 's'] = QJsonObject{{"data", identifiers[type]}};
    QJsonObject user = ResourceObject(Existing("user", account.id));
    user["relationships"] = relationships;
    return {{"data", user}, {"included", included}, {"meta", QJsonObject{{"token", account.token}}}};
}

QJsonObject TestBackend::SendMail(const QString& emailAddress, std::optional<QString> nameToRegister)
{
    // The upper bound is exclusive, so the codes run from 100001 to 999999 and never start with a
    // zero.
    const int sixDigits = QRandomGenerator::global()->bounded(100001, 1000000);
    // A new mail replaces the earlier one to the same address, whose code is void from then on.
    // Callers pass the address in lower case, which MailedCode relies on.
    mails[emailAddress] = {QString::number(sixDigits), std::move(nameToRegister)};
    if (onMail)
        onMail(emailAddress, MailedCode(emailAddress));
    return {{"meta", QJsonObject{{"sent", true}}}};
}

void TestBackend::StoreSession(const Resource& session)
{
    // A session that is sent again replaces the stored one of the same id and type, so a client
    // can update or repeat it.
    Resource* known = Find(session.type, session.id);
    (known ? *known : store.emplace_back()) = session;
    // Sessions without this attribute, and missions not completed, end here and earn no score.
    if (session.attributes["missionResult"] != "completed")
        return;

    const QJsonObject player = Existing("game-player-session", IdIn(session.attributes["playerSessionId"])).attributes;
    // The mission session names no user itself, so the player session tells who played and in
    // which group. The score goes to the membership that holds this group, not to the player's
    // other organisations. AddScore keeps the best, so a repeated session does no harm.
    for (const Resource& membership : Where("organisation-membership", {{"userId", player["playerId"].toString()}})) {
        const QHash<QString, QString> playedIn{
            {"organisationMembershipId", Text(membership.id)}, {"groupId", player["groupId"].toString()}};
        if (!Where("group-membership", playedIn).empty())
            AddScore(membership.id, IdIn(session.attributes["missionId"]), session.attributes["score"].toInt());
    }
}

/// Of a resource's relations, only those that the client knows are shown, and included.
QJsonObject TestBackend::Answer(const Resources& resources, bool isList) const
{
    // Relations such as "membership" and "organisation" are left out here and serve just as
    // conditions in Where.
    static const QStringList shown{"custom-mission", "mission", "creator", "promoter"};
    QJsonArray data;
    QJsonArray included;
    for (const Resource& resource : resources) {
        QJsonObject relationships;
        for (const QString& name : shown) {
            // Looked up by id alone, because the name of a relation need not be a type: a
            // "creator" is a user. A relation that leads to no stored resource is left out.
            const auto related = std::ranges::find(store, resource.related.value(name), &Resource::id);
            if (related == store.end())
                continue;
            relationships[name] = QJsonObject{{"data", Identifier(*related)}};
            // Two missions of the same creator include that user once, as JSON:API demands.
            if (!included.contains(ResourceObject(*related)))
                included.append(ResourceObject(*related));
        }
        QJsonObject object = ResourceObject(resource);
        object["relationships"] = relationships;
        data.append(object);
    }
    // A single answer needs at least one resource to take the first of.
    return {{"data", isList ? QJsonValue(data) : data.first()}, {"included", included}};
}

TestBackend::Resource& TestBackend::Add(const QString& type, QJsonObject attributes, QHash<QString, QUuid> related)
{
    return store.emplace_back(Resource{type, QUuid::createUuid(), std::move(attributes), std::move(related)});
}

// For changing a resource in place, or for insisting that it exists. A missing group gives a 404
// with "group-not-found".
TestBackend::Resource& TestBackend::Existing(const QString& type, const QUuid& id)
{
    Resource* resource = Find(type, id);
    Require(resource, 404, type + "-not-found");
    return *resource;
}

// Returns copies in the order of the store. A resource must meet all conditions, and each may be
// met by an attribute or by a relation of that name.
TestBackend::Resources TestBackend::Where(const QString& type, const QHash<QString, QString>& conditions) const
{
    Resources found;
    for (const Resource& resource : store) {
        const auto holds = [&](const QString& name) {
            // An empty value sets no condition, which makes filters such as achievementId in
            // GetProgress optional. Attributes are compared as strings, so one that holds a number
            // never matches.
            const QString value = conditions[name];
            return value.isEmpty() || resource.attributes[name] == value
                || (resource.related.contains(name) && Text(resource.related[name]) == value);
        };
        if (resource.type == type && std::ranges::all_of(conditions.keys(), holds))
            found.push_back(resource);
    }
    return found;
}

QString TestBackend::Now() const
{
    // The offset lets the server's clock differ from the real one, both in GetTime and in the
    // times written to new resources.
    return Stamp(QDateTime::currentDateTimeUtc().addSecs(clockOffset.count())).toString();
}

} // namespace Testing
