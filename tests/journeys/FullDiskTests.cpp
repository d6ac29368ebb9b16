#include "MenuJourney.h"
#include "platform/quick/Audio.h"
#include "players/sessions/ISessionRepository.h"
#include "support/FullDisk.h"

#include <QQuickWindow>

using namespace Testing;

namespace {

/// The disk fills up after the menus were reached: the player is told, plays on, and loses nothing that a later save
/// can keep.
struct FullDiskInPlay : MenuJourney {
    static QString Tile(int number) { return QString("standardTab/mission%1").arg(number); }

    /// Says whether the notice of the lost save was shown, and expects nothing else in the log than its cause.
    bool IsNamed()
    {
        EXPECT_THAT(TakeLogged(), testing::Each(Mentions("disk I/O error")));
        return game.IsShown("saveFailure");
    }

    /// Whether the press of a control could not be saved and said so, with the notice dismissed first.
    bool IsNamedAgain(const QString& control)
    {
        if (game.IsShown("saveFailure"))
            game.Press("saveFailure/dismiss");
        {
            const FullDisk fullDisk(1);
            game.Press(control);
            game.Step();
        }
        return IsNamed();
    }

    SessionEndType EndOfLogin(const Guid& id)
    {
        return game.Service<IPlayerSessionRepository>().Get(id).SessionEndType();
    }
    SessionEndType EndOfRun(const Guid& id)
    {
        return game.Service<IApplicationSessionRepository>().Get(id).SessionEndType();
    }

    void PlayToTheLastRound()
    {
        game.Press("welcome/skip");
        game.WaitFor("nextRound");
        while (game.TextOf("nextRound") != "Finish!") {
            game.Press("nextRound");
            game.Press("dashboard/continue");
        }
    }
};

TEST_F(FullDiskInPlay, EveryLostSaveIsNamedAgainAndTheGuestsButtonComesBack)
{
    game.Start();
    game.WaitForScreen("Introduction");
    EXPECT_TRUE(IsNamedAgain("introduction/guest"));
    EXPECT_TRUE(IsNamedAgain("introduction/guest"));
    game.EnterAsGuest();

    game.OpenMenu("settings");
    const auto& audio = game.Service<Platform::Audio>();
    EXPECT_TRUE(IsNamedAgain("music"));
    EXPECT_TRUE(IsNamedAgain("effects"));
    EXPECT_TRUE(audio.IsMusicPlaying()) << "A setting that was not saved is undone.";
    game.Press("saveFailure/dismiss");
    game.Press("music");
    EXPECT_FALSE(game.IsShown("saveFailure"));
    EXPECT_FALSE(audio.IsMusicPlaying());
}

/// The notice lies over every screen, but leaves the way back of the login pages free, at the smallest window too.
TEST_F(FullDiskInPlay, TheNoticeLeavesTheLoginPagesTheirWayBack)
{
    game.Use(backend);
    game.Start();
    game.WaitForScreen("Introduction");
    EXPECT_TRUE(IsNamedAgain("introduction/guest"));
    game.Press("introduction/login");
    game.WaitForScreen("Login");
    for (const QSize size : {QSize(1280, 720), QSize(960, 540)}) {
        game.Resize(size.width(), size.height());
        game.Step();
        game.Screenshot(QString("login-save-failure-%1").arg(size.width()));
        EXPECT_EQ(game.Obstacle("emailPage/back"), "") << size.width();
        game.Type("emailPage/email", "ada@harbour.test");
        game.Press("emailPage/continue");
        EXPECT_EQ(game.Obstacle("signInPage/back"), "") << size.width();
        game.Press("signInPage/back");
        EXPECT_TRUE(game.IsShown("saveFailure"));
    }
}

/// The start of the mission is saved with the first step that the disk takes, and sent once it is saved.
TEST_F(FullDiskInPlay, AMissionThatStartsOnAFullDiskIsPlayedAndCanBeLeft)
{
    game.Use(backend);
    StartWithMissions({Unlocked});
    LogIn(backend.AddPlayer());
    game.OpenMenu("missions");
    {
        const FullDisk fullDisk(1);
        game.Press(Tile(1));
        game.WaitForMission();
        game.Press("welcome/skip");
    }
    EXPECT_TRUE(IsNamed());
    const Guid started = Loaded()->SessionId();
    ASSERT_TRUE(Loaded()->IsRunning());

    game.Press("nextRound");
    EXPECT_EQ(game.TextOf("currentRound"), "Round 2");
    EXPECT_FALSE(game.IsShown("saveFailure"));
    game.WaitUntil([&] { return backend.Find("game-mission-session", started); }, "the upload of the mission");

    game.Press("dashboard/continue");
    game.Press("backToMissions");
    ExpectAborted();
    game.WaitForScreen("SelectMission");
    game.Press(Tile(1));
    game.WaitForMission();
    EXPECT_NE(Loaded()->SessionId(), started);
    GiveUp("leave");
}

TEST_F(FullDiskInPlay, AMissionThatEndsOnAFullDiskLeadsOutAndKeepsItsScoreForTheNextSave)
{
    StartWithMissions({ForGuests});
    game.EnterAsGuest();
    game.OpenMission(1);
    PlayToTheLastRound();
    int score = 0;
    {
        const FullDisk fullDisk(1);
        game.Press("nextRound");
        EXPECT_TRUE(game.IsShown("debriefing"));
        ASSERT_TRUE(Loaded()->HasEnded());
        score = Loaded()->AccumulatedObjectiveScore();
        game.Press("debriefing/continue");
        game.WaitForScreen("SelectMission");
        EXPECT_EQ(game.TextOf(Tile(1) + "/highScore"), QLocale(QLocale::German).toString(score));
    }
    EXPECT_TRUE(IsNamed());
    EXPECT_GT(score, 0);

    game.Start();
    game.EnterAsGuest();
    game.OpenMenu("missions");
    EXPECT_EQ(game.TextOf(Tile(1) + "/highScore"), QLocale(QLocale::German).toString(score));
}

/// The score of a mission that ends on a full disk waits in memory. While it does, every quit that the player asks for
/// says so and lets the player stay; the quit that the player insists on, or that the system forces, tries it once more
/// and names in the log what is lost.
TEST_F(FullDiskInPlay, AQuitWhileTheScoreWaitsForTheDiskAsksFirstAndNamesWhatIsLost)
{
    const std::function<void()> closeTheWindow = [&] { game.Service<Platform::Stage>().Window().close(); };
    const std::function<void()> pressEscape = [&] { game.Key(Qt::Key_Escape); };
    for (const bool isForced : {false, true}) {
        StartWithMissions({ForGuests});
        game.EnterAsGuest();
        game.OpenMission(1);
        PlayToTheLastRound();
        const FullDisk fullDisk(1);
        game.Press("nextRound");
        game.Press("debriefing/continue");
        game.WaitForScreen("SelectMission");
        EXPECT_NE(game.TextOf(Tile(1) + "/highScore"), "0");
        EXPECT_TRUE(IsNamed());
        game.Key(Qt::Key_Escape);
        game.WaitForScreen("StartGame");

        for (const auto& quit : {closeTheWindow, pressEscape}) {
            quit();
            game.Step();
            game.WaitFor("quitQuestion");
            EXPECT_THAT(game.TextOf("quitQuestion/message"), Mentions("not saved yet"));
            game.Press("quitQuestion/cancel");
            game.WaitUntil([&] { return !game.IsShown("quitQuestion"); }, "the question to go");
            EXPECT_FALSE(game.HasQuit());
        }
        if (isForced) {
            game.Service<Platform::FrameLoop>().Quit();
        } else {
            closeTheWindow();
            game.Step();
            game.Press("quitQuestion/confirm");
        }
        game.Step();
        EXPECT_TRUE(game.HasQuit());
        EXPECT_THAT(TakeLogged(), testing::Contains(testing::AllOf(Mentions("disk refused"), Mentions("Scores (1)"))));
    }
}

/// A player who leaves, by the menu or from the profile, reaches the start screen whatever the disk does; the end of
/// the login is saved with the next save that the disk takes, and the next login goes ahead.
TEST_F(FullDiskInPlay, ALogoutOnAFullDiskLeadsToTheStartAndIsSavedLater)
{
    game.Use(backend);
    game.Start();
    game.WaitForScreen("Introduction");
    const auto ada = backend.AddPlayer();
    // With two groups and none chosen yet, the login leads to the choice, which can be left for the start.
    const auto bob = backend.AddUser("bob@harbour.test", "secret", "Bob");
    const QUuid college = backend.AddOrganisation("Quay College");
    for (const QString group : {"Morning", "Evening"})
        backend.Join(bob.id, backend.AddGroup(college, group));

    struct Way {
        TestBackend::Account account;
        QString screen;
        QString control;
    };
    std::vector<Guid> logins;
    for (const auto& [account, screen, way] :
        {Way{ada, "StartGame", "menuBar/logout"}, Way{bob, "SelectGroupProfile", "profileScene/back"}}) {
        game.Service<IAuthenticationService>().Login(account.emailAddress, account.password).Done();
        game.WaitForScreen(screen);
        logins.push_back(game.Service<IGame>().ActivePlayer()->SessionId());
        {
            const FullDisk fullDisk(1);
            game.Press(way);
            game.WaitForScreen("Introduction");
        }
        EXPECT_TRUE(IsNamed()) << way.toStdString();
        EXPECT_FALSE(game.Service<IGame>().IsPlayerActive());
        game.Press("saveFailure/dismiss");
    }

    LogIn(ada);
    for (const Guid& login : logins)
        EXPECT_EQ(EndOfLogin(login), SessionEndType::Standard);
}

/// A run that ends on a full disk still ends, and the next one, with room again, closes what it left open.
TEST_F(FullDiskInPlay, AQuitOnAFullDiskEndsTheRunAndTheNextStartClosesIt)
{
    const auto ada = backend.AddPlayer();
    for (const bool isGuest : {true, false}) {
        if (!isGuest)
            game.Use(backend);
        game.Start();
        if (isGuest)
            game.EnterAsGuest();
        else
            LogIn(ada);
        const Guid run = game.Service<IGame>().SessionId();
        {
            const FullDisk fullDisk(1);
            game.Quit();
        }
        EXPECT_THAT(TakeLogged(), testing::Each(Mentions("disk I/O error")));

        game.Start();
        game.WaitForScreen("Introduction");
        EXPECT_NE(EndOfRun(run), SessionEndType::None) << isGuest;
        EXPECT_FALSE(game.IsShown("saveFailure"));
    }
    LogIn(ada);
}

} // namespace
