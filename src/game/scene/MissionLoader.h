#pragma once

#include "mission_data/MissionDataService.h"
#include "players/IGame.h"
#include "players/missions/MissionCatalogue.h"

namespace Game {

/// Brings the data of the loaded mission into the scene, or the default map when no mission is loaded.
class MissionLoader {
public:
    /// The built-in map of a scene without a mission, and the version of the game whose schema its text follows.
    static constexpr const char* DefaultMap = "Brinkmoor";
    static constexpr Corvane::Framework::SymanticVersion DefaultMapVersion{1, 1, 0};

    MissionLoader(Corvane::Framework::IGame& game, Model::MissionDataService& missionDataService,
        Model::MissionEntities& missionEntities, Model::States::Function::BuildCollection& buildCollection,
        Model::States::Function::ContractCollection& contractCollection,
        Corvane::Framework::MissionCatalogue& catalogue);

    /// Returns why the mission cannot be played, or nothing if it can. One that cannot leaves a bare map behind, so
    /// that the rest of the scene always finds one.
    std::optional<QString> Load();

private:
    void ReadData();
    void InstallBareMap();

    Corvane::Framework::IGame& game;
    Model::MissionDataService& missionDataService;
    Model::MissionEntities& missionEntities;
    Model::States::Function::BuildCollection& buildCollection;
    Model::States::Function::ContractCollection& contractCollection;
    Corvane::Framework::MissionCatalogue& catalogue;
};

} // namespace Game
