/*
 * Places the camera according to the map's size and the game state. Aim picks a destination
 * whenever the entities or the state change, and either jumps there or leaves it to Update to
 * glide there frame by frame. Both raise MovedEvent.
 */
#include "game/scene/CameraPosition.h"

#include "game/board/Projection.h"

namespace Game {
namespace {

using State = Model::GameState::State;

constexpr QVector3D StartPosition(0, 12, -7);
constexpr int SizeAtStartPosition = 5;
constexpr float GlidingSpeed = 5;
/// Of the glide to the largest map that the editor's settings offer, of size 12. Each frame of a glide draws the whole
/// board, so the glide to a larger map goes faster, and costs about as much as that one.
constexpr float LongestGlide = 2.5f * (12 - SizeAtStartPosition) / GlidingSpeed;

QVector3D MasterPlanPosition(int mapSize)
{
    // Negative for maps smaller than 5, which shifts the camera the opposite way. PlayPosition
    // stops at 0 instead, so small maps share the start position.
    const float steps = mapSize - SizeAtStartPosition;
    return StartPosition + (Camera::Forward * -2.48f + Camera::Right * 0.25f + Camera::Up * -0.22f) * steps;
}

QVector3D PlayPosition(int mapSize)
{
    return StartPosition - Camera::Forward * 2.5f * std::max(0, mapSize - SizeAtStartPosition);
}

} // namespace

// Empty while nothing is loaded or there is no map. Of several maps the first one counts.
std::optional<int> MapSizeIn(const Model::MissionEntities& missionEntities)
{
    if (!missionEntities.IsLoaded())
        return std::nullopt;
    const auto maps = missionEntities.GetEntitiesOfType<Model::Entities::Map>();
    return maps.empty() ? std::nullopt : std::optional(maps.front()->Size());
}

CameraPosition::CameraPosition(
    Platform::FrameLoop& loop, Model::MissionEntities& missionEntities, Model::GameState& gameState)
    : Component(loop)
    , missionEntities(missionEntities)
    , gameState(gameState)
    , position(StartPosition)
    , destination(StartPosition)
{
    subscriptions += missionEntities.CollectionChangedEvent.Subscribe([this] { Aim(); });
    subscriptions += gameState.ChangedEvent.Subscribe([this](State, State) { Aim(); });
    // The entities may be loaded already, in which case no event would come to place the camera.
    Aim();
}

void CameraPosition::Aim()
{
    const std::optional<int> mapSize = MapSizeIn(missionEntities);
    if (!mapSize)
        return;

    const State state = gameState.CurrentState();
    const bool isBeforePlay = state == State::Intro || state == State::MasterPlan;
    destination = isBeforePlay ? MasterPlanPosition(*mapSize) : PlayPosition(*mapSize);
    // Only the map editor glides; in the other states the camera is there at once.
    if (state != State::MapEditor)
        position = destination;
    // LongestGlide is 2.5 * 7 / 5 = 3.5 seconds. A distance of 10 keeps the speed of 5 and takes 2
    // seconds, while a distance of 35 raises it to 10.
    speed = std::max(GlidingSpeed, position.distanceToPoint(destination) / LongestGlide);
    MovedEvent.Raise();
}

void CameraPosition::Update()
{
    // An exact comparison, so a glide ends only once MoveTowards returns the destination itself.
    if (position == destination)
        return;
    position = MoveTowards(position, destination, speed * Loop().Time().deltaTime);
    MovedEvent.Raise();
}

} // namespace Game
