#pragma once

#include "front_end/routing/Screen.h"
#include "platform/quick/SceneManager.h"

namespace Corvane::Framework {

/// An engine scene, and the `Scene` that it was loaded as.
class SceneInstance {
public:
    SceneInstance(Scene scene, std::shared_ptr<Platform::EngineScene> internalScene);

    const QString& Name() const { return scene.Name(); }
    SceneType LoadType() const { return scene.LoadType(); }
    const QString& FullName() const { return internalScene->Name(); }
    bool IsLoaded() const { return internalScene->IsLoaded(); }

    void Enable() const;
    void Disable() const;

    bool operator==(const SceneInstance&) const = default;

private:
    Scene scene;
    std::shared_ptr<Platform::EngineScene> internalScene;
};

class SceneInstanceManager;

/// Scenes that are loaded up to their activation.
class DeferredScenes {
public:
    using OnScenesLoaded = std::function<void(const std::vector<SceneInstance>&)>;

    DeferredScenes(SceneInstanceManager& sceneInstanceManager, std::vector<Scene> scenes,
        std::vector<std::shared_ptr<Platform::EngineScene>> deferredOperations);

    /// Activates the scenes one after the other and registers them. This object must outlive the routine.
    Platform::Routine Activate(OnScenesLoaded onScenesLoaded = {}) const;

private:
    std::vector<Scene> scenes;
    std::vector<std::shared_ptr<Platform::EngineScene>> deferredOperations;
    SceneInstanceManager& sceneInstanceManager;
};

/// The router's register of loaded scenes. What takes frames is a routine for the caller to start or await; one that
/// has nothing to do calls back without waiting.
class SceneInstanceManager {
public:
    using OnSceneLoaded = std::function<void(const SceneInstance&)>;
    using OnSceneUnloaded = std::function<void()>;
    using OnScenesDeferred = std::function<void(DeferredScenes)>;

    explicit SceneInstanceManager(Platform::SceneManager& engine);

    const std::vector<SceneInstance>& LoadedInstances() const { return loadedInstances; }
    std::vector<SceneInstance> GetInstances(const QString& sceneName) const;
    std::optional<SceneInstance> GetSingleInstance(const QString& sceneName) const;
    std::optional<SceneInstance> GetStaticInstance(const QString& sceneName) const;
    void AddInstance(const SceneInstance& instance);

    /// Loads those of the scenes that are not registered, holding back their activation.
    Platform::Routine CreateInstances(std::vector<Scene> scenes, OnScenesDeferred onScenesDeferred);
    /// Loads and activates one scene.
    Platform::Routine CreateInstance(Scene scene, OnSceneLoaded callback);

    /// Unloads the `SingleInstance` ones, one after the other.
    Platform::Routine DestroyInstances(std::vector<SceneInstance> instances, OnSceneUnloaded callback = {});
    Platform::Routine DestroyAllInstances();

private:
    friend class DeferredScenes;

    std::optional<SceneInstance> Find(const Scene& scene) const;

    Platform::SceneManager& engine;
    std::vector<SceneInstance> loadedInstances;
};

} // namespace Corvane::Framework
