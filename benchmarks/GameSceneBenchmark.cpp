// The game scene at 1280x720 on a full board of size 12. It draws with the software backend, unless another platform
// is named: "-platform xcb" under Xvfb measures emulated OpenGL.

#include "game/hud/NextRound.h"
#include "simulation/board/BoardShape.h"
#include "support/GameSceneDriver.h"

#include <QFile>
#include <QGuiApplication>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

namespace {

using namespace Game::Model;
using Testing::Cell;
using Testing::GameSceneDriver;

constexpr int Rounds = 40;
constexpr Coordinates Centre(0, 0);

/// Every playable hex produces, in builds of three tiles, and the ring is full of terrain.
QString FullBoard()
{
    constexpr int Size = 12;
    Testing::MissionBuilder mission({.size = Size, .amountDays = Rounds + 1, .revenueTarget = 100000});
    const auto unit = mission.AddUnit({.profitPerUnit = 5, .amount = std::vector<std::int64_t>(Rounds + 1, 5000)});
    const auto group = mission.AddGroup({});
    const auto works = mission.AddFunction({.tileSize = 3,
        .color = {0.85f, 0.34f, 0.24f, 1},
        .fontAwesomeIcon = "\uf275",
        .group = group,
        .contractType = Entities::ContractTypes::Multiple,
        .productionProcess = mission.AddProcess({.unitInputs = {{unit, 50}}}),
        .capacityOfProductionProcess = 1});
    const auto wood =
        mission.AddFunction({.color = {0.4f, 0.7f, 0.4f, 1}, .fontAwesomeIcon = "\uf1bb", .group = group});

    const HexSet playable = BoardShape::ActiveHexes(Size);
    std::map<std::pair<int, int>, HexSet> plots;
    for (const Coordinates hex : playable)
        plots[{hex.Q(), (hex.R() + 3 * Size) / 3}].Add(hex);
    for (const auto& [where, plot] : plots)
        mission.AddBuild(works, plot);
    mission.AddBuild(wood, BoardShape::InactiveHexes(playable));
    return mission.Text();
}

/// Units of their own for every build, each of which takes one and gives the next: what a round and its report cost
/// grows with the units, the builds and the processes together.
QString ManyUnits(int units)
{
    constexpr int Size = 24; // 1,105 hexes to build on
    Testing::MissionBuilder mission({.size = Size, .amountDays = Rounds + 1, .revenueTarget = 100000});
    std::vector<Cell<Entities::Unit>> cells;
    for (int i = 0; i < units; ++i) {
        cells.push_back(mission.AddUnit({.name = QString("Unit %1").arg(i),
            .profitPerUnit = 5,
            .hasImpactOnEnvironment = i % 2 == 0,
            .maxOutput = 100,
            .amount = std::vector<std::int64_t>(Rounds + 1, 100 + i % 7 * 50)}));
    }
    const auto group = mission.AddGroup({});
    const HexSet playable = BoardShape::ActiveHexes(Size);
    for (int i = 0; i < units; ++i) {
        const auto process =
            mission.AddProcess({.unitInputs = {{cells[i], 80}}, .unitOutputs = {{cells[(i + 1) % units], 30}}});
        const auto works = mission.AddFunction({.group = group,
            .contractType = Entities::ContractTypes::Multiple,
            .productionProcess = process,
            .capacityOfProductionProcess = 1});
        mission.AddBuild(works, {playable.begin()[i]});
    }
    return mission.Text();
}

/// Runs a frame and draws it, as the window would: only what has changed.
void DrawFrame(GameSceneDriver& game)
{
    game.loop.Step(1 / 60.0f);
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&game.stage.Window(), &request);
}

double ResidentMiB()
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    const QByteArray all = status.readAll();
    return all.mid(all.indexOf("VmRSS:")).simplified().split(' ').value(1).toDouble() / 1024;
}

/// Times the frames in which `change` happens; `prepare` comes a frame before each.
void MeasureFrames(
    benchmark::State& state, const std::function<void(GameSceneDriver&)>& change,
    const std::function<void(GameSceneDriver&)>& prepare = [](GameSceneDriver&) {})
{
    GameSceneDriver game;
    game.stage.Window().show();
    game.Play(FullBoard());
    for (auto _ : state) {
        state.PauseTiming();
        prepare(game);
        DrawFrame(game);
        state.ResumeTiming();
        change(game);
        DrawFrame(game);
    }
    state.counters["MiB"] = ResidentMiB();
}

void WaterMoves(benchmark::State& state)
{
    MeasureFrames(state, [](GameSceneDriver& game) { game.loop.Step(0.2f); });
}

void TileChanges(benchmark::State& state)
{
    MeasureFrames(state, [](GameSceneDriver& game) {
        const BuildPtr build = game.Service<BuildCollection>().GetBuild(Coordinates(0, 1));
        build->ContainsInAssigned(Centre) ? build->RemoveFromAssigned(Centre) : build->Assign(Centre);
    });
}

void CloseDashboard(GameSceneDriver& game)
{
    game.Service<Game::Popups::PopupManager>().HideAll();
    game.Wait(1.1);
}

/// With the first frame of the dashboard, and at its worst: every build was new, and loses its lock.
void RoundChanges(benchmark::State& state)
{
    const auto prepare = [](GameSceneDriver& game) {
        CloseDashboard(game);
        for (const BuildPtr& build : game.Service<BuildCollection>().Values())
            build->SetLock(build->Function().HasContract());
    };
    const auto press = [](GameSceneDriver& game) { game.Service<Game::NextRound>().Press(); };
    MeasureFrames(state, press, prepare);
}

/// A round and its report, with the dashboard drawn, at growing numbers of units.
void RoundChangesWithUnits(benchmark::State& state)
{
    GameSceneDriver game;
    game.stage.Window().show();
    game.Play(ManyUnits(static_cast<int>(state.range(0))));
    if (std::ssize(game.Service<MissionEntities>().Units()) != state.range(0))
        return state.SkipWithError(game.AllText("loadFailure").toStdString().c_str());
    for (auto _ : state) {
        state.PauseTiming();
        CloseDashboard(game);
        DrawFrame(game);
        state.ResumeTiming();
        game.Service<Game::NextRound>().Press();
        DrawFrame(game);
    }
}

/// The frames that follow, in which the whole window dims and the dashboard grows.
void DashboardFadesIn(benchmark::State& state)
{
    const auto prepare = [](GameSceneDriver& game) {
        CloseDashboard(game);
        game.Service<Game::NextRound>().Press();
        game.Step(4);
    };
    const auto animate = [](GameSceneDriver& game) { game.Step(); };
    MeasureFrames(state, animate, prepare);
}

/// On the default map, because the play log keeps something of every mission.
void EnterAndLeave(benchmark::State& state)
{
    GameSceneDriver game;
    const auto visit = [&] {
        game.Enter();
        game.SkipIntro();
        DrawFrame(game);
        game.StartPlay();
        DrawFrame(game);
        game.scenes.UnloadAll();
        game.scenes.UnloadUnusedAssets();
        game.Step();
    };

    // The first visits fill the caches of fonts and documents.
    for (int i = 0; i < 3; ++i)
        visit();
    const double before = ResidentMiB();
    for (auto _ : state)
        visit();
    state.counters["MiB grown"] = ResidentMiB() - before;
}

BENCHMARK(WaterMoves)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(TileChanges)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(RoundChanges)->Iterations(Rounds)->Unit(benchmark::kMillisecond);
BENCHMARK(RoundChangesWithUnits)
    ->ArgName("units")
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Iterations(Rounds)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(DashboardFadesIn)->Iterations(Rounds)->Unit(benchmark::kMillisecond);
BENCHMARK(EnterAndLeave)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QSG_RENDER_LOOP", "basic");
    const QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
}
