/*
 * Converts 1.0.0 missions to 1.1.0 and reads stored 1.1.0 missions. Changes overrides the
 * conversion of incidents and strategies and leaves the rest to FunctionTypeLifter.
 */
#include "mission_data/legacy/v1_1_0/Schema.h"

#include "mission_data/legacy/FunctionTypeLifter.h"

namespace Game::Model::Entities::v1_1_0 {
namespace {

using From = v1_0_0::Schema;

struct Changes : FunctionTypeLifter<From, Schema, Changes> {
    using FunctionTypeLifter::FunctionTypeLifter;
    using FunctionTypeLifter::Lift;

    Schema::Incident Lift(const From::Incident& incident)
    {
        Schema::Incident lifted = StartIncident(incident);
        // The one old amount counts as demand, not as capacity.
        lifted.demandIncident = incident.amountUnits;
        return lifted;
    }

    Schema::Strategy Lift(const From::Strategy& strategy)
    {
        auto lifted = StartFrom<Schema::Strategy, Labelled>(strategy);
        // The list must be emplaced before it can grow. It ends up with exactly three entries in
        // the order one, two, three, each linked through the reference that emplace_back returns,
        // which is valid only until the next one is added.
        auto& targets = lifted.strategyTargets.emplace();
        for (const auto& target :
            {strategy.strategyTargetOne, strategy.strategyTargetTwo, strategy.strategyTargetThree})
            Link(targets.emplace_back(), target);
        return lifted;
    }
};

} // namespace

Schema::SerializeContainer Schema::Read(const QString& data)
{
    return ReadAs<Schema>(data);
}

Schema::SerializeContainer Schema::Lift(const From::SerializeContainer& old)
{
    return Changes(old).Run();
}

} // namespace Game::Model::Entities::v1_1_0
