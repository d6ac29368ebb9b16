#pragma once

#include "Content.h"
#include "players/store/GameContext.h"

namespace Shipping {

/// The missions of missions.json, each with its objectives numbered from 1.
void AddMissions(Corvane::Framework::GameContext& context, const Content& content);

/// The user of database/demo.json, already in its group, so that the game can be played without a backend.
void AddDemoUser(Corvane::Framework::GameContext& context, const Content& content);

} // namespace Shipping
