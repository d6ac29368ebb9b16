/*
 * Links parents and children in memory by following foreign keys. For each set, `Create` pairs
 * navigation properties with foreign keys and records a match as a principal relation, where this
 * set holds the parents, or as a dependent one, where it holds the children. The entity state
 * manager then calls in per record: principal relations lead down to the children, to load, add or
 * update them, and dependent ones lead up, to set the parent or change its list. Both sides store
 * the child's foreign key name, by which a child is matched to the right list.
 */
#include "framework/mapper/TableRelation.h"

#include "framework/mapper/EntityStateManager.h"
#include "platform/Log.h"

namespace Corvane::Framework {
namespace {

using CacheOperation = TableRelationManager::CacheOperation;
using Shape = NavigationPropertyAttribute::Shape;

/// The foreign keys of `from` that name the table of `to`.
std::vector<std::pair<QString, ForeignKeyAttribute>> ForeignKeys(const UntypedDbSet& from, const UntypedDbSet& to)
{
    // Two foreign keys to the same table give two results, and so two relations for one navigation
    // property.
    std::vector<std::pair<QString, ForeignKeyAttribute>> keys;
    for (const QString& name : from.MetaData().ForeignKeys()) {
        const auto& foreignKey = *from.MetaData().GetEntityAttribute<ForeignKeyAttribute>(name);
        if (foreignKey.tableName == to.MetaData().TableName())
            keys.emplace_back(name, foreignKey);
    }
    return keys;
}

// The attribute can be dereferenced because `Create` makes relations just from properties that
// carry it. `relation` must therefore belong to the parent's own set.
bool IsList(const EntityStateEntry& parent, const TableRelation& relation)
{
    const DbSetMetaData& metaData = parent.DbSet().MetaData();
    return metaData.GetEntityAttribute<NavigationPropertyAttribute>(relation.propertyReferenceName)->shape
        == Shape::List;
}

/// The empty Guid where an optional foreign key is absent.
Guid ParentKey(EntityStateEntry& child, const TableRelation& relation)
{
    const EntityProperty* foreignKey = child.CurrentValues().GetEntityProperty(relation.foreignKeyPropertyName);
    const std::any& key = Platform::Required(foreignKey, "stored foreign key").Value();
    // An optional foreign key is held as `std::optional<Guid>`, a required one as a plain `Guid`.
    // The pointer form of `any_cast` gives null on a mismatch, whereas the plain cast below throws
    // if the value is neither.
    const auto* optional = std::any_cast<std::optional<Guid>>(&key);
    return optional ? optional->value_or(Guid()) : std::any_cast<Guid>(key);
}

void SetCollectionOnPrincipleProperty(EntityStateEntry& parent, const TableRelation& relation, const AnyRecords& found)
{
    // Zero or one record fits either shape. Two for a property that is no list are logged and
    // still passed on.
    if (found.size() > 1 && !IsList(parent, relation)) {
        Platform::Log::Warning(
            "Trying to set a collection to a non collection principle property. Continueing operation...");
    }
    parent.SetRelated(relation.propertyReferenceName, found);
}

void ChangeChildren(
    EntityStateEntry& parent, const TableRelation& relation, const AnyRecord& child, CacheOperation operation)
{
    const QString& property = relation.propertyReferenceName;
    // A missing list is logged and does not stop the change: `SetHolds` is called either way, with
    // true to put the child in and false to take it out.
    if (!parent.HasRelated(property)) {
        Platform::Log::Warning(
            QString("Property '%1' of object with key '%2' is not instantiated. Instantiating a List<%3>")
                .arg(property, Platform::ToString(parent.EntityKey().key), relation.dbSet.EntityType().Name()));
    }
    parent.SetHolds(property, child, operation == CacheOperation::Add);
}

} // namespace

// Say a table `Lines` has a foreign key `OrderId` that names `Orders`. The order's list property
// then gives a principal relation {Lines, list, OrderId}, and the line's weak pointer gives a
// dependent one {Orders, pointer, OrderId}.
TableRelationManager TableRelationManager::Create(
    const ContextRelationManager& contextRelationManager, const DbSetManager& dbSetManager, const UntypedDbSet& set)
{
    TableRelationManager relations;
    relations.contextRelationManager = &contextRelationManager;
    for (const QString& name : set.MetaData().PropertyNames()) {
        const auto* navigation = set.MetaData().GetEntityAttribute<NavigationPropertyAttribute>(name);
        // A property that is no navigation, or whose class has no set at this point, gives no
        // relation.
        const auto relatedSet = navigation ? dbSetManager.GetSet(navigation->related()) : nullptr;
        if (!relatedSet)
            continue;
        for (const auto& [keyName, foreignKey] : ForeignKeys(*relatedSet, set))
            relations.AddPrincipalRelation(*relatedSet, name, keyName, foreignKey);
        for (const auto& [keyName, foreignKey] : ForeignKeys(set, *relatedSet)) {
            // Were parent and child to own each other through shared pointers, neither would be
            // freed.
            if (navigation->shape != Shape::Parent)
                throw Platform::Error(QString("\"%1\" holds a parent, so it must be a weak pointer.").arg(name));
            relations.AddDependentRelation(*relatedSet, name, keyName, foreignKey);
        }
    }
    return relations;
}

void TableRelationManager::AddPrincipalRelation(UntypedDbSet& relatedSet, const QString& referenceName,
    const QString& foreignKeyName, const ForeignKeyAttribute& foreingKey)
{
    principalRelations.push_back({relatedSet, referenceName, foreignKeyName, foreingKey.constraintType});
}

void TableRelationManager::AddDependentRelation(UntypedDbSet& relatedSet, const QString& referenceName,
    const QString& foreignKeyName, const ForeignKeyAttribute& foreingKey)
{
    dependentRelations.push_back({relatedSet, referenceName, foreignKeyName, foreingKey.constraintType});
}

void TableRelationManager::LoadPrincipleRelationsFromDatabase(EntityStateEntry& entry) const
{
    // One query per principal relation, such as `where OrderId == ?`, with the parent's key bound
    // as the parameter.
    for (const TableRelation& relation : principalRelations) {
        const QString query = "where " + relation.foreignKeyPropertyName + " == ?";
        SetCollectionOnPrincipleProperty(entry, relation, relation.dbSet.SelectWhere(query, {entry.EntityKey().key}));
    }
    ResolveInversePrincipalRelations(entry);
}

void TableRelationManager::AddDependentRelationsToContext(EntityStateEntry& entry) const
{
    // Takes the children from the record's properties in memory, unlike the load, which asks the
    // database.
    for (const TableRelation& relation : principalRelations)
        relation.dbSet.AddRange(entry.Related(relation.propertyReferenceName));
    ResolveInversePrincipalRelations(entry);
}

void TableRelationManager::AddEntityToLocalCache(EntityStateManager& entityStateManager, EntityStateEntry& entry) const
{
    ChangeEntityFromLocalCache(entityStateManager, entry, CacheOperation::Add);
}

// Walks down the tree: for a tracked child `ChangeObjectState` leads to `UpdateObject`, which
// comes back here for that child's own children. `Modified` is a request to compare, so a child
// without changes stays `Unchanged`.
void TableRelationManager::MarkDependentRelationsForUpdate(
    EntityStateManager& entityStateManager, EntityStateEntry& entry) const
{
    for (const TableRelation& relation : principalRelations) {
        for (const AnyRecord& child : entry.Related(relation.propertyReferenceName)) {
            if (!child)
                continue;
            const bool isNew = entityStateManager.GetObjectState(child) == EntityState::Detached;
            entityStateManager.ChangeObjectState(child, isNew ? EntityState::Added : EntityState::Modified);
        }
    }
}

void TableRelationManager::RemoveEntityFromLocalCache(
    EntityStateManager& entityStateManager, EntityStateEntry& entry) const
{
    ChangeEntityFromLocalCache(entityStateManager, entry, CacheOperation::Remove);
}

// Works for an entry that is already detached, as its values and its set can still be read. A
// parent that is not tracked is passed over, so its list keeps the child.
void TableRelationManager::LeaveTrackedParents(EntityStateManager& entityStateManager, EntityStateEntry& entry) const
{
    ChangeEntityFromLocalCache(entityStateManager, entry, CacheOperation::Remove, &UntypedDbSet::FindByKeyLocal);
}

// `SetRelated` takes a list, so the parent goes in as a list of one. With an absent foreign key,
// `Find` is asked for the empty Guid.
void TableRelationManager::ResolveInversePrincipalRelations(EntityStateEntry& entry) const
{
    for (const TableRelation& relation : dependentRelations)
        entry.SetRelated(relation.propertyReferenceName, {relation.dbSet.Find(ParentKey(entry, relation))});
}

// Goes up to each parent, then through the parent's own relations to the property that lists this
// kind of child. The record's own children are not touched, so removing a parent leaves them as
// they are.
void TableRelationManager::ChangeEntityFromLocalCache(EntityStateManager& entityStateManager, EntityStateEntry& entry,
    CacheOperation operation, FindParent findParent) const
{
    for (const TableRelation& toParent : dependentRelations) {
        // A parent that is not found gives null here just as an untracked one does, and there is
        // no entry whose list could change.
        const auto parent =
            entityStateManager.GetObjectStateEntry((toParent.dbSet.*findParent)(ParentKey(entry, toParent)));
        if (!parent)
            continue;
        for (const auto& toChildren :
            contextRelationManager->GetRelationsForTable(toParent.dbSet)->principalRelations) {
            // Two kinds of children may give their foreign keys the same name.
            if (&toChildren.dbSet == &entry.DbSet()
                && toChildren.foreignKeyPropertyName == toParent.foreignKeyPropertyName)
                ChangeChildren(*parent, toChildren, entry.Entity(), operation);
        }
    }
}

ContextRelationManager::ContextRelationManager(const DbSetManager& dbSetManager)
    : dbSetManager(dbSetManager)
{
    CreateRelationsForContext();
}

// Starts from nothing, so a second call ends the life of pointers that `GetRelationsForTable` gave
// out; until then they hold, as map nodes do not move. Each manager keeps the address of this
// object, so it has to stay where it is.
void ContextRelationManager::CreateRelationsForContext()
{
    tableRelationManagers.clear();
    for (const auto& set : dbSetManager.All())
        tableRelationManagers.emplace(set.get(), TableRelationManager::Create(*this, dbSetManager, *set));
}

const TableRelationManager* ContextRelationManager::GetRelationsForTable(const UntypedDbSet& dbSet) const
{
    const auto found = tableRelationManagers.find(&dbSet);
    return found == tableRelationManagers.end() ? nullptr : &found->second;
}

// Null has two causes here: no set of that name, or a set that has no relations recorded.
const TableRelationManager* ContextRelationManager::GetRelationsForTable(const QString& tableName) const
{
    const auto set = dbSetManager.GetSet(tableName);
    return set ? GetRelationsForTable(*set) : nullptr;
}

// Goes by the relation alone; the entry plays no part. A kind other than the two named passes.
void TableConstraints::TestConstraintOnRelation(const EntityStateEntry&, const TableRelation& relation)
{
    if (relation.constrainmentType == ConstrainmentType::Restrict)
        throw Platform::Error("RESTRICT CONSTRAINT NOT SUPPORTED");
    if (relation.constrainmentType == ConstrainmentType::Cascade)
        throw Platform::Error("CASCADE CONSTRAINT NOT SUPPORTED");
}

} // namespace Corvane::Framework
