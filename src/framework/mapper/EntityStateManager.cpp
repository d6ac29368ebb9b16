/*
 * Keeps one entry per tracked record, found by key or by object address, and turns each requested
 * state into the work it needs. `ChangeObjectState` picks that work, `Track` enters a record in
 * both maps and numbers it, and `NoteState` keeps `pending` in step with the entry's state, so
 * that a save walks just the waiting records. Adding, updating and removing then hand over to the
 * relations of the record's set, which may call back into `ChangeObjectState` for children. Adding
 * or attaching needs an untracked record; updating, removing and detaching need a tracked one.
 */
#include "framework/mapper/EntityStateManager.h"

#include "framework/mapper/DocumentContext.h"
#include "framework/mapper/TableRelation.h"

namespace Corvane::Framework {

using Platform::Error;

namespace {

// Holds for `Added`, `Modified` and `Deleted`. `NoteState` fills `pending` by this test and
// `GetObjectStateEntries` chooses its map by it, so the two must go on sharing it.
bool AwaitsSave(EntityState state)
{
    return state != EntityState::Unchanged && state != EntityState::Detached;
}

// No entry counts as `Detached`, so a record never seen and one let go read the same.
EntityState StateOf(const EntityStateManager::Entry& entry)
{
    return entry ? entry->State() : EntityState::Detached;
}

} // namespace

EntityStateManager::EntityStateManager(DocumentContext& context)
    : context(context)
{
}

void EntityStateManager::ChangeObjectState(const AnyRecord& changed, EntityState state)
{
    const AnyRecord entity = changed; // `changed` may be an element of a list that this changes.
    switch (state) {
    case EntityState::Added:
        AddAndLoadObject(entity);
        break;
    case EntityState::Unchanged:
        AttachAndLoadObject(entity);
        break;
    case EntityState::Modified:
        UpdateObject(entity);
        break;
    case EntityState::Deleted:
        RemoveExistingObject(entity);
        break;
    case EntityState::Detached:
        DetachObject(entity);
        break;
    }
    // A throw above skips this, so a record hears just of changes that went through. An update
    // cascades inside the switch, so children are told before their parent.
    if (auto* notified = dynamic_cast<INotifyObjectStateChanged*>(entity.get()))
        notified->OnObjectStateChanged(state);
}

void EntityStateManager::AddAndLoadObject(const AnyRecord& entity)
{
    if (const Entry tracked = GetObjectStateEntry(entity))
        throw Error("Cannot add entity as it is already tracked. " + ToString(tracked->State()));
    // Tracked before its relations are touched, so that a child added in the next step can find
    // this entry as its parent's.
    const Entry entry = Track(entity, false, EntityState::Added);
    RelationsOf(*entry).AddDependentRelationsToContext(*entry);
    RelationsOf(*entry).AddEntityToLocalCache(*this, *entry);
}

void EntityStateManager::AttachAndLoadObject(const AnyRecord& entity)
{
    const Entry entry = AttachInternal(entity, true);
    RelationsOf(*entry).LoadPrincipleRelationsFromDatabase(*entry);
}

// Promotes `Unchanged` alone: an `Added` record that is edited again stays `Added`, since it still
// needs an insert, and a `Deleted` one stays `Deleted`.
void EntityStateManager::UpdateObject(const AnyRecord& entity)
{
    const Entry entry = Tracked(entity, "cannot update entity as it is not found / detached.");
    // Before the children have their turn: if one of them fails, the change must not be forgotten.
    if (entry->UpdateProperties() && entry->State() == EntityState::Unchanged)
        entry->SetState(EntityState::Modified);
    // Runs even when the parent itself did not change, because a child may have.
    RelationsOf(*entry).MarkDependentRelationsForUpdate(*this, *entry);
}

void EntityStateManager::RemoveExistingObject(const AnyRecord& entity)
{
    const Entry entry = Tracked(entity, "cannot remove entity as it is not found / detached.");
    // Comes before the parents are left, as they are looked up through the foreign key in the
    // entry's current values.
    entry->UpdateProperties();
    entry->SetState(EntityState::Deleted);
    RelationsOf(*entry).RemoveEntityFromLocalCache(*this, *entry);
}

void EntityStateManager::DetachObject(const AnyRecord& entity)
{
    const Entry entry = Tracked(entity, "Cannot set entity to detached as it is not attached.");
    entry->SetState(EntityState::Detached);
    // `entry` shares ownership, so its key and record can still be read once the maps let go.
    entitiesByKey.erase(entry->EntityKey());
    entitiesObjectMapped.erase(entry->Entity().get());
}

EntityStateManager::Entry EntityStateManager::AttachInternal(const AnyRecord& entity, bool isFromDatabase)
{
    if (GetObjectStateEntry(entity))
        throw Error("Cannot set entity to unchanged if it is already tracked.");
    return Track(entity, isFromDatabase, EntityState::Unchanged);
}

void EntityStateManager::RequireSetFor(const RecordType& type) const
{
    context.Set(type);
}

void EntityStateManager::DiscardAdded()
{
    // A list of its own, which the detaching below cannot disturb and which keeps the entries
    // alive for the second loop.
    std::vector<Entry> added = GetObjectStateEntries(EntityState::Added);
    std::erase_if(added, [](const Entry& entry) { return entry->IsKept(); });
    // All of them first, so that a discarded parent keeps its children for a second try.
    for (const Entry& entry : added)
        ChangeObjectState(entry->Entity(), EntityState::Detached);
    for (const Entry& entry : added)
        RelationsOf(*entry).LeaveTrackedParents(*this, *entry);
}

EntityState EntityStateManager::GetObjectState(const EntityKey& entityKey) const
{
    return StateOf(GetObjectStateEntry(entityKey));
}

EntityState EntityStateManager::GetObjectState(const AnyRecord& entity) const
{
    return StateOf(GetObjectStateEntry(entity));
}

EntityStateManager::Entry EntityStateManager::GetObjectStateEntry(const EntityKey& entityKey) const
{
    const auto found = entitiesByKey.find(entityKey);
    return found == entitiesByKey.end() ? nullptr : found->second;
}

// Goes by address, not by key: a second object with the key of a tracked record is not found here,
// though `Track` would refuse it. A null record finds nothing.
EntityStateManager::Entry EntityStateManager::GetObjectStateEntry(const AnyRecord& entity) const
{
    const auto found = entitiesObjectMapped.find(entity.get());
    return found == entitiesObjectMapped.end() ? nullptr : found->second;
}

std::vector<EntityStateManager::Entry> EntityStateManager::GetObjectStateEntries(EntityState state) const
{
    std::vector<Entry> entries;
    const auto collect = [&](const auto& map) {
        for (const auto& [key, entry] : map) {
            if (entry->State() == state)
                entries.push_back(entry);
        }
    };
    // `pending` mixes three states, so the filter on the state is needed there as well.
    if (AwaitsSave(state))
        collect(pending);
    else
        collect(entitiesByKey);
    return entries;
}

EntityStateManager::Entry EntityStateManager::Track(const AnyRecord& entity, bool hasOriginalValues, EntityState state)
{
    UntypedDbSet& set = context.SetOf(Platform::Required(entity, "record to track"));
    const DbSetMetaData& metaData = set.MetaData();
    const EntityKey key{metaData.TableName(), metaData.PrimaryKey(), metaData.KeyOf(*entity)};
    const auto entry = std::make_shared<EntityStateEntry>(set, entity, key, hasOriginalValues, state);
    // The key goes in first: a duplicate throws before the object map, the number or `pending` is
    // touched.
    if (!entitiesByKey.emplace(key, entry).second)
        throw Error("Cannot add object, key already exists.");
    entitiesObjectMapped.emplace(entity.get(), entry);
    entry->number = nextNumber++;
    // Comes last, because `NoteState` finds the shared entry through the object map.
    NoteState(*entry);
    return entry;
}

EntityStateManager::Entry EntityStateManager::Tracked(const AnyRecord& entity, const char* otherwise) const
{
    if (const Entry entry = GetObjectStateEntry(entity))
        return entry;
    throw Error(otherwise);
}

// An entry keeps its number for life, so number 3 going from `Modified` to `Unchanged` and back
// leaves `pending` and returns between 2 and 4. One that is already waiting is left in place by
// `emplace`.
void EntityStateManager::NoteState(const EntityStateEntry& entry)
{
    if (AwaitsSave(entry.State()))
        pending.emplace(entry.number, Tracked(entry.Entity(), "A detached entity has no state to change."));
    else
        pending.erase(entry.number);
}

// A set without relations gets an empty manager, whose loops do nothing and so never follow its
// null context pointer.
const TableRelationManager& EntityStateManager::RelationsOf(const EntityStateEntry& entry) const
{
    static const TableRelationManager none;
    const TableRelationManager* relations = context.RelationManager().GetRelationsForTable(entry.DbSet());
    return relations ? *relations : none;
}

} // namespace Corvane::Framework
