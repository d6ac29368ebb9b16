#include "framework/mapper/DocumentContext.h"

#include "framework/mapper/TableRelation.h"
#include "framework/mapper/TransactionManager.h"

namespace Corvane::Framework {

DocumentContext::DocumentContext(IConnection& connection)
    : connection(connection)
    , modelManager(connection)
    , entityStateManager(std::make_unique<EntityStateManager>(*this))
    , transactionManager(std::make_unique<TransactionManager>(connection, *entityStateManager))
{
}

DocumentContext::~DocumentContext() = default;

void DocumentContext::FinishConstruction()
{
    InstantiateModel();
    relationManager = std::make_unique<ContextRelationManager>(dbSetManager);
    IndexForeignKeys();
    ContextConstructed();
}

void DocumentContext::InstantiateModel()
{
    for (const auto& set : dbSetManager.All())
        modelManager.CreateModel(set->MetaData());
}

/// Every parent that is read asks for its children. Without an index, reading a table of parents would be quadratic.
void DocumentContext::IndexForeignKeys()
{
    for (const auto& set : dbSetManager.All()) {
        for (const TableRelation& relation : relationManager->GetRelationsForTable(*set)->PrincipalRelations())
            modelManager.CreateIndex(relation.dbSet.MetaData().TableName(), false, relation.foreignKeyPropertyName);
    }
}

ContextRelationManager& DocumentContext::RelationManager() const
{
    return Platform::Required(relationManager, "call of FinishConstruction in the context's constructor");
}

std::shared_ptr<UntypedDbSet> DocumentContext::Set(const RecordType& type)
{
    if (const auto existing = dbSetManager.GetSet(type))
        return existing;
    const auto made = std::make_shared<UntypedDbSet>(connection, *entityStateManager, type);
    dbSetManager.AddSet(made);
    return made;
}

UntypedDbSet& DocumentContext::SetOf(IState& record) const
{
    return Platform::Required(dbSetManager.GetSetOf(record), "set for the class of a record");
}

void DocumentContext::SaveChanges()
{
    SavingChanges.Raise(*this);
    transactionManager->BeginTransaction();
    try {
        transactionManager->PersistContextChanges();
        transactionManager->Commit();
        AcceptChanges();
    } catch (...) {
        transactionManager->Rollback();
        RejectChanges();
        throw;
    }
}

void DocumentContext::SaveAtOnce(const std::function<void()>& makeChanges)
{
    try {
        makeChanges();
        SaveChanges();
    } catch (...) {
        RejectChanges();
        entityStateManager->DiscardAdded();
        throw;
    }
}

void DocumentContext::AcceptChanges()
{
    for (const EntityState state : {EntityState::Added, EntityState::Modified}) {
        for (const auto& entry : entityStateManager->GetObjectStateEntries(state))
            entry->AcceptChanges();
    }
    for (const auto& entry : entityStateManager->GetObjectStateEntries(EntityState::Deleted))
        entityStateManager->ChangeObjectState(entry->Entity(), EntityState::Detached);
}

void DocumentContext::RejectChanges()
{
    for (const EntityState state : {EntityState::Added, EntityState::Modified, EntityState::Deleted}) {
        for (const auto& entry : entityStateManager->GetObjectStateEntries(state))
            entry->RejectChanges();
    }
}

} // namespace Corvane::Framework
