/*
 * Gathers the events of the board, its overlays, the camera and the quality settings into Qt
 * signals, and builds a picture on request. Nothing is cached: a signal just says that the next
 * `Picture` will differ.
 */
#include "game/board/BoardView.h"

namespace Game {

BoardView::BoardView(Board& board, TileOverlays& overlays, CameraPosition& camera, PointerEvents& pointer,
    AnimatedTexture& water, Model::ITileGrid& tileGrid, Model::MissionEntities& missionEntities,
    Platform::QualitySettings& quality)
    : board(board)
    , overlays(overlays)
    , camera(camera)
    , pointer(pointer)
    , water(water)
    , missionEntities(missionEntities)
    , quality(quality)
{
    for (const auto* event : {&board.ChangedEvent, &overlays.ChangedEvent, &camera.MovedEvent, &quality.Changed})
        subscriptions += event->Subscribe([this] { Q_EMIT pictureChanged(); });
    subscriptions += quality.Changed.Subscribe([this] { Q_EMIT qualityChanged(); });
    subscriptions += tileGrid.SpawnEvent.Subscribe([&board] { board.Settle(); });
}

std::optional<BoardPicture> BoardView::Picture(QSizeF size, QRectF freeArea) const
{
    const std::optional<int> mapSize = MapSizeIn(missionEntities);
    if (!mapSize)
        return std::nullopt;
    // The framing is worked out for the camera's destination and then seen from where it is now,
    // so it stays the same while the camera is on its way.
    const Projection atRest = Projection::Framing(*mapSize, camera.Destination(), size, freeArea);
    return BoardPicture{board, overlays, *mapSize, atRest.From(camera.Position())};
}

} // namespace Game
