#pragma once

#include "framework/util/JsonSerializeExtensions.h"
#include "mission_data/board/Coordinates.h"
#include "mission_data/entities/AmountOfRound.h"
#include "mission_data/entities/Entities.h"

// What the older schemas of the mission file are built from. Their records are only read and lifted, and last for one
// load.
//
// A schema `S` is a struct that names its classes: `S::Unit`, `S::Function`, `S::Cell<T>` and so on. It inherits them
// from the schema before it and hides those that changed. A class that refers to others is a template over `S`, so that
// it follows such a change. A collection that a file may lack is optional, and whoever needs it fails without it.

namespace Game::Model::Legacy {

using Entities::Text;
using HexagonalGrid::Coordinates;
using Platform::Record;
using Platform::Required;
using Tiles = Platform::OrderedSet<Coordinates>;

/// What a collection starts as: empty, or absent until the file gives it.
template <class T>
std::optional<T> Initially(bool empty)
{
    return empty ? std::optional<T>(std::in_place) : std::nullopt;
}

struct Entity : Entities::IEntity {
    Guid id;

    Guid Id() const final { return id; }

    static void Describe(Record<Entity>& record) { record.Field("id", &Entity::id); }
};

/// An entity with a name and an icon.
struct Labelled : Entity {
    Text name;
    Text fontAwesomeIcon;

    static void Describe(Record<Labelled>& record)
    {
        record.Inherit<Entity>().Field("name", &Labelled::name).Field("fontAwesomeIcon", &Labelled::fontAwesomeIcon);
    }
};

/// What a unit has in every older schema. Its money comes between the name and the icon, so each schema's unit names
/// all of its members itself.
struct UnitValues : Labelled {
    std::optional<Platform::Array<int>> amount;

    const Platform::Array<int>& Amount() const { return Required(amount, "\"amount\" in a unit"); }
    int GetAmount(int round) const { return Entities::AmountOfRound(Amount(), round); }
};

/// An entity under the name that its class has in one schema.
template <class S, class T, class... Interface>
struct Stored final : T, Interface... {
    static void Describe(Record<Stored>& record)
    {
        record.Named(S::Prefix + Entities::ClassName(typeid(T))).template Inherit<T>();
    }
};

/// A reference to an entity, through its cell. The root record owns the cells, so that the circles and the long chains
/// that a file can hold neither leak nor overflow the stack when they end.
template <class S, class T>
class Ref {
public:
    Ref() = default;
    template <class TCell>
    Ref(const std::shared_ptr<TCell>& cell)
        : cell(cell.get())
    {
    }

    bool HasEntity() const { return cell && cell->IEntity(); }

    /// Fails without a cell, for an empty one and for an entity of another class.
    const T& operator*() const
    {
        if (!HasEntity())
            throw Platform::Error("A reference to a " + Entities::ClassName(typeid(T)) + " is empty.");
        return *cell->GetEntity<T>();
    }
    const T* operator->() const { return &**this; }

    bool operator==(const Ref&) const = default;
    friend std::size_t qHash(const Ref& ref, std::size_t seed) { return ::qHash(ref.cell, seed); }

private:
    const Entities::IEntityWrapper* cell = nullptr;
};

/// Copies share their elements.
template <class S, class T>
using Refs = std::optional<QList<Ref<S, T>>>;

/// A cell of any entity class of the schema, and of no other.
template <class S>
struct AnyCell : Entities::IEntityWrapper {
    static void Describe(Record<AnyCell>& record)
    {
        const auto allow = [&]<class... T>(std::type_identity<std::tuple<T...>>) {
            (record.template Subtype<typename S::template Cell<T>>(), ...);
        };
        allow(std::type_identity<typename S::EntityClasses>());
    }
};

template <class S, class T>
struct EntityWrapper final : AnyCell<S> {
    using Held = T;

    EntityWrapper() = default;
    explicit EntityWrapper(T lifted) { Hold(std::move(lifted)); }

    const T& Entity() const { return Required(entity, "entity in a cell"); }
    Guid Id() const override { return Entity().id; }
    std::shared_ptr<const Entities::IEntity> IEntity() const override { return entity; }

    void ReplaceEntity(T edited)
    {
        if (edited.id != Id())
            throw Platform::Error("Cannot replace entity: Entity id not the same!");
        Hold(std::move(edited));
    }

    static void Describe(Record<EntityWrapper>& record)
    {
        record.Named(Entities::CellTypeName(S::Prefix, typeid(T))).Field("entity", &EntityWrapper::entity);
    }

private:
    void Hold(T held)
    {
        entity = std::make_shared<Stored<S, T>>();
        static_cast<T&>(*entity) = std::move(held);
    }

    std::shared_ptr<Stored<S, T>> entity;
};

/// The entities of one class in the cells. Empty cells belong to no class.
template <class T, class Cells>
Entities::EntityList<T> EntitiesOfType(const Cells& cells)
{
    Entities::EntityList<T> entities;
    for (const auto& entry : cells) {
        const Entities::IEntityWrapper& cell = Required(entry, "cell in the entity collection");
        if (cell.IsOfType<T>())
            entities.push_back(cell.GetEntity<T>());
    }
    return entities;
}

template <class S>
struct WrapperCollection {
    using WrapperMap = Platform::OrderedMap<Guid, std::shared_ptr<AnyCell<S>>>;
    template <class T>
    using Cell = std::shared_ptr<EntityWrapper<S, T>>;

    Guid id;
    std::optional<WrapperMap> entityWrappers;

    const WrapperMap& Wrappers() const { return Required(entityWrappers, "\"entityWrappers\""); }
    Entities::EntityList<Entities::IEntity> GetEntities() const { return GetEntitiesOfType<Entities::IEntity>(); }

    template <class T>
    Entities::EntityList<T> GetEntitiesOfType() const
    {
        return EntitiesOfType<T>(Wrappers().Values());
    }

    template <class T>
    std::vector<Cell<T>> GetEntityWrappersOfType() const
    {
        std::vector<Cell<T>> cells;
        for (const auto& entry : Wrappers().Values()) {
            if (const auto cell = std::dynamic_pointer_cast<EntityWrapper<S, T>>(entry); cell && cell->IEntity())
                cells.push_back(cell);
        }
        return cells;
    }

    template <class T>
    const T& GetFirstEntityOfType() const
    {
        return GetFirstEntityWrapperOfType<T>()->Entity();
    }

    template <class T>
    Cell<T> GetFirstEntityWrapperOfType() const
    {
        const std::vector<Cell<T>> cells = GetEntityWrappersOfType<T>();
        if (cells.empty())
            Entities::ThrowMissing(typeid(T));
        return cells.front();
    }

    template <class T>
    Cell<T> GetEntityWrapper(const T& entity) const
    {
        if (Cell<T> cell = std::dynamic_pointer_cast<EntityWrapper<S, T>>(Wrappers().At(entity.id)))
            return cell;
        Entities::ThrowMissing(typeid(T), entity.id);
    }

    static void Describe(Record<WrapperCollection>& record)
    {
        record.Field("id", &WrapperCollection::id).Field("entityWrappers", &WrapperCollection::entityWrappers);
    }
};

template <class S>
struct Contract {
    Contract() = default;
    explicit Contract(Ref<S, typename S::Function> functionWrapper)
        : functionWrapper(functionWrapper)
    {
    }

    Ref<S, typename S::Function> functionWrapper;

    const typename S::Function& Function() const { return *functionWrapper; }

    static void Describe(Record<Contract>& record) { record.Field("functionWrapper", &Contract::functionWrapper); }
};

template <class S>
struct Build {
    Build() = default;
    Build(std::shared_ptr<Contract<S>> contract, Tiles assigned)
        : contract(std::move(contract))
        , assigned(std::move(assigned))
    {
    }

    std::shared_ptr<Contract<S>> contract;
    std::optional<Tiles> assigned = Initially<Tiles>(S::TilesStartEmpty);

    const typename S::Function& Function() const { return Required(contract, "contract of a build").Function(); }

    static void Describe(Record<Build>& record)
    {
        record.Field("contract", &Build::contract).Field("assigned", &Build::assigned);
    }
};

template <class S, class Values>
struct Collection {
    std::optional<Values> values = Initially<Values>(S::CollectionsStartEmpty);

    static void Describe(Record<Collection>& record) { record.Field("values", &Collection::values); }
};

template <class S, class Values>
const Values& ValuesOf(const std::optional<Collection<S, Values>>& collection, const char* key)
{
    if (!collection || !collection->values)
        throw Platform::Error(QString("Missing \"%1\" or its \"values\" in the mission.").arg(key));
    return *collection->values;
}

/// What the root record of every older schema holds.
template <class S>
struct Root {
    std::optional<typename S::WrapperCollection> wrapperCollection;
    std::optional<Collection<S, std::vector<std::shared_ptr<typename S::Build>>>> buildCollection;
    std::optional<Collection<S, Platform::OrderedSet<std::shared_ptr<Contract<S>>>>> contractCollection;
    /// Every cell of the file that a `Ref` points at, also those that its collection no longer lists.
    Platform::JsonReader::KeptRecords referredCells;

    const typename S::WrapperCollection& Entities() const
    {
        return Required(wrapperCollection, "entities in the mission");
    }

    static void Describe(Record<Root>& record)
    {
        record.Field(S::EntitiesKey, &Root::wrapperCollection)
            .Field("buildCollection", &Root::buildCollection)
            .Field("contractCollection", &Root::contractCollection);
    }
};

/// A file calls its classes what they were called while its schema was the current one. Every occurrence of that
/// namespace is renamed, also inside a description.
template <class S>
typename S::SerializeContainer ReadAs(const QString& data)
{
    using SerializeContainer = typename S::SerializeContainer;
    const QString renamed = data.split("Game.Model.Entities.").join(S::Prefix);
    const Platform::JsonValue json = Platform::ParseJson(JsonSerializeExtensions::EnsureValidJson(renamed));
    SerializeContainer root;
    root.referredCells = Platform::JsonReader::Convert(json, &root, Platform::OperationsOf<SerializeContainer>());
    return root;
}

} // namespace Game::Model::Legacy

template <class S, class T>
struct Platform::JsonForm<Game::Model::Legacy::Ref<S, T>> {
    static JsonValue Write(const Game::Model::Legacy::Ref<S, T>&, JsonWriter&)
    {
        throw JsonError("Older schemas are only read");
    }

    static void Read(const JsonValue& json, Game::Model::Legacy::Ref<S, T>& ref, JsonReader& reader)
    {
        std::shared_ptr<typename S::template Cell<T>> cell;
        reader.Read(json, cell);
        ref = cell;
        reader.Keep(std::move(cell));
    }
};

template <class S, class T>
struct Platform::JsonForm<QList<Game::Model::Legacy::Ref<S, T>>>
    : Detail::SequenceForm<QList<Game::Model::Legacy::Ref<S, T>>, false> {
};
