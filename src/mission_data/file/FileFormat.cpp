// The current schema of the mission file. Keys, their order and the type names are a promise to stored missions.

#include "framework/util/JsonSerializeExtensions.h"
#include "mission_data/file/SerializeContainer.h"

using Platform::Record;

/// A value here, but a file may refer to one amount from several processes.
template <>
struct Platform::JsonForm<Game::Model::Entities::UnitAmount> {
    using UnitAmount = Game::Model::Entities::UnitAmount;

    // The writer gets the address of the amount where it lies in its list, not of a temporary
    // copy.
    static JsonValue Write(const UnitAmount& amount, JsonWriter& writer)
    {
        return writer.WriteRecord(&amount, RecordInfoOf<UnitAmount>());
    }

    static void Read(const JsonValue& json, UnitAmount& amount, JsonReader& reader)
    {
        // Reading through a shared pointer lets the reader resolve a reference to an amount that
        // it has already met. The copy below then gives each process an amount of its own. A null
        // in the file leaves the amount as it was.
        std::shared_ptr<UnitAmount> shared;
        reader.Read(json, shared);
        if (shared)
            amount = *shared;
    }
};

namespace Game::Model::Entities {

// The numbers are the values of the enumerators in the order of their declaration: No is 0, Once
// is 1 and Multiple is 2. An enumerator put in between would shift the later ones away from their
// names.
Platform::EnumNames NamesOf(ContractTypes)
{
    return {{{0, "No"}, {1, "Once"}, {2, "Multiple"}}};
}

QString CellTypeName(const QString& schema, std::type_index entityClass)
{
    // This is the .NET form of a generic type with one argument. The schema fills both places of
    // %1 and the bare class name fills %2, so the schema "Game.Model.Entities." with Unit gives a
    // name that starts with "Game.Model.Entities.EntityWrapper" and has "Game.Model.Entities.Unit"
    // within the brackets.
    return QString("%1EntityWrapper`1[[%1%2, Game, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null]]")
        .arg(schema, ClassName(entityClass));
}

template <class T>
void EntityWrapper<T>::Describe(Record<EntityWrapper>& record)
{
    // The name is built from T, so the cells of each entity class have their own. Only the current
    // record is a field of the file; the superseded ones are left out, and an edit history does
    // not survive saving.
    record.Named(CellTypeName("Game.Model.Entities.", typeid(T))).Field("entity", &EntityWrapper::entity);
}

void IEntityWrapper::Describe(Record<IEntityWrapper>& record)
{
    // The collection holds its cells as IEntityWrapper, so the concrete class has to be found
    // among these. A new class of entity needs a line here as well as its own Describe.
    record.Subtype<EntityWrapper<Map>>()
        .Subtype<EntityWrapper<Unit>>()
        .Subtype<EntityWrapper<Group>>()
        .Subtype<EntityWrapper<ProductionProcess>>()
        .Subtype<EntityWrapper<Function>>()
        .Subtype<EntityWrapper<Incident>>();
}

void WrapperCollection::Describe(Record<WrapperCollection>& record)
{
    record.Field("id", &WrapperCollection::id).Field("entityWrappers", &WrapperCollection::entityWrappers);
}

void Map::Describe(Record<Map>& record)
{
    // The fields lie in a protected base, so a free function could not name them; this is why
    // Describe is a member. The key "hasMasterplan" has a small p, unlike "isPartOfMasterPlan" of
    // a group, and both spellings must stay.
    record.Field("id", &Map::id)
        .Field("size", &Map::size)
        .Field("amountDays", &Map::amountDays)
        .Field("startBudget", &Map::startBudget)
        .Field("revenueTarget", &Map::revenueTarget)
        .Field("hasMasterplan", &Map::hasMasterplan);
}

void Unit::Describe(Record<Unit>& record)
{
    // The key "amount" holds a list, one demand for each round, where the same key of a UnitAmount
    // holds a single number.
    record.Field("id", &Unit::id)
        .Field("name", &Unit::name)
        .Field("prefix", &Unit::prefix)
        .Field("suffix", &Unit::suffix)
        .Field("profitPerUnit", &Unit::profitPerUnit)
        .Field("fontAwesomeIcon", &Unit::fontAwesomeIcon)
        .Field("hasImpactOnEnvironment", &Unit::hasImpactOnEnvironment)
        .Field("maxOutput", &Unit::maxOutput)
        .Field("amount", &Unit::amount)
        .Field("isInTopFive", &Unit::isInTopFive);
}

void Group::Describe(Record<Group>& record)
{
    record.Field("id", &Group::id)
        .Field("name", &Group::name)
        .Field("fontAwesomeIcon", &Group::fontAwesomeIcon)
        .Field("color", &Group::color)
        .Field("isPartOfMasterPlan", &Group::isPartOfMasterPlan);
}

void UnitAmount::Describe(Record<UnitAmount>& record)
{
    record.Field("unit", &UnitAmount::unit).Field("amount", &UnitAmount::amount);
}

void ProductionProcess::Describe(Record<ProductionProcess>& record)
{
    // The icon is a member of the class itself and not of ProductionProcessFields. A process made
    // again from its Fields(), as an edit or Relinked() does, therefore starts without one.
    record.Field("id", &ProductionProcess::id)
        .Field("name", &ProductionProcess::name)
        .Field("fontAwesomeIcon", &ProductionProcess::fontAwesomeIcon)
        .Field("unitInputs", &ProductionProcess::unitInputs)
        .Field("unitOutputs", &ProductionProcess::unitOutputs);
}

void Function::Describe(Record<Function>& record)
{
    // The key "requiredFunctions" holds cells of groups, not of functions, and RequiredGroups()
    // reads it. The group and the process are cells too, so a function refers to them and has no
    // copy of their fields.
    record.Field("id", &Function::id)
        .Field("name", &Function::name)
        .Field("description", &Function::description)
        .Field("tileSize", &Function::tileSize)
        .Field("color", &Function::color)
        .Field("fontAwesomeIcon", &Function::fontAwesomeIcon)
        .Field("group", &Function::group)
        .Field("contractType", &Function::contractType)
        .Field("productionProcess", &Function::productionProcess)
        .Field("capacityOfProductionProcess", &Function::capacityOfProductionProcess)
        .Field("preparationCost", &Function::preparationCost)
        .Field("costToRemove", &Function::costToRemove)
        .Field("rentPerRound", &Function::rentPerRound)
        .Field("requiredFunctions", &Function::requiredFunctions)
        .Field("preferredNeighbors", &Function::preferredNeighbors)
        .Field("requiredNeighbors", &Function::requiredNeighbors);
}

void Incident::Describe(Record<Incident>& record)
{
    // As with the icon of a process, capacityIncident is not part of IncidentFields: an incident
    // made again from its Fields() has 0 here, whatever the file held.
    record.Field("id", &Incident::id)
        .Field("round", &Incident::round)
        .Field("unit", &Incident::unit)
        .Field("description", &Incident::description)
        .Field("demandIncident", &Incident::demandIncident)
        .Field("capacityIncident", &Incident::capacityIncident);
}

} // namespace Game::Model::Entities

namespace Game::Model::HexagonalGrid {

void Coordinates::Describe(Record<Coordinates>& record)
{
    record.Structure().Field("q", &Coordinates::q).Field("r", &Coordinates::r);
}

} // namespace Game::Model::HexagonalGrid

namespace Game::Model::States::Function {

void Contract::Describe(Record<Contract>& record)
{
    record.Field("functionWrapper", &Contract::functionWrapper);
}

void Build::Describe(Record<Build>& record)
{
    record.Field("contract", &Build::contract).Field("assigned", &Build::assigned);
}

void BuildCollection::Describe(Record<BuildCollection>& record)
{
    record.Field("values", &BuildCollection::values);
}

void ContractCollection::Describe(Record<ContractCollection>& record)
{
    // The record starts from what Carrying({}) returns, with nothing to carry, and its values are
    // filled in from the file. The lambda states its return type so that the pointer is handed
    // over as a shared_ptr<void>.
    record.MadeBy([]() -> std::shared_ptr<void> { return Carrying({}); }).Field("values", &ContractCollection::values);
}

} // namespace Game::Model::States::Function

namespace Game::Model::DataSerializeHelper {

void SerializeContainer::Describe(Record<SerializeContainer>& record)
{
    // The entities come first, ahead of the builds and contracts that refer to functions among
    // them.
    record.Field("wrapperCollection", &SerializeContainer::wrapperCollection)
        .Field("buildCollection", &SerializeContainer::buildCollection)
        .Field("contractCollection", &SerializeContainer::contractCollection);
}

SerializeContainer SerializeContainer::FromText(const QString& text)
{
    // This only reads the text. The limits of a mission are a separate step: CheckDataLength takes
    // a text, and CheckMission takes the container that is returned here.
    return JsonSerializeExtensions::JsonDeserialize<SerializeContainer>(text);
}

QString SerializeContainer::ToText(bool pretty) const
{
    // The Describe functions above decide the keys and their order for writing as well as for
    // reading, so a change to one of them affects both directions.
    return JsonSerializeExtensions::JsonSerialize(*this, pretty);
}

} // namespace Game::Model::DataSerializeHelper
