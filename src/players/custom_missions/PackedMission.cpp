/*
 * Converts a custom mission to its packed form and back, and reads the backend records that carry
 * it. `Unpack` checks the content before its first setter call, then rebuilds the objectives by
 * matching ids. `TakeOrigin` supplies the identity, which is not part of the packed form.
 */
#include "players/custom_missions/PackedMission.h"

#include "framework/util/SpriteCache.h"

namespace Corvane::Framework {
namespace {

using Platform::Required;

QString ShippedIcon(const QString& path)
{
    return MissionIconPool::Instance().GetIcon(path) ? path : CustomMission::DefaultIconPath;
}

void UnpackObjectives(const std::vector<API::PackedObjective>& packed, CustomMission& mission,
    const std::function<bool(const Guid&)>& isStored)
{
    // A copy, so that objectives can be removed while looping and still be found below. With A and
    // B held and B and C packed, all are removed, B is updated and added again, C is created and A
    // stays out.
    const std::vector<CustomObjective> held = mission.Objectives();
    for (const CustomObjective& objective : held)
        mission.RemoveObjective(objective);

    for (const auto& [id, name, number] : packed) {
        // Own objectives are matched first: those of a stored mission are in the store too, and
        // `isStored` would report them as clashes.
        const auto known = std::ranges::find(held, id, &CustomObjective::Id);
        if (known == held.end()) {
            const bool clashes = isStored && isStored(id);
            mission.AddObjective(CustomObjective(clashes ? Guid::createUuid() : id, name, number));
        } else {
            known->State()->name = name;
            known->State()->number = number;
            mission.AddObjective(*known);
        }
    }
}

} // namespace

API::PackedMissionData Pack(const CustomMission& mission)
{
    const Stars stars = mission.Stars();
    // A mission without data is packed without complaint; it is `Unpack` that refuses it.
    API::PackedMissionData packed{.data = mission.Data(),
        .packedScore = API::PackedScore{stars.One(), stars.Two(), stars.Three()},
        .scene = mission.Scene(),
        .iconpath = mission.IconPath(),
        .objectives = {}};
    for (const CustomObjective& objective : mission.Objectives())
        packed.objectives.push_back({objective.Id(), objective.Name(), objective.Number()});
    return packed;
}

void Unpack(const std::optional<API::PackedMissionData>& packed, CustomMission& mission,
    const std::function<bool(const Guid&)>& isStored)
{
    const API::PackedMissionData& content = Required(packed, "packed mission");
    const API::PackedScore& score = Required(content.packedScore, "star scores");
    if (content.data.value_or(QString()).isEmpty())
        throw Platform::Error("Missing mission data.");
    // An empty scene is let through and becomes the game scene below; any other name throws.
    if (!content.scene.isEmpty() && content.scene != CustomMission::GameScene)
        throw Platform::Error("A custom mission can only be played in the game scene.");

    mission.SetData(content.data);
    mission.SetIconPath(ShippedIcon(content.iconpath));
    mission.SetScene(CustomMission::GameScene);
    mission.SetScoresForStars(score.one, score.two, score.three);
    UnpackObjectives(content.objectives, mission, isStored);
}

void TakeOrigin(const API::CustomMissionDTO& record, CustomMission& mission)
{
    CustomMissionState& state = *mission.State();
    state.id = record.IdAsGuid();
    state.createdAt = record.createdAt;
    state.createdWithGameVersion = SymanticVersion(record.gameVersion).ToString();
}

const API::CustomMissionDTO& FoundByCode(const std::optional<JsonApi::Records<API::CustomMissionDTO>>& reply)
{
    if (!reply || reply->empty())
        throw CustomMissionNotFoundException("Code invalid.");
    // Refers into the reply, so the caller must keep the reply alive while using the record.
    return *reply->front();
}

} // namespace Corvane::Framework
