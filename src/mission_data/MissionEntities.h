#pragma once

#include "mission_data/entities/WrapperCollection.h"
#include "platform/Event.h"

namespace Game::Model {

/// A scene's store of the entities of its mission. Everything but `ReplaceWrappers` fails until a mission is loaded.
/// The lists are snapshots, made at each call.
class MissionEntities {
public:
    Platform::Event<> CollectionChangedEvent;

    void ReplaceWrappers(Entities::WrapperMap wrappers);
    void AddEntityWrapper(const std::shared_ptr<Entities::IEntityWrapper>& entityWrapper);
    /// Whatever refers to the entity keeps its cell until the mission is loaded again.
    void RemoveEntity(const Entities::IEntity& entity);

    template <class T>
    void ReplaceEntity(const T& entity)
    {
        GetEntityWrapper(entity)->ReplaceEntity(entity);
        CollectionChangedEvent.Raise();
    }

    bool IsLoaded() const { return wrapperCollection != nullptr; }
    /// An addition or removal makes a new collection, and leaves this one as it is.
    std::shared_ptr<const Entities::WrapperCollection> WrapperCollection() const;

    template <class T>
    Entities::EntityList<T> GetEntitiesOfType() const
    {
        return WrapperCollection()->GetEntitiesOfType<T>();
    }
    template <class T>
    std::vector<Entities::Cell<T>> GetEntityWrappersOfType() const
    {
        return WrapperCollection()->GetEntityWrappersOfType<T>();
    }
    template <class T>
    const T& GetFirstEntityOfType() const
    {
        return WrapperCollection()->GetFirstEntityOfType<T>();
    }
    template <class T>
    Entities::Cell<T> GetFirstEntityWrapperOfType() const
    {
        return WrapperCollection()->GetFirstEntityWrapperOfType<T>();
    }
    template <class T>
    Entities::Cell<T> GetEntityWrapper(const T& entity) const
    {
        return WrapperCollection()->GetEntityWrapper(entity);
    }

    Entities::EntityList<Entities::IEntity> Entities() const { return WrapperCollection()->GetEntities(); }

    const Entities::Map& Map() const;
    Entities::EntityList<Entities::Unit> Units() const;
    Entities::EntityList<Entities::Group> Groups() const;
    Entities::EntityList<Entities::ProductionProcess> ProductionProcess() const;
    Entities::EntityList<Entities::Function> Functions() const;
    Entities::EntityList<Entities::Incident> Incidents() const;

    Entities::Cell<Entities::Map> MapWrapper() const;
    std::vector<Entities::Cell<Entities::Unit>> UnitWrappers() const;
    std::vector<Entities::Cell<Entities::Group>> GroupWrappers() const;
    std::vector<Entities::Cell<Entities::ProductionProcess>> ProductionProcessWrappers() const;
    std::vector<Entities::Cell<Entities::Function>> FunctionWrappers() const;
    std::vector<Entities::Cell<Entities::Incident>> IncidentWrappers() const;

private:
    std::shared_ptr<const Entities::WrapperCollection> wrapperCollection;
};

} // namespace Game::Model
