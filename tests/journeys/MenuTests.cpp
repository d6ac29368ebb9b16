/*
 * Walks through the menus by pressing, typing and waiting, and checks where each step leads and
 * what the bar says. One group of tests covers the screens, their buttons and the Escape key;
 * another covers the backgrounds, settings, texts and pause menu. The upload tests between them
 * share a path: log in, let the backend or the disk refuse, watch the activity display, then
 * release the fault and wait until nothing is left to send. They take the expected messages from
 * the log as they go, so that one round's errors are not mixed with the next.
 */
#include "MenuJourney.h"
#include "framework/bootstrap/Settings.h"
#include "framework/localisation/ILocalisationService.h"
#include "framework/mapper/KeepRefusedChanges.h"
#include "framework/preferences/IGamePreferenceService.h"
#include "front_end/SaveFailureNotice.h"
#include "front_end/accounts/CredentialsService.h"
#include "front_end/menus/MenuScenes.h"
#include "front_end/mission_selection/MissionSelection.h"
#include "front_end/routing/ScreenRouter.h"
#include "platform/quick/Audio.h"
#include "platform/quick/QualitySettings.h"
#include "players/missions/MissionRepository.h"
#include "players/sessions/ISessionRepository.h"
#include "support/FullDisk.h"

#include <QQuickItem>

using namespace Testing;

namespace {

using Menus = MenuJourney;

TEST_F(Menus, TheBarFollowsTheScreenAndEscapeLeadsHomeAndThenOut)
{
    game.Start();
    game.EnterAsGuest();
    EXPECT_THAT(game.TextOf("version"), Mentions("v2.1."));
    // A guest without a backend is offered neither a profile nor a leaderboard, and no button to
    // quit.
    EXPECT_FALSE(game.IsShown("menuBar/profile") || game.IsShown("menuBar/leaderboard") || game.IsShown("quit"));
    game.Press("startGame/start");
    game.WaitForScreen("SelectMission");

    // Each row holds the button, the screen it opens and whether the player's details show there.
    const std::tuple<QString, QString, bool> menus[] = {
        {"missions", "SelectMission", true}, {"settings", "Settings", false}, {"help", "Help", false}};
    for (const auto& [button, screen, showsPlayer] : menus) {
        game.OpenMenu(button);
        game.WaitForScreen(screen);
        EXPECT_TRUE(game.PropertyOf("menuBar/" + button, "current").toBool());
        EXPECT_EQ(game.IsShown("profileInfo"), showsPlayer);
        // Escape leads to the start screen from each of the menus, and the button's light goes out
        // with it.
        game.Key(Qt::Key_Escape);
        game.WaitForScreen("StartGame");
        EXPECT_FALSE(game.PropertyOf("menuBar/" + button, "current").toBool());
    }

    // On the start screen the same key has nowhere further back to go, so it stops the frame loop,
    // here within a second.
    game.Key(Qt::Key_Escape);
    game.WaitUntil([&] { return game.Service<Platform::FrameLoop>().HasStopped(); }, "the game to quit", 1);
}

TEST_F(Menus, EveryMenuScreenLeadsToEveryOtherAndLightsOnlyItsOwnButton)
{
    game.Use(backend);
    game.Start();
    // A backend account rather than a guest, because a guest is not shown every button.
    LogIn(backend.AddPlayer());
    // Every row of the table that has a button, so that a new screen is walked too.
    std::vector<std::tuple<QString, QString, bool>> menus;
    // Logout is checked for its light but not walked, since pressing it would end the login.
    QStringList buttons{LogoutButton().name};
    for (const MenuScreen& screen : MenuScreens()) {
        if (screen.button) {
            menus.emplace_back(screen.button->name, screen.name, screen.showsProfileInfo);
            buttons << screen.button->name;
        }
    }
    // Without this, an empty or shortened table would let the loops below pass while checking
    // little or nothing.
    ASSERT_GE(menus.size(), 5u);
    // Compares every button with the one expected to be lit; an empty name, as on the start
    // screen, means that none may be.
    const auto expectOn = [&](const QString& screen, const QString& lit, bool showsPlayer) {
        EXPECT_EQ(game.Service<ScreenRouter>().CurrentScreen()->Name(), screen);
        EXPECT_EQ(game.IsShown("profileInfo"), showsPlayer) << screen.toStdString();
        for (const QString& button : buttons)
            EXPECT_EQ(game.PropertyOf("menuBar/" + button, "current").toBool(), button == lit) << button.toStdString();
    };
    for (const auto& [from, fromScreen, fromShowsPlayer] : menus) {
        game.OpenMenu(from);
        // Walks each pair there and back: with five menus, 5 × 4 = 20 pairs. Every trip ends on
        // the outer screen, where the next one starts.
        for (const auto& [to, toScreen, toShowsPlayer] : menus) {
            if (to == from)
                continue;
            game.OpenMenu(to);
            expectOn(toScreen, to, toShowsPlayer);
            game.OpenMenu(from);
            expectOn(fromScreen, from, fromShowsPlayer);
        }
        game.Key(Qt::Key_Escape);
        game.WaitForScreen("StartGame");
        expectOn("StartGame", {}, true);
    }
}

/// The bar's captions are named in its table rather than in a document, where the check of the shipped texts looks.
TEST_F(Menus, EveryButtonOfTheBarHasItsCaption)
{
    game.Start();
    game.WaitForScreen("Introduction");
    // These two come from functions of their own, so they are added by hand to those of the table.
    std::vector<MenuButton> buttons{LeaderboardButton(), LogoutButton()};
    for (const MenuScreen& screen : MenuScreens()) {
        if (screen.button)
            buttons.push_back(*screen.button);
    }
    auto& texts = game.Service<ILocalisationService>();
    for (const MenuButton& button : buttons)
        EXPECT_TRUE(texts.KeyExists(button.key)) << button.key.toStdString();
}

/// Coming back from any other screen shows the missions as they were, without the unlock.
TEST_F(Menus, OnlyTheScreensOfMissionsCountAsTheWayBackFromAMission)
{
    game.Start();
    game.EnterAsGuest();
    const auto missions = game.Service<IMissionRepository>().All();
    // With no missions, every screen would be expected not to count, and the comparison would
    // prove little.
    ASSERT_FALSE(missions.empty());
    for (const Screen* screen : game.Service<ScreenRouter>().Screens()) {
        // The expected answer is worked out from the missions themselves: a screen counts when it
        // holds the scene of at least one of them.
        const bool showsAMission = std::ranges::any_of(
            missions, [&](const Mission& mission) { return !screen->FindScenes(mission.Scene()).empty(); });
        EXPECT_EQ(IsMissionScreen(*screen, game.Service<SceneConfiguration>()), showsAMission)
            << screen->Name().toStdString();
    }
}

TEST_F(Menus, TheBarNamesThePlayerShowsTheBackendAtWorkAndLogsOut)
{
    game.Use(backend);
    game.Start();
    // The tags in the name have to come back as plain characters in the text.
    LogIn(backend.AddPlayer("ada@harbour.test", "open sesame", "<b>Ada</b>"));
    // Stored by hand, so that the logout at the end has something to remove.
    game.Service<ICredentialsService>().Save("ada@harbour.test", "token");
    EXPECT_EQ(game.TextOf("profileInfo/displayName"), "<b>Ada</b>");
    EXPECT_EQ(game.TextOf("profileInfo/group"), game.Service<IGame>().ActivePlayer()->Group().DisplayName());
    EXPECT_TRUE(game.IsShown("menuBar/profile"));
    game.WaitFor("activity/everythingUpdated"); // Once the login has been sent.

    // The hanging request keeps the fetch going until Release, which gives the test time to see it
    // in the bar.
    backend.Misbehave("/promotions", Fault::Hang);
    game.OpenMenu("missions");
    game.WaitFor("activity/fetching");
    EXPECT_FALSE(game.IsShown("activity/everythingUpdated"));
    backend.Release();
    game.WaitFor("activity/everythingUpdated");

    game.OpenMenu("logout");
    game.WaitForScreen("Introduction");
    EXPECT_FALSE(game.Service<ICredentialsService>().TryFind());
}

TEST_F(Menus, AnUploadThatFailsIsShownAndTriedAgainUntilTheBackendIsBack)
{
    game.Use(backend);
    game.Start();
    LogIn(backend.AddPlayer());
    // A backend that closes the connection, and a network that swallows what is sent.
    for (const auto& [fault, logged] : {std::pair(Fault::Drop, "Connection closed"), {Fault::Hang, "timed out"}}) {
        backend.Misbehave("sessions/", fault);
        game.OpenMission(1);
        Complete(1000);
        game.WaitForScreen("SelectMission");
        game.WaitUntil([&] { return game.IsShown("activity/notSent"); }, "the upload to count as not sent", 40);
        EXPECT_FALSE(game.IsShown("activity/everythingUpdated"));

        // Counted only once the failure shows, so the attempts that led to it are left out.
        const std::size_t triedBefore = backend.Requests("sessions/").size();
        game.Wait(60);
        const std::size_t tries = backend.Requests("sessions/").size() - triedBefore;
        EXPECT_GT(tries, 0u) << "not tried again";
        // Together the two bounds ask for 1 to 39 tries in 60 seconds: it keeps trying, but with
        // pauses.
        EXPECT_LT(tries, 40u) << "no pause between the tries";
        EXPECT_TRUE(game.IsShown("activity/notSent")); // Also while it is tried again.

        backend.Release();
        auto& missionSessions = game.Service<IMissionSessionRepository>();
        // The limit is long because a pause between tries may still be running when the backend
        // comes back.
        game.WaitUntil([&] { return missionSessions.GetUnsynchronizedSessions().empty(); }, "the mission's upload", 70);
        game.WaitFor("activity/everythingUpdated");
        // Only the message of this round's fault may appear. Taking the log here also clears the
        // way for the second fault.
        EXPECT_THAT(TakeLogged(), testing::Each(Mentions(logged)));
    }
}

/// Whatever the backend refuses is not sent: the bar says so, and the tries wait longer each time, as after a server's
/// failure. A refused token sends nothing more until the next login.
TEST_F(Menus, EveryRefusedUploadIsNotSentAndTriedAgainOnlyAfterAPause)
{
    game.Use(backend);
    game.Start();
    const auto player = backend.AddPlayer();
    const std::pair<int, QByteArray> answers[] = {{404, ""},
        {409, R"({"errors": [{"status": "409", "code": "conflict"}]})"},
        {422, R"({"errors": [{"status": "422", "code": "invalid-attribute"}]})"},
        {429, R"({"errors": [{"status": "429", "code": "too-many-requests"}]})"},
        {401, R"({"errors": [{"status": "401", "code": "invalid-token"}]})"},
        {403, R"({"errors": [{"status": "403", "code": "auth-account-blocked"}]})"},
        {500, R"({"errors": [{"status": "500"}]})"}, {502, "<html>Bad gateway</html>"}, {200, ""}};
    // Counts by the start of the request, so the uploads of all logins fall under it.
    const auto tries = [&] { return backend.Requests("PUT /game-player-sessions").size(); };
    for (const auto& [status, body] : answers) {
        SCOPED_TRACE(status);
        // 200 leaves the backend to its usual answer and serves as the comparison: that round
        // alone must end up to date.
        if (status != 200)
            backend.AnswerWith("PUT /game-player-sessions", {status, body});
        // Taken before the login, because the login is what sets off the upload.
        const std::size_t triedBefore = tries();
        LogIn(player);
        // Also waits until the sending is over, so that firstTries holds the whole first attempt.
        game.WaitUntil(
            [&] { return tries() > triedBefore && !game.IsShown("activity/sending"); }, "the login's upload");
        const std::size_t firstTries = tries();
        game.Wait(300);
        const std::size_t tried = tries() - firstTries;
        // At most 12 tries in 300 seconds, which is one in 25 seconds on average.
        EXPECT_LE(tried, 12u) << "no pause between the tries";
        EXPECT_EQ(game.IsShown("activity/notSent"), status != 200);
        EXPECT_EQ(game.IsShown("activity/everythingUpdated"), status == 200);

        // Also what a refused token left, which the next login sends.
        backend.Release();
        auto& logins = game.Service<IPlayerSessionRepository>();
        // Ending the login makes room for the next, which brings a new token; without that, the
        // uploads held back by a 401 would stay.
        game.Service<IGame>().ActivePlayer()->Logout(SessionEndType::Standard);
        LogIn(player);
        game.WaitUntil([&] { return logins.GetUnsynchronizedSessions().empty(); }, "the logins' uploads", 40);
        // Leaves the player logged out with nothing to send, as the next status expects when it
        // logs in.
        game.Service<IGame>().ActivePlayer()->Logout(SessionEndType::Standard);
        game.WaitUntil([&] { return logins.GetUnsynchronizedSessions().empty(); }, "the logout's upload", 10);
        // Drops the messages of this answer, which differ from one status to another.
        TakeLogged();
    }
}

/// Objectives that the backend refused for what they hold wait for the next run, and the bar says so meanwhile, also
/// once later ones have gone up.
TEST_F(Menus, RefusedObjectivesAreNotSentYetForTheRestOfTheRun)
{
    game.Use(backend);
    game.Start();
    LogIn(backend.AddPlayer());
    const auto tries = [&] { return backend.Requests("PUT /game-objective-sessions").size(); };
    // The refusal is given with a count of 1: it meets the first mission's objectives, and those
    // of the second go up.
    backend.AnswerWith(
        "PUT /game-objective-sessions", {422, R"({"errors": [{"status": "422", "code": "invalid-attribute"}]})"}, 1);
    for (std::size_t played = 1; played <= 2; ++played) {
        game.OpenMission(1);
        Complete(1000);
        game.WaitForScreen("SelectMission");
        // Equality matters: after the second mission there have been 2 requests, so the refused
        // objectives were not sent again with the later ones.
        game.WaitUntil([&] { return tries() == played; }, "the objectives' upload");
    }
    game.Wait(10);
    // The accepted second upload must not hide that the first one still waits.
    EXPECT_TRUE(game.IsShown("activity/notSent"));
    EXPECT_FALSE(game.IsShown("activity/everythingUpdated"));
    TakeLogged();
}

/// A token that the backend refuses sends nothing more until the next login, and the bar says so; so does it while the
/// latest progress is not on the disk.
TEST_F(Menus, TheBarIsUpToDateOnlyWhenNothingWaitsToBeSentOrSaved)
{
    game.Use(backend);
    game.Start();
    const auto player = backend.AddPlayer();
    LogIn(player);
    game.WaitFor("activity/everythingUpdated");
    for (const int status : {401, 403}) {
        SCOPED_TRACE(status);
        // Also the login, which is sent again while it changes.
        const auto tries = [&] { return backend.Requests("PUT /game-").size(); };
        // The prefix takes in missions, objectives and logins alike, so a repeat of any kind
        // counts.
        const std::size_t triedBefore = tries();
        // Both kinds are refused, so that neither gets through with the token that the other was
        // refused for.
        for (const QString uploads : {"PUT /game-mission-sessions", "PUT /game-player-sessions"})
            backend.AnswerWith(uploads, {status, R"({"errors": [{"code": "invalid-token"}]})"});
        game.OpenMission(1);
        game.Wait(6); // so that the login is due again at the mission's end
        Complete(1000);
        game.WaitForScreen("SelectMission");
        game.WaitUntil([&] { return game.IsShown("activity/notSent"); }, "the refusal to count as not sent", 10);
        game.Wait(40);
        EXPECT_TRUE(game.IsShown("activity/notSent"));
        EXPECT_FALSE(game.IsShown("activity/everythingUpdated"));
        // At most 3 requests from the start of the mission to the end of the 40 seconds, which
        // leaves no room for steady repeats.
        EXPECT_LE(tries() - triedBefore, 3u) << "sent again";

        backend.Release();
        // Releasing the backend is not enough, since the refused token sends nothing more. Logging
        // out and in again brings a new one.
        game.Service<IGame>().ActivePlayer()->Logout(SessionEndType::Standard);
        game.WaitForScreen("Introduction");
        LogIn(player);
        auto& missionSessions = game.Service<IMissionSessionRepository>();
        game.WaitUntil([&] { return missionSessions.GetUnsynchronizedSessions().empty(); }, "the mission's upload", 20);
        game.WaitFor("activity/everythingUpdated");
        TakeLogged();
    }

    // What the next login's token brings to the backend waits until the backend takes it, not while it refuses it.
    backend.AnswerWith("PUT /game-mission-sessions", {401, R"({"errors": [{"code": "invalid-token"}]})"});
    // Leaves a mission behind that was refused for its token and can go up only after another
    // login.
    game.OpenMission(1);
    Complete(1000);
    game.WaitForScreen("SelectMission");
    game.WaitUntil([&] { return game.IsShown("activity/notSent"); }, "the refusal to count as not sent", 10);
    game.Wait(10); // for the next try, which finds no token
    // Released before the logout, so that afterwards only the mission is refused, and for its
    // content rather than for the token.
    backend.Release();
    game.Service<IGame>().ActivePlayer()->Logout(SessionEndType::Standard);
    game.WaitForScreen("Introduction");
    backend.AnswerWith("PUT /game-mission-sessions", {422, R"({"errors": [{"code": "invalid-attribute"}]})"});
    // Taken before the login, so that the wait below sees only requests made with the new token.
    const std::size_t triedBefore = backend.Requests("PUT /game-mission-sessions").size();
    LogIn(player);
    game.WaitUntil([&] { return backend.Requests("PUT /game-mission-sessions").size() > triedBefore; },
        "the mission's upload", 20);
    game.Wait(10);
    // The new login alone must not make the bar look up to date while the mission is still
    // refused.
    EXPECT_TRUE(game.IsShown("activity/notSent"));
    backend.Release();
    game.WaitFor("activity/everythingUpdated");
    EXPECT_TRUE(game.Service<IMissionSessionRepository>().GetUnsynchronizedSessions().empty());
    TakeLogged();

    game.OpenMenu("settings");
    {
        const FullDisk fullDisk(1);
        // Changes a setting that the disk cannot take, which raises the notice and then the
        // warning in the bar.
        game.Press("music");
        game.Step();
        game.Press("saveFailure/dismiss");
        game.WaitFor("activity/notSaved");
        EXPECT_FALSE(game.IsShown("activity/everythingUpdated"));
    }
    game.Screenshot("activity-not-saved");
    if (game.IsShown("saveFailure"))
        game.Press("saveFailure/dismiss"); // Each save that failed meanwhile shows it again.
    // The refused change was undone, so the same press makes it again, this time with room on the
    // disk.
    game.Press("music");
    game.WaitFor("activity/everythingUpdated");
    EXPECT_FALSE(game.IsShown("activity/notSaved"));
    TakeLogged();
}

/// The stamp of what the backend took waits in memory while the disk refuses it, so that it is not sent again, and is
/// written once there is room.
TEST_F(Menus, AnUploadThatTheDiskCannotStampIsNotSentAgain)
{
    game.Use(backend);
    game.Start();
    LogIn(backend.AddPlayer());
    game.OpenMission(1);
    const Guid mission = Loaded()->SessionId();
    // The id is part of the address, so only the uploads of this mission are counted.
    const QString uploads = "PUT /game-mission-sessions/" + Platform::ToString(mission);
    // The mission has to be known to the backend before the disk fills, so that what follows is
    // about a change to it.
    game.WaitUntil([&] { return !backend.Requests(uploads).empty(); }, "the mission's upload");
    game.Wait(6);
    {
        const FullDisk fullDisk(1);
        // A change to send, kept in memory as a step of play keeps it.
        SaveStepOfPlay([&] { Loaded()->SetInt("harbourMaster", 1, true); });
        // Counted after the change is made and before any time passes, so the change's own upload
        // falls into the difference.
        const std::size_t triedBefore = backend.Requests(uploads).size();
        game.Wait(45);
        // Exactly 1 in 45 seconds: 0 would mean that the change was not sent, and 2 that its
        // missing stamp caused a repeat.
        EXPECT_EQ(backend.Requests(uploads).size() - triedBefore, 1u);
        // The backend has the change, but the disk does not, and the game has to know that.
        EXPECT_TRUE(game.Service<SaveFailureNotice>().IsProgressUnsaved());
        EXPECT_THAT(TakeLogged(), testing::Each(Mentions("disk I/O error")));
    }
    // With room again, the end of the mission is saved, and the stamp that waited with it.
    Complete(1000);
    game.WaitForScreen("SelectMission");
    game.WaitFor("activity/everythingUpdated");
    game.Quit();
    TakeLogged();

    // A new run reads from the disk, which shows that the stamp was written and did not just live
    // in memory.
    game.Start();
    auto& missionSessions = game.Service<IMissionSessionRepository>();
    EXPECT_TRUE(missionSessions.Get(mission).State()->IsSynchronised());
    EXPECT_TRUE(missionSessions.GetUnsynchronizedSessions().empty());
}

/// Both warnings fit the bar of the smallest window beside the title, in the longer language too.
TEST_F(Menus, TheBarHoldsWhatWaitsToBeSentAndSavedInTheSmallestWindow)
{
    game.Use(backend);
    game.Start();
    // Set before the login, so that its first upload already fails.
    backend.Misbehave("sessions/", Fault::Error500);
    LogIn(backend.AddPlayer());
    game.OpenMenu("settings");
    // Chosen while the disk still has room, because a setting that cannot be saved is undone.
    game.Press("languages/nl");
    {
        const FullDisk fullDisk(1);
        game.Press("music");
        game.Step();
        game.Press("saveFailure/dismiss");
        game.WaitFor("activity/notSaved");
    }
    game.WaitUntil([&] { return game.IsShown("activity/notSent"); }, "the upload to count as not sent", 40);
    game.Resize(960, 540);
    game.Screenshot("activity-not-sent-nor-saved-nl-960");
    const QQuickItem& title = game.Find("menuBar/title");
    // The implicit width is what the text needs; anything narrower would mean that the warnings
    // squeeze the title.
    EXPECT_GE(title.width(), title.implicitWidth());
    TakeLogged();
}

TEST_F(Menus, TheConfigurationTakesThingsAway)
{
    // Has to be in place before the start. It takes away two menus and the custom missions, and
    // leaves a single background.
    UseSettings(R"({"menuConfiguration": {"showAchievements": false, "showInstructions": false,
        "enableCustomMissions": false, "backgrounds": ["Menus/wind"]}})");
    game.Start();
    game.EnterAsGuest();
    game.OpenMenu("missions");
    game.WaitFor("activity/noConnectivity");
    EXPECT_FALSE(game.IsShown("menuBar/achievements") || game.IsShown("menuBar/help") || game.IsShown("otherTab"));

    game.WaitFor("imageSwapTwo");
    // With one picture in the list, the fade goes from that picture to itself.
    EXPECT_EQ(game.PropertyOf("imageSwapTwo", "source"), game.PropertyOf("imageSwapOne", "source"));
}

TEST_F(Menus, TheBackgroundFadesToAnotherPictureInAFewSteps)
{
    game.Start();
    game.WaitForScreen("Introduction");
    // The two images take turns, so three fades show the change in both directions and back to the
    // first.
    for (const QString incoming : {"imageSwapTwo", "imageSwapOne", "imageSwapTwo"}) {
        game.WaitFor(incoming);
        int steps = 0;
        // Counts how often the opacity is set during this fade, beginning when the incoming
        // picture first shows.
        const QMetaObject::Connection counting =
            QObject::connect(&game.Find(incoming), &QQuickItem::opacityChanged, [&] { ++steps; });
        game.Wait(0.5);
        // Half a second in, the picture is half there, so the whole fade takes about a second.
        EXPECT_NEAR(game.Find(incoming).opacity(), 0.5, 0.05);
        EXPECT_NE(game.PropertyOf("imageSwapOne", "source"), game.PropertyOf("imageSwapTwo", "source"));
        game.Wait(1);
        // The counter belongs to this round. The first image fades in again in the third, and a
        // connection left open would then write to a variable that is gone.
        QObject::disconnect(counting);
        EXPECT_EQ(game.Find(incoming).opacity(), 1);
        // 10 to 16 changes for the whole fade: enough to look smooth, and far fewer than one for
        // each frame.
        EXPECT_THAT(steps, testing::AllOf(testing::Ge(10), testing::Le(16)));
    }
}

TEST_F(Menus, BetweenFadesOnlyTheShownPictureIsHeldAndTheNextIsDrawnBeforeItFadesIn)
{
    game.Start();
    game.WaitForScreen("Introduction");
    // Taken from the background's children, because the pictures have to be looked at while they
    // are hidden too.
    const QList<QQuickItem*> images = game.Find("menuBackground").childItems();
    // Expects the name to exist: the result of the search is used without a check.
    const auto image = [&](const QString& name) -> QQuickItem& {
        return **std::ranges::find(images, name, &QObject::objectName);
    };
    const auto holdsPicture = [&](const QString& name) { return !image(name).property("source").toUrl().isEmpty(); };

    // Incoming first, then outgoing; the second fade swaps the roles, so each image is seen being
    // filled and emptied.
    const std::pair<QString, QString> fades[] = {{"imageSwapTwo", "imageSwapOne"}, {"imageSwapOne", "imageSwapTwo"}};
    for (const auto& [incoming, outgoing] : fades) {
        // An image that is not shown holds no source, so its picture takes up no memory between
        // fades.
        EXPECT_FALSE(holdsPicture(incoming)) << qPrintable(incoming);
        game.WaitUntil([&] { return holdsPicture(incoming); }, "the next picture");
        EXPECT_FALSE(image(incoming).isVisible()) << qPrintable(incoming);
        // Status 1 is Ready in Qt Quick's Image: the picture is loaded while still invisible, so
        // the fade does not start on an empty one.
        EXPECT_EQ(image(incoming).property("status").toInt(), 1) << "drawn, before it shows";
        game.WaitUntil([&] { return image(incoming).isVisible(); }, "the fade");
        EXPECT_TRUE(holdsPicture(outgoing)) << qPrintable(outgoing);
        game.WaitUntil([&] { return !image(outgoing).isVisible(); }, "the end of the fade");
        // The old picture is let go as soon as it is covered, which is what the first check of the
        // next round relies on.
        EXPECT_FALSE(holdsPicture(outgoing)) << qPrintable(outgoing);
    }
}

TEST_F(Menus, TheIntroductionOpensOnlyWebLinks)
{
    // One link leads to the web and the other to a local file, and both are set up as if they were
    // equally good.
    UseSettings(R"({"deployment": {"introductionLink": "https://harbour.test/a", "contactLink": "file:///bin/sh"}})");
    game.Start();
    game.WaitForScreen("Introduction");
    game.Screenshot("introduction-links");
    for (const QString link : {"introductionLink", "contactLink"}) {
        // Clicks the middle of the link with the mouse, so the test takes the same way as a
        // player.
        const QPointF centre = game.Find(link).mapToScene(game.Find(link).boundingRect().center());
        game.MouseDown(centre);
        game.MouseUp(centre);
    }
    // Both were clicked, but exactly one address may have been opened.
    EXPECT_THAT(game.openedAddresses, ElementsAre(QUrl("https://harbour.test/a")));
}

TEST_F(Menus, SettingsActAtOnceAndAreRemembered)
{
    game.Start();
    game.EnterAsGuest();
    // Under the keys and with the values that every start has stored in a new folder.
    const TypedValues& stored = game.Service<IGamePreferenceService>().GetGamePreferences().values;
    // The names and the type are part of what is stored: a renamed key would lose the choice that
    // a player has made.
    EXPECT_EQ(stored.At("Music"), TypedValue(true));
    EXPECT_EQ(stored.At("SoundEffects"), TypedValue(true));
    EXPECT_TRUE(game.Service<Platform::Audio>().IsMusicPlaying());
    game.OpenMenu("settings");
    // The language in use is not offered as a button, only the other one.
    EXPECT_FALSE(game.IsShown("languages/en") || game.IsShown("resolution"));

    game.Press("languages/nl");
    game.Press("music");
    game.Press("quality");
    // The first option is the lowest level, 0.
    game.Press("option0");
    // The Dutch caption also shows that the language changed at once, without a new start.
    EXPECT_EQ(game.TextOf("quality"), "Laag");
    EXPECT_EQ(game.Service<Platform::QualitySettings>().Level(), 0);
    EXPECT_TRUE(game.IsShown("languages/en") && !game.IsShown("languages/nl"));
    EXPECT_FALSE(game.Service<Platform::Audio>().IsMusicPlaying());

    // The same driver starts again, so the language and the music have to come from what was
    // stored.
    game.Start();
    game.EnterAsGuest();
    EXPECT_EQ(game.TextOf("menuBar/settings"), "Instellingen");
    EXPECT_FALSE(game.Service<Platform::Audio>().IsMusicPlaying());
    // Effects have a switch of their own: they still play while the music is off, and are refused
    // once it is pressed.
    EXPECT_TRUE(game.Service<Platform::Audio>().PlayEffect("place"));
    game.OpenMenu("settings");
    game.Press("effects");
    EXPECT_FALSE(game.Service<Platform::Audio>().PlayEffect("place"));
}

TEST_F(Menus, EscapeIsSpentByTheControlThatUsesIt)
{
    game.Start();
    game.EnterAsGuest();
    game.OpenMenu("settings");
    game.Press("quality");
    // If the list were not open, the first Escape would rightly leave the screen and the test
    // would fail for the wrong reason.
    ASSERT_TRUE(game.PropertyOf("quality", "open").toBool());

    game.Key(Qt::Key_Escape);
    // Half a second gives a change of screen time to show, in case the key was passed on.
    game.Wait(0.5);
    EXPECT_FALSE(game.PropertyOf("quality", "open").toBool());
    EXPECT_EQ(game.Service<ScreenRouter>().CurrentScreen()->Name(), "Settings");

    game.Key(Qt::Key_Escape);
    game.WaitForScreen("StartGame");
}

TEST_F(Menus, APausedMissionIsContinuedRestartedAndLeft)
{
    game.Start();
    game.EnterAsGuest();
    game.OpenMission(1);
    // Held on to, so that its result can still be read after the restart has replaced it.
    const auto first = Loaded();
    EXPECT_FALSE(game.IsShown("pauseMenu/continue"));

    // The welcome has to be out of the way before the pause button is pressed.
    game.Press("welcome/skip");
    game.Press("pause");
    game.Press("pauseMenu/continue");
    EXPECT_FALSE(first->IsPaused());
    game.Press("pause");
    game.Press("pauseMenu/instructions");
    EXPECT_THAT(game.AllText("helpBook"), Mentions("Three goals"));
    EXPECT_FALSE(game.Find("pauseMenu/restart").isEnabled()) << "The keyboard can reach it under the instructions.";
    game.Key(Qt::Key_Escape);
    game.Wait(0.5);
    EXPECT_FALSE(game.IsShown("helpBook"));
    EXPECT_TRUE(first->IsPaused() && game.IsShown("pauseMenu/continue")) << "One Escape closes one thing.";
    game.Key(Qt::Key_Escape);
    game.Wait(0.5);
    EXPECT_FALSE(first->IsPaused() || game.IsShown("pauseMenu/continue"));

    // The menu was closed above, so GiveUp pauses the mission again before it presses the button.
    GiveUp("restart");
    game.WaitForMission();
    EXPECT_EQ(first->Result(), MissionResult::Aborted);
    // A restart makes a new object for the same mission: another pointer, but an equal id.
    EXPECT_TRUE(Loaded() != first && Loaded()->Id() == first->Id() && Loaded()->IsRunning());

    GiveUp("leave");
    game.WaitForScreen("SelectMission");
    EXPECT_EQ(Loaded(), nullptr);
}

TEST_F(Menus, EveryScreenHoldsItsTextsInBothLanguages)
{
    // Takes the pictures, shrinks the window to its smallest size, and then looks at every visible
    // item for a text that was cut off.
    const auto expectNothingCut = [&](const QString& name) {
        game.Screenshots(name);
        game.Resize(960, 540);
        // The layout gets two steps to follow the new size before it is judged.
        game.Step(2);
        std::vector<QQuickItem*> items{game.Service<Platform::Stage>().Root()};
        // The list grows while it is walked, so it goes by index; an iterator would not survive
        // the growth.
        for (std::size_t i = 0; i < items.size(); ++i) {
            // An item without this property gives an invalid value, which counts as false, so it
            // passes.
            EXPECT_FALSE(items[i]->property("truncated").toBool())
                << items[i]->property("text").toString().toStdString();
            // Children of a hidden item are not reached, as only visible ones are added.
            std::ranges::copy_if(items[i]->childItems(), std::back_inserter(items), &QQuickItem::isVisible);
        }
    };
    game.Start();
    for (const QString language : {"en", "nl"}) {
        game.WaitForScreen("Introduction");
        // The button is missing when the language is already in use, so it is pressed only if it
        // shows.
        if (game.IsShown("languages/" + language))
            game.Press("languages/" + language);
        expectNothingCut("introduction-" + language);
        game.EnterAsGuest();
        expectNothingCut("start-" + language);
        game.OpenMenu("settings");
        expectNothingCut("settings-" + language);
        game.OpenMenu("help");
        for (const QString topic : {"indicators", "offers", "building", "market", "rounds"}) {
            game.Press("helpBook/" + topic);
            expectNothingCut("help-" + topic + "-" + language);
        }
        game.OpenCustomMissions();
        expectNothingCut("custom-missions-" + language);
        game.OpenMission(1);
        Loaded()->Pause();
        // Lets the pause menu finish opening before it is measured.
        game.Wait(0.5);
        expectNothingCut("pause-" + language);
        // Gives the mission up before the list of missions is looked at, and takes the message
        // that this logs.
        GiveUp("leave");
        game.WaitForScreen("SelectMission");
        expectNothingCut("missions-" + language);
        // Leads back to the introduction, where the round for the second language begins.
        game.OpenMenu("logout");
    }
}

} // namespace
