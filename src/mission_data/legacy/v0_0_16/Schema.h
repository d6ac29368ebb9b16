/*
 * Defines the records that a mission of the oldest schema is read into, with a `Describe` in each
 * record to tie its members to the keys of the file. Templates over `S` find the classes they
 * refer to through `S`, so another schema can reuse them with classes of its own. `Classes`
 * gathers the names, and `Schema` passes itself to it. Reading starts at `Schema::Read` and fills
 * a `SerializeContainer`, whose entities lie in cells and refer to one another through those
 * cells.
 */
#pragma once

#include "mission_data/legacy/Records.h"

// The oldest schema, of game versions below 1.0.0. Functions have types, and money is a float.

namespace Game::Model::Entities::v0_0_16 {

using namespace Legacy;

// The type of money is a parameter, so that a schema with another type can use the same record.
template <class Money>
struct Map : Entity {
    int size = 0;
    int amountDays = 0;
    Money startBudget = 0;

    static void Describe(Record<Map>& record)
    {
        // The word `template` is needed because the type of `record` depends on a template
        // parameter.
        record.template Inherit<Entity>()
            .Field("size", &Map::size)
            .Field("amountDays", &Map::amountDays)
            .Field("startBudget", &Map::startBudget);
    }
};

template <class Money>
struct Unit : UnitValues {
    Money harborMoney = 0;

    static void Describe(Record<Unit>& record)
    {
        // Inherits the fields of `Entity` and not those of `Labelled`, which would put the icon
        // right after the name. The inherited members must therefore be named here, or they would
        // not be read.
        record.template Inherit<Entity>()
            .Field("name", &Unit::name)
            .Field("harborMoney", &Unit::harborMoney)
            .Field("fontAwesomeIcon", &Unit::fontAwesomeIcon)
            .Field("amount", &Unit::amount);
    }
};

// Has the same fields as `Group` but is a class of its own, since names in the file and lookups by
// class both go by the type.
struct CrossPoint : Labelled {
    static void Describe(Record<CrossPoint>& record) { record.Inherit<Labelled>(); }
};

struct Group : Labelled {
    static void Describe(Record<Group>& record) { record.Inherit<Labelled>(); }
};

template <class S>
struct Incident : Entity {
    int round = 0;
    // Starts without a cell, and following it then throws. Ask `HasEntity()` first wherever it may
    // be missing.
    Ref<S, typename S::Unit> unit;
    Text description;
    int amountUnits = 0;

    static void Describe(Record<Incident>& record)
    {
        record.template Inherit<Entity>()
            .Field("round", &Incident::round)
            .Field("unit", &Incident::unit)
            .Field("description", &Incident::description)
            .Field("amountUnits", &Incident::amountUnits);
    }
};

// A function has no group or unit of its own in this schema. They are reached through its type, as
// in `function.functionType->group`.
template <class S>
struct FunctionType : Labelled {
    Platform::Color color;
    Ref<S, typename S::Unit> unit;
    Ref<S, typename S::Group> group;

    static void Describe(Record<FunctionType>& record)
    {
        record.template Inherit<Labelled>()
            .Field("color", &FunctionType::color)
            .Field("unit", &FunctionType::unit)
            .Field("group", &FunctionType::group);
    }
};

/// All of a resource but its icon, whose key changed.
struct ResourceValues : Entity {
    Text name;
    Text valueType;
    Text prefix;
    Text suffix;
    float minAmount = 0;
    float maxAmount = 0;

    static void Describe(Record<ResourceValues>& record)
    {
        record.Inherit<Entity>()
            .Field("name", &ResourceValues::name)
            .Field("valueType", &ResourceValues::valueType)
            .Field("prefix", &ResourceValues::prefix)
            .Field("suffix", &ResourceValues::suffix)
            .Field("minAmount", &ResourceValues::minAmount)
            .Field("maxAmount", &ResourceValues::maxAmount);
    }
};

// The icon has the key "fontAwesome" here and "fontAwesomeIcon" in `Labelled`, so a resource
// cannot take its fields from there.
struct Resource : ResourceValues {
    Text fontAwesome;

    static void Describe(Record<Resource>& record)
    {
        record.Inherit<ResourceValues>().Field("fontAwesome", &Resource::fontAwesome);
    }
};

template <class S>
struct StrategyTarget : Entity {
    Ref<S, typename S::FunctionType> functionType;
    float minTarget = 0;
    float maxTarget = 0;

    static void Describe(Record<StrategyTarget>& record)
    {
        record.template Inherit<Entity>()
            .Field("functionType", &StrategyTarget::functionType)
            .Field("minTarget", &StrategyTarget::minTarget)
            .Field("maxTarget", &StrategyTarget::maxTarget);
    }
};

/// All of a transportation link but its costs, whose keys changed. The capacity stands among the costs, so each
/// schema's link names all of its members itself.
template <class S>
struct LinkValues : Entity {
    Text name;
    Text description;
    Ref<S, typename S::CrossPoint> crossPoint;
    Ref<S, typename S::Group> group;
    int maximumCapacity = 0;
};

template <class S>
struct TransportationLink : LinkValues<S> {
    float buildCost = 0;
    float maintenancePerRound = 0;

    static void Describe(Record<TransportationLink>& record)
    {
        // Goes straight to `Entity`, as `LinkValues` describes no fields. The base depends on `S`,
        // so its members are found only under a qualified name such as `TransportationLink::name`.
        record.template Inherit<Entity>()
            .Field("name", &TransportationLink::name)
            .Field("description", &TransportationLink::description)
            .Field("crossPoint", &TransportationLink::crossPoint)
            .Field("group", &TransportationLink::group)
            .Field("buildCost", &TransportationLink::buildCost)
            .Field("maximumCapacity", &TransportationLink::maximumCapacity)
            .Field("maintenancePerRound", &TransportationLink::maintenancePerRound);
    }
};

template <class S>
struct Function : Entity {
    Text name;
    Ref<S, typename S::FunctionType> functionType;
    // An absent list differs from an empty one: `Required` throws for the first and accepts the
    // second.
    Refs<S, typename S::FunctionType> requiredTypes;
    Text description;
    Platform::Color color;
    bool infrastructure = false;
    int tileSize = 0;
    // The money type comes from `S`, so these four amounts change together with `S::Money`.
    typename S::Money constructionCost = 0;
    typename S::Money penaltyContractEnd = 0;
    typename S::Money penaltyRemoveBuild = 0;
    typename S::Money rentPerRound = 0;
    int maxUnits = 0;
    bool contract = false;

    static void Describe(Record<Function>& record)
    {
        record.template Inherit<Entity>()
            .Field("name", &Function::name)
            .Field("functionType", &Function::functionType)
            .Field("requiredTypes", &Function::requiredTypes)
            .Field("description", &Function::description)
            .Field("color", &Function::color)
            .Field("infrastructure", &Function::infrastructure)
            .Field("tileSize", &Function::tileSize)
            .Field("constructionCost", &Function::constructionCost)
            .Field("penaltyContractEnd", &Function::penaltyContractEnd)
            .Field("penaltyRemoveBuild", &Function::penaltyRemoveBuild)
            .Field("rentPerRound", &Function::rentPerRound)
            .Field("maxUnits", &Function::maxUnits)
            .Field("contract", &Function::contract);
    }
};

// Hides the shared `Build`, which is why the base is written with its namespace.
template <class S>
struct Build : Legacy::Build<S> {
    using Legacy::Build<S>::Build;

    // The inherited constructor sets only the contract and the assigned tiles. This member then
    // keeps its initial value, an empty set if `S::TilesStartEmpty` is true.
    std::optional<Tiles> fullBuildings = Initially<Tiles>(S::TilesStartEmpty);

    static void Describe(Record<Build>& record)
    {
        record.template Inherit<Legacy::Build<S>>().Field("fullBuildings", &Build::fullBuildings);
    }
};

// Keys are compared and hashed by the cell they point at, not by the id of the resource. Two cells
// that hold the same id are two keys.
template <class S>
using ResourceAmounts = Platform::OrderedMap<Ref<S, typename S::Resource>, float>;

/// What one function has of each resource.
template <class S>
struct Resources {
    std::optional<ResourceAmounts<S>> values;
    Ref<S, typename S::Function> functionWrapper;

    static void Describe(Record<Resources>& record)
    {
        record.Field("values", &Resources::values).Field("functionWrapper", &Resources::functionWrapper);
    }
};

/// For one function type, a factor for each other type and resource.
template <class S>
struct Factors {
    Ref<S, typename S::FunctionType> functionTypeWrapper;
    // A factor is found in two steps, first by the other function type and then by the resource.
    // The outer map and each inner one can be absent, so both need a check.
    std::optional<Platform::OrderedMap<Ref<S, typename S::FunctionType>, std::optional<ResourceAmounts<S>>>> values;

    static void Describe(Record<Factors>& record)
    {
        record.Field("functionTypeWrapper", &Factors::functionTypeWrapper).Field("values", &Factors::values);
    }
};

/// A crossing point on the map.
template <class S>
struct Position {
    // The same kind of value is the key of `positionCollection`, so whoever moves a position has
    // to keep the two in step.
    Coordinates coordinates;
    Ref<S, typename S::CrossPoint> crossPointWrapper;

    static void Describe(Record<Position>& record)
    {
        record.Field("coordinates", &Position::coordinates).Field("crossPointWrapper", &Position::crossPointWrapper);
    }
};

template <class S>
struct SerializeContainer : Root<S> {
    // The collection, its `values` and the pointer in an entry can each be missing. `ValuesOf`
    // checks the first two, and the pointer is left to the caller.
    template <class Key, class State>
    using States = std::optional<Collection<S, Platform::OrderedMap<Key, std::shared_ptr<State>>>>;

    States<Ref<S, typename S::FunctionType>, Factors<S>> factorsCollection;
    States<Coordinates, Position<S>> positionCollection;
    States<Ref<S, typename S::Function>, Resources<S>> resourcesCollection;

    static void Describe(Record<SerializeContainer>& record)
    {
        record.template Inherit<Root<S>>()
            .Field("factorsCollection", &SerializeContainer::factorsCollection)
            .Field("positionCollection", &SerializeContainer::positionCollection)
            .Field("resourcesCollection", &SerializeContainer::resourcesCollection);
    }
};

/// In this schema alone it is the entity that names its class, and not the cell.
class IEntitie {
public:
    // Makes the class polymorphic, which the cast in `EntitieWrapper::IEntity` and the comparison
    // in `ReplaceEntitie` rely on.
    virtual ~IEntitie() = default;

    static void Describe(Record<IEntitie>& record);

protected:
    IEntitie() = default;
};

struct EntitieWrapper final : IEntityWrapper {
    std::shared_ptr<IEntitie> entitie;

    // Throws for an empty cell. The temporary pointer lives until the id has been returned by
    // value.
    Guid Id() const override { return Required(IEntity(), "entity in a cell").Id(); }
    std::shared_ptr<const Entities::IEntity> IEntity() const override
    {
        // `IEntitie` and `IEntity` are unrelated bases of the stored object, so getting from one
        // to the other takes a dynamic cast. An empty cell gives null, and the result shares
        // ownership with `entitie`.
        return std::dynamic_pointer_cast<const Entities::IEntity>(entitie);
    }

    template <class T>
    std::shared_ptr<const T> GetEntitie() const
    {
        return GetEntity<T>();
    }

    /// The classes must agree; the ids need not.
    void ReplaceEntitie(std::shared_ptr<IEntitie> replacement);

    static void Describe(Record<EntitieWrapper>& record);
};

struct MissionWrapper {
    Guid id;
    // A plain array and not a map by id as in the shared `WrapperCollection`, so nothing in its
    // form keeps two cells from holding the same id.
    std::optional<Platform::Array<std::shared_ptr<EntitieWrapper>>> entitieWrappers;

    template <class T>
    EntityList<T> GetEntitiesOfType() const
    {
        // Fails if the array is absent or has a null cell, but passes over a cell that holds no
        // entity.
        return EntitiesOfType<T>(Required(entitieWrappers, "\"entitieWrappers\""));
    }

    static void Describe(Record<MissionWrapper>& record);
};

// `Schema` is still incomplete while this base is instantiated. The aliases only name the
// templates over `S`; a member or a `sizeof` of one of them would need it complete and fail to
// compile.
template <class S>
struct Classes {
    static constexpr const char* EntitiesKey = "mission";
    // A collection that the file gives without "values" thus counts as empty. One that the file
    // leaves out altogether stays absent, and `ValuesOf` throws for it.
    static constexpr bool CollectionsStartEmpty = true;
    static constexpr bool TilesStartEmpty = true;

    // The parameter is ignored, as one cell type serves all classes. A reference to an entity of
    // the wrong class is therefore noticed when it is followed, not when its cell is read.
    template <class>
    using Cell = EntitieWrapper;
    using WrapperCollection = MissionWrapper;
    using Money = float;

    using Map = v0_0_16::Map<float>;
    using Unit = v0_0_16::Unit<float>;
    using CrossPoint = v0_0_16::CrossPoint;
    using Group = v0_0_16::Group;
    using Incident = v0_0_16::Incident<S>;
    using FunctionType = v0_0_16::FunctionType<S>;
    using Resource = v0_0_16::Resource;
    using StrategyTarget = v0_0_16::StrategyTarget<S>;
    using TransportationLink = v0_0_16::TransportationLink<S>;
    using Function = v0_0_16::Function<S>;
    using Build = v0_0_16::Build<S>;
    using SerializeContainer = v0_0_16::SerializeContainer<S>;
};

struct Schema : Classes<Schema> {
    // `ReadAs` puts this in place of "Game.Model.Entities.", so "Game.Model.Entities.Map" becomes
    // "Game.Model.Entities.v0_0_16.Map". `Stored` builds its names from the same prefix, and the
    // final dot must stay because the replaced text includes one.
    static constexpr const char* Prefix = "Game.Model.Entities.v0_0_16.";

    static SerializeContainer Read(const QString& data);
};

} // namespace Game::Model::Entities::v0_0_16
