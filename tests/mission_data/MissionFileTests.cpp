/*
 * Pins down the text form of a mission and which missions the service accepts. SmallPort() builds
 * the reference mission; many tests take its text, swap a fragment through With() and check the
 * text that comes back or the reason for a failure. Two ways in are kept apart: Read() only turns
 * text into a container, while LoadText() also applies the limits and installs the result in a
 * scene. Several fragments contain reference numbers counted over the whole text, so an entity
 * added to SmallPort() shifts them.
 */
#include "framework/util/IO.h"
#include "mission_data/file/MissionLimits.h"
#include "players/custom_missions/CustomMission.h"
#include "support/LargestMission.h"
#include "support/MissionBuilder.h"
#include "support/TestFolders.h"
#include "support/Testing.h"

#include <QProcess>

using namespace Testing;
using namespace Game::Model::Entities;
using Game::Model::DataSerializeHelper::SerializeContainer;
namespace MissionLimits = Game::Model::MissionLimits;

namespace {

// Leaves out the "$id", which follows the type only on cells that are referred to again; callers
// append it where it is due.
QString TypeOf(const QString& entityClass)
{
    return R"("$type":"Game.Model.Entities.EntityWrapper`1[[Game.Model.Entities.)" + entityClass
        + R"(, Game, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null]]")";
}

/// The key of an entity in the collection, and its text up to the id.
QString Entry(int number)
{
    // Ends with the comma after the id, so that the fields of any class can follow. The one
    // argument fills both places marked %1.
    return QString(R"("%1":{"entity":{"id":"%1",)").arg(Platform::ToString(NumberedId(number)));
}

/// One of everything, each class after those it refers to.
MissionBuilder SmallPort()
{
    // The map takes id 1, and the entities added below get 2 to 6 in the order of the calls. The
    // revenue target does not fit in 32 bits, so a narrower type anywhere on the way would show in
    // the text.
    MissionBuilder mission({.size = 4, .amountDays = 2, .startBudget = 60000, .revenueTarget = 5'000'000'000});
    const auto ore = mission.AddUnit({.name = "Erz \u00e9", .prefix = "", .profitPerUnit = 3, .amount = {5, 6}});
    const auto quay = mission.AddGroup({.name = "Quay", .color = {0.1f, 0, 0.5f, 1}});
    mission.AddIncident({.round = 2, .unit = ore, .description = "a\tb", .demandIncident = -4});
    const auto smelt = mission.AddProcess({.name = "Smelt", .unitInputs = {{ore, 3}}});
    const auto plant = mission.AddFunction({.tileSize = 2,
        .group = quay,
        .contractType = ContractTypes::Once,
        .productionProcess = smelt,
        .capacityOfProductionProcess = 1234.5,
        .requiredNeighbors = {quay}});
    mission.AddBuild(plant, {{1, -1}, {0, 0}});
    // This contract is separate from the one that the build above brings along: the mission has
    // one build and two contracts.
    mission.AddContract(plant);
    return mission;
}

// Swaps the first occurrence only, so a fragment must be long enough to hit the intended place. A
// fragment that the text no longer contains is reported here; otherwise a case could pass on
// unchanged text.
QString With(QString text, const QString& before, const QString& after)
{
    EXPECT_THAT(text, Mentions(before));
    return text.replace(text.indexOf(before), before.size(), after);
}

// Stops short of the checks made by LoadText(): a mission without a map, for example, can be read
// this way but not loaded.
SerializeContainer Read(const QString& text)
{
    return MissionScene().service.DeserializeData(text, CurrentSchema);
}

TEST(MissionFile, IsWrittenAndReadBackByteForByteInEveryLocale)
{
    // The raw literals keep their backslashes, so the accented letter and the tab are expected as
    // escapes in the text. Objects are numbered as they are reached, whether or not the number is
    // written. The map's cell is 3 and the map 4, then come ore's cell 5, quay's 7, the incident's
    // 9, smelt's 11, its one input 13 and the plant's 14. Only a cell or contract that is referred
    // to again shows its "$id", which is why the map and the incident have none.
    const QString expected = R"({"wrapperCollection":{"id":"00000000-0000-0000-0000-000000000000","entityWrappers":{)"
        + Entry(1) + R"("size":4,"amountDays":2,"startBudget":60000,"revenueTarget":5000000000,"hasMasterplan":false},)"
        + TypeOf("Map") + "}," //
        + Entry(2) + R"("name":"Erz \u00e9","prefix":"","suffix":null,"profitPerUnit":3,"fontAwesomeIcon":null,)"
        + R"("hasImpactOnEnvironment":false,"maxOutput":0,"amount":[5,6],"isInTopFive":true},)" //
        + TypeOf("Unit") + R"(,"$id":"5"},)" //
        + Entry(3) + R"("name":"Quay","fontAwesomeIcon":null,"color":{"r":0.1,"g":0.0,"b":0.5,"a":1.0},)"
        + R"("isPartOfMasterPlan":false},)" + TypeOf("Group") + R"(,"$id":"7"},)" //
        + Entry(4) + R"("round":2,"unit":{"$ref":"5"},"description":"a\tb","demandIncident":-4,"capacityIncident":0},)"
        + TypeOf("Incident") + "}," //
        + Entry(5) + R"("name":"Smelt","fontAwesomeIcon":null,"unitInputs":[{"unit":{"$ref":"5"},"amount":3}],)"
        + R"("unitOutputs":[]},)" + TypeOf("ProductionProcess") + R"(,"$id":"11"},)" //
        + Entry(6) + R"("name":null,"description":null,"tileSize":2,"color":{"r":0.0,"g":0.0,"b":0.0,"a":0.0},)"
        + R"("fontAwesomeIcon":null,"group":{"$ref":"7"},"contractType":"Once","productionProcess":{"$ref":"11"},)"
        + R"("capacityOfProductionProcess":1234.5,"preparationCost":0,"costToRemove":0,"rentPerRound":0,)"
        + R"("requiredFunctions":[],"preferredNeighbors":[],"requiredNeighbors":[{"$ref":"7"}]},)" //
        + TypeOf("Function") + R"(,"$id":"14"}}},)"
        + R"("buildCollection":{"values":[{"contract":{"functionWrapper":{"$ref":"14"},"$id":"19"},)"
        + R"("assigned":[{"q":1,"r":-1},{"q":0,"r":0}]}]},)"
        + R"("contractCollection":{"values":[{"$ref":"19"},{"functionWrapper":{"$ref":"14"}}]}})";

    for (const QLocale& locale : {QLocale("de_DE"), QLocale::c()}) {
        // German writes a decimal comma, so 1234.5 and 0.1 would come out differently if the
        // default locale had a say. The default holds for the whole process; the loop ends with
        // the C locale so that later tests do not run in German.
        QLocale::setDefault(locale);
        EXPECT_EQ(SmallPort().Text(), expected);
        EXPECT_EQ(Read(expected).ToText(), expected);
        // The other form that ToText() can write must read back as the same mission.
        EXPECT_EQ(Read(SmallPort().Container().ToText(true)).ToText(), expected);
    }
}

TEST(MissionFile, ACellIsNumberedBeforeItsEntityAndTypedOnlyInTheCollection)
{
    const auto group = MakeCell(Group({.id = NumberedId(1)}));
    const auto function = MakeCell(Function({.id = NumberedId(2), .group = group}));
    // The cells are written in the order in which they are listed here, not in the order of their
    // ids; the two cases below depend on that.
    const auto textOf = [](const WrapperMap& cells) {
        return SerializeContainer(std::make_shared<WrapperCollection>(Guid(), cells), nullptr, nullptr).ToText();
    };

    // Root 0, collection 1, its map 2, the group's cell 3 and the group 4, the function's cell 5 and the function 6.
    const QString groupFirst = R"({"wrapperCollection":{"id":"00000000-0000-0000-0000-000000000000","entityWrappers":{)"
        + Entry(1) + R"("name":null,"fontAwesomeIcon":null,"color":{"r":0.0,"g":0.0,"b":0.0,"a":0.0},)"
        + R"("isPartOfMasterPlan":false},)" + TypeOf("Group") + R"(,"$id":"3"},)" //
        + Entry(2) + R"("name":null,"description":null,"tileSize":0,"color":{"r":0.0,"g":0.0,"b":0.0,"a":0.0},)"
        + R"("fontAwesomeIcon":null,"group":{"$ref":"3"},"contractType":"No","productionProcess":null,)"
        + R"("capacityOfProductionProcess":0.0,"preparationCost":0,"costToRemove":0,"rentPerRound":0,)"
        + R"("requiredFunctions":[],"preferredNeighbors":[],"requiredNeighbors":[]},)" + TypeOf("Function")
        + R"(}}},"buildCollection":null,"contractCollection":null})";
    for (const QLocale& locale : {QLocale("de_DE"), QLocale::c()}) {
        QLocale::setDefault(locale);
        EXPECT_EQ(textOf({{group->Id(), group}, {function->Id(), function}}), groupFirst);
    }

    // Now the function's cell is 3 and the function 4, and the group's cell is reached inside it
    // as 5. It is written out in full there, without a type, because the member already says what
    // it holds.
    const QString functionFirst = textOf({{function->Id(), function}, {group->Id(), group}});
    EXPECT_THAT(functionFirst, Mentions(R"("isPartOfMasterPlan":false},"$id":"5"},"contractType")"));
    // The group's own place in the collection is then left with a mere reference, and so without a
    // type as well.
    EXPECT_THAT(functionFirst, Mentions(R"(001":{"$ref":"5"}}})"));
}

TEST(MissionFile, WhatMakesNoDifferenceIsForgottenOnReading)
{
    const QString text = SmallPort().Text();
    // Each variant must be written back as the unchanged text. The assembly name, unknown members
    // and unneeded numbers are skipped; an incident's capacity and a process's icon are dropped
    // even when they hold a value; a missing "isInTopFive" counts as true and a missing list as
    // empty; a tile given twice counts once, at its first place.
    const std::pair<QString, QString> variants[] = {
        {", Game, ", ", Elsewhere, "},
        {R"("hasMasterplan":false})", R"("hasMasterplan":false,"unknown":[1],"$id":"77"})"},
        {R"("capacityIncident":0)", R"("capacityIncident":7)"},
        {R"("Smelt","fontAwesomeIcon":null)", R"("Smelt","fontAwesomeIcon":"fire")"},
        {R"(,"isInTopFive":true)", ""},
        {R"("requiredFunctions":[],)", ""},
        {R"({"q":0,"r":0})", R"({"q":0,"r":0},{"q":1,"r":-1})"},
    };
    for (const auto& [before, after] : variants)
        EXPECT_EQ(Read(With(text, before, after)).ToText(), text) << before.toStdString();

    // Amounts can be shared like cells: 13 is the number that the input gets by counting, and the
    // output refers to it.
    const QString sharedAmount =
        With(text, R"("amount":3}],"unitOutputs":[])", R"("amount":3,"$id":"13"}],"unitOutputs":[{"$ref":"13"}])");
    EXPECT_EQ(
        Read(sharedAmount).WrapperCollection().GetFirstEntityOfType<ProductionProcess>().UnitOutputs()[0].Amount(), 3);
}

TEST(MissionFile, WhatFollowsTheMissionIsIgnored)
{
    const QString text = SmallPort().Text();
    // Reading ends at the brace that closes the mission. What comes after need not be valid: a
    // stray brace, a second mission, a null character or a string without an end makes no
    // difference.
    const QString after[] = {" \n// saved by hand\n", " word", ",", "}", R"({"wrapperCollection":null})",
        QString(QChar(u'\0')), QString(QChar(0xfeff)), QString(QChar(0x200b)), "\"no end"};
    for (const QString& rest : after) {
        EXPECT_EQ(Read(text + rest).ToText(), text) << rest.toStdString();
        EXPECT_NO_THROW(MissionScene().service.LoadText(text + rest, CurrentSchema)) << rest.toStdString();
    }
}

TEST(MissionFile, DamagedTextFailsWithItsReason)
{
    const QString text = SmallPort().Text();
    // Each text has one defect, and the reason must name that defect, not a later consequence.
    // Number 5 belongs to ore's cell, so it exists but is a unit where a group is needed, while 99
    // is never given out. The incident that takes the map's id keeps its own key, so the clash is
    // found by the entity's id. 2147483648 is one more than a 32-bit integer holds. The long run
    // of brackets must be refused by depth, since unbounded recursion would exhaust the stack.
    const std::pair<QString, QString> damages[] = {
        {"", "wrapperCollection"},
        {"null", "wrapperCollection"},
        {"[]", "Expected an object"},
        {text.chopped(40), "Error while parsing"},
        {QString(300'000, u'['), "Nested too deeply"},
        {With(text, R"("contractCollection")", R"("other")"), "contractCollection"},
        {With(text, R"("group":{"$ref":"7"})", R"("group":{"$ref":"5"})"), "stands where"},
        {With(text, R"("group":{"$ref":"7"})", R"("group":{"$ref":"99"})"), "reference number 99"},
        {With(text, R"("group":{"$ref":"7"})", R"("group":null)"), "group of a function"},
        {With(text, "Entities.Map,", "Entities.v2_0_0.Map,"), "names no kind"},
        {With(text, "," + TypeOf("Map"), ""), "needs a \"$type\""},
        {With(text, R"("entityWrappers":{)", R"("entityWrappers":{"00000000000000000000000000000077":null,)"),
            "Missing cell"},
        {With(text, R"({"id":"00000000-0000-0000-0000-000000000004")",
             R"({"id":"00000000-0000-0000-0000-000000000001")"),
            "Two entities"},
        {With(text, R"("requiredFunctions":[])", R"("requiredFunctions":[null])"), "Missing group"},
        {With(text, R"("unitOutputs":[])", R"("unitOutputs":[null])"), "found null"},
        {With(text, "[5,6]", "[5,null]"), "found null"},
        {With(text, R"("assigned":[)", R"("assigned":[null,)"), "found null"},
        {With(text, R"("values":[{"contract")", R"("values":[null,{"contract")"), "Missing build"},
        {With(text, R"([{"$ref":"19"})", "[null"), "Missing contract"},
        {With(text, R"("size":4)", R"("size":NaN)"), "whole number"},
        {With(text, R"("size":4)", R"("size":2147483648)"), "whole number"},
    };
    for (const auto& [damaged, reason] : damages)
        EXPECT_THAT(FailureOf([&] { return Read(damaged); }), Mentions(reason));
}

TEST(MissionFile, OneBuildListedManyTimesCannotFillTheMemory)
{
    // The tiles are strung together without commas, as are the repeated references below; the
    // reader takes them as separate elements all the same.
    QString tiles;
    for (int q = 0; q < 1000; ++q)
        tiles += QString(R"({"q":%1,"r":0})").arg(q);
    // Writes the build once, as number 18 with 1000 tiles, and then refers to it, so that a short
    // text stands for many tiles.
    const auto listed = [&](int times) {
        return With(SmallPort().Text(), R"([{"q":1,"r":-1},{"q":0,"r":0}]})",
            "[" + tiles + R"(],"$id":"18"})" + QString(R"({"$ref":"18"})").repeated(times - 1));
    };

    // Tiles count each time their build is listed: 100 listings make exactly 100000 and pass, and
    // one more makes 101000. Counting distinct builds would find only 1000 in both cases.
    EXPECT_EQ(Read(listed(100)).BuildCollection().Values().size(), 100u);
    EXPECT_THAT(FailureOf([&] { return Read(listed(101)); }), Mentions("more than 100000 tiles"));
}

TEST(MissionDataService, ALoadInstallsEntitiesThenBuildsThenContracts)
{
    MissionScene scene;
    QStringList seen;
    // The returned callback copies the event's name, because the parameter is gone by the time an
    // event fires. The counts are read at that moment, so they show what a listener can already
    // see.
    const auto note = [&](QString event) {
        return [&, event] {
            seen << event + QString(" %1 %2").arg(scene.builds.Values().size()).arg(scene.contracts.Values().size());
        };
    };
    Platform::EventHandles handles;
    handles += scene.entities.CollectionChangedEvent.Subscribe(note("entities"));
    handles += scene.builds.ReplaceEvent.Subscribe(note("builds"));
    handles += scene.contracts.ContractsChangedEvent.Subscribe(note("contracts"));
    handles += scene.service.OnLoadEvent.Subscribe(note("loaded"));
    const QString text = SmallPort().Text();

    scene.service.LoadText(text, CurrentSchema);

    // A listener to an early event finds the later collections still empty: builds come after
    // entities, and contracts last. The final 2 is the build's own contract and the separate one.
    EXPECT_THAT(seen, ElementsAre("entities 0 0", "builds 1 0", "contracts 1 2", "loaded 1 2"));
    // What is saved differs from what was loaded only in the id of the collection. It is the first
    // thing in the text with that value, so swapping one occurrence is enough.
    const QString saved = scene.service.SerializeData(false);
    EXPECT_EQ(
        saved, With(text, Platform::ToString(Guid()), Platform::ToString(scene.entities.WrapperCollection()->Id())));

    seen.clear();
    // A broken text, a map one below the smallest or one above the largest size, and a mission
    // whose map is declared a group.
    const QString unfit[] = {"{", MissionBuilder({.size = 0}).Text(), MissionBuilder({.size = 65}).Text(),
        With(text, "Entities.Map,", "Entities.Group,")};
    for (const QString& other : unfit)
        EXPECT_THROW(scene.service.LoadText(other, CurrentSchema), Platform::Error);
    // A refused load must be refused before anything is installed: no event is raised and the
    // mission loaded earlier is still there, unchanged.
    EXPECT_THAT(seen, IsEmpty());
    EXPECT_EQ(scene.service.SerializeData(false), saved);
    // The mission without a map is well-formed text; it is only loading that asks for a map.
    EXPECT_NO_THROW(Read(unfit[3]));
    // 64 is the largest size that passes, next to the 65 refused above.
    EXPECT_NO_THROW(scene.service.LoadText(MissionBuilder({.size = 64, .amountDays = 1}).Text(), CurrentSchema));
}

TEST(MissionDataService, TheLargestMissionHoldsTheMostThatTheLimitsAccept)
{
    using namespace Game::Model::MissionLimits;
    MissionScene scene;
    const QString text = LargestMission();
    // The limits have to fit together: a mission that fills the others may not be too long as
    // text, or it could be saved and never loaded.
    EXPECT_LE(text.size(), LongestData);
    scene.service.LoadText(text, CurrentSchema);
    const WrapperCollection& entities = *scene.entities.WrapperCollection();
    // Demands are checked apart from loading, so the successful load above says nothing about
    // them.
    EXPECT_NO_THROW(Game::Model::CheckDemands(entities));

    const Map& map = entities.GetFirstEntityOfType<Map>();
    EXPECT_EQ(std::pair(map.Size(), map.AmountDays()), std::pair(LargestMapSize, MostRounds));
    for (const qsizetype count :
        {std::ssize(entities.GetEntitiesOfType<Unit>()), std::ssize(entities.GetEntitiesOfType<Group>()),
            std::ssize(entities.GetEntitiesOfType<ProductionProcess>()),
            std::ssize(entities.GetEntitiesOfType<Function>())})
        EXPECT_EQ(count, MostOfAKind);
    // A build on every hex that can be built on; each build without a hex leaves its contract open.
    EXPECT_EQ(scene.builds.Values().size(), 8065u);
    EXPECT_EQ(std::ssize(scene.contracts.Values()), MostBuilds);
}

TEST(MissionDataService, AMissionThatTheGameCouldNotShowOrCountIsRefusedWithTheReason)
{
    const QString text = SmallPort().Text();
    // The three figures are swapped as one piece, so that a case can change one of them and repeat
    // the others as they were.
    const QString map = R"("size":4,"amountDays":2,"startBudget":60000)";
    const QString tiles = R"({"q":1,"r":-1},{"q":0,"r":0})";
    const QString capacity = R"("capacityOfProductionProcess":1234.5)";
    // Gives every unit a demand for the single round, so that the number of units is the only
    // thing that can be wrong.
    const auto crowded = [](int units) {
        MissionBuilder mission({.size = 4, .amountDays = 1});
        for (int i = 0; i < units; ++i)
            mission.AddUnit({.amount = {1}});
        return mission.Text();
    };
    // Several values sit just past a limit: 1000000.5 for a capacity, 1000000000001 for a demand,
    // 1001 units. Others would upset careless arithmetic: the sum of two coordinates of 2147483647
    // leaves 32 bits, the lowest 64-bit budget has no positive counterpart, and NaN fails every
    // comparison, so a test for "too large" alone would let it through. The spaces at the end show
    // that the length is taken from the whole text, even though reading ignores what follows the
    // mission.
    const std::pair<QString, QString> unfit[] = {
        {With(text, tiles, R"({"q":1000,"r":1000})"), "lies outside the map, at 1000, 1000."},
        {With(text, tiles, R"({"q":2147483647,"r":2147483647})"), "outside the map"},
        {With(text, tiles, R"({"q":0,"r":20})"), "outside the map"},
        {With(text, "]}]},", R"(]},{"contract":{"functionWrapper":{"$ref":"14"}},"assigned":[{"q":0,"r":0}]}]},)"),
            "Two builds lie on one hex, at 0, 0."},
        {With(text, capacity, R"("capacityOfProductionProcess":-Infinity)"), "The capacity of"},
        {With(text, capacity, R"("capacityOfProductionProcess":NaN)"), "is nan"},
        {With(text, capacity, R"("capacityOfProductionProcess":1000000.5)"), "not between -1000000 and 1000000"},
        {With(text, map, R"("size":4,"amountDays":2,"startBudget":-9223372036854775808)"), "The start budget"},
        {With(text, "[5,6]", "[5,1000000000001]"), "A demand for"},
        {With(text, map, R"("size":4,"amountDays":0,"startBudget":60000)"), "It has no rounds."},
        {With(text, map, R"("size":4,"amountDays":-3,"startBudget":60000)"), "It has no rounds."},
        {With(text, map, R"("size":4,"amountDays":100000,"startBudget":60000)"), "100000 rounds, more than 100"},
        {With(text, TypeOf("Map"), TypeOf("Group")), "It has no map."},
        {With(text, R"("name":"Quay")", R"("name":")" + QString(4001, u'q') + "\""), "4001 characters"},
        {text + QString(MissionLimits::LongestData, u' '), "more than 4194304"},
        {crowded(1001), "It has 1001 units, more than 1000."},
    };
    // A new scene for each case, so that a load that got halfway would show as loaded entities.
    for (const auto& [mission, reason] : unfit) {
        MissionScene scene;
        EXPECT_THAT(FailureOf([&] { scene.service.LoadText(mission, CurrentSchema); }), Mentions(reason));
        EXPECT_FALSE(scene.entities.IsLoaded());
    }

    // The limits leave room.
    EXPECT_NO_THROW(MissionScene().service.LoadText(crowded(1000), CurrentSchema));
    // These figures lie on the limits themselves: size, rounds and the lowest budget. The first
    // tile is 63 steps from the centre, which a map of size 64 still holds.
    EXPECT_NO_THROW(
        MissionScene().service.LoadText(With(text, map, R"("size":64,"amountDays":100,"startBudget":-1000000000000)")
                                            .replace(tiles, R"({"q":-63,"r":31},{"q":19,"r":-19})"),
            CurrentSchema));
}

/// A mint that turns gold into money: one on the map, or as many as the player places. A mine may give it more gold.
struct Mint {
    int size = 4;
    int rounds = 2;
    std::int64_t profit = 1;
    std::int64_t demand = 0; ///< In every round.
    // Units of gold that the mint takes in per round at capacity 1; a negative amount is allowed.
    std::int64_t input = 1;
    bool isPlaced = false;
    // Scales the mint's input; the mine always runs at 1.
    double capacity = 1;
    // With 0 there is no mine at all.
    std::int64_t mined = 0;
    int struck = 0; ///< What an incident adds to the demand of every round.

    QString Text() const
    {
        MissionBuilder mission({.size = size, .amountDays = rounds});
        // The vector is made with parentheses to hold one demand per round; braces would make a
        // list of the two numbers instead.
        const auto gold = mission.AddUnit({.name = "Gold",
            .profitPerUnit = profit,
            .amount = Platform::Array<std::int64_t>(std::vector<std::int64_t>(rounds, demand))});
        const auto group = mission.AddGroup({});
        const auto mint = mission.AddFunction({.name = "Mint",
            .tileSize = 1,
            .group = group,
            .contractType = isPlaced ? ContractTypes::Multiple : ContractTypes::No,
            .productionProcess = mission.AddProcess({.unitInputs = {{gold, input}}}),
            .capacityOfProductionProcess = capacity});
        // A mint for the player to place gets no build here; its contract type alone says that
        // there may be many.
        if (!isPlaced)
            mission.AddBuild(mint, {{0, 0}});
        // An incident applies to one round, so raising every round takes one incident for each.
        for (int round = 1; struck != 0 && round <= rounds; ++round)
            mission.AddIncident({.round = round, .unit = gold, .demandIncident = struck});
        if (mined != 0) {
            const auto mine = mission.AddFunction({.name = "Mine",
                .tileSize = 1,
                .group = group,
                .productionProcess = mission.AddProcess({.unitOutputs = {{gold, mined}}}),
                .capacityOfProductionProcess = 1});
            // Lies beside the mint's hex, since two builds on one hex would be refused before any
            // money is counted.
            mission.AddBuild(mine, {{1, 0}});
        }
        return mission.Text();
    }
};

/// Just below 2^63 in four rounds of 10^9 gold.
constexpr std::int64_t EdgeProfit = 2'305'843'009;

// Follows the bound on the balance: per round, the smaller of what the builds can take in and what
// the market holds, times the profit, summed over the rounds. The intake is reckoned a tenth above
// input times capacity, which is where the figures starting with 1.1 come from.
TEST(MissionDataService, AMissionIsRefusedOnlyWhereWhatItsBuildsCanTakeInFromItsMarketWouldCutASumOfMoney)
{
    constexpr std::int64_t Billion = 1'000'000'000;
    constexpr std::int64_t Trillion = 1'000'000'000'000;
    // In the second case the mint takes in 1.1 * 10^6, far below the demand; times 10^12 profit
    // and 10 rounds that is 1.1 * 10^19. In the first the demand of 10^9 is the smaller figure, so
    // no tenth is added, and one more in profit per unit is enough to pass 2^63. The last case
    // fails on a single build's 1.1 * 10^30 a round, although the market asks for only one unit.
    const std::pair<Mint, QString> unfit[] = {
        {{.rounds = 4, .profit = EdgeProfit + 1, .demand = Billion, .input = Billion},
            "With its builds it could reach a balance of 9.223e+18 in 4 rounds, more than a sum of money holds."},
        {{.rounds = 10, .profit = Trillion, .demand = Trillion, .input = 1'000'000},
            "could reach a balance of 1.1e+19 in 10 rounds"},
        // The player's mints take in as much as the map's hexes allow.
        {{.rounds = 1, .profit = 10'000'000, .demand = Trillion, .input = Trillion / 10, .isPlaced = true},
            "could reach a balance of 1e+19 in 1 round,"},
        // What the mine gives is on the market too, and what is taken in below nothing is paid all the same.
        {{.profit = 10'000'000, .input = Trillion / 2, .mined = Trillion / 2}, "balance of 1.1e+19"},
        {{.profit = -5 * Billion, .input = -Billion}, "balance of 1.1e+19"},
        {{.profit = 5 * Billion / 2, .input = 2 * Billion, .struck = 2'000'000'000}, "balance of 1e+19 in 2 rounds"},
        {{.profit = Trillion, .demand = 1, .input = Trillion, .capacity = 1'000'000},
            "A build of \"Mint\" could make 1.1e+30 a round, more than a sum of money holds."},
    };
    for (const auto& [mint, reason] : unfit)
        EXPECT_THAT(FailureOf([&] { MissionScene().service.LoadText(mint.Text(), CurrentSchema); }), Mentions(reason));

    // The first mint stays just under the edge that its twin above crosses. The others would be
    // refused if only one side were counted: the second has a market worth 10^24 a round, of which
    // its mint takes in 1.1 units, and the third has mints that could take in millions where the
    // market asks for one unit.
    const Mint fit[] = {
        {.rounds = 4, .profit = EdgeProfit, .demand = Billion, .input = Billion},
        // A rich market that no build can take in, and rich builds on a small market.
        {.size = 20, .rounds = 100, .profit = Trillion, .demand = Trillion, .input = 1},
        {.size = 20, .rounds = 100, .profit = Trillion, .demand = 1, .input = 1'000'000, .isPlaced = true},
        {.size = 20, .rounds = 4, .profit = 2 * Billion, .demand = 2550, .input = 5000, .isPlaced = true},
        {.size = 20, .rounds = 4, .profit = Billion, .demand = 100'000'000, .input = 1500, .isPlaced = true},
    };
    for (const Mint& mint : fit)
        EXPECT_NO_THROW(MissionScene().service.LoadText(mint.Text(), CurrentSchema));
}

TEST(MissionLimits, AreThoseThatTheReadmeGives)
{
    using namespace MissionLimits;
    // Runs of white space become single spaces, so the phrases below match wherever the readme
    // breaks its lines.
    const QString readme =
        QString::fromUtf8(Corvane::Framework::Utilities::IO::ReadAllBytes(SourcePath("README.md"))).simplified();
    const QLocale english(QLocale::English);
    // Groups digits the English way, as in 100,000, whatever the default locale is.
    const auto number = [&](qsizetype figure) { return english.toString(qlonglong(figure)); };
    // The sentences are built from the constants, so changing a limit makes this test fail until
    // the readme says the same. The wording has to match too, not only the figures.
    const QString limits[] = {
        QString("A mission holds at most %1 units, groups, processes, functions and incidents each")
            .arg(number(MostOfAKind)),
        QString("%1 entries in each list of an entity").arg(number(MostEntries)),
        QString("%1 rounds, %2 demands for each unit, %3 objectives, %4 builds, %5 contracts, %6 tiles in its builds")
            .arg(number(MostRounds), number(MostDemands), number(MostObjectives), number(MostBuilds),
                number(MostContracts), number(MostTiles)),
        QString("a map of size %1, texts of %2 characters, %3 Mi characters of data")
            .arg(number(LargestMapSize), number(LongestText), number(LongestData >> 20)),
        QString("amounts of money or units up to 10^%1 either side of 0").arg(std::log10(double(LargestAmount))),
        QString("capacities lie within %1 either side of 0")
            .arg(LargestCapacity == 1e6 ? QString("a million") : english.toString(LargestCapacity, 'f', 0)),
    };
    for (const QString& limit : limits)
        EXPECT_THAT(readme, Mentions(limit));
}

TEST(MissionDataService, ColoursThatAreNotFiniteAreReadAndWrittenBack)
{
    // Unlike a capacity, a colour may hold such values: they take part in no sum of money, and a
    // load must not refuse or alter them.
    const QString text = With(SmallPort().Text(), R"("color":{"r":0.1,"g":0.0,"b":0.5,"a":1.0})",
        R"("color":{"r":NaN,"g":Infinity,"b":-Infinity,"a":1.0})");
    MissionScene scene;

    scene.service.LoadText(text, CurrentSchema);

    // NaN is unequal even to itself, so comparing with == could not show this.
    EXPECT_TRUE(std::isnan(scene.entities.GetFirstEntityOfType<Group>().Color().r));
    EXPECT_THAT(
        scene.service.SerializeData(false), Mentions(R"("color":{"r":NaN,"g":Infinity,"b":-Infinity,"a":1.0})"));
}

TEST(MissionDataService, ASecondMapIsCarriedAlongUnused)
{
    // With size 1000, no rounds and the lowest budget, this map would be refused if it were the
    // one in use. It goes in right after the first, which must stay the mission's map, and it must
    // still be there after saving.
    const QString second = Entry(9) + R"("size":1000,"amountDays":0,"startBudget":-9223372036854775808,)"
        + R"("revenueTarget":0,"hasMasterplan":true},)" + TypeOf("Map") + "},";
    const QString twoMaps = With(SmallPort().Text(), Entry(2), second + Entry(2));
    MissionScene scene;

    scene.service.LoadText(twoMaps, CurrentSchema);

    EXPECT_EQ(scene.entities.Map().Size(), 4);
    EXPECT_EQ(scene.entities.Map().AmountDays(), 2);
    EXPECT_THAT(scene.service.SerializeData(false), Mentions(Entry(1) + R"("size":4,)"));
    EXPECT_THAT(scene.service.SerializeData(false), Mentions(second));
}

TEST(MissionDataService, AMissionSavedAsBuiltInLoadsByItsName)
{
    const TestFolders folders;
    MissionScene scene(folders.Path("content"));
    SmallPort().InstallInto(scene.service);
    const QString text = scene.service.SerializeData(false);

    scene.service.Save("Small port", folders.Path("content"));
    // Puts another mission in place, so that the text compared below can only come from the file.
    MissionBuilder().InstallInto(scene.service);
    scene.service.Load("Small port", CurrentSchema);

    EXPECT_EQ(scene.service.SerializeData(false), text);
    EXPECT_THAT(FailureOf([&] { scene.service.Load("Atlantis", CurrentSchema); }), Mentions("Atlantis"));
}

TEST(MissionDataService, ACustomMissionIsReadInTheSchemaOfItsOwnVersion)
{
    MissionScene scene;
    Corvane::Framework::CustomMission draft(std::make_shared<Corvane::Framework::CustomMissionState>());
    draft.State()->createdWithGameVersion = CurrentSchema.ToString();
    // The draft has a version but no data yet, and fails like an empty text.
    EXPECT_THAT(FailureOf([&] { scene.service.Load(draft); }), Mentions("wrapperCollection"));

    SmallPort().InstallInto(scene.service);
    scene.service.Save(draft);
    // As above, the scene must not still hold the mission that the draft is to bring back.
    MissionBuilder().InstallInto(scene.service);
    scene.service.Load(draft);
    EXPECT_EQ(draft.Data(), scene.service.SerializeData(false));

    // The data stays the same and only the version changes, so the failure shows that the draft's
    // own version picks the schema.
    draft.State()->createdWithGameVersion = "1.1.0";
    EXPECT_THROW(scene.service.Load(draft), Platform::Error);
}

TEST(MissionCheck, PrintsTheLiftedMissionOrOneLineOfFailure)
{
    const TestFolders folders;
    // Returns the exit code, the standard output and the number of lines on standard error. A
    // success must leave the last at 0, and a failure must leave the output empty and write
    // exactly one line.
    const auto lift = [&](const QString& text, const QString& version) {
        Corvane::Framework::Utilities::IO::WriteAllText(folders.Path("mission"), text);
        QProcess process;
        process.start(BuildPath("bin/mission_check"), {"lift", folders.Path("mission"), version});
        process.waitForFinished();
        return std::tuple(
            process.exitCode(), QString(process.readAllStandardOutput()), process.readAllStandardError().count('\n'));
    };
    const QString text = SmallPort().Text();

    // The input is the other form of the text, yet the output is the usual one: the tool writes
    // the mission anew and does not copy its input.
    EXPECT_EQ(lift(SmallPort().Container().ToText(true), CurrentSchema.ToString()), std::tuple(0, text + "\n", 0));
    EXPECT_EQ(lift(text + "}", CurrentSchema.ToString()), std::tuple(0, text + "\n", 0));
    // The same mission under another version is refused, so the version given is not just a label.
    EXPECT_EQ(lift(text, "2.1"), std::tuple(1, "", 1));
    QProcess help;
    help.start(BuildPath("bin/mission_check"), {"--help"});
    help.waitForFinished();
    EXPECT_THAT(QString(help.readAllStandardOutput()), Mentions("without the limits"));
    // Two members are wrong here, but still only one line may be reported.
    EXPECT_EQ(lift(R"({"wrapperCollection":1,"buildCollection":2})", CurrentSchema.ToString()), std::tuple(1, "", 1));

    // It plays what the game plays, and refuses the rest for the game's reason.
    MissionBuilder shortOfDemand;
    // Without demands the unit can still be loaded; it is playing that asks for a demand in each
    // round. Its missing name appears as empty quotes in the message.
    shortOfDemand.AddUnit({});
    Corvane::Framework::Utilities::IO::WriteAllText(folders.Path("mission"), shortOfDemand.Text());
    Corvane::Framework::Utilities::IO::WriteAllText(folders.Path("moves"), "next\n");
    QProcess play;
    play.start(BuildPath("bin/mission_check"),
        {"play", folders.Path("mission"), CurrentSchema.ToString(), folders.Path("moves")});
    play.waitForFinished();
    EXPECT_EQ(play.exitCode(), 1);
    EXPECT_THAT(QString(play.readAllStandardError()), Mentions("The unit \"\" has no demand for round 1."));
}

} // namespace
