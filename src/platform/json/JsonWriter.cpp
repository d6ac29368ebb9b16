/*
 * Turns an object graph into a JSON tree in up to two passes, since a record is met before the
 * later references that decide whether it needs an "$id". Both passes meet the records in the same
 * order, so the numbers collected in the first name the same records in the second.
 */
#include "platform/json/JsonWriter.h"

namespace Platform {
namespace {

const RecordInfo& InfoOf(std::type_index actual, const RecordInfo& declared)
{
    if (actual == declared.type)
        return declared;
    for (const RecordInfo::Subtype& subtype : declared.subtypes) {
        if (subtype.info().type == actual)
            return subtype.info();
    }
    throw JsonError(QString("%1 is not a known kind of %2").arg(TypeName(actual), declared.name));
}

} // namespace

JsonValue JsonWriter::Convert(const void* root, const ValueOperations& operations)
{
    JsonWriter first;
    JsonValue tree = operations.write(root, first);
    if (first.referred.empty())
        return tree;

    // Only now is it known which records need an "$id".
    JsonWriter second;
    second.referred = std::move(first.referred);
    return operations.write(root, second);
}

JsonValue JsonWriter::WriteRecord(const void* record, const RecordInfo& info)
{
    // Uses up a number without remembering the address, so no "$ref" can lead here; a structure
    // itself takes no number.
    if (!info.isStructure)
        SkipNumber();
    return WriteMembers(record, info);
}

JsonValue JsonWriter::WriteShared(const void* record, std::type_index actual, const RecordInfo& declared)
{
    // The number is entered before the members are written, so a record that reaches itself again
    // ends in a "$ref" instead of endless recursion.
    const auto [entry, isNew] = numbers.try_emplace(record, nextNumber);
    const int number = entry->second;
    if (!isNew) {
        referred.insert(number);
        return JsonObject{{"$ref", QString::number(number)}};
    }
    ++nextNumber;

    const RecordInfo& info = InfoOf(actual, declared);
    JsonObject object = WriteMembers(record, info);
    // InfoOf hands back `declared` itself when the class matches, so comparing addresses is
    // enough.
    if (&info != &declared)
        object.Add("$type", info.name);
    if (referred.contains(number))
        object.Add("$id", QString::number(number));
    return object;
}

JsonObject JsonWriter::WriteMembers(const void* record, const RecordInfo& info)
{
    JsonObject object;
    for (const PropertyInfo& property : info.properties)
        object.Add(property.name, property.value->write(property.locate(const_cast<void*>(record)), *this));
    return object;
}

} // namespace Platform
