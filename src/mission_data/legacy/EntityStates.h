/*
 * Keeps values attached to entities and tells listeners when they change. Two families share the
 * name `IEntityStateCollection`: with no arguments it is the base of a map with one state per
 * entity id, with two arguments that of a plain list. In both, the data is changed first and the
 * events are raised afterwards, so a handler sees the new content. The map raises an event for the
 * single state and then one for the whole collection, while the list raises one event per
 * operation on a state.
 */
#pragma once

#include "framework/util/ReadOnlyCollections.h"
#include "mission_data/entities/EntityWrapper.h"
#include "platform/Event.h"

// Bases for values that are attached to things, in collections that announce their changes. No mission file holds any.

namespace Game::Model::States {

/// `IEntityStateCollection<>` is the collection of entity states; `IEntityStateCollection<TState, TValue>` the list.
template <class... T>
class IEntityStateCollection;

using CollectionReplacedEventHandler = Platform::Event<>;
using CollectionChangedEventHandler = Platform::Event<const IEntityStateCollection<>&>;
// Only `TEntityState` reaches the event type; the other parameters serve the reader. The changed
// and the removed event of one collection thus have the same C++ type, and the compiler won't
// notice if they are swapped.
template <class TEntity, class TValue, class TEntityState>
using EntityStateChangedEventHandler = Platform::Event<const TEntityState&>;
template <class TEntity, class TValue, class TEntityState>
using EntityStateRemovedEventHandler = Platform::Event<const TEntityState&>;
template <class TValue, class TState>
using StateAddEventHandler = Platform::Event<const TState&>;
template <class TValue, class TState>
using StateRemovedEventHandler = Platform::Event<const TState&>;

template <class TValue>
class IState {
public:
    virtual ~IState() = default;

    virtual const TValue& Value() const = 0;
};

class IEntityState {
public:
    virtual ~IEntityState() = default;

    /// The entity that the state belongs to.
    virtual std::shared_ptr<const Entities::IEntity> IEntity() const = 0;
};

// The variant without type parameters lets a listener hold collections of different entities
// through one base and look states up by `IEntity`.
template <>
class IEntityStateCollection<> {
public:
    virtual ~IEntityStateCollection() = default;

    CollectionReplacedEventHandler CollectionReplaced;
    CollectionChangedEventHandler CollectionChanged;

    virtual std::vector<std::shared_ptr<const IEntityState>> EntityStates() const = 0;
    virtual const IEntityState& Get(const Entities::IEntity& entity) const = 0;
    virtual bool Contains(const Entities::IEntity& entity) const = 0;
};

template <class TState, class TValue>
class IEntityStateCollection<TState, TValue> {
public:
    virtual ~IEntityStateCollection() = default;

    // Carries no argument, unlike the event of the same name in the specialization above.
    // `StateCollection` raises it in `Replace` alone; adding and removing have their own events.
    CollectionReplacedEventHandler CollectionChanged;
    StateAddEventHandler<TValue, TState> StateAdd;
    StateRemovedEventHandler<TValue, TState> StateRemoved;

    virtual const std::vector<TState>& Values() const = 0;
    virtual void Add(TState state) = 0;
    virtual bool Contains(const TState& state) const = 0;
    virtual void Remove(TState state) = 0;
    virtual void RemoveRange(std::vector<TState> states) = 0;
    virtual void Replace(std::vector<TState> values) = 0;
};

template <class TValue>
class State : public IState<TValue> {
public:
    explicit State(TValue value)
        : value(std::move(value))
    {
    }

    const TValue& Value() const final { return value; }

private:
    TValue value;
};

template <class TEntity, class TValue>
class EntityState : public IEntityState {
public:
    EntityState(Entities::Cell<TEntity> entityWrapper, TValue value)
        : entityWrapper(std::move(entityWrapper))
        , value(std::move(value))
    {
    }

    std::shared_ptr<const Entities::IEntity> IEntity() const final { return Cell().IEntity(); }
    const TEntity& Entity() const { return Cell().Entity(); }
    const TValue& Value() const { return value; }
    const Entities::Cell<TEntity>& EntityWrapper() const { return entityWrapper; }

private:
    // The entity accessors pass through here, so a state built with an empty cell can be stored
    // and copied, and fails only once its entity is asked for.
    const Entities::EntityWrapper<TEntity>& Cell() const
    {
        return Platform::Required(entityWrapper, "cell of a state");
    }

    Entities::Cell<TEntity> entityWrapper;
    TValue value;
};

/// At most one state for each entity, keyed by its id.
template <class TEntity, class TValue, class TEntityState>
class EntityStateCollection : public IEntityStateCollection<> {
public:
    using Stored = std::shared_ptr<const TEntityState>;

    EntityStateChangedEventHandler<TEntity, TValue, TEntityState> EntityStateChanged;
    EntityStateRemovedEventHandler<TEntity, TValue, TEntityState> EntityStateRemoved;

    std::vector<std::shared_ptr<const IEntityState>> EntityStates() const final
    {
        return {values.Values().begin(), values.Values().end()};
    }
    // The overload for `IEntity` serves callers that hold the base interface; the one for
    // `TEntity` below can be overridden. Both look up by id, so an override of the latter should
    // keep their answers alike.
    const IEntityState& Get(const Entities::IEntity& entity) const final { return *values.At(entity.Id()); }
    bool Contains(const Entities::IEntity& entity) const final { return values.Contains(entity.Id()); }

    // Adds the state or takes the place of the one with the same entity id. The key is read from
    // the state's own cell, so an empty cell fails before anything is stored.
    virtual void Set(TEntityState entityState)
    {
        // The local pointer keeps the state alive through both events, even if a handler sets or
        // removes the same entity meanwhile.
        const auto stored = std::make_shared<const TEntityState>(std::move(entityState));
        values.Set(stored->Entity().Id(), stored);
        EntityStateChanged.Raise(*stored);
        InvokeChange();
    }

    virtual const TEntityState& Get(const TEntity& entity) const { return *values.At(entity.Id()); }
    virtual bool Contains(const TEntity& entity) const { return values.Contains(entity.Id()); }

    virtual void Remove(const TEntity& entity)
    {
        // Held past the removal, because the map's pointer may be the last one and the event still
        // has to pass the state on.
        const Stored removed = values.At(entity.Id());
        values.Remove(entity.Id());
        EntityStateRemoved.Raise(*removed);
        InvokeChange();
    }

    /// Ends at the first entity that cannot be removed, and keeps the removals before it.
    virtual void RemoveRange(const std::vector<TEntity>& entities)
    {
        // Each entity raises its own pair of events: three entities make six, and handlers see the
        // collection in every stage between.
        for (const TEntity& entity : entities)
            Remove(entity);
    }

    // Takes the map as given. Its keys must be the ids of the states' entities, since the lookups
    // go by key and nothing here compares the two. No event is raised for single states, so a
    // listener that tracks them has to read everything anew on `CollectionReplaced`.
    virtual void Replace(Platform::OrderedMap<Guid, Stored> states)
    {
        values = std::move(states);
        CollectionReplaced.Raise();
        InvokeChange();
    }

    /// A copy: later changes of the collection do not show in it.
    ReadOnlyDictionary<Guid, Stored> Values() const { return ExtensionMethods::AsReadOnly(values); }
    void InvokeChange() { CollectionChanged.Raise(*this); }

protected:
    EntityStateCollection() = default;

private:
    // The states are const: `Set` puts in a new one and leaves the old untouched, so a pointer
    // taken from an earlier `Values()` still shows the earlier value.
    Platform::OrderedMap<Guid, Stored> values;
};

/// A list, which may hold a state more than once.
template <class TState, class TValue>
class StateCollection : public IEntityStateCollection<TState, TValue> {
public:
    const std::vector<TState>& Values() const final { return values; }

    // The event passes the parameter and not the element in the vector. A handler may add further
    // states, and the reallocation would leave a reference to the element dangling.
    void Add(TState state) override
    {
        values.push_back(state);
        this->StateAdd.Raise(state);
    }

    bool Contains(const TState& state) const override { return std::ranges::find(values, state) != values.end(); }

    /// Removes the first occurrence. The event is raised also when there is none.
    void Remove(TState state) override
    {
        // Compares with `==`, so from A, B, A the removal of A leaves B, A. The parameter is a
        // copy, which keeps it valid for the event even when the caller passed an element of this
        // very list.
        if (const auto found = std::ranges::find(values, state); found != values.end())
            values.erase(found);
        this->StateRemoved.Raise(state);
    }

    // The copy made for the parameter allows a call with the list's own `Values()`; iterating over
    // the list itself while erasing from it would break the loop.
    void RemoveRange(std::vector<TState> states) override
    {
        for (const TState& state : states)
            Remove(state);
    }

    // Raises no `StateAdd` or `StateRemoved` for the states that come and go.
    void Replace(std::vector<TState> states) override
    {
        values = std::move(states);
        this->CollectionChanged.Raise();
    }

protected:
    StateCollection() = default;

private:
    std::vector<TState> values;
};

} // namespace Game::Model::States
