#pragma once

#include "framework/time/ITimeService.h"
#include "platform/Environment.h"
#include "players/IGame.h"
#include "players/custom_missions/ICustomMissionRepository.h"
#include "players/users/Member.h"
#include "remote_api/endpoints/CustomMissions.h"

namespace Corvane::Framework {

/// Follows the name of the original in the name of a copy.
inline const QString CopySuffix = " (copy)";

/// Makes, stores, deletes and publishes the active player's drafts. It lives with the editor's scene, but a call to the
/// backend is seen through also when the editor closes before the answer.
class CustomMissionEditorService {
public:
    /// Looks at a mission before it is stored, and throws to refuse it.
    using Check = std::function<void(const CustomMission&)>;

    CustomMissionEditorService(const IGame& game, ICustomMissionRepository& repository,
        const Time::ITimeService& timeService, API::CustomMission& api, const Platform::IClock& clock);

    /// A draft without scene, data or objectives.
    CustomMission New(bool save, const QString& name, const QString& iconPath) const;
    /// A stored draft made from the published mission. Rejects with `CustomMissionNotFoundException` when the code is
    /// unknown or its mission unusable.
    Platform::Promise<CustomMission> LoadFromWeb(const QString& code, Check check = {}) const;

    /// Both store the new draft. They throw, and store nothing, for a source without data or with a bad version.
    CustomMission Duplicate(const API::CustomMissionDTO& dto, const Check& check = {}) const;
    CustomMission Duplicate(const CustomMission& source, const Check& check = {}) const;

    void Save(const CustomMission& mission) const;
    void Trash(const CustomMission& mission) const;

    /// The published copy that has taken the draft's place. After a failure the draft is still there.
    Platform::Promise<CustomMission> Publish(const CustomMission& draft) const;

private:
    Member ActiveAuthor() const;
    CustomMission Blank(const Member& author) const;
    CustomMission StoreDuplicate(const API::CustomMissionDTO& dto, const Member& author, const Check& check) const;
    CustomMission StorePublished(
        const API::CustomMissionDTO& reply, const CustomMission& draft, const Member& author) const;

    const IGame& game;
    ICustomMissionRepository& repository;
    const Time::ITimeService& timeService;
    API::CustomMission& api;
    const Platform::IClock& clock;
};

} // namespace Corvane::Framework
