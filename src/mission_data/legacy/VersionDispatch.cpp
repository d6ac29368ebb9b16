/*
 * Picks the schema to read from the version, then runs the result through the lifts above it. The
 * stages are lambdas that call downwards until one of them reads the text, so it is parsed in one
 * schema only.
 */
#include "mission_data/legacy/VersionDispatch.h"

#include "mission_data/legacy/LiftToCurrent.h"

namespace Game::Model::Legacy {

using Corvane::Framework::SymanticVersion;

DataSerializeHelper::SerializeContainer ReadAndLift(
    const QString& data, SymanticVersion version, Platform::Random& random)
{
    using S0_0_16 = Entities::v0_0_16::Schema;
    using S1_0_0 = Entities::v1_0_0::Schema;
    using S1_1_0 = Entities::v1_1_0::Schema;
    using S1_1_1 = Entities::v1_1_1::Schema;
    using S2_0_0 = Entities::v2_0_0::Schema;

    // A stage lifts what the one before it gives, unless the text is new enough to enter there.
    const auto below = [version](SymanticVersion bound) { return version < bound; };
    const auto as1_0_0 = [&] { return below({1, 0, 0}) ? S1_0_0::Lift(S0_0_16::Read(data)) : S1_0_0::Read(data); };
    const auto as1_1_0 = [&] { return below({1, 1, 0}) ? S1_1_0::Lift(as1_0_0()) : S1_1_0::Read(data); };
    const auto as1_1_1 = [&] { return below({1, 1, 1}) ? S1_1_1::Lift(as1_1_0()) : S1_1_1::Read(data); };
    // For 1.1.0, `as1_1_1` calls `as1_1_0`, which reads the text; lifts to 1.1.1, 2.0.0 and the
    // current schema follow.
    return LiftToCurrent(below({2, 0, 0}) ? S2_0_0::Lift(as1_1_1(), random) : S2_0_0::Read(data));
}

} // namespace Game::Model::Legacy
