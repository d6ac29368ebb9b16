#pragma once

#include "platform/Error.h"

#include <vector>

namespace Game::Model::Entities {

/// A unit's entry for a round, counted from 1. It serves every schema.
template <class Amount>
Amount AmountOfRound(const std::vector<Amount>& amounts, int round)
{
    if (std::ssize(amounts) < round)
        throw Platform::Error("Round can't be bigger then " + QString::number(amounts.size()));
    if (round < 1)
        throw Platform::Error("Round can't be smaller then 1");
    return amounts[round - 1];
}

} // namespace Game::Model::Entities
