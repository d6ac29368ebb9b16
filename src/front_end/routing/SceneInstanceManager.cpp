/*
 * Loads and unloads engine scenes over several frames and keeps the list of those that are loaded.
 * `CreateInstances` brings scenes up to the point of activation and hands them over as a
 * `DeferredScenes`, whose `Activate` lets them in and adds them to the list. `CreateInstance` does
 * both steps at once for a single scene. Lookups return copies that share the engine scene with
 * the list, so enabling or disabling a copy acts on the same scene.
 */
#include "front_end/routing/SceneInstanceManager.h"

using namespace Platform;

namespace Corvane::Framework {
namespace {

// Checks before it waits, so a load that has come far enough costs no frame. Taking the pointer by
// value keeps the load alive while the routine is suspended.
Routine WaitForProgress(std::shared_ptr<EngineScene> load, float progress)
{
    while (load->Progress() < progress)
        co_await EndOfFrame();
}

} // namespace

SceneInstance::SceneInstance(Scene scene, std::shared_ptr<EngineScene> internalScene)
    : scene(std::move(scene))
    , internalScene(std::move(internalScene))
{
    // The parameter has been moved from by now, so the member is what must be tested.
    if (!this->internalScene)
        throw Error("Supplied original scene is invalid. " + Name());
    if (LoadType() != SceneType::AlwaysOneInstance && LoadType() != SceneType::SingleInstance)
        throw Error("Fall through");
}

void SceneInstance::Enable() const
{
    if (!IsLoaded())
        throw Error("Cannot enable an unloaded instance.");
    internalScene->SetActive(true);
}

void SceneInstance::Disable() const
{
    if (!IsLoaded())
        throw Error("Cannot disable an unloaded instance.");
    if (!internalScene->IsActive())
        Log::Warning("Rootobject " + FullName() + " is already disabled, and will be re-enabled on call to Enable()");
    internalScene->SetActive(false);
}

DeferredScenes::DeferredScenes(SceneInstanceManager& sceneInstanceManager, std::vector<Scene> scenes,
    std::vector<std::shared_ptr<EngineScene>> deferredOperations)
    : scenes(std::move(scenes))
    , deferredOperations(std::move(deferredOperations))
    , sceneInstanceManager(sceneInstanceManager)
{
}

Routine DeferredScenes::Activate(OnScenesLoaded onScenesLoaded) const
{
    // Each scene reaches full progress before the next is released, which keeps the activation in
    // list order.
    for (const auto& load : deferredOperations) {
        load->SetAllowSceneActivation(true);
        co_await WaitForProgress(load, 1);
    }

    std::vector<SceneInstance> instances;
    // Covers the scenes that were registered before as well, so the callback receives an instance
    // for each scene asked for, not just for the newly loaded ones.
    for (const Scene& scene : scenes) {
        instances.emplace_back(scene, sceneInstanceManager.engine.GetSceneByName(scene.Name()));
        sceneInstanceManager.AddInstance(instances.back());
    }
    if (onScenesLoaded)
        onScenesLoaded(instances);
}

SceneInstanceManager::SceneInstanceManager(SceneManager& engine)
    : engine(engine)
{
}

std::vector<SceneInstance> SceneInstanceManager::GetInstances(const QString& sceneName) const
{
    std::vector<SceneInstance> found = loadedInstances;
    std::erase_if(found, [&](const SceneInstance& instance) { return instance.Name() != sceneName; });
    return found;
}

std::optional<SceneInstance> SceneInstanceManager::GetSingleInstance(const QString& sceneName) const
{
    return Find({sceneName, SceneType::SingleInstance});
}

std::optional<SceneInstance> SceneInstanceManager::GetStaticInstance(const QString& sceneName) const
{
    return Find({sceneName, SceneType::AlwaysOneInstance});
}

void SceneInstanceManager::AddInstance(const SceneInstance& instance)
{
    if (!instance.IsLoaded())
        throw Error("Cannot add unloaded scene instance.");
    // Equality covers name, load type and the engine scene pointer, so adding the same instance
    // again changes nothing.
    if (std::ranges::find(loadedInstances, instance) == loadedInstances.end())
        loadedInstances.push_back(instance);
}

Routine SceneInstanceManager::CreateInstances(std::vector<Scene> scenes, OnScenesDeferred onScenesDeferred)
{
    std::vector<std::shared_ptr<EngineScene>> held;
    for (const Scene& scene : scenes) {
        // A registered scene gets no load operation, so `held` can be shorter than `scenes`: with
        // one of three registered, it has two entries.
        if (Find(scene))
            continue;
        held.push_back(engine.LoadSceneAsync(scene.Name()));
        // Must come before the wait, which ends at `HeldBack` and leaves the rest of the progress
        // to `Activate`.
        held.back()->SetAllowSceneActivation(false);
        co_await WaitForProgress(held.back(), EngineScene::HeldBack);
    }
    if (!scenes.empty())
        co_await EndOfFrame();
    onScenesDeferred(DeferredScenes(*this, std::move(scenes), std::move(held)));
}

Routine SceneInstanceManager::CreateInstance(Scene scene, OnSceneLoaded callback)
{
    if (!Find(scene)) {
        const auto load = engine.LoadSceneAsync(scene.Name());
        co_await WaitForProgress(load, 1);
        AddInstance({scene, load});
    }
    callback(*Find(scene));
}

// The list is taken by value because the loop erases from `loadedInstances`, which is also what
// `DestroyAllInstances` passes in.
Routine SceneInstanceManager::DestroyInstances(std::vector<SceneInstance> instances, OnSceneUnloaded callback)
{
    for (const SceneInstance& instance : instances) {
        // The lookup yields the registered `SingleInstance` of that name or nothing. An
        // `AlwaysOneInstance` scene or an unregistered instance therefore compares unequal and is
        // skipped.
        if (!instance.IsLoaded() || GetSingleInstance(instance.Name()) != instance)
            continue;
        const Promise<> unloaded = engine.UnloadSceneAsync(instance.FullName());
        co_await unloaded;
        std::erase(loadedInstances, instance);
    }
    if (callback)
        callback();
}

Routine SceneInstanceManager::DestroyAllInstances()
{
    // `AlwaysOneInstance` scenes stay loaded, since `DestroyInstances` passes over them.
    return DestroyInstances(loadedInstances);
}

std::optional<SceneInstance> SceneInstanceManager::Find(const Scene& scene) const
{
    for (const SceneInstance& instance : loadedInstances) {
        if (instance.Name() == scene.Name() && instance.LoadType() == scene.LoadType())
            return instance;
    }
    return std::nullopt;
}

} // namespace Corvane::Framework
