#pragma once

#include "framework/util/ReadOnlyCollections.h"
#include "mission_data/entities/Entities.h"

namespace Game::Model::Entities {

using WrapperMap = Platform::OrderedMap<Guid, std::shared_ptr<IEntityWrapper>>;

/// The cells of all entities of a mission, in the order in which they were added. It never changes; its cells do.
class WrapperCollection {
public:
    WrapperCollection() = default;
    WrapperCollection(Guid id, WrapperMap entityWrappers)
        : id(id)
        , entityWrappers(std::move(entityWrappers))
    {
    }

    /// New entities in new cells, class by class, that refer only to each other. References to what the collection no
    /// longer holds are dropped, and with its unit goes an incident. A function without its group is an error.
    WrapperCollection Relinked() const;

    Guid Id() const { return id; }
    const WrapperMap& Wrappers() const { return entityWrappers; }
    EntityList<IEntity> GetEntities() const;

    template <class T>
    EntityList<T> GetEntitiesOfType() const
    {
        return EntitiesIn(GetEntityWrappersOfType<T>());
    }

    template <class T>
    std::vector<Cell<T>> GetEntityWrappersOfType() const
    {
        std::vector<Cell<T>> cells;
        for (const auto& [key, cell] : entityWrappers) {
            if (Holds<T>(cell))
                cells.push_back(std::static_pointer_cast<EntityWrapper<T>>(cell));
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
        for (const auto& [key, cell] : entityWrappers) {
            if (Holds<T>(cell))
                return std::static_pointer_cast<EntityWrapper<T>>(cell);
        }
        ThrowMissing(typeid(T));
    }

    /// The cell under the id, or null if there is none of that class.
    template <class T>
    Cell<T> Find(Guid entityId) const
    {
        const auto* cell = entityWrappers.Find(entityId);
        return cell ? std::dynamic_pointer_cast<EntityWrapper<T>>(*cell) : nullptr;
    }

    template <class T>
    Cell<T> GetEntityWrapper(const T& entity) const
    {
        if (Cell<T> cell = Find<T>(entity.Id()))
            return cell;
        ThrowMissing(typeid(T), entity.Id());
    }

    static void Describe(Platform::Record<WrapperCollection>& record);

private:
    template <class T>
    static bool Holds(const std::shared_ptr<IEntityWrapper>& cell)
    {
        return Platform::Required(cell, "cell in the entity collection").IsOfType<T>();
    }

    Guid id;
    WrapperMap entityWrappers;
};

} // namespace Game::Model::Entities
