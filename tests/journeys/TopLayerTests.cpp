/*
 * Drives the whole game through its interface: key presses, clicks and typed lines go in, and the
 * shown texts, item properties and services behind them are checked. The guest fixture starts a
 * game and passes the entrance; one fixture built on it stores achievements, another opens the
 * console. Time runs on through a test, so its waits add up and their order matters. The last test
 * does without a fixture, because its settings must be on disk before the game starts.
 */
#include "app/commands/DefaultCommands.h"
#include "framework/bootstrap/Settings.h"
#include "framework/localisation/ILocalisationService.h"
#include "framework/util/IO.h"
#include "front_end/console/ConsoleController.h"
#include "players/IGame.h"
#include "players/achievements/AchievementContext.h"
#include "players/achievements/PlayerAchievement.h"
#include "players/store/GameContext.h"
#include "players/users/UserRepository.h"
#include "simulation/economy/Budget.h"
#include "support/GameDriver.h"
#include "support/Testing.h"

#include <QQuickItem>

// What lies over every screen: achievements and the console.

using namespace Corvane::Framework;
using namespace Testing;
using testing::Not;

namespace {

struct AsGuest : testing::Test {
    void SetUp() override
    {
        game.Start();
        game.EnterAsGuest();
    }

    GameDriver game;
};

struct Achieving : AsGuest {
    // Stores a record and then asks the game for the achievement by its identifier, so callers get
    // the game's own object and not the record. Identifiers must differ within a test, as the
    // lookup goes by them.
    std::shared_ptr<Achievements::PlayerAchievement> Define(const QString& identifier, const QString& name)
    {
        auto& context = game.Service<Achievements::AchievementContext>();
        const auto record = context.achievements.Create();
        record->id = Guid::createUuid();
        record->identifier = identifier;
        record->displayName = name;
        record->description = "Ship a thousand containers through one port.";
        record->target = 1000;
        context.SaveAtOnce([&] { context.achievements.Add(record); });
        return game.Service<IGame>().FindAchievement(identifier);
    }

    // The centre is taken in the item's own coordinates and then mapped, since the mouse moves in
    // scene coordinates.
    QPointF CentreOf(const QString& control)
    {
        const QQuickItem& item = game.Find(control);
        return item.mapToScene(item.boundingRect().center());
    }
};

TEST_F(Achieving, TheListShowsCompletedOnesFirstAndProgressOfTheRest)
{
    game.OpenMenu("achievements");
    EXPECT_TRUE(game.IsShown("noAchievements"));
    game.Screenshots("achievements-none-en");
    game.OpenMenu("missions");

    // The identifier looks like a path and the name holds markup. The title must show the name
    // letter for letter, and the picture must be AchievementIcon instead of something found
    // through the identifier.
    Define("../logo", "Anchors <b>aweigh")->SetProgress(456);
    Define("harbour-master", "Harbour master")->Complete();
    Define("beta", "busy quay")->Complete();
    Define("zero", "Zero waste");
    game.OpenMenu("achievements");
    game.Screenshots("achievement-popups-en");
    // The next test finds a popup gone 5.4 seconds after completion, so six seconds clear them all
    // from the screen.
    game.Wait(6);

    // Harbour master is completed before busy quay yet is listed after it, so completed ones do
    // not stand in order of completion. A case-sensitive sort would put the capital H first as
    // well.
    const QStringList order{"busy quay", "Harbour master", "Anchors <b>aweigh", "Zero waste"};
    for (int i = 0; i < order.size(); ++i)
        EXPECT_EQ(game.TextOf(QString("entry%1/title").arg(i)), order[i]);
    // 456 of 1000 is 45.6 per cent; the fraction is dropped, not rounded.
    EXPECT_EQ(game.TextOf("entry2/percentage"), "45%");
    EXPECT_FALSE(game.IsShown("entry1/percentage") || game.IsShown("noAchievements"));
    EXPECT_THAT(game.PropertyOf("entry1", "picture").toString(), Mentions("harbour-master"));
    EXPECT_THAT(game.PropertyOf("entry2", "picture").toString(), Mentions("AchievementIcon"));
    auto& localisation = game.Service<ILocalisationService>();
    localisation.SetCurrentLanguage(localisation.GetLanguageByIdentifier("nl"));
    game.Screenshots("achievements-nl");
}

TEST_F(Achieving, APopupGoesByItselfUnlessThePointerHoldsIt)
{
    for (const QString name : {"First", "Second", "Clicked"})
        Define(name, name)->Complete();
    game.Wait(1);
    // Numbers start at 0, so this is the third popup. A press takes it away within 0.3 seconds,
    // well before its own time is up.
    game.Press("achievementPopup2");
    game.Wait(0.3);
    EXPECT_FALSE(game.IsShown("achievementPopup2"));
    // The waits add up: after 1 + 0.3 + 3.4 = 4.7 seconds the popup is still there, and after 0.7
    // more, 5.4 in all, it is gone. Changing one wait shifts the checks behind it.
    game.Wait(3.4);
    EXPECT_TRUE(game.IsShown("achievementPopup0"));
    game.Wait(0.7);
    EXPECT_FALSE(game.IsShown("achievementPopup0"));

    Define("Again", "Again")->Complete();
    game.Wait(1);
    // Ten seconds under the pointer is far beyond the 5.4 that ended the earlier popup. Once the
    // pointer leaves, a new countdown runs: fully opaque after 2.9 seconds, gone by 3.4.
    game.MouseMove(CentreOf("achievementPopup0"));
    game.Wait(10);
    game.MouseMove({1, 300});
    game.Wait(2.9);
    EXPECT_EQ(game.PropertyOf("achievementPopup0", "opacity"), 1);
    game.Wait(0.5);
    EXPECT_FALSE(game.IsShown("achievementPopup0"));

    game.Service<MenuConfiguration>().showAchievements = false;
    Define("Unseen", "Unseen")->Complete();
    game.Wait(1);
    EXPECT_FALSE(game.IsShown("achievementPopup0"));
}

struct TheConsole : AsGuest {
    // The base must run first, as the key needs a started game that is past its entrance.
    void SetUp() override
    {
        AsGuest::SetUp();
        game.Key(Qt::Key_QuoteLeft);
    }

    // Creating the initializer is what registers the commands; the returned object is not used. It
    // is a step of its own so that a test can also show the console without them, where
    // Global.Version is unknown.
    void AddDefaultCommands() { game.Service<Platform::Container>().Create<Console::ConsoleDefaultInitializer>(); }

    /// The newest entry.
    QString Last()
    {
        const auto& entries = *game.Service<Console::ConsoleController>("Startup").Entries();
        // Rows count from 0, so the newest is rowCount() - 1. The role is looked up by its name,
        // which keeps this independent of how the model numbers its roles.
        return entries.data(entries.index(entries.rowCount() - 1), entries.roleNames().key("markup")).toString();
    }

    // The entry returned holds both the echoed line, after >, and the answer, after <. A command
    // that adds no entry would give back the previous one.
    QString Send(const QString& line)
    {
        game.Type("console/input", line);
        game.Key(Qt::Key_Return);
        return Last();
    }

    QString InputAfter(Qt::Key key)
    {
        game.Key(key);
        return game.TextOf("console/input");
    }
};

TEST_F(TheConsole, AddsMoneyDuringAMissionAndKnowsNothingElse)
{
    EXPECT_THAT(Send("Global.Version"), Mentions("Command not found."));
    game.OpenMission(1);
    game.Wait(1);
    const auto& budget = game.Service<Game::Model::Budget>("Main");
    const auto before = budget.CurrentBudget();

    EXPECT_THAT(Send("Help"), Mentions("<indent=15>- Help GameCommand\n</indent>"));
    EXPECT_THAT(Send("GameCommand.AddMoney"), Mentions("incorrect amount of parameters"));
    EXPECT_THAT(Send("GameCommand.AddMoney much"), Mentions("not matching type"));
    // Leading, trailing and repeated spaces vanish from the echo. The two refused commands before
    // this one changed nothing, as the budget ends exactly 500 above the value read ahead of them.
    EXPECT_THAT(Send("  GameCommand.AddMoney   500 "), Mentions("> <indent=10>GameCommand.AddMoney 500</indent>\n< "));
    EXPECT_EQ(budget.CurrentBudget(), before + 500);
    game.Screenshots("console");

    // The command goes with the mission, so a line of the form that just worked is now unknown.
    game.Service<IGame>().LoadedMission()->Abort();
    EXPECT_THAT(Send("GameCommand.AddMoney 1"), Mentions("Command not found."));
    EXPECT_THAT(TakeLogged(), ElementsAre(Mentions("not ended")));
}

TEST_F(TheConsole, RemembersCompletesCopiesAndCloses)
{
    AddDefaultCommands();
    game.Press("console/entry0/copy");
    EXPECT_THAT(game.Service<Platform::Clipboard>().Text(), Mentions("Type `Help` for information"));

    // The third line differs from the second by a leading space alone and gets no place of its own
    // in the history: Up gives two, then one. Another Up, past the oldest, empties the input, and
    // Down returns to one.
    for (const QString line : {"one", "two", " two"})
        Send(line);
    EXPECT_EQ(InputAfter(Qt::Key_Up), "two");
    EXPECT_EQ(InputAfter(Qt::Key_Up), "one");
    EXPECT_EQ(InputAfter(Qt::Key_Up), "");
    EXPECT_EQ(InputAfter(Qt::Key_Down), "one");

    // Completion goes in steps: first the category, then, after the period, a command within it.
    game.Type("console/input", "Glo");
    EXPECT_EQ(InputAfter(Qt::Key_Tab), "Global");
    game.Key(Qt::Key_Period);
    EXPECT_EQ(InputAfter(Qt::Key_Tab), "Global.BundleIdentifier");

    const double height = game.Find("console").height();
    const QPointF grip = game.Find("console/resize").mapToScene({100, 10});
    game.MouseDown(grip);
    // Upward is negative y. A drag of 30 in the scene makes the console 60 higher in its own
    // units.
    game.MouseMove(grip - QPointF(0, 30));
    game.MouseUp(grip - QPointF(0, 30));
    EXPECT_EQ(game.Find("console").height(), height + 60);

    game.Key(Qt::Key_QuoteLeft);
    EXPECT_FALSE(game.IsShown("console"));
    // The text left in the input is gone after reopening, and the key that opens the console is
    // not typed into it.
    EXPECT_EQ(InputAfter(Qt::Key_QuoteLeft), "");
}

TEST_F(TheConsole, TheDefaultCommandsAnswerOnceTheyAreRegistered)
{
    AddDefaultCommands();
    auto& users = game.Service<IUserRepository>();
    const QString guest = Platform::ToString(game.Service<IGame>().ActivePlayer()->UserId());
    const QString other =
        Platform::ToString(users.InsertOrUpdate(Guid::createUuid(), "bob@harbour.test", "secret", "<i>", "token").Id());
    // $2a$ begins a bcrypt hash, so neither the password's hash nor the token may show in the
    // answer.
    EXPECT_THAT(Send("User.ByEmail bob@harbour.test"), Not(testing::AnyOf(Mentions("$2a$"), Mentions("Token"))));
    // Clears the mark that would keep the first User.SetCurrentUserAsDemo below from answering
    // that the user was added.
    users.FindDemoUser().value().SetIsPartOfDemo(false);

    // The lines run from top to bottom on shared state, so their order counts: the second user is
    // shown, removed and then not found, and the demo command succeeds once before it is refused.
    // The answers are fragments to be found in the entry.
    const std::pair<QString, QString> cases[] = {
        {"Help", "- Help Global\n- Help Mission\n- Help Session\n- Help User\n"},
        {"Help Global", "Global.DateTime  - <i>Returns the current date time in UTC.</i>\nGlobal.DebugLevel {Int32"},
        {"Help Nothing", "Category not found."},
        {"Global.Version", game.surroundings.bundle.version},
        {"Global.DateTime", " (Local time)"},
        {"Global.DebugLevel 5", "No valid debug level"},
        {"Mission.CurrentMission", "No mission loaded."},
        {"Mission.UnlockAll", "All missions are unlocked"},
        {"Session.Score", "Cannot get the current score."},
        {"Session.GetCustomData", "}\n\nMission: No session\n\nObjective: No session"},
        {"User.ById 7", "Supply a valid UUID id."},
        {"User.ById " + other, R"("DisplayName": "<lt>i>")"},
        {"User.Remove", "Cannot clear user table"},
        {"User.Remove " + guest, "Cannot remove logged in user."},
        {"User.Remove " + other, "User removed from cache."},
        {"User.ById " + other, "User not found."},
        {"User.SetCurrentUserAsDemo", "User added as demo."},
        {"User.SetCurrentUserAsDemo", "User already part of the demo"},
        {"Session.Clear", "Sessions cleared"},
    };
    for (const auto& [line, answer] : cases)
        EXPECT_THAT(Send(line), Mentions(answer));
    EXPECT_THAT(game.Service<GameContext>().playerSessions.All(), IsEmpty());

    // Level 2 lets warnings into the console but not messages, so the warning is still the newest
    // entry after the message. Its < arrives as <lt>, which keeps logged text from acting as
    // markup.
    Send("Global.DebugLevel 2");
    Platform::Log::Warning("<b>low tide");
    Platform::Log::Message("not mirrored");
    EXPECT_EQ(Last(), "< <indent=10><#FFFF00><lt>b>low tide</color>\n<i></i></indent>");
    EXPECT_THAT(TakeLogged(), ElementsAre(Mentions("low tide")));
    Send("Global.ClearConsole");
    // Clearing leaves one entry, not none.
    EXPECT_EQ(game.Service<Console::ConsoleController>("Startup").Entries()->rowCount(), 1);
}

TEST(TheConsoleSetting, SwitchesItOff)
{
    GameDriver game;
    game.surroundings.settingsFile = game.folders.Path("settings.json");
    Utilities::IO::WriteAllText(game.surroundings.settingsFile, R"({"console": false})");
    game.Start();
    game.WaitForScreen("Introduction");
    game.Key(Qt::Key_QuoteLeft);
    // Makes sure that a screen is up, as a missing console alone would also be found in a game
    // that had not started.
    EXPECT_TRUE(game.IsShown("initializer"));
    EXPECT_FALSE(game.IsShown("console"));
}

} // namespace
