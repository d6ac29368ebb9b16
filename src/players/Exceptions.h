#pragma once

#include "platform/Error.h"

namespace Corvane::Framework {

/// A step that the life cycle of the game or of a login does not allow at this moment.
struct ApplicationException : Platform::Error {
    using Error::Error;
};

struct GameException : Platform::Error {
    using Error::Error;
};

struct PlayerException : Platform::Error {
    using Error::Error;
};

struct MissionException : Platform::Error {
    using Error::Error;
};

struct ObjectiveException : Platform::Error {
    using Error::Error;
};

} // namespace Corvane::Framework
