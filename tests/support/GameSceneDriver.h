#pragma once

#include "support/MissionBuilder.h"
#include "support/PlayersFixture.h"
#include "support/StageDriver.h"

namespace Testing {

/// The real game scene, entered directly: no router and no menus.
class GameSceneDriver : public StageDriver {
public:
    GameSceneDriver();
    ~GameSceneDriver() override;

    /// Loads the scene with whatever mission `players` has loaded, and runs its first frame.
    void Enter();
    /// The same with this mission, as a draft of one objective whose stars come at 6000, 9000 and 12000.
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

    /// The real game facade, with the demo player logged in.
    PlayersFixture players;
};

} // namespace Testing
