#pragma once

#include "framework/bootstrap/SymanticVersion.h"
#include "players/missions/BaseMission.h"

namespace Corvane::Framework {

struct CustomMissionNotFoundException : Platform::Error {
    using Error::Error;
};

struct CustomMissionPublishingException : Platform::Error {
    using Error::Error;
};

/// It can be renamed and renumbered only while it belongs to a mission that the editor lists.
class CustomObjective : public BaseObjective<CustomObjective, CustomObjectiveState> {
public:
    using BaseObjective::BaseObjective;
    /// A new objective that belongs to no mission yet.
    CustomObjective(const Guid& id, std::optional<QString> name, int number);

    void SetNumber(int number) override;
    void SetName(const std::optional<QString>& name) override;

private:
    void RequireShownInEditor(const char* what) const;
};

class CustomMission;

class CustomMissionPromotion : public RecordHandle<CustomMissionPromotion, CustomMissionPromotionState> {
public:
    using RecordHandle::RecordHandle;

    Guid OrganisationId() const { return state->organisationId; }
    DateTime From() const { return state->promotedFrom; }
    std::optional<DateTime> To() const { return state->promotedTo; }
    std::optional<Framework::CustomMission> CustomMission() const;
};

/// A mission made in the editor. A draft takes every change. A published mission keeps its name, and takes content
/// only while it waits for its data.
class CustomMission : public BaseMission<CustomMission, CustomMissionState> {
public:
    /// The scene in which every custom mission is played.
    static inline const QString GameScene = "Main";
    static inline const QString DefaultIconPath = "Assets/Game/Graphics/Resources/CustomMissionIcon.png";

    using BaseMission::BaseMission;

    /// Whether it is a local draft.
    bool CanEdit() const { return !state->code && state->portalMissionId.isNull(); }
    bool IsPublished() const { return !CanEdit(); }
    bool IsDataFetched() const { return state->dataFetchedAt.has_value(); }
    bool ShowInEditor() const { return state->showInEditor; }

    Guid PortalMissionId() const { return state->portalMissionId; }
    std::optional<QString> Code() const { return state->code; }
    Guid CreatorId() const { return state->creatorId; }
    DateTime CreatedAt() const { return state->createdAt; }
    /// Always the record's: a download fills them in under handles that already exist.
    Framework::Stars Stars() const override;

    /// The version of the game whose schema `Data` follows.
    SymanticVersion CreatedWithGameVersion() const { return SymanticVersion(state->createdWithGameVersion); }
    /// Whether that game can play it. Patch numbers do not matter.
    bool IsCompatibleWithVersion(const SymanticVersion& version) const;

    /// The text of the mission file. Throws when what is stored is damaged.
    std::optional<QString> Data() const;
    void SetData(const std::optional<QString>& data);
    /// Frees the room that the data takes; a published mission can then be filled again.
    void DeleteData();

    std::vector<CustomObjective> Objectives() const { return CustomObjective::MapAll(state->objectives); }
    std::vector<CustomMissionPromotion> Promotions() const { return CustomMissionPromotion::MapAll(state->promotions); }
    void AddObjective(const CustomObjective& objective);
    void RemoveObjective(const CustomObjective& objective);

    void SetName(const std::optional<QString>& name) override;
    void SetScene(const std::optional<QString>& scene) override;
    void SetIconPath(const std::optional<QString>& path) override;
    void SetScoresForStars(int one, int two, int three) override;

    /// Ends the draft stage. It neither saves nor sends anything.
    void Publish(const QString& code, const Guid& portalMissionId);

private:
    struct UnzippedData {
        QString stored; ///< What `text` was made from. Another handle may have changed the record since.
        QString text;
    };

    void RequireOpenForContent(const char* action) const;

    mutable UnzippedData cachedUnzippedData;
};

} // namespace Corvane::Framework
