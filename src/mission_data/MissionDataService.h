#pragma once

#include "framework/bootstrap/SymanticVersion.h"
#include "mission_data/MissionEntities.h"
#include "mission_data/file/SerializeContainer.h"

namespace Platform {
class Random;
class Resources;
} // namespace Platform

namespace Corvane::Framework {
class CustomMission;
class IPlayerCustomMission;
} // namespace Corvane::Framework

namespace Game::Model {

/// Moves a mission between its text and the entities, builds and contracts of a scene. The text does not say which
/// version of the game wrote it, so that travels beside it. A load that fails changes nothing and raises no event.
class MissionDataService {
public:
    using SerializeContainer = DataSerializeHelper::SerializeContainer;
    using SymanticVersion = Corvane::Framework::SymanticVersion;

    MissionDataService(MissionEntities& missionEntities, States::Function::BuildCollection& buildCollection,
        States::Function::ContractCollection& contractCollection, Platform::Resources& resources,
        Platform::Random& random);

    Platform::Event<> OnLoadEvent;
    Platform::Event<> OnUnloadEvent;

    /// Loads a built-in mission.
    void Load(const QString& missionName, SymanticVersion createdWithVersion);
    void Load(const Corvane::Framework::CustomMission& customMission);
    void Load(const Corvane::Framework::IPlayerCustomMission& playerCustomMission);
    /// What every load comes down to. A mission beyond the limits fails as `UnfitMission`.
    void LoadText(const QString& data, SymanticVersion createdWithVersion);
    void Unload() { OnUnloadEvent.Raise(); }

    /// Stamping the mission with the version of this game is left to the caller.
    void Save(Corvane::Framework::CustomMission& customMission) const;
    /// For development: writes the scene's mission as a built-in one of the given content folder.
    void Save(const QString& missionName, const QString& contentFolder) const;

    QString SerializeData(bool pretty) const;
    /// Reads, lifts and re-links, and changes nothing in the scene.
    SerializeContainer DeserializeData(const QString& data, SymanticVersion createdWithVersion) const;
    /// Installs the entities, then the builds, then the contracts; each raises its event before the next is in place.
    void UpdateMissionCollections(const SerializeContainer& missionSerializeHelper);

private:
    MissionEntities& missionEntities;
    States::Function::BuildCollection& buildCollection;
    States::Function::ContractCollection& contractCollection;
    Platform::Resources& resources;
    Platform::Random& random;
};

} // namespace Game::Model
