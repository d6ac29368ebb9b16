/*
 * Counts hexes per master-plan group and turns the counts into percentages for the palette and the
 * report. Planned and developed are measured against the plannable area, overlap against the
 * group's own hexes. Nothing is cached, so each call reflects the plan and the builds of that
 * moment.
 */
#include "game/masterplan/PlanShares.h"

#include "game/board/Colors.h"

#include <QLocale>

namespace Game::MasterPlan {
namespace {

QString ProcentText(float procent)
{
    return QLocale().toString(qRound(procent)) + u'%';
}

} // namespace

PlanShares::PlanShares(Model::MissionEntities& missionEntities, Model::AssignedTilesCollection& plan,
    Model::BuildCollection& builds, Model::MasterPlanGrid& grid)
    : missionEntities(missionEntities)
    , plan(plan)
    , builds(builds)
    , grid(grid)
{
}

Model::Entities::EntityList<PlanShares::Group> PlanShares::Groups() const
{
    auto groups = missionEntities.Groups();
    // Erases from a local copy; the mission's own list stays whole.
    std::erase_if(groups, [](const auto& group) { return !group->IsPartOfMasterPlan(); });
    return groups;
}

std::vector<GroupRow> PlanShares::Rows() const
{
    std::vector<GroupRow> rows;
    for (const auto& group : Groups()) {
        // Used twice: 66.67 becomes the text "67%" but an unrounded share of 0.6667.
        const float overlap = GetOverlapProcent(*group);
        rows.push_back({.name = group->Name(),
            .glyph = group->FontAwesomeIcon(),
            .groupColor = ToColor(group->Color()),
            .planned = ProcentText(GetPlannedProcent(*group)),
            .developed = ProcentText(GetDevelopedProcent(*group)),
            .overlap = ProcentText(overlap),
            .overlapShare = overlap / 100});
    }
    return rows;
}

int PlanShares::GetTotalTiles() const
{
    return std::ranges::count_if(grid.Coordinates(), [this](Model::Coordinates hex) {
        const Model::BuildPtr build = builds.FindBuild(hex);
        return !build || build->Function().HasContract();
    });
}

float PlanShares::GetPlannedProcent(const Group& group) const
{
    return ProcentOfArea(plan.GetTotalTilesOfGroup(group));
}

float PlanShares::GetDevelopedProcent(const Group& group) const
{
    return ProcentOfArea(builds.GetTotalTilesOfGroup(group));
}

float PlanShares::GetOverlapProcent(const Group& group) const
{
    const Model::HexSet planned = plan.GetTilesOfGroup(group);
    // Nothing planned means no overlap, even if something is built. It also prevents 0 / 0 when
    // both are empty.
    if (planned.empty())
        return 0;
    const std::vector<Model::Coordinates> built = builds.GetTilesOfGroup(group);
    const float common = std::ranges::count_if(built, [&](Model::Coordinates hex) { return planned.Contains(hex); });
    // With 8 planned, 12 built and 6 in common: 6 / 10 * 100 = 60. Dividing by 2.0f keeps the half
    // of an odd sum.
    return common / ((planned.size() + built.size()) / 2.0f) * 100;
}

float PlanShares::ProcentOfArea(float tiles) const
{
    // With 90 plannable hexes, 18 tiles give 20. The grid is walked on each call, so twice per
    // group in Rows.
    const int area = GetTotalTiles();
    return area == 0 ? 0 : tiles / area * 100;
}

} // namespace Game::MasterPlan
