/*
 * Keeps a screen's scenes as an ordered list and searches it either by whole scene, meaning name
 * and load type, or by name alone.
 */
#include "front_end/routing/Screen.h"

#include <algorithm>

namespace Corvane::Framework {

Scene::Scene(QString name, SceneType loadType)
    : name(std::move(name))
    , loadType(loadType)
{
}

Screen::Screen(QString name)
    : name(std::move(name))
{
    if (this->name.isEmpty())
        throw std::invalid_argument("name");
}

bool Screen::Contains(const Scene& scene) const
{
    return std::ranges::find(scenes, scene) != scenes.end();
}

Screen& Screen::AddScene(const Scene& scene)
{
    // Duplicates are accepted; `RemoveScene` takes out one equal entry per call, the first.
    scenes.push_back(scene);
    return *this;
}

Screen& Screen::RemoveScene(const Scene& scene)
{
    if (const auto found = std::ranges::find(scenes, scene); found != scenes.end())
        scenes.erase(found);
    return *this;
}

Scene Screen::FindScene(const QString& sceneName) const
{
    const auto found = std::ranges::find(scenes, sceneName, &Scene::Name);
    // The default scene has an empty name, by which a caller can tell that nothing was found.
    return found == scenes.end() ? Scene() : *found;
}

std::vector<Scene> Screen::FindScenes(const QString& sceneName) const
{
    std::vector<Scene> found = scenes;
    std::erase_if(found, [&](const Scene& scene) { return scene.Name() != sceneName; });
    return found;
}

} // namespace Corvane::Framework
