/*
 * Plays through the mission editor as a user would, pressing and typing in its interface, and then
 * checks the screen, the stored drafts, the clipboard and the error dialogs. Builder functions
 * supply ready missions, and a driver subclass bundles the steps that recur, such as filling a
 * panel, saving and leaving, or going through a play test. Most scenarios open a draft, change or
 * export it, leave for the menu and read back what was stored. Scenarios about publishing and
 * links add a test backend, and some of them create their own driver object for each player or
 * installation. Errors and log lines are taken as part of the scenario that causes them, so a
 * later check sees just what came after.
 */
#include "editor/menu/MissionEditorController.h"
#include "editor/panels/Panels.h"
#include "framework/localisation/ILocalisationService.h"
#include "front_end/accounts/IAuthenticationService.h"
#include "mission_data/file/MissionLimits.h"
#include "platform/Resources.h"
#include "platform/quick/Desktop.h"
#include "players/IGame.h"
#include "simulation/economy/Budget.h"
#include "support/EditorDriver.h"
#include "support/FullDisk.h"
#include "support/TestBackend.h"

#include <QJsonDocument>

#include "support/Testing.h"

#include <QJsonObject>
#include <QProcess>
#include <QQuickWindow>
#include <QRegularExpression>

using namespace Testing;
using namespace Corvane::Framework;
namespace Model = ::Game::Model;

namespace {

// Marks clipboard text as a mission of this game: the menu offers to import text that begins with
// it, and ignores the same record behind another prefix. The tests cut it off to reach the JSON.
const QString Prefix = "[com.corvane.hexharbour]";
// First line of the error for a refused paste. The tests append a line break and the particular
// reason.
const QString InvalidClipboard = "The data on your clipboard is invalid.";
const QString LossQuestion = "You are about to exit the editor. Unsaved data will be lost, Are you sure?";

/// A warehouse that stands on the quay, and a contract for a second one.
MissionBuilder SmallPort()
{
    // The tests rely on the defaults taken here: the exported text has three rounds and the name
    // "New Mission", and several replacements search for exactly those.
    MissionBuilder mission;
    const auto warehouse = mission.AddFunction({.name = "Warehouse",
        .tileSize = 1,
        .group = mission.AddGroup({.name = "Storage"}),
        .contractType = Entities::ContractTypes::Multiple});
    // Hex 1, 0 is looked up after import, fetch and play, and is also searched for as text in the
    // export, so moving this build breaks those tests.
    mission.AddBuild(warehouse, {{1, 0}});
    mission.AddContract(warehouse);
    return mission;
}

/// A map larger and longer than the settings offer, as an older mission becomes once its map has grown, with a build
/// beyond the largest map that they offer.
MissionBuilder GrownPort()
{
    // Size 14 and 15 rounds must both stay beyond what the settings offer, or the tests that use
    // this port no longer test anything special.
    MissionBuilder mission({.size = 14, .amountDays = 15, .startBudget = 1000, .revenueTarget = 1000});
    const auto warehouse = mission.AddFunction({.name = "Warehouse",
        .tileSize = 1,
        .group = mission.AddGroup({.name = "Storage"}),
        .contractType = Entities::ContractTypes::Multiple});
    mission.AddBuild(warehouse, {{12, 0}});
    return mission;
}

/// What the editor's form would refuse: a unit without a name, an incident after the last round, and a terminal of
/// this size.
MissionBuilder OddPort(int tileSize)
{
    // Four rounds, so the incident of round 99 never comes up in play, and the four amounts of the
    // unit cover one round each.
    MissionBuilder mission({.size = 4, .amountDays = 4, .startBudget = 6000, .revenueTarget = 4000});
    const auto nameless =
        mission.AddUnit({.name = "", .profitPerUnit = 2, .fontAwesomeIcon = "\uf1b2", .amount = {100, 100, 100, 100}});
    const auto terminal = mission.AddFunction({.name = "Terminal",
        .tileSize = tileSize,
        .color = {0.75f, 0.3f, 0.25f, 1},
        .fontAwesomeIcon = "\uf21a",
        .group = mission.AddGroup({.name = "Bulk", .fontAwesomeIcon = "\uf1b3", .color = {0.75f, 0.3f, 0.25f, 1}}),
        .contractType = Entities::ContractTypes::Multiple,
        .productionProcess = mission.AddProcess({.name = "Unloading", .unitInputs = {{nameless, 50}}}),
        .capacityOfProductionProcess = 1,
        .preparationCost = 100});
    mission.AddContract(terminal);
    mission.AddIncident({.round = 99, .unit = nameless, .description = "Never", .demandIncident = -50});
    return mission;
}

// Adds the editor's recurring steps to the general driver. Tests that need a second player or
// installation create objects of it directly, the others inherit it through their fixture.
struct Author : EditorDriver {
    using Entries = std::vector<std::pair<QString, std::variant<QString, int>>>;

    /// Types the texts and chooses the options in a panel, accepts them if it asks for that, and closes it.
    void Fill(const QString& button, const QString& panel, const Entries& entries)
    {
        Press("entityButtons/" + button);
        // The entries are worked through in the order given and a field may occur twice. That is
        // how unitsPerRound gets several rounds: choose round 1, type its demand, choose round 2,
        // type the next demand.
        for (const auto& [field, entry] : entries) {
            // A text is typed into a field, while a number is the option to choose in a dropdown.
            if (const auto* text = std::get_if<QString>(&entry))
                Type(panel + "/" + field, *text);
            else
                Choose(panel + "/" + field, std::get<int>(entry));
        }
        // These two panels are closed without an accept; what was entered in them counts at once.
        // The others add their entity when accept is pressed, so filling the same panel twice
        // makes two entities.
        if (button != "settings" && button != "unitsPerRound")
            Press(panel + "/accept");
        Press(panel + "/close");
    }

    // Changes the open draft alone. The stored name stays as it was until the draft is saved.
    void Rename(const QString& name) { Fill("settings", "settingsPanel", {{"name", name}}); }

    // Picks a chip, presses the hexes in the order given and accepts the building. The number of
    // hexes has to suit the chip, or accept cannot be pressed.
    void Place(const QString& chip, const std::vector<Coordinates>& hexes)
    {
        Press(chip);
        Wait(0.2);
        for (const Coordinates hex : hexes)
            PressHex(hex);
        Press("building/accept");
    }

    // The order matters: leaving first would drop the unsaved work and store nothing.
    void SaveAndExit()
    {
        Confirm("topBar/save");
        Confirm("topBar/exit");
    }

    // Needs an open draft. It returns once the mission has loaded and the welcome is out of the
    // way, so a test can go on with the board.
    void StartPlayTest()
    {
        Confirm("topBar/playTest");
        WaitForMission();
        WaitFor("welcome");
        Press("welcome/skip");
    }

    // Returns to the draft, not to the menu. A play test that is left early may log that the
    // mission was not ended; any other line fails here. An empty log passes too.
    void EndPlayTest()
    {
        Press("backToMissions");
        WaitForDraft();
        EXPECT_THAT(TakeLogged(), testing::Each(Mentions("not ended")));
    }

    // The backend has to be in place before the program starts. Signing in goes through the
    // service, not through the interface, and the two screens are awaited in turn so that the
    // login meets a program that is ready for it.
    void LogIn(const TestBackend& backend, const TestBackend::Account& account)
    {
        Use(backend);
        Start();
        WaitForScreen("Introduction");
        Service<IAuthenticationService>().Login(account.emailAddress, account.password).Done();
        WaitForScreen("StartGame");
    }

    // Leaves the editor with a draft open whose publication is still unanswered. The caller
    // decides when the answer comes by releasing the backend, before or after it saves.
    void EditWhilePublishingHangs(TestBackend& backend)
    {
        LogIn(backend, backend.AddPlayer());
        EnterEditor();
        OpenNewDraft();
        SaveAndExit();
        // Set after login and saving, and just for this method and path, so that nothing but the
        // publication hangs.
        backend.Misbehave("POST /custom-missions/", Fault::Hang);
        Confirm("drafts/row0/publish");
        // Puts the waiting dialog away without ending the request, which is what allows the draft
        // to be opened meanwhile.
        Press("processing/dismiss");
        EditDraft(0);
    }

    // The list is a new one on each call, but its elements still refer to the stored drafts: tests
    // call SetData on an element and then see the menu refuse that draft.
    std::vector<CustomMission> Stored() { return Service<ICustomMissionRepository>().All(); }

    // Reads the names of the drafts from the screen, top to bottom. The length of the list so far
    // is also the number of the next row, so it stops at the first row that is not shown and gives
    // an empty list when there is no row0.
    QStringList Rows()
    {
        Step();
        QStringList names;
        while (IsShown(QString("drafts/row%1").arg(names.size())))
            names << TextOf(QString("drafts/row%1/name").arg(names.size()));
        return names;
    }
};

// For tests with a single program. The fixture is itself the driver, so the steps can be called
// without an object.
struct Editor : testing::Test, Author {};

TEST_F(Editor, EverythingMadeByHandIsFoundAgainAndPlays)
{
    OpenNewDraft();
    Fill("settings", "settingsPanel", {{"name", "Grain port"}, {"mapSize", 4}, {"rounds", 3}, {"masterplan", 2}});
    Fill("units", "unitPanel", {{"name", "Grain"}, {"icon", 1}, {"profit", "3"}, {"impact", 2}, {"topFive", 1}});
    // Demand for Grain is 2000 in round 1 and 1800 in round 2; the revenues at the end are worked
    // out from these.
    Fill("unitsPerRound", "unitsPerRoundPanel",
        {{"unit", 1}, {"round", 1}, {"demand", "2000"}, {"round", 2}, {"demand", "1800"}});
    Fill("groups", "groupPanel", {{"name", "Bulk"}, {"icon", 2}, {"color", "#B5651D"}, {"masterplan", 1}});
    Fill("processes", "processPanel", {{"name", "Milling"}, {"inputs/unit0", 1}, {"inputs/amount0", "1000"}});
    // Shared fields of both functions, so they differ in name, colour and rent here, and the mill
    // gets its process afterwards.
    const auto function = [](const QString& name, const QString& color, const QString& rent) {
        return Entries{{"name", name}, {"description", "Stands in the port."}, {"icon", 3}, {"color", color},
            {"group", 1}, {"contractType", 3}, {"tileSize", "2"}, {"preparationCost", "500"}, {"costToRemove", "50"},
            {"rent", rent}};
    };
    Entries mill = function("Mill", "#B5651D", "150");
    // The capacity is typed with a decimal comma and has to count as 0.7: the process takes 1000 a
    // round, so the mill takes 700.
    mill.insert(mill.end(), {{"process", 1}, {"capacity", "0,7"}});
    Fill("functions", "functionPanel", mill);
    Fill("functions", "functionPanel", function("Buoy", "#2255AA", "0"));
    Fill("incidents", "incidentPanel", {{"description", "Drought"}, {"round", 2}, {"unit", 1}, {"demand", "-1450"}});

    // Two contracts for the mill, then the buoy, added without a contract. The mills thus become
    // chip0 and chip1 of the contracts, and the buoy chip0 of the others.
    for (const int option : {1, 1, 2}) {
        if (option == 2)
            Press("contractPanel/withoutContract");
        Choose("contractPanel/function", option);
        Press("contractPanel/add");
    }
    Place("contracts/chip0", {{0, 0}, {1, 0}});
    // The buoy goes on a hex of its own away from the mill, and the lookup after reopening uses
    // the same hex.
    const Coordinates inTheWater(4, -2);
    Place("nonContracts/chip0", {inTheWater});
    Confirm("topBar/save");

    StartInMenu();
    EXPECT_THAT(Rows(), ElementsAre("Grain port"));
    EditDraft(0);
    Screenshots("editor-reopened");
    // One unit, group, process and incident, and two functions, the mill and the buoy, in the
    // order of the loop.
    QStringList counts;
    for (const QString kind : {"units", "groups", "processes", "functions", "incidents"})
        counts << TextOf("entityButtons/" + kind + "/number");
    EXPECT_EQ(counts.join(' '), "1 1 1 2 1");
    EXPECT_EQ(TextOf("contracts/chip0/state"), "Placed");
    // The second mill contract was never placed, and has to come back in that state.
    EXPECT_EQ(TextOf("contracts/chip1/state"), "Place");
    EXPECT_EQ(Get<Model::BuildCollection>().GetBuild(inTheWater)->Function().Name(), "Buoy");

    StartPlayTest();
    // Obstacle tells why a control cannot be pressed and is empty when it can, so this waits until
    // the round may be ended.
    WaitUntil([this] { return Obstacle("nextRound").isEmpty(); }, "the board");
    for (int round = 1; round <= 2; ++round) {
        Press("nextRound");
        Press("dashboard/continue");
    }
    // "Main" selects the objects of the mission being played; Get without a name reads those of
    // the editor's draft.
    const auto& budget = Service<Model::Budget>("Main");
    // Demand is 2000, but 0.7 of 1000 is all that can be taken: 700 * 3 + 150 = 2250.
    EXPECT_EQ(budget.GetRevenue(1), 700 * 3 + 150) << "all that the mill can take, and its rent";
    // The drought leaves 1800 - 1450 = 350, now less than the mill's 700, so the demand decides:
    // 350 * 3 + 150 = 1200.
    EXPECT_EQ(budget.GetRevenue(2), (1800 - 1450) * 3 + 150) << "all that the drought leaves";

    EndPlayTest();
    EXPECT_EQ(TextOf("topBar/title"), "Grain port");
    EXPECT_EQ(TextOf("contracts/chip0/state"), "Placed");
}

// The draft is never saved by hand: the play test stores it, which is why the menu lists it at the
// end under the name of the second play test.
TEST_F(Editor, ANewDraftIsPlayTestedAtOnceAndAgainUnderAnotherName)
{
    OpenNewDraft();
    StartPlayTest();
    EndPlayTest();
    Rename("Second try");
    StartPlayTest();
    EXPECT_EQ(Service<IGame>().LoadedMission()->Name(), "Second try");
    EndPlayTest();

    Confirm("topBar/exit");
    EXPECT_THAT(Rows(), ElementsAre("Second try"));
    Confirm("draftMenu/close");
    WaitForScreen("SelectMission");
    EnterEditor();
    // Gives a wrong reopening the time to happen. Without the wait the check could pass before the
    // draft appears.
    Wait(1);
    EXPECT_TRUE(IsShown("draftMenu")) << "the draft is reopened only once";
}

TEST_F(Editor, APlayTestedDraftIsNotReopenedForAnotherPlayer)
{
    OpenNewDraft();
    StartPlayTest();
    // Quitting in the middle of the play test leaves the return to the draft outstanding, which is
    // the state that the next player must not inherit.
    Quit();
    EXPECT_THAT(TakeLogged(), testing::Each(Mentions("not ended")));

    TestBackend backend;
    LogIn(backend, backend.AddPlayer());
    EnterEditor();
    // As above, time for a draft to be reopened wrongly before the menu is checked.
    Wait(1);
    EXPECT_TRUE(IsShown("draftMenu"));
    EXPECT_THAT(Rows(), IsEmpty());
    Quit();
}

TEST_F(Editor, LeavingUnsavedChangesNothing)
{
    OpenNewDraft();
    Confirm("topBar/exit");
    EXPECT_THAT(Stored(), IsEmpty());
    Screenshots("editor-menu-empty");

    Open(SmallPort());
    Confirm("topBar/save");
    // Copies the values out of the draft, so that a later change to the stored draft cannot change
    // what was remembered.
    const auto summary = [this] {
        const CustomMission draft = Stored().at(0);
        return std::tuple(draft.Name(), draft.Stars().One(), draft.Objectives().size(), draft.Data());
    };
    const auto saved = summary();
    // The first visit leaves the session in which the draft was saved, the second one leaves it
    // after it was reopened from the menu.
    for (int visit = 0; visit < 2; ++visit) {
        if (visit > 0)
            EditDraft(0);
        // The fields reach different parts of a draft: its name, its stars, and through the rounds
        // its objectives and map data. The summary holds all four.
        Fill("settings", "settingsPanel", {{"name", "Dropped"}, {"oneStar", "77"}, {"rounds", 2}});
        Confirm("topBar/exit");
        EXPECT_EQ(summary(), saved);
    }

    // A new draft must not show the build and the contract of the one that was just left.
    OpenNewDraft();
    EXPECT_TRUE(Get<Model::BuildCollection>().Values().empty());
    EXPECT_TRUE(Get<Model::ContractCollection>().Values().empty());
}

TEST_F(Editor, ClosingTheWindowOverUnsavedWorkAsksFirst)
{
    Open(SmallPort());
    Confirm("topBar/save");
    Rename("Not saved");
    // Cancel has to come first, as confirm ends the program. The same question must appear again
    // after it was declined.
    for (const QString answer : {"cancel", "confirm"}) {
        Service<Platform::Stage>().Window().close();
        Step();
        EXPECT_EQ(TextOf("confirmChoice/message"), LossQuestion);
        Press("confirmChoice/" + answer);
        Step();
        EXPECT_EQ(HasQuit(), answer == "confirm");
    }

    StartInMenu();
    // The name from before the change, as the rename was never saved.
    EXPECT_THAT(Rows(), ElementsAre("New Mission"));
    EditDraft(0);
    Service<Platform::Stage>().Window().close();
    Step();
    EXPECT_TRUE(HasQuit()) << "Nothing has changed since it was opened.";
}

/// A refused save is named once, by the editor's own dialog with the disk's reason, and Escape closes it.
TEST_F(Editor, ARefusedSaveIsNamedByOneDialog)
{
    Open(SmallPort());
    // Both buttons write the draft, and a refusal has to look the same from either.
    for (const QString& press : {QString("topBar/save"), QString("topBar/playTest")}) {
        Press(press);
        {
            // Lives just for the confirming press, so the question still opens normally and the
            // disk works again for everything after the block.
            const FullDisk fullDisk(1);
            Press("confirmChoice/confirm");
        }
        EXPECT_FALSE(TakeLogged().empty());
        WaitFor("processing/error");
        EXPECT_THAT(TextOf("processing/error"), Mentions("The disk reports: disk I/O error.")) << press.toStdString();
        // The general notice about failed saves must stay away, or the player would be told twice.
        EXPECT_FALSE(IsShown("saveFailure")) << press.toStdString();
        Screenshots("editor-refused-save");
        Key(Qt::Key_Escape);
        WaitUntil([&] { return !IsShown("processing/error"); }, "the dialog to close");
    }
}

TEST_F(Editor, AFailedSaveOrLoadLeavesTheEditorUsable)
{
    Open(SmallPort());
    Confirm("topBar/save");
    Press("entityButtons/settings");
    // Option 2 gives two rounds, which shows later in the number of objectives.
    Choose("settingsPanel/rounds", 2);
    // The panel is neither accepted nor closed after this, so the play test has to pick up a name
    // that was just typed.
    Type("settingsPanel/name", "Typed last");
    Press("topBar/playTest");
    Screenshots("editor-confirm");
    {
        const FullDisk fullDisk(1);
        Press("confirmChoice/confirm");
    }
    // Taken before the next attempt, so that the second failure is checked by its own message.
    EXPECT_THAT(TakeError(), Mentions("could not be saved"));
    EXPECT_FALSE(TakeLogged().empty());
    {
        const FullDisk fullDisk(1);
        Confirm("topBar/save");
    }
    EXPECT_THAT(TakeError(), Mentions("could not be saved"));
    EXPECT_FALSE(TakeLogged().empty());
    // Neither attempt may have written a part of the draft: the stored one still has its first
    // name and three objectives.
    EXPECT_EQ(Stored().at(0).Name(), "New Mission");
    EXPECT_EQ(Stored().at(0).Objectives().size(), 3u);

    // The same work, still in the editor after two failures, is now saved without being entered
    // again.
    SaveAndExit();
    StartInMenu();
    EXPECT_THAT(Rows(), ElementsAre("Typed last"));
    EXPECT_EQ(Stored().at(0).Objectives().size(), 2u);

    // An object that never closes, so the draft cannot be read when it is opened.
    Stored().at(0).SetData("{");
    Press("drafts/row0/edit");
    EXPECT_THAT(TakeError(), Mentions("cannot be opened"));
    EXPECT_FALSE(TakeLogged().empty());
    // A draft that failed to open must not remain the current one, or the next draft could not
    // start cleanly.
    EXPECT_FALSE(Get<Examples::MissionEditorController>().CurrentEditMission());
    OpenNewDraft();
}

TEST_F(Editor, TheTwentySixthDraftIsRefusedButAPastedOneIsNot)
{
    OpenNewDraft();
    // Puts a mission on the clipboard, to be pasted once the list is full.
    Confirm("topBar/export");
    SaveAndExit();
    // Adds 23 copies to the first draft, which makes 24. The one duplicated through the menu below
    // is the twenty-fifth and still allowed.
    for (int count = 1; count < 24; ++count)
        Get<CustomMissionEditorService>().Duplicate(Stored().front());
    Confirm("drafts/row0/duplicate");
    // The copies were made through the service, behind the menu's back, so its list is built anew.
    Get<Examples::MissionEditorController>().InitializeMapsView();
    ASSERT_EQ(Stored().size(), 25u);

    // Six characters, as fetch stays disabled for a shorter code and the limit would not be
    // reached.
    Type("draftMenu/code", "ABCDEF");
    for (const QString control : {"draftMenu/newMission", "draftMenu/fetch", "drafts/row1/duplicate"}) {
        Press(control);
        EXPECT_EQ(TakeError(), "You have hit the storage limit of 25 drafts. Trash a mission draft and try again.");
    }
    Press("import/create");
    EXPECT_FALSE(IsShown("processing/error"));
    EXPECT_EQ(Stored().size(), 26u);
    // Counts in the list's model, so the result does not depend on which rows are on the screen.
    EXPECT_EQ(Get<Examples::MissionEditorMenu>().Drafts()->rowCount(), 26);
    EXPECT_FALSE(IsShown("import"));

    Press("drafts/row0/trash");
    Press("confirmChoice/cancel");
    EXPECT_EQ(Stored().size(), 26u);
    Confirm("drafts/row0/trash");
    // Two drafts go, from 26 to 24, because a new draft is refused at 25.
    Confirm("drafts/row0/trash");
    EXPECT_EQ(Stored().size(), 24u);
    EXPECT_EQ(Rows().front(), "New Mission (copy)");
    OpenNewDraft();
}

TEST(Exchange, AMissionTravelsOverTheClipboardToAnotherInstallation)
{
    // Declared outside the block so that they outlive the first program, which ends before the
    // second one starts.
    QString exported;
    QString map;
    {
        Author author;
        author.Open(SmallPort());
        // The apostrophe and the tags must arrive as plain text, neither escaped nor taken as
        // formatting.
        author.Fill("settings", "settingsPanel", {{"name", "Ada's <i>port</i>"}, {"threeStars", "900"}});
        auto& clipboard = author.Service<Platform::Clipboard>();
        author.Confirm("topBar/export");
        EXPECT_THAT(clipboard.Text(), Mentions("Warehouse")) << "never saved, and yet not empty";
        EXPECT_THAT(author.Stored(), IsEmpty());

        author.Confirm("topBar/save");
        map = author.Stored().at(0).Data().value();
        // The unsaved name must not be exported: the reader finds the stored one below. A draft
        // that was never saved is exported as it stands, since there is nothing stored to take.
        author.Rename("Not saved");
        author.Confirm("topBar/export");
        exported = clipboard.Text();
        // Emptied so that the second program starts without a mission to offer.
        clipboard.SetText({});
    }
    EXPECT_TRUE(exported.startsWith(Prefix + "{\n    \"code\": null,\n    \"createdAt\": \""));

    Author reader;
    reader.StartInMenu();
    auto& clipboard = reader.Service<Platform::Clipboard>();
    // The same record behind the prefix of another program, so the prefix alone is the reason not
    // to offer it.
    clipboard.SetText("[com.example.other]" + exported.mid(Prefix.size()));
    reader.Step();
    EXPECT_FALSE(reader.IsShown("import"));
    clipboard.SetText(exported);
    reader.Press("import/create");

    EXPECT_THAT(reader.Rows(), ElementsAre("Ada's <i>port</i> (copy)"));
    const CustomMission copy = reader.Stored().at(0);
    EXPECT_EQ(copy.Data(), map);
    EXPECT_EQ(copy.Stars().Three(), 900);
    EXPECT_EQ(copy.Objectives().size(), 3u);
    // A successful import empties the clipboard, so the same mission is not offered again.
    EXPECT_EQ(clipboard.Text(), "");
    EXPECT_FALSE(reader.IsShown("import"));
    reader.EditDraft(0);
    EXPECT_TRUE(reader.Get<Model::BuildCollection>().HasFunction({1, 0}));
}

TEST_F(Editor, DamagedTextOnTheClipboardStoresNothingButAMissionWithoutObjectivesIsNoDamage)
{
    // Exported but never saved, so whatever is stored later can only have come from the clipboard.
    Open(SmallPort());
    Confirm("topBar/export");
    Confirm("topBar/exit");
    EXPECT_TRUE(IsShown("import"));
    auto& clipboard = Service<Platform::Clipboard>();
    const QString good = clipboard.Text();
    // Checks that the text to replace is there. If the export changed its layout, the test would
    // otherwise paste an undamaged mission. The copy is needed because replace changes its string
    // in place.
    const auto changed = [&](const QString& from, const QString& to) {
        EXPECT_THAT(good, Mentions(from));
        return QString(good).replace(from, to);
    };
    // Replaces the whole list, from its name to the first closing bracket, so the list must not
    // hold brackets of its own.
    const auto withObjectives = [&](const QString& list) {
        return QString(good).replace(QRegularExpression(R"("objectives": \[[^\]]*\])"), R"("objectives": )" + list);
    };

    // The map is JSON inside a JSON string, which is why its quotes are searched for with a
    // backslash. In the last case the old number moves to "sizeWas": the text remains valid JSON,
    // and the type of the size is all that is wrong.
    const std::pair<QString, QString> cases[] = {
        {Prefix, "The text has no packed mission."},
        {good.left(good.size() / 2), "The text has been cut off or changed."},
        {changed("\"objectives\"", "\"other\""), "The text has no list of objectives."},
        {withObjectives("null"), "The text has no list of objectives."},
        {changed("\"packedScore\"", "\"other\""), "The text has no star scores."},
        {changed("\"gameVersion\": \"", "\"gameVersion\": \"x"),
            "Its game version is not three numbers, such as 2.1.0."},
        {changed("\"data\": \"{", "\"data\": \"["), "The text has been cut off or changed."},
        {changed(R"(\"size\":)", R"(\"size\":\"four\",\"sizeWas\":)"),
            R"("size" holds a text where a whole number belongs.)"},
    };
    for (const auto& [text, reason] : cases) {
        clipboard.SetText(text);
        Press("import/create");
        // The picture has to be taken while the dialog is still up, before the error is taken.
        if (text.contains("sizeWas")) {
            WaitFor("processing/error");
            Screenshots("editor-clipboard-reason");
        }
        EXPECT_EQ(TakeError(), InvalidClipboard + "\n" + reason);
        EXPECT_EQ(TakeLogged().size(), 1u);
        // A refused text is removed as well, or it would be offered again at once.
        EXPECT_EQ(clipboard.Text(), "");
    }
    EXPECT_THAT(Stored(), IsEmpty());

    clipboard.SetText(good);
    // The clipboard changes while the offer for the mission is still open. Declining that offer
    // must not empty what was copied since.
    clipboard.SetText("A shopping list");
    Press("import/cancel");
    EXPECT_EQ(clipboard.Text(), "A shopping list");

    // Proves that the pattern matched and the list really was replaced.
    ASSERT_NE(withObjectives("[]"), good);
    clipboard.SetText(withObjectives("[]"));
    Press("import/create");
    ASSERT_EQ(Stored().size(), 1u);
    EXPECT_THAT(Stored().front().Objectives(), IsEmpty());
}

TEST_F(Editor, WhatFollowsThePastedMissionIsIgnoredAsWhatFollowsItsRecord)
{
    Open(SmallPort());
    Confirm("topBar/export");
    Confirm("topBar/exit");
    auto& clipboard = Service<Platform::Clipboard>();
    // Runs from the escaped name of the last collection to the quote that ends the map's string.
    // Taking a backslash together with the character after it keeps escaped quotes from ending the
    // match. The raw string has a delimiter of its own because the pattern contains the usual
    // ending.
    static const QRegularExpression endOfMission(R"re((\\"contractCollection\\"(?:[^"\\]|\\.)*)")re");
    // Adds text in two places: a surplus brace and words inside the map's string, and a line after
    // the whole record.
    const QString pasted = clipboard.Text().replace(endOfMission, R"re(\1} and more")re") + "\nSent from the quay";
    // The map itself ends in "]}}", so the third brace shows that the addition stands right behind
    // it.
    ASSERT_THAT(pasted, Mentions("]}}} and more\""));

    clipboard.SetText(pasted);
    Press("import/create");
    ASSERT_EQ(Stored().size(), 1u);
    EditDraft(0);
    // The build shows that the mission was read in full and not dropped with the surplus.
    EXPECT_TRUE(Get<Model::BuildCollection>().HasFunction({1, 0}));
}

TEST_F(Editor, AMissionThatTheEditorCouldNotShowIsRefusedWithTheReasonAndNotStored)
{
    Open(SmallPort());
    Confirm("topBar/export");
    Confirm("topBar/exit");
    auto& clipboard = Service<Platform::Clipboard>();
    const QString good = clipboard.Text();
    // As in the test above, fails when the text to be changed is not in the export.
    const auto changed = [&](const QString& from, const QString& to) {
        EXPECT_THAT(good, Mentions(from));
        return QString(good).replace(from, to);
    };
    // Each text is well formed and has one value out of bounds. The name is measured as the copy
    // would carry it: 4000 added characters, 11 of "New Mission" and 7 of " (copy)" make 4018.
    const std::pair<QString, QString> unfit[] = {
        {changed(R"(\"amountDays\":3)", R"(\"amountDays\":101)"), "It has 101 rounds, more than 100."},
        {changed(R"(\"q\":1,\"r\":0)", R"(\"q\":1000,\"r\":1000)"),
            "A build of \"Warehouse\" lies outside the map, at 1000, 1000."},
        {changed(R"("displayName": ")", R"("displayName": ")" + QString(4000, u'x')),
            "The name of the mission has 4018 characters, more than 4000."},
    };
    for (const auto& [text, reason] : unfit) {
        clipboard.SetText(text);
        Press("import/create");
        Screenshots("import-refused");
        EXPECT_EQ(TakeError(), InvalidClipboard + "\n" + reason);
        EXPECT_EQ(TakeLogged().size(), 1u);
    }
    EXPECT_THAT(Stored(), IsEmpty());
}

TEST_F(Editor, ARefusedDraftSaysWhichValueIsOutOfBoundsAndItsCopyHoldsTheStoredText)
{
    Open(SmallPort());
    SaveAndExit();
    // Stored map data has plain quotes, without the backslashes that it gets inside an exported
    // record.
    const QString unfit = Stored().at(0).Data().value().replace(R"("amountDays":3)", R"("amountDays":101)");
    ASSERT_THAT(unfit, Mentions("101"));
    Stored().at(0).SetData(unfit);

    Press("drafts/row0/edit");
    EXPECT_EQ(TakeError(), "This draft cannot be opened. It has 101 rounds, more than 100.");
    EXPECT_EQ(TakeLogged().size(), 1u);
    Confirm("drafts/row0/duplicate");
    ASSERT_EQ(Stored().size(), 2u);
    // Duplicating copies the text as it is, without reading it, so a draft that cannot be opened
    // loses nothing.
    EXPECT_EQ(Stored().at(1).Data(), unfit);
    EXPECT_FALSE(IsShown("processing/error"));
}

TEST_F(Editor, APlayTestThatTheChecksRefuseSaysWhatToChangeRatherThanToTryAgain)
{
    // A mine gives 10^9 gold a round, which a mint takes in at 2*10^9 each: four rounds fit, a fifth would not.
    MissionBuilder mission({.size = 4, .amountDays = 4, .startBudget = 1000, .revenueTarget = 1000});
    // A round earns 10^9 * 2*10^9 = 2*10^18. Four rounds make 8*10^18, below the 9.2*10^18 or so
    // that a signed 64-bit number holds; five make 10^19, above it.
    const auto gold = mission.AddUnit({.name = "Gold", .profitPerUnit = 2'000'000'000, .amount = {0, 0, 0, 0}});
    const auto group = mission.AddGroup({.name = "Works"});
    // The amount of gold in a round, as opposed to the unit itself in lower case.
    constexpr std::int64_t Gold = 1'000'000'000;
    const std::pair<QString, Entities::ProductionProcessFields> made[] = {
        {"Mint", {.name = "Minting", .unitInputs = {{gold, Gold}}}},
        {"Mine", {.name = "Mining", .unitOutputs = {{gold, Gold}}}},
    };
    // The counter gives the two buildings neighbouring hexes, 0, 0 and 1, 0.
    for (int hex = 0; const auto& [name, process] : made) {
        mission.AddBuild(mission.AddFunction({.name = name,
                             .tileSize = 1,
                             .group = group,
                             .productionProcess = mission.AddProcess(process),
                             .capacityOfProductionProcess = 1}),
            {{hex++, 0}});
    }
    Open(mission);
    Confirm("topBar/save");
    Press("entityButtons/settings");
    Choose("settingsPanel/rounds", 5);

    // A play test saves first, so the refusal comes as a failed save and no mission is started.
    Confirm("topBar/playTest");
    EXPECT_EQ(TakeError(),
        "Your work could not be saved. It is still open: change what follows so that it fits, and save it again. With "
        "its builds it could reach a balance of 1.1e+19 in 5 rounds, more than a sum of money holds.");
    EXPECT_EQ(TakeLogged().size(), 1u);
    // The stored draft keeps its four rounds, while the editor still shows five.
    EXPECT_EQ(Stored().at(0).Data().value().count("amountDays\":4"), 1);

    // The settings are still open after the error. Going back to four rounds is enough to make the
    // same work fit.
    Choose("settingsPanel/rounds", 4);
    StartPlayTest();
    EndPlayTest();
}

TEST_F(Editor, APastedMissionThatOnlyItsCopysNameKeepsOutOrThatNamesAVersionIsRefusedWithWhatItIs)
{
    Open(SmallPort());
    Confirm("topBar/export");
    Confirm("topBar/exit");
    auto& clipboard = Service<Platform::Clipboard>();
    const QString good = clipboard.Text();
    const auto changed = [&](const QString& from, const QString& to) {
        EXPECT_THAT(good, Mentions(from));
        return QString(good).replace(from, to);
    };
    const QString name = "New Mission";
    const qsizetype longest = Model::MissionLimits::LongestText;
    // The first name is 3997 long and fits by itself; with the 7 characters of " (copy)" it
    // reaches 4004. The second mission has a building with "version" in its name, which must not
    // turn a misplaced build into a complaint about the game version.
    const std::pair<QString, QString> refused[] = {
        {changed(R"("displayName": ")" + name, R"("displayName": ")" + QString(longest - 3, u'x')),
            "The mission on your clipboard cannot be pasted: with \" (copy)\" added, its name has 4004 characters, "
            "more than 4000. Shorten its name and copy it again."},
        {changed(R"(\"Warehouse\")", R"(\"Conversion depot\")").replace(R"(\"q\":1,\"r\":0)", R"(\"q\":99,\"r\":0)"),
            InvalidClipboard + "\nA build of \"Conversion depot\" lies outside the map, at 99, 0."},
    };
    for (const auto& [text, reason] : refused) {
        clipboard.SetText(text);
        Press("import/create");
        EXPECT_EQ(TakeError(), reason);
        EXPECT_EQ(TakeLogged().size(), 1u);
    }
    EXPECT_THAT(Stored(), IsEmpty());
}

TEST_F(Editor, WhatTheFormWouldRefuseIsPastedShownAndPlayed)
{
    // The two ends: a size that no hex can fill and one that no map can fill.
    for (const int tileSize : {0, std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(tileSize);
        Open(OddPort(tileSize));
        Confirm("topBar/export");
        Confirm("topBar/exit");
        auto& clipboard = Service<Platform::Clipboard>();
        static const QRegularExpression stars(R"("packedScore": \{[^}]*\})");
        ASSERT_TRUE(clipboard.Text().contains(stars));
        // Scores that fall from one star to three, which the form would not accept either.
        clipboard.SetText(clipboard.Text().replace(stars, R"("packedScore": {"one": 300, "two": 200, "three": 100})"));
        Press("import/create");
        ASSERT_EQ(Stored().size(), 1u);
        EditDraft(0);

        Press("entityButtons/settings");
        auto& panels = Get<Game::MapEditor::Interface::Panels>();
        // The mission was pasted all the same; the form just points out the values when they are
        // shown.
        EXPECT_EQ(panels.Settings()->twoStars.Problem(), "Enter at least the score for one star.");
        Press("settingsPanel/close");
        Press("entityButtons/units");
        Press("unitPanel/row0");
        EXPECT_EQ(panels.Units()->inputName.Problem(), "Enter a text.");
        Press("unitPanel/close");
        panels.Incidents()->List()->Click(0);
        EXPECT_EQ(panels.Incidents()->Missing(), "Round") << "It has 4 rounds, not 99.";

        Press("contracts/chip0");
        Wait(0.2);
        // At size 0 none of the three hexes is taken, hence "0/0". At the largest size all three
        // are, and the building is still unfinished. Accept stays disabled in both cases.
        for (const Coordinates hex : {Coordinates(0, 0), {1, 0}, {2, 0}})
            PressHex(hex);
        EXPECT_EQ(TextOf("building/amountTiles"), tileSize == 0 ? "0/0" : "3/2147483647");
        EXPECT_FALSE(PropertyOf("building/accept", "enabled").toBool());
        Press("building/cancel");

        StartPlayTest();
        WaitUntil([this] { return Obstacle("nextRound").isEmpty(); }, "the board");
        // In play the contract has to be taken from the offers before it can be built.
        Press("offersButton");
        Press("offers/group0");
        Press("offers/accept");
        Press("constructionButton");
        Press("contract0/build");
        for (const Coordinates hex : {Coordinates(0, 0), {1, 0}, {2, 0}})
            PressHex(hex);
        // With three hexes chosen, 2147483647 - 3 = 2147483644 remain.
        EXPECT_EQ(TextOf("advice"),
            tileSize == 0 ? "It cannot be built: its size is less than one hex. Press Stop to put it away."
                          : "Press 2147483644 more hexes.");
        EXPECT_EQ(Obstacle("buildingBar/accept"), "disabled");
        if (tileSize == 0)
            Screenshots("building-of-no-size");
        Press("buildingBar/stop");
        // Three rounds are ended to arrive at the fourth and last, so neither the odd building nor
        // the incident of round 99 stops the game.
        for (int round = 1; round <= 3; ++round) {
            Press("nextRound");
            Press("dashboard/continue");
        }
        EXPECT_EQ(TextOf("currentRound"), "Round 4");
        EndPlayTest();
        Confirm("topBar/exit");
        // Clears the list for the second size, which again expects a single stored draft.
        Confirm("drafts/row0/trash");
    }
}

TEST_F(Editor, ATextLongerThanAMissionMayHoldIsCutOffAsItIsTypedAndTheDraftSaves)
{
    using Game::Model::MissionLimits::LongestText;
    OpenNewDraft();
    // One character too many; the last one must be gone from the stored name.
    Rename(QString(LongestText + 1, u'n'));
    SaveAndExit();
    ASSERT_EQ(Stored().size(), 1u);
    EXPECT_EQ(Stored().at(0).Name(), QString(LongestText, u'n'));
}

TEST_F(Editor, ACopyWhoseNameWouldBeLongerThanAMissionHoldsIsRefusedAndEveryStoredDraftOpens)
{
    using Game::Model::MissionLimits::LongestText;
    // Seven characters, the room that a name must leave for its copy.
    const qsizetype copy = QString(" (copy)").size();
    // Sets the name on the draft itself instead of typing it, then stores it. A draft must be
    // open.
    const auto nameDraft = [this](qsizetype length) {
        Get<Examples::MissionEditorController>().CurrentEditMission()->SetName(QString(length, u'n'));
        SaveAndExit();
    };
    OpenNewDraft();
    // 3993 characters and the 7 of the copy make exactly 4000, which is still allowed.
    nameDraft(LongestText - copy);
    Confirm("drafts/row0/duplicate");
    ASSERT_EQ(Stored().size(), 2u);
    EXPECT_EQ(Stored().at(1).Name().size(), LongestText);

    // 3994 is the shortest name whose copy is too long, at 4001. 4000 is the longest a draft may
    // have, and its copy would need 4007.
    for (const qsizetype length : {LongestText - copy + 1, LongestText}) {
        EditDraft(0);
        nameDraft(length);
        Confirm("drafts/row0/duplicate");
        EXPECT_EQ(TakeError(),
            QString("Your drafts could not be changed. With \" (copy)\" added, the name of the copy has %1 characters, "
                    "more than %2. Shorten the name of the draft and duplicate it again.")
                .arg(length + copy)
                .arg(LongestText));
        EXPECT_EQ(TakeLogged().size(), 1u);
    }
    ASSERT_EQ(Stored().size(), 2u);
    // Both drafts, one of them with a name of exactly the longest length, have to open again.
    for (const int row : {0, 1}) {
        EditDraft(row);
        Confirm("topBar/exit");
    }
    EXPECT_FALSE(IsShown("processing/error"));
}

TEST(Publishing, AnotherPlayerPlaysAndFetchesTheMissionByItsCode)
{
    TestBackend backend;
    QString code;
    QString exported;
    {
        Author ada;
        ada.LogIn(backend, backend.AddPlayer());
        ada.EnterEditor();
        ada.Open(SmallPort());
        ada.Rename("Tidal basin");
        ada.Confirm("topBar/export");
        exported = ada.Service<Platform::Clipboard>().Text();
        ada.SaveAndExit();
        // The copy stays an ordinary draft; row0, which is published next, is the first one.
        ada.Confirm("drafts/row0/duplicate");
        ada.Confirm("drafts/row0/publish");
        ada.WaitFor("published");
        code = ada.TextOf("published/code");
        ada.Screenshots("editor-published");
        ada.Press("published/close");
        ada.Screenshots("editor-menu");
        // The mission exported earlier is still on the clipboard and on offer, so the offer is put
        // away first.
        ada.Press("import/cancel");
        // Once published, a row shows its code in place of the publish button, and can no longer
        // be edited.
        EXPECT_EQ(ada.TextOf("drafts/row0/publish"), code);
        EXPECT_EQ(ada.Obstacle("drafts/row0/edit"), "disabled");
    }

    Author bo;
    bo.LogIn(backend, backend.AddPlayer("bo@harbour.test", "another secret", "Bo"));
    bo.EnterEditor();
    const QJsonObject damaged{{"data", "{}"}, {"packedScore", QJsonObject{{"one", 1}, {"two", 2}, {"three", 3}}}};
    const QString damagedCode = backend.AddCustomMission("Damaged", damaged, CurrentSchema.ToString());
    // The record's own "data" object holds the stars and the map, which makes it what the backend
    // stores for a mission.
    QJsonObject longer = QJsonDocument::fromJson(exported.mid(Prefix.size()).toUtf8())["data"].toObject();
    longer["data"] = longer["data"].toString().replace(R"("amountDays":3)", R"("amountDays":101)");
    const QString longerCode = backend.AddCustomMission("Longer", longer, CurrentSchema.ToString());
    // A code of seven characters, an unknown one, a mission whose map is empty, which is reported
    // as not found, and a readable one with too many rounds, which gets its reason.
    const std::pair<QString, QString> failures[] = {{code + "X", "Custom mission code is not 6 characters long."},
        {"ZZZZZZ", "Custom mission with code ZZZZZZ not found."},
        {damagedCode, "Custom mission with code " + damagedCode + " not found."},
        {longerCode, "The mission with code " + longerCode + " cannot be opened. It has 101 rounds, more than 100."}};
    for (const auto& [typed, message] : failures) {
        bo.Type("draftMenu/code", typed);
        bo.Press("draftMenu/fetch");
        EXPECT_EQ(bo.TakeError(), message);
    }
    EXPECT_THAT(bo.Stored(), IsEmpty());

    backend.Misbehave("/custom-missions/", Fault::Hang);
    bo.Type("draftMenu/code", code);
    // The return key in the code field has to fetch as the button does.
    bo.Key(Qt::Key_Return);
    bo.Screenshot("editor-busy");
    // Dismissing the dialog does not give up the request: after the release the draft still
    // arrives, and the code field is emptied.
    bo.Press("processing/dismiss");
    backend.Release();
    bo.WaitFor("drafts/row0");
    EXPECT_THAT(bo.Rows(), ElementsAre("Tidal basin (copy)"));
    EXPECT_EQ(bo.TextOf("draftMenu/code"), "");

    bo.Confirm("draftMenu/close");
    bo.WaitForScreen("SelectMission");
    bo.OpenCustomMissions();
    bo.Type("byCode/code", code);
    bo.Press("byCode/play");
    bo.WaitForMission();
    // Played by its code the mission keeps its name; it is the fetched draft that gets " (copy)".
    EXPECT_EQ(bo.Service<IGame>().LoadedMission()->Name(), "Tidal basin");
    EXPECT_TRUE(bo.Service<Model::BuildCollection>("Main").HasFunction({1, 0}));
    bo.Quit();
    EXPECT_THAT(TakeLogged(), testing::Each(Mentions("not ended")));
}

TEST(Publishing, WhatFollowsAMissionFetchedOrPlayedByItsCodeIsIgnored)
{
    TestBackend backend;
    // The surplus brace and words stand behind a complete map, as in the clipboard test, but come
    // from the backend here.
    const QJsonObject packed{{"data", SmallPort().Text() + "} and more"},
        {"packedScore", QJsonObject{{"one", 1}, {"two", 2}, {"three", 3}}}};
    const QString code = backend.AddCustomMission("Tidal basin", packed, CurrentSchema.ToString());
    Author bo;
    bo.LogIn(backend, backend.AddPlayer());
    bo.EnterEditor();

    bo.Type("draftMenu/code", code);
    bo.Press("draftMenu/fetch");
    bo.WaitFor("drafts/row0");
    EXPECT_EQ(bo.Rows().size(), 1);

    bo.Confirm("draftMenu/close");
    bo.WaitForScreen("SelectMission");
    bo.OpenCustomMissions();
    bo.Type("byCode/code", code);
    bo.Press("byCode/play");
    bo.WaitForMission();
    EXPECT_TRUE(bo.Service<Model::BuildCollection>("Main").HasFunction({1, 0}));
    bo.Quit();
    EXPECT_THAT(TakeLogged(), testing::Each(Mentions("not ended")));
}

TEST(Publishing, AMapLargerThanTheSettingsOfferIsSavedPastedPublishedFetchedAndPlayedAsItIs)
{
    TestBackend backend;
    Author ada;
    ada.LogIn(backend, backend.AddPlayer());
    ada.EnterEditor();
    ada.Open(GrownPort());
    ada.Press("entityButtons/settings");
    ada.Screenshots("settings-grown");
    ada.Press("settingsPanel/close");
    ada.Confirm("topBar/export");
    ada.SaveAndExit();
    ada.Press("import/create");
    ada.Confirm("drafts/row0/publish");
    ada.WaitFor("published");
    const QString code = ada.TextOf("published/code");
    ada.Press("published/close");
    ada.Type("draftMenu/code", code);
    ada.Press("draftMenu/fetch");
    ada.WaitFor("drafts/row2");
    // In order: the draft itself, the one pasted from the clipboard and the one fetched by its
    // code.
    EXPECT_THAT(ada.Rows(), ElementsAre("New Mission", "New Mission (copy)", "New Mission (copy)"));

    // The first row was made in the editor, so just the pasted and the fetched draft are checked.
    for (const int row : {1, 2}) {
        SCOPED_TRACE(row);
        ada.EditDraft(row);
        EXPECT_EQ(ada.Get<Model::MissionEntities>().Map().Size(), 14);
        EXPECT_EQ(ada.Get<Model::MissionEntities>().Map().AmountDays(), 15);
        EXPECT_TRUE(ada.Get<Model::BuildCollection>().HasFunction({12, 0}));
        ada.Confirm("topBar/save");
        EXPECT_FALSE(ada.IsShown("saveFailure"));
        // The fetched draft stays open for the play test that follows.
        if (row == 2)
            break;
        ada.Confirm("topBar/exit");
    }
    ada.StartPlayTest();
    EXPECT_EQ(ada.Service<Model::MissionEntities>("Main").Map().Size(), 14);
    EXPECT_TRUE(ada.Service<Model::BuildCollection>("Main").HasFunction({12, 0}));
    ada.EndPlayTest();
    EXPECT_EQ(ada.Get<Model::MissionEntities>().Map().AmountDays(), 15);
    // The lines of the play test were taken when it ended, so the rest of the journey must have
    // logged nothing.
    EXPECT_THAT(TakeLogged(), IsEmpty());
}

TEST_F(Editor, AnOlderMissionWhoseMapGrowsBeyondTheSettingsIsPastedOpenedAndSavedAsItIs)
{
    OpenNewDraft();
    Confirm("topBar/export");
    Confirm("topBar/exit");
    auto& clipboard = Service<Platform::Clipboard>();
    // A genuine export serves as the envelope; its map and version are then replaced by those of
    // an older mission.
    QJsonObject record = QJsonDocument::fromJson(clipboard.Text().mid(Prefix.size()).toUtf8()).object();
    const QString older = Service<Platform::Resources>().Text("StandardMissions/Brinkmoor").value();
    // Guards the replacement in the loop, which would otherwise leave the size unchanged without a
    // sign.
    ASSERT_THAT(older, Mentions(R"("size": 5)"));
    // Names an older version, so that the import lifts the map to the current one.
    record["gameVersion"] = "1.1.0";
    // Each of two lifts adds one to the size.
    for (const auto& [size, grown] : {std::pair(11, 13), {12, 14}}) {
        SCOPED_TRACE(size);
        // This is a copy, so the changed object has to be put back into the record.
        QJsonObject data = record["data"].toObject();
        data["data"] = QString(older).replace(R"("size": 5)", QString(R"("size": %1)").arg(size));
        record["data"] = data;
        clipboard.SetText(Prefix + QJsonDocument(record).toJson());
        Press("import/create");
        EXPECT_FALSE(IsShown("processing/error"));
        ASSERT_EQ(Stored().size(), 1u);
        EditDraft(0);
        EXPECT_EQ(Get<Model::MissionEntities>().Map().Size(), grown);
        Confirm("topBar/save");
        EXPECT_FALSE(IsShown("saveFailure"));
        Confirm("topBar/exit");
        // The saved map is written without a space after the colon, unlike the older text, so this
        // finds the size as the editor stored it.
        EXPECT_THAT(Stored().at(0).Data(), testing::Optional(Mentions(QString(R"("size":%1)").arg(grown))));
        Confirm("drafts/row0/trash");
    }
}

TEST_F(Editor, TheSettingsOfAMissionLargerAndLongerThanTheyOfferAreCompleteAndItsNameCanBeChanged)
{
    Open(GrownPort());
    Press("entityButtons/settings");
    // Held until the end of the test, across leaving this draft and opening another, so the panel
    // has to be the same object for both.
    const auto& settings = *Get<Game::MapEditor::Interface::Panels>().Settings();
    EXPECT_EQ(settings.Missing(), "");
    // The dropdown shows a value beyond its usual options. If it were blank, the panel would count
    // as incomplete.
    EXPECT_EQ(settings.dropdownMapSize.ValueText(), "14");
    EXPECT_EQ(settings.dropdownAmountdays.ValueText(), "15");
    Screenshots("settings-grown-complete");
    Type("settingsPanel/name", "Grown port");
    Press("settingsPanel/close");
    SaveAndExit();

    ASSERT_EQ(Stored().size(), 1u);
    EXPECT_EQ(Stored().at(0).Name(), "Grown port");
    EXPECT_THAT(Stored().at(0).Data(), testing::Optional(Mentions(R"("size":14,"amountDays":15,)")));

    // A mission that the settings can show offers what they offer.
    OpenNewDraft();
    Press("entityButtons/settings");
    EXPECT_EQ(settings.dropdownMapSize.Options().size(), 12);
    EXPECT_EQ(settings.dropdownAmountdays.Options().size(), 14);
}

TEST(Publishing, AFetchedDraftThatArrivesWhenTheListIsFullIsRefused)
{
    TestBackend backend;
    Author ada;
    ada.LogIn(backend, backend.AddPlayer());
    ada.EnterEditor();
    ada.OpenNewDraft();
    ada.SaveAndExit();
    ada.Confirm("drafts/row0/publish");
    ada.WaitFor("published");
    const QString code = ada.TextOf("published/code");
    ada.Press("published/close");
    const auto& list = *ada.Get<Examples::MissionEditorMenu>().Drafts();
    // Adds a copy behind the menu's back and then rebuilds its list, so the row count that the
    // loop watches keeps up.
    const auto addDraft = [&] {
        ada.Get<CustomMissionEditorService>().Duplicate(ada.Stored().front());
        ada.Get<Examples::MissionEditorController>().InitializeMapsView();
    };
    while (list.rowCount() < 24)
        addDraft();

    // The fetch starts with 24 drafts, when there is still room. The twenty-fifth is added while
    // the answer hangs, so the limit has to be checked again on arrival.
    backend.Misbehave("/custom-missions/", Fault::Hang);
    ada.Type("draftMenu/code", code);
    ada.Press("draftMenu/fetch");
    ada.Press("processing/dismiss");
    addDraft();
    // Counted before the release, so that the comparison shows what the late answer changed.
    const auto stored = ada.Stored().size();
    backend.Release();
    EXPECT_EQ(ada.TakeError(), "You have hit the storage limit of 25 drafts. Trash a mission draft and try again.");
    EXPECT_EQ(list.rowCount(), 25);
    EXPECT_EQ(ada.Stored().size(), stored);
}

TEST(Publishing, ADraftThatIsEditedWhileItsAnswerHangsCanStillBeSaved)
{
    TestBackend backend;
    Author ada;
    ada.EditWhilePublishingHangs(backend);
    // The answer arrives while the draft is open and before it is saved again.
    backend.Release();
    ada.WaitFor("published");
    ada.Press("published/close");

    ada.SaveAndExit();
    // Saving must not overwrite the published mission: it stays as one row and the edited draft
    // becomes another.
    EXPECT_THAT(ada.Rows(), ElementsAre("New Mission", "New Mission"));
    EXPECT_EQ(std::ranges::count_if(ada.Stored(), &CustomMission::IsPublished), 1);
}

TEST(Publishing, ALateAnswerDoesNotTakeWhatWasSavedMeanwhile)
{
    TestBackend backend;
    Author ada;
    ada.EditWhilePublishingHangs(backend);
    ada.Rename("Second thoughts");
    // Here the save comes before the answer, the other way round from the test above.
    ada.SaveAndExit();
    backend.Release();
    ada.WaitFor("published");
    ada.Press("published/close");

    // The saved work keeps its row and its new name. What was published appears separately with
    // the name it was sent with, and is closed to editing.
    EXPECT_THAT(ada.Rows(), ElementsAre("Second thoughts", "New Mission"));
    EXPECT_EQ(ada.Obstacle("drafts/row1/edit"), "disabled");
    EXPECT_EQ(ada.Stored().size(), 2u);
}

TEST(EditorLink, ALinkAsksBeforeItDropsADraftThatIsOpen)
{
    TestBackend backend;
    const auto visitor = backend.AddPlayer("visitor@harbour.test");
    const auto identity = [](const QUuid& id) { return QJsonObject{{"id", id.toString(QUuid::WithoutBraces)}}; };
    Author ada;
    ada.LogIn(backend, backend.AddPlayer());
    const auto language = [&] { return ada.Service<ILocalisationService>().GetCurrentLanguage()->identifier; };
    const QString before = language();
    // Differs from the current language, so that a link that takes effect can be told from one
    // that does not.
    const QString other = before == "nl" ? "en" : "nl";
    const auto linkFor = [&](const QString& mission) {
        return TestBackend::LaunchAddress({{"meta", QJsonObject{{"language", other}}},
            {"data",
                QJsonObject{{"user", identity(visitor.id)}, {"group", identity(backend.groupId)},
                    {"organisation", identity(backend.organisationId)}, {"mission", QJsonObject{{"id", mission}}}}}});
    };
    const QString link = linkFor("6f1d2c84-3b7a-4e59-a0c6-1d8e5b92f401");
    ada.EnterEditor();
    ada.OpenNewDraft();
    ada.Rename("Not saved");
    // Starts the program a second time on the same data folder. It hands the link to the one that
    // is running and ends with 0.
    const auto hand = [&](const QString& sent) {
        ASSERT_EQ(QProcess::execute(BuildPath("bin/hexharbour"), {"--data-dir", ada.folders.persistentData, sent}), 0);
    };
    const auto send = [&] {
        hand(link);
        ada.WaitFor("confirmChoice/cancel");
    };

    // One for a mission that the game does not have would lose the draft for nothing.
    hand(linkFor(Platform::ToString(Guid::createUuid())));
    ada.WaitFor("linkNotice/dismiss");
    // The reason is compared by its key, so the check holds in either language.
    EXPECT_EQ(ada.PropertyOf("linkNotice/reason", "key").toString(), "Link.UnknownMission");
    ada.Press("linkNotice/dismiss");
    EXPECT_TRUE(ada.Get<Examples::MissionEditorController>().CurrentEditMission());
    // A link that cannot be followed must not sign in its player either.
    EXPECT_NE(ada.Service<IGame>().ActivePlayer()->UserId(), visitor.id);

    send();
    EXPECT_THAT(ada.TextOf("confirmChoice/message"), Mentions("Unsaved data will be lost"));
    ada.Press("confirmChoice/cancel");
    // Time for a mission to load in spite of the cancel; player, draft and language are left alone
    // until the link is confirmed.
    ada.Wait(2);
    EXPECT_TRUE(ada.Get<Examples::MissionEditorController>().CurrentEditMission());
    EXPECT_FALSE(ada.Service<IGame>().IsMissionLoaded());
    EXPECT_EQ(language(), before);

    send();
    ada.Press("confirmChoice/confirm");
    // Confirming carries out the whole link: its mission loads, its player is signed in and its
    // language is set.
    ada.WaitForMission();
    EXPECT_EQ(ada.Service<IGame>().ActivePlayer()->UserId(), visitor.id);
    EXPECT_EQ(language(), other);
    ada.Service<IGame>().LoadedMission()->Pause();
    ada.Press("pauseMenu/portal");
    EXPECT_THAT(TakeLogged(), ElementsAre(Mentions("not ended")));
}

TEST_F(Editor, OfflineTheDraftIsKept)
{
    OpenNewDraft();
    SaveAndExit();
    // No backend is in use here, so the request fails, and the draft has to survive that.
    Confirm("drafts/row0/publish");
    Screenshots("editor-error");
    EXPECT_EQ(TakeError(), "An unkown error occurred.");
    EXPECT_EQ(TakeLogged().size(), 1u);

    // Five characters leave fetch disabled; with the sixth it can be pressed and the failure comes
    // from the request.
    Type("draftMenu/code", "ABCDE");
    EXPECT_EQ(Obstacle("draftMenu/fetch"), "disabled");
    Type("draftMenu/code", "ABCDEF");
    Press("draftMenu/fetch");
    EXPECT_EQ(TakeError(), "An unknown error occurred");
    // The draft can still be opened for editing, so the failed publication did not lock it.
    EditDraft(0);
}

} // namespace
