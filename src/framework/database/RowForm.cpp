#include "framework/database/RowForm.h"

#include "framework/mapper/Attributes.h"
#include "platform/Log.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonWriter.h"

namespace Corvane::Framework {

using Platform::PropertyInfo;
using Platform::Scalar;

namespace {

/// The members of an object's text that can still be read each on its own, where the whole cannot, and the names of
/// those of which only the name can. A member begins where a `"` follows `{` or `,`, which in the texts that a member
/// holds is escaped, and ends before `,` or `}`. Pieces of members that are found so do not read back, and are dropped.
std::vector<Platform::JsonObject::Member> MembersThatRead(QStringView text, QStringList& unread)
{
    std::vector<Platform::JsonObject::Member> members;
    for (qsizetype at = 1; at < text.size(); ++at) {
        if (text[at] != u'"' || (text[at - 1] != u'{' && text[at - 1] != u','))
            continue;
        QString name;
        try {
            qsizetype end = 0;
            const Platform::JsonValue named = Platform::ParseJson(text.sliced(at), end);
            if (!named.If<QString>())
                continue;
            name = *named.If<QString>();
            qsizetype next = at + end;
            if (next >= text.size() || text[next] != u':')
                throw Platform::JsonError("Expected : after a member name");
            Platform::JsonValue value = Platform::ParseJson(text.sliced(next + 1), end);
            next += 1 + end;
            if (next < text.size() && text[next] != u',' && text[next] != u'}')
                throw Platform::JsonError("Expected , or } after a member");
            // What it holds is looked through as well: a damaged member may have taken in those after it.
            members.emplace_back(std::move(name), std::move(value));
        } catch (const Platform::JsonError&) {
            if (!name.isEmpty())
                unread.append(name);
        }
    }
    return members;
}

/// Whether the value, read from the text's JSON, writes it again, as numbers are printed.
bool ReadsBack(const Platform::JsonValue& json, const void* value, const Platform::ValueOperations& operations)
{
    return Platform::PrintJson(Platform::JsonWriter::Convert(value, operations)) == Platform::PrintJson(json);
}

/// Keeps, in their order, the members that read back as they were written, which a piece of another one's text does
/// not, and notes the names of the others where `unread` is given.
void KeepMembers(const std::vector<Platform::JsonObject::Member>& members, void* value,
    const Platform::ValueOperations& operations, QStringList* unread)
{
    std::vector<Platform::JsonObject::Member> kept;
    for (const auto& member : members) {
        const bool isRepeated = std::ranges::count(kept, member.first, &Platform::JsonObject::Member::first) > 0;
        bool fits = false;
        if (!isRepeated) {
            kept.push_back(member);
            try {
                operations.clear(value);
                Platform::JsonReader::Convert(Platform::JsonObject(kept), value, operations);
                fits = ReadsBack(Platform::JsonObject(kept), value, operations);
            } catch (const Platform::JsonError&) {
            }
            if (!fits)
                kept.pop_back();
        }
        if (!fits && unread)
            unread->append(member.first);
    }
    operations.clear(value);
    Platform::JsonReader::Convert(Platform::JsonObject(kept), value, operations);
}

/// A text that no longer parses, or that parses but no longer fits its type, both of which a changed byte can make of
/// it, counts as absent: SQLite's checks do not see into a record's text, and a failure here would refuse the whole
/// table at every start. Of an object whose members stand alone, only the members that cannot be read count so.
void FromColumn(const Scalar& column, void* value, const RecordType& type, const PropertyInfo& property)
{
    const Platform::ValueOperations& operations = *property.value;
    if (operations.scalar) {
        operations.scalar->set(value, column);
        return;
    }
    const bool isByMember = property.marks.Find<MembersStandAloneAttribute>() && !column.IsNull();
    std::optional<Platform::JsonValue> json;
    try {
        if (!isByMember) {
            json = column.IsNull() ? Platform::JsonValue() : Platform::ParseJson(column.As<QString>());
            Platform::JsonReader::Convert(*json, value, operations);
            return;
        }
        // Here a damaged member must not pass for an absent one, nor a damaged end for the end of the text.
        const QString text = column.As<QString>();
        qsizetype end = 0;
        Platform::JsonValue parsed = Platform::ParseJson(text, end);
        if (!QStringView(text).sliced(end).trimmed().isEmpty())
            throw Platform::JsonError("Unexpected text after the value");
        json = std::move(parsed);
        Platform::JsonReader::Convert(*json, value, operations);
        if (ReadsBack(*json, value, operations))
            return;
    } catch (const Platform::JsonError&) {
    }
    UnreadTexts::Note();
    // What the reader filled before it failed goes too.
    operations.clear(value);
    if (isByMember) {
        QStringList unread;
        const auto* object = json ? json->If<Platform::JsonObject>() : nullptr;
        if (object)
            KeepMembers({object->begin(), object->end()}, value, operations, &unread);
        else
            KeepMembers(MembersThatRead(column.As<QString>(), unread), value, operations, nullptr);
        Platform::Log::Warning(
            QString("Part of a stored %1 of a record of %2 could not be read and counts as absent%3.")
                .arg(property.name, type.Name(), unread.isEmpty() ? "" : ": " + unread.join(", ")));
        return;
    }
    Platform::Log::Warning(QString("A stored %1 of a record of %2 could not be read and counts as absent.")
                               .arg(property.name, type.Name()));
    Platform::JsonReader::Convert({}, value, operations);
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
