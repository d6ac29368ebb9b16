#pragma once

#include "platform/FrameLoop.h"
#include "platform/Routine.h"

namespace Platform {

/// An object that the frame loop calls. Its constructor receives what it depends on; the container that made it then
/// enables it, at once or when its scene is activated. `Start` comes before its first frame, the destructor after its
/// last.
class Component {
public:
    explicit Component(FrameLoop& loop);
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    bool IsEnabled() const { return isEnabled; }
    /// Disabling a component also stops its routines.
    void SetEnabled(bool enabled);

    RoutineHandle StartCoroutine(Routine routine) { return routines.Start(std::move(routine)); }
    void StopAllCoroutines() { routines.StopAll(); }

protected:
    FrameLoop& Loop() const { return loop; }

    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Container;
    friend class FrameLoop;

    FrameLoop& loop;
    bool isEnabled = false;
    bool hasStarted = false;
    RoutineHost routines;
    /// Owns nothing; the loop and the container watch it to learn that the component is gone.
    std::shared_ptr<Component> self{this, [](Component*) {}};
};

} // namespace Platform
