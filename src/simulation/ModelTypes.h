#pragma once

// The short names under which the simulation knows what a mission is made of.

#include "mission_data/MissionEntities.h"
#include "mission_data/board/BuildCollection.h"
#include "mission_data/board/ContractCollection.h"

namespace Game::Model {

using HexagonalGrid::Coordinates;
using States::Function::Build;
using States::Function::BuildCollection;
using States::Function::BuildPtr;
using States::Function::ContractCollection;
using States::Function::ContractPtr;

using HexSet = Platform::OrderedSet<Coordinates>;
using Money = std::int64_t;

} // namespace Game::Model
