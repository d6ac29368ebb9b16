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
    /// Closes the intro, and waits until the master plan or else the board can be used.
    void SkipIntro();
    /// Ends the master plan, and waits until the board can be used.
    void StartPlay();
    /// All of these, with nothing planned.
    void Play(const MissionBuilder& mission) { Play(mission.Text()); }
    void Play(const QString& missionText);

    /// Where a tile is in the window.
    QPointF PointOf(Coordinates hex);
    /// With the mouse.
    void PressHex(Coordinates hex) { Drag({hex}); }
    void Drag(const std::vector<Coordinates>& hexes);

    /// A service of the scene, or else of the whole run.
    template <class T>
    T& Service()
    {
        return Platform::Required(scenes.GetSceneByName("Main"), "game scene").Services().Resolve<T>();
    }
};

} // namespace Testing
