#pragma once

#include <QString>

#include <vector>

namespace Corvane::Framework {

enum class SceneType {
    AlwaysOneInstance, ///< Loaded once; routing only shows and hides it.
    SingleInstance, ///< Loaded while the current screen has it.
};

/// An engine scene by name, and how routing treats it.
class Scene {
public:
    Scene() = default;
    Scene(QString name, SceneType loadType);

    const QString& Name() const { return name; }
    SceneType LoadType() const { return loadType; }

    bool operator==(const Scene&) const = default;

private:
    QString name;
    SceneType loadType = SceneType::AlwaysOneInstance;
};

/// The scenes that the player sees at the same time, in loading order. Routing knows a screen by identity, not by name.
class Screen {
public:
    explicit Screen(QString name);
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    const QString& Name() const { return name; }
    const std::vector<Scene>& Scenes() const { return scenes; }
    bool Contains(const Scene& scene) const;

    Screen& AddScene(const Scene& scene);
    Screen& RemoveScene(const Scene& scene);

    /// The first scene with that name, or the default scene.
    Scene FindScene(const QString& sceneName) const;
    std::vector<Scene> FindScenes(const QString& sceneName) const;

private:
    QString name;
    std::vector<Scene> scenes;
};

} // namespace Corvane::Framework
