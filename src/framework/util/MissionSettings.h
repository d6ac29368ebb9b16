#pragma once

#include <QHash>
#include <QString>

#include <functional>
#include <memory>

namespace Corvane::Framework::Utilities {

/// Settings that a mission may name by resource path, for content beyond its map.
class MissionSettings {
public:
    virtual ~MissionSettings() = default;

    virtual void LoadAssets(std::function<void()> loadComplete) = 0;
    /// Whether the content is shipped, and so needs no download.
    virtual bool IsAssetsIncludedInBuild() const = 0;
};

/// The settings that a build offers, by resource name. No shipped mission needs any.
class MissionSettingsAssets {
public:
    void Add(const QString& name, std::shared_ptr<MissionSettings> settings);

    /// "Assets/Resources/Missions/Harbour.asset" gives those named "Missions/Harbour", or null. A path of another form
    /// is an error.
    MissionSettings* Load(const QString& assetPath) const;

private:
    QHash<QString, std::shared_ptr<MissionSettings>> byName;
};

} // namespace Corvane::Framework::Utilities
