/*
 * Puts a custom mission into play by joining the play logic of `BasePlayerMission` to one held
 * `CustomMission`. The base reaches the definition and its objectives through the private
 * overrides, and the `IPlayerCustomMission` getters read that same mission.
 */
#pragma once

#include "players/custom_missions/CustomMission.h"
#include "players/missions/IPlayerCustomMission.h"
#include "players/missions/PlayerMission.h"

namespace Corvane::Framework {

/// A custom mission in play: a published one, or a draft under test.
class CustomPlayerMission : public BasePlayerMission, public IPlayerCustomMission {
public:
    // The base is constructed before `mission` exists, so its constructor must not rely on
    // `Definition` or `Objectives`.
    CustomPlayerMission(PlayerMissionParts parts, CustomMission mission)
        : BasePlayerMission(std::move(parts))
        , mission(std::move(mission))
    {
    }

    Guid PortalId() const override { return mission.PortalMissionId(); }
    std::optional<QString> Code() const override { return mission.Code(); }
    std::optional<QString> Data() const override { return mission.Data(); }
    SymanticVersion CreatedWithGameVersion() const override { return mission.CreatedWithGameVersion(); }
    DateTime CreatedAt() const override { return mission.CreatedAt(); }
    Guid CreatedBy() const override { return mission.CreatorId(); }
    // A play counts as a draft for as long as its mission can be edited.
    bool IsDraft() const override { return mission.CanEdit(); }

private:
    const IReadonlyMission& Definition() const override { return mission; }
    SharedObjectives Objectives() const override { return Share(mission.Objectives()); }

    CustomMission mission;
};

} // namespace Corvane::Framework
