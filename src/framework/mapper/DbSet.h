#pragma once

#include "framework/database/AutoBox.h"
#include "framework/mapper/DbSetMetaData.h"
#include "framework/mapper/EntityState.h"

namespace Corvane::Framework {

class EntityStateManager;

/// One table as one context sees it. Changes wait for the context's `SaveChanges`; queries see what is stored.
class UntypedDbSet {
public:
    UntypedDbSet(IConnection& connection, EntityStateManager& entityStateManager, const RecordType& entityType);

    const RecordType& EntityType() const { return metaData.EntityType(); }
    const DbSetMetaData& MetaData() const { return metaData; }
    EntityStateManager& Tracker() const { return entityStateManager; }

    AnyRecord Create() const { return EntityType().make(); }

    /// Adds its children too, resolves its parents and enters it in their lists.
    void Add(const AnyRecord& entity);
    /// Takes the record's present values for the next save, and those of its children; new children are added.
    void Update(const AnyRecord& entity);
    /// Takes it out of its parents' lists at once. Its children stay.
    void Remove(const AnyRecord& entity);
    /// Tracks it as unchanged, without looking at the database or at its relations.
    void Attach(const AnyRecord& entity);
    void Detach(const AnyRecord& entity);
    void AddRange(AnyRecords entities);
    void RemoveRange(AnyRecords entities);

    EntityState GetEntityState(const AnyRecord& entity) const;

    // Reading a record also reads all that are related to it. A context has one object for each key.

    /// Null when there is none.
    AnyRecord Find(const Guid& key);
    AnyRecord FindByKeyLocal(const Guid& key);
    AnyRecord FindByKeyDatabase(const Guid& key);

    void Load() { All(); }
    AnyRecords All() { return SelectWhere({}); }
    /// `query` is what follows the table's name, such as "where UserId == ? order by Number".
    AnyRecords SelectWhere(const QString& query, const Platform::QueryArguments& arguments = {});
    AnyRecords SelectWhereNonTracked(const QString& query, const Platform::QueryArguments& arguments = {});
    /// Those added that no save has written yet, which no query finds.
    AnyRecords Unsaved() const;

private:
    void TrackStored(const AnyRecord& record);
    const AnyRecord& Checked(const AnyRecord& entity) const;

    IConnection& connection;
    EntityStateManager& entityStateManager;
    DbSetMetaData metaData;
    AutoBox::SelectKeyDelegate selectKeyDelegate;
    AutoBox::SelectDelegate selectDelegate;
    EntityKey localKeyCache;
};

/// The typed face of an `UntypedDbSet`, where the operations are described. A handle: copies mean the same set.
template <class TEntity>
class DbSet {
public:
    using Entity = std::shared_ptr<TEntity>;
    using Entities = std::vector<Entity>;

    explicit DbSet(std::shared_ptr<UntypedDbSet> dbSet)
        : dbSet(std::move(dbSet))
    {
    }

    /// A set that no context lists.
    DbSet(IConnection& connection, EntityStateManager& entityStateManager)
        : DbSet(std::make_shared<UntypedDbSet>(connection, entityStateManager, RecordTypeOf<TEntity>()))
    {
    }

    template <class Context, class = decltype(std::declval<Context&>().EntityTracker())>
    explicit DbSet(Context& context)
        : DbSet(context.Connection(), context.EntityTracker())
    {
    }

    const RecordType& EntityType() const { return dbSet->EntityType(); }
    const DbSetMetaData& MetaData() const { return dbSet->MetaData(); }

    Entity Create() const { return std::make_shared<TEntity>(); }

    void Add(const Entity& entity) const { dbSet->Add(entity); }
    void Update(const Entity& entity) const { dbSet->Update(entity); }
    void Remove(const Entity& entity) const { dbSet->Remove(entity); }
    void Attach(const Entity& entity) const { dbSet->Attach(entity); }
    void Detach(const Entity& entity) const { dbSet->Detach(entity); }
    void AddRange(const Entities& entities) const { dbSet->AddRange({entities.begin(), entities.end()}); }
    void RemoveRange(const Entities& entities) const { dbSet->RemoveRange({entities.begin(), entities.end()}); }

    EntityState GetEntityState(const Entity& entity) const { return dbSet->GetEntityState(entity); }

    Entity Find(const Guid& key) const { return RecordAs<TEntity>(dbSet->Find(key)); }
    void Load() const { dbSet->Load(); }
    Entities All() const { return RecordsAs<TEntity>(dbSet->All()); }
    Entities SelectWhere(const QString& query, const Platform::QueryArguments& arguments = {}) const
    {
        return RecordsAs<TEntity>(dbSet->SelectWhere(query, arguments));
    }
    Entities Unsaved() const { return RecordsAs<TEntity>(dbSet->Unsaved()); }

private:
    std::shared_ptr<UntypedDbSet> dbSet;
};

/// The sets of one context. A class without a set of its own is served by that of its base class.
class DbSetManager {
public:
    void AddSet(std::shared_ptr<UntypedDbSet> set);

    /// Null when there is none.
    std::shared_ptr<UntypedDbSet> GetSet(const QString& name) const;
    std::shared_ptr<UntypedDbSet> GetSet(const RecordType& setType) const;
    std::shared_ptr<UntypedDbSet> GetSetOf(IState& record) const;
    bool SetExists(const QString& setName) const { return GetSet(setName) != nullptr; }
    bool SetExists(const RecordType& setType) const { return GetSet(setType) != nullptr; }

    /// In the order in which they were added.
    const std::vector<std::shared_ptr<UntypedDbSet>>& All() const { return sets; }

private:
    std::vector<std::shared_ptr<UntypedDbSet>> sets;
    std::map<QString, std::shared_ptr<UntypedDbSet>> dbSetsByName;
    std::map<std::type_index, std::shared_ptr<UntypedDbSet>> dbSetsByType;
};

} // namespace Corvane::Framework
