#pragma once

#include "simulation/board/ITileGrid.h"

namespace Game::Model::Cache {

/// Something that is worked out once for each mission.
class ICache {
public:
    virtual ~ICache() = default;

    virtual void OnMissionLoad() = 0;
    virtual void OnMissionUnload() = 0;
};

/// Starts every cache afresh when a board has been spawned.
class CacheService {
public:
    CacheService(std::vector<ICache*> cacheCollections, ITileGrid& tileGrid)
        : cacheCollections(std::move(cacheCollections))
        , spawned(tileGrid.SpawnEvent.Subscribe([this] { Reload(); }))
    {
    }

private:
    void Reload()
    {
        std::ranges::for_each(cacheCollections, &ICache::OnMissionUnload);
        std::ranges::for_each(cacheCollections, &ICache::OnMissionLoad);
    }

    std::vector<ICache*> cacheCollections;
    Platform::EventHandle spawned;
};

} // namespace Game::Model::Cache
