/*
 * Tells the JSON reader which entity classes the oldest schema knows and which keys its cells
 * have, and starts the reading of a mission.
 */
#include "mission_data/legacy/v0_0_16/Schema.h"

namespace Game::Model::Entities::v0_0_16 {
namespace {

// Registers the `Stored` form of each class, because that is what derives from `IEntitie` and
// carries the prefixed name.
template <class... T>
void Allow(Record<IEntitie>& record)
{
    (record.Subtype<Stored<Schema, T, IEntitie>>(), ...);
}

} // namespace

void IEntitie::Describe(Record<IEntitie>& record)
{
    Allow<Schema::Map, Schema::Unit, Schema::CrossPoint, Schema::Group, Schema::Incident, Schema::FunctionType,
        Schema::Resource, Schema::StrategyTarget, Schema::TransportationLink, Schema::Function>(record);
}

void EntitieWrapper::ReplaceEntitie(std::shared_ptr<IEntitie> replacement)
{
    const IEntitie& held = Required(entitie, "entity in a cell");
    const IEntitie& given = Required(replacement, "entity to put in a cell");
    // `IEntitie` has virtual functions, so `typeid` compares the classes of the two objects and
    // not the type of the pointers.
    if (typeid(given) != typeid(held))
        throw Platform::Error("Type is not the same");
    entitie = std::move(replacement);
}

void EntitieWrapper::Describe(Record<EntitieWrapper>& record)
{
    record.Field("entitie", &EntitieWrapper::entitie);
}

void MissionWrapper::Describe(Record<MissionWrapper>& record)
{
    record.Field("id", &MissionWrapper::id).Field("entitieWrappers", &MissionWrapper::entitieWrappers);
}

Schema::SerializeContainer Schema::Read(const QString& data)
{
    return ReadAs<Schema>(data);
}

} // namespace Game::Model::Entities::v0_0_16
