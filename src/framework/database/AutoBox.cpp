/*
 * Reads rows as column maps or as typed records, and writes records in transactions. Selects go
 * straight to the database, and `MapsOf` or the `RowForm` of the record type shapes the rows. The
 * writes of `AutoBox` pass through its `Commit`, which opens an `IBox`, lets a callback write
 * through binders and then commits. The delegates reach the typed selects through method
 * accessors, with the record type chosen at run time.
 */
#include "framework/database/AutoBox.h"

#include "framework/database/RowForm.h"
#include "framework/util/MethodAccessor.h"

namespace Corvane::Framework {

using Platform::QueryArguments;
using Write = Platform::Transaction::Write;

namespace {

std::vector<RecordMap> MapsOf(const Platform::Selection& selection)
{
    std::vector<RecordMap> maps;
    for (const Platform::Row& row : selection.rows) {
        RecordMap& map = maps.emplace_back();
        // Where columns share a name the first one wins, as `emplace` does not overwrite: columns
        // "a", "a" with the values 1, 2 give a = 1.
        for (qsizetype column = 0; column < selection.columns.size(); ++column)
            map.emplace(selection.columns[column], row[column]);
    }
    return maps;
}

} // namespace

std::vector<RecordMap> BoxReader::Select(const QString& query, const QueryArguments& arguments) const
{
    return MapsOf(database.Select(query, arguments));
}

AnyRecords BoxReader::SelectRecords(const RecordType* type, const QString& query, const QueryArguments& arguments) const
{
    return RowForm::Of(*type).RecordsOf(database.Select(query, arguments));
}

std::int64_t BoxReader::SelectCount(const QString& query, const QueryArguments& arguments) const
{
    return database.SelectCount(query, arguments);
}

// Selects inherited from `BoxReader` ask the database itself, not this transaction.
IBox::IBox(Platform::Database& database)
    : BoxReader(database)
    , transaction(database)
{
}

// Holds the transaction of the box by reference, so a binder must not outlive its `IBox`.
IBox::Binder::Binder(Platform::Transaction& transaction, QString tableName, Platform::Scalar key)
    : transaction(transaction)
    , tableName(std::move(tableName))
    , key(std::move(key))
{
}

bool IBox::Binder::Insert(const RecordType* type, IState* record) const
{
    return Put(Write::Insert, *type, *record);
}

bool IBox::Binder::Replace(const RecordType* type, IState* record) const
{
    return Put(Write::Replace, *type, *record);
}

bool IBox::Binder::Update(const RecordType* type, IState* record) const
{
    return Put(Write::Update, *type, *record);
}

bool IBox::Binder::Delete() const
{
    // There is no record here to supply a key, so the one given to `Bind` alone names the row.
    return transaction.Delete(tableName, key);
}

bool IBox::Binder::Put(Write write, const RecordType& type, IState& record) const
{
    const RowForm& form = RowForm::Of(type);
    // A bound key wins over the record's own: bound to 7, a record whose key is 9 is written at 7,
    // and with no key bound it is written at 9.
    const Platform::Scalar place = key.IsNull() ? form.KeyOf(record) : key;
    return transaction.Put(write, tableName, place, form.ColumnNames(), form.RowOf(record));
}

AutoBox::SelectKeyDelegate AutoBox::CreateSelectKeyDelegate(const RecordType& selectType)
{
    const auto& selectKey = Utilities::MethodInfoHelper::GetAccessor(GetGenericMethod("SelectKey"));
    // The record type is held by address, so it must outlive the delegate.
    return [&selectKey, type = &selectType](AutoBox& box, const QString& table, const Guid& key) {
        const std::any param[]{type, table, key};
        return std::any_cast<AnyRecord>(selectKey.Invoke(box, param));
    };
}

AutoBox::SelectDelegate AutoBox::CreateSelectDelegate(const RecordType& selectType)
{
    const auto& select = Utilities::MethodInfoHelper::GetAccessor(GetGenericMethod("Select"));
    return [&select, type = &selectType](BoxReader& box, const QString& query, const QueryArguments& arguments) {
        // Default arguments do not apply through an accessor, so all three are passed.
        const std::any param[]{type, query, arguments};
        return std::any_cast<AnyRecords>(select.Invoke(box, param));
    };
}

const Utilities::MethodInfo& AutoBox::GetGenericMethod(const QString& name)
{
    // The match is exact: "select" would throw.
    if (name == u"Select")
        return Utilities::MethodInfoOf<&BoxReader::SelectRecords>();
    if (name == u"SelectKey")
        return Utilities::MethodInfoOf<&AutoBox::SelectKeyRecord>();
    throw Platform::Error(QString("There is no select named \"%1\".").arg(name));
}

std::optional<RecordMap> AutoBox::SelectKey(const QString& table, const Guid& key) const
{
    const std::vector<RecordMap> found = MapsOf(GetDatabase().SelectKey(table, key));
    return found.empty() ? std::nullopt : std::optional(found.front());
}

AnyRecord AutoBox::SelectKeyRecord(const RecordType* type, const QString& table, const Guid& key) const
{
    const AnyRecords found = RowForm::Of(*type).RecordsOf(GetDatabase().SelectKey(table, key));
    // A key without a row gives a null record, where the map form gives an empty optional.
    return found.empty() ? nullptr : found.front();
}

bool AutoBox::Insert(const RecordType& type, const QString& table, const AnyRecords& values) const
{
    return PutAll(&IBox::Binder::Insert, type, table, values);
}

bool AutoBox::Replace(const RecordType& type, const QString& table, const AnyRecords& values) const
{
    return PutAll(&IBox::Binder::Replace, type, table, values);
}

bool AutoBox::Update(const RecordType& type, const QString& table, const AnyRecords& values) const
{
    return PutAll(&IBox::Binder::Update, type, table, values);
}

bool AutoBox::Update(const RecordType& type, const QString& table, const Guid& key, IState& value) const
{
    return Commit([&](IBox& box) { box.Bind(table, key).Update(&type, &value); });
}

bool AutoBox::Delete(const QString& table, const Guid& key) const
{
    return Commit([&](IBox& box) { box.Bind(table, key).Delete(); });
}

bool AutoBox::PutAll(Put put, const RecordType& type, const QString& table, const AnyRecords& values) const
{
    // The whole list shares one transaction. The result of each single write is dropped here,
    // because a refused write fails the commit and so shows in its result.
    return Commit([&](IBox& box) {
        for (const AnyRecord& value : values)
            (box.Bind(table).*put)(&type, &Platform::Required(value, "record to write"));
    });
}

bool AutoBox::Commit(const std::function<void(IBox&)>& write) const
{
    IBox box(GetDatabase());
    // An exception from the callback skips the commit, and the box then drops its writes as it is
    // destroyed.
    write(box);
    return box.Commit() == Platform::CommitResult::OK;
}

} // namespace Corvane::Framework
