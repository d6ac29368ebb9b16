/*
 * Gives access to one table through a context's change tracker, and finds the right set for a
 * record class. Changes go to the `EntityStateManager` as state changes, after `Checked` has
 * accepted the record. Reads go to the database, and their results are matched against the
 * tracker, so that a key already tracked yields the object the context knows. `DbSetManager` keeps
 * the sets by order, by table name and by class.
 */
#include "framework/mapper/DbSet.h"

#include "framework/mapper/EntityStateManager.h"

namespace Corvane::Framework {

UntypedDbSet::UntypedDbSet(
    IConnection& connection, EntityStateManager& entityStateManager, const RecordType& entityType)
    : connection(connection)
    , entityStateManager(entityStateManager)
    , metaData(entityType)
    , selectKeyDelegate(AutoBox::CreateSelectKeyDelegate(entityType))
    , selectDelegate(AutoBox::CreateSelectDelegate(entityType))
{
}

void UntypedDbSet::Add(const AnyRecord& entity)
{
    entityStateManager.ChangeObjectState(Checked(entity), EntityState::Added);
}

void UntypedDbSet::Update(const AnyRecord& entity)
{
    entityStateManager.ChangeObjectState(Checked(entity), EntityState::Modified);
}

void UntypedDbSet::Remove(const AnyRecord& entity)
{
    entityStateManager.ChangeObjectState(Checked(entity), EntityState::Deleted);
}

void UntypedDbSet::Attach(const AnyRecord& entity)
{
    entityStateManager.Attach(Checked(entity));
}

void UntypedDbSet::Detach(const AnyRecord& entity)
{
    entityStateManager.ChangeObjectState(Checked(entity), EntityState::Detached);
}

void UntypedDbSet::AddRange(AnyRecords entities)
{
    for (const AnyRecord& entity : entities)
        Add(entity);
}

// Taken by value on purpose: removing a record also takes it out of its parents' lists, and a loop
// over such a list itself would lose its place.
void UntypedDbSet::RemoveRange(AnyRecords entities)
{
    for (const AnyRecord& entity : entities)
        Remove(entity);
}

EntityState UntypedDbSet::GetEntityState(const AnyRecord& entity) const
{
    // Not passed through `Checked`, unlike the calls that change something.
    return entityStateManager.GetObjectState(entity);
}

AnyRecord UntypedDbSet::Find(const Guid& key)
{
    // The tracker is asked first, so a record with unsaved changes is returned as it is and not
    // read again.
    const AnyRecord tracked = FindByKeyLocal(key);
    return tracked ? tracked : FindByKeyDatabase(key);
}

AnyRecord UntypedDbSet::FindByKeyLocal(const Guid& key)
{
    // One key object is refilled for each lookup, so nothing may rely on its content after the
    // next call.
    localKeyCache.Reset(metaData.TableName(), metaData.PrimaryKey(), key);
    const auto entry = entityStateManager.GetObjectStateEntry(localKeyCache);
    return entry ? entry->Entity() : nullptr;
}

AnyRecord UntypedDbSet::FindByKeyDatabase(const Guid& key)
{
    const AnyRecord stored = selectKeyDelegate(connection.OpenedBox(), metaData.TableName(), key);
    if (stored)
        TrackStored(stored);
    return stored;
}

AnyRecords UntypedDbSet::SelectWhere(const QString& query, const Platform::QueryArguments& arguments)
{
    AnyRecords records = SelectWhereNonTracked(query, arguments);
    for (AnyRecord& record : records) {
        // Looked up one by one, because tracking a record also brings in its relations, which may
        // include later records of this result. A tracked object keeps its unsaved values and so
        // may no longer fit the query: one stored with Number 1 and changed to 2 is still found by
        // "where Number == 1".
        if (const AnyRecord tracked = FindByKeyLocal(metaData.KeyOf(*record)))
            record = tracked;
        else
            TrackStored(record);
    }
    return records;
}

AnyRecords UntypedDbSet::SelectWhereNonTracked(const QString& query, const Platform::QueryArguments& arguments)
{
    return selectDelegate(connection.OpenedBox(), "from " + metaData.TableName() + " " + query, arguments);
}

AnyRecords UntypedDbSet::Unsaved() const
{
    AnyRecords unsaved;
    // The tracker lists the added records of all its sets, hence the comparison by address.
    for (const auto& entry : entityStateManager.GetObjectStateEntries(EntityState::Added)) {
        if (&entry->DbSet() == this)
            unsaved.push_back(entry->Entity());
    }
    return unsaved;
}

void UntypedDbSet::TrackStored(const AnyRecord& record)
{
    // Not `Attach`, which would leave the record's relations alone.
    entityStateManager.ChangeObjectState(Checked(record), EntityState::Unchanged);
}

// Hands its argument back so that it can wrap it in a call. A failure comes before the tracker is
// touched.
const AnyRecord& UntypedDbSet::Checked(const AnyRecord& entity) const
{
    EntityType().AddressOf(Platform::Required(entity, "record")); // Fails for another class.
    entityStateManager.RequireSetFor(EntityType());
    return entity;
}

void DbSetManager::AddSet(std::shared_ptr<UntypedDbSet> set)
{
    // A class has one table name, so this finds a second set of the same class too.
    if (SetExists(set->MetaData().TableName()))
        throw Platform::Error("Cannot add set to the manager: duplicate.");
    dbSetsByName.emplace(set->MetaData().TableName(), set);
    dbSetsByType.emplace(set->EntityType().info.type, set);
    // Moved last, since the lines above still read from `set`.
    sets.push_back(std::move(set));
}

std::shared_ptr<UntypedDbSet> DbSetManager::GetSet(const QString& name) const
{
    const auto found = dbSetsByName.find(name);
    return found == dbSetsByName.end() ? nullptr : found->second;
}

std::shared_ptr<UntypedDbSet> DbSetManager::GetSet(const RecordType& setType) const
{
    const auto found = dbSetsByType.find(setType.info.type);
    // A class without a set of its own is resolved through a sample record, which lives until the
    // return is complete.
    return found == dbSetsByType.end() ? GetSetOf(*setType.make()) : found->second;
}

std::shared_ptr<UntypedDbSet> DbSetManager::GetSetOf(IState& record) const
{
    if (const auto own = dbSetsByType.find(typeid(record)); own != dbSetsByType.end())
        return own->second;
    // If several sets can hold the record, the one added first wins, so the order of `AddSet`
    // matters.
    const auto base = std::ranges::find_if(sets, [&](const auto& set) { return set->EntityType().Holds(record); });
    return base == sets.end() ? nullptr : *base;
}

} // namespace Corvane::Framework
