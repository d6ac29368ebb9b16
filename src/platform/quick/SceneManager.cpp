#include "platform/quick/SceneManager.h"

#include "platform/Environment.h"
#include "platform/quick/Stage.h"

#include <QQmlEngine>
#include <QQmlIncubator>
#include <QQuickWindow>
#include <QTimer>

namespace Platform {
namespace {

constexpr int LoadingMillisecondsPerFrame = 10;
constexpr int SettledMilliseconds = 3000;

} // namespace

SceneManager::SceneManager(Stage& stage, Container& services, FrameLoop& loop)
    : Component(loop)
    , stage(stage)
    , services(services)
    , incubation(std::make_unique<QQmlIncubationController>())
{
    stage.Engine().setIncubationController(incubation.get());
    SetEnabled(true);
}

SceneManager::~SceneManager()
{
    UnloadAll();
}

void SceneManager::Register(SceneDefinition definition)
{
    definitions[definition.name] = definition;
}

void SceneManager::LoadScene(const QString& name)
{
    const auto scene = LoadSceneAsync(name);
    while (scene->Progress() < 1) {
        incubation->incubateFor(LoadingMillisecondsPerFrame);
        scene->Advance(stage, services);
    }
    activeScene = scene;
}

std::shared_ptr<EngineScene> SceneManager::LoadSceneAsync(const QString& name)
{
    const auto definition = definitions.find(name);
    if (definition == definitions.end())
        throw Error(QString("There is no scene \"%1\".").arg(name));
    return scenes.emplace_back(std::make_shared<EngineScene>(definition->second));
}

Promise<> SceneManager::UnloadSceneAsync(const QString& name)
{
    const Promise<> unloaded;
    Loop().AtEndOfFrame([scene = GetSceneByName(name), unloaded] {
        if (scene)
            scene->Destroy();
        unloaded.Resolve();
    });
    return unloaded;
}

void SceneManager::UnloadAll()
{
    const auto all = std::exchange(scenes, {});
    for (const auto& scene : std::views::reverse(all))
        scene->Destroy();
}

void SceneManager::UnloadUnusedAssets()
{
    stage.Engine().collectGarbage();
    // The compiled documents and the decoded pictures that only the unloaded scenes used; the engine and the window
    // would otherwise keep them for a next visit.
    stage.Engine().trimComponentCache();
    stage.Window().releaseResources();
    // The allocator keeps what the scenes left behind, so that the menus after a mission would weigh as much as it did.
    // Once more when the new screen has settled, for what later deletions and the loading of its pictures freed.
    GiveBackFreedMemory();
    QTimer::singleShot(SettledMilliseconds, GiveBackFreedMemory);
}

std::vector<std::shared_ptr<EngineScene>> SceneManager::LoadedScenes() const
{
    std::vector<std::shared_ptr<EngineScene>> loaded;
    std::ranges::copy_if(scenes, std::back_inserter(loaded), &EngineScene::IsLoaded);
    return loaded;
}

std::shared_ptr<EngineScene> SceneManager::GetSceneByName(const QString& name) const
{
    const auto found =
        std::ranges::find_if(scenes, [&](const auto& scene) { return scene->IsLoaded() && scene->Name() == name; });
    return found == scenes.end() ? nullptr : *found;
}

QString SceneManager::ActiveSceneName() const
{
    return activeScene && activeScene->IsLoaded() ? activeScene->Name() : QString();
}

void SceneManager::Update()
{
    std::erase_if(scenes, [](const auto& scene) {
        const bool isAbandoned = !scene->IsLoaded() && !scene->allowSceneActivation && scene.use_count() == 1;
        return isAbandoned || scene->state == EngineScene::State::Unloaded;
    });
    incubation->incubateFor(LoadingMillisecondsPerFrame);
    for (const auto& scene : std::vector(scenes))
        scene->Advance(stage, services);
}

} // namespace Platform
