#pragma once

#include "players/custom_missions/CustomMission.h"
#include "remote_api/endpoints/CustomMissionRecords.h"

// Between a custom mission and the form in which it travels, to the backend or over the clipboard.

namespace Corvane::Framework {

API::PackedMissionData Pack(const CustomMission& mission);

/// Gives the mission its data, icon, scene, star scores and objectives. One that it already holds is updated by id;
/// another whose id `isStored` names would clash with a stored one, and gets a new id.
/// What is packed comes from outside: it throws before any change when a part is missing or the scene is not the
/// game's, and an icon that is not shipped becomes the default one.
void Unpack(const std::optional<API::PackedMissionData>& packed, CustomMission& mission,
    const std::function<bool(const Guid&)>& isStored = {});

/// Gives the mission the id, creation time and game version that the backend has for it.
void TakeOrigin(const API::CustomMissionDTO& record, CustomMission& mission);

/// The answer to a search by code. Throws `CustomMissionNotFoundException` when it holds no mission.
const API::CustomMissionDTO& FoundByCode(const std::optional<JsonApi::Records<API::CustomMissionDTO>>& reply);

} // namespace Corvane::Framework
