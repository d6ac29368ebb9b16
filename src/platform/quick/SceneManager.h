#pragma once

#include "platform/quick/EngineScene.h"

class QQmlIncubationController;

namespace Platform {

/// Loads scenes beside each other, a slice each frame, and unloads them with everything they own.
class SceneManager : private Component {
public:
    /// Each scene's container is a child of `services`.
    SceneManager(Stage& stage, Container& services, FrameLoop& loop);
    ~SceneManager() override;

    void Register(SceneDefinition definition);
    bool IsRegistered(const QString& name) const { return definitions.contains(name); }
    /// Every scene that can be loaded, by name.
    const std::map<QString, SceneDefinition>& Definitions() const { return definitions; }

    /// Loads and shows a scene inside this call, and makes it the active one.
    void LoadScene(const QString& name);
    /// A load that is held back is dropped when nobody keeps its handle.
    std::shared_ptr<EngineScene> LoadSceneAsync(const QString& name);
    /// The scene goes at the end of the frame, so its own handlers may ask for this.
    Promise<> UnloadSceneAsync(const QString& name);
    /// Destroys every scene now, newest first. It must precede the end of the services that they use.
    void UnloadAll();
    void UnloadUnusedAssets();

    /// The loaded scenes, in the order in which they were asked for.
    std::vector<std::shared_ptr<EngineScene>> LoadedScenes() const;
    /// The loaded scene with that name, or null.
    std::shared_ptr<EngineScene> GetSceneByName(const QString& name) const;
    /// The name of the scene last loaded by `LoadScene`, while it is loaded.
    QString ActiveSceneName() const;

private:
    void Update() override;

    Stage& stage;
    Container& services;
    std::unique_ptr<QQmlIncubationController> incubation;
    std::map<QString, SceneDefinition> definitions;
    std::vector<std::shared_ptr<EngineScene>> scenes;
    std::shared_ptr<EngineScene> activeScene;
};

} // namespace Platform
