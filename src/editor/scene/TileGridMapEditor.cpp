/*
 * Lays out the editor's hex board for one map size and rebuilds it when the draft's map changes
 * that size. Opening the canvas Interface spawns the board; after that, changes to the mission
 * entities lead through FollowMapSize to Clear and Spawn. Both paths share currentSize and the two
 * hex sets.
 */
#include "editor/scene/TileGridMapEditor.h"

#include "game/scene/CameraPosition.h"
#include "simulation/board/BoardShape.h"

namespace Game::MapEditor {

TileGridMapEditor::TileGridMapEditor(
    Board& board, MapEditorController& mapEditorController, Model::MissionEntities& missionEntities)
    : board(board)
    , missionEntities(missionEntities)
{
    board.SetWaterLevel(-0.5f);
    subscriptions += missionEntities.CollectionChangedEvent.Subscribe([this] { FollowMapSize(); });
    subscriptions += mapEditorController.CanvasChangeEvent.Subscribe([this](MapEditorController::Canvas canvas) {
        if (canvas == MapEditorController::Canvas::Interface)
            Spawn(this->missionEntities.Map().Size());
    });
}

std::vector<Model::Coordinates> TileGridMapEditor::AllCoordinates() const
{
    std::vector all(inActiveTiles.begin(), inActiveTiles.end());
    all.insert(all.end(), activeTiles.begin(), activeTiles.end());
    return all;
}

void TileGridMapEditor::Spawn(int size)
{
    currentSize = size;
    activeTiles = Model::BoardShape::ActiveHexes(size);
    inActiveTiles = Model::BoardShape::InactiveHexes(activeTiles);
    Make(Tile::Template::Tile, activeTiles);
    Make(Tile::Template::TileInactive, inActiveTiles);
    SpawnEvent.Raise();
}

void TileGridMapEditor::FollowMapSize()
{
    const std::optional<int> size = MapSizeIn(missionEntities);
    // Before the first Spawn the set is empty, so changes to the entities build nothing yet.
    if (!size || size == currentSize || activeTiles.empty())
        return;
    // Make visits only hexes of the new size, so tiles outside a smaller map would stay without
    // this.
    board.Clear();
    Spawn(*size);
}

void TileGridMapEditor::Make(Tile::Template kind, const Model::HexSet& hexes)
{
    for (const Model::Coordinates hex : hexes) {
        if (const Tile* tile = board.Find(hex); !tile || tile->kind != kind)
            board.Add(kind, hex);
    }
}

} // namespace Game::MapEditor
