#pragma once

#include "players/custom_missions/CustomMissionEditorService.h"

namespace Platform {
class Resources;
}

namespace Corvane::Framework::Examples {

/// What the settings offer. A mission of a larger map or of more rounds, as an older one may become once its map has
/// grown, opens as it is.
inline constexpr int LargestEditableMapSize = 12;
inline constexpr int MostEditableRounds = 14;

/// Replaces the objectives by one for each round.
void MakeObjectives(CustomMission& draft, int rounds);

/// The same draft on records of its own: what is done to it does not reach the store. Its objectives get new ids,
/// because the stored ones pass to the published mission if a late answer arrives while the copy is being edited.
CustomMission CopyOf(const CustomMission& draft);

/// Throws for a mission that the editor could not open. It needs nothing of the scene, and so may outlive it.
class DraftCheck {
public:
    DraftCheck(Platform::Resources& resources, Platform::Random& random);

    void operator()(const CustomMission& mission) const;

private:
    Platform::Resources& resources;
    Platform::Random& random;
};

/// The active player's stored drafts. The editor works on a `CopyOf` one, so that only saving changes it.
class DraftStore {
public:
    DraftStore(const IGame& game, ICustomMissionRepository& repository, CustomMissionEditorService& editorService,
        const DraftCheck& check);

    std::vector<CustomMission> All() const;
    /// None for a draft that was never saved, or is somebody else's.
    std::optional<CustomMission> Find(const Guid& id) const;
    /// Returns the stored draft. When it throws, that is as it was.
    CustomMission Save(const CustomMission& workingCopy) const;

private:
    void Update(CustomMission& stored, const CustomMission& workingCopy) const;

    const IGame& game;
    ICustomMissionRepository& repository;
    CustomMissionEditorService& editorService;
    const DraftCheck& check;
};

} // namespace Corvane::Framework::Examples
