#pragma once

#include "platform/quick/SceneDefinition.h"

class QQuickItem;

namespace Platform {

class Stage;

/// One load of a scene, from the request until it is unloaded. The handle stays safe to use after that.
class EngineScene {
public:
    /// The progress at which a load waits for its activation.
    static constexpr float HeldBack = 0.9f;

    explicit EngineScene(SceneDefinition definition);
    ~EngineScene();

    const QString& Name() const { return definition.name; }
    bool IsLoaded() const { return state == State::Loaded; }
    /// From 0 to 1. Throws what made the load fail.
    float Progress() const;
    void SetAllowSceneActivation(bool allow) { allowSceneActivation = allow; }

    /// Whether the scene is shown and its components run.
    bool IsActive() const;
    void SetActive(bool active);

    Container& Services() const;

private:
    friend class SceneManager;

    enum class State { Requested, Incubating, Held, Loaded, Unloaded };
    struct Content;

    /// Takes the next step of the load.
    void Advance(Stage& stage, Container& parent);
    void Install(Stage& stage, Container& parent);
    void Hold(Stage& stage);
    void Destroy();

    SceneDefinition definition;
    State state = State::Requested;
    bool allowSceneActivation = true;
    std::exception_ptr failure;
    std::unique_ptr<Content> content;
};

} // namespace Platform
