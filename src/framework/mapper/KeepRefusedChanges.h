#pragma once

#include "platform/Log.h"

namespace Corvane::Framework {

/// While one lives, what a save that the disk refuses would have written is kept in memory: the records hold what they
/// were given, and their context writes them with its next save, or as soon as the disk takes a write again. A save
/// that the data refuses undoes them all the same. For what goes on without its save, such as a step of play; what
/// tells the player that it failed is better undone.
class KeepRefusedChanges {
public:
    KeepRefusedChanges() { ++depth; }
    KeepRefusedChanges(const KeepRefusedChanges&) = delete;
    KeepRefusedChanges& operator=(const KeepRefusedChanges&) = delete;
    ~KeepRefusedChanges() { --depth; }

    static bool IsActive() { return depth > 0; }

private:
    static inline int depth = 0;
};

/// For the save of a step of play, which goes on when it fails: the failure is logged, the window names it, and what it
/// would have written waits in memory for the next save that the disk takes.
template <class Save>
void SaveStepOfPlay(Save&& save)
{
    const KeepRefusedChanges keep;
    Platform::Guarded(std::forward<Save>(save));
}

} // namespace Corvane::Framework
