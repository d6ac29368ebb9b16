/*
 * Reads the marks of a record class into the table name, keys, tracked properties and value rules
 * that a set works with, and creates the matching table and indexes. `DbSetMetaData` does its
 * reading once, in the constructor, and refuses a class whose marks do not fit. `ModelFactory`
 * then takes that description and declares the table first and its indexes after it, passing over
 * what is already declared.
 */
#include "framework/mapper/DbSetMetaData.h"

#include "framework/database/RowForm.h"
#include "framework/util/PropertyAccessor.h"

namespace Corvane::Framework {
namespace {

// Drops only the error whose message says that the thing is already declared, so creating a model
// can be repeated. Any other database error goes on to the caller unchanged.
template <class Declare>
void UnlessDeclared(Declare declare)
{
    try {
        declare();
    } catch (const Platform::DatabaseError& failure) {
        if (!failure.Message().contains(Platform::DatabaseConfig::AlreadyDeclared))
            throw;
    }
}

template <class Attribute>
int LengthOf(const Platform::Marks& marks)
{
    const auto* attribute = marks.Find<Attribute>();
    return attribute ? attribute->length : StringProperty::NoBound;
}

} // namespace

bool StringProperty::IsMinimumLengthValid(const Platform::Scalar& newValue) const
{
    // Null passes, as its absence is a matter for the required rule. The bound itself is allowed:
    // with a minimum of 3, "ab" fails and "abc" passes. `size()` counts UTF-16 units, so an emoji
    // may count as two.
    return newValue.IsNull() || minLength == NoBound || newValue.As<QString>().size() >= minLength;
}

bool StringProperty::IsMaximumLengthValid(const Platform::Scalar& newValue) const
{
    return newValue.IsNull() || maxLength == NoBound || newValue.As<QString>().size() <= maxLength;
}

TrackedProperty::TrackedProperty(const Platform::PropertyInfo& info)
    : info(info)
    , accessor(Utilities::PropertyInfoHelper::GetAccessor(info))
    , navigation(info.marks.Find<NavigationPropertyAttribute>())
{
    if (info.marks.Find<PrimaryKeyAttribute>())
        immutableProperty.emplace();
    // A primary key is required even without the mark, which is why the immutable rule has to be
    // set before this line.
    if (immutableProperty || info.marks.Find<RequiredAttribute>())
        requiredProperty.emplace();
    // Only text gets length rules; a member that is no scalar, such as a list of records, is ruled
    // out by the first test.
    if (info.value->scalar && info.value->scalar->kind == Platform::Scalar::Kind::Text)
        stringProperty = {LengthOf<MinLengthAttribute>(info.marks), LengthOf<MaxLengthAttribute>(info.marks)};
}

// Keeps a pointer to the record type, which must therefore outlive this object.
DbSetMetaData::DbSetMetaData(const RecordType& entryType)
    : entityType(&entryType)
{
    if (entryType.info.marks.Count<TableAttribute>() != 1)
        throw Platform::Error("Cannot create set meta data: table attribute not found.");
    tableName = entryType.info.marks.Find<TableAttribute>()->name;

    for (const Platform::PropertyInfo& property : entryType.info.properties) {
        if (names.contains(property.name))
            throw Platform::Error(QString("%1 has two properties \"%2\".").arg(entryType.Name(), property.name));
        // Every property is entered, even one without a column, so that a position in `names` is
        // also its position in `info.properties`. `GetEntityProperty` depends on this.
        names.append(property.name);
        if (property.marks.Find<PrimaryKeyAttribute>())
            primaryKey = property.name;
        if (property.marks.Find<IsPartOfDemoAttribute>())
            isPartOfDemoKey = property.name;
        if (property.marks.Find<ForeignKeyAttribute>())
            foreignKeys.append(property.name);
        // Leaves out only what is marked as no column. Navigation members are tracked although
        // they are not stored.
        if (!property.marks.Find<NoColumnAttribute>())
            trackedProperties.emplace_back(property);
    }
}

const Platform::PropertyInfo* DbSetMetaData::GetEntityProperty(const QString& name) const
{
    const qsizetype position = names.indexOf(name);
    return position < 0 ? nullptr : &entityType->info.properties[position];
}

const Platform::Marks* DbSetMetaData::GetEntityAttributes(const QString& propertyName) const
{
    const Platform::PropertyInfo* property = GetEntityProperty(propertyName);
    return property ? &property->marks : nullptr;
}

Guid DbSetMetaData::KeyOf(IState& record) const
{
    return RowForm::Of(*entityType).KeyOf(record).As<Guid>();
}

ModelFactory::ModelFactory(IConnection& connection)
    : connection(connection)
{
}

void ModelFactory::CreateModel(const DbSetMetaData& metaData)
{
    const QString& table = metaData.TableName();
    CreateTable(metaData.EntityType(), table, metaData.PrimaryKey());
    for (const QString& name : metaData.PropertyNames()) {
        // The string index is tried first, so a property with both marks gets that one alone.
        if (const auto* stringIndex = metaData.GetEntityAttribute<StringIndexAttribute>(name))
            CreateStringIndex(table, stringIndex->isUnique, name, stringIndex->length);
        else if (const auto* index = metaData.GetEntityAttribute<IndexAttribute>(name))
            CreateIndex(table, index->isUnique, name);
    }
}

void ModelFactory::CreateTable(const RecordType& entityType, const QString& tableName, const QString& primaryKey)
{
    // Table and indexes are each wrapped on their own, so a table that already exists does not
    // keep a new index from being declared.
    UnlessDeclared([&] { connection.Config().EnsureTable(tableName, RowForm::Of(entityType).Columns(), primaryKey); });
}

void ModelFactory::CreateIndex(const QString& tableName, bool isUnique, const QString& indexColumn)
{
    UnlessDeclared([&] { connection.Config().EnsureIndex(tableName, isUnique, indexColumn); });
}

void ModelFactory::CreateStringIndex(
    const QString& tableName, bool isUnique, const QString& indexColumn, int indexLength)
{
    // The length travels as part of the column text: "Name" with 20 becomes "Name(20)".
    CreateIndex(tableName, isUnique, QString("%1(%2)").arg(indexColumn).arg(indexLength));
}

} // namespace Corvane::Framework
