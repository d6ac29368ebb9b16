// Reading a mission should cost at most four times a bare parse of its text, and grow in step with its builds.

#include "support/MissionBuilder.h"

#include <QJsonDocument>

#include <benchmark/benchmark.h>

using namespace Testing;

namespace {

/// Builds of three tiles, each on a contract of its own, over twenty functions.
QString MissionText(int builds)
{
    MissionBuilder mission;
    std::vector<Cell<Entities::Function>> functions;
    for (int i = 0; i < 20; ++i) {
        const auto unit = mission.AddUnit({.name = "Cargo", .amount = {10, 20, 30}});
        const auto group = mission.AddGroup({.name = "Area"});
        functions.push_back(mission.AddFunction({.name = "Terminal",
            .group = group,
            .contractType = Entities::ContractTypes::Multiple,
            .productionProcess = mission.AddProcess({.unitInputs = {{unit, 5}}}),
            .requiredNeighbors = {group}}));
    }
    for (int i = 0; i < builds; ++i) {
        const int q = i % 60;
        const int r = i / 60 * 3;
        mission.AddBuild(functions[i % functions.size()], {{q, r}, {q, r + 1}, {q, r + 2}});
    }
    return mission.Text();
}

void BareParse(benchmark::State& state)
{
    const QByteArray text = MissionText(state.range()).toUtf8();
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(text));
}

void ReadMission(benchmark::State& state)
{
    const QString text = MissionText(state.range());
    const MissionScene scene;
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.service.DeserializeData(text, CurrentSchema));
}

BENCHMARK(BareParse)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadMission)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

} // namespace
