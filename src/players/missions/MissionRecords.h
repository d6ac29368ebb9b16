#pragma once

#include "framework/database/RecordType.h"
#include "platform/DateTime.h"
#include "platform/Guid.h"

namespace Corvane::Framework {

struct BaseMissionState : IState {
    Guid id;
    std::optional<QString> name;
    int oneStarScore = 0;
    int twoStarScore = 0;
    int threeStarScore = 0;
    std::optional<QString> mainSceneName;
    std::optional<QString> missionSettingsPath;
    std::optional<QString> iconPath;

    static void Describe(Platform::Record<BaseMissionState>& record);
};

struct BaseObjectiveState : IState {
    Guid id;
    int number = 0;
    std::optional<QString> name;

    static void Describe(Platform::Record<BaseObjectiveState>& record);
};

struct ObjectiveState;

/// A shipped mission.
struct MissionState : BaseMissionState {
    bool enabled = false;
    int number = 0;
    bool isPartOfDemo = false;
    std::optional<QString> titleKey;
    std::optional<QString> durationKey;
    bool unlockedByDefault = false;
    std::vector<std::shared_ptr<ObjectiveState>> objectives;

    static void Describe(Platform::Record<MissionState>& record);
};

struct ObjectiveState : BaseObjectiveState {
    Guid missionId;
    std::weak_ptr<MissionState> mission;

    static void Describe(Platform::Record<ObjectiveState>& record);
};

struct CustomMissionPromotionState;
struct CustomObjectiveState;

/// A mission made in the editor, here or elsewhere.
struct CustomMissionState : BaseMissionState {
    /// The backend's id and the six characters by which it is shared. A draft has neither.
    Guid portalMissionId;
    std::optional<QString> code;
    /// The mission file, as Base64 of its gzip.
    std::optional<QString> data;
    std::optional<DateTime> dataFetchedAt;
    QString createdWithGameVersion;
    Guid creatorId;
    Guid creatorOrganisationId;
    DateTime createdAt = Platform::MinDateTime;
    bool showInEditor = false;
    std::vector<std::shared_ptr<CustomObjectiveState>> objectives;
    std::vector<std::shared_ptr<CustomMissionPromotionState>> promotions;

    static void Describe(Platform::Record<CustomMissionState>& record);
};

struct CustomObjectiveState : BaseObjectiveState {
    Guid missionId;
    std::weak_ptr<CustomMissionState> mission;

    static void Describe(Platform::Record<CustomObjectiveState>& record);
};

/// A period in which an organisation offers a custom mission to its members.
struct CustomMissionPromotionState : IState {
    Guid id;
    Guid organisationId;
    DateTime promotedFrom = Platform::MinDateTime;
    /// Absent for a period without end.
    std::optional<DateTime> promotedTo;
    Guid customMissionId;
    std::weak_ptr<CustomMissionState> customMission;

    static void Describe(Platform::Record<CustomMissionPromotionState>& record);
};

} // namespace Corvane::Framework
