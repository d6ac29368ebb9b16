/*
 * Joins the objects of a scene to the QML item that draws them. The item takes a fresh `Picture`
 * after `pictureChanged`, reads from the quality settings how to show it, and sends the pointer's
 * moves to `Pointer`. The view holds references and owns none of these objects, so they have to
 * outlive it.
 */
#pragma once

#include "game/board/BoardPicture.h"
#include "game/board/PointerEvents.h"
#include "game/scene/AnimatedTexture.h"
#include "game/scene/CameraPosition.h"

namespace Game {

/// What `HexBoard` shows and whom it tells of the pointer.
class BoardView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Game::AnimatedTexture* water READ Water CONSTANT)
    Q_PROPERTY(bool hasGpu READ HasGpu NOTIFY qualityChanged)
    Q_PROPERTY(int samples READ Samples NOTIFY qualityChanged)

public:
    BoardView(Board& board, TileOverlays& overlays, CameraPosition& camera, PointerEvents& pointer,
        AnimatedTexture& water, Model::ITileGrid& tileGrid, Model::MissionEntities& missionEntities,
        Platform::QualitySettings& quality);

    /// None while the scene has no map.
    std::optional<BoardPicture> Picture(QSizeF size, QRectF freeArea) const;
    PointerEvents& Pointer() const { return pointer; }
    AnimatedTexture* Water() const { return &water; }
    bool HasGpu() const { return quality.HasGpu(); }
    int Samples() const { return quality.Samples(); }

Q_SIGNALS:
    void pictureChanged();
    void qualityChanged();

private:
    Board& board;
    TileOverlays& overlays;
    CameraPosition& camera;
    PointerEvents& pointer;
    AnimatedTexture& water;
    Model::MissionEntities& missionEntities;
    Platform::QualitySettings& quality;
    // The handlers capture `this` and must not be called once the view is gone.
    Platform::EventHandles subscriptions;
};

} // namespace Game
