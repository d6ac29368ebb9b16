#pragma once

#include "framework/bootstrap/SymanticVersion.h"
#include "mission_data/file/SerializeContainer.h"
#include "platform/Environment.h"

namespace Game::Model::Legacy {

/// The first version of the game that wrote the current schema.
inline constexpr Corvane::Framework::SymanticVersion FirstCurrentVersion(2, 1, 3);

/// Reads the text of an earlier version in the schema of its day, and lifts it step by step to the current one.
DataSerializeHelper::SerializeContainer ReadAndLift(
    const QString& data, Corvane::Framework::SymanticVersion version, Platform::Random& random);

} // namespace Game::Model::Legacy
