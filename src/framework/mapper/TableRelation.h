#pragma once

#include "framework/mapper/DbSet.h"

namespace Corvane::Framework {

class ContextRelationManager;
class EntityStateEntry;

/// One side of a relation between a parent (the principal) and its children (the dependents).
struct TableRelation {
    UntypedDbSet& dbSet; ///< The set on the other side.
    QString propertyReferenceName; ///< The navigation property on this side.
    QString foreignKeyPropertyName; ///< Always the child's.
    ConstrainmentType constrainmentType;
};

/// The relations of one set, and what they do when one of its records is read, added, updated or removed.
class TableRelationManager {
public:
    enum class CacheOperation { Remove, Add };

    static TableRelationManager Create(const ContextRelationManager& contextRelationManager,
        const DbSetManager& dbSetManager, const UntypedDbSet& set);

    /// Those in which this set's records are the parents, and those in which they are the children.
    const std::vector<TableRelation>& PrincipalRelations() const { return principalRelations; }
    const std::vector<TableRelation>& DependentRelations() const { return dependentRelations; }

    void LoadPrincipleRelationsFromDatabase(EntityStateEntry& entry) const;
    void AddDependentRelationsToContext(EntityStateEntry& entry) const;
    void AddEntityToLocalCache(EntityStateManager& entityStateManager, EntityStateEntry& entry) const;
    void MarkDependentRelationsForUpdate(EntityStateManager& entityStateManager, EntityStateEntry& entry) const;
    void RemoveEntityFromLocalCache(EntityStateManager& entityStateManager, EntityStateEntry& entry) const;
    /// The same without reading the database, for when that has just failed.
    void LeaveTrackedParents(EntityStateManager& entityStateManager, EntityStateEntry& entry) const;

private:
    using FindParent = AnyRecord (UntypedDbSet::*)(const Guid& key);

    void AddPrincipalRelation(UntypedDbSet& relatedSet, const QString& referenceName, const QString& foreignKeyName,
        const ForeignKeyAttribute& foreingKey);
    void AddDependentRelation(UntypedDbSet& relatedSet, const QString& referenceName, const QString& foreignKeyName,
        const ForeignKeyAttribute& foreingKey);

    void ResolveInversePrincipalRelations(EntityStateEntry& entry) const;
    void ChangeEntityFromLocalCache(EntityStateManager& entityStateManager, EntityStateEntry& entry,
        CacheOperation operation, FindParent findParent = &UntypedDbSet::Find) const;

    const ContextRelationManager* contextRelationManager = nullptr;
    std::vector<TableRelation> principalRelations;
    std::vector<TableRelation> dependentRelations;
};

/// The relations of all sets of a context, derived from their foreign keys and navigation properties.
class ContextRelationManager {
public:
    explicit ContextRelationManager(const DbSetManager& dbSetManager);
    ContextRelationManager(const ContextRelationManager&) = delete;
    ContextRelationManager& operator=(const ContextRelationManager&) = delete;

    void CreateRelationsForContext();

    /// Null for a set that was made later.
    const TableRelationManager* GetRelationsForTable(const UntypedDbSet& dbSet) const;
    const TableRelationManager* GetRelationsForTable(const QString& tableName) const;

private:
    const DbSetManager& dbSetManager;
    std::map<const UntypedDbSet*, TableRelationManager> tableRelationManagers;
};

/// Only `SetNull` is supported, and it asks nothing of a removal: children may outlive their parent.
namespace TableConstraints {

inline void TestConstraints(const EntityStateEntry& /*entityToRemove*/) {}
void TestConstraintOnRelation(const EntityStateEntry& entityToRemove, const TableRelation& relation);

} // namespace TableConstraints

} // namespace Corvane::Framework
