#pragma once

#include "platform/Guid.h"
#include "platform/reflection/Record.h"

namespace Game::Model::Entities {

/// An immutable record of a mission. An edit is a new record with the same id.
class IEntity {
public:
    virtual ~IEntity() = default;
    virtual Guid Id() const = 0;
};

template <class T>
using EntityList = std::vector<std::shared_ptr<const T>>;

/// "Unit", without namespaces and template arguments.
QString ClassName(std::type_index entityClass);
[[noreturn]] void ThrowMissing(std::type_index entityClass, std::optional<Guid> id = {});

/// A cell of any class of entity.
class IEntityWrapper {
public:
    virtual ~IEntityWrapper() = default;

    virtual Guid Id() const = 0;
    /// Null only in a cell that a file left empty.
    virtual std::shared_ptr<const Entities::IEntity> IEntity() const = 0;

    template <class TEntity>
    std::shared_ptr<const TEntity> GetEntity() const
    {
        if (IEntity() && !IsOfType<TEntity>())
            throw Platform::Error("The cell holds no " + ClassName(typeid(TEntity)) + ".");
        return std::static_pointer_cast<const TEntity>(IEntity());
    }

    template <class TEntity>
    bool IsOfType() const
    {
        return dynamic_cast<const TEntity*>(IEntity().get()) != nullptr;
    }

    static void Describe(Platform::Record<IEntityWrapper>& record);
};

/// The one shared cell of an entity. Whatever refers to the entity holds its cell, and so sees an edit at once.
template <class T>
class EntityWrapper final : public IEntityWrapper {
public:
    using Held = T;

    EntityWrapper() = default;
    explicit EntityWrapper(T entity)
        : entity(std::make_shared<const T>(std::move(entity)))
    {
    }

    /// The current record. The reference is good for as long as the cell lives, also after an edit.
    const T& Entity() const { return Platform::Required(entity, "entity in a cell"); }

    Guid Id() const override { return Entity().Id(); }
    std::shared_ptr<const Entities::IEntity> IEntity() const override { return entity; }

    void ReplaceEntity(T edited)
    {
        if (edited.Id() != Id())
            throw Platform::Error("Cannot replace entity: Entity id not the same!");
        superseded.push_back(std::exchange(entity, std::make_shared<const T>(std::move(edited))));
    }

    static void Describe(Platform::Record<EntityWrapper>& record);

private:
    std::shared_ptr<const T> entity;
    EntityList<T> superseded; ///< The code that makes an edit is usually still reading the record it replaces.
};

template <class T>
using Cell = std::shared_ptr<EntityWrapper<T>>;

template <class T>
Cell<T> MakeCell(T entity)
{
    return std::make_shared<EntityWrapper<T>>(std::move(entity));
}

/// The current records of the cells.
template <class T>
EntityList<T> EntitiesIn(const std::vector<Cell<T>>& cells)
{
    EntityList<T> entities;
    entities.reserve(cells.size());
    for (const Cell<T>& cell : cells)
        entities.push_back(Platform::Required(cell, "cell in a list").template GetEntity<T>());
    return entities;
}

/// The name under which files know the cell class of an entity class. `schema` is the namespace of both, with its dot.
QString CellTypeName(const QString& schema, std::type_index entityClass);

} // namespace Game::Model::Entities
