/*
 * Checks the editor's form controls on their own and its panels within the running editor. The
 * `FormControls` tests make a control directly or on a small stage. The `Panels` tests open a
 * mission, often the one from `Port`, edit it through the scene or through the panel objects, and
 * compare the stores or the serialised mission. Their rows, counts and sums rest on `Port`, so a
 * change there changes what they expect. Two ways of choosing differ by one: `Choose` counts
 * options from 1, `SetValue` with a number from 0.
 */
#include "support/EditorDriver.h"
#include "support/Testing.h"

#include "editor/menu/MissionEditorController.h"
#include "editor/panels/Panels.h"
#include "framework/util/ExtensionMethods.h"
#include "platform/json/JsonValue.h"
#include "simulation/masterplan/AssignedTilesCollection.h"
#include "support/StageDriver.h"

namespace Testing {
namespace {

using namespace Game::Model;
using Entities::ContractTypes;
using Game::Input;
using Game::MapEditor::Interface::EntityPanel;
using testing::SizeIs;

/// A plant that burns coal and needs the quay, and a terminal on that quay. Both are placed.
MissionBuilder Port()
{
    MissionBuilder mission({.size = 5, .amountDays = 3, .startBudget = 1000, .revenueTarget = 9000});
    const auto coal = mission.AddUnit({.name = "Coal",
        .profitPerUnit = 1200,
        .fontAwesomeIcon = "\uf1b2",
        .hasImpactOnEnvironment = true,
        .maxOutput = 50,
        .amount = {10, 20, 30}});
    // One amount for a mission of three rounds: the demand is too short, and several tests look
    // for the zeros that fill it up.
    const auto power =
        mission.AddUnit({.name = "<b>Power", .profitPerUnit = 7, .fontAwesomeIcon = "\uf0e7", .amount = {1}});
    const auto quay = mission.AddGroup({.name = "Quay", .fontAwesomeIcon = "\uf13d", .color = {0.2f, 0.41f, 0.7f, 1}});
    const auto works =
        mission.AddGroup({.name = "Industry", .fontAwesomeIcon = "\uf275", .color = {0.75f, 0.3f, 0.2f, 1}});
    // Coal goes in and also comes out, so its removal has to reach both lists. The amounts are
    // those for a capacity of 1; a function multiplies them by its own.
    const auto burn = mission.AddProcess(
        {.name = "Burning coal", .unitInputs = {{coal, 1000}, {power, 2}}, .unitOutputs = {{power, 40}, {coal, 1}}});
    // The description has 12 times 12, so 144 characters, more than its field lets one type. The
    // quay stands in three of the plant's rule lists, which a removal of that group has to clear.
    const auto plant = mission.AddFunction({.name = "Power plant",
        .description = QString("Burns coal. ").repeated(12),
        .tileSize = 2,
        .color = {0.333f, 0.301f, 0.707f, 1},
        .fontAwesomeIcon = "\uf275",
        .group = works,
        .contractType = ContractTypes::Once,
        .productionProcess = burn,
        .capacityOfProductionProcess = 1.5,
        .requiredFunctions = {quay},
        .preferredNeighbors = {quay, works},
        .requiredNeighbors = {quay}});
    const auto terminal = mission.AddFunction({.name = "Terminal",
        .description = "Ships moor here.",
        .tileSize = 1,
        .color = {0.1f, 0.54f, 0.6f, 1},
        .fontAwesomeIcon = "\uf21a",
        .group = quay,
        .contractType = ContractTypes::Multiple});
    mission.AddIncident({.round = 3, .unit = coal, .description = "A strike closes the mines.", .demandIncident = -5});
    mission.AddBuild(plant, {{0, 0}, {1, 0}});
    mission.AddBuild(terminal, {{2, 0}});
    // A second contract for the terminal, beside the one that goes with its build. With the
    // plant's that makes three in all.
    mission.AddContract(terminal);
    return mission;
}

// Gives the names in the order of the rows, so a test can read the result of a sort from it.
QStringList NamesIn(EntityPanel* panel)
{
    QStringList names;
    for (const auto& row : panel->List()->Rows()->Values())
        names << row.name;
    return names;
}

struct Panels : testing::Test, EditorDriver {
    Game::MapEditor::Interface::Panels& All() { return Get<Game::MapEditor::Interface::Panels>(); }
    MissionEntities& Store() { return Get<MissionEntities>(); }
    QString Saved() { return Get<MissionDataService>().SerializeData(true); }
    auto Draft() { return Get<Corvane::Framework::Examples::MissionEditorController>().CurrentEditMission().value(); }

    void Show(const QString& button)
    {
        // An open panel hides the entity buttons, so it is closed first. If a question is open as
        // well, this Escape closes only the question.
        Key(Qt::Key_Escape);
        Press("entityButtons/" + button);
        Wait(0.2);
    }

    /// Agrees to what else goes.
    void Remove(EntityPanel* panel, int row)
    {
        // A click on a row that is already selected deselects it, so the row must not be selected
        // before the call.
        panel->List()->Click(row);
        panel->Remove();
        Get<Corvane::Framework::Examples::MissionEditorConfirmChoice>().Confirm();
    }

    void AcceptEveryRowUnchanged(EntityPanel* panel)
    {
        // Accepting clears the form, so each click selects a row afresh. `Missing` names a field
        // that still keeps the form from being accepted, and is empty when there is none.
        for (int row = 0; row < panel->List()->Rows()->rowCount(); ++row) {
            panel->List()->Click(row);
            EXPECT_EQ(panel->Missing(), "") << qPrintable(panel->Title());
            panel->Accept();
        }
    }
};

TEST(FormControls, AnInputSaysWhyItRefusesAText)
{
    const QLocale usual;
    // The default locale belongs to the whole process, so it is put back at the end. The checks in
    // between are EXPECTs, which let the test run on to that last line after a failure.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // German writes a decimal comma, so 1,5 is a number and 1.5 is not; 1.500 is refused too, and
    // not read as fifteen hundred. The limits are tried from both sides: -2147483648 is the least
    // int and 2147483648 one more than the greatest, while 9223372036854775808 is 2^63, one more
    // than an int64 holds.
    const std::tuple<Input::ContentType, const char*, const char*> cases[] = {
        {Input::Standard(), " ", ""},
        {Input::Standard(), "", "Enter a text."},
        {Input::DecimalNumber(1e6), "1,5", ""},
        {Input::DecimalNumber(1e6), "-3", ""},
        {Input::DecimalNumber(1e6), "1.5", "Enter a number, written like 1,5."},
        {Input::DecimalNumber(1e6), "1.500", "Enter a number, written like 1,5."},
        {Input::DecimalNumber(1e6), "nan", "Enter a number, written like 1,5."},
        {Input::DecimalNumber(1e6), "1000000,5", "This number is too large."},
        {Input::IntegerNumber<int>(), "-2147483648", ""},
        {Input::IntegerNumber<int>(), "2147483648", "This number is too large."},
        {Input::IntegerNumber<int>(), "1.000", "Enter a whole number, in digits only."},
        {Input::IntegerNumber<int>(1), "0", "Enter at least 1."},
        {Input::IntegerNumber<std::int64_t>(), "2147483648", ""},
        {Input::IntegerNumber<std::int64_t>(), "9223372036854775808", "This number is too large."},
        {Input::Amount(), "-1000000000000", ""},
        {Input::Amount(), "-1000000000001", "Enter at least -1000000000000."},
    };
    for (const auto& [contentType, text, problem] : cases) {
        Input input({}, contentType);
        input.SetInsisting(true);
        input.SetText(text);
        EXPECT_EQ(input.Problem(), problem) << text;
    }
    QLocale::setDefault(usual);
}

TEST(FormControls, ADropdownRaisesOnlyWhenItsChoiceChanges)
{
    Game::Dropdown dropdown(Game::Wording{});
    int raised = 0;
    const auto subscription = dropdown.OnValueChanged.Subscribe([&] { ++raised; });
    dropdown.SetOptions({"north", "south"});
    // A text that is not among the options and an index past their end both leave the choice alone
    // and raise nothing. Of the three calls only the one with 1 counts, which is "south", as
    // indices start at 0.
    dropdown.SetValue(QString("east"));
    dropdown.SetValue(1);
    dropdown.SetValue(7);
    EXPECT_EQ(dropdown.ValueText(), "south");

    // New options clear the choice, and that raises nothing either.
    dropdown.SetOptionsAsBool();
    EXPECT_FALSE(dropdown.IsInputValid());
    EXPECT_EQ(raised, 1);
}

TEST(FormControls, ChoicesCloseRanksAndEndInOneEmptyRow)
{
    Game::MultiDropdown choices(Game::Wording{});
    choices.SetOptions({"one", "two", "three"});
    // The row comes first, then the option, where 0 means none and 1 the first. Option 2 is
    // therefore stored as 1, and two rows may hold the same option: 1, 2, 2.
    choices.Choose(0, 2);
    choices.Choose(1, 3);
    choices.Choose(2, 3);
    EXPECT_THAT(choices.Values(), ElementsAre(1, 2, 2));

    // Choosing none empties row 0, and the rows below it move up. Two values and the empty row at
    // the end make three.
    choices.Choose(0, 0);
    EXPECT_THAT(choices.Values(), ElementsAre(2, 2));
    EXPECT_EQ(choices.Rows()->rowCount(), 3);
}

TEST(FormControls, ThePaletteRefusesNearColours)
{
    Game::Colors palette;
    EXPECT_TRUE(palette.TryToAddColor({1, 0, 0, 1}));
    // At 0.05 from the red already there this is too near, and its alpha of 0 does not set it
    // apart. The next one is 0.2 away and is accepted.
    EXPECT_FALSE(palette.TryToAddColor({0.95f, 0, 0, 0}));
    EXPECT_TRUE(palette.TryToAddColor({0.8f, 0, 0, 1}));
}

TEST(FormControls, ADropdownSliderNeedsAChoiceAndARange)
{
    StageDriver stage;
    // The options are set when the item is complete, but none is chosen yet, so the control starts
    // out invalid.
    stage.Show(R"(import Hexharbour.Editor
        Item { DropdownSlider { objectName: "range"; Component.onCompleted: setDropdownOptions(["north", "south"]) } })");
    EXPECT_EQ(stage.PropertyOf("range", "isInputValid"), false);
    stage.Press("dropdown");
    // Options count from 1 in the scene and from 0 in the value, so the second one gives 1.
    stage.Press("option2");
    EXPECT_EQ(stage.PropertyOf("range", "dropdownValue"), 1);
    EXPECT_EQ(stage.PropertyOf("range", "isInputValid"), true);

    // These presses leave the sliders without a valid range, which is enough to make the control
    // invalid, though its choice still stands.
    stage.Press("minSlider");
    stage.Press("maxSlider");
    EXPECT_EQ(stage.PropertyOf("range", "isInputValid"), false);
}

TEST_F(Panels, AGroupIsAddedChangedAndRemoved)
{
    OpenNewDraft();
    Show("groups");
    Screenshots("panel-empty");
    Type("groupPanel/name", "Quay");
    // Return tries to accept the form, but the icon is not chosen yet: nothing is stored, and the
    // icon's note says what to do.
    Key(Qt::Key_Return);
    EXPECT_THAT(Store().Groups(), IsEmpty());
    EXPECT_FALSE(IsShown("groupPanel/accept"));
    EXPECT_EQ(TextOf("groupPanel/iconNote"), "Choose an option.");

    Choose("groupPanel/masterplan", 1);
    Press("groupPanel/icon");
    Screenshot("panel-icons");
    // The fourth option is the icon at index 3 of the collection.
    Press("option4");
    Press("groupPanel/color");
    Screenshot("panel-palette");
    Press("palette/#1B8A9B");
    EXPECT_FALSE(IsShown("palette"));
    Press("groupPanel/accept");
    ASSERT_THAT(Store().Groups(), SizeIs(1));
    const auto added = Store().Groups()[0];
    EXPECT_EQ(ExtensionMethods::ColorToHex(added->Color()), "#1B8A9B");
    EXPECT_EQ(added->FontAwesomeIcon(), Get<Game::FontAwesomeCollection>().Values()[3]);
    EXPECT_TRUE(added->IsPartOfMasterPlan());
    EXPECT_EQ(TextOf("groupPanel/name"), "");

    Press("groupPanel/row0");
    Type("groupPanel/name", "Dock");
    // Accepting a selected row changes the group under its old id and does not add a second one.
    Key(Qt::Key_Return);
    EXPECT_THAT(NamesIn(All().Groups()), ElementsAre("Dock"));
    EXPECT_EQ(Store().Groups()[0]->Id(), added->Id());

    Press("groupPanel/row0");
    // Nothing depends on this group, so it goes without a question.
    Press("groupPanel/remove");
    EXPECT_THAT(Store().Groups(), IsEmpty());
}

TEST_F(Panels, SortingIgnoresCaseIsStableAndClearsTheForm)
{
    MissionBuilder mission;
    // Without case, b and B are equal and keep the order in which they were added, both ascending
    // and descending: a descending sort is not the ascending one reversed. The ä sorts before b
    // and not behind Z.
    for (const char* name : {"b", "Z", "B", "ä"})
        mission.AddProcess({.name = name});
    Open(mission);
    Show("processes");
    Press("processPanel/row0");
    Press("processPanel/sortAlphaAsc");
    EXPECT_THAT(NamesIn(All().Processes()), ElementsAre("ä", "b", "B", "Z"));
    EXPECT_EQ(TextOf("processPanel/name"), "");
    EXPECT_FALSE(IsShown("processPanel/accept"));

    Press("processPanel/sortAlphaDesc");
    EXPECT_THAT(NamesIn(All().Processes()), ElementsAre("Z", "b", "B", "ä"));
    // Newest first: the names no longer matter, and the rows come in the reverse of the order in
    // which the processes were added.
    Press("processPanel/sortNumericDesc");
    EXPECT_THAT(NamesIn(All().Processes()), ElementsAre("ä", "B", "Z", "b"));

    Press("processPanel/row1");
    EXPECT_EQ(TextOf("processPanel/name"), "B");
    // A second press on the selected row gives up the selection and empties the form.
    Press("processPanel/row1");
    EXPECT_EQ(TextOf("processPanel/name"), "");
}

TEST_F(Panels, AFunctionKeepsWhatWasNotEditedAndRefusesAMisreadNumber)
{
    Open(Port());
    const QString before = Saved();
    Resize(960, 540);
    Show("functions");
    Press("functionPanel/row0");
    EXPECT_EQ(TextOf("functionPanel/description").size(), 144);
    // The 144 characters are more than the field lets one type, yet accepting without an edit must
    // not cut them.
    Press("functionPanel/accept");
    EXPECT_EQ(Saved(), before);

    Press("functionPanel/row0");
    // Typed text is subject to the limit: of these 120 characters 110 are kept.
    Type("functionPanel/description", QString(120, u'x'));
    // The field expects a comma. The text is refused as it stands, and not read as 15 or as one
    // and a half.
    Type("functionPanel/capacity", "1.5");
    EXPECT_FALSE(IsShown("functionPanel/accept"));
    Screenshot("panel-function-invalid");
    Type("functionPanel/capacity", "0,7");
    // Option 1 is the quay, so the choices are quay, works, quay for a moment. Emptying the first
    // one moves the others up to works, quay, which are groups 1 and 0.
    Choose("functionPanel/preferredNeighbors/choice2", 1);
    Choose("functionPanel/preferredNeighbors/choice0", 0);
    Screenshot("panel-function-end");
    Press("functionPanel/accept");

    const auto plant = Store().Functions()[0];
    EXPECT_EQ(plant->Description().size(), 110);
    // The capacity of 0.7 times the 1000 coal of the process.
    EXPECT_EQ(plant->UnitInputs()[0].Amount(), 700);
    EXPECT_THAT(plant->PreferredNeighbors(), ElementsAre(Store().Groups()[1], Store().Groups()[0]));
    EXPECT_THAT(Get<BuildCollection>().Values(), SizeIs(2));
}

TEST_F(Panels, TheBoardFollowsTheGroupAndContractTypeOfAFunction)
{
    Open(Port());
    auto* functions = All().Functions();
    functions->List()->Click(1);
    // Index 1 is the second group, Industry. The tile on which the terminal already stands has to
    // report the new group too.
    functions->dropdownGroup.SetValue(1);
    functions->Accept();
    EXPECT_EQ(Get<AssignedTilesCollection>().Get(Coordinates(2, 0)).FunctionGroup().Name(), "Industry");

    functions->List()->Click(1);
    // Without a contract the terminal loses its build and both its contracts, so `Accept` asks
    // first and the change comes with `Confirm`. The plant's build and contract are what remains.
    functions->dropdownContractType.SetValue(QString("No"));
    functions->Accept();
    auto& question = Get<Corvane::Framework::Examples::MissionEditorConfirmChoice>();
    EXPECT_EQ(
        question.Text(), R"(Accepting the changes to "Terminal" also removes 1 build and 2 contracts. Are you sure?)");
    question.Confirm();
    EXPECT_THAT(Get<BuildCollection>().Values(), SizeIs(1));
    EXPECT_EQ(Get<ContractCollection>().Values().Count(), 1);
}

TEST_F(Panels, ARemovalTakesAlongWhatDependsOnIt)
{
    Open(Port());
    // Each removal works on what the one before it left. Coal takes its incident along, and power
    // stays as the one input and the one output of the process.
    Remove(All().Units(), 0);
    EXPECT_THAT(Store().Incidents(), IsEmpty());
    EXPECT_THAT(Store().ProductionProcess()[0]->UnitInputs(), SizeIs(1));
    EXPECT_THAT(Store().ProductionProcess()[0]->UnitOutputs(), SizeIs(1));

    // The function outlives its process, but with nothing left to scale its capacity falls to 0.
    Remove(All().Processes(), 0);
    EXPECT_EQ(Store().Functions()[0]->ProductionProcess(), nullptr);
    EXPECT_EQ(Store().Functions()[0]->CapacityOfProductionProcess(), 0);

    // The terminal belongs to the quay and goes with it. The plant only names the quay in its
    // rules, so it stays, with its own group as the one preferred neighbour left.
    Remove(All().Groups(), 0);
    EXPECT_THAT(NamesIn(All().Functions()), ElementsAre("Power plant"));
    const auto plant = Store().Functions()[0];
    EXPECT_THAT(plant->RequiredGroups(), IsEmpty());
    EXPECT_THAT(plant->RequiredNeighbors(), IsEmpty());
    EXPECT_THAT(plant->PreferredNeighbors(), SizeIs(1));
    EXPECT_THAT(Get<BuildCollection>().Values(), SizeIs(1));
    EXPECT_EQ(Get<ContractCollection>().Values().Count(), 1);
}

TEST_F(Panels, ARemovalThatTakesMoreAsksFirstAndSaysWhat)
{
    Open(Port());
    // The counts can be read from `Port`. The quay takes the terminal with one build and two
    // contracts, and the plant counts as one function although the quay stands in three of its
    // rule lists.
    const std::tuple<QString, QString, int, QString> cases[] = {
        {"groups", "groupPanel", 0,
            R"(Removing "Quay" also removes 1 function (Terminal), 1 build and 2 contracts and takes it out of the )"
            "rules of 1 function. Are you sure?"},
        {"functions", "functionPanel", 0,
            R"(Removing "Power plant" also removes 1 build and 1 contract. Are you sure?)"},
        {"units", "unitPanel", 0,
            R"(Removing "Coal" also takes it out of 1 process and removes 1 incident. Are you sure?)"},
        {"processes", "processPanel", 0,
            R"(Removing "Burning coal" also leaves 1 function without production. Are you sure?)"},
    };
    const QString before = Saved();
    for (const auto& [button, panel, row, question] : cases) {
        Show(button);
        Press(panel + QString("/row%1").arg(row));
        Press(panel + "/remove");
        if (button == "groups")
            Screenshots("panel-remove-question");
        EXPECT_EQ(TextOf("confirmChoice/message"), question);
        // The question comes before anything is changed, so cancelling leaves the serialised
        // mission equal to the one from before the loop.
        Press("confirmChoice/cancel");
        EXPECT_EQ(Saved(), before) << qPrintable(button);
    }

    Show("functions");
    // The plant is still selected from the loop above, as cancelling keeps the selection. Pressing
    // its row here would deselect it and leave nothing to remove.
    Press("functionPanel/remove");
    Press("confirmChoice/confirm");
    EXPECT_THAT(NamesIn(All().Functions()), ElementsAre("Terminal"));

    Show("incidents");
    Press("incidentPanel/row0");
    Press("incidentPanel/remove");
    EXPECT_FALSE(IsShown("confirmChoice/message")) << "Nothing else goes with it.";
    EXPECT_THAT(Store().Incidents(), IsEmpty());
}

TEST_F(Panels, FewerRoundsAskBeforeTheirDemandGoes)
{
    Open(Port());
    Show("settings");
    // Round 3 has a demand of 30 for coal, which would be lost, so the choice is applied only
    // after an answer. Cancelling also puts the 3 back into the field, which would otherwise show
    // a number that the map does not have.
    Choose("settingsPanel/rounds", 2);
    EXPECT_EQ(TextOf("confirmChoice/message"),
        "Cutting the mission to 2 rounds also removes the demand set for round 3. Are you sure?");
    Press("confirmChoice/cancel");
    EXPECT_EQ(TextOf("settingsPanel/rounds"), "3");
    EXPECT_THAT(Store().Units()[0]->Amount(), ElementsAre(10, 20, 30));

    // From three rounds to one, two are lost, and the question names both. The demand and the
    // objectives are then cut to the same length of one.
    Choose("settingsPanel/rounds", 1);
    EXPECT_THAT(TextOf("confirmChoice/message"), Mentions("for rounds 2 and 3."));
    Press("confirmChoice/confirm");
    EXPECT_EQ(Store().Map().AmountDays(), 1);
    EXPECT_THAT(Store().Units()[0]->Amount(), ElementsAre(10));
    EXPECT_EQ(Draft().Objectives().size(), 1u);
}

TEST_F(Panels, KeysMoveThroughAnOpenListOfTheSettingsWithoutApplyingAndTheReturnThatChoosesAnswersNoQuestion)
{
    // One step up from 3 rounds is 2, and three steps up from size 5 is 2 as well. Either loses
    // something from `Port`, so each choice leads to a question.
    const struct {
        QString list;
        int ups;
        QString shown, question;
    } cases[] = {
        {"rounds", 1, "3", "Cutting the mission to 2 rounds also removes the demand set for round 3. Are you sure?"},
        {"mapSize", 3, "5", "Shrinking the map to size 2 also removes 1 build outside it (Terminal). Are you sure?"},
    };
    for (const auto& step : cases) {
        SCOPED_TRACE(step.list.toStdString());
        Open(Port());
        const QString saved = Get<MissionDataService>().SerializeData(false);
        Show("settings");
        Press("settingsPanel/" + step.list);
        for (int up = 0; up < step.ups; ++up)
            Key(Qt::Key_Up);
        // While the list is open the arrows only move the mark: the field shows the old value, and
        // nothing is asked before Return.
        EXPECT_FALSE(IsShown("confirmChoice/message"));
        EXPECT_EQ(TextOf("settingsPanel/" + step.list), step.shown);

        Key(Qt::Key_Return);
        EXPECT_EQ(TextOf("confirmChoice/message"), step.question);
        // Time enough for the Return that chose the option to reach the question, if it were
        // handed on. The mission must still be unchanged after it.
        Wait(0.5);
        EXPECT_TRUE(IsShown("confirmChoice/message")) << "The question waits for its own answer.";
        EXPECT_EQ(Get<MissionDataService>().SerializeData(false), saved);

        // Which a key gives as well.
        Key(Qt::Key_Return);
        Wait(0.5);
        EXPECT_FALSE(IsShown("confirmChoice/message"));
        EXPECT_NE(Get<MissionDataService>().SerializeData(false), saved);
        Confirm("topBar/exit");
    }

    // A list that is opened again marks the value that it shows, and a key on a closed list still moves its value.
    Open(Port());
    Show("settings");
    Press("settingsPanel/rounds");
    // Down marks 4 and Escape drops that again, so the reopened list starts at 3 and Return
    // chooses 3. On the closed list the same key goes straight to 4; more rounds lose nothing, so
    // it is applied without a question.
    Key(Qt::Key_Down);
    Key(Qt::Key_Escape);
    Press("settingsPanel/rounds");
    Key(Qt::Key_Return);
    EXPECT_EQ(Store().Map().AmountDays(), 3);
    Key(Qt::Key_Down);
    EXPECT_EQ(Store().Map().AmountDays(), 4);
}

TEST_F(Panels, ASmallerMapAsksBeforeTheBuildsOutsideItGo)
{
    Open(Port());
    auto& builds = Get<BuildCollection>();
    // The terminal's tile as the serialised mission writes it. The plant's tiles have 0 and 1 for
    // q, so no other build gives this text.
    const QString terminalHex = R"("q":2,"r":0)";
    const auto saved = [this] { return Get<MissionDataService>().SerializeData(false); };
    EXPECT_THAT(saved(), Mentions(terminalHex));
    Show("settings");
    // Along this axis a tile needs a size one greater than its q: {2, 0} fits on size 3 but not on
    // 2, and {1, 0} fits on 2 but not on 1.
    Choose("settingsPanel/mapSize", 3);
    EXPECT_FALSE(IsShown("confirmChoice/message")) << "Every build stands on a map of size 3.";
    EXPECT_EQ(Store().Map().Size(), 3);

    // Only the centre is left at size 1. The plant still has {0, 0} there but loses {1, 0}, and a
    // build goes as a whole.
    Choose("settingsPanel/mapSize", 1);
    EXPECT_EQ(TextOf("confirmChoice/message"),
        "Shrinking the map to size 1 also removes 2 builds outside it (Power plant and Terminal). Are you sure?");
    Screenshots("panel-smaller-map");
    Press("confirmChoice/cancel");
    EXPECT_EQ(TextOf("settingsPanel/mapSize"), "3");
    EXPECT_EQ(Store().Map().Size(), 3);
    EXPECT_THAT(builds.Values(), SizeIs(2));

    Choose("settingsPanel/mapSize", 2);
    EXPECT_EQ(TextOf("confirmChoice/message"),
        "Shrinking the map to size 2 also removes 1 build outside it (Terminal). Are you sure?");
    Press("confirmChoice/confirm");
    EXPECT_EQ(Store().Map().Size(), 2);
    ASSERT_THAT(builds.Values(), SizeIs(1));
    EXPECT_EQ(builds.Values()[0]->Function().Name(), "Power plant");
    EXPECT_FALSE(builds.HasFunction({2, 0}));
    // The build is gone from what is saved, and not only from the board.
    EXPECT_THAT(saved(), testing::Not(Mentions(terminalHex)));
}

TEST_F(Panels, AProcessGrowsItsRowsAndSkipsHalfFilledOnes)
{
    Open(Port());
    Show("processes");
    Press("processPanel/row0");
    // Rows 0 and 1 hold the coal and power of the process. Row 2 gets a unit but no amount: it
    // makes room for row 3, and is itself left out when the form is accepted.
    Choose("processPanel/inputs/unit2", 1);
    EXPECT_THAT(TextOf("processPanel/inputsNote"), Mentions("left out"));
    // More than 32 bits hold, so the amount has to stay a 64-bit number all the way into the
    // store. It is entered before its unit here.
    Type("processPanel/inputs/amount3", "5000000000");
    Choose("processPanel/inputs/unit3", 2);
    Press("processPanel/accept");

    const auto& inputs = Store().ProductionProcess()[0]->UnitInputs();
    // The two old inputs and row 3, which closes the gap of the skipped row and ends up at index
    // 2.
    ASSERT_THAT(inputs, SizeIs(3));
    EXPECT_EQ(inputs[2].Unit().Name(), "<b>Power");
    EXPECT_EQ(inputs[2].Amount(), 5'000'000'000);
}

TEST_F(Panels, AUnitGetsADemandForEveryRoundAndAPlainIcon)
{
    Open(Port());
    auto* units = All().Units();
    units->List()->Click(1);
    units->dropdownIcon.SetValue(Store().Units()[0]->FontAwesomeIcon());
    units->maxOutputInput.SetText("7");
    units->Accept();

    const auto power = Store().Units()[1];
    // The demand was a single 1. Accepting the form fills it up with zeros to the three rounds of
    // the mission.
    EXPECT_THAT(power->Amount(), ElementsAre(1, 0, 0));
    EXPECT_EQ(power->MaxOutput(), 7);
    EXPECT_EQ(power->FontAwesomeIcon(), "\uf1b2");

    // Empty, zero and negative are no mistakes in this field: the form can be accepted, and 1 is
    // stored. The row is clicked anew each time because accepting clears the form.
    for (const QString below : {"", "0", "-4"}) {
        units->List()->Click(1);
        units->maxOutputInput.SetText(below);
        EXPECT_EQ(units->Missing(), "") << qPrintable(below);
        units->Accept();
        EXPECT_EQ(Store().Units()[1]->MaxOutput(), 1) << qPrintable(below);
    }
    EXPECT_THAT(units->maxOutputInput.Hint(), Mentions("Empty means 1."));
}

TEST_F(Panels, ADraftOpensWithADemandForEveryRound)
{
    Open(Port());
    // No form is accepted here. The way through saving, leaving and opening again is enough to
    // turn power's single amount into one for each round.
    Confirm("topBar/save");
    Confirm("topBar/exit");
    EditDraft(0);
    EXPECT_THAT(Store().Units()[1]->Amount(), ElementsAre(1, 0, 0));
}

TEST_F(Panels, TheDemandOfARoundIsEditedInPlace)
{
    Open(Port());
    Show("unitsPerRound");
    // Without a unit and a round there is no amount that the field could edit.
    EXPECT_EQ(Obstacle("unitsPerRoundPanel/demand"), "disabled");
    Choose("unitsPerRoundPanel/unit", 2);
    Choose("unitsPerRoundPanel/round", 2);
    EXPECT_EQ(TextOf("unitsPerRoundPanel/demand"), "0");
    // The amount is stored without an accept button, and only that of round 2 changes. The 0
    // before it was the filled-up demand of a unit that began with one amount.
    Type("unitsPerRoundPanel/demand", "12");
    EXPECT_THAT(Store().Units()[1]->Amount(), ElementsAre(1, 12, 0));
    // 20 coal at 1200 is 24000 and 12 power at 7 is 84, together 24084. The opening bracket in
    // power's name is escaped, so the name starts no bold text of its own.
    EXPECT_EQ(PropertyOf("explanation", "markup").toString(),
        "The profit will be <b>€24.084,-</b> on round <b>2</b>, if the max amount of "
        "<b><#F44336>\uf1b2</color> Coal (20), \uf0e7 <lt>b>Power (12)</b> is processed.");
    Screenshots("panel-unitsPerRound");

    // A change of the rounds locks the demand again.
    All().Settings()->dropdownAmountdays.SetValue(1);
    EXPECT_EQ(Obstacle("unitsPerRoundPanel/demand"), "disabled");
}

TEST_F(Panels, TheProfitOfARoundThatIsMoreThanASumHoldsIsNotShownAsAFigure)
{
    Open(Port());
    Entities::UnitFields coal = Store().Units()[0]->Fields();
    // The greatest int is 2^31 - 1, so a demand around 2^32 brings the profit to the limit of 64
    // bits.
    coal.profitPerUnit = std::numeric_limits<int>::max();
    Store().ReplaceEntity(Entities::Unit(std::move(coal)));
    Show("unitsPerRound");
    Choose("unitsPerRoundPanel/unit", 1);
    Choose("unitsPerRoundPanel/round", 1);
    // With the 7 of the power, 2^63 - 2^32 + 7 fits, 2^63 - 2 + 7 and 2.1*10^21 do not.
    const std::pair<QString, QString> cases[] = {
        {"4294967296", "<b>€9.223.372.032.559.808.519,-</b>"},
        {"4294967298", "<b>more than a sum of money holds</b>"},
        {"1000000000000", "<b>more than a sum of money holds</b>"},
    };
    // The middle case tells the most: 4294967298 times 2^31 - 1 is 2^63 - 2, which an int64 still
    // holds, and only the 7 of the power carries the sum past 2^63 - 1. A check of the product
    // alone would miss it, so the addition needs one too.
    for (const auto& [demand, profit] : cases) {
        Type("unitsPerRoundPanel/demand", demand);
        EXPECT_EQ(PropertyOf("explanation", "markup").toString(),
            "The profit will be " + profit
                + " on round <b>1</b>, if the max amount of <b><#F44336>\uf1b2</color> Coal (" + demand
                + "), \uf0e7 <lt>b>Power (1)</b> is processed.");
    }
}

TEST_F(Panels, WhatAFormRefusesIsNotStored)
{
    Open(Port());
    Show("unitsPerRound");
    Choose("unitsPerRoundPanel/unit", 1);
    Choose("unitsPerRoundPanel/round", 1);
    // The text is refused and not rounded to 2 or 3, so coal keeps its 10 for this round.
    Type("unitsPerRoundPanel/demand", "2.5");
    Screenshot("panel-demand-refused");
    EXPECT_EQ(All().UnitsPerRound()->unitsThisRound.Problem(), "Enter a whole number, in digits only.");
    EXPECT_THAT(Store().Units()[0]->Amount(), ElementsAre(10, 20, 30));

    Show("settings");
    // Each score is a valid number on its own, but they fall where they should rise. The second is
    // measured against the first, and it is the field that `Missing` names.
    for (const auto& [field, score] : {std::pair("oneStar", "300"), {"twoStars", "200"}, {"threeStars", "100"}})
        Type(QString("settingsPanel/") + field, score);
    Key(Qt::Key_Escape);
    Screenshot("panel-stars-falling");
    EXPECT_EQ(All().Settings()->twoStars.Problem(), "Enter at least the score for one star.");
    EXPECT_EQ(All().Settings()->Missing(), "Two stars");
    // The settings are stored together or not at all. 300 for one star has no fault of its own,
    // and still the draft keeps its 0.
    EXPECT_EQ(Draft().Stars().One(), 0);
}

TEST_F(Panels, SettingsApplyWhenCompleteAndKeepTheRoundsInStep)
{
    Open(Port());
    Show("settings");
    Screenshots("panel-settings");
    Type("settingsPanel/oneStar", "3000000000");
    // Chosen while the form cannot be accepted, so the 2 stays in the form and the map keeps its
    // three rounds. No question is due yet.
    Choose("settingsPanel/rounds", 2);
    EXPECT_EQ(Store().Map().AmountDays(), 3);
    EXPECT_EQ(Obstacle("settingsPanel/accept"), "disabled");

    Type("settingsPanel/name", "Last words");
    Type("settingsPanel/threeStars", "900");
    Type("settingsPanel/twoStars", "600");
    // The last field to be put right. Now the form is complete and is applied with everything that
    // was chosen before, including the two rounds, hence the question that is confirmed below.
    Type("settingsPanel/oneStar", "300");
    Key(Qt::Key_Escape);
    Press("confirmChoice/confirm");
    EXPECT_EQ(Draft().Name(), "Last words");
    EXPECT_EQ(Draft().Stars().One(), 300);
    // Objectives and the demand of each unit follow the rounds: coal loses its 30, while power,
    // with one amount so far, gains a zero for round 2.
    EXPECT_THAT(Draft().Objectives(), SizeIs(2));
    EXPECT_THAT(Store().Units()[0]->Amount(), ElementsAre(10, 20));
    EXPECT_THAT(Store().Units()[1]->Amount(), ElementsAre(1, 0));

    // The incident's round is gone. It is not moved to another, and can still be removed.
    All().Incidents()->List()->Click(0);
    EXPECT_EQ(All().Incidents()->Missing(), "Round");
    EXPECT_TRUE(All().Incidents()->AreButtonsShown());
}

TEST_F(Panels, EveryEntityPanelShowsItsSelection)
{
    Open(Port());
    // The texts come from `Port`: the profit of coal, the colour of Industry, the coal that is
    // burnt, the size of the plant and the round of the strike. The colour 0.75, 0.3, 0.2 times
    // 255 is 191.25, 76.5 and 51, shown in hex as BF, 4C and 33.
    const std::tuple<QString, QString, QString> panels[] = {{"units", "unitPanel", "€1.200,-"},
        {"groups", "groupPanel", "#BF4C33"}, {"processes", "processPanel", "1000"},
        {"functions", "functionPanel", "2 tiles"}, {"incidents", "incidentPanel", "Round 3"}};
    for (const auto& [button, panel, text] : panels) {
        Show(button);
        // Industry is the second group, so its colour is found by selecting row 1.
        Press(panel + (button == "groups" ? "/row1" : "/row0"));
        EXPECT_THAT(AllText(panel), Mentions(text));
        Screenshots("panel-" + button);
    }
}

TEST_F(Panels, ShippedMissionsOpenWithoutAnInvalidFieldAndAreSavedUnchanged)
{
    OpenNewDraft();
    const auto& resources = Get<Platform::Resources>();
    const Platform::JsonValue missions = Platform::ParseJson(resources.Text("missions").value());
    int opened = 0;
    for (const Platform::JsonValue& mission : missions.As<Platform::JsonArray>()) {
        const QString name = mission.Find(u"Name")->As<QString>();
        if (Corvane::Framework::SymanticVersion(mission.Find(u"DataVersion")->As<QString>()) < CurrentSchema)
            continue;
        SCOPED_TRACE(qPrintable(name));
        Get<MissionDataService>().Load(name, CurrentSchema);
        // Taken after loading and not from the resource, so only what the panels do afterwards can
        // make a difference.
        const QString loaded = Saved();
        // The element type is written out because the panels are of different classes, from which
        // the list could not deduce one.
        for (EntityPanel* panel : std::initializer_list<EntityPanel*>{
                 All().Units(), All().Groups(), All().Processes(), All().Functions(), All().Incidents()})
            AcceptEveryRowUnchanged(panel);
        EXPECT_EQ(All().Settings()->Missing(), "");
        // The settings have no rows to accept. Ending an edit of the name without a change is the
        // counterpart here, and must leave the mission as it was too.
        All().Settings()->inputName.EndEdit();
        EXPECT_EQ(Saved().toStdString(), loaded.toStdString());
        ++opened;
    }
    // Without this the test would also pass if every mission were skipped for its data version.
    EXPECT_GT(opened, 0);
}

} // namespace
} // namespace Testing
