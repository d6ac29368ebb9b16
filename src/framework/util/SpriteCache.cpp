/*
 * Turns stored asset paths into addresses of shipped pictures and remembers the answers by full
 * path. Both caches get the name from `ResourceNameIn`, but `SpriteCache` first puts the path
 * through the checks of `PathToResourceName`.
 */
#include "framework/util/SpriteCache.h"

#include "platform/Log.h"

#include <QStringList>

namespace Corvane::Framework {
namespace {

const QString ResourceFolder = "Resources/";

std::optional<QString> PathToResourceName(const QString& path)
{
    if (path.count(ResourceFolder) != 1) {
        Platform::Log::Warning("resource not in resource folder.");
        return std::nullopt;
    }
    // Exactly one dot may follow the folder: "Flags/nl.png" passes, while "Flags/nl" and
    // "Flags/nl.big.png" are refused.
    if (path.section(ResourceFolder, 1).count(u'.') != 1) {
        Platform::Log::Warning("resource path has no extension.");
        return std::nullopt;
    }
    return ResourceNameIn(path);
}

} // namespace

std::optional<QString> ResourceNameIn(const QString& assetPath)
{
    // Without this test such a path would give an empty name instead of none.
    if (!assetPath.contains(ResourceFolder))
        return std::nullopt;
    return assetPath.section(ResourceFolder, 1).section(u'.', 0, 0);
}

SpriteCache::SpriteCache(const Platform::Resources& resources)
    : resources(resources)
{
}

std::optional<Sprite> SpriteCache::GetSprite(const std::optional<QString>& path)
{
    if (!path)
        return std::nullopt;
    if (!cache.contains(*path)) {
        // A refused path is not cached, so it warns again at the next request.
        const std::optional<QString> name = PathToResourceName(*path);
        if (!name)
            return std::nullopt;
        cache.insert(*path, resources.Picture(*name));
    }
    return cache.value(*path);
}

MissionIconPool::MissionIconPool(Platform::Resources resources)
    : resources(std::move(resources))
{
}

MissionIconPool& MissionIconPool::Instance()
{
    static MissionIconPool instance;
    return instance;
}

std::optional<Sprite> MissionIconPool::GetIcon(const std::optional<QString>& path)
{
    if (!path)
        return std::nullopt;
    if (!cache.contains(*path)) {
        const std::optional<QString> name = ResourceNameIn(*path);
        // A path without a name is cached as absent too, so it is worked out once.
        cache.insert(*path, name ? resources.Picture(*name) : std::nullopt);
    }
    return cache.value(*path);
}

} // namespace Corvane::Framework
