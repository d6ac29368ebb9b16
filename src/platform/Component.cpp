/*
 * Registers components with the frame loop and switches them on and off.
 */
#include "platform/Component.h"

namespace Platform {

Component::Component(FrameLoop& loop)
    : loop(loop)
    , routines(loop)
{
    loop.components.push_back(self);
}

void Component::SetEnabled(bool enabled)
{
    // Setting the present state again does nothing, so OnEnable and OnDisable take turns.
    if (std::exchange(isEnabled, enabled) == enabled)
        return;
    if (enabled) {
        OnEnable();
    } else {
        // Routines stop first, so none is left running when OnDisable is called.
        routines.StopAll();
        OnDisable();
    }
}

} // namespace Platform
