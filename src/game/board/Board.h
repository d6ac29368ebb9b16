#pragma once

#include "game/board/Space.h"
#include "platform/Color.h"
#include "platform/Component.h"

namespace Game {

/// The group that is painted on a tile of the master plan, as it fades in or out.
class PlanPaint {
public:
    void Set(const Platform::Color& groupColor, const QString& groupIcon);
    void Remove();
    /// Returns whether anything changed.
    bool Advance(float seconds);

    bool isShown = false;
    Platform::Color color;
    QString icon;
    float scale = 1;
    float fillAlpha = 0;
    float fill2Alpha = 0; ///< Of the white wash over the fill.
    float iconAlpha = 0;

private:
    bool isLeaving = false;
};

/// One hex of a board. What stands on it is not kept here: `TileOverlays` reads that from the model.
struct Tile {
    enum class Template { Tile, TileInactive, TileMasterPlan };

    Template kind;
    Coordinates coordinates;
    QVector3D position;
    QVector3D body; ///< How far the tile still is from its position.
    float speed = 0; ///< Units a second at which it goes there.
    PlanPaint paint;

    bool IsQuay() const { return kind != Template::TileInactive; }
    QVector3D Centre() const { return position + body; }
};

/// The tiles of a scene and their movements: of the master plan, of the game or of the editor.
class Board : public Platform::Component {
public:
    using Component::Component;

    Platform::Event<> ChangedEvent;

    const std::unordered_map<Coordinates, Tile>& Tiles() const { return tiles; }
    /// Null where there is none.
    const Tile* Find(Coordinates hex) const;
    /// The height at which the inactive tiles lie.
    float WaterLevel() const { return waterLevel; }
    void SetWaterLevel(float height) { waterLevel = height; }

    /// Replaces the tile that was there. A playable tile lies awash until `Settle`.
    void Add(Tile::Template kind, Coordinates hex);
    void Clear();
    /// Lets the playable tiles rise to their place.
    void Settle();
    /// Starts a movement or a fade on the tile, if there is one.
    void Animate(Coordinates hex, const std::function<void(Tile&)>& start);

private:
    void Update() override;

    std::unordered_map<Coordinates, Tile> tiles;
    float waterLevel = -1;
    bool isAnimating = false;
};

} // namespace Game
