// Between wire records and the resources of a document, in both directions by the records' descriptors.

#include "platform/Log.h"
#include "remote_api/jsonapi/DocumentConverter.h"
#include "remote_api/jsonapi/WireFields.h"

using Platform::JsonArray;
using Platform::JsonObject;
using Platform::JsonValue;
using Platform::PropertyInfo;
using Platform::RecordInfo;

namespace JsonApi {
namespace {

// True when the field holds one of the types, either directly or as an optional of it.
template <class... Types>
bool IsOneOf(const PropertyInfo& field)
{
    return ((field.value->type == typeid(Types) || field.value->type == typeid(std::optional<Types>)) || ...);
}

// Gives null for an unknown name. The pointer leads into the descriptor's own list, and the name
// must match exactly, including case.
const PropertyInfo* FindField(const RecordInfo& info, const QString& name)
{
    const auto field = std::ranges::find(info.properties, name, &PropertyInfo::name);
    return field == info.properties.end() ? nullptr : &*field;
}

// `locate` takes a mutable address, hence the cast; the result is const again, so that writing a
// record cannot change it.
const void* FieldOf(RecordView record, const PropertyInfo& field)
{
    return field.locate(const_cast<void*>(record.address));
}

// Refers to the field inside the record, so it serves for reading in `Identify` and for assignment
// in `ResolveIdAndType`. The type check must come before the cast, which is only valid for exactly
// `std::optional<QString>`.
std::optional<QString>& IdentityField(void* record, const RecordInfo& info, const QString& name)
{
    const PropertyInfo* field = FindField(info, name);
    if (!field || field->value->type != typeid(std::optional<QString>))
        throw Platform::Error(QString("No %1 field found").arg(name));
    return *static_cast<std::optional<QString>*>(field->locate(record));
}

/// A resource with nothing but the record's id and type.
Resource Identify(RecordView record)
{
    void* address = const_cast<void*>(record.address);
    return {IdentityField(address, record.info, Constants::Id), IdentityField(address, record.info, Constants::Type)};
}

bool IsIdentity(const PropertyInfo& field)
{
    return field.name == Constants::Id || field.name == Constants::Type;
}

/// Makes the resource of one record.
class ResourceWriter {
public:
    // With a null `includeIn`, related records are only referred to by id and type. Otherwise each
    // of them is also added to that document's included resources.
    static Resource Write(RecordView record, Document* includeIn)
    {
        ResourceWriter writer(Identify(record));
        for (const PropertyInfo& field : record.info.properties) {
            if (!IsIdentity(field))
                writer.AddAttribute(field.name, writer.WriteField(record, field, includeIn));
        }
        return std::move(writer.resource);
    }

private:
    explicit ResourceWriter(Resource resource)
        : resource(std::move(resource))
    {
    }

    void AddAttribute(const QString& name, std::optional<JsonValue> value)
    {
        // Runs for fields that became relationships too. A record with any field besides id and
        // type therefore gets an attributes object, if need be an empty one.
        if (!resource.attributes)
            resource.attributes.emplace();
        if (value && !resource.attributes->TryAdd(name, std::move(*value)))
            throw Platform::Error(QString("The attribute \"%1\" occurs twice.").arg(name));
    }

    /// Gives nothing for a field that became a relationship.
    std::optional<JsonValue> WriteField(RecordView record, const PropertyInfo& field, Document* includeIn)
    {
        const void* value = FieldOf(record, field);
        if (const auto* related = field.marks.Find<RelatedRecords>()) {
            const std::vector<RecordView> records = related->held(value);
            // An empty single relation is written as a null attribute, not as a relationship. An
            // empty list goes on to `Relate` and leaves no attribute.
            if (records.empty() && !related->isList)
                return JsonValue();
            Relate(field.name, records, related->isList, includeIn);
            return std::nullopt;
        }
        // Nested records are embedded in the attribute itself: as an array for a list, otherwise
        // as one object or null.
        if (const auto* nested = field.marks.Find<NestedRecords>()) {
            JsonArray records;
            for (const RecordView& held : nested->held(value))
                records.push_back(WritePlainRecord(held));
            if (nested->isList)
                return records;
            return records.empty() ? JsonValue() : records.front();
        }
        return Platform::JsonWriter::Convert(value, *field.value);
    }

    // Id and type are written like ordinary fields here, because a nested record is not a
    // resource. A related record found inside it becomes a relationship of the enclosing resource,
    // under the name of the nested field, and is not included.
    JsonValue WritePlainRecord(RecordView record)
    {
        JsonObject object;
        for (const PropertyInfo& field : record.info.properties) {
            if (std::optional<JsonValue> value = WriteField(record, field, nullptr))
                object.Add(field.name, std::move(*value));
        }
        return object;
    }

    void Relate(const QString& name, const std::vector<RecordView>& records, bool isList, Document* includeIn)
    {
        // Created before the loop, so an empty list yields a relationships object without an entry
        // for `name`.
        if (!resource.relationships)
            resource.relationships.emplace();
        for (const RecordView& record : records) {
            std::optional<RelationData>& data = (*resource.relationships)[name].data;
            // A list gets its data once and then grows, while a single relation starts afresh for
            // each record, so that the last one counts. `resourceIdentifiers` keeps its default,
            // which is dereferenced just below, so that default has to hold a list.
            if (!data || !isList)
                data = RelationData{.isSingle = !isList};
            data->resourceIdentifiers->push_back(Identify(record));
            if (includeIn)
                includeIn->AddIncludedResource(record);
        }
    }

    Resource resource;
};

void WarnOfUnknownField(const QString& name)
{
    Platform::Log::Warning("field with name " + name + " not found.");
}

// Declared ahead because nested records are resolved by the same function that finds them.
template <class Members>
void ResolveAttributes(void* record, const RecordInfo& info, const Members& attributes);

void ResolveNested(void* field, const NestedRecords& nested, const JsonValue& value)
{
    // Null never arrives here as the value itself, since `ResolveAttributes` skips it. Anything
    // but an object throws.
    if (!nested.isList)
        return ResolveAttributes(nested.add(field), nested.info(), value.As<JsonObject>());
    for (const JsonValue& element : value.As<JsonArray>()) {
        // The record is added before the null check, so the list keeps its length: `[{}, null]`
        // gives two records, the second left as it was made.
        void* record = nested.add(field);
        if (!element.IsNull())
            ResolveAttributes(record, nested.info(), element.As<JsonObject>());
    }
}

/// Stricter than the reader of stored files, which would round a fraction or parse a number from a text.
void ResolveValue(void* address, const PropertyInfo& field, const JsonValue& value)
{
    // `float` is on this list and `double` is not: a `float` field takes 3 but refuses 3.5. Arrays
    // are refused for every field that comes here, and a field for related records cannot be
    // filled from an attribute.
    const bool needsWholeNumber = IsOneOf<std::int16_t, int, std::int64_t, float>(field);
    if ((needsWholeNumber && !value.If<std::int64_t>()) || value.If<JsonArray>() || field.marks.Find<RelatedRecords>())
        throw Platform::JsonError(QString("The field \"%1\" cannot hold %2.").arg(field.name, value.KindName()));
    // Going through `ToGuid` first accepts all the forms that `TryParseGuid` knows and hands the
    // reader one uniform text.
    if (IsOneOf<Guid>(field))
        Platform::JsonReader::Convert(Platform::ToString(SerializationHelpers::ToGuid(value)), address, *field.value);
    else
        Platform::JsonReader::Convert(value, address, *field.value);
}

template <class Members>
void ResolveAttributes(void* record, const RecordInfo& info, const Members& attributes)
{
    for (const auto& [name, value] : attributes) {
        // A null attribute leaves the field at the value it got when the record was made, and
        // gives no warning even if the name is unknown.
        if (value.IsNull())
            continue;
        const PropertyInfo* field = FindField(info, name);
        if (!field)
            WarnOfUnknownField(name);
        else if (const auto* nested = field->marks.template Find<NestedRecords>())
            ResolveNested(field->locate(record), *nested, value);
        else
            ResolveValue(field->locate(record), *field, value);
    }
}

void ResolveIdAndType(void* record, const RecordInfo& info, const Resource& resource)
{
    IdentityField(record, info, Constants::Id) = resource.id;
    IdentityField(record, info, Constants::Type) = resource.type;
}

void ResolveMeta(void* record, const RecordInfo& info, const std::optional<Meta>& meta)
{
    const PropertyInfo* field = FindField(info, Constants::Meta);
    if (!field)
        return;
    // `typeid` ignores the reference and const, so the field must be a `std::optional<Meta>`; a
    // plain `Meta` is refused. A record without a meta field is simply passed over above.
    if (field->value->type != typeid(meta))
        throw Platform::Error("Meta field found with incorrect type. Meta field should always be of type 'Meta'");
    *static_cast<std::optional<Meta>*>(field->locate(record)) = meta;
}

} // namespace

JsonApiObject::JsonApiObject(QString type)
    : type(std::move(type))
{
}

JsonApiObject::JsonApiObject(QString id, QString type)
    : id(std::move(id))
    , type(std::move(type))
{
}

JsonApiObject::JsonApiObject(const Guid& id, QString type)
    : JsonApiObject(Platform::ToString(id), std::move(type))
{
}

void JsonApiObject::Describe(Platform::Record<JsonApiObject>& record)
{
    // Subclasses depend on these two fields: `IdentityField` looks them up by name and throws if
    // they are missing or of another type.
    record.Field("id", &JsonApiObject::id).Field("type", &JsonApiObject::type);
}

Guid JsonApiObject::IdAsGuid() const
{
    return SerializationHelpers::ToGuid(Platform::Required(id, "id of a resource"));
}

JsonValue JsonApiObjectConverter::Write(RecordView record)
{
    const Resource identity = Identify(record);
    JsonObject object{{Constants::Type, *identity.type}, {Constants::Id, Platform::ToJson(identity.id)}};
    // A record with only id and type gets no attributes member at all. Once it has another field
    // the member is written, even if it stays empty because all the others hold records.
    if (std::ranges::all_of(record.info.properties, IsIdentity))
        return object;

    ValueMap attributes;
    for (const PropertyInfo& field : record.info.properties) {
        if (!IsIdentity(field) && !field.marks.Find<RelatedRecords>() && !field.marks.Find<NestedRecords>())
            attributes.Set(field.name, Platform::JsonWriter::Convert(FieldOf(record, field), *field.value));
    }
    object.Add(Constants::Attributes, SerializationHelpers::SerializeDictionaryRecursive(attributes));
    return object;
}

void Document::SetMainResource(RecordView instance, bool includeRelations)
{
    // Replaces earlier primary data, but resources included by an earlier call stay.
    data = PrimaryData(ResourceWriter::Write(instance, includeRelations ? this : nullptr), false);
}

void Document::SetMainResource(const std::vector<RecordView>& instances, bool includeRelations)
{
    std::vector<Resource> resources;
    for (const RecordView& instance : instances)
        resources.push_back(ResourceWriter::Write(instance, includeRelations ? this : nullptr));
    data = PrimaryData(std::move(resources), false);
}

void Document::AddIncludedResource(RecordView instance)
{
    // Written with a null document, so inclusion goes one level deep: if A refers to B and B to C,
    // then B is included and C appears only as an identifier within B. There is no check for
    // duplicates.
    Resource resource = ResourceWriter::Write(instance, nullptr);
    (included ? *included : included.emplace()).push_back(std::move(resource));
}

std::shared_ptr<JsonApiObject> Document::GetMainResource(RecordClass recordClass) const
{
    if (data && data->Type() == PrimaryDataType::ResourceCollection)
        throw Platform::Error("T should be a single class but is a collection.");
    // Null means that there is no data or no single resource in it; a collection has already
    // thrown.
    return data && data->Resource() ? ResolveType(recordClass, *data->Resource()) : nullptr;
}

std::optional<Records<JsonApiObject>> Document::GetMainResources(RecordClass recordClass) const
{
    if (!data)
        return std::nullopt;
    if (data->Type() == PrimaryDataType::SingleResource)
        throw Platform::Error("T should be a collection but is a single class.");
    Records<JsonApiObject> records;
    // A resource that is listed twice yields the same shared record twice, because `ResolveType`
    // caches by type and id.
    for (const Resource& resource : data->Resources())
        records.push_back(ResolveType(recordClass, resource));
    return records;
}

const Resource* Document::FindIncluded(const std::optional<QString>& id, const std::optional<QString>& type) const
{
    if (!included)
        return nullptr;
    // The first match counts. Absent values compare equal, so an identifier without an id finds a
    // resource without one.
    const auto found = std::ranges::find_if(
        *included, [&](const Resource& resource) { return resource.id == id && resource.type == type; });
    return found == included->end() ? nullptr : &*found;
}

/// While a record is being made its entry in the cache is null, so a relationship that leads back to it stays unfilled:
/// a cycle ends, and no record comes to own itself.
std::shared_ptr<JsonApiObject> Document::ResolveType(RecordClass outType, const Resource& resource) const
{
    // The key holds no record class: the class of the first request decides, and later requests
    // for the same type and id get that record. `entry` is used again after nested calls have
    // added entries of their own, so the cache must be a container whose iterators survive
    // insertion.
    const auto [entry, isNew] = resolvedResourceCache.try_emplace({resource.type, resource.id});
    if (!isNew)
        return entry->second;
    try {
        const std::shared_ptr<JsonApiObject> made = outType.make();
        // Gives the address of the complete object, which is what the descriptor of the derived
        // class works from; the base pointer may differ from it.
        void* record = dynamic_cast<void*>(made.get());
        ResolveIdAndType(record, outType.info(), resource);
        if (resource.attributes)
            ResolveAttributes(record, outType.info(), *resource.attributes);
        if (resource.relationships)
            ResolveRelations(record, outType.info(), *resource.relationships);
        // This is the meta of the document, not of the resource, so each record that has a meta
        // field receives the same one.
        ResolveMeta(record, outType.info(), meta);
        return entry->second = made;
    } catch (...) {
        // Otherwise the null entry would remain, and a later request would get null as if the
        // record were still being made.
        resolvedResourceCache.erase(entry);
        throw;
    }
}

void Document::ResolveRelations(void* record, const RecordInfo& info, const Relationships& relationships) const
{
    for (const auto& [name, relationship] : relationships) {
        // Hyphens are dropped before the lookup: `line-items` matches a field called `lineitems`.
        // The warning still shows the name as received.
        const PropertyInfo* field = FindField(info, QString(name).remove(u'-'));
        if (!field)
            WarnOfUnknownField(name);
        // Without included resources there is nothing to resolve, and the field stays as it is.
        // The same goes for null data, which has no identifiers.
        if (!field || !included || !relationship.data || !relationship.data->resourceIdentifiers)
            continue;

        const auto* related = field->marks.Find<RelatedRecords>();
        const bool isList = relationship.data->IsCollection();
        // A collection for a field that is no list throws even when it is empty. The opposite
        // case, a single relation for a list field, throws only once its resource is found among
        // the included ones.
        if (isList && !(related && related->isList))
            throw Platform::Error("Cannot resolve relationship as the class field is not a collection.");
        // Empties the list first, so that it ends up with the related records alone.
        if (isList)
            field->value->clear(field->locate(record));

        const Platform::Error misfit(QString("The field \"%1\" cannot hold the related record.").arg(field->name));
        for (const ResourceIdentifier& identifier : *relationship.data->resourceIdentifiers) {
            const Resource* resource = FindIncluded(identifier.id, identifier.type);
            // Identifiers without an included resource are passed over: of the ids 1 and 2 with
            // only 2 included, the list gets one record.
            if (!resource)
                continue;
            if (!related || related->isList != isList)
                throw misfit;
            const std::shared_ptr<JsonApiObject> resolved = ResolveType(related->recordClass, *resource);
            // A null result is a record still being made further up. With A and B referring to
            // each other and A requested first, A holds B while B's field for A stays unfilled.
            if (resolved && !related->add(field->locate(record), resolved))
                throw misfit;
        }
    }
}

} // namespace JsonApi
