/*
 * Times the change from one round to the next in a port without a window, at two degrees of
 * crowding. CrowdedPort builds the mission once, with producers on the active hexes and terrain on
 * the ring. RoundChange plays it round by round and starts a new port, outside the timing, when
 * the last round is reached.
 */
#include "simulation/board/BoardShape.h"
#include "simulation/rounds/Round.h"
#include "support/HeadlessPort.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Game::Model;
using Testing::Cell;

constexpr int Rounds = 20;
// Also the number of producing functions, as AddProducers makes one for each unit.
constexpr int Units = 12;
constexpr int Groups = 4;

/// Each turns two units into two others. Every other unit is scarce, so that the runs keep overtaking each other.
std::vector<Cell<Entities::Function>> AddProducers(Testing::MissionBuilder& mission, int builds)
{
    std::vector<Cell<Entities::Group>> groups;
    for (int i = 0; i < Groups; ++i)
        groups.push_back(mission.AddGroup({}));

    std::vector<Cell<Entities::Unit>> units;
    for (int i = 0; i < Units; ++i) {
        Entities::UnitFields unit{.profitPerUnit = 3, .hasImpactOnEnvironment = i % 3 == 0, .maxOutput = 1000};
        // The supply grows with the builds, so that scarcity stays alike at any crowding: for 100
        // builds an even unit gets 10,000 a round and an odd one 400.
        unit.amount.assign(Rounds, builds * (i % 2 == 0 ? 100 : 4));
        units.push_back(mission.AddUnit(unit));
    }

    std::vector<Cell<Entities::Function>> functions;
    for (int i = 0; i < Units; ++i) {
        // Wraps around at the end of the list, so that the processes form closed loops. The last
        // function, 11, takes 81 of unit 11 and 30 of unit 0, and gives 40 of unit 1 and 25 of
        // unit 4.
        const auto unit = [&](int offset) { return units[(i + offset) % Units]; };
        const auto process = mission.AddProcess(
            {.unitInputs = {{unit(0), 70 + i}, {unit(1), 30}}, .unitOutputs = {{unit(2), 40}, {unit(5), 25}}});
        functions.push_back(mission.AddFunction({.tileSize = 1,
            .group = groups[i % Groups],
            .contractType = Entities::ContractTypes::Multiple,
            .productionProcess = process,
            .capacityOfProductionProcess = 1.5,
            .rentPerRound = 10,
            .requiredFunctions = {groups[(i + 2) % Groups]},
            .preferredNeighbors = {groups[(i + 3) % Groups]}}));
    }
    return functions;
}

/// A producer on each of the first active hexes, and as large a share of the ring covered with terrain.
Testing::MissionBuilder CrowdedPort(int size, int percentCovered)
{
    const HexSet active = BoardShape::ActiveHexes(size);
    const HexSet ring = BoardShape::InactiveHexes(active);
    // Rounds down. The share may be at most 100, as the loop below takes one active hex for each
    // producer.
    const int producers = active.Count() * percentCovered / 100;

    Testing::MissionBuilder mission({.size = size, .amountDays = Rounds, .revenueTarget = 1'000'000});
    const auto functions = AddProducers(mission, producers);
    // The functions take turns: builds 0 and 12 share the first one.
    for (int i = 0; i < producers; ++i)
        mission.AddBuild(functions[i % functions.size()], {active.begin()[i]});
    const auto terrain = mission.AddFunction({.group = mission.AddGroup({})});
    for (const Coordinates hex : std::views::take(ring, ring.Count() * percentCovered / 100))
        mission.AddBuild(terrain, {hex});
    return mission;
}

void RoundChange(benchmark::State& state)
{
    const Testing::MissionBuilder mission = CrowdedPort(12, state.range(0));
    std::optional<Testing::HeadlessPort> port;
    for (auto _ : state) {
        // True in the first pass, when there is no port yet, and again once the mission has no
        // round left to go to.
        if (!port || port->Get<Round>().Current() == Rounds) {
            state.PauseTiming();
            port.emplace().BeginPlay(mission);
            state.ResumeTiming();
        }
        port->Get<Round>().GoToNextRound();
    }
    state.counters["builds"] = port->Get<BuildCollection>().Values().size();
}

BENCHMARK(RoundChange)->ArgName("percentCovered")->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace
