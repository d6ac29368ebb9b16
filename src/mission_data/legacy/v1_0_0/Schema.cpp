/*
 * Converts missions of 0.0.16 into the 1.0.0 schema and reads missions stored in that schema. Lift
 * hands the old root to Changes, whose own Lift overloads handle incidents and resources, while
 * the using-declaration keeps the inherited overloads visible beside them.
 */
#include "mission_data/legacy/v1_0_0/Schema.h"

#include "mission_data/legacy/FunctionTypeLifter.h"

namespace Game::Model::Entities::v1_0_0 {
namespace {

using From = v0_0_16::Schema;

struct Changes : FunctionTypeLifter<From, Schema, Changes> {
    using FunctionTypeLifter::FunctionTypeLifter;
    using FunctionTypeLifter::Lift;

    Schema::Incident Lift(const From::Incident& incident)
    {
        Schema::Incident lifted = StartIncident(incident);
        lifted.amountUnits = incident.amountUnits;
        return lifted;
    }

    Resource Lift(const From::Resource& resource)
    {
        // StartFrom names only ResourceValues, the part both versions share; the icon has a
        // different member name on each side and is carried by hand.
        auto lifted = StartFrom<Resource, v0_0_16::ResourceValues>(resource);
        lifted.fontAwesomeIcon = resource.fontAwesome;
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

} // namespace Game::Model::Entities::v1_0_0
