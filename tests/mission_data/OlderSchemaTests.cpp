/*
 * Builds missions as JSON text in the shape of five older schemas, has the mission service read
 * each one at its version, and checks the current entities that come out. Small builders put the
 * text together from StoredEntity fragments in a shorthand for ids and references, which has to
 * pass through Expanded before a reader can take it. Most tests go through Lift, and those about
 * damaged or lost parts first alter one spot of a good fixture with With. Two tests stop halfway
 * and look at the old cells themselves, without the lift. The tests share constants only, as each
 * lift has a MissionScene of its own.
 */
#include "framework/bootstrap/CurrentBundleVersion.h"
#include "framework/util/IO.h"
#include "mission_data/legacy/v2_0_0/Schema.h"
#include "players/custom_missions/CustomMission.h"
#include "support/MissionBuilder.h"
#include "support/TestFolders.h"
#include "support/Testing.h"
#include "support/UnreadMembers.h"

#include <QDir>
#include <QRegularExpression>

using namespace Testing;
using namespace Game::Model::Entities;
using Corvane::Framework::SymanticVersion;
using Game::Model::DataSerializeHelper::SerializeContainer;

namespace {

// The fixtures are short for the real thing: #7 is the seventh id, and @7 refers to the cell of that entity.

QString Expanded(QString text)
{
    // Two digits have to be tried before one: the pattern for one digit would turn #12 into the
    // quoted id that ends in 1, with a stray 2 behind it. An id takes at most two digits, while a
    // reference takes any number of them, so @29999 works too.
    return text.replace(QRegularExpression(R"(#(\d\d))"), R"("00000000-0000-0000-0000-0000000000\1")")
        .replace(QRegularExpression(R"(#(\d))"), R"("00000000-0000-0000-0000-00000000000\1")")
        .replace(QRegularExpression(R"(@(\d+))"), R"({"$ref":"\1"})");
}

// The number serves both as the entity's id and as the $id of its cell, so @7 leads to the cell of
// #7. The members are raw JSON pairs without braces, and the builders paste them in as they stand.
struct StoredEntity {
    QString entityClass;
    int number;
    QString members;
};

// From 1.0.0 on, the cells form a dictionary keyed by id, and the class is named in the $type of
// the cell. The entity itself carries no $type.
QString TypedCells(const std::vector<StoredEntity>& entities)
{
    QString text = R"("wrapperCollection":{"id":#99,"entityWrappers":{)";
    for (const auto& [entityClass, number, members] : entities) {
        // The number is passed as text so that arg fills all three places in a single pass. Each
        // place marked %1 gets the same number: for 7 that is the key, the entity's id and the
        // $id.
        text += QString(R"(#%1:{"entity":{"id":#%1,%2},"$id":"%1","$type":"Game.Model.Entities.EntityWrapper`1)"
                        R"([[Game.Model.Entities.%3, Elsewhere, Version=0.0.0.0, Culture=neutral]]"},)")
                    .arg(QString::number(number), members, entityClass);
    }
    // The comma behind the last cell stays, and the reader has to put up with it.
    // MissionWithProcesses relies on it as well: it cuts off these two braces and goes on with
    // another cell.
    return text + "}}";
}

// The oldest layout is a plain list, where the entity and not the cell names its class. The keys
// are spelled as that schema spells them.
QString UntypedCells(const std::vector<StoredEntity>& entities)
{
    // The list opens with a cell that holds nothing, which must not stop a mission from loading.
    // It also moves the others up by one, so the first entity is cell 1.
    QString text = R"("mission":{"id":#99,"entitieWrappers":[{"entitie":null},)";
    for (const auto& [entityClass, number, members] : entities) {
        text += QString(R"({"entitie":{"id":#%1,%2,"$type":"Game.Model.Entities.%3"},"$id":"%1"},)")
                    .arg(QString::number(number), members, entityClass);
    }
    return text + "]}";
}

/// Three builds of the terminal for its two contracts, a road of two tiles, and a build without tiles.
constexpr auto BuildsAndContracts = R"(
    "buildCollection":{"values":[
        {"contract":{"functionWrapper":@11,"$id":"50"},"assigned":[{"q":0,"r":0},{"q":1,"r":0}],"fullBuildings":[]},
        {"contract":{"functionWrapper":@12},"assigned":[{"q":0,"r":2},{"q":0,"r":1}],"fullBuildings":[{"q":0,"r":2}]},
        {"contract":{"functionWrapper":@11},"assigned":[{"q":2,"r":0}],"fullBuildings":[]},
        {"contract":{"functionWrapper":@11},"assigned":[{"q":3,"r":0}],"fullBuildings":[]},
        {"contract":{"functionWrapper":@11},"assigned":[],"fullBuildings":[]}]},
    "contractCollection":{"values":[@50,{"functionWrapper":@11}]})";

/// One mission with every class of entity, in any of the four schemas that have function types.
QString MissionWithFunctionTypes(SymanticVersion version)
{
    // The two flags cover what differs between the four schemas. At 0.0.16 the cells are untyped,
    // there is no strategy and the incident has amountUnits. At 1.0.0 typed cells and a strategy
    // with three named targets appear. From 1.1.0 on, the incident has demandIncident and the
    // strategy a list of targets.
    const bool hasCells = version >= SymanticVersion(1, 0, 0);
    const bool hasDemand = version >= SymanticVersion(1, 1, 0);
    // The order matters for references: each cell stands before the first @ that points to it,
    // such as unit 3 before the incident and function type 7 before the functions. The fractions
    // are chosen so that some tell cutting from rounding (2.75 and 600.9) and others do not
    // (100.25).
    std::vector<StoredEntity> entities{
        {"Unit", 2, R"("name":"Ore","harborMoney":-3.4,"fontAwesomeIcon":"cube","amount":[5,6])"},
        {"Unit", 3, R"("name":"Oil","harborMoney":2.75,"fontAwesomeIcon":null,"amount":[7,8])"},
        {"Map", 1, R"("size":9,"amountDays":2,"startBudget":600.9)"},
        {"CrossPoint", 4, R"("name":"Gate")"},
        {"Group", 5, R"("name":"Quay","fontAwesomeIcon":"anchor")"},
        {"Incident", 6,
            QString(R"("round":2,"unit":@3,"description":"Game.Model.Entities.Storm",)")
                + (hasDemand ? R"("demandIncident":40,"capacityIncident":7)" : R"("amountUnits":40)")},
        {"FunctionType", 7, R"("name":"Liquid","fontAwesomeIcon":"tint","unit":@3,"group":@5)"},
        {"Resource", 8, R"("name":"Noise","minAmount":0.5)"},
        {"StrategyTarget", 9, R"("functionType":@7,"minTarget":1.0)"},
        {"TransportationLink", 10, R"("name":"Rail","crossPoint":@4,"group":@5,"buildCost":250.5)"},
        {"Function", 11,
            R"("name":"Terminal","functionType":@7,"requiredTypes":[@7],"description":"Tanks","tileSize":2,)"
            R"("color":{"r":0.1,"g":0.2,"b":0.3,"a":1.0},"constructionCost":100.25,"penaltyContractEnd":1.0,)"
            R"("penaltyRemoveBuild":20.25,"rentPerRound":30.25,"maxUnits":4,"contract":true)"},
        {"Function", 12, R"("name":"Road","functionType":@7,"requiredTypes":[],"contract":false)"},
    };
    // The strategy is left out at 0.0.16, where that class is unknown: a damaged fixture further
    // down shows that naming it there is an error.
    if (hasCells) {
        entities.push_back({"Strategy", 13,
            hasDemand ? R"("strategyTargets":[@9])"
                      : R"("strategyTargetOne":@9,"strategyTargetTwo":@9,"strategyTargetThree":@9)"});
    }
    return "{" + (hasCells ? TypedCells(entities) : UntypedCells(entities)) + BuildsAndContracts + R"(
        "factorsCollection":{"values":[{"Key":@7,"Value":
            {"functionTypeWrapper":@7,"values":[{"Key":@7,"Value":[{"Key":@8,"Value":0.5}]}]}}]},
        "positionCollection":{"values":[{"Key":{"q":4,"r":4},"Value":
            {"coordinates":{"q":4,"r":4},"crossPointWrapper":@4}}]},
        "resourcesCollection":{"values":[{"Key":@11,"Value":
            {"values":[{"Key":@8,"Value":2.0}],"functionWrapper":@11}}]}})";
}

/// The terminal and the road require each other. The terminal also requires a function that the mission has lost.
QString MissionWithProcesses()
{
    // Function 11 refers to its own cell while that is still being read, and cell 12 is written
    // out inside its list of requirements. The lists of units and amounts differ in length on
    // purpose: two inputs have one amount, and one output has two. The key porfitPerUnit is
    // spelled as schema 2.0.0 stores it.
    const std::vector<StoredEntity> entities{
        {"Map", 1, R"("size":9,"amountDays":2,"startBudget":2000000000,"hasMasterplan":false)"},
        {"Unit", 2, R"("name":"Ore","porfitPerUnit":3,"fontAwesomeIcon":"cube","amount":[5,6])"},
        {"Unit", 3, R"("name":"Oil","amount":[])"},
        {"Group", 4, R"("name":"Yard")"},
        {"Group", 5, R"("name":"Quay","color":{"r":0.5,"a":1.0},"isPartOfMasterPlan":true)"},
        {"Incident", 6, R"("round":2,"unit":@3,"demandIncident":40,"capacityIncident":7)"},
        {"ProductionProcess", 7,
            R"("name":"Smelt","fontAwesomeIcon":"fire","unitInputs":[@2,@3],"unitInputAmounts":[4],)"
            R"("unitOutputs":[@3],"unitOutputAmounts":[1,2])"},
        {"Function", 11,
            R"("group":@5,"contractType":"Once","productionProcess":@7,"capacityOfProductionProcess":3,)"
            R"("requiredFunctions":[@11,{"entity":{"id":#12,"group":@5,"requiredNeighbors":[@11]},"$id":"12"},)"
            R"({"entity":{"id":#70,"group":@4}}])"},
    };
    // The road was already written out inside function 11, so the collection only refers to it.
    // Without this entry it would be as lost as #70, and the build that uses it would fail.
    const QString road = R"(#12:@12}})";
    return "{" + TypedCells(entities).chopped(2) + road + BuildsAndContracts + "}";
}

QString MissionOf(SymanticVersion version)
{
    return version < SymanticVersion(2, 0, 0) ? MissionWithFunctionTypes(version) : MissionWithProcesses();
}

SerializeContainer Lift(const QString& fixture, SymanticVersion version)
{
    // The scene ends with this statement, so what a test looks at afterwards is the returned
    // container alone.
    return MissionScene().service.DeserializeData(Expanded(fixture), version);
}

// Only the first occurrence is replaced, so the text has to be long enough to pick the right one.
// In the fixtures with function types, "unit":@3 finds the incident, while "unit":@3,"group" finds
// the function type behind it.
QString With(QString fixture, const QString& before, const QString& after)
{
    const qsizetype position = fixture.indexOf(before);
    // A text that is no longer in the fixture fails the test here. Otherwise a test of damage
    // would go on with a mission that has none.
    EXPECT_GE(position, 0) << before.toStdString();
    return fixture.replace(position, before.size(), after);
}

// Kept in ascending order, with the four schemas that have function types in front, because the
// first test takes exactly the first four.
const SymanticVersion Schemas[] = {{0, 0, 16}, {1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {2, 0, 0}};

TEST(OlderSchemas, AMissionWithFunctionTypesBecomesOneWithProcesses)
{
    for (const SymanticVersion version : std::span(Schemas).first(4)) {
        SCOPED_TRACE(version.ToString().toStdString());
        // The stored 2.75 becomes 2 before 1.1.1 and 3 from then on, and 600.9 becomes 600 or 601.
        // The -3.4 gives -3 either way.
        const bool hadFloats = version < SymanticVersion(1, 1, 1); // Those are cut off; the reader rounds.
        const SerializeContainer mission = Lift(MissionOf(version), version);
        const WrapperCollection& entities = mission.WrapperCollection();
        EXPECT_EQ(entities.Id(), NumberedId(99));
        // Twelve or thirteen stored entities become nine: the map, two units, the incident, two
        // functions, one group and two processes. Cross points, resources, links, strategies and
        // function types have no entity of their own any more.
        EXPECT_EQ(entities.Wrappers().Count(), 9);

        const Map& map = entities.GetFirstEntityOfType<Map>();
        // The stored size is 9, so the lift adds two before 1.1.1 and one at 1.1.1.
        EXPECT_EQ(map.Size(), hadFloats ? 11 : 10);
        EXPECT_EQ(map.StartBudget(), hadFloats ? 600 : 601);
        EXPECT_EQ(map.RevenueTarget(), map.StartBudget() * 10);
        EXPECT_TRUE(map.HasMasterplan());

        const auto units = entities.GetEntitiesOfType<Unit>();
        EXPECT_EQ(units[0]->ProfitPerUnit(), -3);
        EXPECT_EQ(units[1]->ProfitPerUnit(), hadFloats ? 2 : 3);
        EXPECT_THAT(units[1]->Amount(), ElementsAre(7, 8));
        EXPECT_EQ(units[1]->Fields().fontAwesomeIcon, std::nullopt);
        EXPECT_TRUE(units[1]->HasImpactOnEnvironment());

        const Incident& incident = entities.GetFirstEntityOfType<Incident>();
        EXPECT_EQ(std::tuple(incident.Round(), incident.DemandIncident()), std::tuple(2, 40));
        // Addresses are compared here, not contents: the incident must point to the very unit that
        // the collection holds.
        EXPECT_EQ(&incident.Unit(), units[1].get());
        // The entry stage renames class names throughout the text, even inside a description. At
        // 1.1.0 this one reads Game.Model.Entities.v1_1_0.Storm.
        EXPECT_EQ(incident.Description(), "Game.Model.Entities.v" + version.ToString().replace('.', '_') + ".Storm");

        const auto functions = entities.GetEntitiesOfType<Function>();
        const Function& terminal = *functions[0];
        // The terminal stores no icon of its own. The "tint" comes from its function type.
        EXPECT_EQ(std::tuple(terminal.Name(), terminal.Description(), terminal.FontAwesomeIcon()),
            std::tuple("Terminal", "Tanks", "tint"));
        // The stored costs 100.25, 20.25 and 30.25 all lie below the half, so cutting and rounding
        // agree and no case by version is needed.
        EXPECT_EQ(std::tuple(terminal.TileSize(), terminal.PreparationCost(), terminal.CostToRemove(),
                      terminal.RentPerRound()),
            std::tuple(2, 100, 20, 30));
        EXPECT_EQ(terminal.Color(), (Platform::Color{0.1f, 0.2f, 0.3f, 1}));
        EXPECT_EQ(terminal.ContractType(), ContractTypes::Multiple);
        EXPECT_EQ(functions[1]->ContractType(), ContractTypes::No);
        EXPECT_THAT(terminal.RequiredGroups(), IsEmpty());
        EXPECT_TRUE(terminal.Group().IsPartOfMasterPlan());
        EXPECT_EQ(terminal.Group().Color().a, 1);

        // Both functions have function type 7, so they must share one process rather than get a
        // copy each. Its input is the unit of that type, Oil.
        EXPECT_EQ(terminal.ProductionProcess(), entities.GetEntitiesOfType<ProductionProcess>()[1].get());
        EXPECT_EQ(terminal.ProductionProcess(), functions[1]->ProductionProcess());
        ASSERT_EQ(terminal.UnitInputs().size(), 1u);
        EXPECT_EQ(&terminal.UnitInputs()[0].Unit(), units[1].get());
        EXPECT_EQ(terminal.UnitInputs()[0].Amount(), 10);
    }
}

TEST(OlderSchemas, RulesThatNamedFunctionsNameTheirGroups)
{
    const SerializeContainer mission = Lift(MissionWithProcesses(), {2, 0, 0});
    const WrapperCollection& entities = mission.WrapperCollection();
    const auto groups = entities.GetEntitiesOfType<Group>();
    const auto functions = entities.GetEntitiesOfType<Function>();

    // The required functions 11, 12 and 70 belong to the groups 5, 5 and 4. Each group is named
    // once, in the order of the collection, so Yard comes before Quay. Function 70 is lost, yet
    // its group still counts.
    EXPECT_THAT(functions[0]->RequiredGroups(), ElementsAre(groups[0], groups[1]));
    EXPECT_THAT(functions[1]->RequiredNeighbors(), ElementsAre(groups[1]));
    EXPECT_EQ(functions[1]->ProductionProcess(), nullptr);
    // Units and amounts are paired by position and the surplus is dropped: inputs [2,3] with
    // amounts [4] leave only Ore, and one output with amounts [1,2] leaves one.
    ASSERT_EQ(functions[0]->UnitInputs().size(), 1u);
    // The stored amount 4 times the capacity 3 of the function's process.
    EXPECT_EQ(functions[0]->UnitInputs()[0].Amount(), 12);
    EXPECT_EQ(functions[0]->UnitOutputs().size(), 1u);
    // Ten times the stored budget of 2,000,000,000 is more than 32 bits can hold, so the product
    // has to be formed in a wider type.
    EXPECT_EQ(entities.GetFirstEntityOfType<Map>().RevenueTarget(), 20'000'000'000);
    // The fixture stores only the name, profit, icon and amounts of Ore. The other members in this
    // text show what the lift fills in, such as a prefix equal to the name.
    EXPECT_THAT(mission.ToText(),
        Mentions(R"("name":"Ore","prefix":"Ore","suffix":"","profitPerUnit":3,"fontAwesomeIcon":"cube",)"
                 R"("hasImpactOnEnvironment":false,"maxOutput":1,"amount":[5,6],"isInTopFive":true)"));
}

TEST(OlderSchemas, BuildsTakeContractsInOrderAndASecondLiftChangesNothing)
{
    for (const SymanticVersion version : Schemas) {
        SCOPED_TRACE(version.ToString().toStdString());
        const SerializeContainer mission = Lift(MissionOf(version), version);
        const auto& builds = mission.BuildCollection().Values();
        // Five builds go in and five come out, but not one for one. The road's build keeps one of
        // its two tiles, and the second contract sits at index 3, though the second terminal was
        // stored at index 2. That fits a road split into its tiles and the build without tiles
        // dropped.
        ASSERT_EQ(builds.size(), 5u);
        // The contracts are compared by identity: the first two terminals hold the very objects of
        // the collection.
        EXPECT_THAT(mission.ContractCollection().Values(), ElementsAre(builds[0]->Contract(), builds[3]->Contract()));
        EXPECT_THAT(builds[0]->Assigned(), ElementsAre(Coordinates(0, 0), Coordinates(1, 0)));
        EXPECT_THAT(builds[1]->Assigned(), ElementsAre(Coordinates(0, 2)));

        const QString text = mission.ToText();
        // The saved text, read as the current schema and saved again, must come out letter for
        // letter. A lift that left something for the reader to put right would show here.
        EXPECT_EQ(MissionScene().service.DeserializeData(text, CurrentSchema).ToText(), text);
    }
}

// The versions lie on both sides of each bound. Whatever is below 1.0.0 is read as 0.0.16, even a
// negative version; 1.0.99 is still 1.0.0, 1.99.0 is 1.1.1 and 2.1.2 is 2.0.0. From 2.1.3 on
// nothing is renamed, hence the empty prefix.
TEST(OlderSchemas, TheVersionChoosesTheSchema)
{
    // The renaming at the entry stage shows in a description.
    const std::pair<SymanticVersion, QString> entries[] = {{SymanticVersion("-1.5.0"), "v0_0_16."},
        {{0, 0, 0}, "v0_0_16."}, {{0, 9, 9}, "v0_0_16."}, {{1, 0, 0}, "v1_0_0."}, {{1, 0, 99}, "v1_0_0."},
        {{1, 1, 0}, "v1_1_0."}, {{1, 1, 1}, "v1_1_1."}, {{1, 99, 0}, "v1_1_1."}, {{2, 0, 0}, "v2_0_0."},
        {{2, 1, 2}, "v2_0_0."}, {{2, 1, 3}, ""}, {{3, 0, 0}, ""}};
    const std::vector<StoredEntity> group{{"Group", 1, R"("name":"Game.Model.Entities.Quay")"}};
    const QString empty = R"("buildCollection":{"values":[]},"contractCollection":{"values":[]},)"
                          R"("factorsCollection":{"values":{}},"positionCollection":{"values":{}},)"
                          R"("resourcesCollection":{"values":{}})";
    for (const auto& [version, prefix] : entries) {
        // The text holds the group in both layouts, so that one fixture serves all versions: a
        // reader takes the key that its schema knows and passes over the other.
        const SerializeContainer mission = Lift("{" + TypedCells(group) + UntypedCells(group) + empty + "}", version);
        EXPECT_EQ(
            mission.WrapperCollection().GetFirstEntityOfType<Group>().Name(), "Game.Model.Entities." + prefix + "Quay");
    }
}

/// Saved missions carry the game's version. Were it below the first current one, the game would read its own files as
/// an older schema than wrote them.
TEST(OlderSchemas, FilesThatThisGameSavesAreReadAsTheCurrentSchema)
{
    EXPECT_GE(SymanticVersion(CurrentBundleVersion::OfThisBuild().version), Game::Model::Legacy::FirstCurrentVersion);
}

/// A build plays a received mission when its minor version is not lower than the mission's, whatever the patch numbers,
/// and reads it in its own schema. So a schema must begin with a minor version: otherwise the builds of that minor
/// version just before it would offer its files and read them in their older schema, dropping what they do not know.
/// The current schema began with a patch release, 2.1.3, before this was seen; 2.1.0 to 2.1.2 are past mending.
TEST(OlderSchemas, NoOlderBuildOffersAMissionOfTheCurrentSchema)
{
    const SymanticVersion first = Game::Model::Legacy::FirstCurrentVersion;
    if (first == SymanticVersion(2, 1, 3))
        GTEST_SKIP() << "The current schema began at 2.1.3, which is past mending; this holds the next one.";
    const auto state = std::make_shared<Corvane::Framework::CustomMissionState>();
    state->createdWithGameVersion = first.ToString();
    const Corvane::Framework::CustomMission mission(state);
    // The highest version below the first current one, with 999 as the largest minor or patch
    // number. For 2.1.3 this gives 2.1.2, for 2.2.0 it gives 2.1.999 and for 3.0.0 it gives
    // 2.999.999.
    const SymanticVersion justBefore = first.Patch() > 0
        ? SymanticVersion(first.Major(), first.Minor(), first.Patch() - 1)
        : first.Minor() > 0 ? SymanticVersion(first.Major(), first.Minor() - 1, 999)
                            : SymanticVersion(first.Major() - 1, 999, 999);
    // Without this check, a mission that is refused by every version would pass the next one.
    EXPECT_TRUE(mission.IsCompatibleWithVersion(first));
    EXPECT_FALSE(mission.IsCompatibleWithVersion(justBefore)) << qPrintable(first.ToString());
}

/// Missions as earlier builds stored them, each named by the version that wrote it. Players keep such files, and no
/// later build rewrites them, so a change of the schema must bring a stage that reads them as they were written: a key
/// that no stage knows any more is skipped, and its member takes its default without a word. Every member of them must
/// change what is read, since none holds its default; the file carries the two that the reader passes over on purpose
/// only as 0 and null.
TEST(OlderSchemas, EveryValueInAMissionThatAnEarlierBuildStoredIsRead)
{
    const auto passedOver = [](const FileMember& member) {
        return member.OfAnEntity()
            && QStringList{"Incident capacityIncident", "ProductionProcess fontAwesomeIcon"}.contains(
                member.entityClass + " " + member.name);
    };
    const QDir stored(SourcePath("tests/mission_data/stored"));
    const QStringList files = stored.entryList({"*.json"});
    // A wrong path gives an empty list, and the loop below would then pass without having read a
    // file.
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        // The name without its ".json" is the version, so 1.1.0.json is read as 1.1.0.
        const SymanticVersion version(file.chopped(5));
        const QString text = Corvane::Framework::Utilities::IO::ReadAllBytes(stored.filePath(file));
        MissionScene scene;
        ASSERT_NO_THROW(scene.service.LoadText(text, version));
        // The last argument picks the members to check, which is why the test for the two
        // exceptions is negated. Comparing with an empty list prints the names of the unread
        // members on failure.
        EXPECT_EQ(UnreadMembers(scene, Platform::ParseJson(text), version, std::not_fn(passedOver)), QStringList());
    }
}

TEST(OlderSchemas, ColoursAndProcessIdsComeFromTheGivenRandomness)
{
    const auto liftWith = [](std::uint32_t seed) {
        MissionScene scene;
        // The seed must be set before the mission is read, since the lift draws from this
        // generator for what the file does not store.
        scene.random = Platform::Random(seed);
        return scene.service.DeserializeData(Expanded(MissionOf({1, 1, 0})), {1, 1, 0}).ToText();
    };
    EXPECT_EQ(liftWith(1), liftWith(1));
    EXPECT_NE(liftWith(1), liftWith(2));
}

TEST(OlderSchemas, SomeLostEntitiesAreForgiven)
{
    QString fixture = MissionOf({1, 0, 0});
    // The function type loses its unit. At 1.0.0 the first unit of the mission, Ore, takes its
    // place; the same loss at 1.1.1 is an error, as the table of damages shows.
    fixture = With(fixture, R"("unit":@3,"group")", R"("unit":{"entity":{"id":#70}},"group")");
    fixture = With(fixture, R"("requiredTypes":[@7])", R"("requiredTypes":[{"entity":{"id":#71}}])");
    // The table of resources now belongs to a function that the mission does not hold. It must be
    // dropped without failing the load.
    fixture = With(fixture, R"({"values":[{"Key":@8,"Value":2.0}],"functionWrapper":@11})",
        R"({"functionWrapper":{"entity":{"id":#72}}})");

    const SerializeContainer mission = Lift(fixture, {1, 0, 0});

    EXPECT_EQ(mission.WrapperCollection().GetFirstEntityOfType<Function>().UnitInputs()[0].Unit().Name(), "Ore");
}

TEST(OlderSchemas, WhatFollowsTheMissionIsIgnored)
{
    const auto lift = [](const QString& text, SymanticVersion version) {
        MissionScene scene;
        // Both lifts need the same seed. Otherwise the drawn ids and colours would differ and the
        // texts could not be compared.
        scene.random = Platform::Random(1);
        return scene.service.DeserializeData(text, version).ToText();
    };
    for (const SymanticVersion version : Schemas) {
        const QString fixture = Expanded(MissionOf(version));
        for (const QString& rest : {QString("}"), QString(" word, {}"), QString(QChar(0xfeff))})
            EXPECT_EQ(lift(fixture + rest, version), lift(fixture, version))
                << version.ToString().toStdString() << rest.toStdString();
    }
}

TEST(OlderSchemas, ADamagedMissionFailsWithItsReason)
{
    // The version picks both the fixture and the schema that reads it. The reason is only a part
    // of the expected message.
    struct Damage {
        SymanticVersion version;
        QString before;
        QString after;
        QString reason;
    };
    // An entity written out in place, with an id that the collection does not hold. It parses
    // well, so the failure comes from the later search by id.
    const QString lost = R"({"entity":{"id":#70}})";
    // Some rows depend on how the lift calculates. The size 2147483647 is valid as stored and
    // overflows only when one is added to it, and 3.0E+09 is beyond 32 bits from the start. The
    // unit given twice needs two amounts, because with the single [4] the second unit would be
    // dropped before it could clash.
    const Damage damages[] = {
        {{0, 0, 16}, R"({"entitie":null})", "null", "Missing cell"},
        {{0, 0, 16}, R"({"entitie":null},{"entitie":{"id":#2)", R"({"entitie":{"id":#3)", "Two entities"},
        {{0, 0, 16}, R"("unit":@3)", R"("unit":@6)", "holds no Unit"},
        {{0, 0, 16}, R"("unit":@3)", R"("unit":{"entitie":null})", "Unit is empty"},
        {{0, 0, 16}, "Entities.Map", "Entities.Strategy", "names no kind"},
        {{0, 0, 16}, R"("mission")", R"("other")", "reference number"},
        {{1, 0, 0}, R"("unit":@3)", R"("unit":)" + lost, "no Unit with the id"},
        {{1, 0, 0}, R"("strategyTargetTwo":@9,)", "", "StrategyTarget is empty"},
        {{1, 0, 0}, R"("requiredTypes":[@7])", R"("requiredTypes":[null])", "FunctionType is empty"},
        {{1, 0, 0}, R"("amount":[5,6])", "", "\"amount\""},
        {{1, 1, 0}, "Entities.Resource,", "Entities.ProductionProcess,", "reference number"},
        {{1, 1, 0}, R"("crossPoint":@4)", R"("crossPoint":@5)", "stands where"},
        {{1, 1, 0}, R"({"Key":@8,"Value":0.5})", R"({"Key":)" + lost + R"(,"Value":0.5})", "no Resource with the id"},
        {{1, 1, 0}, R"({"Key":@8,"Value":2.0})", R"({"Key":@8,"Value":2.0},{"Key":{"entity":{"id":#8}},"Value":1})",
            "two amounts"},
        {{1, 1, 0}, R"("crossPointWrapper":@4}})",
            R"("crossPointWrapper":@4,"$id":"60"}},{"Key":{"q":5,"r":5},"Value":@60})", "on one tile"},
        {{1, 1, 0}, "positionCollection", "other", "positionCollection"},
        {{1, 1, 0}, "600.9", "3.0E+09", "out of range"},
        {{1, 1, 0}, "250.5", "NaN", "out of range"},
        {{1, 1, 1}, R"("size":9)", R"("size":2147483647)", "out of range"},
        {{1, 1, 1}, R"("unit":@3,"group")", R"("unit":)" + lost + R"(,"group")", "unit of a function type"},
        {{1, 1, 1}, R"("assigned":[],)", "", "\"assigned\""},
        {{2, 0, 0}, R"([@2,@3],"unitInputAmounts":[4])", R"([@2,@2],"unitInputAmounts":[4,4])", "a unit twice"},
        {{2, 0, 0}, R"({"functionWrapper":@12})", R"({"functionWrapper":)" + lost + "}", "no Function with the id"},
        {{2, 0, 0}, R"({"functionWrapper":@12})", "null", "contract of a build"},
        {{2, 0, 0}, "[@50,", "[null,", "Missing contract"},
        {{2, 0, 0}, R"("group":@5,"contractType")", R"("contractType")", "Group is empty"},
    };
    for (const auto& [version, before, after, reason] : damages) {
        const QString fixture = With(MissionOf(version), before, after);
        EXPECT_THAT(FailureOf([&] { return Lift(fixture, version); }), Mentions(reason)) << before.toStdString();
    }
}

TEST(OlderSchemas, MembersAreReadInTheOrderThatTheirSchemaGivesThem)
{
    struct Order {
        SymanticVersion version;
        QString entityClass;
        QStringList keys;
    };
    const Order orders[] = {
        {{0, 0, 16}, "Unit", {"name", "harborMoney", "fontAwesomeIcon", "amount"}},
        {{1, 0, 0}, "TransportationLink",
            {"name", "description", "buildCost", "maximumCapacity", "maintenancePerRound"}},
        {{1, 1, 1}, "Unit", {"name", "harborMoney", "fontAwesomeIcon", "amount"}},
        {{1, 1, 1}, "TransportationLink",
            {"name", "description", "costCorner", "costRemoveCorner", "maximumCapacity", "maintenanceCornerPerRound"}},
        {{2, 0, 0}, "Unit", {"name", "porfitPerUnit", "fontAwesomeIcon", "hasImpactOnEnvironment", "amount"}},
        {{2, 0, 0}, "Function", {"name", "description", "tileSize", "fontAwesomeIcon", "preparationCost"}},
    };
    const QStringList texts{"name", "description", "fontAwesomeIcon"};
    for (const auto& [version, entityClass, keys] : orders) {
        SCOPED_TRACE((version.ToString() + " " + entityClass).toStdString());
        // Every member has the wrong kind, and the file lists them backwards.
        QStringList members;
        // Prepending turns the list round, so an order that merely followed the file would come
        // out backwards. Members that hold text get a number, and the others get a text.
        for (const QString& key : keys)
            members.prepend(QString(R"("%1":%2)").arg(key, texts.contains(key) ? "1" : R"("")"));
        const std::vector<StoredEntity> entity{{entityClass, 2, members.join(',')}};
        const QString fixture =
            "{" + (version < SymanticVersion(1, 0, 0) ? UntypedCells(entity) : TypedCells(entity)) + "}";

        const QString failure = FailureOf([&] { return Lift(fixture, version); });
        QStringList reported;
        // The raw string needs the delimiter "re" because the pattern itself contains a
        // parenthesis followed by a quote, which would end a plain one.
        for (const auto& match : QRegularExpression(R"re( in "(\w+)")re").globalMatch(failure))
            reported.append(match.captured(1));
        // One failure has to name all the faulty members. A reader that stopped at the first would
        // report a single key.
        EXPECT_EQ(reported, keys);
    }
}

TEST(OlderSchemas, ACellFromTheCollectionIsTheOneThatEveryReferenceSees)
{
    using Old = v2_0_0::Schema;
    const auto mission = Old::Read(Expanded(MissionWithProcesses()));
    const auto& entities = mission.Entities();
    const auto& process = entities.GetFirstEntityOfType<Old::ProductionProcess>();
    // This is a copy, so the cell learns of the changes only through ReplaceEntity.
    Old::Unit ore = entities.GetFirstEntityOfType<Old::Unit>();
    const auto cell = entities.GetEntityWrapper(ore);
    // Function 12 counts once, though it is reached twice, and the lost function 70 does not
    // count.
    EXPECT_EQ(entities.GetEntities().size(), 9u);

    ore.amount->push_back(70);
    cell->ReplaceEntity(ore);
    // The id exists in the mission but belongs to a process. Both calls below must fail, as a cell
    // keeps its id and the search goes by class as well as id.
    ore.id = process.id;

    // The process reaches Ore through its own reference and still sees the new value. The amounts
    // are now [5,6,70], and GetAmount counts from one.
    EXPECT_EQ(process.unitInputs->front()->GetAmount(3), 70);
    EXPECT_THAT(FailureOf([&] { cell->ReplaceEntity(ore); }), Mentions("Entity id not the same!"));
    EXPECT_THAT(FailureOf([&] { return entities.GetEntityWrapper(ore); }), Mentions("no Unit with the id"));
}

TEST(OlderSchemas, TheOldestCellTakesAnyEntityOfItsOwnClass)
{
    using Old = v0_0_16::Schema;
    const auto mission = Old::Read(Expanded(MissionOf({0, 0, 16})));
    const auto& cells = *mission.Entities().entitieWrappers;
    v0_0_16::EntitieWrapper& empty = *cells[0];
    v0_0_16::EntitieWrapper& ore = *cells[1];
    v0_0_16::EntitieWrapper& oil = *cells[2];
    v0_0_16::EntitieWrapper& map = *cells[3];

    // Unlike the later cells, this one accepts an entity with another id, as long as the class is
    // the same. The incident refers to the cell of Oil and therefore finds Ore from now on.
    oil.ReplaceEntitie(ore.entitie);

    EXPECT_EQ(mission.Entities().GetEntitiesOfType<Old::Incident>()[0]->unit->id, ore.Id());
    EXPECT_THAT(FailureOf([&] { ore.ReplaceEntitie(map.entitie); }), Mentions("Type is not the same"));
    // An empty cell gives null, while a cell that holds another class throws.
    EXPECT_EQ(empty.GetEntitie<Old::Unit>(), nullptr);
    EXPECT_THROW(map.GetEntitie<Old::Unit>(), Platform::Error);
}

TEST(OlderSchemas, ALongChainOfFunctionsEndsWithoutExhaustingTheStack)
{
    // The links stand side by side in one list, and each refers to the one before it. So the text
    // stays shallow, while the objects form a chain of 29,900 functions. Anything that walked or
    // released it by recursion would need a stack frame or more for each link. The numbers start
    // at 100 to keep clear of the $ids in the fixture.
    QString chain = R"({"entity":{"id":#70,"group":@4},"$id":"100"},)";
    for (int link = 101; link < 30'000; ++link)
        chain += QString(R"({"entity":{"requiredFunctions":[@%1],"group":@4},"$id":"%2"},)").arg(link - 1).arg(link);

    const QString fixture =
        With(MissionWithProcesses(), R"("requiredFunctions":[)", R"("requiredFunctions":[)" + chain);

    EXPECT_EQ(Lift(fixture, {2, 0, 0}).WrapperCollection().GetEntitiesOfType<Function>().size(), 2u);
}

} // namespace
