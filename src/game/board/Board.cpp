/*
 * Holds the tiles by coordinates and animates their offsets and paint. `Settle` and `Animate` set
 * `isAnimating`, which lets `Update` advance the tiles each time until nothing moves. Changes are
 * announced through `ChangedEvent`, so an idle board raises none from `Update`.
 */
#include "game/board/Board.h"

namespace Game {
namespace {

constexpr float SettlingSpeed = 3;
constexpr float PoppedScale = 1.2f;

} // namespace

void PlanPaint::Set(const Platform::Color& groupColor, const QString& groupIcon)
{
    isShown = true;
    isLeaving = false;
    color = groupColor;
    icon = groupIcon;
    scale = PoppedScale;
    fillAlpha = 0;
    iconAlpha = 0;
}

void PlanPaint::Remove()
{
    if (!isShown)
        return;
    isLeaving = true;
    scale = PoppedScale;
}

bool PlanPaint::Advance(float seconds)
{
    if (!isShown)
        return false;
    const float target = isLeaving ? 0 : 1;
    // Leaving runs three times as fast: a full fade takes a second in and a third of a second out.
    const float step = isLeaving ? 3 * seconds : seconds;
    // Taken before the values move, so the step that reaches the targets still reports a change
    // and gets drawn.
    const bool wasAtRest = !isLeaving && scale == 1 && fillAlpha == 1 && fill2Alpha == 0.5f && iconAlpha == 1;

    scale = MoveTowards(scale, 1, step);
    fillAlpha = MoveTowards(fillAlpha, target, step);
    // Half the target at half the step, so both fills finish a full fade together.
    fill2Alpha = MoveTowards(fill2Alpha, target / 2, step / 2);
    iconAlpha = MoveTowards(iconAlpha, target, step);
    isShown = !isLeaving || (fillAlpha > 0 && fill2Alpha > 0);
    return !wasAtRest;
}

const Tile* Board::Find(Coordinates hex) const
{
    const auto found = tiles.find(hex);
    return found == tiles.end() ? nullptr : &found->second;
}

void Board::Add(Tile::Template kind, Coordinates hex)
{
    const float height = kind == Tile::Template::TileInactive ? waterLevel : 0;
    const float sunk = kind == Tile::Template::Tile ? 0.9f * waterLevel : 0;
    // Replaces a tile already at these coordinates, along with its paint and motion.
    tiles.insert_or_assign(
        hex, Tile{.kind = kind, .coordinates = hex, .position = PositionOf(hex, height), .body = {0, sunk, 0}});
    ChangedEvent.Raise();
}

void Board::Clear()
{
    tiles.clear();
    ChangedEvent.Raise();
}

void Board::Settle()
{
    // Reaches the tiles present now. At speed 3, an offset of 1.8 is gone after 0.6 seconds.
    for (auto& [hex, tile] : tiles)
        tile.speed = SettlingSpeed;
    isAnimating = true;
}

void Board::Animate(Coordinates hex, const std::function<void(Tile&)>& start)
{
    if (const auto found = tiles.find(hex); found != tiles.end()) {
        start(found->second);
        isAnimating = true;
        ChangedEvent.Raise();
    }
}

void Board::Update()
{
    if (!std::exchange(isAnimating, false))
        return;

    const float seconds = Loop().Time().deltaTime;
    for (auto& [hex, tile] : tiles) {
        isAnimating |= tile.speed > 0 && !tile.body.isNull();
        tile.body = MoveTowards(tile.body, QVector3D(), tile.speed * seconds);
        // `|=` does not short-circuit, so `Advance` runs for every tile even when one is already
        // known to move.
        isAnimating |= tile.paint.Advance(seconds);
    }
    if (isAnimating)
        ChangedEvent.Raise();
}

} // namespace Game
