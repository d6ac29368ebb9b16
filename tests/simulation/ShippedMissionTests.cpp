/*
 * Plays the missions of the catalogue from recorded moves and by simple strategies, and checks the
 * stars that they earn, their catalogue entries and that saving gives back what was loaded. An
 * Attempt loads one mission into its own port, notes what is spent on which function, and turns
 * the final score into stars. The tests of money instead build or alter missions so that their
 * sums come close to the largest 64-bit number, and compare what CheckMission says with the
 * balance that a play reaches. The plays that go through Replay also fail if a move is refused.
 */
#include "framework/util/IO.h"
#include "framework/util/SpriteCache.h"
#include "mission_data/file/MissionLimits.h"
#include "platform/Resources.h"
#include "players/missions/IReadonlyMission.h"
#include "players/missions/MissionCatalogue.h"
#include "simulation/rounds/Score.h"
#include "simulation/tools/BuildingFunction.h"
#include "support/Replay.h"
#include "support/TestFolders.h"
#include "support/Testing.h"

#include <QDir>

#include <map>

namespace Testing {
namespace {

using namespace Corvane::Framework;
using namespace Game::Model;
using Platform::JsonValue;
using Amounts = Platform::Array<Entities::UnitAmount>;

/// One play of a shipped mission.
class Attempt {
public:
    // Listens only after BeginPlay, so that events raised while the mission is set up do not count
    // as spending. A cost is added when a build reports that it is no longer being edited, under
    // the id of its function. The listener holds this, so an Attempt must stay where it was
    // constructed.
    explicit Attempt(const CatalogueEntry& mission)
        : stars(mission.oneStarScore, mission.twoStarScore, mission.threeStarScore)
    {
        port.Get<MissionDataService>().Load(*mission.name, SymanticVersion(mission.dataVersion));
        port.BeginPlay();
        spending = port.Get<BuildCollection>().BuildingChangeEvent.Subscribe([this](const BuildPtr& build) {
            if (!build->IsBuilding())
                spentOn[build->Function().Id()] += build->Function().PreparationCost();
        });
    }

    int StarsForSolution(const QString& fileName)
    {
        return StarsFor(Utilities::IO::ReadAllBytes(SourcePath("tests/solutions/" + fileName)));
    }

    // One "next" for each round, the last included, so that the play comes to its end.
    int StarsForDoingNothing() { return StarsFor(QString("next\n").repeated(port.Get<Round>().MaxRound())); }

    /// Spends all there is, every round, on the cheapest company that fits.
    int StarsForBuildingCheaply(bool onlyProducers)
    {
        auto offers = port.Get<MissionEntities>().Functions();
        std::erase_if(offers, [&](const auto& offer) { return onlyProducers && !offer->ProductionProcess(); });
        std::ranges::stable_sort(offers, {}, [](const auto& offer) { return offer->PreparationCost(); });

        for (Round& round = port.Get<Round>(); round.Current() < round.MaxRound(); round.GoToNextRound()) {
            // any_of stops at the first offer that could be built, and the loop then starts again
            // at the cheapest. A dearer offer gets its turn when no cheaper one could be placed.
            while (std::ranges::any_of(offers, [this](const auto& offer) { return BuildOnFirstFreeHexes(*offer); }))
                continue;
        }
        // The loop above stops on the last round, which this single move ends. With three rounds
        // it builds in the first and the second.
        return StarsFor("next");
    }

    /// The part of this attempt's investments that the other made as well.
    double SharedWith(const Attempt& other) const
    {
        // The result depends on the side that asks. If this attempt spent 300 on A and 100 on B,
        // and the other 100 on A and 500 on C, this one shares 100 / 400 = 0.25 and the other 100
        // / 600, about 0.17. An attempt that spent nothing gives 0 / 0, which is not a number and
        // so fails a test for less than 0.5.
        double total = 0;
        double shared = 0;
        for (const auto& [function, amount] : spentOn) {
            total += amount;
            if (other.spentOn.contains(function))
                shared += std::min(amount, other.spentOn.at(function));
        }
        return shared / total;
    }

    HeadlessPort port;

private:
    int StarsFor(const QString& moves)
    {
        // This plays the port onwards, so an Attempt serves for one result; the tests make a new
        // one for each plan.
        const JsonValue outcome = Replay(port, moves);
        EXPECT_EQ(Platform::PrintJson(*outcome.Find(u"refused")), "[]");
        return stars.EarnedBy(outcome.Find(u"finalScore")->As<std::int64_t>());
    }

    bool BuildOnFirstFreeHexes(const Entities::Function& function)
    {
        // Tries the free hexes as starting points in the order of the grid. The patch found around
        // one may be smaller than the function needs; the answer of port.Build decides whether the
        // search goes on.
        return std::ranges::any_of(port.Get<ITileGrid>().Coordinates(), [&](Coordinates first) {
            return IsFree(first) && port.Build(function, FreeHexesFrom(first, function.TileSize()));
        });
    }

    std::vector<Coordinates> FreeHexesFrom(Coordinates first, std::size_t count)
    {
        // A breadth-first search in which the list is both the result and the queue. It grows
        // while it is walked, hence the index: push_back may move the elements and would leave an
        // iterator dangling. The caller has checked that the first hex is free. With a count of 1
        // nothing is added; where the free area is too small, fewer than count hexes come back.
        std::vector hexes{first};
        for (std::size_t i = 0; i < hexes.size(); ++i) {
            for (const Coordinates hex : Coordinates::Neighbors(hexes[i])) {
                if (hexes.size() < count && IsFree(hex) && std::ranges::find(hexes, hex) == hexes.end())
                    hexes.push_back(hex);
            }
        }
        return hexes;
    }

    bool IsFree(Coordinates hex)
    {
        return port.Get<ITileGrid>().Coordinates().Contains(hex) && !port.Get<BuildCollection>().FindBuild(hex);
    }

    Stars stars;
    std::map<Guid, int> spentOn;
    // Declared last and therefore destroyed first, while the map that its listener writes to and
    // the port still exist.
    Platform::EventHandle spending;
};

/// Runs for each entry of the catalogue, so that a new mission must bring its solutions.
struct ShippedMission : testing::TestWithParam<int> {
    static std::vector<CatalogueEntry> All() { return MissionCatalogue(Platform::Resources()).Entries(); }

    // A copy, since the list that All() returns is gone at the end of this statement.
    const CatalogueEntry mission = All().at(GetParam());
};

TEST_P(ShippedMission, AGoodPlanEarnsThreeStarsAndNoPlanEarnsLittle)
{
    EXPECT_EQ(Attempt(mission).StarsForSolution(*mission.name + ".moves"), 3);
    EXPECT_EQ(Attempt(mission).StarsForDoingNothing(), 0);
    if (mission.number >= 2) {
        for (const bool onlyProducers : {false, true})
            EXPECT_LE(Attempt(mission).StarsForBuildingCheaply(onlyProducers), 1);
    }
}

TEST_P(ShippedMission, FromTheThirdOnTwoVeryDifferentPlansEarnTwoStars)
{
    if (mission.number < 3)
        return;
    // The pattern asks for a part between the name and the ending, so that the plan named just
    // after the mission, as in "FirstBerth.moves", is not among them.
    const QStringList plans = QDir(SourcePath("tests/solutions")).entryList({*mission.name + ".*.moves"});
    // Stops the test here if the number differs, as both plans are indexed below.
    ASSERT_EQ(plans.size(), 2);

    // Both attempts are kept, for SharedWith compares what they spent. It has to come after the
    // replays, which fill those sums.
    Attempt one(mission);
    Attempt other(mission);
    EXPECT_GE(one.StarsForSolution(plans[0]), 2);
    EXPECT_GE(other.StarsForSolution(plans[1]), 2);
    EXPECT_LT(one.SharedWith(other), 0.5);
    EXPECT_LT(other.SharedWith(one), 0.5);
}

TEST_P(ShippedMission, AgreesWithItsCatalogueEntryAndIsSavedAsItWasLoaded)
{
    const Platform::Resources resources;
    Attempt attempt(mission);
    EXPECT_EQ(mission.objectiveCount, attempt.port.Get<Round>().MaxRound());
    EXPECT_TRUE(SpriteCache(resources).GetSprite(mission.iconPath));

    // All of the file, so that a member the reader passes over shows, but the id of the whole collection, which is the
    // scene's own.
    const auto contentOf = [](const QString& text) {
        const JsonValue file = Platform::ParseJson(text);
        Platform::JsonObject content;
        for (const auto& [name, value] : file.As<Platform::JsonObject>()) {
            // Other members are taken over whole; this one is copied member by member to drop its
            // id.
            if (name != "wrapperCollection") {
                content.Add(name, value);
                continue;
            }
            Platform::JsonObject collection;
            for (const auto& [member, inner] : value.As<Platform::JsonObject>()) {
                if (member != "id")
                    collection.Add(member, inner);
            }
            content.Add(name, collection);
        }
        return Platform::PrintJson(content);
    };
    // Both texts are parsed and printed by the same code, so that differences in white space do
    // not count. No move has been played yet, so the data is still that of the start.
    EXPECT_EQ(contentOf(attempt.port.Get<MissionDataService>().SerializeData(false)),
        contentOf(resources.Text("StandardMissions/" + *mission.name).value()));
}

/// The balance at the end of each round.
std::vector<Money> Balances(HeadlessPort& port, const QString& moves)
{
    const JsonValue outcome = Replay(port, moves);
    EXPECT_EQ(Platform::PrintJson(*outcome.Find(u"refused")), "[]");
    std::vector<Money> balances;
    for (const JsonValue& round : outcome.Find(u"rounds")->As<Platform::JsonArray>())
        balances.push_back(round.Find(u"balance")->As<std::int64_t>());
    return balances;
}

TEST(MoneyOfAMission, AtTheBoundEverySumIsWholeAndJustPastItTheBalanceWouldBeCut)
{
    // A mint on the map takes in 10^9 gold a round, as much as the market holds.
    constexpr Money Gold = 1'000'000'000;
    const auto mint = [](Money profit) {
        MissionBuilder mission({.size = 4, .amountDays = 4});
        const auto gold = mission.AddUnit({.profitPerUnit = profit, .amount = {Gold, Gold, Gold, Gold}});
        mission.AddBuild(mission.AddFunction({.tileSize = 1,
                             .group = mission.AddGroup({}),
                             .productionProcess = mission.AddProcess({.unitInputs = {{gold, Gold}}}),
                             .capacityOfProductionProcess = 1}),
            {{0, 0}});
        return mission;
    };
    // Four rounds of 10^9 gold at this price make 9,223,372,036,000,000,000, which is 854,775,807
    // below the largest Money. One more per unit adds 4*10^9 and passes it.
    constexpr Money Edge = 2'305'843'009;
    EXPECT_NO_THROW(CheckMission(mint(Edge).Container()));
    EXPECT_THROW(CheckMission(mint(Edge + 1).Container()), UnfitMission);

    for (const auto& [profit, balance] :
        {std::pair{Edge, 4 * Gold * Edge}, {Edge + 1, std::numeric_limits<Money>::max()}}) {
        // Plays the refused mission too, to show that its balance really ends at the largest
        // Money.
        HeadlessPort port;
        port.BeginPlay(mint(profit));
        EXPECT_EQ(Balances(port, "next\nnext\nnext\nnext").back(), balance);
    }
}

TEST(MoneyOfAMission, AUnitNamedInTwoRowsIsTakenAsTheBoundCountsItAsIfNamedOnceWithTheirSum)
{
    // Twelve units of 2*10^7 a round at 2*10^9 each, each taken by a build that takes in 1.2*10^9 of it a round; the
    // bound counts 4.8*10^17 a round, all that the market holds.
    constexpr int Rounds = 19;
    const auto port = [](const std::vector<std::int64_t>& rows) {
        MissionBuilder mission({.size = 4, .amountDays = Rounds});
        const auto group = mission.AddGroup({});
        for (int unit = 0; unit < 12; ++unit) {
            const auto cargo = mission.AddUnit({.profitPerUnit = 2'000'000'000,
                .amount = Platform::Array<std::int64_t>(std::vector<std::int64_t>(Rounds, 20'000'000))});
            Amounts inputs;
            for (const std::int64_t row : rows)
                inputs.push_back({cargo, row});
            // The hexes run from -6 to 5, one for each of the twelve builds.
            mission.AddBuild(mission.AddFunction({.tileSize = 1,
                                 .group = group,
                                 .productionProcess = mission.AddProcess({.unitInputs = inputs}),
                                 .capacityOfProductionProcess = 1}),
                {{unit - 6, 0}});
        }
        return mission;
    };
    // 2.88*10^17 a round, 5.472*10^18 in all. The cast makes the product 64 bits wide; in int it
    // would overflow at the last factor.
    constexpr Money EachRound = 12 * Money(12'000'000) * 2'000'000'000;
    for (const auto& rows : {std::vector<std::int64_t>{1'200'000'000}, {600'000'000, 600'000'000}}) {
        SCOPED_TRACE(rows.size());
        EXPECT_NO_THROW(CheckMission(port(rows).Container()));
        HeadlessPort played;
        played.BeginPlay(port(rows));
        EXPECT_EQ(Balances(played, QString("next\n").repeated(Rounds)).back(), Rounds * EachRound);
    }
}

TEST(MoneyOfAMission, AMissionIsRefusedWhereTheBoundsSumPassesOverTermsThatTheGameCounts)
{
    // A hundred units of 500 a round, each under half of what the last figure of a sum near 2^63 is worth, that the
    // game counts all the same, and gold that brings ten rounds to 415,808 below 2^63.
    constexpr int Rounds = 10;
    MissionBuilder mission({.size = 4, .amountDays = Rounds});
    const auto every = [](std::int64_t amount) {
        return Platform::Array<std::int64_t>(std::vector<std::int64_t>(Rounds, amount));
    };
    Amounts inputs;
    for (int unit = 0; unit < 100; ++unit)
        inputs.push_back({mission.AddUnit({.profitPerUnit = 5, .amount = every(100)}), 100});
    // Ten rounds of this gold make 9,223,372,036,854,360,000. The hundred small units add 50,000 a
    // round, 500,000 in all, which is 84,192 more than the room that is left. Doubles just below
    // 2^63 lie 1,024 apart, so that adding a single 500 to one rounds back to where it was.
    inputs.push_back({mission.AddUnit({.profitPerUnit = 919'120'282'696, .amount = every(1'003'500)}), 1'003'500});
    mission.AddBuild(mission.AddFunction({.tileSize = 1,
                         .group = mission.AddGroup({}),
                         .productionProcess = mission.AddProcess({.unitInputs = inputs}),
                         .capacityOfProductionProcess = 1}),
        {{0, 0}});

    EXPECT_THAT(FailureOf([&] { CheckMission(mission.Container()); }),
        Mentions("With its builds it could reach a balance of 9.223e+18 in 10 rounds"));
    HeadlessPort port;
    port.BeginPlay(mission);
    EXPECT_EQ(Balances(port, QString("next\n").repeated(Rounds)).back(), std::numeric_limits<Money>::max());
}

TEST(MoneyOfAMission, AFirstMissionWithRichCargoIsPlayedAsItWasBeforeTheBound)
{
    const CatalogueEntry first = ShippedMission::All().front();
    // The texts replaced and the balances expected below hold for this mission alone.
    ASSERT_EQ(*first.name, "FirstBerth");
    const QString shipped = Platform::Resources().Text("StandardMissions/FirstBerth").value();
    const QString moves = Utilities::IO::ReadAllBytes(SourcePath("tests/solutions/FirstBerth.moves"));
    const auto changed = [&](std::initializer_list<std::pair<QString, QString>> changes) {
        QString text = shipped;
        for (const auto& [from, to] : changes) {
            // A text that is missing would leave the mission unchanged, and one that occurs twice
            // would change more than was meant; both show here.
            EXPECT_EQ(text.count(from), 1) << from.toStdString();
            text.replace(from, to);
        }
        return text;
    };

    // Containers at 2,000,000,000 each, and a terminal that takes 5,000 of them; containers wanted by the 10^8 at
    // 1,000,000,000 each.
    const std::pair<QString, std::vector<Money>> played[] = {
        {changed({{R"("profitPerUnit": 20,)", R"("profitPerUnit": 2000000000,)"},
             {R"("amount": 1500})", R"("amount": 5000})"}}),
            {29500, 3'000'000'045'000, 7'080'000'021'000, 12'180'000'084'000}},
        {changed({{R"("profitPerUnit": 20,)", R"("profitPerUnit": 1000000000,)"},
             {"[1020, 1530, 2040, 2550]", "[100000000, 100000000, 100000000, 100000000]"}}),
            {29500, 1'500'000'045'000, 3'500'000'021'000, 6'000'000'084'000}},
    };
    // In the first mission the steps after round one come to 1,500, 2,040 and 2,550 containers at
    // 2*10^9, in the second to 1,500, 2,000 and 2,500 at 10^9. What remains beside them, 29,500,
    // 45,000, 21,000 and 84,000, is the same in both.
    for (const auto& [text, balances] : played) {
        HeadlessPort port;
        port.Get<MissionDataService>().LoadText(text, SymanticVersion(first.dataVersion));
        port.BeginPlay();
        EXPECT_EQ(Balances(port, moves), balances);
    }
}

// Range leaves out its end, so the parameters are the valid indices of the catalogue. The names
// must differ from each other and keep to letters, digits and underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Catalogue, ShippedMission, testing::Range<int>(0, ShippedMission::All().size()),
    [](const auto& info) { return ShippedMission::All()[info.param].name->toStdString(); });

} // namespace
} // namespace Testing
