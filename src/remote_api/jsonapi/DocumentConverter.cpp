/*
 * Converts documents to and from JSON through one `Converter` specialisation per type.
 * `DocumentConverter` starts at the top-level object, and `ReadMember` and `WriteMember` pass each
 * member on to the converter of its type, which does the same for its own members. On reading, an
 * empty result makes the member absent in its parent, while an exception ends the whole
 * conversion. The helpers at the end interpret single free-form values and write maps of them; the
 * record mapping uses them too.
 */
#include "remote_api/jsonapi/DocumentConverter.h"

#include "platform/json/JsonForm.h"

#include <QRegularExpression>

#include <cmath>

using Platform::JsonArray;
using Platform::JsonError;
using Platform::JsonObject;
using Platform::JsonValue;

namespace JsonApi {
namespace {

/// `Read` gives nothing for a misfit that its parent goes on without, and throws for one that spoils the document.
template <class T>
struct Converter;

// An absent or null member leaves the field untouched. Where null has a meaning of its own, the
// caller has to look the member up itself, as the converter of `Relationship` does for its data.
template <class T>
void ReadMember(const JsonObject& object, const QString& name, std::optional<T>& field)
{
    if (const JsonValue* member = object.Find(name); member && !member->IsNull())
        field = Converter<T>::Read(*member);
}

/// Unlike other members, a text may not be null.
void ReadMember(const JsonObject& object, const QString& name, std::optional<QString>& field)
{
    // This overload is no template, so overload resolution prefers it for texts, and
    // `Converter<QString>` needs no `Read`.
    if (const JsonValue* member = object.Find(name))
        field = member->As<QString>();
}

const QString& RequiredText(const JsonObject& object, const QString& name)
{
    return Platform::Required(object.Find(name), qPrintable(name)).As<QString>();
}

// An absent field leaves no trace in the object; it is not written as null.
template <class T>
void WriteMember(JsonObject& object, const QString& name, const std::optional<T>& field)
{
    if (field)
        object.Add(name, Converter<T>::Write(*field));
}

template <>
struct Converter<QString> {
    static JsonValue Write(const QString& text) { return text; }
};

// Null elements are skipped, but one element that reads as nothing discards the whole list. For a
// list of resources, `[{}, null, {}]` gives two entries, while `[{}, 5]` gives no list at all.
// Element converters that throw, such as the one for `Error`, end the conversion instead.
template <class T>
struct Converter<std::vector<T>> {
    static std::optional<std::vector<T>> Read(const JsonValue& json)
    {
        if (!json.If<JsonArray>())
            return std::nullopt;
        std::vector<T> list;
        for (const JsonValue& element : json.As<JsonArray>()) {
            if (element.IsNull())
                continue;
            std::optional<T> read = Converter<T>::Read(element);
            if (!read)
                return std::nullopt;
            list.push_back(std::move(*read));
        }
        return list;
    }

    static JsonValue Write(const std::vector<T>& list)
    {
        JsonArray array;
        std::ranges::transform(list, std::back_inserter(array), Converter<T>::Write);
        return array;
    }
};

// Shared by the maps whose entries have a converter of their own. Entries that are null are
// dropped; an entry of the wrong kind throws from its own converter, and only a misfit of the map
// itself reads as absent.
template <class Map, class Entry>
struct MapConverter {
    static std::optional<Map> Read(const JsonValue& json)
    {
        if (!json.If<JsonObject>())
            return std::nullopt;
        Map map;
        for (const auto& [name, value] : json.As<JsonObject>()) {
            if (!value.IsNull())
                map.Set(name, Converter<Entry>::Read(value));
        }
        return map;
    }

    static JsonValue Write(const Map& map)
    {
        JsonObject object;
        for (const auto& [name, entry] : map)
            object.Add(name, Converter<Entry>::Write(entry));
        return object;
    }
};

// The constraint selects this for maps of free-form values. Unlike in `MapConverter`, null entries
// are kept and values are taken over without conversion, whatever their kind.
template <std::derived_from<ValueMap> Map>
struct Converter<Map> {
    static std::optional<Map> Read(const JsonValue& json)
    {
        if (!json.If<JsonObject>())
            return std::nullopt;
        Map map;
        for (const auto& [name, value] : json.As<JsonObject>())
            map.Set(name, value);
        return map;
    }

    static JsonValue Write(const Map& map) { return SerializationHelpers::SerializeDictionaryRecursive(map); }
};

// A link has two forms: a bare text, or an object with an href and perhaps meta.
template <>
struct Converter<Link> {
    static Link Read(const JsonValue& json)
    {
        const auto* object = json.If<JsonObject>();
        // Anything that is neither object nor text throws here.
        if (!object)
            return {json.As<QString>()};
        Link link{RequiredText(*object, Constants::Href)};
        ReadMember(*object, Constants::Meta, link.meta);
        return link;
    }

    static JsonValue Write(const Link& link)
    {
        // The short form is used whenever it loses nothing, so a link read from `{"href": "/a"}`
        // is written back as `"/a"`.
        if (link.href && !link.meta)
            return *link.href;
        JsonObject object;
        WriteMember(object, Constants::Href, link.href);
        WriteMember(object, Constants::Meta, link.meta);
        return object;
    }
};

template <>
struct Converter<Links> : MapConverter<Links, Link> {
};

template <>
struct Converter<ResourceIdentifier> {
    /// Where a resource is referred to or is primary data, it needs both id and type.
    static ResourceIdentifier Read(const JsonValue& json)
    {
        const auto& object = json.As<JsonObject>();
        return {RequiredText(object, Constants::Id), RequiredText(object, Constants::Type)};
    }

    // Returns the object rather than a `JsonValue`, because the converter of `Resource` goes on
    // adding members to it.
    static JsonObject Write(const ResourceIdentifier& identifier)
    {
        JsonObject object;
        WriteMember(object, Constants::Type, identifier.type);
        WriteMember(object, Constants::Id, identifier.id);
        WriteMember(object, Constants::Meta, identifier.meta);
        return object;
    }
};

// Three shapes are told apart: null is a single relation that points at nothing, an object is a
// single relation with one identifier, and an array is a collection, even when it is empty or has
// one element.
template <>
struct Converter<RelationData> {
    static RelationData Read(const JsonValue& json)
    {
        if (json.IsNull())
            return {std::nullopt, true};
        if (json.If<JsonObject>())
            return {std::vector{Converter<ResourceIdentifier>::Read(json)}, true};
        if (!json.If<JsonArray>())
            throw JsonError("Data of wrong type: expected dictionary or list.");
        std::vector<ResourceIdentifier> identifiers;
        // Does not go through the list converter, which would skip null elements: here each
        // element must be a full identifier, and a null one throws.
        for (const JsonValue& element : json.As<JsonArray>())
            identifiers.push_back(Converter<ResourceIdentifier>::Read(element));
        return {std::move(identifiers), false};
    }

    static JsonValue Write(const RelationData& data)
    {
        // With no identifiers a collection is written as `[]` and a single relation as null, so
        // that reading the result gives the same kind of relation again.
        const auto identifiers = data.resourceIdentifiers.value_or(std::vector<ResourceIdentifier>());
        if (data.IsCollection())
            return Converter<std::vector<ResourceIdentifier>>::Write(identifiers);
        return identifiers.empty() ? JsonValue() : Converter<ResourceIdentifier>::Write(identifiers.front());
    }
};

template <>
struct Converter<Relationship> {
    static Relationship Read(const JsonValue& json)
    {
        const auto& object = json.As<JsonObject>();
        Relationship relationship;
        ReadMember(object, Constants::Links, relationship.links);
        // Looked up directly because `ReadMember` would ignore null. Null data says that the
        // relation is empty, which differs from a relationship without any data member.
        if (const JsonValue* data = object.Find(Constants::Data))
            relationship.data = Converter<RelationData>::Read(*data);
        ReadMember(object, Constants::Meta, relationship.meta);
        return relationship;
    }

    static JsonValue Write(const Relationship& relationship)
    {
        JsonObject object;
        WriteMember(object, Constants::Links, relationship.links);
        WriteMember(object, Constants::Data, relationship.data);
        WriteMember(object, Constants::Meta, relationship.meta);
        return object;
    }
};

template <>
struct Converter<Relationships> : MapConverter<Relationships, Relationship> {
};

// Accepts a resource without id or type, as can occur among the included ones. Primary data is
// checked more strictly, by `CreateResource` below.
template <>
struct Converter<Resource> {
    static std::optional<Resource> Read(const JsonValue& json)
    {
        const auto* object = json.If<JsonObject>();
        if (!object)
            return std::nullopt;
        Resource resource;
        ReadMember(*object, Constants::Type, resource.type);
        ReadMember(*object, Constants::Id, resource.id);
        ReadMember(*object, Constants::Meta, resource.meta);
        ReadMember(*object, Constants::Attributes, resource.attributes);
        ReadMember(*object, Constants::Relationships, resource.relationships);
        ReadMember(*object, Constants::Links, resource.links);
        return resource;
    }

    static JsonValue Write(const Resource& resource)
    {
        // Type, id and meta come from the converter of the identifier, so a change there also
        // changes each resource that is written.
        JsonObject object = Converter<ResourceIdentifier>::Write(resource);
        WriteMember(object, Constants::Attributes, resource.attributes);
        WriteMember(object, Constants::Relationships, resource.relationships);
        WriteMember(object, Constants::Links, resource.links);
        return object;
    }
};

template <>
struct Converter<PrimaryData> {
    static std::optional<PrimaryData> Read(const JsonValue& json)
    {
        if (const auto* array = json.If<JsonArray>()) {
            std::vector<Resource> resources;
            std::ranges::transform(*array, std::back_inserter(resources), CreateResource);
            // The flag is true when the data consists of bare identifiers. One element with
            // attributes, relationships or links is enough to make it false, and an empty array
            // gives false as well.
            return PrimaryData(std::move(resources), !array->empty() && std::ranges::none_of(*array, IsResource));
        }
        if (!json.If<JsonObject>())
            throw JsonError("Data is not of correct type.");
        // A single object that lacks the id or type member counts as no data. In an array the same
        // object throws, and so does a single object whose id is present but null, since
        // `CreateResource` then demands a text.
        if (!json.Find(Constants::Id) || !json.Find(Constants::Type))
            return std::nullopt;
        return PrimaryData(CreateResource(json), !IsResource(json));
    }

    static JsonValue Write(const PrimaryData& data)
    {
        // A collection is an array even when empty; a single resource that is not there becomes
        // null.
        if (data.Type() == PrimaryDataType::ResourceCollection)
            return Converter<std::vector<Resource>>::Write(data.Resources());
        return data.Resource() ? Converter<Resource>::Write(*data.Resource()) : JsonValue();
    }

    static Resource CreateResource(const JsonValue& json)
    {
        // Called for its checks alone; the result is dropped.
        Converter<ResourceIdentifier>::Read(json); // Throws unless the resource is fully identified.
        // The optional cannot be empty here, as the call above has thrown for anything but an
        // object.
        return *Converter<Resource>::Read(json);
    }

    // Tests whether the members are present, not what they hold: `"attributes": {}` already makes
    // the value a resource rather than an identifier.
    static bool IsResource(const JsonValue& json)
    {
        return json.Find(Constants::Attributes) || json.Find(Constants::Relationships) || json.Find(Constants::Links);
    }
};

template <>
struct Converter<JsonApi> {
    static std::optional<JsonApi> Read(const JsonValue& json)
    {
        if (!json.If<JsonObject>())
            return std::nullopt;
        JsonApi jsonApi;
        ReadMember(json.As<JsonObject>(), Constants::Version, jsonApi.version);
        return jsonApi;
    }

    static JsonValue Write(const JsonApi& jsonApi)
    {
        JsonObject object;
        WriteMember(object, Constants::Version, jsonApi.version);
        return object;
    }
};

template <>
struct Converter<ErrorSource> {
    static ErrorSource Read(const JsonValue& json)
    {
        ErrorSource source;
        ReadMember(json.As<JsonObject>(), Constants::Parameter, source.parameter);
        ReadMember(json.As<JsonObject>(), Constants::Pointer, source.pointer);
        return source;
    }

    static JsonValue Write(const ErrorSource& source)
    {
        JsonObject object;
        WriteMember(object, Constants::Parameter, source.parameter);
        WriteMember(object, Constants::Pointer, source.pointer);
        return object;
    }
};

template <>
struct Converter<Error> {
    static Error Read(const JsonValue& json)
    {
        const auto& object = json.As<JsonObject>();
        Error error;
        ReadMember(object, Constants::Id, error.id);
        ReadMember(object, Constants::Links, error.links);
        // Read by hand since the text overload of `ReadMember` throws for null, while a null
        // status is to count as absent.
        if (const JsonValue* status = object.Find(Constants::Status); status && !status->IsNull())
            error.status = status->As<QString>();
        ReadMember(object, Constants::Code, error.code);
        ReadMember(object, Constants::Title, error.title);
        ReadMember(object, Constants::Detail, error.detail);
        ReadMember(object, Constants::ErrorSource, error.source);
        ReadMember(object, Constants::Meta, error.meta);
        return error;
    }

    static JsonValue Write(const Error& error)
    {
        JsonObject object;
        WriteMember(object, Constants::Id, error.id);
        WriteMember(object, Constants::Links, error.links);
        WriteMember(object, Constants::Status, error.status);
        WriteMember(object, Constants::Code, error.code);
        WriteMember(object, Constants::Title, error.title);
        WriteMember(object, Constants::Detail, error.detail);
        WriteMember(object, Constants::ErrorSource, error.source);
        WriteMember(object, Constants::Meta, error.meta);
        return object;
    }
};

// Declared ahead because `SerializeMembers` and `SerializeValue` call each other to descend into
// nested values.
JsonValue SerializeValue(const JsonValue& value);

// Works on a `ValueMap` and on a `JsonObject` alike, so infinities are replaced in nested objects
// too, also in those inside arrays.
template <class Map>
JsonObject SerializeMembers(const Map& map)
{
    JsonObject object;
    for (const auto& [name, value] : map) {
        // `copysign` keeps the direction: negative infinity becomes the lowest finite double, not
        // the largest.
        if (const double* number = value.template If<double>(); number && std::isinf(*number))
            object.Add(name, std::copysign(std::numeric_limits<double>::max(), *number));
        else
            object.Add(name, SerializeValue(value));
    }
    return object;
}

// Objects and arrays are rebuilt element by element; other values are returned as they are.
JsonValue SerializeValue(const JsonValue& value)
{
    if (const auto* object = value.If<JsonObject>())
        return SerializeMembers(*object);
    if (!value.If<JsonArray>())
        return value;
    JsonArray array;
    std::ranges::transform(value.As<JsonArray>(), std::back_inserter(array), SerializeValue);
    return array;
}

} // namespace

Document DocumentConverter::Read(const JsonValue& json)
{
    const auto* object = json.If<JsonObject>();
    if (!object)
        throw JsonError("Expected a dictionary.");
    Document document;
    ReadMember(*object, Constants::JsonApi, document.jsonApi);
    ReadMember(*object, Constants::Links, document.links);
    // Null data is treated like missing data here, so `document.data` stays absent in both cases.
    ReadMember(*object, Constants::Data, document.data);
    ReadMember(*object, Constants::Errors, document.errors);
    ReadMember(*object, Constants::Included, document.included);
    ReadMember(*object, Constants::Meta, document.meta);
    return document;
}

JsonValue DocumentConverter::Write(const Document& document)
{
    JsonObject object;
    WriteMember(object, Constants::JsonApi, document.jsonApi);
    WriteMember(object, Constants::Links, document.links);
    // A single resource that is not there leaves the member out instead of writing null, whereas
    // an empty collection is still written as `[]`.
    if (document.data && (document.data->Type() == PrimaryDataType::ResourceCollection || document.data->Resource()))
        WriteMember(object, Constants::Data, document.data);
    WriteMember(object, Constants::Errors, document.errors);
    WriteMember(object, Constants::Included, document.included);
    WriteMember(object, Constants::Meta, document.meta);
    return object;
}

namespace SerializationHelpers {

// Only the braced form with `0x` numbers is handled here. It is rewritten as 32 plain digits;
// other texts go unchanged to `Platform::ParseGuid`.
std::optional<Guid> TryParseGuid(const QString& guidString)
{
    // Static, so that the expression is built only on the first call. It has eleven capture
    // groups: one number of up to 8 digits, two of up to 4 and eight of up to 2. Spaces are
    // accepted around the whole text but not between the numbers.
    static const QRegularExpression numbers = [] {
        const auto number = [](int digits) { return QString("0[xX]([[:xdigit:]]{1,%1})").arg(digits); };
        const QString bytes = QStringList(8, number(2)).join(u',');
        return QRegularExpression(QString(R"(\A\{%1,%2,%2,\{%3\}\}\z)").arg(number(8), number(4), bytes));
    }();
    const QRegularExpressionMatch match = numbers.match(guidString.trimmed());
    if (!match.hasMatch())
        return Platform::ParseGuid(guidString);

    QString digits;
    int group = 0;
    // The widths follow the order of the groups and add up to 32. Leading zeros may be missing in
    // the input, so each number is padded to its full width: `0x1` in the first place becomes
    // `00000001`, and `0x0` among the last eight becomes `00`. Without the padding later digits
    // would move forward.
    for (const int width : {8, 4, 4, 2, 2, 2, 2, 2, 2, 2, 2})
        digits += match.captured(++group).rightJustified(width, u'0');
    return Platform::ParseGuid(digits);
}

Guid ToGuid(const JsonValue& value)
{
    if (const std::optional<Guid> guid = TryParseGuid(value.As<QString>()))
        return *guid;
    throw JsonError(value.Mismatch("a Guid"));
}

DateTime ToDateTime(const JsonValue& value)
{
    if (const std::optional<DateTime> moment = Platform::ParseDateTime(value.As<QString>()))
        return *moment;
    throw JsonError(value.Mismatch("a date and time"));
}

int ToInt32(const JsonValue& value)
{
    // Null is refused before `FromJson` gets to see it, so a missing number cannot pass as the
    // initial 0.
    if (value.IsNull())
        throw JsonError(value.Mismatch("a number"));
    int number = 0;
    Platform::FromJson(value, number);
    return number;
}

JsonObject SerializeDictionaryRecursive(const ValueMap& map)
{
    return SerializeMembers(map);
}

} // namespace SerializationHelpers
} // namespace JsonApi
