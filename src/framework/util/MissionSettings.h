#pragma once

#include <functional>

namespace Corvane::Framework::Utilities {

/// Settings that a mission may name by resource path, for content beyond its map.
class MissionSettings {
public:
    virtual ~MissionSettings() = default;

    virtual void LoadAssets(std::function<void()> loadComplete) = 0;
    /// Whether the content is shipped, and so needs no download.
    virtual bool IsAssetsIncludedInBuild() const = 0;
};

} // namespace Corvane::Framework::Utilities
