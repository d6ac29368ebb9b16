#pragma once

#include "game/board/Space.h"
#include "mission_data/MissionEntities.h"
#include "platform/Component.h"
#include "simulation/board/GameState.h"

namespace Game {

/// None while the store holds no map, as in the editor before a draft is opened.
std::optional<int> MapSizeIn(const Model::MissionEntities& missionEntities);

/// Where the camera stands: the further back, the larger the map. In the editor it glides there.
class CameraPosition : public Platform::Component {
public:
    CameraPosition(Platform::FrameLoop& loop, Model::MissionEntities& missionEntities, Model::GameState& gameState);

    Platform::Event<> MovedEvent;

    QVector3D Position() const { return position; }
    QVector3D Destination() const { return destination; }

private:
    void Update() override;
    void Aim();

    Model::MissionEntities& missionEntities;
    Model::GameState& gameState;
    QVector3D position;
    QVector3D destination;
    float speed = 0; ///< Units a second.
    Platform::EventHandles subscriptions;
};

} // namespace Game
