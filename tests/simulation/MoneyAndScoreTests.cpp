/*
 * Checks the ledger of the budget, the three indicators with the score they add up to, and how
 * amounts are written and coloured. Builds earn production revenue and rent, the budget books
 * these per round, and the indicators read production, revenue and the units that affect the
 * environment. The order matters: preparation costs change the current budget at once, while
 * revenue and rent join it when the round ends. The `KPIHelper` tests need no mission.
 */
#include "simulation/PortTest.h"

#include <QScopeGuard>

namespace Testing {
namespace {

using enum RoundBudget::TypeOfTranfer;
using enum KPIHelper::KPI;
using Ledger = PortTest;
constexpr Money MostMoney = std::numeric_limits<Money>::max();

TEST_F(Ledger, CostsCountAtOnceAndProductionRevenueWhenItsRoundHasEnded)
{
    mission.AddBuild(AddProducer({{AddUnit(50, {.profitPerUnit = 1}), 50}}, {}), {{0, 0}});
    mission.AddBuild(mission.AddFunction({.group = nature, .rentPerRound = 7}), {{2, 0}});
    const auto office = AddFunction({.preparationCost = 200, .rentPerRound = 10});
    port.BeginPlay(mission);
    std::vector<Money> announced;
    listening += budget.BudgetChangedEvent.Subscribe([&](Money amount) { announced.push_back(amount); });
    const auto before = budget.BudgetPerRound();

    ASSERT_TRUE(port.Build(office->Entity(), {{1, 0}}));
    // Only the 200 for the office has gone. The production revenue of 50 is already known for the
    // round, but is not yet part of the budget.
    EXPECT_EQ(budget.CurrentBudget(), 800);
    EXPECT_EQ(budget.GetRevenue(1), 50);

    round.GoToNextRound();
    // Building announces the recalculated revenue of 50 and then the cost of 200. Ending the round
    // announces 60, the revenue of 50 with the office's rent of 10, and then the 50 expected in
    // round 2. The rent of 7 appears in none of these sums. Round 2 starts with 1000 - 200 + 60 =
    // 860.
    EXPECT_THAT(announced, ElementsAre(50, -200, 60, 50));
    EXPECT_EQ(budget.GetRevenue(1), 60);
    EXPECT_EQ(budget.GetStartOfRoundBudget(1), 1000);
    EXPECT_EQ(budget.GetStartOfRoundBudget(2), 860);
    EXPECT_EQ(budget.GetBudget(9), 860);
    EXPECT_EQ(budget.GetRevenueOfType(StartBudget, 0), 0);
    EXPECT_EQ(before[1].GetTotalRevenue(), 0);
}

TEST_F(Ledger, RefusesRoundsThatAreNotOpenAndStaysAsItWas)
{
    mission.AddBuild(AddFunction({.rentPerRound = 10}), {{0, 0}});
    port.BeginPlay(mission);
    round.GoToNextRound();

    // Round 2 is open now: round 1 can't be ended again, and round 3 has not begun. The budget of
    // 1010, the start and one rent, shows that the refused calls booked nothing.
    EXPECT_THROW(budget.GoToNextRound(1), Platform::Error);
    EXPECT_THROW(budget.GoToNextRound(3), Platform::Error);
    EXPECT_THROW(budget.SetProductionRevenue(3), Platform::Error);
    EXPECT_THROW(budget.GetRevenue(3), Platform::Error);
    EXPECT_EQ(budget.CurrentBudget(), 1010);
    EXPECT_EQ(FailureOf([] { RoundBudget::BudgetTransfer(FunctionRent, 1).SetAmount(2); }), "NOPE!");
}

TEST_F(Ledger, SumsSaturate)
{
    // One step already earns more than `Money` can hold. The sum has to stop at the largest value,
    // and adding the rent and the starting budget must not wrap it round to a negative one.
    const auto gold = AddUnit(MostMoney, {.profitPerUnit = MostMoney});
    mission.AddBuild(AddProducer({{gold, 1000}}, {}, {.rentPerRound = 1}), {{0, 0}});
    port.BeginPlay(mission);
    round.GoToNextRound();
    EXPECT_EQ(budget.GetRevenue(1), MostMoney);
    EXPECT_EQ(budget.CurrentBudget(), MostMoney);

    budget.AddBudget(FunctionRemove, -MostMoney);
    // The smallest value lies one below `-MostMoney`, so it takes a second booking to reach it.
    budget.AddBudget(FunctionRemove, -MostMoney);
    EXPECT_EQ(budget.GetRevenueOfType(FunctionRemove, 2), std::numeric_limits<Money>::min());
}

struct Indicators : PortTest {
    KeyPerformanceIndicators& indicators = port.Get<KeyPerformanceIndicators>();
};

TEST_F(Indicators, AddUpToTheScoreAndCarryOnIntoRoundsThatWereNotCalculated)
{
    AddUnit(30, {.hasImpactOnEnvironment = true, .maxOutput = 120});
    AddUnit(0, {.hasImpactOnEnvironment = true, .maxOutput = 0});
    mission.AddBuild(
        AddProducer({{AddUnit(80, {.profitPerUnit = 0}), 100}, {AddUnit(100, {.profitPerUnit = 25}), 50}}, {}),
        {{0, 0}});
    port.BeginPlay(mission);

    // The supply of 80 stops the run at 80 percent. It has then taken 40 of the second unit, which
    // earns 1000 of the target of 2000.
    EXPECT_EQ(indicators.GetAmount(People, 1), 80);
    EXPECT_EQ(indicators.GetAmount(Profit, 1), 50);
    // Using 30 of 120 gives 75, and 0 of 0 gives 100, which averages 87.5. Round 5 was not
    // calculated and takes over the last known value.
    EXPECT_EQ(indicators.GetAmount(Planet, 5), 87.5);
    EXPECT_EQ(indicators.GetAmount(Planet, 0), 0);
    EXPECT_EQ(indicators.GetAmount(Planet, -1), 0);
    EXPECT_EQ(indicators.GetAmount(KPIHelper::KPI(3), 1), 0);
    // The indicators count 50 points for each percent: (80 + 50 + 87.5) * 50 = 10875.
    EXPECT_EQ(port.Get<Score>().Amount(), 10875);
}

TEST_F(Indicators, StayBetween0And100AlsoWhenMeasuredAgainstNothing)
{
    const struct {
        Money revenue, target;
        double profit;
    } cases[] = {{4000, 2000, 100}, {-5, 2000, 0}, {5, 0, 100}, {-5, 0, 0}, {0, 0, 0}};
    for (const auto& [revenue, target, profit] : cases) {
        port.BeginPlay(MissionBuilder({.size = 1, .amountDays = 1, .revenueTarget = target}));
        budget.AddBudget(ProductionRevenue, revenue);
        // The revenue is booked after play began, so the indicators have to be calculated again to
        // see it.
        indicators.Calculate(1);
        EXPECT_EQ(indicators.GetAmount(Profit, 1), profit) << revenue << " of " << target;
    }

    for (const int left : {1, -1}) { // Infinite, and then infinite both ways.
        // The mission keeps the first unit, so the second time both infinities meet in one sum,
        // which is not a number. That has to become 0 too, and must not spoil the score.
        AddUnit(left, {.hasImpactOnEnvironment = true, .maxOutput = 0});
        port.BeginPlay(mission);
        EXPECT_EQ(indicators.GetAmount(Planet, 1), 0);
        EXPECT_EQ(port.Get<Score>().Amount(), 0);
    }
}

TEST(KPIHelper, WritesMoneyAndTrends)
{
    // Money reads the same whatever a scene or the system made the default number format.
    const QScopeGuard restore([before = QLocale()] { QLocale::setDefault(before); });
    for (const QLocale& locale : {QLocale("de_DE"), QLocale::c(), QLocale("en_US"), QLocale("fr_FR")}) {
        SCOPED_TRACE(locale.name().toStdString());
        QLocale::setDefault(locale);
        EXPECT_EQ(KPIHelper::FormatMoney(1234567), "€1.234.567,-");
        EXPECT_EQ(KPIHelper::FormatMoney(-2500), "€-2.500,-");
        EXPECT_EQ(KPIHelper::FormatMoney(0), "€0,-");
    }

    // A loss this small still gets the green of a gain and one sign.
    EXPECT_EQ(KPIHelper::Format(-0.4, Profit), "<#8AC349>\uF153</color>");
    EXPECT_EQ(KPIHelper::Format(-7, People), "<#F44336>\uF0C0\uF0C0\uF0C0</color>");
    EXPECT_EQ(KPIHelper::Format(2.9, Planet), "<#8AC349>\uF06C\uF06C</color>");
}

TEST(KPIHelper, ColoursRunFromRedThroughYellowToGreen)
{
    const auto colorOf = [](double amount) { return KPIHelper::GetKPIColor(amount, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}); };
    EXPECT_EQ(colorOf(-10), Platform::Color({1, 0, 0, 1}));
    EXPECT_EQ(colorOf(25), Platform::Color({1, 0.5, 0, 1}));
    EXPECT_EQ(colorOf(50), Platform::Color({1, 1, 0, 1}));
    EXPECT_EQ(colorOf(75), Platform::Color({0.5, 1, 0, 1}));
    EXPECT_EQ(colorOf(150), Platform::Color({0, 1, 0, 1}));
    EXPECT_EQ(KPIHelper::Normalize(3, 2, 6), 0.25f);
    // An empty range has no width to divide by, and gives the middle.
    EXPECT_EQ(KPIHelper::Normalize(3, 2, 2), 0.5f);
}

} // namespace
} // namespace Testing
