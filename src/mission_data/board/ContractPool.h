#pragma once

#include "mission_data/entities/CellIndex.h"
#include "mission_data/file/MissionLimits.h"

#include <deque>

namespace Game::Model::States::Function {

/// Hands the contracts of a copied or lifted mission to its builds, each at most once. It serves every schema.
template <class TContract, class TFunctionCell>
class ContractPool {
public:
    using Pointer = std::shared_ptr<TContract>;

    template <class Contracts>
    ContractPool(const Contracts& contracts, const std::vector<std::shared_ptr<TFunctionCell>>& functions)
        : functions(functions)
    {
        for (const Pointer& contract : contracts)
            unused[contract->Function().Id()].push_back(contract);
    }

    /// The first contract of the function that is still free, or else a new one that belongs to no collection.
    Pointer Take(Guid functionId)
    {
        std::deque<Pointer>* queue = unused.Find(functionId);
        if (!queue || queue->empty())
            return std::make_shared<TContract>(functions.Get(functionId));
        Pointer first = std::move(queue->front());
        queue->pop_front();
        return first;
    }

private:
    Entities::CellIndex<TFunctionCell> functions;
    Platform::OrderedMap<Guid, std::deque<Pointer>> unused;
};

/// A small file can list one build many times, and so stand for millions of tiles. Whoever copies tiles counts them.
class TileAllowance {
public:
    void Spend(std::size_t tiles)
    {
        using MissionLimits::MostTiles;
        spent += tiles;
        if (spent > MostTiles)
            throw UnfitMission(QString("The builds hold more than %1 tiles.").arg(MostTiles));
    }

private:
    std::size_t spent = 0;
};

} // namespace Game::Model::States::Function
