#pragma once

#include "remote_api/endpoints/AccountRecords.h"

namespace Corvane::Framework::API {

/// The scores that earn one, two and three stars.
struct PackedScore {
    int one = 0;
    int two = 0;
    int three = 0;

    static void Describe(Platform::Record<PackedScore>& record);
};

struct PackedObjective {
    Guid id;
    QString name;
    int number = 0;

    static void Describe(Platform::Record<PackedObjective>& record);
};

/// Everything needed to play a custom mission. What comes from outside may lack any part.
struct PackedMissionData {
    std::optional<QString> data; ///< The mission's JSON in the clear; absent for a draft that was never saved.
    std::optional<PackedScore> packedScore;
    QString scene;
    QString iconpath;
    std::vector<PackedObjective> objectives;

    static void Describe(Platform::Record<PackedMissionData>& record);
};

struct MissionDTO : JsonApi::JsonApiObject {
    QString displayName;
    int sortOrder = 0;
    Guid gameId;
    std::optional<QString> firstGameVersion;
    std::optional<QString> lastGameVersion;

    static void Describe(Platform::Record<MissionDTO>& record);
};

/// A custom mission on its way to the backend.
struct CustomMissionPostDTO : JsonApi::JsonApiObject {
    QString name;
    QString data; ///< A `PackedMissionData` as JSON text, although it comes back as an object.
    QString gameVersion;
    std::shared_ptr<JsonApiObject> game;
    std::shared_ptr<JsonApiObject> user;
    std::shared_ptr<JsonApiObject> organisation;

    static void Describe(Platform::Record<CustomMissionPostDTO>& record);
};

/// A custom mission from the backend or on the clipboard.
struct CustomMissionDTO : JsonApi::JsonApiObject {
    std::optional<QString> code;
    DateTime createdAt = Platform::MinDateTime;
    std::optional<PackedMissionData> data;
    QString gameVersion;
    std::shared_ptr<UserDTO> creator;
    std::shared_ptr<MissionDTO> mission;

    static void Describe(Platform::Record<CustomMissionDTO>& record);
};

struct CustomMissionPromotionDTO : JsonApi::JsonApiObject {
    DateTime periodStartAt = Platform::MinDateTime;
    std::optional<DateTime> periodEndsAt; ///< Absent for an open end.
    DateTime promotedAt = Platform::MinDateTime;
    std::shared_ptr<CustomMissionDTO> custommission;
    std::shared_ptr<MissionDTO> mission;
    std::shared_ptr<UserDTO> promoter;

    static void Describe(Platform::Record<CustomMissionPromotionDTO>& record);
};

/// The backend's other form of a promotion, whose start may be open as well.
struct PromotedMissionDTO : JsonApi::JsonApiObject {
    std::optional<DateTime> periodStartAt;
    std::optional<DateTime> periodEndsAt;
    DateTime promotedAt = Platform::MinDateTime;
    std::shared_ptr<MissionDTO> mission;
    std::shared_ptr<CustomMissionDTO> customMission;
    std::shared_ptr<UserDTO> promoter;

    static void Describe(Platform::Record<PromotedMissionDTO>& record);
};

} // namespace Corvane::Framework::API
