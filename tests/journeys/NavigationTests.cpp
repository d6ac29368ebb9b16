/*
 * Walks the running game through its screens, mostly by way of links that start it or reach it
 * while it runs, against a test backend whose answers can be made to fail, hang or come late. The
 * fixture builds a link from one template and hands it over in one of two ways: as the launch
 * address before the game starts, or through a second process of the game. The tests then wait for
 * a screen, a mission or a notice, and check who is logged in, what was uploaded under which
 * bearer and where the way out leads. Smaller tests cover the login without an introduction, the
 * order of missions, their routes and the loading of their assets.
 */
#include "MenuJourney.h"
#include "framework/localisation/ILocalisationService.h"
#include "front_end/app_router/MissionAssetsLoader.h"
#include "players/custom_missions/CustomMission.h"
#include "players/sessions/ISessionRepository.h"
#include "support/MissionBuilder.h"

#include <QProcess>
#include <QQuickItem>

using namespace Testing;
using namespace Corvane::Framework::Controllers;

namespace {

// The visitor's account is made along with the fixture, before a test starts the game, and links
// name her unless told otherwise. Most tests log in another player first, so that ActiveUser tells
// whether a link took over.
struct Navigation : MenuJourney {
    // Gives the shape that the user, group, organisation and mission of a link share. The tests of
    // refusal break it by leaving out the name or by giving an id that is no Guid, such as
    // "visitor".
    static QJsonObject Identity(const Guid& id, const QString& name)
    {
        return {{"id", Platform::ToString(id)}, {"displayName", name}};
    }

    /// A link for the first shipped mission, unless the differences in its data say otherwise.
    QString Link(const QJsonObject& differences = {}, const QString& referrer = {}, const QString& language = {})
    {
        QJsonObject data{{"user", Identity(visitor.id, "Visitor")}, {"group", Identity(backend.groupId, "Class")},
            {"organisation", Identity(backend.organisationId, "School")}, {"mission", Identity(FirstBerth, "First")}};
        // A difference replaces the whole member and is not merged into it: a user given with just
        // an id loses the display name too. A null value stays in the data as null, so {"mission",
        // QJsonValue()} makes a link that names no mission.
        for (const QString& key : differences.keys())
            data[key] = differences[key];
        QJsonObject payload{{"data", data}};
        QJsonObject meta;
        if (!referrer.isEmpty())
            meta["referrer"] = referrer;
        if (!language.isEmpty())
            meta["language"] = language;
        // Without a referrer or a language the payload has no "meta" at all, so the default link
        // also covers that case.
        if (!meta.isEmpty())
            payload["meta"] = meta;
        return TestBackend::LaunchAddress(payload);
    }

    // Needs a game already started on the same data folder, as that folder is what the second
    // process is given along with the link. The assertion leaves only this helper when it fails;
    // the test itself goes on.
    void SendToRunningGame(const QString& link)
    {
        // Blocks until the second process has ended, and that must be with 0. The game under test
        // is stepped afterwards to take up the link.
        ASSERT_EQ(QProcess::execute(BuildPath("bin/hexharbour"), {"--data-dir", game.folders.persistentData, link}), 0);
        game.Step(10);
    }

    // The address must be in place before Start. Tests call this more than once to begin the game
    // anew, and what an earlier run left unsent is then still there.
    void StartByLink(const QString& link)
    {
        game.Use(backend);
        game.surroundings.launchAddress = link;
        game.Start();
    }

    ApplicationRouter& Router() { return game.Service<ApplicationRouter>(); }

    /// The reason that the notice shows, which it then lets go.
    QString Notice()
    {
        // The reason is read before the press, which takes the notice away. It is the key of the
        // text and not its words, so the comparison holds in whatever language the game is in.
        game.WaitFor("linkNotice/dismiss");
        const QString reason = game.PropertyOf("linkNotice/reason", "key").toString();
        game.Press("linkNotice/dismiss");
        return reason;
    }

    Guid ActiveUser()
    {
        const auto player = game.Service<IGame>().ActivePlayer();
        // While a link takes over there may be nobody logged in for a moment. The null Guid lets a
        // wait compare ids through that gap without touching a missing player.
        return player ? player->UserId() : Guid();
    }

    QString Language() { return game.Service<ILocalisationService>().GetCurrentLanguage()->identifier; }

    const Guid FirstBerth{"6f1d2c84-3b7a-4e59-a0c6-1d8e5b92f401"};
    const TestBackend::Account visitor = backend.AddPlayer("visitor@harbour.test");
};

TEST_F(Navigation, ALinkAtTheStartPlaysItsMissionAndLeadsBackToThePortal)
{
    QString log;
    // Subscribed before the game starts, as the link is logged during the start, and kept in a
    // variable so that the subscription lasts for the test.
    const auto listening = Platform::Log::MessageReceived().Subscribe([&](auto, const QString& line) { log += line; });
    StartByLink(Link({}, "https://portal.test/course"));
    game.WaitForMission();
    EXPECT_EQ(Loaded()->Id(), FirstBerth);
    EXPECT_THAT(log, Mentions("referrer: https://portal.test/course, language: , data: {"));
    // What a link asks for may stand in the log, but its bearer may not.
    EXPECT_FALSE(log.contains(TestBackend::DefaultLaunchToken));

    // A restart keeps the game on the link's single mission. The pause menu therefore still lacks
    // the ways into the menus and the course, and offers the portal instead.
    GiveUp("restart");
    game.WaitForMission();
    Loaded()->Pause();
    game.Step();
    EXPECT_FALSE(game.IsShown("pauseMenu/leave") || game.IsShown("pauseMenu/continueCourse"));
    GiveUp("portal");
    game.WaitForScreen("Introduction");
    EXPECT_THAT(game.openedAddresses, ElementsAre(QUrl("https://portal.test/course")));
    EXPECT_FALSE(Router().IsSingleMissionGame());
}

TEST_F(Navigation, ALinkToTheRunningGameAsksBeforeItEndsAMission)
{
    game.Use(backend);
    game.Start();
    const auto player = backend.AddPlayer();
    LogIn(player);
    game.OpenMission(1);
    const auto interrupted = Loaded();

    // The referrer is a file and not a web address. The link is followed all the same, but leaving
    // for the portal at the end must open nothing.
    SendToRunningGame(Link({}, "file:///bin/sh"));
    game.WaitFor("pauseMenu/followLink");
    // While the question is open the mission is paused, not ended. Declining must let it run on,
    // with the same player logged in.
    EXPECT_TRUE(interrupted->IsRunning() && interrupted->IsPaused());
    game.Press("pauseMenu/continue");
    game.Wait(2);
    EXPECT_FALSE(game.IsShown("pauseMenu/followLink"));
    EXPECT_TRUE(interrupted->IsRunning() && !interrupted->IsPaused());
    EXPECT_EQ(game.Service<IGame>().ActivePlayer()->UserId(), player.id);

    // A link that is refused while the question is open does not take the place of the one asked about.
    SendToRunningGame(Link({}, "file:///bin/sh"));
    game.WaitFor("pauseMenu/followLink");
    SendToRunningGame(Link({{"mission", Identity(Guid::createUuid(), "Unknown")}}));
    game.Press("linkNotice/dismiss");
    game.Press("pauseMenu/followLink");
    game.WaitForMission();
    // From here Loaded() gives the link's mission, which is why the one it ended was kept in a
    // variable: its result can still be read.
    EXPECT_EQ(Loaded()->Id(), FirstBerth);
    ExpectAborted();
    EXPECT_EQ(interrupted->Result(), MissionResult::Aborted);
    EXPECT_EQ(game.Service<IGame>().ActivePlayer()->UserId(), visitor.id);
    EXPECT_TRUE(Router().IsSingleMissionGame() && Loaded()->IsRunning());

    GiveUp("portal");
    game.WaitForScreen("Introduction");
    EXPECT_THAT(game.openedAddresses, IsEmpty());
}

/// A custom mission asks before a link ends it, whether it was started by its code or from the list.
TEST_F(Navigation, ALinkDuringACustomMissionAsksAsDuringAnyOther)
{
    // The custom mission carries the data of the very mission that the link names. Its own name,
    // and after the link the id of FirstBerth, tell the two apart.
    const QJsonObject objective{{"id", Platform::ToString(Guid::createUuid())}, {"name", "All"}, {"number", 1}};
    const QJsonObject packed{{"data", *Platform::Resources().Text("StandardMissions/FirstBerth")}, {"scene", "Main"},
        {"packedScore", QJsonObject{{"one", 100}, {"two", 200}, {"three", 300}}},
        {"iconpath", CustomMission::DefaultIconPath}, {"objectives", QJsonArray{objective}}};
    const QString code = backend.AddCustomMission("By code", packed, CurrentSchema.ToString());
    // Promoted to the organisation, the mission can also be started from the list, where it is the
    // first entry, promoted0. One mission thus serves both rounds.
    backend.Promote(code, backend.organisationId, QDateTime::currentDateTimeUtc().addDays(-1));
    game.Use(backend);
    game.Start();
    LogIn(backend.AddPlayer());
    for (const bool byCode : {true, false}) {
        SCOPED_TRACE(byCode ? "by code" : "from the list");
        game.OpenCustomMissions();
        if (byCode) {
            game.Type("byCode/code", code);
            game.Press("byCode/play");
        } else {
            game.WaitFor("promoted0");
            game.Press("promoted0");
        }
        game.WaitForMission();
        const auto interrupted = Loaded();
        EXPECT_EQ(interrupted->Name(), "By code");

        SendToRunningGame(Link());
        game.WaitFor("pauseMenu/followLink");
        game.Press("pauseMenu/followLink");
        game.WaitForMission();
        EXPECT_EQ(Loaded()->Id(), FirstBerth);
        ExpectAborted();
        EXPECT_EQ(interrupted->Result(), MissionResult::Aborted);
        GiveUp("portal");
        game.WaitForScreen("Introduction");
        // Leaving by the portal ended the visitor's login, and the next round needs somebody
        // logged in to open the custom missions.
        LogIn(backend.AddPlayer());
    }
}

/// The notice of a link that is refused while the pause menu asks about another leaves the menu in view, and goes once
/// that other is followed.
TEST_F(Navigation, ARefusedLinksNoticeGivesWayToThePauseMenuAndToTheLinkThatIsFollowed)
{
    game.Use(backend);
    game.Start();
    LogIn(backend.AddPlayer());
    game.OpenMission(1);
    SendToRunningGame(Link());
    game.WaitFor("pauseMenu/followLink");
    SendToRunningGame(Link({{"mission", Identity(Guid::createUuid(), "Unknown")}}));
    game.WaitFor("linkNotice/dismiss");
    // Also in the smallest window, where the menu takes nearly all of the height.
    for (const QSize size : {QSize(1280, 720), QSize(960, 540)}) {
        game.Resize(size.width(), size.height());
        game.Wait(0.5);
        game.Screenshot(QString("link-refused-over-pause-menu-%1").arg(size.width()));
        // Measured in the coordinates of the scene, as the notice and the menu's card have
        // different parents and their own positions could not be compared.
        const auto placeOf = [&](const QString& control) {
            const QQuickItem& item = game.Find(control);
            return item.mapRectToScene(item.boundingRect());
        };
        const QRectF notice = placeOf("linkNotice");
        EXPECT_TRUE(QRectF(QPointF(), QSizeF(size)).contains(notice)) << size.width();
        EXPECT_TRUE(notice.contains(placeOf("linkNotice/dismiss"))) << size.width();
        EXPECT_FALSE(placeOf("pauseMenu/card").intersects(notice)) << size.width();
    }

    // The notice is left undismissed on purpose: following the other link has to clear it.
    game.Press("pauseMenu/followLink");
    game.WaitForMission();
    ExpectAborted();
    EXPECT_FALSE(game.IsShown("linkNotice"));
    GiveUp("portal");
}

/// A link for the player who is logged in ends her login, whose last upload then waits for a login of her own: the
/// link's bearer is shared, and sends only what is of the link.
TEST_F(Navigation, APlayersOwnLoginNeverGoesUpUnderTheBearerOfALink)
{
    game.Use(backend);
    game.Start();
    LogIn(visitor);
    // Read now, because the link replaces this login and the active player then has another
    // session.
    const Guid own = game.Service<IGame>().ActivePlayer()->SessionId();
    const QString uploads = "PUT /game-player-sessions/" + Platform::ToString(own);
    // The first upload must be through before the fault is set. Otherwise the single failure would
    // hit that one, and not the upload that ends the login.
    game.WaitUntil([&] { return !backend.Requests(uploads).empty(); }, "the login's upload");

    backend.Misbehave(uploads, Fault::Html502, 1);
    SendToRunningGame(Link({{"mission", QJsonValue()}}));
    game.WaitUntil([&] { return ActiveUser() == visitor.id; }, "the link's login");
    game.WaitForScreen("StartGame");
    // Long enough for a wrong retry to show itself. Each upload of her login must carry her own
    // token, and the backend must not yet know of its "standard" end, which shows that the last
    // upload is still waiting.
    game.Wait(40);
    TakeLogged();
    for (const RawRequest& upload : backend.Requests(uploads))
        EXPECT_EQ(upload.Header("Authorization"), "bearer " + visitor.token);
    EXPECT_NE(backend.Find("game-player-session", own)->attributes["sessionEndType"], "standard");
}

/// The logout that a link makes forgets the bearer of the link before it, so the next link of the same user sends what
/// that one left.
TEST_F(Navigation, WhatALinkLeftUnsentGoesUpUnderTheNextLinkOfTheSameUser)
{
    // With no mission named, the link logs in and stays in the menus, so the next link can take
    // over without a question.
    StartByLink(Link({{"mission", QJsonValue()}}));
    game.WaitForScreen("StartGame");
    const Guid first = game.Service<IGame>().ActivePlayer()->SessionId();
    const QString uploads = "PUT /game-player-sessions/" + Platform::ToString(first);
    game.WaitUntil([&] { return !backend.Requests(uploads).empty(); }, "the first link's upload");

    // The pattern covers the uploads of all logins, not just the first, so the end of the first
    // login stays unsent until the backend is released.
    backend.Misbehave("PUT /game-player-sessions", Fault::Html502);
    SendToRunningGame(Link({{"mission", QJsonValue()}}));
    game.WaitUntil([&] { return game.Service<IGame>().ActivePlayer()->SessionId() != first; }, "the next link's login");
    game.Wait(10);
    backend.Release();
    auto& logins = game.Service<IPlayerSessionRepository>();
    game.WaitUntil([&] { return logins.Get(first).State()->IsSynchronised(); }, "the first link's last upload", 45);
    // The end that the second link gave to the first login has arrived, and as an ordinary logout.
    // The loop after it checks that this late upload, like those before it, went up under the
    // bearer of a link.
    EXPECT_EQ(backend.Find("game-player-session", first)->attributes["sessionEndType"], "standard");
    for (const RawRequest& upload : backend.Requests(uploads))
        EXPECT_EQ(upload.Header("Authorization"), QString("bearer ") + TestBackend::DefaultLaunchToken);
    game.WaitFor("activity/everythingUpdated");
    TakeLogged();
}

/// Also after a restart: what the links before it left goes up under a later link of the same user.
TEST_F(Navigation, WhatLinksLeftUnsentGoesUpUnderALinkOfTheSameUserAfterARestart)
{
    StartByLink(Link({{"mission", QJsonValue()}}));
    game.WaitForScreen("StartGame");
    const Guid first = game.Service<IGame>().ActivePlayer()->SessionId();
    game.WaitUntil([&] { return !backend.Requests("PUT /game-player-sessions/" + Platform::ToString(first)).empty(); },
        "the first link's upload");

    backend.Misbehave("PUT /game-player-sessions", Fault::Html502);
    SendToRunningGame(Link({{"mission", QJsonValue()}}));
    game.WaitUntil([&] { return game.Service<IGame>().ActivePlayer()->SessionId() != first; }, "the next link's login");
    const Guid second = game.Service<IGame>().ActivePlayer()->SessionId();
    game.Quit();
    TakeLogged();

    // Released only after the quit, so that neither end can go up before the restart and both have
    // to be found again in what was saved.
    backend.Release();
    StartByLink(Link({{"mission", QJsonValue()}}));
    game.WaitForScreen("StartGame");
    auto& logins = game.Service<IPlayerSessionRepository>();
    // The second link logged the first login out, which ends it as "standard". The second was
    // still active when the game quit, hence "applicationQuit".
    const std::pair<Guid, QString> ends[] = {{first, "standard"}, {second, "applicationQuit"}};
    for (const auto& [left, end] : ends) {
        game.WaitUntil([&] { return logins.Get(left).State()->IsSynchronised(); }, "what a link left", 45);
        EXPECT_EQ(backend.Find("game-player-session", left)->attributes["sessionEndType"], end);
        for (const RawRequest& upload : backend.Requests("PUT /game-player-sessions/" + Platform::ToString(left)))
            EXPECT_EQ(upload.Header("Authorization"), QString("bearer ") + TestBackend::DefaultLaunchToken);
    }
    TakeLogged();
}

/// A link that takes over from a player during a mission leaves her nothing waiting once all of it went up, also what
/// an upload under way took while the link logged in.
TEST_F(Navigation, WhatALinkInterruptedAndThatWentUpWaitsNoMore)
{
    game.Use(backend);
    game.Start();
    const auto player = backend.AddPlayer();
    LogIn(player);
    game.OpenMission(1);
    SendToRunningGame(Link());
    game.WaitFor("pauseMenu/followLink");
    // So that the end of her mission is still under way when the link logs in.
    backend.Misbehave("PUT /game-mission-sessions", Fault::Late, 1);
    game.Press("pauseMenu/followLink");
    game.WaitForMission();
    ExpectAborted();
    // The late upload began under her login and is let go only once the link's mission plays, so
    // its answer comes in while somebody else is logged in. It must still count as sent for her.
    backend.Release();
    game.Wait(5);
    GiveUp("portal");
    game.WaitForScreen("Introduction");
    LogIn(player);
    auto& missions = game.Service<IMissionSessionRepository>();
    // Both sides are checked: first that the repository has nothing left to send for her, then
    // that the menu says so too.
    game.WaitUntil([&] { return missions.GetUnsynchronizedSessions().empty(); }, "the missions' uploads", 20);
    game.Wait(5);
    EXPECT_FALSE(game.IsShown("activity/notSent"));
    EXPECT_TRUE(game.IsShown("activity/everythingUpdated"));
    TakeLogged();
}

TEST_F(Navigation, ALinkThatCannotBeFollowedChangesNothingAndSaysSo)
{
    game.Use(backend);
    game.Start();
    const auto player = backend.AddPlayer();
    LogIn(player);
    game.OpenMission(1);
    const auto playing = Loaded();

    // The first link has its last four characters replaced, the second a user whose id is no Guid;
    // both are refused outright. The other two could log in, but a mission would be lost for them,
    // so here even a link that names no mission counts as one with an unknown mission.
    const std::pair<QString, const char*> links[] = {
        {Link().chopped(4) + "AAAA", "Link.Refused"},
        {Link({{"user", QJsonObject{{"id", "visitor"}}}}), "Link.Refused"},
        {Link({{"mission", Identity(Guid::createUuid(), "Unknown")}}), "Link.UnknownMission"},
        {Link({{"mission", QJsonValue()}}), "Link.UnknownMission"},
    };
    for (const auto& [link, reason] : links) {
        SendToRunningGame(link);
        game.WaitFor("linkNotice/dismiss");
        EXPECT_EQ(game.PropertyOf("linkNotice/reason", "key").toString(), reason);
        game.Press("linkNotice/dismiss");
        game.Step(2);
        EXPECT_FALSE(game.IsShown("linkNotice"));
        // A link that cannot be followed raises no question, so the mission must not even be
        // paused.
        EXPECT_TRUE(playing->IsRunning() && !playing->IsPaused());
        EXPECT_EQ(game.Service<IGame>().ActivePlayer()->UserId(), player.id);
        TakeLogged();
    }
    GiveUp("leave");
}

/// Whatever a link lacks, it is found out before the player is logged out or a mission ends.
TEST_F(Navigation, ALinkThatCannotLogInChangesNothingAndSaysSo)
{
    // One defect in each row, with the rest of the link sound. The name of the member is also what
    // the single logged line has to mention.
    const std::pair<QString, QJsonValue> players[] = {
        {"user", QJsonObject{{"id", "visitor"}, {"displayName", "Visitor"}}},
        {"group", QJsonValue()},
        {"organisation", QJsonObject{{"id", "school"}}},
    };
    game.Use(backend);
    game.Start();
    const auto player = backend.AddPlayer();
    LogIn(player);
    const QString language = Language();
    for (const auto& [member, value] : players) {
        SCOPED_TRACE(member.toStdString());
        // Asks for the language that is not in use, so that a link applied halfway would show in
        // the language.
        SendToRunningGame(Link({{member, value}}, {}, language == "nl" ? "en" : "nl"));
        EXPECT_EQ(Notice(), "Link.Refused");
        EXPECT_THAT(TakeLogged(), ElementsAre(Mentions(member)));
        EXPECT_EQ(ActiveUser(), player.id);
        EXPECT_EQ(game.Service<ScreenRouter>().CurrentScreen()->Name(), "StartGame");
        EXPECT_EQ(Language(), language);
    }

    // In a mission, too, it is refused before the pause menu asks about it.
    game.OpenMission(1);
    const auto running = Loaded();
    SendToRunningGame(Link({{"user", QJsonObject{{"id", "visitor"}}}}));
    EXPECT_EQ(Notice(), "Link.Refused");
    EXPECT_THAT(TakeLogged(), ElementsAre(Mentions("user")));
    EXPECT_FALSE(game.IsShown("pauseMenu/followLink"));
    EXPECT_TRUE(running->IsRunning() && !running->IsPaused());
    EXPECT_EQ(ActiveUser(), player.id);
    GiveUp("leave");
}

/// A link at the start that is refused leaves the game as it would have started without it. One that logs in but
/// names a mission that the game does not have says so on the start screen.
TEST_F(Navigation, ALinkAtTheStartThatIsRefusedOrLacksItsMissionSaysSo)
{
    // The expiry counts seconds from the start of 1970: 1,000,000 is less than twelve days in, and
    // so long past.
    const QString expired = TestBackend::LaunchAddress({{"exp", 1'000'000}, {"data", QJsonObject{}}});
    for (const QString& link :
        {Link().chopped(4) + "AAAA", expired, Link({{"user", QJsonObject{{"id", "visitor"}}}})}) {
        StartByLink(link);
        game.WaitForScreen("Introduction");
        EXPECT_EQ(Notice(), "Link.Refused");
        EXPECT_FALSE(game.Service<IGame>().IsPlayerActive());
        TakeLogged();
    }

    StartByLink(Link({{"mission", Identity(Guid::createUuid(), "Unknown")}}));
    game.WaitForScreen("StartGame");
    // Nothing is lost at the start, so the visitor is logged in, and the notice gives another
    // reason than the Link.UnknownMission that a player in the middle of a mission gets.
    EXPECT_EQ(Notice(), "Link.MissionMissing");
    EXPECT_EQ(ActiveUser(), visitor.id);
}

/// Where nothing would be lost, a link for a mission that the game does not have still logs its player in.
TEST_F(Navigation, ALinkForAMissionTheGameDoesNotHaveLogsInWhereNothingIsLost)
{
    game.Use(backend);
    game.Start();
    LogIn(backend.AddPlayer());
    const QString unknown = Link({{"mission", Identity(Guid::createUuid(), "Unknown")}});
    SendToRunningGame(unknown);
    game.WaitUntil([&] { return ActiveUser() == visitor.id; }, "the visitor");
    game.WaitForScreen("StartGame");
    EXPECT_EQ(Notice(), "Link.MissionMissing");
    // Without its mission the link leads to the ordinary menus, not to a game of a single mission.
    EXPECT_FALSE(Router().IsSingleMissionGame());

    game.Service<IGame>().ActivePlayer()->Logout(SessionEndType::Standard);
    game.WaitForScreen("Introduction");
    SendToRunningGame(Link({{"mission", QJsonValue()}}));
    game.WaitForScreen("StartGame");
    EXPECT_EQ(ActiveUser(), visitor.id);
    // A link that names no mission lacks nothing here, so unlike the one with an unknown mission
    // it logs in without a notice.
    EXPECT_FALSE(game.IsShown("linkNotice"));
}

TEST_F(Navigation, ALinkThatIsDeclinedOrRefusedKeepsTheLanguageAndTheWayBack)
{
    StartByLink(Link({}, "https://portal.test/course"));
    game.WaitForMission();
    const QString language = Language();
    // Whichever language the game starts in, the later links ask for the other one, so a change
    // cannot go unnoticed.
    const QString other = language == "nl" ? "en" : "nl";

    SendToRunningGame(Link({}, "https://portal.test/other", other));
    game.WaitFor("pauseMenu/followLink");
    game.Press("pauseMenu/continue");
    SendToRunningGame(Link({{"mission", Identity(Guid::createUuid(), "Unknown")}}, "https://portal.test/other", other));
    game.WaitFor("linkNotice/dismiss");
    game.Press("linkNotice/dismiss");
    TakeLogged();
    EXPECT_EQ(Language(), language);
    GiveUp("portal");
    game.WaitForScreen("Introduction");
    // Two links with another referrer came by, one declined and one refused. The way back is still
    // that of the link being played.
    EXPECT_THAT(game.openedAddresses, ElementsAre(QUrl("https://portal.test/course")));

    // One that is followed brings its own.
    SendToRunningGame(Link({}, "https://portal.test/next", other));
    game.WaitForMission();
    EXPECT_EQ(Language(), other);
    GiveUp("portal");
    EXPECT_THAT(
        game.openedAddresses, ElementsAre(QUrl("https://portal.test/course"), QUrl("https://portal.test/next")));
}

TEST_F(Navigation, ALinkWaitsOnlyAWhileForABackendThatDoesNotAnswer)
{
    // The faults stay for the whole test, so the second start below waits for the same answers in
    // vain.
    for (const char* pattern : {"highscores", "achievement", "memberships"})
        backend.Misbehave(pattern, Fault::Hang);

    StartByLink(Link());
    game.WaitFor("linkNotice/playNow");
    game.Screenshot("link-waits");
    game.Wait(5.5);
    // Nothing was pressed: the wait has to end by itself. This is an assertion because the rest
    // needs a mission.
    ASSERT_TRUE(Loaded());
    game.WaitForMission();
    EXPECT_TRUE(Router().IsSingleMissionGame());
    EXPECT_FALSE(game.IsShown("linkNotice"));
    GiveUp("portal");

    StartByLink(Link());
    game.WaitFor("linkNotice/playNow");
    game.Press("linkNotice/playNow");
    // Two steps are far fewer than the wait before took, so it is the button that starts the
    // mission and not the time running out.
    game.Step(2);
    EXPECT_TRUE(Loaded());
    game.WaitForMission();
    GiveUp("portal");
}

TEST_F(Navigation, ALinkThatLacksSomethingEndsInTheMenus)
{
    // No mission, an id that is no Guid and a Guid that the game does not know all come to the
    // same: the visitor is logged in and lands on the start screen, where she is offered no
    // logout.
    for (const QJsonValue& mission :
        {QJsonValue(), QJsonValue(QJsonObject{{"id", "first"}}), QJsonValue(Identity(Guid::createUuid(), "Unknown"))}) {
        StartByLink(Link({{"mission", mission}}));
        game.WaitForScreen("StartGame");
        EXPECT_EQ(game.TextOf("profileInfo/displayName"), "Visitor");
        EXPECT_FALSE(game.IsShown("menuBar/logout"));
    }

    // Without a user there is nobody to log in, so this link is refused and the game stays at the
    // introduction.
    StartByLink(Link({{"user", QJsonValue()}}));
    game.WaitForScreen("Introduction");
    EXPECT_EQ(Notice(), "Link.Refused");
    EXPECT_THAT(TakeLogged(), ElementsAre(Mentions("user")));
}

TEST_F(Navigation, WithoutTheIntroductionTheLoginIsTheWayInAndOut)
{
    // Set before the start, so that the first screen is already the login. The logout below must
    // lead there as well, and not to the introduction.
    UseSettings(R"({"menuConfiguration": {"enableIntroductionScreen": false}})");
    game.Start();
    game.WaitForScreen("Login");
    game.Service<IAuthenticationService>().LoginWithToken("demo@hexharbour.example", {}).Done();
    game.WaitForScreen("StartGame");
    game.OpenMenu("logout");
    game.WaitForScreen("Login");
}

TEST_F(Navigation, TheNextMissionIsTheNextEnabledOneAndAfterTheLastComesTheStart)
{
    // Three missions, of which the second is disabled. From missions[0] the next is therefore
    // missions[2], and after that none is left, which leads to the start screen.
    StartWithMissions({ForGuests, [](MissionState& state) { state.enabled = false; }, {}});
    game.EnterAsGuest();
    game.OpenMission(1);

    Complete(1, UnloadMissionAction::NextMission);
    game.WaitForMission();
    EXPECT_EQ(Loaded()->Id(), missions[2]);
    Complete(1, UnloadMissionAction::NextMission);
    game.WaitForScreen("StartGame");
}

TEST_F(Navigation, AMissionHasOneScreenWhateverItsNameAndARestartOfADeletedOneEndsOnTheStart)
{
    StartWithMissions({ForGuests, {}});
    auto& repository = game.Service<IMissionRepository>();
    const Screen& screen = Router().AddMissionRoute(repository.Get(missions[0]));
    const Mission renamed = Router().CreateMission(missions[0]);
    // Compared by address: another Mission object for the same id must get the very screen made
    // before, while the mission after it gets one of its own.
    EXPECT_EQ(&Router().AddMissionRoute(renamed), &screen);
    EXPECT_NE(&Router().AddMissionRoute(repository.Get(missions[1])), &screen);

    game.EnterAsGuest();
    game.OpenMission(1);
    // Deleted while it is being played. The restart then finds no mission to load, and has to end
    // on the start screen with one logged line.
    repository.Delete(repository.Get(missions[0]));
    GiveUp("restart");
    game.WaitForScreen("StartGame");
    EXPECT_EQ(TakeLogged().size(), 1);
}

TEST(MissionAssets, AreFetchedAndLoadedOnlyForSettingsThatAreNotInTheBuild)
{
    // Stands in for settings with assets. It keeps the callback instead of calling it, so the test
    // decides when loading is complete, and an empty pending shows that LoadAssets was not called.
    struct Settings : Utilities::MissionSettings {
        void LoadAssets(std::function<void()> loadComplete) override { pending = std::move(loadComplete); }
        bool IsAssetsIncludedInBuild() const override { return isIncluded; }

        bool isIncluded = true;
        std::function<void()> pending;
    };
    const auto settings = std::make_shared<Settings>();
    Utilities::MissionSettingsAssets assets;
    assets.Add("Docks", settings);
    TestFolders folders;
    for (const QString file : {"Tessel/a", "Greyfen/deep/b", "Other/c"})
        Utilities::IO::WriteAllText(folders.Path(file), "content");
    AddressableContent content(folders.persistentData);

    int completed = 0;
    const auto load = [&](const QString& path) {
        const Mission mission(std::make_shared<MissionState>());
        mission.State()->missionSettingsPath = path;
        // The loader is a temporary and the mission a local, so both are gone when the callback
        // runs later. What StartLoad leaves behind must not refer to either.
        MissionAssetsLoader(mission, assets, content).StartLoad([&] { ++completed; });
    };
    // No path, a bare name, a path whose settings were not added, and added settings that are in
    // the build. Each completes at once, which makes four, with nothing downloaded or pending.
    for (const QString path : {"", "Docks", "Assets/Resources/Other.asset", "Assets/Resources/Docks.asset"})
        load(path);
    EXPECT_EQ(completed, 4);
    EXPECT_TRUE(content.Downloaded().isEmpty() && !settings->pending);

    // The collection shares this object, so the same path now leads to settings that are not in
    // the build.
    settings->isIncluded = false;
    load("Assets/Resources/Docks.asset");
    EXPECT_EQ(content.Downloaded().size(), 2);
    // Downloading is not enough to complete: the count stays at 4 until the settings report their
    // assets loaded, and then becomes 5.
    EXPECT_EQ(completed, 4);
    settings->pending();
    EXPECT_EQ(completed, 5);
}

} // namespace
