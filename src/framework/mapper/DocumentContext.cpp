#include "framework/mapper/DocumentContext.h"

#include "framework/database/IConnection.h"
#include "framework/mapper/TableRelation.h"
#include "framework/mapper/TransactionManager.h"
#include "platform/Log.h"

#include <map>

namespace Corvane::Framework {
namespace {

/// What a save writes: the added records, then the changed and the removed ones.
std::vector<EntityStateManager::Entry> PendingIn(const EntityStateManager& manager)
{
    std::vector<EntityStateManager::Entry> pending;
    for (const EntityState state : {EntityState::Added, EntityState::Modified, EntityState::Deleted})
        std::ranges::copy(manager.GetObjectStateEntries(state), std::back_inserter(pending));
    return pending;
}

} // namespace

DocumentContext::DocumentContext(IConnection& connection)
    : connection(connection)
    , modelManager(connection)
    , entityStateManager(std::make_unique<EntityStateManager>(*this))
    , transactionManager(std::make_unique<TransactionManager>(connection, *entityStateManager))
{
    living.push_back(this);
}

DocumentContext::~DocumentContext()
{
    std::erase(living, this);
}

bool DocumentContext::AreChangesKeptOn(const IConnection& connection)
{
    return std::ranges::any_of(living, [&](const DocumentContext* context) {
        return &context->connection == &connection && context->HasKeptChanges();
    });
}

QStringList DocumentContext::SaveKeptChangesOn(const IConnection& connection)
{
    QStringList unwritten;
    for (DocumentContext* context : std::vector(living)) {
        if (&context->connection != &connection)
            continue;
        context->SaveKeptChanges();
        std::map<QString, int> kept;
        for (const auto& entry : PendingIn(*context->entityStateManager)) {
            if (entry->IsKept())
                ++kept[entry->DbSet().MetaData().TableName()];
        }
        for (const auto& [table, count] : kept)
            unwritten << QString("%1 (%2)").arg(table).arg(count);
    }
    return unwritten;
}

bool DocumentContext::HasKeptChanges() const
{
    return std::ranges::any_of(PendingIn(*entityStateManager), &EntityStateEntry::IsKept);
}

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
        if (!IsRefusalOfTheDisk())
            StopKeeping();
        if (KeepsFailure())
            KeepChanges();
        else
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
        if (!KeepsFailure()) {
            RejectChanges();
            entityStateManager->DiscardAdded();
        }
        throw;
    }
}

bool DocumentContext::IsRefusalOfTheDisk()
{
    try {
        throw;
    } catch (const Platform::DatabaseError& failure) {
        return failure.Fault().has_value();
    } catch (...) {
        return false;
    }
}

bool DocumentContext::KeepsFailure()
{
    return KeepRefusedChanges::IsActive() && IsRefusalOfTheDisk();
}

/// The records wait for the next save of this context. A save of another that the disk takes shows that there is room
/// again, and writes them too, once its commit is done.
void DocumentContext::KeepChanges()
{
    for (const auto& entry : PendingIn(*entityStateManager))
        entry->Keep();
    if (std::exchange(watchesWrites, true))
        return;
    Platform::Database& database = connection.OpenedBox().GetDatabase();
    writeFaultChanged = database.WriteFaultChanged.Subscribe([this, &database] {
        if (!database.LastWriteFault())
            SaveKeptChanges();
    });
}

void DocumentContext::SaveKeptChanges()
{
    if (transactionManager->IsActive()) // It is this context's own save, which writes them.
        return;
    if (HasKeptChanges()) {
        const KeepRefusedChanges keep;
        Platform::Guarded([this] { SaveAtOnce([] {}); });
    }
}

/// The data, not the disk, refused the save, and would refuse the kept changes again, since one of them may be what it
/// refuses: they are undone like the others, so that they cannot fail every later save.
void DocumentContext::StopKeeping()
{
    for (const auto& entry : PendingIn(*entityStateManager))
        entry->StopKeeping();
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
    for (const auto& entry : PendingIn(*entityStateManager))
        entry->RejectChanges();
}

} // namespace Corvane::Framework
