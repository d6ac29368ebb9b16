/*
 * Checks how builds take units from the market, what they produce and earn, and what the
 * collection answers about past, current and coming rounds. A test adds units and builds to
 * `mission`, begins play, which calculates round 1, and then questions `production`. Many expected
 * figures follow from one rule: a full run is split into steps of a hundredth of the listed
 * amounts, and a step that the market can't supply in full is not taken. Doubles are compared
 * exactly, so the order of additions inside the calculation matters to these tests.
 */
#include "simulation/PortTest.h"

namespace Testing {
namespace {

struct Market : PortTest {
    // Asks about round 1, also when the test has moved on to a later round.
    double ValueOf(const BuildPtr& build) { return production.GetProductionValue(*build, 1); }

    UnitProcessorCollection& production = port.Get<UnitProcessorCollection>();
};

TEST_F(Market, RunsStepWithoutToleranceAndEarnOnWhatTheyTake)
{
    // A need of 250 takes 2.5 a step, so a supply of 100 lasts for 40 steps. A need of 30 takes
    // 0.3 a step, and after 99 steps rounding has left slightly less than 0.3, so the last step
    // fails. A need of 10 ends just under 10 units, and a revenue just under 1000 is cut off to
    // 999. Adding a tolerance or multiplying instead of summing would change these figures.
    const struct {
        int need, supply;
        double value, taken, left;
        Money revenue;
    } cases[] = {
        {250, 100, 40, 100, 0, 10000},
        {30, 30, 99, 29.70000000000005, 0.29999999999995147, 2970},
        {10, 100, 100, 9.99999999999998, 90.00000000000057, 999},
        {50, 0, 0, 0, 0, 0},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.need);
        const auto unit = AddUnit(expected.supply, {.profitPerUnit = 100});
        // The mission keeps the builds of earlier cases, so each case has its own unit, and the
        // need doubles as a column to give each build its own hex.
        const BuildPtr build = mission.AddBuild(AddProducer({{unit, expected.need}}, {}), {{expected.need, 0}});
        port.BeginPlay(mission);

        EXPECT_EQ(ValueOf(build), expected.value);
        EXPECT_EQ(production.GetCapacity(unit->Entity(), 1), expected.taken);
        EXPECT_EQ(production.GetCalculatedMarketOutput(unit->Entity(), 1), expected.left);
        EXPECT_EQ(production.GetProductionRevenue(*build, 1), expected.revenue);
        EXPECT_EQ(production.GetInputCapacity(*build, 1).size(), expected.value > 0 ? 1u : 0u);
    }
}

TEST_F(Market, TheRevenueOfARoundIsCutOffOnceAndNotForEachRun)
{
    const auto consumer = AddProducer({{AddUnit(100, {.profitPerUnit = 100}), 10}}, {});
    mission.AddBuild(consumer, {{0, 0}});
    mission.AddBuild(consumer, {{1, 0}});
    port.BeginPlay(mission);

    // Both runs earn just under 1000. Cutting off their sum gives 1999, while cutting off each run
    // first would give 1998.
    EXPECT_EQ(production.GetProductionRevenue(1), 1999);
}

TEST_F(Market, WhatIsScarceGoesToTheLeastAdvancedAndThenToTheFirstInTheList)
{
    const auto ore = AddUnit(4);
    const BuildPtr first = mission.AddBuild(AddProducer({{ore, 100}}, {}), {{0, 0}});
    const BuildPtr second = mission.AddBuild(AddProducer({{ore, 100}}, {}), {{2, 0}});
    const BuildPtr longer = mission.AddBuild(AddProducer({{ore, 100}}, {}, {.preferredNeighbors = {heavy}}), {{3, 0}});
    const auto coal = AddUnit(3);
    const BuildPtr early = mission.AddBuild(AddProducer({{coal, 100}}, {}), {{-2, 0}});
    const BuildPtr late = mission.AddBuild(AddProducer({{coal, 100}}, {}), {{-3, 0}});
    port.BeginPlay(mission);

    // A step takes one ore. The first three go to the three builds in turn, and the fourth to
    // `longer`, which is then the least advanced: its run has 110 steps, and 1/110 is less than
    // 1/100. The three pieces of coal show the tie: `early` and `late` stand equal after one step,
    // so the third piece goes to the one listed first.
    EXPECT_EQ(ValueOf(first), 1);
    EXPECT_EQ(ValueOf(second), 1);
    EXPECT_EQ(ValueOf(longer), 2.0 / 110 * 100);
    EXPECT_EQ(ValueOf(early), 2);
    EXPECT_EQ(ValueOf(late), 1);
}

TEST_F(Market, AChainListedBackwardsLosesAPassALinkUnlessALongerRunAddsPassesEvenWhenLocked)
{
    const auto ore = AddUnit(100), steel = AddUnit(0), ships = AddUnit(0), coal = AddUnit(500);
    // The consumer is listed before its supplier, so it asks for ships that `middle` has yet to
    // make in that pass. That costs it a step it can't make up before the passes run out.
    const BuildPtr last = mission.AddBuild(AddProducer({{ships, 100}}, {}), {{0, 0}});
    const BuildPtr middle = mission.AddBuild(AddProducer({{steel, 100}}, {{ships, 100}}), {{1, 0}});
    mission.AddBuild(AddProducer({{ore, 100}}, {{steel, 100}}), {{2, 0}});
    const auto longer = AddProducer({{coal, 100}}, {}, {.preferredNeighbors = {heavy}});
    port.BeginPlay(mission);
    EXPECT_EQ(ValueOf(middle), 100);
    EXPECT_EQ(ValueOf(last), 99);

    ASSERT_TRUE(port.Build(longer->Entity(), {{3, 0}}));
    // The new build is locked and produces nothing in this round, but its run of 110 steps
    // lengthens the calculation for the others, which gives `last` the pass it lacked.
    EXPECT_EQ(ValueOf(last), 100);
    EXPECT_EQ(ValueOf(builds.GetBuild(longer->Entity())), 0);
    // The locked build is left out of the average. Counting its 0 would give 300 / 4 = 75.
    EXPECT_EQ(production.GetAverageProductionValue(1), 100);
    EXPECT_EQ(production.GetMaxCapacity(coal->Entity(), 1), 110);
    EXPECT_EQ(production.GetMaxCapacityOnActiveBuilds(coal->Entity(), 1), 0);

    round.GoToNextRound();
    EXPECT_EQ(production.GetCapacity(coal->Entity(), 2), 110);
    EXPECT_EQ(production.GetMaxCapacityOnActiveBuilds(coal->Entity(), 2), 110);
}

TEST_F(Market, AUnitNamedInSeveralRowsIsTakenNoFurtherThanTheMarketHoldsAndSummedInOneEntry)
{
    // Rows of the same unit are judged by their sum. Twice 500 takes 10 a step, so 605 lasts for
    // 60 steps, and the 5 left over are not taken although they would cover one row. With 100 and
    // -50 a step takes a net 0.5: the sixth step finds 0.5 left and still runs, though the row of
    // 100 alone would ask for 1.
    const struct {
        std::vector<std::int64_t> rows;
        int supply;
        double value, taken, left;
        Money revenue;
    } cases[] = {
        {{500, 500}, 605, 60, 600, 5, 600},
        {{100, 100}, 3, 1, 2, 1, 2},
        {{100}, 3, 3, 3, 0, 3},
        // What a row gives back counts in the same sum, whichever row comes first.
        {{100, -50}, 3, 6, 3, 0, 3},
        {{-50, 100}, 3, 6, 3, 0, 3},
        {{100, 100}, 0, 0, 0, 0, 0},
    };
    // Gives each case a free hex, since the mission keeps the earlier builds.
    int hex = 0;
    for (const auto& expected : cases) {
        SCOPED_TRACE(testing::PrintToString(expected.rows) + " of " + std::to_string(expected.supply));
        const auto coal = AddUnit(expected.supply, {.profitPerUnit = 1});
        Amounts rows;
        for (const std::int64_t row : expected.rows)
            rows.push_back({coal, row});
        const BuildPtr build = mission.AddBuild(AddProducer(rows, {}), {{hex++, 0}});
        port.BeginPlay(mission);

        EXPECT_EQ(ValueOf(build), expected.value);
        EXPECT_EQ(production.GetCalculatedMarketOutput(coal->Entity(), 1), expected.left);
        EXPECT_EQ(production.GetProductionRevenue(*build, 1), expected.revenue);
        EXPECT_EQ(production.GetCapacity(coal->Entity(), 1), expected.taken);
        EXPECT_THAT(production.GetInputCapacity(*build, 1), testing::SizeIs(expected.value > 0 ? 1 : 0));
    }
}

TEST_F(Market, IncidentsStayHiddenUntilTheirRoundAndOutsideTheRoundsThereIsNothing)
{
    const auto ore = AddUnit(100);
    mission.AddIncident({.round = 2, .unit = ore, .demandIncident = -30});
    mission.AddIncident({.round = 2, .unit = ore, .demandIncident = 5});
    port.BeginPlay(mission);
    // During round 1 the question about round 2 is answered without its incidents. Once round 2
    // has begun, -30 and 5 add up to -25, and 100 becomes 75. Rounds 0 and 4 lie outside the
    // mission's three and give 0.
    EXPECT_EQ(production.GetMarketInputs(ore->Entity(), 2), 100);
    EXPECT_EQ(production.GetIncidentDemand(ore->Entity(), 2), 0);
    EXPECT_EQ(production.GetMarketInputs(ore->Entity(), 0), 0);
    EXPECT_EQ(production.GetMarketInputs(ore->Entity(), 4), 0);

    round.GoToNextRound();
    EXPECT_EQ(production.GetMarketInputs(ore->Entity(), 2), 75);
    EXPECT_EQ(production.GetIncidentDemand(ore->Entity(), 2), -25);
    EXPECT_EQ(production.GetCalculatedMarketOutput(ore->Entity(), 2), 75);
}

TEST_F(Market, ComingRoundsAnswerLikeTheCurrentOneAndPastRoundsKeepTheirRuns)
{
    const auto steel = AddUnit(0);
    const BuildPtr mill = mission.AddBuild(AddProducer({}, {{steel, 50}}), {{0, 0}});
    port.BeginPlay(mission);
    // A coming round lists what the present builds would put out, but its production value stays 0
    // because it has not been run.
    EXPECT_EQ(production.GetOutputs(steel->Entity(), 3), 50);
    EXPECT_EQ(production.GetOutputCapacity(*mill, 3).size(), 1u);
    EXPECT_EQ(production.GetProductionValue(*mill, 3), 0);

    round.GoToNextRound();
    ASSERT_TRUE(port.Demolish({0, 0}));
    // The demolition empties the current and the coming round, while round 1 keeps the 50 it
    // produced.
    EXPECT_EQ(production.GetOutputs(steel->Entity(), 3), 0);
    EXPECT_THAT(production.GetOutputs(*mill, 2), IsEmpty());
    EXPECT_EQ(production.GetOutputs(steel->Entity(), 1), 50);
}

TEST_F(Market, TheFiguresOfAllUnitsAreWhatTheQuestionsAboutEachAnswer)
{
    const auto ore = AddUnit(40), steel = AddUnit(0), idle = AddUnit(7);
    mission.AddIncident({.round = 1, .unit = ore, .demandIncident = 20});
    mission.AddBuild(AddProducer({{ore, 100}}, {{steel, 50}}), {{0, 0}});
    mission.AddBuild(AddProducer({{steel, 10}, {ore, 5}}, {}), {{2, 0}});
    const auto late = AddProducer({{idle, 5}, {ore, 1}}, {{steel, 2}});
    port.BeginPlay(mission);
    ASSERT_TRUE(port.Build(late->Entity(), {{3, 0}})) << "built in the round, and so locked in it";

    const auto expectSameFigures = [&] {
        // Rounds 0 and 4 lie outside the mission, and have to agree as well.
        for (const int asked : {0, 1, 2, 3, 4}) {
            SCOPED_TRACE(asked);
            std::vector<std::tuple<Guid, double, double, double>> each;
            for (const auto& unit : {ore, steel, idle}) {
                const Entities::Unit& entity = unit->Entity();
                each.emplace_back(entity.Id(), production.GetMarketInputs(entity, asked),
                    production.GetOutputs(entity, asked), production.GetMaxCapacityOnActiveBuilds(entity, asked));
            }
            std::vector<std::tuple<Guid, double, double, double>> all;
            for (const auto& figures : production.GetUnitFigures(asked))
                all.emplace_back(
                    figures.unit->Id(), figures.marketInputs, figures.outputs, figures.maxCapacityOnActiveBuilds);
            // Comparing whole lists also fixes the order: the figures come in the order in which
            // the units were added.
            EXPECT_EQ(all, each);
        }
    };
    expectSameFigures();
    // Index 2 is `idle`, which only the late build uses, so this figure shows whether a locked
    // build is counted.
    EXPECT_EQ(production.GetUnitFigures(1)[2].maxCapacityOnActiveBuilds, 0) << "the locked build takes nothing yet";
    round.GoToNextRound();
    SCOPED_TRACE("the late build unlocked");
    expectSameFigures();
    EXPECT_GT(production.GetUnitFigures(2)[2].maxCapacityOnActiveBuilds, 0);
    EXPECT_GT(production.GetUnitFigures(4)[1].outputs, 0) << "a coming round answers like the current one";
}

TEST_F(Market, FailsOnAUnitThatIsNotTheMissionsOrADemandListThatIsTooShort)
{
    // Made without the mission, so it has no supply there. Beginning play has to fail with its
    // name in the message.
    const auto stray = Entities::MakeCell(Entities::Unit({.id = NumberedId(99), .name = "Stray"}));
    mission.AddBuild(AddProducer({{stray, 1}}, {}), {{0, 0}});
    EXPECT_THAT(FailureOf([&] { port.BeginPlay(mission); }), Mentions("Stray"));

    // One amount covers round 1 only, so calculating round 2 has to be refused. The mission is
    // installed without beginning play, and `Calculate` is called directly.
    mission.AddUnit({.amount = {5}});
    mission.InstallInto(port.Get<MissionDataService>());
    EXPECT_EQ(FailureOf([&] { production.Calculate(2); }), "Round can't be bigger then 1");
}

} // namespace
} // namespace Testing
