/*
 * Plays whole games from lines of text and compares every round with figures worked out by hand,
 * first inside the process and then through the `mission_check` program. The fixture makes one
 * small production chain and turns the names in the moves into the ids that a replay expects. The
 * last test plays at random instead: it makes moves that may be refused, keeps its own balance
 * from the accepted ones, and compares that with the game's after each pair of moves.
 */
#include "simulation/PortTest.h"
#include "support/Replay.h"
#include "support/TestFolders.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace Testing {
namespace {

/// A mill turns ore into steel and smoke, and a yard next to it uses the steel. In round 3 half the ore fails to come.
/// All steps are exact in binary, so the results can be worked out by hand.
struct Replays : PortTest {
    Replays() { mission.AddIncident({.round = 3, .unit = ore, .demandIncident = -50}); }

    static QString IdOf(const Cell<Entities::Function>& function) { return Platform::ToString(function->Id()); }

    // Takes the text by value, because `replace` changes the string it is called on.
    QString Spelt(QString moves) const
    {
        return moves.replace("MILL", IdOf(mill)).replace("YARD", IdOf(yard)).replace("DUNES", IdOf(dunes));
    }

    /// The refused lines, a row for each round and the final score, without their names.
    QString Play(const QString& moves)
    {
        // Sends the mission through its text form, so a replay depends on what can be written and
        // loaded again.
        port.Get<MissionDataService>().LoadText(mission.Text(), CurrentSchema);
        port.BeginPlay();
        return Platform::PrintJson(Replay(port, Spelt(moves))).remove(QRegularExpression("\"\\w+\":"));
    }

    // The units have to be declared before the functions: members are initialised in this order,
    // and the mill and the yard use them.
    Cell<Entities::Unit> ore = AddUnit(100, {.profitPerUnit = 2});
    Cell<Entities::Unit> steel = AddUnit(0, {.profitPerUnit = 10});
    Cell<Entities::Unit> smoke = AddUnit(0, {.hasImpactOnEnvironment = true, .maxOutput = 200});
    Cell<Entities::Function> mill = AddProducer({{ore, 100}}, {{steel, 50}, {smoke, 50}},
        {.tileSize = 2, .preparationCost = 300, .costToRemove = 40, .rentPerRound = 10});
    Cell<Entities::Function> yard = AddProducer({{steel, 50}}, {},
        {.group = trade,
            .contractType = ContractTypes::Once,
            .preparationCost = 200,
            .costToRemove = 2000,
            .rentPerRound = 5,
            .requiredNeighbors = {heavy}});
};

// A row: round, production revenue, preparation, removal, rent, balance, People, Profit, Planet, score.

TEST_F(Replays, AChainProducesFromTheRoundAfterItWasBuiltUntilAnIncidentHalvesIt)
{
    // Empty lines count, so the refused lines are 1, where the yard has no mill beside it yet, and
    // 8 and 9, after the last round. Round 2 earns 100 ore * 2 + 50 steel * 10 = 700, and round 3
    // half of that. The score in a row is taken before the rent: (100 + 35 + 75) * 50 = 10500. The
    // final score includes it: 155.75 * 50 is cut off to 7787.
    EXPECT_EQ(Play("build YARD 2,0\n build  MILL 0,0 1,0\r\n\nbuild YARD 2,0\nnext\nnext\nnext\nnext\ndemolish 0,0"),
        "{[1,8,9],["
        "{1,0,-500,0,15,515,0.0,0.75,100.0,5000},"
        "{2,700,0,0,15,1230,100.0,35.75,75.0,10500},"
        "{3,350,0,0,15,1595,50.0,18.25,87.5,7750}],7787}");
}

TEST_F(Replays, TwoMillsShareAShortage)
{
    // Builds that the mission brings along work from round 1, unlike those built during play.
    mission.AddBuild(mill, {{0, 0}, {1, 0}});
    mission.AddBuild(mill, {{-1, 0}, {-2, 0}});
    // Each mill gets 50 of the 100 ore and so runs at half. The final score is null because only
    // one of the three rounds was played.
    EXPECT_EQ(Play("next\n"), "{[],[{1,200,0,0,20,1220,50.0,11.0,75.0,6750}],null}");
}

TEST_F(Replays, ADemolitionLocksWhatDependsOnItUntilTheRoundAfterItIsRebuilt)
{
    mission.AddBuild(mill, {{0, 0}, {1, 0}});
    mission.AddBuild(yard, {{2, 0}});
    // Without the mill the yard produces nothing but still pays its rent of 5: 1000 - 40 + 5 =
    // 965. In round 2 the new mill is still locked, and so is the yard, so production resumes in
    // round 3, the round with the incident.
    EXPECT_EQ(Play("demolish 1,0\nnext\nbuild MILL 1,0 0,0\nnext\nnext"),
        "{[],["
        "{1,0,0,-40,5,965,0.0,0.25,100.0,5000},"
        "{2,0,-300,0,15,680,0.0,0.75,100.0,5000},"
        "{3,350,0,0,15,1045,50.0,18.25,87.5,7750}],7787}");
}

TEST_F(Replays, RefusedMovesCostNothingAndLeaveTheirContractOpen)
{
    mission.AddBuild(mill, {{0, 0}, {1, 0}});
    mission.AddBuild(yard, {{2, 0}});
    mission.AddBuild(dunes, {{-1, 0}});
    // The yard's single contract is already used. The next three lines give the mill no hexes,
    // hexes that lie apart, and a repeated hex. Removing the yard costs 2000, more than the budget
    // of 1000, and 9,9 holds no build.
    EXPECT_EQ(Play("build DUNES 0,1\nbuild YARD 0,1\nbuild MILL\nbuild MILL 0,1 -3,0\nbuild MILL 0,1 1,1 1,1\n"
                   "demolish -1,0\ndemolish 2,0\ndemolish 9,9"),
        "{[1,2,3,4,5,6,7,8],[],null}");
    EXPECT_EQ(budget.CurrentBudget(), 1000);
    EXPECT_EQ(contracts.OpenContracts().size(), 1u);
}

TEST_F(Replays, MissionCheckPrintsTheOutcomeOrOneLineOfFailure)
{
    const TestFolders folders;
    const auto write = [&](const QString& name, const QString& text) {
        QFile file(folders.Path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        // The file is closed when the lambda returns, so its text is on disk before the program
        // starts.
        return file.fileName();
    };
    QProcess check;
    const auto exitCodeOf = [&](const QString& moves) {
        check.start(BuildPath("bin/mission_check"),
            {"play", write("mission", mission.Text()), CurrentSchema.ToString(), write("moves", Spelt(moves))});
        // A crash or a timeout becomes -1, which matches neither expected code.
        return check.waitForFinished() && check.exitStatus() == QProcess::NormalExit ? check.exitCode() : -1;
    };

    // A refused move is part of the outcome and not a failure, so the exit code stays 0.
    EXPECT_EQ(exitCodeOf("build MILL 0,0 1,0\ndemolish 2,0\nnext\n"), 0);
    EXPECT_EQ(QString(check.readAllStandardOutput()),
        R"({"refused":[2],"rounds":[{"round":1,"productionRevenue":0,"functionPreparation":-300,"functionRemove":0,)"
        R"("functionRent":10,"balance":710,"people":0.0,"profit":0.5,"planet":100.0,"score":5000}],"finalScore":null})"
        "\n");

    const QString idOfAUnit = Platform::ToString(ore->Id());
    // These lines can't be read as moves, and so end the program instead of being listed as
    // refused. 4294967296 is 2^32, which would turn into 0 if it were cut to 32 bits. The last
    // line has an existing id, but of a unit and not of a function.
    for (const QString& line : QStringList{"dance", "next 1", "build", "build MILL 1", "build MILL 1,2,3", "demolish",
             "demolish 0,x", "demolish 0,4294967296", "build " + idOfAUnit}) {
        SCOPED_TRACE(line.toStdString());
        EXPECT_EQ(exitCodeOf("next\nnext\nnext\n" + line), 1);
        EXPECT_EQ(QString(check.readAllStandardOutput()), "");
        // Splitting gives the message and an empty rest, which proves that exactly one line was
        // written.
        EXPECT_THAT(QString(check.readAllStandardError()).split(u'\n'), ElementsAre(Mentions("Line 4: "), ""));
    }
}

// Floods the tiles from the first one. `reached` is both the set of visited hexes and the queue:
// it grows while the loop walks it by index, and ends when no new neighbour is found. The set must
// not be empty, since the first tile is read at once.
bool IsOnePiece(const HexSet& tiles)
{
    HexSet reached{*tiles.begin()};
    for (int next = 0; next < reached.Count(); ++next) {
        for (const Coordinates neighbor : Coordinates::Neighbors(reached.begin()[next])) {
            if (tiles.Contains(neighbor))
                reached.Add(neighbor);
        }
    }
    return reached.Count() == tiles.Count();
}

/// Plays at random, and keeps its own account of what that should cost and earn.
struct RandomPlay : Replays {
    // The range reaches one column past the board on both sides, so some moves miss it.
    Coordinates AnyHex() { return {random.Range(-4, 5), random.Range(-3, 4)}; }

    void Build(const Entities::Function& function)
    {
        std::vector<Coordinates> hexes{AnyHex()};
        // Grows the selection from hexes already chosen, so it hangs together but may repeat a hex
        // or have the wrong size for the function. Such builds may be refused, and then cost
        // nothing.
        for (int presses = random.Range(0, 3 * function.TileSize() + 1); presses > 0; --presses)
            hexes.push_back(Coordinates::Neighbor(hexes[random.Range(0, std::ssize(hexes))], random.Range(0, 6)));
        if (port.Build(function, hexes)) {
            balance -= function.PreparationCost();
            ++built;
        }
    }

    void Demolish(Coordinates hex)
    {
        // Looked up first, because the build can't be found by its hex once it is gone. It is used
        // only after a successful demolition, so an empty hex does no harm.
        const BuildPtr build = builds.FindBuild(hex);
        if (port.Demolish(hex))
            balance -= build->Function().CostToRemove();
    }

    void EndRound()
    {
        // Has to be added up before the round moves on, while `Current` still names the round that
        // is ending.
        balance += port.Get<UnitProcessorCollection>().GetProductionRevenue(round.Current());
        for (const BuildPtr& build : builds.Values())
            balance += build->Function().RentPerRound();
        round.GoToNextRound();
    }

    void CheckBoard()
    {
        HexSet covered;
        for (const BuildPtr& build : builds.Values()) {
            // The check for empty tiles comes first because `IsOnePiece` reads the first tile.
            EXPECT_TRUE(build->Assigned().empty() || IsOnePiece(build->Assigned()));
            // `Add` returns false for a hex that is already covered, which is how two builds on
            // one tile are noticed.
            for (const Coordinates tile : build->Assigned())
                EXPECT_TRUE(covered.Add(tile) && port.Get<ITileGrid>().Coordinates().Contains(tile));
        }
    }

    // A fixed seed makes each run play the same game.
    Platform::Random random{1};
    Money balance = 1000;
    int built = 0;
};

TEST_F(RandomPlay, NeverBreaksTheLedgerSplitsABuildOrStacksTwo)
{
    mission.AddBuild(dunes, {{0, 0}});
    const auto kiosk = AddProducer({{ore, 30}}, {}, {.tileSize = 3, .preparationCost = 2, .rentPerRound = 400});
    const auto park = AddFunction({.tileSize = 7, .group = nature, .preparationCost = 3, .costToRemove = 1});
    // The park is listed twice, so it is drawn twice as often.
    const std::array functions{mill, yard, dunes, kiosk, park, park};
    port.BeginPlay(mission);
    // Extra money keeps builds affordable over many moves. It is booked in the game and in the
    // test's own balance alike.
    budget.AddBudget(Budget::TypeOfTranfer::FunctionRent, 20'000);
    balance += 20'000;
    listening += tool.ChangeEvent.Subscribe([&](Coordinates) { CheckBoard(); });

    // Ending the last round moves `Current` past `MaxRound`, which ends the loop.
    while (round.Current() <= round.MaxRound()) {
        for (int move = 0; move < 600; ++move) {
            Build(functions[random.Range(0, functions.size())]->Entity());
            Demolish(AnyHex());
            ASSERT_EQ(budget.CurrentBudget(), balance);
            ASSERT_GE(balance, 0);
        }
        EndRound();
        ASSERT_EQ(budget.CurrentBudget(), balance);
    }
    // Guards against a game in which nearly every move was refused and the checks above proved
    // little.
    EXPECT_GT(built, 50);
}

} // namespace
} // namespace Testing
