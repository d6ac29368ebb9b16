/*
 * Finds the keys a reader ignores by leaving out one member at a time and reading the file again.
 * The walk goes down the JSON tree and hands each member to a visitor, with a function that builds
 * the whole file without it only when called. A member is unread if the result, as text, equals
 * that of the untouched file.
 */
#include "support/UnreadMembers.h"

#include <optional>

namespace Testing {
namespace {

using Platform::JsonArray;
using Platform::JsonObject;
using Platform::JsonValue;

/// The whole file with another value in place of the part that is being walked.
using Rebuild = std::function<JsonValue(JsonValue)>;
/// A member, and the whole file without it.
using Visit = std::function<void(const FileMember&, const std::function<JsonValue()>&)>;

bool CarriesAValue(const JsonValue& value)
{
    return std::visit(
        [](const auto& content) { return !(content == std::decay_t<decltype(content)>{}); }, value.Value());
}

/// The object with one member changed, or left out where there is no value.
JsonObject Replaced(const JsonObject& object, const QString& name, const std::optional<JsonValue>& value)
{
    JsonObject changed;
    for (const auto& [member, content] : object) {
        if (member != name)
            changed.Add(member, content);
        else if (value)
            changed.Add(member, *value);
    }
    return changed;
}

/// The class of a cell, from its "$type".
QString ClassOf(const JsonValue& type)
{
    // Takes what follows "[[", cuts it at the first comma and keeps what follows the last dot:
    // "A.Cell[[B.C.Ship, D]]" gives "Ship". A type without "[[" gives an empty class.
    return type.As<QString>().section("[[", 1).section(',', 0, 0).section('.', -1);
}

void Walk(const JsonValue& value, const FileMember& at, const Rebuild& whole, const Visit& visit)
{
    if (const JsonArray* array = value.If<JsonArray>()) {
        for (std::size_t i = 0; i < array->size(); ++i) {
            // Each level wraps the rebuild of the level above, so a change deep down goes into a
            // copy of its container, that copy into its parent's, and so on up to the root.
            const Rebuild within = [&](JsonValue changed) {
                JsonArray copy = *array;
                copy[i] = std::move(changed);
                return whole(std::move(copy));
            };
            Walk((*array)[i], {at.entityClass, at.place + QStringList{QString::number(i)}, {}}, within, visit);
        }
    }
    const JsonObject* object = value.If<JsonObject>();
    if (!object)
        return;
    const JsonValue* type = object->Find(u"$type");
    // An object without a "$type" of its own belongs to the class of the cell around it.
    const QString entityClass = type ? ClassOf(*type) : at.entityClass;
    for (const auto& [name, member] : *object) {
        visit({entityClass, at.place, name, CarriesAValue(member)},
            [&] { return whole(Replaced(*object, name, std::nullopt)); });
        const Rebuild within = [&](JsonValue changed) { return whole(Replaced(*object, name, std::move(changed))); };
        Walk(member, {entityClass, at.place + QStringList{name}, {}}, within, visit);
    }
}

} // namespace

QStringList UnreadMembers(MissionScene& scene, const JsonValue& file, Corvane::Framework::SymanticVersion version,
    const std::function<bool(const FileMember&)>& tried)
{
    const auto read = [&](const JsonValue& text) {
        // The same seed before each read, or random draws could make two results differ whatever
        // was left out.
        scene.random = Platform::Random(7);
        try {
            return scene.service.DeserializeData(Platform::PrintJson(text), version).ToText();
        } catch (const std::exception& failure) {
            // A failure's message counts as the result, so a member that the reader cannot do
            // without shows up as a change.
            return QString(failure.what());
        }
    };
    const QString whole = read(file);

    QStringList unread;
    const Visit visit = [&](const FileMember& member, const std::function<JsonValue()>& without) {
        // `tried` is asked first, which spares the rebuild and the second read of members that are
        // not picked.
        if ((!tried || tried(member)) && read(without()) == whole)
            unread.append(member.entityClass + " " + (member.place + QStringList{member.name}).join('/'));
    };
    const Rebuild itself = [](JsonValue changed) { return changed; };
    Walk(file, {}, itself, visit);
    return unread;
}

} // namespace Testing
