/*
 * Holds the members of a JSON object as a plain list in insertion order, and adds lookup and error
 * wording to JsonValue.
 */
#include "platform/json/JsonValue.h"

namespace Platform {

JsonObject::JsonObject() = default;

JsonObject::JsonObject(std::initializer_list<Member> members)
    : members(members)
{
}

JsonObject::JsonObject(std::vector<Member> members)
    : members(std::move(members))
{
}

void JsonObject::Add(QString name, JsonValue value)
{
    members.emplace_back(std::move(name), std::move(value));
}

const JsonValue* JsonObject::Find(QStringView name) const
{
    // A linear search, so its cost grows with the number of members. The pointer it returns leads
    // into the vector and may dangle after the next Add.
    for (const Member& member : members) {
        if (member.first == name)
            return &member.second;
    }
    return nullptr;
}

std::vector<JsonObject::Member>::const_iterator JsonObject::begin() const
{
    return members.begin();
}

std::vector<JsonObject::Member>::const_iterator JsonObject::end() const
{
    return members.end();
}

std::size_t JsonObject::size() const
{
    return members.size();
}

// The order of members counts: {"a":1,"b":2} and {"b":2,"a":1} differ.
bool JsonObject::operator==(const JsonObject& other) const = default;

const JsonValue* JsonValue::Find(QStringView name) const
{
    const auto* object = If<JsonObject>();
    return object ? object->Find(name) : nullptr;
}

const char* JsonValue::KindName() const
{
    // In the order of the alternatives of Variant: an std::int64_t has index 2, "a whole number".
    // A new alternative needs its name at the same place.
    constexpr const char* Names[] = {
        "null", "a boolean", "a whole number", "a number", "a text", "an array", "an object"};
    return Names[value.index()];
}

QString JsonValue::Mismatch(const char* expected) const
{
    return QString("Expected %1 but found %2").arg(expected, KindName());
}

} // namespace Platform
