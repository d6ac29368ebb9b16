#include "app/Application.h"

#include "app/Installer.h"
#include "front_end/FrontEndScenes.h"
#include "game/scene/GameScene.h"
#include "platform/Resources.h"
#include "platform/quick/Audio.h"

#include <QQuickWindow>

using namespace Platform;

Application::Application(Surroundings surroundings)
    : surroundings(std::move(surroundings))
{
    BindEngine();
    RegisterScenes();
    scenes.LoadScene("ApplicationKickoff");

    QObject::connect(&stage, &Stage::closeRequested, [this] { loop.Quit(); });
    stage.Window().setTitle("Hexharbour");
    stage.Window().show();

    Guarded([this] { Corvane::Framework::Installer(*services).InstallBindings(); });
}

Application::~Application()
{
    // Scenes use the services, and the services use the stage.
    scenes.UnloadAll();
    services.reset();
}

void Application::BindEngine()
{
    services->BindReference(surroundings.folders);
    services->BindReference(surroundings.bundle);
    services->BindReference(*surroundings.clock);
    services->BindReference(*surroundings.urlOpener);
    services->BindReference(surroundings.random);
    services->BindReference(stage);
    services->BindReference(scenes);
    services->Bind<Resources>();
    services->Bind<Clipboard>();
    services->Bind<Audio>();
}

void Application::RegisterScenes()
{
    scenes.Register({"ApplicationKickoff", "App/KickoffScene.qml"});
    Corvane::Framework::RegisterFrontEndScenes(scenes);
    Game::RegisterGameScenes(scenes);
}
