#include "support/GameSceneDriver.h"

#include "game/scene/GameScene.h"

namespace Testing {

GameSceneDriver::GameSceneDriver()
{
    services.Bind<Platform::Resources>();
    BindTranslations(services);
    services.BindInstance(std::make_shared<Platform::Random>(1));
}

void GameSceneDriver::Enter(const QString& missionText)
{
    Platform::SceneDefinition definition = Game::GameScene();
    definition.install = [install = definition.install, missionText](Platform::SceneContext& scene) {
        install(scene);
        scene.container.Resolve<Game::Model::MissionDataService>().LoadText(missionText, CurrentSchema);
    };
    scenes.Register(definition);
    scenes.LoadScene("Main");
    Step();
}

} // namespace Testing
