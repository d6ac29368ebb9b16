#pragma once

#include "simulation/ModelTypes.h"

namespace Game::MapEditor {

class MapEditorMissionController {
public:
    static constexpr int RoundsOfNewMission = 5;

    MapEditorMissionController(Model::MissionEntities& missionEntities, Model::BuildCollection& buildCollection,
        Model::ContractCollection& contractCollection)
        : missionEntities(missionEntities)
        , buildCollection(buildCollection)
        , contractCollection(contractCollection)
    {
    }

    /// Leaves nothing in the scene but a blank map.
    void NewMission()
    {
        const Model::Entities::Map map({.id = Guid::createUuid(),
            .size = 10,
            .amountDays = RoundsOfNewMission,
            .startBudget = 6000,
            .revenueTarget = 60000,
            .hasMasterplan = true});
        missionEntities.ReplaceWrappers({{map.Id(), Model::Entities::MakeCell(map)}});
        buildCollection.Replace({});
        contractCollection.Replace({});
    }

private:
    Model::MissionEntities& missionEntities;
    Model::BuildCollection& buildCollection;
    Model::ContractCollection& contractCollection;
};

} // namespace Game::MapEditor
