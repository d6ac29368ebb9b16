#pragma once

#include "framework/preferences/IGamePreferenceService.h"

namespace Corvane::Framework {

/// The preferences that read as a value before anyone sets them, each declared once with its key, kind and default.
struct PlayerPreferences {
    static constexpr Preference<bool> Music{"Music", true};
    static constexpr Preference<bool> SoundEffects{"SoundEffects", true};
    /// Opens every mission of the selection; a console command sets it.
    static constexpr Preference<bool> UnlockAllMissions{"UnlockAllMissions", false};
};

} // namespace Corvane::Framework
