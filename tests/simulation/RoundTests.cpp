/*
 * Plays short missions on a headless port and checks the order of a round's events, the objective
 * that gets the score, and the moment when score and revenue are recalculated. Listeners write
 * what they see into a list of texts, so that the order and the state at each event are compared
 * in one go. The test with objectives also needs a player's game, which is launched, logged in and
 * loaded with the mission before the port begins.
 */
#include "simulation/PortTest.h"
#include "support/HeadlessPort.h"
#include "support/PlayersFixture.h"
#include "support/Testing.h"

namespace Testing {
namespace {

using Game::Model::Round;
using Game::Model::Score;
using RoundCalculation = PortTest;

/// Three rounds that score 4,500, 4,000 and 3,500, for the smoke that they leave.
MissionBuilder SmokyPort()
{
    MissionBuilder mission;
    // Ten units more cost 500 points: 10 leave 4,500, 20 leave 4,000 and 30 leave 3,500.
    mission.AddUnit({.hasImpactOnEnvironment = true, .maxOutput = 100, .amount = {10, 20, 30}});
    return mission;
}

TEST(Rounds, EndBeforeTheNextBeginsAndTheLastOnlyEnds)
{
    HeadlessPort port;
    port.BeginPlay(SmokyPort());
    Round& round = port.Get<Round>();
    QStringList heard;
    Platform::EventHandles listening;
    const auto noting = [&](const char* name) {
        return
            [&, name] { heard << QString("%1 %2 %3").arg(name).arg(round.Current()).arg(port.Get<Score>().Amount()); };
    };
    // Subscribed in the reverse of the expected order, so that the order heard comes from the
    // round and not from who listened first.
    listening += round.AfterNextRoundEvent.Subscribe(noting("after"));
    listening += round.OnNextRoundEvent.Subscribe(noting("next"));
    listening += round.BeforeRoundEndedEvent.Subscribe(noting("end"));

    for (int i = 0; i < 3; ++i)
        round.GoToNextRound();
    // While a round ends, its own number and score still hold; "next" and "after" already see the
    // new ones. The third step moves Current to 4, one past the last round.
    EXPECT_THAT(heard,
        ElementsAre(
            "end 1 4500", "next 2 4000", "after 2 4000", "end 2 4000", "next 3 3500", "after 3 3500", "end 3 3500"));
    EXPECT_EQ(round.Current(), 4);
}

TEST(Rounds, HandTheScoreToTheObjectiveThatRunsLast)
{
    const struct {
        int objectives;
        std::vector<int> running; ///< The number of the objective in each round.
    } cases[] = {{1, {1, 1, 1}}, {3, {1, 2, 3}}, {2, {1, 2, 2}}, {0, {}}};

    PlayersFixture players;
    players.Launch();
    players.LogInAsDemo();
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.objectives);
        const auto mission = players.LoadMission(players.AddMission(expected.objectives));
        HeadlessPort port(&players.Game());
        EXPECT_FALSE(mission->HasStarted()) << "Not before the scene stands.";
        port.BeginPlay(SmokyPort());
        EXPECT_TRUE(mission->IsRunning());

        Round& round = port.Get<Round>();
        std::vector<int> running;
        for (; round.Current() <= round.MaxRound(); round.GoToNextRound()) {
            if (const auto& objective = round.CurrentObjective()) {
                running.push_back(objective->Number());
                EXPECT_EQ(objective->Score(), port.Get<Score>().Amount());
            }
        }
        EXPECT_EQ(running, expected.running);

        if (round.CurrentObjective())
            round.CurrentObjective()->Complete();
        mission->Complete();
        // With three objectives the rounds show 4,500, 4,000 and 3,500, yet 3,500 is expected here
        // and not their sum of 12,000.
        EXPECT_EQ(mission->AccumulatedObjectiveScore(), running.empty() ? 0 : 3500);
    }
}

TEST_F(RoundCalculation, WaitsUntilABuildIsNoLongerBeingEdited)
{
    const BuildPtr mill = mission.AddBuild(AddProducer({{AddUnit(100, {.profitPerUnit = 1}), 100}}, {}), {{0, 0}});
    port.BeginPlay(mission);
    Listen(port.Get<Score>().OnScoreChangeEvent, "scored");

    // A recalculation now would leave the build out.
    mill->SetIsBuilding(true);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(budget.GetRevenue(1), 100);

    // The end of the editing brings the one recalculation; until then the revenue of 100 from
    // before stands.
    mill->SetIsBuilding(false);
    EXPECT_THAT(heard, ElementsAre("scored"));
    EXPECT_EQ(budget.GetRevenue(1), 100);
}

} // namespace
} // namespace Testing
