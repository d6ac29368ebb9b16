#pragma once

#include "framework/mapper/EntityStateEntry.h"

#include <map>
#include <unordered_map>

namespace Corvane::Framework {

class DocumentContext;
class TableRelationManager;

/// The identity map of one context. It keeps every record that it tracks alive.
class EntityStateManager {
public:
    using Entry = std::shared_ptr<EntityStateEntry>;

    explicit EntityStateManager(DocumentContext& context);

    /// Does what that state asks for, and tells a record that wants to know. `Unchanged` is for a record just read.
    void ChangeObjectState(const AnyRecord& entity, EntityState state);

    void AddAndLoadObject(const AnyRecord& entity);
    void AttachAndLoadObject(const AnyRecord& entity);
    void UpdateObject(const AnyRecord& entity);
    void RemoveExistingObject(const AnyRecord& entity);
    void DetachObject(const AnyRecord& entity);

    Entry Attach(const AnyRecord& entity) { return AttachInternal(entity, false); }
    Entry AttachInternal(const AnyRecord& entity, bool isFromDatabase);

    /// Has the context make a set for the class, if it has none.
    void RequireSetFor(const RecordType& type) const;

    /// Forgets the records that were added and not saved, but for those kept for a later save. They leave the lists of
    /// parents that stay.
    void DiscardAdded();

    EntityState GetObjectState(const EntityKey& entityKey) const;
    EntityState GetObjectState(const AnyRecord& entity) const;
    /// Null for what is not tracked.
    Entry GetObjectStateEntry(const EntityKey& entityKey) const;
    Entry GetObjectStateEntry(const AnyRecord& entity) const;
    /// Those that wait for a save come in the order in which they were first tracked.
    std::vector<Entry> GetObjectStateEntries(EntityState state) const;

private:
    friend class EntityStateEntry;

    Entry Track(const AnyRecord& entity, bool hasOriginalValues, EntityState state);
    Entry Tracked(const AnyRecord& entity, const char* otherwise) const;
    void NoteState(const EntityStateEntry& entry);
    const TableRelationManager& RelationsOf(const EntityStateEntry& entry) const;

    DocumentContext& context;
    std::unordered_map<EntityKey, Entry, EntityKey::Hash> entitiesByKey;
    std::unordered_map<const IState*, Entry> entitiesObjectMapped;
    /// What a save has to write, by number, so that it need not look at the rest.
    std::map<std::int64_t, Entry> pending;
    std::int64_t nextNumber = 0;
};

} // namespace Corvane::Framework
