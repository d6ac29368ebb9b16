/*
 * Converts 1.1.0 missions to 1.1.1 and reads stored 1.1.1 missions. Changes turns the costs of
 * links into whole numbers, resizes the map and gives strategies a resource.
 */
#include "mission_data/legacy/v1_1_1/Schema.h"

#include "mission_data/legacy/FunctionTypeLifter.h"

namespace Game::Model::Entities::v1_1_1 {
namespace {

using From = v1_1_0::Schema;

struct Changes : FunctionTypeLifter<From, Schema, Changes> {
    using FunctionTypeLifter::FunctionTypeLifter;
    using FunctionTypeLifter::Lift;

    /// Cuts off the fraction.
    static int LiftMoney(float amount)
    {
        // Converting a float that int cannot hold is undefined, so the check has to come first.
        // The negated form also rejects NaN, for which both comparisons are false. Both bounds are
        // exact floats: -2147483648 passes and 2147483648 does not.
        if (!(amount >= -0x1p31f && amount < 0x1p31f))
            throw Platform::Error(QString("The amount of money %1 is out of range.").arg(amount));
        // Rounds towards zero: 12.9 becomes 12 and -12.9 becomes -12.
        return static_cast<int>(amount);
    }

    static void LiftCosts(Schema::TransportationLink& lifted, const From::TransportationLink& link)
    {
        lifted.costCorner = LiftMoney(link.buildCost);
        lifted.costRemoveCorner = LiftMoney(link.buildCost);
        lifted.maintenanceCornerPerRound = LiftMoney(link.maintenancePerRound);
    }

    Schema::Map Lift(const From::Map& map)
    {
        // The qualified name is needed; a plain Lift(map) would choose this same overload and
        // never return.
        Schema::Map lifted = FunctionTypeLifter::Lift(map);
        lifted.size = OneLarger(map.size);
        return lifted;
    }

    Schema::Incident Lift(const From::Incident& incident) { return CarryIncident(incident); }

    Schema::Strategy Lift(const From::Strategy& strategy)
    {
        auto lifted = StartFrom<Schema::Strategy>(strategy);
        // The new Strategy is no longer Labelled, so its name is copied by hand.
        lifted.name = strategy.name;
        // In a mission without strategy targets the old list is not looked at and may be absent;
        // the new one is then empty. The test looks at targets already lifted, so they have to
        // come before strategies.
        if (Lifted<Schema::StrategyTarget>().Cells().empty())
            lifted.strategyTargets.emplace();
        else
            Select(lifted.strategyTargets, Required(strategy.strategyTargets, "\"strategyTargets\" in a strategy"));
        // The old strategy refers to no resource, so one is chosen here.
        lifted.resource = First<Schema::Resource>();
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

} // namespace Game::Model::Entities::v1_1_1
