#pragma once

#include "editor/panels/EntityInput.h"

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

    /// A pasted mission may have no demand for its last rounds, and the game does not play such a one.
    void PadDemands()
    {
        const std::size_t rounds = Interface::RoundsOf(missionEntities);
        for (const auto& cell : missionEntities.UnitWrappers()) {
            Model::Entities::UnitFields fields = cell->Entity().Fields();
            fields.amount.resize(std::max(fields.amount.size(), rounds));
            cell->ReplaceEntity(Model::Entities::Unit(std::move(fields)));
        }
    }

private:
    Model::MissionEntities& missionEntities;
    Model::BuildCollection& buildCollection;
    Model::ContractCollection& contractCollection;
};

} // namespace Game::MapEditor
