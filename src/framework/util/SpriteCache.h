#pragma once

#include "platform/Resources.h"

#include <QHash>

namespace Corvane::Framework {

/// The address of a shipped picture, ready for an `Image`.
using Sprite = QUrl;

/// What stands between the first "Resources/" and the next ".": "Assets/Resources/Flags/nl.png" gives "Flags/nl".
std::optional<QString> ResourceNameIn(const QString& assetPath);

/// Pictures by the asset path that records store. A path may come from outside: it finds shipped pictures only.
class SpriteCache {
public:
    explicit SpriteCache(const Platform::Resources& resources);

    /// Warns of a path that is not of the form "…Resources/name.extension".
    std::optional<Sprite> GetSprite(const std::optional<QString>& path);

private:
    const Platform::Resources& resources;
    QHash<QString, std::optional<Sprite>> cache;
};

/// The same for the icons of custom missions, whose paths were written elsewhere: lenient and silent.
class MissionIconPool {
public:
    explicit MissionIconPool(Platform::Resources resources = Platform::Resources());

    static MissionIconPool& Instance();

    std::optional<Sprite> GetIcon(const std::optional<QString>& path);

private:
    Platform::Resources resources;
    QHash<QString, std::optional<Sprite>> cache;
};

} // namespace Corvane::Framework
