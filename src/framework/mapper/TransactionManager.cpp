/*
 * Turns the pending entries of one context into inserts, updates and deletes on a single
 * transaction. The order of calls is `BeginTransaction`, `PersistContextChanges`, `Commit`, with
 * `Rollback` after a failure. The entries' states are read here and not changed, so marking them
 * as saved is left to the caller.
 */
#include "framework/mapper/TransactionManager.h"

#include "framework/mapper/DbSet.h"
#include "framework/util/MethodAccessor.h"

namespace Corvane::Framework {

using Utilities::MethodInfoOf;
using Utilities::MethodInfoHelper::GetAccessor;

// With the two writes held as accessors, one loop in `Persist` serves both, and the record's type
// travels along as an argument.
TransactionManager::TransactionManager(IConnection& connection, EntityStateManager& entityStateManager)
    : connection(connection)
    , entityStateManager(entityStateManager)
    , binderInsert(GetAccessor(MethodInfoOf<&IBox::Binder::Insert>()))
    , binderUpdate(GetAccessor(MethodInfoOf<&IBox::Binder::Update>()))
{
}

void TransactionManager::BeginTransaction()
{
    if (transaction)
        throw Platform::Error("Transaction conflict.");
    transaction = connection.OpenedBox().Cube();
}

void TransactionManager::PersistContextChanges()
{
    // Called for its check, since `Bind` uses the transaction without testing it.
    Active();
    PersistNewEntities();
    PersistUpdatedEntities();
    PersistDeletedEntities();
}

void TransactionManager::Commit()
{
    // A refused commit throws before the reset, so the transaction stays active and a new one
    // cannot begin yet.
    if (const Platform::CommitResult result = Active().Commit(); result != Platform::CommitResult::OK)
        throw Platform::DatabaseError(Platform::ToString(result));
    transaction.reset();
}

void TransactionManager::PersistDeletedEntities()
{
    // A delete needs the key and no record, so it bypasses `Persist`.
    for (const auto& entry : entityStateManager.GetObjectStateEntries(EntityState::Deleted))
        Bind(*entry).Delete();
}

/// The transaction remembers a write that was refused, and fails the commit for it.
void TransactionManager::Persist(EntityState state, const Utilities::IMethodAccessor& write)
{
    for (const auto& entry : entityStateManager.GetObjectStateEntries(state)) {
        IBox::Binder binder = Bind(*entry);
        const std::any param[]{&entry->DbSet().EntityType(), entry->Entity().get()};
        write.Invoke(binder, param);
    }
}

/// What is written is what the set last accepted, so the record is put back to that first.
IBox::Binder TransactionManager::Bind(EntityStateEntry& entry)
{
    entry.RevertToCurrentValues();
    return transaction->Bind(entry.EntityKey().setName, entry.EntityKey().key);
}

IBox& TransactionManager::Active() const
{
    if (!transaction)
        throw Platform::Error("No active transaction.");
    return *transaction;
}

} // namespace Corvane::Framework
