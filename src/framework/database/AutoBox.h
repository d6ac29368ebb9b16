#pragma once

#include "framework/database/RecordType.h"
#include "platform/database/Database.h"

namespace Corvane::Framework {

namespace Utilities {
struct MethodInfo;
}

/// Stored rows without a class: each value by the name of its column.
using RecordMap = std::map<QString, Platform::Scalar>;

/// The queries of an open database, whose language is described at `Platform::Database`. The records that they give
/// are new objects; a member for which the table has no column keeps its default.
class BoxReader {
public:
    explicit BoxReader(Platform::Database& database)
        : database(database)
    {
    }

    Platform::Database& GetDatabase() const { return database; }

    std::vector<RecordMap> Select(const QString& query, const Platform::QueryArguments& arguments = {}) const;
    AnyRecords SelectRecords(
        const RecordType* type, const QString& query, const Platform::QueryArguments& arguments = {}) const;
    std::int64_t SelectCount(const QString& query, const Platform::QueryArguments& arguments = {}) const;

    template <class T>
    std::vector<std::shared_ptr<T>> Select(const QString& query, const Platform::QueryArguments& arguments = {}) const
    {
        return RecordsAs<T>(SelectRecords(&RecordTypeOf<T>(), query, arguments));
    }

    std::int64_t NewId(std::uint8_t name, std::int64_t step) const { return database.NewId(name, step); }

private:
    Platform::Database& database;
};

/// One transaction. A write that is refused returns false and fails the commit.
class IBox : public BoxReader {
public:
    /// The place of one record in a table.
    class Binder {
    public:
        bool Insert(const RecordType* type, IState* record) const;
        bool Replace(const RecordType* type, IState* record) const;
        bool Update(const RecordType* type, IState* record) const;
        bool Delete() const;

    private:
        friend class IBox;

        Binder(Platform::Transaction& transaction, QString tableName, Platform::Scalar key);
        bool Put(Platform::Transaction::Write write, const RecordType& type, IState& record) const;

        Platform::Transaction& transaction;
        QString tableName;
        Platform::Scalar key;
    };

    explicit IBox(Platform::Database& database);

    /// Without a key, it is the place that the written record's own key names.
    Binder Bind(const QString& tableName, const Platform::Scalar& key = {}) { return {transaction, tableName, key}; }

    Platform::CommitResult Commit() { return transaction.Commit(); }
    /// Drops what was not committed, as destruction does.
    void Dispose() { transaction.Rollback(); }

private:
    Platform::Transaction transaction;
};

/// An open database, on which each write is a transaction of its own and says whether it was committed.
class AutoBox : public BoxReader {
public:
    using SelectKeyDelegate = std::function<AnyRecord(AutoBox&, const QString& table, const Guid& key)>;
    using SelectDelegate = std::function<AnyRecords(AutoBox&, const QString& query, const Platform::QueryArguments&)>;

    using BoxReader::BoxReader;

    /// The two selects, bound to a record class.
    static SelectKeyDelegate CreateSelectKeyDelegate(const RecordType& selectType);
    static SelectDelegate CreateSelectDelegate(const RecordType& selectType);
    /// "Select" or "SelectKey", in the form whose first argument is the record class.
    static const Utilities::MethodInfo& GetGenericMethod(const QString& name);

    const Platform::DatabaseSchema& Schema() const { return GetDatabase().Schema(); }

    std::unique_ptr<IBox> Cube() const { return std::make_unique<IBox>(GetDatabase()); }

    std::optional<RecordMap> SelectKey(const QString& table, const Guid& key) const;
    AnyRecord SelectKeyRecord(const RecordType* type, const QString& table, const Guid& key) const;

    template <class T>
    std::shared_ptr<T> SelectKey(const QString& table, const Guid& key) const
    {
        return RecordAs<T>(SelectKeyRecord(&RecordTypeOf<T>(), table, key));
    }

    bool Insert(const RecordType& type, const QString& table, const AnyRecords& values) const;
    bool Replace(const RecordType& type, const QString& table, const AnyRecords& values) const;
    bool Update(const RecordType& type, const QString& table, const AnyRecords& values) const;
    bool Update(const RecordType& type, const QString& table, const Guid& key, IState& value) const;
    bool Delete(const QString& table, const Guid& key) const;

private:
    using Put = bool (IBox::Binder::*)(const RecordType*, IState*) const;

    bool PutAll(Put put, const RecordType& type, const QString& table, const AnyRecords& values) const;
    bool Commit(const std::function<void(IBox&)>& write) const;
};

} // namespace Corvane::Framework
