#pragma once

#include "support/MissionBuilder.h"
#include "support/StageDriver.h"

namespace Testing {

/// The real game scene, entered directly: no router and no menus.
class GameSceneDriver : public StageDriver {
public:
    GameSceneDriver();

    /// Loads the scene with this mission, and runs its first frame.
    void Enter(const MissionBuilder& mission) { Enter(mission.Text()); }
    void Enter(const QString& missionText);

    /// A service of the scene, or else of the whole run.
    template <class T>
    T& Service()
    {
        return Platform::Required(scenes.GetSceneByName("Main"), "game scene").Services().Resolve<T>();
    }
};

} // namespace Testing
