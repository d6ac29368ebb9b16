#pragma once

#include "editor/scene/MapEditorController.h"
#include "game/board/Board.h"
#include "simulation/board/ITileGrid.h"

namespace Game::MapEditor {

/// The editor's board. It is made within one call when a draft opens, and again when the map changes its size.
class TileGridMapEditor : public Model::ITileGrid {
public:
    TileGridMapEditor(Board& board, MapEditorController& mapEditorController, Model::MissionEntities& missionEntities);

    const Model::HexSet& Coordinates() const override { return activeTiles; }
    std::vector<Model::Coordinates> AllCoordinates() const override;
    /// Replaces only the tiles that change their kind.
    void Spawn(int size) override;

private:
    void FollowMapSize();
    void Make(Tile::Template kind, const Model::HexSet& hexes);

    int currentSize = 0;
    Model::HexSet activeTiles;
    Model::HexSet inActiveTiles;
    Board& board;
    Model::MissionEntities& missionEntities;
    Platform::EventHandles subscriptions;
};

} // namespace Game::MapEditor
