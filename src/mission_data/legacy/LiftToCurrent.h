#pragma once

#include "mission_data/file/SerializeContainer.h"
#include "mission_data/legacy/v2_0_0/Schema.h"

namespace Game::Model::Legacy {

/// The builds stay as the file has them; splitting and dropping them is left to the re-link that follows every read.
DataSerializeHelper::SerializeContainer LiftToCurrent(const Entities::v2_0_0::Schema::SerializeContainer& old);

} // namespace Game::Model::Legacy
