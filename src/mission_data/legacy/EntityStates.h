#pragma once

#include "framework/util/ReadOnlyCollections.h"
#include "mission_data/entities/EntityWrapper.h"
#include "platform/Event.h"

// Bases for values that are attached to things, in collections that announce their changes. No mission file holds any.

namespace Game::Model::States {

template <class TValue>
class State {
public:
    explicit State(TValue value)
        : value(std::move(value))
    {
    }

    const TValue& Value() const { return value; }

private:
    TValue value;
};

template <class TEntity, class TValue>
class EntityState : public State<TValue> {
public:
    EntityState(Entities::Cell<TEntity> entityWrapper, TValue value)
        : State<TValue>(std::move(value))
        , entityWrapper(std::move(entityWrapper))
    {
    }

    const Entities::Cell<TEntity>& EntityWrapper() const { return entityWrapper; }
    const TEntity& Entity() const { return Platform::Required(entityWrapper, "cell of a state").Entity(); }

private:
    Entities::Cell<TEntity> entityWrapper;
};

/// At most one state for each entity.
template <class TEntity, class TEntityState>
class EntityStateCollection {
public:
    Platform::Event<> CollectionReplaced;
    Platform::Event<const EntityStateCollection&> CollectionChanged;
    Platform::Event<const TEntityState&> EntityStateChanged;
    Platform::Event<const TEntityState&> EntityStateRemoved;

    ReadOnlyDictionary<Guid, TEntityState> Values() const { return ExtensionMethods::AsReadOnly(values); }
    std::vector<TEntityState> EntityStates() const { return {values.Values().begin(), values.Values().end()}; }
    bool Contains(const TEntity& entity) const { return values.Contains(entity.Id()); }
    const TEntityState& Get(const TEntity& entity) const { return values.At(entity.Id()); }

    void Set(TEntityState entityState)
    {
        values.Set(entityState.Entity().Id(), entityState);
        EntityStateChanged.Raise(entityState);
        InvokeChange();
    }

    void Remove(const TEntity& entity)
    {
        const TEntityState removed = Get(entity);
        values.Remove(entity.Id());
        EntityStateRemoved.Raise(removed);
        InvokeChange();
    }

    void RemoveRange(const std::vector<TEntity>& entities)
    {
        for (const TEntity& entity : entities)
            Remove(entity);
    }

    void Replace(Platform::OrderedMap<Guid, TEntityState> states)
    {
        values = std::move(states);
        CollectionReplaced.Raise();
        InvokeChange();
    }

    void InvokeChange() { CollectionChanged.Raise(*this); }

private:
    Platform::OrderedMap<Guid, TEntityState> values;
};

/// A list, which may hold a state more than once.
template <class TState>
class StateCollection {
public:
    Platform::Event<> CollectionChanged;
    Platform::Event<const TState&> StateAdd;
    Platform::Event<const TState&> StateRemoved;

    const std::vector<TState>& Values() const { return values; }
    bool Contains(const TState& state) const { return std::ranges::find(values, state) != values.end(); }

    void Add(TState state)
    {
        values.push_back(state);
        StateAdd.Raise(state);
    }

    /// Removes the first occurrence. The event is raised also when there is none.
    void Remove(TState state)
    {
        if (const auto found = std::ranges::find(values, state); found != values.end())
            values.erase(found);
        StateRemoved.Raise(state);
    }

    void RemoveRange(std::vector<TState> states)
    {
        for (const TState& state : states)
            Remove(state);
    }

    void Replace(std::vector<TState> states)
    {
        values = std::move(states);
        CollectionChanged.Raise();
    }

private:
    std::vector<TState> values;
};

} // namespace Game::Model::States
