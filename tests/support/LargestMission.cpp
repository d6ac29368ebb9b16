/*
 * Fills a MissionBuilder up to the limits and returns the mission as text. Units come first, then
 * each function with its own group and process, then the builds, because each step refers to cells
 * made by an earlier one.
 */
#include "support/LargestMission.h"

#include "mission_data/board/BoardExtent.h"
#include "mission_data/file/MissionLimits.h"
#include "support/MissionBuilder.h"

namespace Testing {

using namespace Game::Model::MissionLimits;
using Game::Model::HexagonalGrid::BoardExtent::IsActive;

QString LargestMission()
{
    // The centre hex counts towards the size: a size of 4 gives a radius of 3, and coordinates
    // from -3 to 3.
    const int radius = LargestMapSize - 1;
    MissionBuilder mission(
        {.size = LargestMapSize, .amountDays = MostRounds, .startBudget = 1'000'000, .revenueTarget = 1'000'000});
    std::vector<Cell<Entities::Unit>> units;
    for (int number = 0; number < MostOfAKind; ++number) {
        units.push_back(mission.AddUnit({.name = QString("Unit %1").arg(number + 1),
            .profitPerUnit = 1,
            .hasImpactOnEnvironment = number % 2 == 1,
            .maxOutput = 100,
            .amount = std::vector<std::int64_t>(MostRounds, 10)}));
    }
    std::vector<Cell<Entities::Function>> functions;
    for (int number = 0; number < MostOfAKind; ++number) {
        // Runs from 0 to just below 1. Without the cast the integer division would give 0 for
        // every number.
        const float hue = float(number) / MostOfAKind;
        const auto group =
            mission.AddGroup({.name = QString("Group %1").arg(number + 1), .color = {hue, 1 - hue, 0.5F, 1}});
        // Each process turns one unit into the next, and the remainder closes the ring. With three
        // units, 0 becomes 1, 1 becomes 2, and 2 becomes 0.
        const auto process = mission.AddProcess({.name = QString("Process %1").arg(number + 1),
            .unitInputs = {{units[number], 1}},
            .unitOutputs = {{units[(number + 1) % MostOfAKind], 1}}});
        functions.push_back(mission.AddFunction({.name = QString("Function %1").arg(number + 1),
            .tileSize = 1,
            .color = {hue, 0.5F, 1 - hue, 1},
            .group = group,
            .contractType = Entities::ContractTypes::Multiple,
            .productionProcess = process,
            .capacityOfProductionProcess = 1}));
    }
    qsizetype builds = 0;
    for (int q = -radius; q <= radius; ++q) {
        for (int r = -radius; r <= radius; ++r) {
            // The two loops cover a square of coordinates, and its far corners lie outside the
            // hexagonal map.
            if (IsActive({q, r}, LargestMapSize))
                mission.AddBuild(functions[builds++ % MostOfAKind], {{q, r}});
        }
    }
    // Counts on from the builds that have a hex, so the functions keep taking turns and the total
    // ends at the limit.
    for (; builds < MostBuilds; ++builds)
        mission.AddBuild(functions[builds % MostOfAKind], {});
    return mission.Text();
}

} // namespace Testing
