#include "framework/database/RowForm.h"

#include "framework/mapper/Attributes.h"
#include "platform/Log.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonWriter.h"

namespace Corvane::Framework {

using Platform::PropertyInfo;
using Platform::Scalar;

namespace {

/// A text that no longer parses, or that parses but no longer fits its type, both of which a changed byte can make of
/// it, counts as absent: SQLite's checks do not see into a record's text, and a failure here would refuse the whole
/// table at every start.
void FromColumn(const Scalar& column, void* value, const RecordType& type, const PropertyInfo& property)
{
    const Platform::ValueOperations& operations = *property.value;
    if (operations.scalar) {
        operations.scalar->set(value, column);
        return;
    }
    try {
        Platform::JsonReader::Convert(
            column.IsNull() ? Platform::JsonValue() : Platform::ParseJson(column.As<QString>()), value, operations);
    } catch (const Platform::JsonError&) {
        Platform::Log::Warning(QString("A stored %1 of a record of %2 could not be read and counts as absent.")
                                   .arg(property.name, type.Name()));
        // What the reader filled before it failed goes too.
        operations.clear(value);
        Platform::JsonReader::Convert({}, value, operations);
    }
}

} // namespace

Scalar ToColumn(const void* value, const Platform::ValueOperations& operations)
{
    if (operations.scalar)
        return operations.scalar->get(value);
    const Platform::JsonValue json = Platform::JsonWriter::Convert(value, operations);
    return json.IsNull() ? Scalar() : Scalar(Platform::PrintJson(json));
}

const RowForm& RowForm::Of(const RecordType& type)
{
    static std::unordered_map<const RecordType*, RowForm> forms;
    const auto known = forms.find(&type);
    return known != forms.end() ? known->second : forms.emplace(&type, RowForm(type)).first->second;
}

RowForm::RowForm(const RecordType& type)
    : type(type)
{
    for (const PropertyInfo& property : type.info.properties) {
        if (property.marks.Find<NoColumnAttribute>() || property.marks.Find<NavigationPropertyAttribute>())
            continue;
        names.append(property.name);
        stored.push_back(&property);
        if (property.marks.Find<PrimaryKeyAttribute>())
            key = &property;
    }
}

std::vector<Platform::DatabaseConfig::Column> RowForm::Columns() const
{
    std::vector<Platform::DatabaseConfig::Column> columns;
    for (const PropertyInfo* property : stored) {
        const Platform::ScalarOperations* scalar = property->value->scalar;
        columns.push_back({property->name, scalar ? scalar->kind : Scalar::Kind::Text});
    }
    return columns;
}

Platform::Row RowForm::RowOf(IState& record) const
{
    void* address = type.AddressOf(record);
    Platform::Row row;
    for (const PropertyInfo* property : stored)
        row.push_back(ToColumn(property->locate(address), *property->value));
    return row;
}

Scalar RowForm::KeyOf(IState& record) const
{
    const PropertyInfo& property = Platform::Required(key, "key of a stored record");
    return ToColumn(property.locate(type.AddressOf(record)), *property.value);
}

AnyRecords RowForm::RecordsOf(const Platform::Selection& selection) const
{
    std::vector<std::pair<const PropertyInfo*, qsizetype>> columnOfMember;
    for (const PropertyInfo* property : stored) {
        if (const qsizetype column = selection.columns.indexOf(property->name); column >= 0)
            columnOfMember.emplace_back(property, column);
    }

    AnyRecords records;
    for (const Platform::Row& row : selection.rows) {
        void* address = type.AddressOf(*records.emplace_back(type.make()));
        for (const auto& [property, column] : columnOfMember)
            FromColumn(row[column], property->locate(address), type, *property);
    }
    return records;
}

} // namespace Corvane::Framework
