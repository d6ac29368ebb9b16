#pragma once

#include "framework/mapper/DbSet.h"
#include "framework/mapper/KeepRefusedChanges.h"

namespace Corvane::Framework {

class ContextRelationManager;
class TransactionManager;

/// A unit of work: it tracks the records of its sets and writes their changes together. Make it while the connection
/// is closed.
///
///     struct ShopContext : DocumentContext {
///         explicit ShopContext(IConnection& connection) : DocumentContext(connection) { FinishConstruction(); }
///
///         DbSet<Order> orders = Set<Order>();
///     };
class DocumentContext {
public:
    DocumentContext(const DocumentContext&) = delete;
    DocumentContext& operator=(const DocumentContext&) = delete;
    virtual ~DocumentContext();

    IConnection& Connection() const { return connection; }
    EntityStateManager& EntityTracker() const { return *entityStateManager; }
    ContextRelationManager& RelationManager() const;

    /// The set of a record class, made when it is missing. One made after construction has no table and no relations.
    std::shared_ptr<UntypedDbSet> Set(const RecordType& type);

    template <class TEntity>
    DbSet<TEntity> Set()
    {
        static_cast<void>(RecordRegistry::enrolled<TEntity>);
        return DbSet<TEntity>(Set(RecordTypeOf<TEntity>()));
    }

    /// The set that serves a record.
    UntypedDbSet& SetOf(IState& record) const;

    /// Writes all pending changes, or none. A failure puts changed and removed records back as they are stored, leaves
    /// added ones added, and is thrown. Where the disk refused it under `KeepRefusedChanges`, the records stay as they
    /// were given instead, and wait for the next save. A later failure puts them back as they were kept, unless the
    /// data refused it: then they are undone like the others.
    void SaveChanges();

    /// What a repository does: makes the changes and saves them at once. After a failure of either, the added records
    /// are also forgotten, so that they cannot fail every later save; those that are kept are not.
    void SaveAtOnce(const std::function<void()>& makeChanges);

    Platform::Event<DocumentContext&> SavingChanges;

    /// Whether changes that the disk refused wait in memory in a context over the connection, for a later save.
    static bool AreChangesKeptOn(const IConnection& connection);
    /// Tries the kept changes of each context over the connection once more, and names the tables of those that are
    /// still not written, with how many records of each.
    static QStringList SaveKeptChangesOn(const IConnection& connection);

protected:
    explicit DocumentContext(IConnection& connection);

    /// The last thing that a context's constructor does: declares the tables of its sets and derives their relations.
    void FinishConstruction();

    virtual void ContextConstructed() {}
    virtual void InstantiateModel();

private:
    void IndexForeignKeys();
    void AcceptChanges();
    void RejectChanges();
    /// Whether the failure that is being handled is a refusal of the disk, rather than of the data.
    static bool IsRefusalOfTheDisk();
    /// Whether it is one whose changes are to be kept.
    static bool KeepsFailure();
    void KeepChanges();
    void SaveKeptChanges();
    void StopKeeping();
    bool HasKeptChanges() const;

    /// Those that exist, for the questions about all the contexts over a connection.
    static inline std::vector<DocumentContext*> living;

    IConnection& connection;
    DbSetManager dbSetManager;
    ModelFactory modelManager;
    std::unique_ptr<EntityStateManager> entityStateManager;
    std::unique_ptr<TransactionManager> transactionManager;
    std::unique_ptr<ContextRelationManager> relationManager;
    bool watchesWrites = false;
    Platform::EventHandle writeFaultChanged;
};

} // namespace Corvane::Framework
