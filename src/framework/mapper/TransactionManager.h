#pragma once

#include "framework/database/AutoBox.h"
#include "framework/mapper/EntityStateManager.h"

namespace Corvane::Framework {

namespace Utilities {
class IMethodAccessor;
}

/// Writes the pending changes of one context in one transaction.
class TransactionManager {
public:
    TransactionManager(IConnection& connection, EntityStateManager& entityStateManager);

    void BeginTransaction();
    void PersistContextChanges();
    /// A commit that is refused fails with the name of its result, and still needs a `Rollback`.
    void Commit();
    void Rollback() { transaction.reset(); }
    bool IsActive() const { return transaction != nullptr; }

private:
    void PersistNewEntities() { Persist(EntityState::Added, binderInsert); }
    void PersistUpdatedEntities() { Persist(EntityState::Modified, binderUpdate); }
    void PersistDeletedEntities();
    void Persist(EntityState state, const Utilities::IMethodAccessor& write);

    IBox::Binder Bind(EntityStateEntry& entry);
    IBox& Active() const;

    IConnection& connection;
    EntityStateManager& entityStateManager;
    const Utilities::IMethodAccessor& binderInsert;
    const Utilities::IMethodAccessor& binderUpdate;
    std::unique_ptr<IBox> transaction;
};

} // namespace Corvane::Framework
